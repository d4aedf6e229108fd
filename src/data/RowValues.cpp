#include "data/RowValues.h"

#include <cstring>
#include <new>
#include <vector>

namespace kiv {

namespace {

// One present value: numbers in `payload`; a text as `size` characters from
// `payload` in the character area; anything else as the `payload`-th of the
// block's other values.
struct Slot {
    int type;
    quint32 size;
    quint64 payload;
};

enum class Kind { Number, Text, Other };

Kind kindOf(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return Kind::Number;
    case QMetaType::QString:
        return Kind::Text;
    default:
        return Kind::Other;
    }
}

quint64 numberBits(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
        return std::bit_cast<quint64>(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::ULongLong:
        return v.toULongLong();
    default:
        return quint64(v.toLongLong());
    }
}

QVariant numberOf(int type, quint64 bits)
{
    switch (type) {
    case QMetaType::Int:
        return int(qint64(bits));
    case QMetaType::UInt:
        return uint(bits);
    case QMetaType::LongLong:
        return qlonglong(bits);
    case QMetaType::ULongLong:
        return qulonglong(bits);
    case QMetaType::Double:
        return std::bit_cast<double>(bits);
    default:
        return bits != 0;
    }
}

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

} // namespace

// The layout of a row's block: presence words, slots, characters, then the
// other values.
struct RowValues::Block {
    int words;
    int count;
    int characters;
    int others;

    quint64* presence() { return reinterpret_cast<quint64*>(this + 1); }
    Slot* slotArray() { return reinterpret_cast<Slot*>(presence() + words); }
    char16_t* text() { return reinterpret_cast<char16_t*>(slotArray() + count); }
    QVariant* other()
    {
        auto* end = reinterpret_cast<std::byte*>(text() + characters);
        const auto offset = roundUp(std::size_t(end - reinterpret_cast<std::byte*>(this)), alignof(QVariant));
        return reinterpret_cast<QVariant*>(reinterpret_cast<std::byte*>(this) + offset);
    }

    static std::size_t sizeFor(int words, int count, int characters, int others)
    {
        const std::size_t fixed = sizeof(Block) + std::size_t(words) * sizeof(quint64) +
                                  std::size_t(count) * sizeof(Slot) +
                                  std::size_t(characters) * sizeof(char16_t);
        return roundUp(fixed, alignof(QVariant)) + std::size_t(others) * sizeof(QVariant);
    }

    // A block holding `values` (width of them, nulls skipped; none at all
    // without values). One pass gathers the row into scratch buffers kept
    // from row to row; the block is then one allocation and three copies.
    static Block* build(const QVariant* values, int width)
    {
        thread_local std::vector<quint64> presence;
        thread_local std::vector<Slot> slotList;
        thread_local std::vector<char16_t> text;
        thread_local std::vector<const QVariant*> others;
        const int words = (width + 63) / 64;
        presence.assign(std::size_t(words), 0);
        slotList.clear();
        text.clear();
        others.clear();
        for (int i = 0; values && i < width; ++i) {
            const QVariant& v = values[i];
            if (v.isNull())
                continue;
            presence[std::size_t(i / 64)] |= quint64(1) << (i % 64);
            Slot slot{v.typeId(), 0, 0};
            switch (kindOf(slot.type)) {
            case Kind::Number:
                slot.payload = numberBits(v);
                break;
            case Kind::Text: {
                const QString& s = *static_cast<const QString*>(v.constData());
                slot.size = quint32(s.size());
                slot.payload = quint64(text.size());
                text.insert(text.end(), s.utf16(), s.utf16() + s.size());
                break;
            }
            case Kind::Other:
                slot.payload = quint64(others.size());
                others.push_back(&v);
                break;
            }
            slotList.push_back(slot);
        }
        const int count = int(slotList.size());
        const int characters = int(text.size());
        const int otherCount = int(others.size());
        void* memory = ::operator new(sizeFor(words, count, characters, otherCount));
        auto* block = new (memory) Block{words, count, characters, otherCount};
        std::memcpy(block->presence(), presence.data(), std::size_t(words) * sizeof(quint64));
        if (count > 0)
            std::memcpy(static_cast<void*>(block->slotArray()), slotList.data(), std::size_t(count) * sizeof(Slot));
        if (characters > 0)
            std::memcpy(block->text(), text.data(), std::size_t(characters) * sizeof(char16_t));
        for (int i = 0; i < otherCount; ++i)
            new (block->other() + i) QVariant(*others[std::size_t(i)]);
        return block;
    }
};

void RowValues::Release::operator()(Block* block) const
{
    for (int i = 0; i < block->others; ++i)
        block->other()[i].~QVariant();
    block->~Block();
    ::operator delete(block);
}

RowValues::RowValues(int width) : block_(Block::build(nullptr, width)), width_(width) {}

RowValues::RowValues(const QVariant* values, int width)
    : block_(Block::build(values, width)), width_(width)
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
    if (kindOf(slot.type) != Kind::Text)
        return {};
    return QStringView(block_->text() + slot.payload, qsizetype(slot.size));
}

QVariant RowValues::at(int column) const
{
    if (isNull(column))
        return {};
    const Slot& slot = block_->slotArray()[slotIndex(column)];
    switch (kindOf(slot.type)) {
    case Kind::Number:
        return numberOf(slot.type, slot.payload);
    case Kind::Text:
        return QString(reinterpret_cast<const QChar*>(block_->text() + slot.payload), qsizetype(slot.size));
    case Kind::Other:
        break;
    }
    return block_->other()[slot.payload];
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

} // namespace kiv
