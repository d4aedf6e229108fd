// The Print button of the editor: the CF4 prepared afresh and laid out for
// the preview from the open admission, the long-diagnosis pages chosen, and
// nothing shown when the preparation fails.
#include "app/PatientList.h"
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "support/OpenEditor.h"
#include "support/QtPrinters.h"
#include "ui/DatasetGrid.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

class PrintSetTest : public testing::Test {
protected:
    // Every preview must have been shown with the editor as its parent.
    ~PrintSetTest() override {
        for (const QWidget* parent : ui.previewParents)
            EXPECT_EQ(parent, &ui.editor);
    }

    // The text of the first item printing `name` on `sheet` of the last preview.
    QString printed(int sheet, const QString& name) const {
        // "(not printed)" separates an item missing from the sheet from one printed with empty
        // text.
        const QList<report::Item> items = previews.last().itemsNamed(sheet, name);
        return items.isEmpty() ? QStringLiteral("(not printed)") : items.first().text;
    }

    // A click on the admission's row of the patient list.
    void clickListRow(qint64 admission) {
        // The scan finds the admission's row in the list. ASSERT_LT fails the test if it is
        // absent. The click lands on column 1 of that row, and the list's current ID must then
        // follow.
        DatasetGrid& grid = *ui.window.patientList->grid;
        int row = 0;
        while (row < ui.dm.brw_IpdList->rowCount() &&
               ui.dm.brw_IpdList->value(row, "ID").toLongLong() != admission)
            ++row;
        ASSERT_LT(row, ui.dm.brw_IpdList->rowCount());
        const QRect cell = grid.visualRect(grid.model()->index(row, 1));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(ui.dm.brw_IpdList->value("ID").toLongLong(), admission);
    }

    test::OpenEditor ui;
    const QList<report::Document>& previews = ui.previews;
};

// The admission and a validated order are stored before the editor opens, so Print has both to lay
// out.
TEST_F(PrintSetTest, PrintShowsTheOpenAdmissionsCf4) {
    const qint64 admission =
        ui.admit("CRUZ", {{"ADMITINGDIAGNOSIS", "PNEUMONIA"}, {"TRANSREASON", "NO ICU BED"}});
    ui.hospital.insert("HIS_DOCTORSORDER",
                       {{"HOSPITALRECNO", double(admission)},
                        {"CANCELLED", "N"},
                        {"VALIDATE", "Y"},
                        {"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
                        {"DOCTORSORDER", "ADMIT TO WARD"}});
    ui.open(admission);
    ui.editor.btnPrint->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(ui.messages.take(), QStringList{});
    // The sheets are numbered from 0; the admission's fields are read from sheet 0 and its order
    // from sheet 1.
    EXPECT_EQ(previews.last().sheets.size(), 2);
    EXPECT_EQ(printed(0, "db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL");
    EXPECT_EQ(printed(0, "db_Patient.LASTNAME"), "CRUZ");
    EXPECT_EQ(printed(0, "db_IPD.TRANSREASON"), "NO ICU BED");
    // No systolic or diastolic is stored, so the blood pressure prints as just its separator.
    EXPECT_EQ(printed(0, "db_RFA.VITALBP"), "/");
    EXPECT_EQ(printed(1, "db_DocOrderCont.DESCRIPTION"), "ADMIT TO WARD");
    // DATEORDERED of 10 March 09:00 prints as the date alone, month first.
    EXPECT_EQ(printed(1, "db_DocOrderCont.DATETIME"), "03/10/2024");
    EXPECT_DOUBLE_EQ(
        previews.last().itemsNamed(0, "db_Patient.ADMITINGDIAGNOSIS").first().rect.height(), 12.0);
}

// The list stays usable while the editor is open; a row clicked there does
// not put another patient's particulars on this summary's printout.
TEST_F(PrintSetTest, AListRowClickedMeanwhileDoesNotReachThePrintout) {
    // Two admissions are listed: CRUZ is opened, then REYES's row is clicked while the editor
    // stays open.
    const qint64 cruz = ui.admit("CRUZ", {{"TRANSREASON", "NO ICU BED"}});
    const qint64 reyes =
        ui.admit("REYES", {{"TRANSREASON", "FOR DIALYSIS"}, {"ATNDGPHYSNAME", "DR. OTHER"}});
    ui.window.show();
    ui.open(cruz);
    clickListRow(reyes);
    ui.editor.btnPrint->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(printed(0, "db_Patient.LASTNAME"), "CRUZ");
    EXPECT_EQ(printed(0, "db_IPD.TRANSREASON"), "NO ICU BED");
    // REYES's attending physician does not reach the printout, which prints an empty value there.
    EXPECT_EQ(printed(1, "db_IPD.ATNDGPHYSNAME"), "");
    ui.window.hide();
}

TEST_F(PrintSetTest, ALongDiagnosisPrintsTheTallBoxes) {
    // A 109-character principal diagnosis gets a box 24 high, where the short admitting diagnosis
    // above got 12.
    ui.open(ui.admit("CRUZ", {{"PRINCIPALDIAGNOSIS", QString(109, QChar('D'))}}));
    ui.editor.btnPrint->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_DOUBLE_EQ(
        previews.last().itemsNamed(0, "db_Patient.PRINCIPALDIAGNOSIS").first().rect.height(), 24.0);
}

TEST_F(PrintSetTest, ADatabaseFailureShowsTheErrorAndNoPreview) {
    ui.open(ui.admit("CRUZ"));
    // Renaming the orders table makes the preparation fail. The error names the table and no
    // preview appears.
    ui.hospital.db().exec("ALTER TABLE HIS_DOCTORSORDER RENAME TO HIS_DOCTORSORDER_GONE");
    ui.editor.btnPrint->click();
    const QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith("error: ")) << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains("HIS_DOCTORSORDER")) << boxes.first().toStdString();
    EXPECT_TRUE(previews.isEmpty());

    // Once the table is back, the same editor prints again.
    ui.hospital.db().exec("ALTER TABLE HIS_DOCTORSORDER_GONE RENAME TO HIS_DOCTORSORDER");
    ui.editor.btnPrint->click();
    EXPECT_EQ(previews.size(), 1) << "the editor still prints";
}

TEST_F(PrintSetTest, WithoutADatabaseTheErrorAndNoPreview) {
    // An unconnected data module and a preview callback that only records documents. Print must
    // report the not-connected error and show nothing.
    Tdm_1 unconnected;
    test::ScriptedMessages messages;
    Session session;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    QList<report::Document> shown;
    EditorAssembly alone(
        unconnected, messages, session, clock, {}, {},
        [&shown](const report::Document& document, QWidget*) { shown << document; });
    alone.f_RFA.btnPrint->click();
    EXPECT_EQ(messages.take(), QStringList{"error: " + DatabaseError::notConnected().text()});
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
