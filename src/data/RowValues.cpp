#include "data/RowValues.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace kiv {

namespace {

// What a present value is: a number of one of Qt's number types, a text,
// or anything else.
enum class Kind : quint8 { Int, UInt, LongLong, ULongLong, Double, Bool, Text, Other };

// One present value in eight bytes: its kind and, for a text, its length;
// then where it is: a number's place among the row's numbers, a text's
// first character in the character area, any other value's place among
// the other values.
struct Slot {
    quint32 kindAndLength;
    quint32 at;

    Kind kind() const { return Kind(kindAndLength & 0xff); }
    qsizetype length() const { return qsizetype(kindAndLength >> 8); }
};

// Longer texts are kept as other values.
constexpr qsizetype longestSlotText = 0xffffff;

Kind kindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return Kind::Int;
    case QMetaType::UInt: return Kind::UInt;
    case QMetaType::LongLong: return Kind::LongLong;
    case QMetaType::ULongLong: return Kind::ULongLong;
    case QMetaType::Double: return Kind::Double;
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->size() <= longestSlotText ? Kind::Text
                                                                                     : Kind::Other;
    default: return Kind::Other;
    }
}

bool isNumber(Kind kind) { return kind < Kind::Text; }

// The value's bits as it is stored, read without a conversion.
quint64 numberBits(Kind kind, const QVariant& v)
{
    const void* data = v.constData();
    switch (kind) {
    case Kind::Int: return quint64(qint64(*static_cast<const int*>(data)));
    case Kind::UInt: return *static_cast<const uint*>(data);
    case Kind::LongLong: return quint64(*static_cast<const qlonglong*>(data));
    case Kind::ULongLong: return *static_cast<const qulonglong*>(data);
    case Kind::Double: return std::bit_cast<quint64>(*static_cast<const double*>(data));
    default: return *static_cast<const bool*>(data) ? 1 : 0;
    }
}

QVariant numberOf(Kind kind, quint64 bits)
{
    switch (kind) {
    case Kind::Int: return int(qint64(bits));
    case Kind::UInt: return uint(bits);
    case Kind::LongLong: return qlonglong(bits);
    case Kind::ULongLong: return qulonglong(bits);
    case Kind::Double: return std::bit_cast<double>(bits);
    default: return bits != 0;
    }
}

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// What a row's block holds at most needs: its words and pointers, its
// values.
constexpr std::size_t blockAlignment = std::max(alignof(quint64), alignof(QVariant));

const QString& textOf(const QVariant& v) { return *static_cast<const QString*>(v.constData()); }

// The characters of a text that are kept: a padded one loses its trailing
// blanks.
qsizetype keptLength(const QString& text, bool padded)
{
    qsizetype end = text.size();
    while (padded && end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return end;
}

} // namespace

// The layout of a row's block: presence words, slots, numbers, characters,
// then the other values.
struct RowValues::Block {
    quint16 words;
    quint16 count;
    quint16 numbers;
    quint16 others;
    int characters;
    // Where the block was carved from, or none for an allocation of its own.
    RowArena::Chunk* chunk;

    quint64* presence() { return reinterpret_cast<quint64*>(this + 1); }
    Slot* slotArray() { return reinterpret_cast<Slot*>(presence() + words); }
    quint64* number() { return reinterpret_cast<quint64*>(slotArray() + count); }
    char16_t* text() { return reinterpret_cast<char16_t*>(number() + numbers); }
    QVariant* other()
    {
        auto* end = reinterpret_cast<std::byte*>(text() + characters);
        const auto offset = roundUp(std::size_t(end - reinterpret_cast<std::byte*>(this)), alignof(QVariant));
        return reinterpret_cast<QVariant*>(reinterpret_cast<std::byte*>(this) + offset);
    }

    static std::size_t sizeFor(int words, int count, int numbers, int characters, int others)
    {
        const std::size_t fixed = sizeof(Block) + std::size_t(words + numbers) * sizeof(quint64) +
                                  std::size_t(count) * sizeof(Slot) +
                                  std::size_t(characters) * sizeof(char16_t);
        return roundUp(fixed, alignof(QVariant)) + std::size_t(others) * sizeof(QVariant);
    }

    // A block holding `values` (width of them, nulls skipped; none at all
    // without values), the texts of the columns `padded` marks without
    // their trailing blanks: one pass notes the present values and measures
    // the row, one allocation holds it, and a second pass over the noted
    // values copies each straight to its place.
    static Block* build(const QVariant* values, int width, const std::vector<bool>& padded = {},
                        RowArena* arena = nullptr)
    {
        if (width > 0xffff)
            throw std::length_error("a row holds at most 65 535 columns");
        struct Present {
            int column;
            Kind kind;
            qsizetype characters;
        };
        thread_local std::vector<Present> scratch;
        std::vector<Present>& present = scratch;
        present.clear();
        int characters = 0;
        int numberCount = 0;
        int otherCount = 0;
        for (int i = 0; values && i < width; ++i) {
            const QVariant& v = values[i];
            if (v.isNull())
                continue;
            const Kind kind = kindOf(v);
            qsizetype kept = 0;
            if (kind == Kind::Text) {
                kept = keptLength(textOf(v), std::size_t(i) < padded.size() && padded[std::size_t(i)]);
                characters += int(kept);
            } else if (kind == Kind::Other) {
                ++otherCount;
            } else {
                ++numberCount;
            }
            present.push_back({i, kind, kept});
        }
        const int words = (width + 63) / 64;
        const int count = int(present.size());
        const std::size_t size = sizeFor(words, count, numberCount, characters, otherCount);
        RowArena::Chunk* chunk = nullptr;
        void* memory = arena ? arena->take(size, chunk) : ::operator new(size);
        static_assert(alignof(Block) <= blockAlignment && alignof(Slot) <= blockAlignment);
        auto* block = new (memory) Block{quint16(words), quint16(count), quint16(numberCount),
                                         quint16(otherCount), characters, chunk};
        quint64* presence = block->presence();
        std::fill_n(presence, words, quint64(0));
        Slot* slot = block->slotArray();
        quint64* number = block->number();
        char16_t* text = block->text();
        QVariant* other = block->other();
        quint32 numberAt = 0;
        quint32 textAt = 0;
        quint32 otherAt = 0;
        for (const Present& p : present) {
            const QVariant& v = values[p.column];
            presence[p.column / 64] |= quint64(1) << (p.column % 64);
            *slot = Slot{quint32(p.kind), 0};
            if (p.kind == Kind::Text) {
                slot->kindAndLength |= quint32(p.characters) << 8;
                slot->at = textAt;
                std::memcpy(text + textAt, textOf(v).constData(), std::size_t(p.characters) * sizeof(char16_t));
                textAt += quint32(p.characters);
            } else if (p.kind == Kind::Other) {
                new (other + otherAt) QVariant(v);
                slot->at = otherAt++;
            } else {
                number[numberAt] = numberBits(p.kind, v);
                slot->at = numberAt++;
            }
            ++slot;
        }
        return block;
    }
};

void RowValues::Release::operator()(Block* block) const
{
    for (int i = 0; i < block->others; ++i)
        block->other()[i].~QVariant();
    RowArena::Chunk* chunk = block->chunk;
    block->~Block();
    if (chunk)
        RowArena::release(chunk);
    else
        ::operator delete(block);
}

RowValues::RowValues(int width) : block_(Block::build(nullptr, width)), width_(width) {}

RowValues::RowValues(const QVariant* values, int width, const std::vector<bool>& padded,
                     RowArena* arena)
    : block_(Block::build(values, width, padded, arena)), width_(width)
{
}

RowValues::RowValues(const RowValues& other) : width_(other.width_)
{
    if (!other.block_)
        return;
    std::vector<QVariant> values(static_cast<std::size_t>(width_));
    for (int i = 0; i < width_; ++i)
        values[std::size_t(i)] = other.at(i);
    block_.reset(Block::build(values.data(), width_));
}

RowValues& RowValues::operator=(const RowValues& other)
{
    if (this != &other)
        *this = RowValues(other);
    return *this;
}

bool RowValues::isNull(int column) const
{
    if (!block_ || column < 0 || column >= width_)
        return true;
    return !(block_->presence()[column / 64] & (quint64(1) << (column % 64)));
}

int RowValues::slotIndex(int column) const
{
    int index = 0;
    const int whole = column / 64;
    for (int w = 0; w < whole; ++w)
        index += std::popcount(block_->presence()[w]);
    return index + std::popcount(block_->presence()[whole] & ((quint64(1) << (column % 64)) - 1));
}

QStringView RowValues::textAt(int column) const
{
    if (isNull(column))
        return {};
    const Slot& slot = block_->slotArray()[slotIndex(column)];
    if (slot.kind() != Kind::Text)
        return {};
    return QStringView(block_->text() + slot.at, slot.length());
}

QVariant RowValues::at(int column) const
{
    if (isNull(column))
        return {};
    const Slot& slot = block_->slotArray()[slotIndex(column)];
    if (isNumber(slot.kind()))
        return numberOf(slot.kind(), block_->number()[slot.at]);
    if (slot.kind() == Kind::Text)
        return QString(reinterpret_cast<const QChar*>(block_->text() + slot.at), slot.length());
    return block_->other()[slot.at];
}

// Rows change only where the user types, one value at a time: the block is
// simply built anew.
void RowValues::set(int column, const QVariant& value)
{
    std::vector<QVariant> values(static_cast<std::size_t>(width_));
    for (int i = 0; i < width_; ++i)
        values[std::size_t(i)] = at(i);
    values[std::size_t(column)] = value;
    block_.reset(Block::build(values.data(), width_));
}

bool RowValues::operator==(const RowValues& other) const
{
    if (width_ != other.width_)
        return false;
    for (int i = 0; i < width_; ++i) {
        if (isNull(i) != other.isNull(i))
            return false;
        if (!isNull(i) && at(i) != other.at(i))
            return false;
    }
    return true;
}

struct RowArena::Chunk {
    // The arena while it fills the chunk, and each row carved from it.
    std::atomic<int> users;
    std::size_t size;
    std::size_t used;

    std::byte* storage() { return reinterpret_cast<std::byte*>(this) + headerSize(); }
    static std::size_t headerSize() { return roundUp(sizeof(Chunk), blockAlignment); }
};

RowArena::~RowArena()
{
    if (current_)
        release(current_);
}

// Each chunk as large as all before it, up to about 200 rows of the
// patient list: a query of one row takes no more than its row needs.
void* RowArena::take(std::size_t bytes, Chunk*& chunk)
{
    constexpr std::size_t largestChunk = 256 * 1024;
    bytes = roundUp(bytes, blockAlignment);
    if (!current_ || current_->size - current_->used < bytes) {
        if (current_)
            release(current_);
        const std::size_t size = std::max(bytes, std::min(largestChunk, taken_));
        current_ = new (::operator new(Chunk::headerSize() + size)) Chunk{{1}, size, 0};
    }
    void* memory = current_->storage() + current_->used;
    current_->used += bytes;
    taken_ += bytes;
    current_->users.fetch_add(1, std::memory_order_relaxed);
    chunk = current_;
    return memory;
}

void RowArena::release(Chunk* chunk)
{
    if (chunk->users.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        chunk->~Chunk();
        ::operator delete(chunk);
    }
}

} // namespace kiv
