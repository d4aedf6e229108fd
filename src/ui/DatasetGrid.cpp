/*
 * Shows a dataset model in a table and keeps the table's current row and the dataset's current row
 * in step, in both directions. Columns with choices are edited through drop-downs. Rows can grow
 * to fit wrapped text, and column sums can show in a strip under the rows. Row heights are
 * measured lazily: measured_ holds one flag per row, cleared by resets, data changes and column
 * resizes. fitVisibleRows then sizes only the unmeasured rows on screen, after resizes, scrolls
 * and inserts. updateGeometries keeps the footer in a bottom viewport margin it reserves.
 */
#include "ui/DatasetGrid.h"

#include "ui/WidthLimit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kiv {

namespace {

// Edits a column with choices through a drop-down, any other through the
// standard editor.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const auto* model = qobject_cast<const DatasetModel*>(index.model());
        // Only a DatasetModel can supply choices. Any other model, or a column without choices,
        // gets the standard editor.
        const auto& choices = model ? model->column(index.column()).choices : nullptr;
        if (!choices) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            auto* line = qobject_cast<QLineEdit*>(editor);
            const int width = model ? model->column(index.column()).maxLength : 0;
            // Only a line editor for a column whose maxLength is above zero goes through
            // limitToWidth; zero leaves the editor unchanged.
            if (line && width > 0)
                limitToWidth(line, width);
            return editor;
        }
        auto* box = new QComboBox(parent);
        box->addItems(choices());
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // findText gives -1 for a value that is not among the choices, which leaves the box with
        // no item selected.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The chosen text, not its index, is written back to the model.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

// The strip under the rows that shows column sums, aligned with the header.
class GridFooter final : public QWidget {
public:
    explicit GridFooter(DatasetGrid* grid) : QWidget(grid), grid_(grid) {}

    // A second call for the same column replaces that column's formatter.
    void setSum(int column, std::function<QString(double)> format) { sums_[column] = std::move(format); }
    QString text(int column) const
    {
        const auto found = sums_.constFind(column);
        // The sum is asked of the model on every call, so a repaint shows the current total.
        return found == sums_.constEnd() ? QString() : (*found)(grid_->datasetModel()->sum(column));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        const QHeaderView* header = grid_->horizontalHeader();
        for (auto it = sums_.constBegin(); it != sums_.constEnd(); ++it) {
            const int x = header->sectionViewportPosition(it.key()) + grid_->viewport()->x();
            // Three pixels of inset on each side keep the right-aligned sum off the column's
            // borders.
            const QRect cell(x + 3, 0, header->sectionSize(it.key()) - 6, height());
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text(it.key()));
        }
    }

private:
    DatasetGrid* grid_;
    QHash<int, std::function<QString(double)>> sums_;
};

DatasetGrid::DatasetGrid(QWidget* parent) : QTableView(parent)
{
    // Whole rows are selected, one at a time, matching the dataset's single current row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new ChoiceDelegate(this));
    verticalHeader()->hide();
    setAlternatingRowColors(false);
}

void DatasetGrid::setDatasetModel(DatasetModel* model)
{
    model_ = model;
    setModel(model);
    Dataset& dataset = model->dataset();
    // When the dataset's current row changes, the grid's current cell moves to that row.
    connect(&dataset, &Dataset::currentChanged, this, &DatasetGrid::followDataset);
    // After a reset every row must be measured again, and the current cell must be placed on the
    // dataset's current row anew.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        forgetHeights();
        followDataset(model_->dataset().currentRow());
        if (footer_)
            footer_->update();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (wrapRows_)
            measured_.resize(size_t(model_->rowCount()), false);
        fitVisibleRows();
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // Only the changed rows lose their measure. The bound on measured_.size() keeps
                // the loop inside the list, which is empty when wrapping is off.
                for (int row = from.row(); row <= to.row() && row < int(measured_.size()); ++row)
                    measured_[size_t(row)] = false;
                fitVisibleRows();
                if (footer_)
                    footer_->update();
            });
    // Wrapped text needs other heights once the columns are laid out anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // refitPending_ folds a burst of section resizes, such as a column drag, into a single
        // remeasure on the next turn of the event loop.
        if (wrapRows_ && !refitPending_) {
            refitPending_ = true;
            QTimer::singleShot(0, this, [this] {
                refitPending_ = false;
                forgetHeights();
            });
        }
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Comparing rows stops the two directions from feeding each other: the dataset's
                // signal sets the current index, which would set the dataset's row again.
                if (current.isValid() && current.row() != model_->dataset().currentRow())
                    model_->dataset().setCurrentRow(current.row());
            });
}

void DatasetGrid::setWrapRows(bool wrap)
{
    wrapRows_ = wrap;
    // Switching wrapping either way rebuilds the flags: all false with wrapping on, empty with it
    // off.
    forgetHeights();
}

void DatasetGrid::setFooterSum(const QString& field, std::function<QString(double)> format)
{
    if (!footer_) {
        // The footer is built on first use; updateGeometries then reserves its strip.
        footer_ = new GridFooter(this);
        footer_->setObjectName(QStringLiteral("footer"));
        updateGeometries();
    }
    footer_->setSum(model_->columnOf(field), std::move(format));
    footer_->update();
}

void DatasetGrid::fitColumn(int column, const QString& typicalValue)
{
    // A cell's text sits between the focus frame's margins on either side.
    const int padding =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
    const QHeaderView* header = horizontalHeader();
    const QString title = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int caption = header->fontMetrics().horizontalAdvance(title) +
                        2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                        padding;
    const int value = fontMetrics().horizontalAdvance(typicalValue) + padding;
    // The column takes the wider of caption and value: a caption 80 pixels wide against a value 50
    // wide gives 80.
    horizontalHeader()->resizeSection(column, qMax(caption, value));
}

QString DatasetGrid::footerText(int column) const { return footer_ ? footer_->text(column) : QString(); }

void DatasetGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (!footer_)
        return;
    // The table sets the margins for its headers only; the footer's strip
    // under the rows is kept free here, after it.
    const int height = fontMetrics().height() + 8;
    QMargins margins = viewportMargins();
    // The margins are set only when they differ, so a repeated call leaves the layout as it is.
    if (margins.bottom() != height) {
        margins.setBottom(height);
        setViewportMargins(margins);
    }
    const QRect area = viewport()->geometry();
    // The footer takes the viewport's width and the strip directly below the viewport's bottom
    // edge.
    footer_->setGeometry(area.left(), area.bottom() + 1, area.width(), height);
}

void DatasetGrid::forgetHeights()
{
    // Without a model or without wrapping, the flag list is empty, which makes fitVisibleRows do
    // nothing.
    measured_.assign(size_t(model_ && wrapRows_ ? model_->rowCount() : 0), false);
    fitVisibleRows();
}

// Measures the rows that are on screen and not measured yet. Growing a row
// pushes others off the screen, so the loop stops at the viewport's bottom
// as it stands after each row.
void DatasetGrid::fitVisibleRows()
{
    // fitting_ blocks re-entry from the resize and scroll handlers that a row resize may set off;
    // the rollback clears it on every return.
    if (!wrapRows_ || !model_ || fitting_ || measured_.empty())
        return;
    QScopedValueRollback guard(fitting_, true);
    // rowAt(0) is the topmost row on screen, and -1 when no row is shown.
    const int first = rowAt(0);
    if (first < 0)
        return;
    const int height = viewport()->height();
    for (int row = first; row < int(measured_.size()) && rowViewportPosition(row) < height; ++row) {
        if (measured_[size_t(row)])
            continue;
        // The flag is set before the resize, so each row is measured once until something clears
        // its flag.
        measured_[size_t(row)] = true;
        resizeRowToContents(row);
    }
}

void DatasetGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitVisibleRows();
}

void DatasetGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Only vertical scrolling can bring unmeasured rows into view.
    if (dy != 0)
        fitVisibleRows();
}

void DatasetGrid::followDataset(int row)
{
    // Out-of-range rows, such as -1 for no current row, are ignored.
    if (!model_ || row < 0 || row >= model_->rowCount())
        return;
    if (currentIndex().row() != row)
        setCurrentIndex(model_->index(row, qMax(0, currentIndex().column())));
}

void DatasetGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // With no rows, the viewport shows emptyText_ centred in the placeholder colour.
    if (model_ && model_->rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect(), Qt::AlignCenter, emptyText_);
    }
}

} // namespace kiv
