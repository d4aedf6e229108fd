/*
 * Keeps rows in memory with one current row and a small state machine: edit and append move it to
 * Edit or Insert, post and cancel bring it back to Browse, and moving the current row posts a
 * pending edit first. Calculated fields come after the data fields; calculatedOf computes a row's
 * values on first read, running the rule's prepare once per filling, and keeps them until
 * setValue, cancel or a source dataset's signal drops them. Subclasses fill it through beginFill,
 * appendRows and endFill, and keepsPendingChanges and keepRemoved decide whether edits are held as
 * pending changes.
 */
#include "data/Dataset.h"

#include "data/ColumnValues.h"

#include <QSignalBlocker>
#include <stdexcept>

namespace kiv {

QVariant RowView::value(const QString& field) const { return value(dataset_.fieldIndex(field)); }

// A negative column, as fieldIndex gives for a missing name, reads as an invalid QVariant;
// calculated columns read from this view's own values, so a rule sees what it set earlier in the
// same calculation.
QVariant RowView::value(int column) const
{
    if (column < 0)
        return {};
    if (dataset_.isCalculated(column))
        return calculated_.at(column - dataset_.dataFieldCount());
    return dataset_.value(row_, column);
}

QString RowView::text(const QString& field) const { return value(field).toString().trimmed(); }

void RowView::set(const QString& field, const QVariant& value)
{
    const int column = dataset_.fieldIndex(field);
    if (column < 0)
        throw std::logic_error("no field " + field.toStdString());
    set(column, value);
}

// A negative column fails here too, since it is below dataFieldCount.
void RowView::set(int column, const QVariant& value)
{
    if (!dataset_.isCalculated(column))
        throw std::logic_error("a calculation may set calculated fields only");
    calculated_.set(column - dataset_.dataFieldCount(), value);
}

Dataset::Dataset(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

Dataset::~Dataset() = default;

// Rules read fields by name at every value, mostly through literals: a
// literal's characters never move, so its column is kept by their address
// (checked against the name, as raw data could reuse an address) and the
// name is hashed once. Other names are looked up, upper-cased only if they
// miss.
int Dataset::fieldIndex(const QString& field) const
{
    // A string whose data cannot be changed in place is treated as a literal, so the address of
    // its characters stays valid as a key.
    const bool literal = !field.data_ptr().isMutable();
    if (literal) {
        const auto kept = literalIndex_.constFind(field.constData());
        if (kept != literalIndex_.constEnd() && fields_.at(*kept) == field)
            return *kept;
    }
    auto found = index_.constFind(field);
    // index_ keys are upper-cased, so "Name" misses and then finds "NAME".
    if (found == index_.constEnd())
        found = index_.constFind(field.toUpper());
    if (found == index_.constEnd())
        return -1;
    // Cached only when the case matches exactly, so the check at the cache hit holds.
    if (literal && fields_.at(*found) == field)
        literalIndex_.insert(field.constData(), *found);
    return *found;
}

FieldSpec Dataset::fieldSpec(int column) const
{
    // Calculated columns and -1 get an empty spec: no type, width 0.
    return column >= 0 && column < dataFieldCount() ? specs_[size_t(column)] : FieldSpec{};
}

void Dataset::setCurrentRow(int row)
{
    // -1 means no current row; any other out-of-range row is ignored without a signal.
    if (row < -1 || row >= rowCount())
        return;
    // Posting first closes the edit on the row being left, so the edit state never refers to the
    // new row.
    if (isEditing())
        post();
    if (row != current_) {
        current_ = row;
        emit currentChanged(row);
    }
}

bool Dataset::locate(const QString& field, const QVariant& wanted)
{
    const int column = fieldIndex(field);
    if (column < 0)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        // Compared as QVariants; the first matching row wins.
        if (value(row, column) == wanted) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

int Dataset::requiredField(const QString& field) const
{
    const int column = fieldIndex(field);
    if (column < 0)
        throw std::logic_error(name().toStdString() + " has no field " + field.toStdString());
    return column;
}

QVariant Dataset::value(int row, const QString& field) const
{
    return value(row, requiredField(field));
}

QVariant Dataset::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= fields_.size())
        return {};
    if (isCalculated(column))
        return calculatedOf(row).at(column - dataFieldCount());
    return stored(rows_[size_t(row)], column);
}

QVariant Dataset::stored(const Row& row, int column) const
{
    const std::optional<schema::Type>& type = specs_[size_t(column)].type;
    // Typed columns are converted by readAs; untyped ones come back as stored.
    return type ? readAs(*type, row.values.at(column)) : row.values.at(column);
}

QStringView Dataset::storedText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= dataFieldCount())
        return {};
    // Moments are read converted from their text.
    const std::optional<schema::Type>& type = specs_[size_t(column)].type;
    // Left empty so that text falls back to value, which converts moments.
    if (type && (*type == schema::Type::DateTime || *type == schema::Type::Time))
        return {};
    return rows_[size_t(row)].values.textAt(column);
}

QString Dataset::text(int row, const QString& field) const
{
    const int column = requiredField(field);
    // No value built for a stored text: checks read thousands of them.
    const QStringView stored = storedText(row, column);
    // An empty view covers both a value not stored as text and an empty text; either way value
    // gives the trimmed result.
    if (!stored.isEmpty())
        return stored.trimmed().toString();
    return value(row, column).toString().trimmed();
}

const RowValues& Dataset::calculatedOf(int row) const
{
    const Row& r = rows_[size_t(row)];
    // calculated is mutable, so this const read can fill the row's cache.
    if (!r.calculated) {
        // prepare runs once until prepared_ is cleared by invalidateCalculated or beginFill.
        if (!prepared_ && calculated_.prepare)
            calculated_.prepare();
        prepared_ = true;
        auto values = std::make_unique<RowValues>(int(calculated_.names.size()));
        // Without a calculate function the row keeps one null value per calculated name.
        if (calculated_.calculate) {
            RowView view(*this, row, *values);
            calculated_.calculate(view);
        }
        r.calculated = std::move(values);
    }
    return *r.calculated;
}

void Dataset::invalidateCalculated()
{
    prepared_ = false;
    for (Row& row : rows_)
        row.calculated.reset();
    // Datasets that list this one as a source are connected to this signal, so dropping the cache
    // passes on to them.
    emit calculatedChanged();
}

void Dataset::setCalculatedFields(CalculatedFields calculated)
{
    // Old sources are disconnected first, so a replaced source no longer clears this cache.
    for (Dataset* source : std::as_const(calculated_.sources))
        disconnect(source, nullptr, this, nullptr);
    calculated_ = std::move(calculated);
    for (Dataset* source : std::as_const(calculated_.sources)) {
        connect(source, &Dataset::reset, this, &Dataset::invalidateCalculated);
        connect(source, &Dataset::rowChanged, this, &Dataset::invalidateCalculated);
        connect(source, &Dataset::calculatedChanged, this, &Dataset::invalidateCalculated);
    }
    // Keeps the data fields and their specs and appends the new calculated names after them.
    setFields(fields_.mid(0, dataFieldCount()), specs_);
    invalidateCalculated();
}

void Dataset::setFields(const QStringList& dataFields, std::vector<FieldSpec> specs)
{
    // dataFieldCount is the size of specs_, so specs is padded with untyped entries or cut to
    // match dataFields.
    specs.resize(size_t(dataFields.size()));
    specs_ = std::move(specs);
    fields_ = dataFields;
    fields_ += calculated_.names;
    index_.clear();
    // Columns may have moved, so every cached literal position is dropped.
    literalIndex_.clear();
    // Two names equal when upper-cased share one key, and the later column replaces the earlier.
    for (int i = 0; i < fields_.size(); ++i)
        index_.insert(fields_.at(i).toUpper(), i);
}

void Dataset::beginFill()
{
    clearRows();
    // The new rows need prepare to run again before their first calculation.
    prepared_ = false;
}

void Dataset::endFill()
{
    state_ = State::Browse;
    current_ = rows_.empty() ? -1 : 0;
    emit reset();
    emit currentChanged(current_);
}

void Dataset::appendRows(std::vector<Row>&& rows)
{
    if (rows.empty())
        return;
    const int first = rowCount();
    // With 10 rows held and 3 appended, views are told rows 10 to 12.
    emit rowsAboutToBeAppended(first, first + int(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    emit rowsAppended();
}

void Dataset::clearRows()
{
    rows_.clear();
    current_ = -1;
    beforeEdit_.reset();
}

void Dataset::closeRows()
{
    clearRows();
    state_ = State::Inactive;
    emit reset();
    emit currentChanged(-1);
}

void Dataset::requireOpen(const char* operation) const
{
    if (!isOpen())
        throw std::logic_error(name().toStdString() + ": " + operation + " on a closed dataset");
}

void Dataset::requireCurrentRow(const char* operation) const
{
    requireOpen(operation);
    if (current_ < 0)
        throw std::logic_error(name().toStdString() + ": " + operation + " without a current row");
}

void Dataset::edit()
{
    requireOpen("edit");
    if (isEditing())
        return;
    // An empty dataset has no row to edit, so a new one is started instead.
    if (isEmpty()) {
        append();
        return;
    }
    requireCurrentRow("edit");
    // A copy of the row, restored by cancel and compared by post to find a real change.
    beforeEdit_ = std::make_unique<RowValues>(rows_[size_t(current_)].values);
    state_ = State::Edit;
}

void Dataset::append()
{
    requireOpen("append");
    if (isEditing())
        post();
    Row row{RowValues(dataFieldCount())};
    // Inserted marks the row for a later save to insert; without pending changes it is plain.
    row.status = keepsPendingChanges() ? RowStatus::Inserted : RowStatus::Unchanged;
    rows_.push_back(std::move(row));
    current_ = rowCount() - 1;
    state_ = State::Insert;
    emit reset();
    emit currentChanged(current_);
}

void Dataset::setValue(const QString& field, const QVariant& value)
{
    if (!isEditing())
        throw std::logic_error(name().toStdString() + ": setValue outside edit or append");
    const int column = fieldIndex(field);
    if (column < 0)
        throw std::logic_error(name().toStdString() + " has no field " + field.toStdString());
    if (isCalculated(column))
        throw std::logic_error(name().toStdString() + ": " + field.toStdString() + " is calculated");
    Row& row = rows_[size_t(current_)];
    const QVariant before = row.values.at(column);
    // A value equal to the old one yet differing in being null still counts as a change.
    if (before == value && before.isNull() == value.isNull())
        return;
    row.values.set(column, value);
    // Only this row's calculated values are dropped; other rows keep theirs.
    row.calculated.reset();
    emit rowChanged(current_);
}

void Dataset::post()
{
    if (!isEditing())
        return;
    Row& row = rows_[size_t(current_)];
    // Only Unchanged rows become Modified, so a row keeps its first original through later edits;
    // the order of the tests means beforeEdit_ is not read for a row in Insert state.
    if (keepsPendingChanges() && row.status == RowStatus::Unchanged &&
        !(row.values == *beforeEdit_)) {
        row.original = std::move(beforeEdit_);
        row.status = RowStatus::Modified;
    }
    state_ = State::Browse;
    beforeEdit_.reset();
}

void Dataset::cancel()
{
    if (state_ == State::Edit) {
        Row& row = rows_[size_t(current_)];
        row.values = std::move(*beforeEdit_);
        row.calculated.reset();
        state_ = State::Browse;
        beforeEdit_.reset();
        emit rowChanged(current_);
    } else if (state_ == State::Insert) {
        // A cancelled insert drops the appended row and returns to the first row, or to -1 when
        // none is left.
        rows_.erase(rows_.begin() + current_);
        state_ = State::Browse;
        current_ = rows_.empty() ? -1 : 0;
        emit reset();
        emit currentChanged(current_);
    }
}

void Dataset::remove()
{
    requireCurrentRow("remove");
    // A row being inserted was never saved, so it is simply dropped.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    Row& row = rows_[size_t(current_)];
    // The row is moved out to keepRemoved before erase discards what remains of it; rows never
    // saved are not kept.
    if (keepsPendingChanges() && row.status != RowStatus::Inserted)
        keepRemoved(std::move(row));
    rows_.erase(rows_.begin() + current_);
    // The row after the removed one becomes current, the new last row when the last was removed,
    // -1 when none are left.
    current_ = std::min(current_, rowCount() - 1);
    emit reset();
    emit currentChanged(current_);
}

void Dataset::fillQuietly(const std::function<void()>& fill)
{
    // Declared first, so it tells the views after the blocker has let go,
    // also when `fill` throws.
    struct TellAtEnd {
        Dataset& dataset;
        ~TellAtEnd()
        {
            emit dataset.reset();
            // Reports the current row wherever fill left it.
            emit dataset.currentChanged(dataset.current_);
        }
    } tell{*this};
    const QSignalBlocker quiet(this);
    fill();
}

} // namespace kiv
