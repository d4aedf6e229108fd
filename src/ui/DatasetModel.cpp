/*
 * Adapts a Dataset to Qt's table model: each Column is tied to a dataset field whose index is
 * looked up once, and again on every dataset reset, and data() reads values through those indexes
 * and passes them to the column's optional format, decoration and background functions. Dataset
 * signals are relayed as model resets, row insertions and changed ranges. Edits come back through
 * setData, which makes the cell's row current and puts the dataset in edit state before writing
 * the field. sum adds a column over every row the model counts, for footers.
 */
#include "ui/DatasetModel.h"

#include "data/FieldRules.h"

#include <QDateTime>

namespace kiv {

DatasetModel::DatasetModel(Dataset& dataset, QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset), columns_(std::move(columns))
{
    resolveFields();
    // A reset may change the fields, so the indexes are looked up again between the begin and end
    // of the model reset.
    connect(&dataset_, &Dataset::reset, this, [this] {
        beginResetModel();
        resolveFields();
        endResetModel();
    });
    // Rows are announced with the dataset's first and last before they are appended and closed
    // after, so the view's row count matches rowCount at each step.
    connect(&dataset_, &Dataset::rowsAboutToBeAppended, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&dataset_, &Dataset::rowsAppended, this, [this] { endInsertRows(); });
    connect(&dataset_, &Dataset::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // A calculated field may differ on any row, so the whole table is marked changed; with zero
    // rows there is no valid range to mark, so nothing is emitted.
    connect(&dataset_, &Dataset::calculatedChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

void DatasetModel::resolveFields()
{
    fieldIndexes_.clear();
    for (const Column& c : columns_)
        fieldIndexes_ << dataset_.fieldIndex(c.field);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // A closed dataset shows zero rows; a valid parent gets zero because table cells have no
    // children.
    return parent.isValid() || !dataset_.isOpen() ? 0 : dataset_.rowCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

int DatasetModel::columnOf(const QString& field) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).field == field)
            return i;
    return -1;
}

QString DatasetModel::defaultText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return rules::momentText(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return rules::dateText(value.toDate());
    return value.toString();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Column& c = columns_.at(index.column());
    const int field = fieldIndexes_.at(index.column());
    // A field the dataset lacks has index -1, and its column shows an empty value instead of being
    // read.
    const QVariant value = field < 0 ? QVariant() : dataset_.value(index.row(), field);
    switch (role) {
    case Qt::DisplayRole:
        // A decorated column shows only its icon, so it gives no display text.
        if (c.decoration)
            return {};
        return c.format ? c.format(value) : defaultText(value);
    case Qt::EditRole:
        return value;
    case Qt::DecorationRole:
        return c.decoration ? c.decoration(value) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment);
    case Qt::BackgroundRole:
        return c.background ? c.background(index.row()) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && columns_.at(index.column()).editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The row is made current first because edit and setValue act on the current row; it stays in
    // edit state for `edited` to act on.
    dataset_.setCurrentRow(index.row());
    dataset_.edit();
    const Column& column = columns_.at(index.column());
    dataset_.setValue(column.field, value);
    if (column.edited)
        column.edited(dataset_);
    return true;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && dataset_.canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        dataset_.fetchMore();
}

double DatasetModel::sum(int section) const
{
    // A sumField takes the place of the shown field; an index of -1 stops the loop at once, so the
    // sum is 0.
    int field = section < 0 ? -1 : fieldIndexes_.at(section);
    if (section >= 0 && !columns_.at(section).sumField.isEmpty())
        field = dataset_.fieldIndex(columns_.at(section).sumField);
    double total = 0;
    for (int row = 0; field >= 0 && row < rowCount(); ++row)
        total += dataset_.value(row, field).toDouble();
    return total;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columns_.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace kiv
