#include "data/RowValues.h"

#include <cstring>
#include <new>
#include <utility>

namespace kiv {

namespace {

std::size_t blockSize(int words, int capacity)
{
    return std::size_t(words) * sizeof(std::uint64_t) + std::size_t(capacity) * sizeof(QVariant);
}

} // namespace

RowValues::RowValues(int width) : width_(width) { allocate(0); }

RowValues::RowValues(QVariant* values, int width) : width_(width)
{
    int present = 0;
    for (int i = 0; i < width; ++i)
        present += values[i].isNull() ? 0 : 1;
    allocate(present);
    for (int i = 0; i < width; ++i) {
        if (values[i].isNull())
            continue;
        new (this->values() + count_) QVariant(std::move(values[i]));
        ++count_;
        words()[i / 64] |= bit(i);
    }
}

RowValues::RowValues(const RowValues& other) : width_(other.width_)
{
    if (!other.storage_)
        return;
    allocate(other.count_);
    std::memcpy(storage_.get(), other.storage_.get(), blockSize(wordCount(), 0));
    for (int i = 0; i < other.count_; ++i)
        new (values() + i) QVariant(other.values()[i]);
    count_ = other.count_;
}

RowValues& RowValues::operator=(const RowValues& other)
{
    if (this != &other) {
        RowValues copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RowValues::RowValues(RowValues&& other) noexcept
    : storage_(std::move(other.storage_))
    , width_(std::exchange(other.width_, 0))
    , count_(std::exchange(other.count_, 0))
    , capacity_(std::exchange(other.capacity_, 0))
{
}

RowValues& RowValues::operator=(RowValues&& other) noexcept
{
    if (this != &other) {
        destroyValues();
        storage_ = std::move(other.storage_);
        width_ = std::exchange(other.width_, 0);
        count_ = std::exchange(other.count_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

RowValues::~RowValues() { destroyValues(); }

void RowValues::destroyValues()
{
    if (!storage_)
        return;
    for (int i = 0; i < count_; ++i)
        values()[i].~QVariant();
    count_ = 0;
}

// A fresh block with every column empty.
void RowValues::allocate(int capacity)
{
    storage_.reset(static_cast<std::byte*>(::operator new(blockSize(wordCount(), capacity))));
    std::memset(storage_.get(), 0, blockSize(wordCount(), 0));
    capacity_ = capacity;
}

QVariant* RowValues::values() const
{
    return reinterpret_cast<QVariant*>(storage_.get() + wordCount() * sizeof(std::uint64_t));
}

int RowValues::slot(int column) const
{
    int before = 0;
    const int whole = column / 64;
    for (int w = 0; w < whole; ++w)
        before += std::popcount(words()[w]);
    return before + std::popcount(words()[whole] & (bit(column) - 1));
}

QVariant RowValues::at(int column) const
{
    if (column < 0 || column >= width_ || !storage_ || isNull(column))
        return {};
    return values()[slot(column)];
}

void RowValues::reserve(int count)
{
    if (count <= capacity_)
        return;
    const int capacity = count + count / 4 + 1;
    auto* block = static_cast<std::byte*>(::operator new(blockSize(wordCount(), capacity)));
    std::memcpy(block, storage_.get(), blockSize(wordCount(), 0));
    auto* moved = reinterpret_cast<QVariant*>(block + wordCount() * sizeof(std::uint64_t));
    // QVariant is relocatable: its bytes may move as they are.
    if (count_ > 0)
        std::memcpy(static_cast<void*>(moved), static_cast<const void*>(values()),
                    std::size_t(count_) * sizeof(QVariant));
    storage_.reset(block);
    capacity_ = capacity;
}

void RowValues::set(int column, QVariant value)
{
    const int at = slot(column);
    if (value.isNull()) {
        if (isNull(column))
            return;
        QVariant* v = values();
        v[at].~QVariant();
        std::memmove(static_cast<void*>(v + at), static_cast<const void*>(v + at + 1),
                     std::size_t(count_ - at - 1) * sizeof(QVariant));
        --count_;
        words()[column / 64] &= ~bit(column);
        return;
    }
    if (!isNull(column)) {
        values()[at] = std::move(value);
        return;
    }
    reserve(count_ + 1);
    QVariant* v = values();
    std::memmove(static_cast<void*>(v + at + 1), static_cast<const void*>(v + at),
                 std::size_t(count_ - at) * sizeof(QVariant));
    new (v + at) QVariant(std::move(value));
    ++count_;
    words()[column / 64] |= bit(column);
}

bool RowValues::operator==(const RowValues& other) const
{
    if (width_ != other.width_ || count_ != other.count_)
        return false;
    for (int w = 0; w < wordCount(); ++w)
        if (words()[w] != other.words()[w])
            return false;
    for (int i = 0; i < count_; ++i)
        if (values()[i] != other.values()[i])
            return false;
    return true;
}

} // namespace kiv
