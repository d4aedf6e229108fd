#pragma once

#include "ui/DatasetModel.h"

#include <QTableView>

namespace kiv {

// A read-only grid over a dataset: whole-row selection that follows and sets
// the dataset's current row, and an "empty" text painted when there are no rows.
class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    explicit DatasetGrid(QWidget* parent = nullptr);

    void setDatasetModel(DatasetModel* model);
    DatasetModel* datasetModel() const { return model_; }
    void setEmptyText(const QString& text) { emptyText_ = text; }
    const QString& emptyText() const { return emptyText_; }
    // Grows rows to fit wrapped text after each reset.
    void setWrapRows(bool wrap) { wrapRows_ = wrap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followDataset(int row);
    void fitRows();
    DatasetModel* model_ = nullptr;
    QString emptyText_ = QStringLiteral("No Data To Display");
    bool wrapRows_ = false;
    bool refitPending_ = false;
};

} // namespace kiv
