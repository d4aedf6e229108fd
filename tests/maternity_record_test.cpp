// The maternity record (CF3): its two pages, the "CF3" button's store with
// the summary's obstetric figures, and the stores of later edits.
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "editor/CompanionSaves.h"
#include "editor/DeliveryOutcomePage.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "support/OpenEditor.h"
#include "support/Workstation.h"
#include "ui/DateEdit.h"
#include "ui/TimeEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

class MaternityRecord : public testing::Test {
protected:
    Tf_RFA& editor() const { return ui.editor; }
    void pressCf3() { editor().documentButtons.at(documents::CF3 - 1)->click(); }
    void pressCf4() { editor().documentButtons.at(documents::CF4 - 1)->click(); }
    template <class Box> Box* box(int page, const char* column) const {
        Box* found = editor().pages.at(page)->findChild<Box*>(column);
        if (!found)
            throw std::runtime_error(std::string("no box ") + column);
        return found;
    }
    QVariant stored(const char* column) {
        return ui.hospital.scalar(
            QStringLiteral("SELECT %1 FROM HIS_PHICCF3 WHERE HOSPRECID = ? ORDER BY ID")
                .arg(column),
            {admission});
    }
    int rows() {
        return ui.hospital
            .scalar("SELECT COUNT(*) FROM HIS_PHICCF3 WHERE HOSPRECID = ?", {admission})
            .toInt();
    }
    void open(const QVariantMap& summary = {}) {
        admission = ui.admit("CRUZ");
        if (!summary.isEmpty()) {
            QVariantMap row = summary;
            row.insert("HOSPITALRECORDID", double(admission));
            ui.hospital.insert("HIS_PHICCF4", row);
        }
        ui.open(admission);
        ui.messages.take();
    }
    void type(QLineEdit* line, const QString& text) {
        line->setFocus();
        line->end(false);
        QTest::keyClicks(line, text);
    }
    // Alt+S with the focus still in the box typed into.
    void saveByKey() {
        QApplication::setActiveWindow(&editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    }
    // The bound box that holds the focus (a date picker's own line edit
    // stands for its picker).
    static QString focusedColumn() {
        QWidget* focused = QApplication::focusWidget();
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    }

    mutable test::OpenEditor ui;
    qint64 admission = 0;
};

// Each press stores the row, creating it once, and copies the summary's
// figures over the page's.
TEST_F(MaternityRecord, PressingCf3TwiceKeepsOneRowStampedByCreatorThenUpdater) {
    open({{"LMP", QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
          {"GRAVIDITY", "3"},
          {"PARITY", "2"},
          {"FULLTERM", "2"},
          {"ABORTION", "1"},
          {"LIVING", "2"}});
    pressCf3();
    EXPECT_EQ(ui.visibleTabs(),
              (QStringList{"Prenatal Consultation", "Delivery Outcome && Postpartum Care"}));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("CREATEDBY").toInt(), 7);
    EXPECT_FALSE(stored("CREATEDDATETIME").isNull());
    EXPECT_TRUE(stored("UPDATEDBY").isNull());
    EXPECT_EQ(stored("CLIN_GRAVIDA").toString(), "3");
    EXPECT_EQ(stored("CLIN_LIVING").toString(), "2");
    EXPECT_EQ(stored("DEVORIENTATION").toString(), "N");
    EXPECT_EQ(box<DateEdit>(Tf_RFA::PrenatalConsultation, "CLIN_C_LMP")->date(), QDate(2024, 3, 7));

    type(box<QLineEdit>(Tf_RFA::PrenatalConsultation, "CLIN_GRAVIDA"), "0");
    pressCf4();
    pressCf3();
    EXPECT_EQ(rows(), 1) << "never a second row";
    EXPECT_EQ(stored("CREATEDBY").toInt(), 7);
    EXPECT_EQ(stored("UPDATEDBY").toInt(), 7);
    EXPECT_FALSE(stored("UPDATEDDATETIME").isNull());
    EXPECT_EQ(stored("CLIN_GRAVIDA").toString(), "3") << "the summary's figure again";
    EXPECT_EQ(AdmissionId::fromValue(stored("HOSPRECID")), AdmissionId(admission));
    EXPECT_EQ(ui.messages.take(), QStringList{});
}

// A summary without an LMP or a figure leaves the CF3's as typed.
TEST_F(MaternityRecord, AnEmptySourceKeepsWhatWasTyped) {
    open({{"PARITY", "1"}});
    pressCf3();
    box<DateEdit>(Tf_RFA::PrenatalConsultation, "CLIN_C_LMP")->setDate(QDate(2024, 2, 1));
    type(box<QLineEdit>(Tf_RFA::PrenatalConsultation, "CLIN_GRAVIDA"), "2");
    type(box<QLineEdit>(Tf_RFA::PrenatalConsultation, "CLIN_PARITY"), "0");
    pressCf4();
    pressCf3();
    EXPECT_EQ(stored("CLIN_C_LMP").toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(stored("CLIN_GRAVIDA").toString(), "2");
    EXPECT_EQ(stored("CLIN_PARITY").toString(), "1") << "a figure the summary holds replaces it";
    EXPECT_TRUE(stored("CLIN_LIVING").isNull());
}

// The temperature cells take the width the database declares: one character
// in the demo, more where the hospital has widened the column.
TEST_F(MaternityRecord, TemperatureCellsTakeTheDatabasesWidth) {
    ui.hospital.db().exec("ALTER TABLE HIS_PHICCF3 RENAME COLUMN TEMP_5 TO TEMP_5_NARROW");
    ui.hospital.db().exec("ALTER TABLE HIS_PHICCF3 ADD COLUMN TEMP_5 VARCHAR(4)");
    open();
    pressCf3();
    QLineEdit* second = box<QLineEdit>(Tf_RFA::PrenatalConsultation, "TEMP_2");
    QLineEdit* fifth = box<QLineEdit>(Tf_RFA::PrenatalConsultation, "TEMP_5");
    type(second, "37");
    EXPECT_EQ(second->text(), "3");
    type(fifth, "37.5C");
    EXPECT_EQ(fifth->text(), "37.5");
    saveByKey();
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Updated successfully"});
    EXPECT_EQ(stored("TEMP_2").toString(), "3");
    EXPECT_EQ(stored("TEMP_5").toString(), "37.5");
}

// Tab goes down a visit's column, then to the top of the next visit.
TEST_F(MaternityRecord, TabGoesDownAVisitThenToTheNext) {
    open();
    pressCf3();
    QApplication::setActiveWindow(&editor());
    box<DateEdit>(Tf_RFA::PrenatalConsultation, "DOV_2")->setFocus();
    QStringList visited{focusedColumn()};
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedColumn();
    }
    EXPECT_EQ(visited, (QStringList{"DOV_2", "AOG_2", "WEIGHT_2", "CARDIAC_2", "RESPRATE_2", "BP_2",
                                    "TEMP_2", "DOV_3"}));
}

// Check boxes store "Y" and "N", the orientation "Y" or "N", the delivery
// time its hour and minute shown on a 12-hour clock, null shown empty; all
// of it also after the summary has been posted.
TEST_F(MaternityRecord, ThePagesStoreTheirAnswersAlsoOnAPostedSummary) {
    open({{"CF4POSTED", "Y"}});
    pressCf3();
    QCheckBox* multiple = box<QCheckBox>(Tf_RFA::PrenatalConsultation, "OB_A");
    QCheckBox* epilepsy = box<QCheckBox>(Tf_RFA::PrenatalConsultation, "MEDRISK_G");
    EXPECT_EQ(multiple->text(), "a. Multiple pregnancy");
    EXPECT_TRUE(multiple->isEnabled());
    multiple->click();
    epilepsy->click();
    epilepsy->click();
    QRadioButton* yes = box<QRadioButton>(Tf_RFA::PrenatalConsultation, "DEVORIENTATION_YES");
    QRadioButton* no = box<QRadioButton>(Tf_RFA::PrenatalConsultation, "DEVORIENTATION_NO");
    EXPECT_TRUE(no->isChecked()) << "a new record answers NO";
    yes->click();

    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
    TimeEdit* time =
        static_cast<DeliveryOutcomePage*>(editor().pages.at(Tf_RFA::DeliveryOutcome))->tmeDelivery;
    EXPECT_EQ(time->text().trimmed(), "") << "no time yet";
    time->setTime(QTime(14, 35));
    EXPECT_EQ(time->text(), "02:35 PM");
    box<QCheckBox>(Tf_RFA::DeliveryOutcome, "BREASTFEEDING_DONE")->click();
    QPlainTextEdit* remarks = box<QPlainTextEdit>(Tf_RFA::DeliveryOutcome, "BREASTFEEDING_REMARKS");
    EXPECT_FALSE(remarks->isReadOnly());
    remarks->setFocus();
    QTest::keyClicks(remarks, "exclusive");
    saveByKey();
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Saved successfully"});

    const std::pair<const char*, QVariant> expected[] = {{"OB_A", "Y"},
                                                         {"MEDRISK_G", "N"},
                                                         {"OB_B", QVariant()},
                                                         {"DEVORIENTATION", "Y"},
                                                         {"BREASTFEEDING_DONE", "Y"},
                                                         {"BREASTFEEDING_REMARKS", "exclusive"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(stored(column).toString(), value.toString()) << column;
    EXPECT_EQ(stored("DELIVERYTIME").toTime(), QTime(14, 35));

    editor().close();
    ui.open(admission);
    pressCf3();
    EXPECT_TRUE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
    EXPECT_EQ(time->text(), "02:35 PM");
}

// The orientation shows the record's answer, and none for a record that
// holds none (written by another program), whatever was shown before.
TEST_F(MaternityRecord, TheOrientationShowsNoAnswerForARecordWithout) {
    const qint64 answered = ui.admit("SANTOS");
    admission = ui.admit("CRUZ");
    ui.hospital.insert("HIS_PHICCF3", {{"HOSPRECID", answered}, {"DEVORIENTATION", "Y"}});
    ui.hospital.insert("HIS_PHICCF3", {{"HOSPRECID", admission}});
    QRadioButton* yes = box<QRadioButton>(Tf_RFA::PrenatalConsultation, "DEVORIENTATION_YES");
    QRadioButton* no = box<QRadioButton>(Tf_RFA::PrenatalConsultation, "DEVORIENTATION_NO");
    ui.open(answered);
    EXPECT_TRUE(yes->isChecked());
    editor().close();
    ui.open(admission);
    EXPECT_FALSE(yes->isChecked());
    EXPECT_FALSE(no->isChecked());
}

// A delivery at midnight is a time like any other, not an empty box; a
// record opened without a time shows none, and takes one typed.
TEST_F(MaternityRecord, TheDeliveryTimeIsEmptyUntilTypedAndMidnightIsATime) {
    open();
    pressCf3();
    TimeEdit* time =
        static_cast<DeliveryOutcomePage*>(editor().pages.at(Tf_RFA::DeliveryOutcome))->tmeDelivery;
    time->setTime(QTime(0, 1));
    time->setTime(QTime(0, 0));
    EXPECT_EQ(time->text(), "12:00 AM");
    saveByKey();
    ui.messages.take();
    EXPECT_EQ(stored("DELIVERYTIME").toTime(), QTime(0, 0));

    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
    const qint64 other = ui.admit("SANTOS");
    editor().close();
    ui.open(other);
    EXPECT_EQ(time->text().trimmed(), "") << "the next admission has no time";

    // Typed into the empty box as people type a time.
    pressCf3();
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
    QApplication::setActiveWindow(&editor());
    time->setFocus();
    QTest::keyClicks(time, "0945PM");
    EXPECT_EQ(time->text(), "09:45 PM");
    saveByKey();
    ui.messages.take();
    EXPECT_EQ(
        ui.hospital.scalar("SELECT DELIVERYTIME FROM HIS_PHICCF3 WHERE HOSPRECID = ?", {other})
            .toTime(),
        QTime(21, 45));
}

// A time typed into the wrong box is taken back by deleting its whole text:
// the box is empty again and the record stores no time, midnight included.
TEST_F(MaternityRecord, ADeliveryTimeIsEmptiedByDeletingItsText) {
    open();
    pressCf3();
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
    QApplication::setActiveWindow(&editor());
    TimeEdit* time =
        static_cast<DeliveryOutcomePage*>(editor().pages.at(Tf_RFA::DeliveryOutcome))->tmeDelivery;
    const struct Case {
        const char* keys;
        QTime typed;
        Qt::Key key;
    } cases[] = {{"0945PM", QTime(21, 45), Qt::Key_Delete},
                 {"1200AM", QTime(0, 0), Qt::Key_Backspace}};
    for (const Case& c : cases) {
        time->setFocus();
        QTest::keyClicks(time, c.keys);
        saveByKey();
        ui.messages.take();
        ASSERT_EQ(stored("DELIVERYTIME").toTime(), c.typed);
        editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
        time->setFocus();
        QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(time, c.key);
        EXPECT_EQ(time->text().trimmed(), "") << c.typed.toString().toStdString();
        saveByKey();
        ui.messages.take();
        EXPECT_TRUE(stored("DELIVERYTIME").isNull()) << c.typed.toString().toStdString();
    }
}

// A refused store: the error box, nothing of it written, the edits kept, and
// the next "&Save" stores them.
TEST_F(MaternityRecord, ARefusedStoreKeepsTheEditsForTheNextSave) {
    open();
    pressCf3();
    ui.hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_PHICCF3 BEGIN "
                          "SELECT RAISE(ABORT, 'record locked'); END");
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DeliveryOutcome);
    QLineEdit* index = box<QLineEdit>(Tf_RFA::DeliveryOutcome, "OBINDEX");
    type(index, "G2P2");
    box<QCheckBox>(Tf_RFA::DeliveryOutcome, "SIGNSOFPOSTPARTUM_DONE")->click();
    editor().btnSave->click();
    const QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0), "information: Updated successfully");
    EXPECT_TRUE(test::isErrorBox(boxes.at(1), "record locked")) << boxes.at(1).toStdString();
    EXPECT_TRUE(stored("OBINDEX").isNull());
    EXPECT_TRUE(stored("SIGNSOFPOSTPARTUM_DONE").isNull());
    EXPECT_TRUE(stored("UPDATEDBY").isNull());
    EXPECT_EQ(index->text(), "G2P2");

    ui.hospital.db().exec("DROP TRIGGER refuse");
    editor().btnSave->click();
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Updated successfully"});
    EXPECT_EQ(stored("OBINDEX").toString(), "G2P2");
    EXPECT_EQ(stored("SIGNSOFPOSTPARTUM_DONE").toString(), "Y");
    EXPECT_EQ(stored("UPDATEDBY").toInt(), 7);
}

// The first press refused: no row, the error box, the button works again.
TEST_F(MaternityRecord, ARefusedFirstPressCreatesNothingUntilRetried) {
    open({{"GRAVIDITY", "4"}});
    ui.hospital.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON HIS_PHICCF3 BEGIN "
                          "SELECT RAISE(ABORT, 'record locked'); END");
    pressCf3();
    const QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(test::isErrorBox(boxes.at(0), "record locked")) << boxes.at(0).toStdString();
    EXPECT_EQ(rows(), 0);

    ui.hospital.db().exec("DROP TRIGGER refuse");
    pressCf3();
    EXPECT_EQ(ui.messages.take(), QStringList{});
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("CLIN_GRAVIDA").toString(), "4");
    EXPECT_EQ(stored("CREATEDBY").toInt(), 7);
}

// Two workstations pressing "CF3" for one admission, each before the other
// stored: one row, created by the first, updated by the second.
TEST(MaternityRecordWorkstations, TwoCreatingTheRecordEndWithOneRow) {
    test::TestHospital hospital;
    hospital.addCompany();
    const AdmissionId admission(hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "CRUZ"}}));
    test::ScriptedMessages messages;
    test::Workstation a(hospital.file(), messages, 7, "NURSE A");
    test::Workstation b(hospital.file(), messages, 8, "NURSE B");
    a.load(admission);
    b.load(admission);
    a.dm.qry_CF3->setValue("OBINDEX", "G1P1");
    b.dm.qry_CF3->setValue("APGARSCORE", "9");
    const Session first{7, "NURSE A"};
    const Session second{8, "NURSE B"};
    CompanionSaves(a.dm, first).SaveCF3(admission, true);
    CompanionSaves(b.dm, second).SaveCF3(admission, true);
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF3").toInt(), 1);
    EXPECT_EQ(hospital.scalar("SELECT OBINDEX || '/' || APGARSCORE FROM HIS_PHICCF3").toString(),
              "G1P1/9");
    EXPECT_EQ(hospital.scalar("SELECT CREATEDBY FROM HIS_PHICCF3").toInt(), 7);
    EXPECT_EQ(hospital.scalar("SELECT UPDATEDBY FROM HIS_PHICCF3").toInt(), 8);
    EXPECT_EQ(messages.take(), QStringList{});
}

// Without a database the pages are still built; the button's store and the
// page store answer as for the other documents.
TEST(MaternityRecordAlone, WithoutADatabaseAnErrorBox) {
    Tdm_1 unconnected;
    test::ScriptedMessages messages;
    Session session;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    EditorAssembly assembly(unconnected, messages, session, clock, {}, {}, {});
    Tf_RFA& editor = assembly.f_RFA;
    ASSERT_NE(editor.pages.at(Tf_RFA::PrenatalConsultation), nullptr);
    ASSERT_NE(editor.pages.at(Tf_RFA::DeliveryOutcome), nullptr);
    CompanionSaves saves(unconnected, session);
    EXPECT_THROW(saves.SaveCF3(AdmissionId(1), true), DatabaseError);
    EXPECT_TRUE(editor.SaveForms(documents::CF3)) << "nothing to store";
    EXPECT_EQ(messages.take(), QStringList{});
}

} // namespace
