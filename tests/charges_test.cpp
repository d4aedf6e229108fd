// The charges viewer: one drug row's sale and return lines for the open
// admission, opened by a double click on the drug grid.
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "editor/DrugsPage.h"
#include "support/DialogSteps.h"
#include "support/OpenSummary.h"
#include "support/UnconnectedDrugsPage.h"
#include "ui/DatasetGrid.h"
#include "ward/Charges.h"
#include "ward/MedicineActions.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

#include <QColor>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;
using test::DialogSteps;

namespace {

// Fixture shared by both sheet tests: an open admission whose drug grid is open, a second
// admission to hold sales that must not show, and the editor page wired to the medicine actions
// that open the charges viewer.
class ChargesTest : public ::testing::Test {
protected:
    // The body runs after every member below is built, so the actions already exist when they are
    // given the open admission.
    ChargesTest() {
        summary.hospital.addCompany();
        summary.open({});
        actions.setAdmission(AdmissionId(summary.admission));
        summary.dm.tb_Drugs->open();
        // The other admission is a plain uncancelled hospital record; sales booked to it check
        // that the viewer filters by admission.
        otherAdmission = summary.hospital.insert("HIS_HOSPITALRECORD", {{"CANCELLED", "N"}});
    }

    // Builds one stock item: a generic, a description named after it, and an inventory row for
    // that description. The inventory id is kept in `inventory` under the description id, which is
    // returned and then serves as the drug row's INVID.
    qint64 item(const QString& generic) {
        auto& h = summary.hospital;
        const qint64 genericId = h.insert("INV_GENERIC", {{"NAME", generic}});
        const qint64 description = h.insert(
            "INV_DESCRIPTION", {{"DESCRIPTION", generic + " 500MG"}, {"GENERICID", genericId}});
        inventory.insert(description,
                         h.insert("INV_INVENTORY", {{"INVDESCRIPTIONID", description}}));
        return description;
    }
    // Books one sale header for `admission` with a single detail line for the item's inventory row
    // at 1250 each, so qty 5 gives AMOUNT 6250. Passing "Y" books a cancelled sale. Returns the
    // header id, which the viewer lists as the line's ID.
    qint64 sell(qint64 admission, qint64 description, double qty, const QString& cancelled = "N") {
        auto& h = summary.hospital;
        const qint64 sale =
            h.insert("HIS_SALES", {{"REFID", admission},
                                   {"CANCELLED", cancelled},
                                   {"SALESDATE", QDateTime(QDate(2026, 3, 1), QTime(9, 0))}});
        h.insert("HIS_SALESDETAIL", {{"HEADERID", sale},
                                     {"ITEMINVID", inventory.value(description)},
                                     {"DESCRIPTION", "SALE LINE"},
                                     {"QTY", qty},
                                     {"PRICE", 1250.0},
                                     {"AMOUNT", qty * 1250.0}});
        return sale;
    }
    // Books a return for the open admission only, dated the day after the sales, with one detail
    // line; qty 2 gives AMOUNT 2500. Returns the return header's id.
    qint64 giveBack(qint64 description, double qty) {
        auto& h = summary.hospital;
        const qint64 back = h.insert("HIS_SALESRETURN",
                                     {{"REFID", summary.admission},
                                      {"CANCELLED", "N"},
                                      {"RETURNDATE", QDateTime(QDate(2026, 3, 2), QTime(8, 0))}});
        h.insert("HIS_SALESRETURNDETAIL", {{"HEADERID", back},
                                           {"ITEMINVID", inventory.value(description)},
                                           {"QTY", qty},
                                           {"PRICE", 1250.0},
                                           {"AMOUNT", qty * 1250.0}});
        return back;
    }
    // Appends and posts one row to the working drug table; `invid` is a description id from
    // item(), or 0 for a row with no stock item.
    void addRow(qint64 invid, const QString& generic) {
        MemTable& working = *summary.dm.tb_Drugs;
        working.append();
        working.setValue("INVID", invid);
        working.setValue("GENERICDESCRIPTION", generic);
        working.setValue("NOGENERIC", "Y");
        working.post();
    }
    // Flattens the charges dataset to "ORDER ID QTY AMOUNT" per row so a whole result compares as
    // one list, e.g. "A 17 5 6250".
    QStringList lines() const {
        QStringList out;
        const Dataset& charges = *summary.dm.tb_Charges;
        for (int row = 0; row < charges.rowCount(); ++row)
            out << QString("%1 %2 %3 %4")
                       .arg(charges.value(row, "ORDER").toString())
                       .arg(charges.value(row, "ID").toLongLong())
                       .arg(charges.value(row, "QTY").toDouble())
                       .arg(charges.value(row, "AMOUNT").toDouble());
        return out;
    }

    // Members are built in this order, so the summary's data module, context and messages exist
    // before the page, dialogs and actions that take them.
    test::OpenSummary summary;
    Session session;
    qint64 otherAdmission = 0;
    QHash<qint64, qint64> inventory;
    DrugsPage page{summary.context, session};
    Tf_Meds meds{summary.dm, summary.messages, summary.typing};
    Tf_Freq freq;
    Tf_Route route;
    Tf_Charges charges{summary.dm};
    // The actions get the viewer among their dialogs; the charges dialog is the one the drug
    // grid's double click leads to.
    MedicineActions actions{summary.dm, summary.messages, session, {meds, freq, route, charges}};
};

// Sales 5 and 3 plus a return of 2 must show; the cancelled sale of 9, the sale to the other
// admission and the other item's sale of 7 must not.
TEST_F(ChargesTest, ShowsSalesAndReturnsOfTheRowsItem) {
    page.attach(actions);
    const qint64 ceftriaxone = item("*CEFTRIAXONE");
    const qint64 first = sell(summary.admission, ceftriaxone, 5);
    const qint64 second = sell(summary.admission, ceftriaxone, 3);
    const qint64 back = giveBack(ceftriaxone, 2);
    sell(summary.admission, ceftriaxone, 9, "Y");
    sell(otherAdmission, ceftriaxone, 4);
    sell(summary.admission, item("OMEPRAZOLE"), 7);
    addRow(ceftriaxone, "*CEFTRIAXONE");

    // The lambda holds the checks made on the charges dialog while it is shown, so they see the
    // live grid rather than a closed window.
    DialogSteps steps(
        charges, {[&] {
            EXPECT_EQ(charges.windowTitle(), "Medicine Charges");
            EXPECT_EQ(charges.lblGeneric->text(), "*CEFTRIAXONE");
            QAbstractItemModel& model = *charges.grid->model();
            QStringList captions;
            for (int c = 0; c < model.columnCount(); ++c)
                captions << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_EQ(captions, (QStringList{"REF NO.", "DATE", "ITEM DESCRIPTION", "QTY", "PRICE",
                                             "AMOUNT"}));
            // Row 0 is a sale and carries no background; row 2 is the return and is painted red.
            EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
            EXPECT_EQ(model.data(model.index(2, 0), Qt::BackgroundRole).value<QColor>(),
                      QColor(Qt::red));
            // Row 2's date is the return's RETURNDATE, shown with day, month, year and a 12-hour
            // clock.
            EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(),
                      "03/02/2026 08:00 AM");
            EXPECT_EQ(model.data(model.index(0, 4), Qt::DisplayRole).toString(), "1,250.00");
            // Footer sums: quantity 5 + 3 - 2 = 6, and amount 6250 + 3750 + 2500 = 12,500.00.
            EXPECT_EQ(charges.grid->footerText(3), "6");
            EXPECT_EQ(charges.grid->footerText(5), "12,500.00");
            // The sums stand on screen, in the strip under the rows.
            const auto* footer = charges.grid->findChild<QWidget*>("footer");
            ASSERT_NE(footer, nullptr);
            EXPECT_TRUE(footer->isVisible());
            EXPECT_TRUE(charges.grid->rect().contains(footer->geometry()));
            EXPECT_LT(charges.grid->viewport()->geometry().bottom(), footer->geometry().top());
        }});
    // The page is sized and shown so the grid lays out and row 0 has a cell to click.
    page.resize(900, 500);
    page.show();
    const QRect cell = page.grid->visualRect(page.grid->model()->index(0, 0));
    // A single click selects row 0 first; the double click on the same cell then asks for that
    // row's charges.
    QTest::mouseClick(page.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(page.grid->viewport(), Qt::LeftButton, {}, cell.center());
    // Sale lines come first with ORDER "A", then the return with "B", whose quantity is negative
    // while its amount stays positive.
    EXPECT_EQ(lines(),
              (QStringList{QString("A %1 5 6250").arg(first), QString("A %1 3 3750").arg(second),
                           QString("B %1 -2 2500").arg(back)}));
    EXPECT_EQ(charges.grid->emptyText(), "No Data to Display");
}

// A manual row (item 0) and an item only returned have no sale line: the
// viewer stays closed and nothing is reported.
TEST_F(ChargesTest, WithoutSaleLinesNothingOpens) {
    const qint64 returnedOnly = item("GAUZE");
    giveBack(returnedOnly, 1);
    addRow(0, "PARACETAMOL");
    addRow(returnedOnly, "*GAUZE");
    // Each row is made current in turn and the command run directly; neither yields a charges
    // line, so the dataset stays empty.
    for (int row : {0, 1}) {
        summary.dm.tb_Drugs->setCurrentRow(row);
        actions.ChargesExecute();
        EXPECT_EQ(summary.dm.tb_Charges->rowCount(), 0);
    }
}

// With no database connection the request posts one error message carrying the not-connected text.
TEST(ChargesWithoutDatabase, ShowTheErrorBox) {
    test::UnconnectedDrugsPage ui;
    ui.dm.tb_Drugs->open();
    ui.dm.tb_Drugs->append();
    ui.dm.tb_Drugs->setValue("INVID", 3);
    ui.dm.tb_Drugs->post();
    // The request is made through the page's signal, as the grid's double click would, for a row
    // whose INVID is 3.
    emit ui.page.chargesRequested();
    EXPECT_EQ(ui.messages.take(), QStringList{"error: " + DatabaseError::notConnected().text()});
}

} // namespace
