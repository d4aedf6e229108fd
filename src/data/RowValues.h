#pragma once

#include <QVariant>
#include <bit>
#include <cstdint>
#include <memory>

namespace kiv {

// The values of one row, packed: a bit per column says whether it holds a
// value, and only those values are kept, in column order. Most columns of a
// clinical summary are empty, and an empty column costs one bit.
class RowValues {
public:
    RowValues() = default;
    explicit RowValues(int width);
    // Takes the values of `width` columns, leaving the nulls behind.
    RowValues(QVariant* values, int width);
    RowValues(const RowValues& other);
    RowValues& operator=(const RowValues& other);
    RowValues(RowValues&& other) noexcept;
    RowValues& operator=(RowValues&& other) noexcept;
    ~RowValues();

    int width() const { return width_; }
    bool isNull(int column) const { return !(word(column) & bit(column)); }
    // A null QVariant for an empty column.
    QVariant at(int column) const;
    // A null value empties the column.
    void set(int column, QVariant value);

    bool operator==(const RowValues& other) const;

private:
    static std::uint64_t bit(int column) { return std::uint64_t(1) << (column % 64); }
    std::uint64_t word(int column) const { return words()[column / 64]; }
    std::uint64_t* words() const { return reinterpret_cast<std::uint64_t*>(storage_.get()); }
    int wordCount() const { return (width_ + 63) / 64; }
    // Where column's value is, or would be, among the packed values.
    int slot(int column) const;
    QVariant* values() const;
    void reserve(int count);
    void allocate(int capacity);
    void destroyValues();

    // One block: the presence words, then `capacity_` QVariant slots of which
    // the first `count_` hold values.
    struct Free {
        void operator()(std::byte* p) const { ::operator delete(p); }
    };
    std::unique_ptr<std::byte, Free> storage_;
    int width_ = 0;
    int count_ = 0;
    int capacity_ = 0;
};

} // namespace kiv
