#include "ui/DatasetGrid.h"

#include <QHeaderView>
#include <QPainter>

namespace kiv {

DatasetGrid::DatasetGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setAlternatingRowColors(false);
}

void DatasetGrid::setDatasetModel(DatasetModel* model)
{
    model_ = model;
    setModel(model);
    Dataset& dataset = model->dataset();
    connect(&dataset, &Dataset::currentChanged, this, &DatasetGrid::followDataset);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (wrapRows_)
            resizeRowsToContents();
        followDataset(model_->dataset().currentRow());
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != model_->dataset().currentRow())
                    model_->dataset().setCurrentRow(current.row());
            });
}

void DatasetGrid::followDataset(int row)
{
    if (!model_ || row < 0 || row >= model_->rowCount())
        return;
    if (currentIndex().row() != row)
        setCurrentIndex(model_->index(row, qMax(0, currentIndex().column())));
}

void DatasetGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (model_ && model_->rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, emptyText_);
    }
}

} // namespace kiv
