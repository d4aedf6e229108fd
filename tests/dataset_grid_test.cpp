// The grid over a dataset: wrapped rows measured only where they are seen,
// editing through a drop-down, footer sums.
#include "data/MemTable.h"
#include "support/QtPrinters.h"
#include "ui/DatasetGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kiv;

namespace {

// Fixture: a 2000-row in-memory table with long NAME texts that wrap, a ROUTE column edited
// through a drop-down, and QTY summed in the footer, shown in a 500x300 grid.
class DatasetGridTest : public testing::Test {
protected:
    DatasetGridTest() : drugs("drugs", {"NAME", "ROUTE", "QTY"})
    {
        drugs.open();
        // With 2000 rows, most rows lie far below the visible area, and the measuring test relies
        // on that.
        for (int i = 0; i < 2000; ++i) {
            drugs.append();
            drugs.setValue("NAME", QStringLiteral("PARACETAMOL 500 MG TABLET, GIVEN EVERY FOUR HOURS "
                                                  "FOR FEVER ABOVE 38.5 DEGREES, ROW %1").arg(i));
            drugs.setValue("ROUTE", "ORAL");
            // Every row holds 1.25, so the footer sum starts at 2000 × 1.25 = 2500.00.
            drugs.setValue("QTY", 1.25);
            drugs.post();
        }
        drugs.first();
        QList<DatasetModel::Column> columns{{"NAME", "Medicine"}, {"ROUTE", "Route"}, {"QTY", "Qty"}};
        // Only ROUTE is made editable; its choices function supplies the drop-down's entries.
        columns[1].editable = true;
        columns[1].choices = [] { return QStringList{"ORAL", "IV", "IM"}; };
        grid.setDatasetModel(new DatasetModel(drugs, columns, &grid));
        grid.setWordWrap(true);
        grid.setWrapRows(true);
        // The footer formats the QTY total with two decimals: 2500 becomes "2500.00".
        grid.setFooterSum("QTY", [](double sum) { return QString::number(sum, 'f', 2); });
        grid.resize(500, 300);
        // A NAME column 200 pixels wide makes the long names wrap onto several lines.
        grid.horizontalHeader()->resizeSection(0, 200);
        grid.show();
        // processEvents lets the grid lay out and paint before a test reads row heights.
        QApplication::processEvents();
    }

    MemTable drugs;
    DatasetGrid grid;
};

TEST_F(DatasetGridTest, WrappedRowsAreMeasuredWhereTheyAreSeen)
{
    // defaultSectionSize is the height of a row that has not been measured for wrapping.
    const int plain = grid.verticalHeader()->defaultSectionSize();
    EXPECT_GT(grid.rowHeight(0), plain) << "a long name on screen grows its row";
    EXPECT_EQ(grid.rowHeight(1999), plain) << "a row far below is not measured";
    // A scroll value of 1500 is expected to bring row 1500 to the top of the viewport, as the next
    // check confirms.
    grid.verticalScrollBar()->setValue(1500);
    QApplication::processEvents();
    EXPECT_EQ(grid.rowAt(0), 1500);
    EXPECT_GT(grid.rowHeight(1500), plain) << "measured once it is scrolled to";
    // Row 1000 was jumped over and never shown, so it keeps the default height.
    EXPECT_EQ(grid.rowHeight(1000), plain) << "rows scrolled past are never measured";
}

TEST_F(DatasetGridTest, ADropDownColumnEditsTheRowAndTheFooterSums)
{
    // Column 2 is QTY, the only column with a footer sum.
    EXPECT_EQ(grid.footerText(2), "2500.00");
    const QModelIndex route = grid.model()->index(3, 1);
    grid.setCurrentIndex(route);
    // Editing row 3's ROUTE cell should open a QComboBox inside the viewport, which is looked up
    // below as the viewport's child.
    grid.edit(route);
    auto* box = grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), "ORAL");
    box->setCurrentText("IV");
    // Return commits the chosen text to row 3 of the table.
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(drugs.value(3, "ROUTE").toString(), "IV");
    // NAME has no editable flag, so the model refuses edits there.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(3, 0)) & Qt::ItemIsEditable);

    // Row 4 is changed in the table directly, from 1.25 to 3.25, which adds 2.00: the footer must
    // follow, from 2500.00 to 2502.00, without the grid being touched.
    drugs.setCurrentRow(4);
    drugs.edit();
    drugs.setValue("QTY", 3.25);
    drugs.post();
    EXPECT_EQ(grid.footerText(2), "2502.00");
}

// The sum is painted under its column, inside the grid, at any size: ink in
// the sum's cell of the footer strip, none under the other columns.
TEST_F(DatasetGridTest, TheFooterIsPaintedUnderItsColumn)
{
    // Two sizes check that the footer stays inside the grid and below the rows when the grid
    // grows.
    for (const QSize size : {QSize(500, 300), QSize(1200, 700)}) {
        SCOPED_TRACE(size.width());
        grid.resize(size);
        QApplication::processEvents();
        const auto* footer = grid.findChild<QWidget*>("footer");
        ASSERT_NE(footer, nullptr);
        ASSERT_TRUE(footer->isVisible());
        const QRect strip = footer->geometry();
        ASSERT_TRUE(grid.rect().contains(strip));
        EXPECT_LT(grid.viewport()->geometry().bottom(), strip.top()) << "not over the rows";
        const QImage shot = grid.grab().toImage();
        // The pixel just inside the strip's top-left corner is taken as the footer's background
        // colour.
        const QRgb fill = shot.pixel(strip.left() + 1, strip.top() + 1);
        const auto ink = [&](int column) {
            // Column positions are relative to the viewport, so the viewport's x offset places
            // them in the grabbed image of the whole grid.
            const int left = grid.viewport()->x() + grid.columnViewportPosition(column);
            int count = 0;
            for (int x = left; x < left + grid.columnWidth(column); ++x)
                for (int y = strip.top(); y <= strip.bottom(); ++y)
                    count += shot.pixel(x, y) != fill;
            return count;
        };
        // More than 20 pixels differing from the background under QTY count as the sum being
        // drawn; under NAME there must be none.
        EXPECT_GT(ink(2), 20) << "the sum";
        EXPECT_EQ(ink(0), 0);
    }
}

// Thousands of findings reach the grid as one reset, not one per row; a
// fill that fails half-way still shows the rows it made.
TEST(DatasetFill, TheViewsHearOnceAtTheEnd) {
    MemTable findings(QStringLiteral("tb_Findings"), {QStringLiteral("FINDING")});
    findings.open();
    DatasetModel model(findings, {{QStringLiteral("FINDING"), QStringLiteral("FINDING")}});
    int resets = 0;
    // Counts model resets, the one signal the views are meant to receive from a fill.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    const auto addRows = [&](int count) {
        for (int row = 0; row < count; ++row) {
            findings.append();
            findings.setValue(QStringLiteral("FINDING"), QString::number(row));
            findings.post();
            // No reset may reach the model while fillQuietly runs; this is checked after every
            // post.
            EXPECT_EQ(resets, 0) << "told at row " << row;
        }
    };
    findings.fillQuietly([&] { addRows(3); });
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 3);

    resets = 0;
    // The second fill throws after two rows; the model must still reset once and show the 3 + 2 =
    // 5 rows made.
    EXPECT_THROW(findings.fillQuietly([&] {
        addRows(2);
        throw std::runtime_error("failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 5);
}

} // namespace
