#pragma once

#include "ui/DatasetModel.h"

#include <QTableView>
#include <vector>

namespace kiv {

class GridFooter;

// A grid over a dataset: whole-row selection that follows and sets the
// dataset's current row, an "empty" text painted when there are no rows,
// columns the model makes editable (a drop-down where the column lists its
// choices), and an optional footer of column sums.
class DatasetGrid : public QTableView {
    Q_OBJECT
public:
    explicit DatasetGrid(QWidget* parent = nullptr);

    void setDatasetModel(DatasetModel* model);
    DatasetModel* datasetModel() const { return model_; }
    void setEmptyText(const QString& text) { emptyText_ = text; }
    const QString& emptyText() const { return emptyText_; }
    // Grows rows to fit wrapped text. Only the rows on screen are measured,
    // each once until its text or the column widths change, so a long list
    // costs no more than a short one.
    void setWrapRows(bool wrap);
    // Shows the sum of `field` under its column, formatted by `format`.
    void setFooterSum(const QString& field, std::function<QString(double)> format);
    QString footerText(int column) const;
    // Sizes a column to hold its caption and a typical value whole.
    void fitColumn(int column, const QString& typicalValue = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void followDataset(int row);
    void forgetHeights();
    void fitVisibleRows();
    DatasetModel* model_ = nullptr;
    QString emptyText_ = QStringLiteral("No Data To Display");
    bool wrapRows_ = false;
    bool refitPending_ = false;
    bool fitting_ = false;
    std::vector<bool> measured_;
    GridFooter* footer_ = nullptr;
};

} // namespace kiv
