#include "ui/DatasetGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QTimer>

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
        fitRows();
        followDataset(model_->dataset().currentRow());
    });
    // Wrapped text needs other heights once the columns are laid out anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (wrapRows_ && !refitPending_) {
            refitPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refitPending_ = false;
                fitRows();
            });
        }
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != model_->dataset().currentRow())
                    model_->dataset().setCurrentRow(current.row());
            });
}

void DatasetGrid::fitRows()
{
    if (wrapRows_)
        resizeRowsToContents();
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
