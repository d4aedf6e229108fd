#include "data/Dataset.h"

#include "data/Dialect.h"

#include <stdexcept>

namespace kiv {

QVariant RowView::value(const QString& field) const { return value(dataset_.fieldIndex(field)); }

QVariant RowView::value(int column) const
{
    return column < 0 ? QVariant() : dataset_.read(column, values_.at(column));
}

QString RowView::text(const QString& field) const { return value(field).toString().trimmed(); }

void RowView::set(const QString& field, const QVariant& value)
{
    const int i = dataset_.fieldIndex(field);
    if (i < 0)
        throw std::logic_error("no field " + field.toStdString());
    values_[i] = value;
}

Dataset::Dataset(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

bool Dataset::isCalculated(const QString& field) const
{
    const int i = fieldIndex(field);
    return i >= dataFieldCount_;
}

void Dataset::setCurrentRow(int row)
{
    if (row < -1 || row >= rowCount())
        return;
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
        if (value(row, column) == wanted) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QVariant Dataset::value(int row, const QString& field) const
{
    const int column = fieldIndex(field);
    if (column < 0)
        throw std::logic_error(name().toStdString() + " has no field " + field.toStdString());
    return value(row, column);
}

QVariant Dataset::value(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Row& r = rows_[size_t(row)];
    const QVariant& v = r.values.at(column);
    // Values typed by the user are taken as they are; only what the server
    // handed over is converted.
    const bool fromServer = r.values.isSharedWith(r.original) ||
                            (column < r.original.size() && v == r.original.at(column));
    return fromServer ? read(column, v) : v;
}

QVariant Dataset::read(int column, const QVariant& stored) const
{
    if (!reader_ || stored.isNull() || column >= dataFieldCount_)
        return stored;
    return reader_->fromServer(stored);
}

QString Dataset::text(const QString& field) const { return value(field).toString().trimmed(); }

void Dataset::setCalculatedFields(CalculatedFields calculated)
{
    calculated_ = std::move(calculated);
    setFields(fields_.mid(0, dataFieldCount_));
}

void Dataset::setFields(const QStringList& dataFields)
{
    dataFieldCount_ = int(dataFields.size());
    fields_ = dataFields;
    fields_ += calculated_.names;
    index_.clear();
    for (int i = 0; i < fields_.size(); ++i)
        index_.insert(fields_.at(i).toUpper(), i);
}

void Dataset::beginFill()
{
    clearRows();
    if (calculated_.prepare)
        calculated_.prepare();
}

void Dataset::addRow(QList<QVariant> dataValues)
{
    Row row;
    dataValues.resize(fields_.size());
    row.values = std::move(dataValues);
    calculate(row);
    row.original = row.values;
    rows_.push_back(std::move(row));
}

void Dataset::endFill()
{
    state_ = State::Browse;
    current_ = rows_.empty() ? -1 : 0;
    emit reset();
    emit currentChanged(current_);
}

void Dataset::clearRows()
{
    rows_.clear();
    current_ = -1;
    editBuffer_.clear();
}

void Dataset::calculate(Row& row)
{
    if (!calculated_.calculate)
        return;
    for (int i = dataFieldCount_; i < fields_.size(); ++i)
        row.values[i] = QVariant();
    RowView view(*this, row.values);
    calculated_.calculate(view);
}

void Dataset::requireCurrentRow(const char* operation) const
{
    if (!isOpen())
        throw std::logic_error(name().toStdString() + ": " + operation + " on a closed dataset");
    if (current_ < 0 && state_ != State::Insert)
        throw std::logic_error(name().toStdString() + ": " + operation + " without a current row");
}

void Dataset::edit()
{
    requireCurrentRow("edit");
    if (isEditing())
        return;
    editBuffer_ = rows_[size_t(current_)].values;
    state_ = State::Edit;
}

void Dataset::append()
{
    if (!isOpen())
        throw std::logic_error(name().toStdString() + ": append on a closed dataset");
    if (isEditing())
        post();
    Row row;
    row.values.resize(fields_.size());
    row.status = RowStatus::Inserted;
    calculate(row);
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
    Row& row = rows_[size_t(current_)];
    const QVariant before = this->value(current_, column);
    if (before == value && before.isNull() == value.isNull())
        return;
    row.values[column] = value;
    calculate(row);
    emit rowChanged(current_);
}

void Dataset::post()
{
    if (!isEditing())
        return;
    Row& row = rows_[size_t(current_)];
    if (!keepsPendingChanges()) {
        row.status = RowStatus::Unchanged;
        row.original = row.values;
    } else if (row.status == RowStatus::Unchanged && row.values != row.original) {
        row.status = RowStatus::Modified;
    }
    state_ = State::Browse;
    editBuffer_.clear();
}

void Dataset::cancel()
{
    if (state_ == State::Edit) {
        rows_[size_t(current_)].values = editBuffer_;
        state_ = State::Browse;
        editBuffer_.clear();
        emit rowChanged(current_);
    } else if (state_ == State::Insert) {
        rows_.erase(rows_.begin() + current_);
        state_ = State::Browse;
        current_ = rows_.empty() ? -1 : 0;
        emit reset();
        emit currentChanged(current_);
    }
}

} // namespace kiv
