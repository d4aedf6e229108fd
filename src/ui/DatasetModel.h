#pragma once

#include "data/Dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

namespace kiv {

// Shows a dataset's rows in a grid: one column per field given, with its
// caption and alignment, calculated fields included. Formatting and colours
// come from optional per-column functions.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString caption;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // Display text of a value; default: the value as text, dates as mm/dd/yyyy hh:nn AM/PM.
        std::function<QString(const QVariant&)> format = {};
        // Background of a cell, given its row.
        std::function<QVariant(int row)> background = {};
        // Decoration (an icon) in place of the text.
        std::function<QVariant(const QVariant&)> decoration = {};
        // Typed into by the user, straight into the row.
        bool editable = false;
        // The texts an editable column offers in a drop-down.
        std::function<QStringList()> choices = {};
        // The most characters the cell's editor takes; 0 for no limit.
        int maxLength = 0;
        // Runs when the user's value has gone into the row, still in edit
        // state, for what follows from it.
        std::function<void(Dataset& row)> edited = {};
        // The field a footer sums under this column when it is not the one
        // shown (a total shown as text, summed as a number).
        QString sumField = {};
    };

    DatasetModel(Dataset& dataset, QList<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Puts the value into the row through the dataset's editing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The rows a paged query holds back, read as the view scrolls to them.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The sum of a column's values over every row.
    double sum(int section) const;

    Dataset& dataset() const { return dataset_; }
    const Column& column(int section) const { return columns_.at(section); }
    int columnOf(const QString& field) const;

    static QString defaultText(const QVariant& value);

private:
    Dataset& dataset_;
    QList<Column> columns_;
    QList<int> fieldIndexes_;
    void resolveFields();
};

} // namespace kiv
