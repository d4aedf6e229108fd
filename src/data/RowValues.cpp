#include "data/RowValues.h"

#include <algorithm>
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
    // without values), the texts of the columns `padded` marks without
    // their trailing blanks: one pass notes the present values and measures
    // the row, one allocation holds it, and a second pass over the noted
    // values copies each straight to its place.
    static Block* build(const QVariant* values, int width, const std::vector<bool>& padded = {})
    {
        struct Present {
            int column;
            int type;
            qsizetype characters;
        };
        thread_local std::vector<Present> scratch;
        std::vector<Present>& present = scratch;
        present.clear();
        int characters = 0;
        int otherCount = 0;
        for (int i = 0; values && i < width; ++i) {
            const QVariant& v = values[i];
            if (v.isNull())
                continue;
            const int type = v.typeId();
            qsizetype kept = 0;
            switch (kindOf(type)) {
            case Kind::Text:
                kept = keptLength(textOf(v), std::size_t(i) < padded.size() && padded[std::size_t(i)]);
                characters += int(kept);
                break;
            case Kind::Other:
                ++otherCount;
                break;
            case Kind::Number:
                break;
            }
            present.push_back({i, type, kept});
        }
        const int words = (width + 63) / 64;
        const int count = int(present.size());
        void* memory = ::operator new(sizeFor(words, count, characters, otherCount));
        auto* block = new (memory) Block{words, count, characters, otherCount};
        quint64* presence = block->presence();
        std::fill_n(presence, words, quint64(0));
        Slot* slot = block->slotArray();
        char16_t* text = block->text();
        QVariant* other = block->other();
        quint64 textAt = 0;
        quint64 otherAt = 0;
        for (const Present& p : present) {
            const QVariant& v = values[p.column];
            presence[p.column / 64] |= quint64(1) << (p.column % 64);
            *slot = Slot{p.type, 0, 0};
            switch (kindOf(p.type)) {
            case Kind::Number:
                slot->payload = numberBits(v);
                break;
            case Kind::Text:
                slot->size = quint32(p.characters);
                slot->payload = textAt;
                std::memcpy(text + textAt, textOf(v).constData(), std::size_t(p.characters) * sizeof(char16_t));
                textAt += quint64(p.characters);
                break;
            case Kind::Other:
                new (other + otherAt) QVariant(v);
                slot->payload = otherAt++;
                break;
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
    block->~Block();
    ::operator delete(block);
}

RowValues::RowValues(int width) : block_(Block::build(nullptr, width)), width_(width) {}

RowValues::RowValues(const QVariant* values, int width, const std::vector<bool>& padded)
    : block_(Block::build(values, width, padded)), width_(width)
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
