#pragma once

#include <QVariant>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace kiv {

class RowArena;

// The values of one row, packed into one block: a bit per column says
// whether it holds a value, and only those values are kept, in column
// order. Numbers sit in their slot, texts in one character area shared by
// the row, other values (dates, bytes) as they are. An empty column of a
// clinical summary costs one bit; the rows of a page of the patient list
// share the allocations of a RowArena.
class RowValues {
public:
    RowValues() = default;
    explicit RowValues(int width);
    // Takes the values of `width` columns; nulls leave their column empty.
    // The texts of the columns `padded` marks are kept without the blanks a
    // server pads fixed-width texts with. With an arena the block is carved
    // from it; without, it is an allocation of its own.
    RowValues(const QVariant* values, int width, const std::vector<bool>& padded = {},
              RowArena* arena = nullptr);
    RowValues(const RowValues& other);
    RowValues& operator=(const RowValues& other);
    RowValues(RowValues&& other) noexcept = default;
    RowValues& operator=(RowValues&& other) noexcept = default;
    ~RowValues() = default;

    int width() const { return width_; }
    bool isNull(int column) const;
    // A null QVariant for an empty column.
    QVariant at(int column) const;
    // The characters of a text column without copying them; empty for a
    // null or any other value. Valid while the row is unchanged.
    QStringView textAt(int column) const;
    // A null value empties the column.
    void set(int column, const QVariant& value);

    bool operator==(const RowValues& other) const;

private:
    struct Block;
    // The position of a present column's value among the block's slots.
    int slotIndex(int column) const;
    struct Release {
        void operator()(Block* block) const;
    };
    std::unique_ptr<Block, Release> block_;
    int width_ = 0;
};

// Hands out the blocks of rows read together from large chunks, so that a
// hundred thousand rows cost a few hundred allocations, not one each. A
// chunk is freed when the arena and the last row carved from it are gone;
// a row changed later gets a block of its own.
class RowArena {
public:
    RowArena() = default;
    RowArena(const RowArena&) = delete;
    RowArena& operator=(const RowArena&) = delete;
    ~RowArena();

    struct Chunk;
    // `bytes` of storage from the current chunk, or a new one; the chunk
    // counts one more user.
    void* take(std::size_t bytes, Chunk*& chunk);
    // Ends a user of a chunk taken from an arena.
    static void release(Chunk* chunk);

private:
    Chunk* current_ = nullptr;
    std::size_t taken_ = 0;
};

} // namespace kiv
