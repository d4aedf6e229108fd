// The manual entry of drugs ("Drugs and Medicines"), new library medicines
// and their codes, and the frequency and route lists: what the dialogs show,
// what they refuse, and what reaches the database and the drug record.
#include "data/DatabaseError.h"
#include "data/ManualMedicines.h"
#include "data/Session.h"
#include "editor/DrugsPage.h"
#include "support/DialogSteps.h"
#include "support/OpenSummary.h"
#include "support/UnconnectedDrugsPage.h"
#include "ui/DatasetGrid.h"
#include "ward/Charges.h"
#include "ward/ManualCode.h"
#include "ward/ManualEntry.h"
#include "ward/MedicineActions.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using test::DialogSteps;

namespace {

// The only box shown is the error box with the database's refusal.
void expectRefusal(test::ScriptedMessages& messages, const QString& refusal) {
    // Taking the boxes empties the scripted queue, so a warning shown beside the refusal makes the
    // count two and fails here, not in a later test step.
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(test::isErrorBox(boxes.at(0), refusal)) << boxes.at(0).toStdString();
}

// Each case pairs a description and a manual-medicine count with the code expected. The
// description gives its first five characters, upper-cased; the count is padded to five digits, so
// 12 gives AMOXI00012. Cases cover a count wider than five digits staying whole, a negative count
// printing as 00000, a leading space kept as a character, and a three-character description giving
// a shorter prefix.
TEST(ManualCode, FollowsTheCountOfManualMedicines) {
    struct Case {
        QString description;
        qint64 count;
        QString code;
    };
    const QList<Case> cases{
        {"paracetamol 500mg tab", 0, "PARAC00000"},
        {"Amoxicillin 500mg cap", 12, "AMOXI00012"},
        {" ab", 0, " AB00000"},
        {"Cefuroxime", 1, "CEFUR00001"},
        {"Cefuroxime", 123456, "CEFUR123456"},
        {"Zinc", -1, "ZINC00000"},
        // Five whole characters, also outside the basic plane.
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600 syrup", 3,
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F60000003"},
        {"ab\U0001F48Acdef", 0, "AB\U0001F48ACD00000"},
    };
    // The description goes into the failure text so a failing row of the table can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(ManualCode::of(c.description, c.count), c.code) << c.description.toStdString();
}

// Two workstations saving a library medicine at the same moment: the second
// one's count waits for the first one's insert, so the codes differ.
TEST(ManualCode, TwoWorkstationsNeverGetTheSameCode) {
    // Both connections open the same SQLite file under fresh random connection names, so they
    // behave as two separate workstations sharing one database.
    test::TestHospital hospital;
    auto first = Database::openSqlite(hospital.file(), QUuid::createUuid().toString());
    QString secondCode;
    QString secondError;
    std::unique_ptr<QThread> second;
    // The callback runs after the first store has counted the manual medicines and before it
    // inserts; whatever it returns becomes the code that is inserted.
    const QString firstCode =
        storeManualMedicine(*first, "PARACETAMOL 500MG TAB", [&](qint64 count) {
            // The other workstation starts between this one's count and insert.
            second.reset(QThread::create([&] {
                // Any database error is caught on the second thread and kept as text, because a
                // throw there would not reach the test's assertions.
                try {
                    auto other =
                        Database::openSqlite(hospital.file(), QUuid::createUuid().toString());
                    secondCode =
                        storeManualMedicine(*other, "PARACETAMOL 250MG/5ML SYRUP", [](qint64 n) {
                            return ManualCode::of("PARACETAMOL", n);
                        });
                } catch (const DatabaseError& error) {
                    secondError = error.text();
                }
            }));
            second->start();
            // The wait is bounded: the second thread is expected to block until this store
            // finishes, so waiting for it to end here would never return. 300 ms gives it time to
            // reach its count.
            second->wait(300);
            return ManualCode::of("PARACETAMOL", count);
        });
    // The thread is joined only after the first store has finished its insert, which is what lets
    // the second one go on.
    second->wait();
    // An empty error means the second store waited for the first and did not fail on the busy
    // database.
    EXPECT_EQ(secondError, "");
    EXPECT_EQ(firstCode, "PARAC00000");
    EXPECT_EQ(secondCode, "PARAC00001");
    // Two distinct manual codes in the library confirm that neither insert replaced the other.
    EXPECT_EQ(
        hospital.scalar("SELECT COUNT(DISTINCT DRUGCODE) FROM LIB_MEDICINE WHERE ISMANUAL = 'Y'"),
        2);
}

// Every test starts from one open admission with an empty drug record. PCM500 is fully linked to
// generic, salt, strength, form, unit, package and an inventory price of 2.5. AMX has only a code
// and a description. There is one frequency (TID) and one route (ORAL).
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        auto& h = summary.hospital;
        h.addCompany();
        // The user's id is kept in the session, and the frequency and route tests later expect it
        // as CREATEDBY.
        session.userid = h.insert("USERADMIN", {{"NAME", "JOY NURSE"}, {"CANCELLED", "N"}});
        summary.open({});
        actions.setAdmission(admission());
        // The working drug table must be open before any dialog step appends rows to it or reads
        // rows from it.
        summary.dm.tb_Drugs->open();
        h.insert("LIB_MEDICINE", {{"DRUGCODE", "PCM500"},
                                  {"DRUGDESCRIPTION", "PARACETAMOL 500MG TABLET"},
                                  {"GENCODE", "GPCM"},
                                  {"SALTCODE", "SNONE"},
                                  {"STRENGTHCODE", "S500"},
                                  {"FORMCODE", "FTAB"},
                                  {"UNITCODE", "1"},
                                  {"PACKAGECODE", "PBOX"},
                                  {"ISMANUAL", "N"}});
        // AMX has no generic, no inventory price and no strength or form codes, so picking it
        // shows what clears and what stays.
        h.insert("LIB_MEDICINE",
                 {{"DRUGCODE", "AMX"}, {"DRUGDESCRIPTION", "AMOXICILLIN 500MG CAPSULE"}});
        h.insert("LIB_GENERIC", {{"GENERICCODE", "GPCM"}, {"GENERICDESCRIPTION", "PARACETAMOL"}});
        h.insert("LIB_SALT", {{"SALTCODE", "SNONE"}, {"SALTDESCRIPTION", "NONE"}});
        h.insert("LIB_STRENGTH", {{"STRENGTHCODE", "S500"}, {"STRENGTHDESCRIPTION", "500 MG"}});
        h.insert("LIB_FORM", {{"FORMCODE", "FTAB"}, {"FORMDESCRIPTION", "TABLET"}});
        h.insert("LIB_UNIT", {{"UNITCODE", 1}, {"UNITDESCRIPTION", "MG"}});
        h.insert("LIB_PACKAGE", {{"PACKAGECODE", "PBOX"}, {"PACKAGEDESCRIPTION", "BOX OF 100"}});
        // This price is where the cost box's "2.50" and the stored COST of 2.5 come from.
        h.insert("INV_DESCRIPTION",
                 {{"MEDICINECODE", "PCM500"}, {"PRICE1", 2.5}, {"CANCELLED", "N"}});
        h.insert("INV_FREQUENCY", {{"NAME", "TID"}, {"CANCELLED", "N"}});
        h.insert("INV_ROUTE", {{"NAME", "ORAL"}, {"CANCELLED", "N"}});
    }

    AdmissionId admission() const { return AdmissionId(summary.admission); }

    // Works the manual-entry dialog from inside "Add Medicine".
    void inMeds(std::function<void()> work) {
        // The steps are set up before the action runs, because the dialog is worked while the
        // action is still showing it.
        DialogSteps steps(meds, {std::move(work)});
        actions.AddMedsExecute();
    }
    void pick(const QString& code) {
        const int index = meds.cboDrug->findData(code);
        ASSERT_GE(index, 0) << code.toStdString();
        meds.cboDrug->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, since Qt sends that signal only on user choice.
        // It is emitted here so the dialog fills the generic, cost and lists as it would on a real
        // pick.
        emit meds.cboDrug->activated(index);
    }
    void typeCost(const QString& text) {
        meds.edtCost->clear();
        // The box is cleared first so the typed text replaces a filled-in cost such as "2.50".
        // Typing key by key runs the same edit handlers a user would.
        QTest::keyClicks(meds.edtCost, text);
    }
    // A generated row not yet saved, completed by the user.
    void addUnsavedRow() {
        // No ID is set, so this row counts as generated but not yet saved. The saved-drug test
        // expects its ID to stay null.
        MemTable& working = *summary.dm.tb_Drugs;
        working.append();
        working.setValue("INVID", 7);
        working.setValue("NOGENERIC", "N");
        working.setValue("DRUGCODE", "CEF");
        working.setValue("GENERICDESCRIPTION", "CEFUROXIME");
        working.setValue("DOSAGE", "750 MG VIAL");
        working.setValue("FREQ", "Q8H");
        working.setValue("ROUTE", "IV");
        working.post();
    }
    QVariant stored(const QString& column) {
        // The query has no WHERE clause, so it reads the first stored row. Tests call it only
        // while HIS_PHICDRUGS holds at most one drug.
        return summary.hospital.scalar("SELECT " + column + " FROM HIS_PHICDRUGS");
    }
    qint64 count(const QString& table) {
        return summary.hospital.scalar("SELECT COUNT(*) FROM " + table).toLongLong();
    }

    test::OpenSummary summary;
    Session session;
    Tf_Meds meds{summary.dm, summary.messages, summary.typing};
    Tf_Freq freq;
    Tf_Route route;
    Tf_Charges charges{summary.dm};
    MedicineActions actions{summary.dm, summary.messages, session, {meds, freq, route, charges}};
};

TEST_F(CatalogueTest, ShowsItsTexts) {
    inMeds([&] {
        EXPECT_EQ(meds.windowTitle(), "Drugs and Medicines");
        // The data module flags the dialog as open only while it is shown; once the action returns
        // the flag is cleared again.
        EXPECT_TRUE(summary.dm.meds);
        EXPECT_EQ(meds.btnSave->text(), "&Save");
        EXPECT_EQ(meds.btnClose->text(), "&Close");
        EXPECT_EQ(meds.btnAdd->text(), "&Add");
        EXPECT_EQ(meds.btnSaveGeneric->text(), "&Save Generic");
        EXPECT_EQ(meds.btnCancelGeneric->text(), "&Cancel");
        EXPECT_FALSE(meds.btnSaveGeneric->isEnabled());
        EXPECT_FALSE(meds.edtDescription->isEnabled());
        EXPECT_FALSE(meds.cboGeneric->isEnabled());
        EXPECT_EQ(meds.spnQty->value(), 1);
        // One entry each because the fixture stores a single frequency and a single route.
        EXPECT_EQ(meds.cboFreq->count(), 1);
        EXPECT_EQ(meds.cboRoute->count(), 1);
    });
    EXPECT_FALSE(summary.dm.meds);
    EXPECT_EQ(freq.windowTitle(), "Add Frequency");
    EXPECT_EQ(route.windowTitle(), "Add Route");
}

TEST_F(CatalogueTest, ChoosingAMedicineFillsGenericCostAndLists) {
    inMeds([&] {
        pick("PCM500");
        EXPECT_EQ(meds.cboGeneric->currentText(), "PARACETAMOL");
        EXPECT_EQ(meds.edtCost->text(), "2.50");
        EXPECT_EQ(meds.cboSalt->currentText(), "NONE");
        EXPECT_EQ(meds.cboStrength->currentText(), "500 MG");
        EXPECT_EQ(meds.cboForm->currentText(), "TABLET");
        EXPECT_EQ(meds.cboUnit->currentText(), "MG");
        EXPECT_EQ(meds.cboPackage->currentText(), "BOX OF 100");
        // No generic code and no inventory price: both cleared, the lists kept.
        pick("AMX");
        EXPECT_EQ(meds.cboGeneric->currentIndex(), -1);
        EXPECT_EQ(meds.edtCost->text(), "");
        EXPECT_EQ(meds.cboStrength->currentText(), "500 MG");
        meds.btnSave->click();
        EXPECT_EQ(summary.messages.take(), QStringList{"warning: Cost must be greater than zero!"});
    });
    // The cost warning stopped the save, so nothing reached the database.
    EXPECT_EQ(count("HIS_PHICDRUGS"), 0);
}

// The drop-down lists the library by description and finds a medicine by
// any part of it as typed.
TEST_F(CatalogueTest, TheMedicineDropDownIsSortedAndSearchable) {
    inMeds([&] {
        QStringList listed;
        for (int i = 0; i < meds.cboDrug->count(); ++i)
            listed << meds.cboDrug->itemText(i);
        EXPECT_EQ(listed, (QStringList{"AMOXICILLIN 500MG CAPSULE", "PARACETAMOL 500MG TABLET"}));
        ASSERT_TRUE(meds.cboDrug->isEditable());
        meds.cboDrug->setFocus();
        // The completer matches "cetam" inside the description, not only at its start, which
        // leaves exactly the paracetamol row in the popup.
        QTest::keyClicks(meds.cboDrug->lineEdit(), "cetam");
        QAbstractItemView* popup = meds.cboDrug->completer()->popup();
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->model()->rowCount(), 1);
        QTest::keyClick(popup, Qt::Key_Down);
        // Down selects the single row and Return accepts it, as a user would, so the pick goes
        // through the completer rather than through findData.
        QTest::keyClick(popup, Qt::Key_Return);
        EXPECT_EQ(meds.cboDrug->currentData().toString(), "PCM500");
        EXPECT_EQ(meds.cboGeneric->currentText(), "PARACETAMOL");
    });
}

TEST_F(CatalogueTest, SaveRules) {
    struct Case {
        QString code;
        double qty;
        QString cost;
        QStringList boxes;
        QVariant storedQty; // null: nothing stored
    };
    const QList<Case> cases{
        {"", 1, "5", {"warning: " + ManualEntry::noDrugText()}, {}},
        {"PCM500", 0, "5", {"warning: Quantity must be greater than zero!"}, {}},
        {"PCM500", 1, "0", {"warning: Cost must be greater than zero!"}, {}},
        {"PCM500", 0, "0", {"warning: Quantity must be greater than zero!"}, {}},
        {"PCM500", 0.5, "0", {"warning: Quantity must be greater than zero!"}, {}},
        {"PCM500", 0.5, "5", {}, 1.0},
        {"PCM500", 2, "3.75", {}, 2.0},
    };
    for (const Case& c : cases) {
        // The database and the working table are emptied for each case, so the duplicate-generic
        // rule never triggers from an earlier case.
        summary.hospital.db().exec("DELETE FROM HIS_PHICDRUGS");
        summary.dm.tb_Drugs->emptyTable();
        inMeds([&] {
            if (!c.code.isEmpty())
                pick(c.code);
            meds.spnQty->setValue(c.qty);
            typeCost(c.cost);
            meds.btnSave->click();
        });
        // The quantity check comes before the cost check: with both at zero only the quantity
        // warning appears.
        EXPECT_EQ(summary.messages.take(), c.boxes) << c.code.toStdString() << " " << c.qty;
        EXPECT_EQ(stored("QTY"), c.storedQty) << c.code.toStdString() << " " << c.qty;
    }
}

TEST_F(CatalogueTest, AMedicineAlreadyInTheRecordIsRefused) {
    addUnsavedRow();
    inMeds([&] {
        // The first save keeps the default quantity of 1 and the inventory cost of 2.50, so it
        // succeeds without any box. The unsaved CEF row has another generic and does not block it.
        pick("PCM500");
        meds.btnSave->click();
        EXPECT_EQ(summary.messages.take(), QStringList{});
        pick("PCM500");
        typeCost("2.50");
        meds.spnQty->setValue(1);
        meds.btnSave->click();
        // The same medicine a second time is refused by its generic, and the count below shows
        // only the first save was stored.
        EXPECT_EQ(summary.messages.take(), QStringList{"warning: Generic already exists!"});
    });
    EXPECT_EQ(count("HIS_PHICDRUGS"), 1);
}

// The stored drug joins the record; the generated row not yet saved keeps
// its dosage, frequency and route.
TEST_F(CatalogueTest, ASavedDrugJoinsTheRecordAndUnsavedRowsStay) {
    addUnsavedRow();
    inMeds([&] {
        pick("PCM500");
        meds.spnQty->setValue(3);
        meds.cboFreq->setCurrentIndex(0);
        emit meds.cboFreq->activated(0);
        meds.cboRoute->setCurrentIndex(0);
        emit meds.cboRoute->activated(0);
        meds.btnSave->click();
        // Ready for the next entry: a new row without a quantity.
        EXPECT_EQ(meds.spnQty->value(), 0);
        EXPECT_EQ(meds.cboDrug->currentIndex(), -1);
        EXPECT_EQ(meds.cboStrength->currentText(), "500 MG");
    });
    // DOSSAGE joins the strength and the form, "500 MG" and "TABLET". HOSPID is compared as text,
    // so the double and the stored integer still match.
    const QVariantMap expected{{"HOSPID", double(summary.admission)},
                               {"DRUGCODE", "PCM500"},
                               {"DRUGDESCRIPTION", "PARACETAMOL 500MG TABLET"},
                               {"GENERIC", "PARACETAMOL"},
                               {"ISMANUAL", "N"},
                               {"QTY", 3.0},
                               {"COST", 2.5},
                               {"DOSSAGE", "500 MG TABLET"},
                               {"STRENGTH", "500 MG"},
                               {"FORM", "TABLET"},
                               {"UNIT", "MG"},
                               {"PACKAGE", "BOX OF 100"},
                               {"FREQNAME", "TID"},
                               {"ROUTENAME", "ORAL"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(stored(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // These columns are left null by a manual save: it carries no inventory, frequency or route
    // ids and no generation stamp.
    for (const char* column :
         {"CANCELLED", "INVID", "FREQUENCYID", "ROUTEID", "DATEGENERATED", "GENERATEDBY"})
        EXPECT_TRUE(stored(column).isNull()) << column;

    const MemTable& working = *summary.dm.tb_Drugs;
    ASSERT_EQ(working.rowCount(), 2);
    // The unsaved generated row stays first and keeps its own dosage, frequency and route; the
    // save did not overwrite it.
    EXPECT_TRUE(working.value(0, "ID").isNull());
    EXPECT_EQ(working.value(0, "DOSAGE"), "750 MG VIAL");
    EXPECT_EQ(working.value(0, "FREQ"), "Q8H");
    EXPECT_EQ(working.value(0, "ROUTE"), "IV");
    // The new working row takes the id of the stored drug, so it links to what is in the database.
    EXPECT_EQ(working.value(1, "ID").toLongLong(), stored("ID").toLongLong());
    EXPECT_EQ(working.value(1, "GENERICDESCRIPTION"), "PARACETAMOL");
    EXPECT_EQ(working.value(1, "INVID").toLongLong(), 0);
    // The total is quantity times cost: 3 × 2.5 = 7.5. The new row becomes current.
    EXPECT_EQ(working.value(1, "TOTAL").toDouble(), 7.5);
    EXPECT_EQ(working.currentRow(), 1);
}

TEST_F(CatalogueTest, ALongDosageIsShortenedVisibly) {
    summary.hospital.insert("LIB_MEDICINE", {{"DRUGCODE", "LONG"},
                                             {"DRUGDESCRIPTION", "LONG ONE"},
                                             {"STRENGTHCODE", "SLONG"},
                                             {"FORMCODE", "FLONG"}});
    summary.hospital.insert("LIB_STRENGTH", {{"STRENGTHCODE", "SLONG"},
                                             {"STRENGTHDESCRIPTION", "100 MG + 25 MG + 12.5 MG"}});
    summary.hospital.insert("LIB_FORM",
                            {{"FORMCODE", "FLONG"}, {"FORMDESCRIPTION", "FILM-COATED TABLET"}});
    inMeds([&] {
        pick("LONG");
        typeCost("10");
        meds.btnSave->click();
    });
    // With this strength and form, the stored dosage is the strength alone, with the form left
    // off.
    EXPECT_EQ(stored("DOSSAGE"), "100 MG + 25 MG + 12.5 MG");
    // The working row marks the shortening with DOSAGECUT set to "Y", so the cut is visible rather
    // than silent.
    EXPECT_EQ(summary.dm.tb_Drugs->value(0, "DOSAGECUT"), "Y");
}

TEST_F(CatalogueTest, SaveGenericStoresAManualMedicineUnderItsCode) {
    // Twelve earlier manual medicines make the count 12, so the new code ends in 00012.
    for (int n = 0; n < 12; ++n)
        summary.hospital.insert("LIB_MEDICINE",
                                {{"DRUGCODE", QString("OLD%1").arg(n)}, {"ISMANUAL", "Y"}});
    inMeds([&] {
        meds.btnAdd->click();
        EXPECT_TRUE(meds.edtDescription->isEnabled());
        EXPECT_FALSE(meds.cboDrug->isEnabled());
        // The trailing spaces are typed on purpose: the stored description and the drop-down text
        // are trimmed.
        QTest::keyClicks(meds.edtDescription, "Amoxicillin 250mg/5ml susp  ");
        meds.btnSaveGeneric->click();
        EXPECT_EQ(meds.edtDescription->text(), "");
        EXPECT_FALSE(meds.edtDescription->isEnabled());
        EXPECT_TRUE(meds.cboDrug->isEnabled());
        // After Save Generic the new library medicine is already picked, so only the cost is
        // needed before Save.
        EXPECT_EQ(meds.cboDrug->currentText(), "Amoxicillin 250mg/5ml susp");
        typeCost("45");
        meds.btnSave->click();
    });
    // The manual medicine stores its description also as its generic name and is flagged ISMANUAL
    // 'Y'.
    EXPECT_EQ(
        summary.hospital.scalar("SELECT DRUGDESCRIPTION || '|' || GENERICNAME || '|' || ISMANUAL "
                                "FROM LIB_MEDICINE WHERE DRUGCODE = 'AMOXI00012'"),
        "Amoxicillin 250mg/5ml susp|Amoxicillin 250mg/5ml susp|Y");
    EXPECT_EQ(stored("DRUGCODE"), "AMOXI00012");
    EXPECT_EQ(stored("GENERIC"), "Amoxicillin 250mg/5ml susp");
    EXPECT_EQ(stored("ISMANUAL"), "Y");
}

// A description that starts outside the basic plane gets a code of whole
// characters, stored as it is held, and the drug keeps its generic name.
TEST_F(CatalogueTest, AManualCodeKeepsItsCharactersWhole) {
    const QString smiles = QString("\U0001F600").repeated(6) + " SYRUP";
    // The fixture has no manual medicines, so the count is 0. The first five characters are whole
    // characters, each outside the basic plane, and are never split halves.
    const QString code = QString("\U0001F600").repeated(5) + "00000";
    inMeds([&] {
        meds.btnAdd->click();
        meds.edtDescription->setText(smiles);
        meds.btnSaveGeneric->click();
        typeCost("45");
        meds.btnSave->click();
    });
    EXPECT_EQ(
        summary.hospital.scalar("SELECT GENERICNAME FROM LIB_MEDICINE WHERE DRUGCODE = ?", {code}),
        smiles);
    EXPECT_EQ(stored("DRUGCODE"), code);
    EXPECT_EQ(stored("GENERIC"), smiles);
}

TEST_F(CatalogueTest, ABlankGenericIsNotStored) {
    inMeds([&] {
        meds.btnAdd->click();
        QTest::keyClicks(meds.edtDescription, "   ");
        meds.btnSaveGeneric->click();
        // The blank description is ignored: the dialog goes back to its idle state and the library
        // keeps its two fixture rows.
        EXPECT_FALSE(meds.btnSaveGeneric->isEnabled());
        EXPECT_TRUE(meds.btnAdd->isEnabled());
    });
    EXPECT_EQ(count("LIB_MEDICINE"), 2);
}

TEST_F(CatalogueTest, ARefusedDrugKeepsTheEntryAndTheRecord) {
    addUnsavedRow();
    // The trigger makes every drug insert fail with a known message, so the test can check the
    // exact error box the user sees.
    summary.hospital.db().exec("CREATE TRIGGER refuse_drug BEFORE INSERT ON HIS_PHICDRUGS "
                               "BEGIN SELECT RAISE(ABORT, 'drug refused'); END");
    inMeds([&] {
        pick("PCM500");
        meds.spnQty->setValue(4);
        meds.btnSave->click();
        expectRefusal(summary.messages, "drug refused");
        EXPECT_EQ(meds.cboDrug->currentText(), "PARACETAMOL 500MG TABLET");
        EXPECT_EQ(meds.spnQty->value(), 4);
        EXPECT_EQ(meds.edtCost->text(), "2.50");
        // The working table still holds only the unsaved row; a refused save adds nothing to it.
        EXPECT_EQ(summary.dm.tb_Drugs->rowCount(), 1);
        // Accepted once the database takes it again.
        summary.hospital.db().exec("DROP TRIGGER refuse_drug");
        // The same entry, still on screen, saves once the trigger is gone, with no need to enter
        // it again.
        meds.btnSave->click();
    });
    EXPECT_EQ(count("HIS_PHICDRUGS"), 1);
    EXPECT_EQ(stored("QTY").toDouble(), 4);
    EXPECT_EQ(summary.dm.tb_Drugs->rowCount(), 2);
}

TEST_F(CatalogueTest, ARefusedGenericKeepsItsDescription) {
    summary.hospital.db().exec("CREATE TRIGGER refuse_medicine BEFORE INSERT ON LIB_MEDICINE "
                               "BEGIN SELECT RAISE(ABORT, 'library locked'); END");
    inMeds([&] {
        pick("PCM500");
        meds.btnAdd->click();
        QTest::keyClicks(meds.edtDescription, "Zinc sulfate 20mg tab");
        meds.btnSaveGeneric->click();
        expectRefusal(summary.messages, "library locked");
        EXPECT_EQ(meds.edtDescription->text(), "Zinc sulfate 20mg tab");
        // Save Generic stays enabled and the description is kept, so the user can retry. The
        // pending drug is still PCM500, picked before Add.
        EXPECT_TRUE(meds.btnSaveGeneric->isEnabled());
        EXPECT_EQ(summary.dm.qry_Drugs->value("DRUGCODE"), "PCM500");
    });
    EXPECT_EQ(count("LIB_MEDICINE"), 2);
}

TEST_F(CatalogueTest, AddingANameSetsTheRowItWasAddedFrom) {
    struct Case {
        bool fromEntry;
        bool route;
        QString typed;
        QString name;
    };
    // fromEntry means adding through the dialog's own buttons instead of the page actions.
    // Frequencies are stored as typed and routes in upper case.
    const QList<Case> cases{
        {false, false, "q6h prn", "q6h prn"},
        {false, true, "iv push", "IV PUSH"},
        {true, false, "OD", "OD"},
        {true, true, "sublingual", "SUBLINGUAL"},
    };
    for (const Case& c : cases) {
        addUnsavedRow();
        // The two dialogs have different types, so one branch is cast to their shared NameDialog
        // base to give the conditional a single type.
        NameDialog& dialog = c.route ? static_cast<NameDialog&>(route) : freq;
        const auto add = [&] {
            DialogSteps steps(dialog, {[&] {
                                  QTest::keyClicks(dialog.edtName, c.typed);
                                  dialog.btnSave->click();
                              }});
            if (c.fromEntry)
                (c.route ? meds.btnAddRoute : meds.btnAddFreq)->click();
            else if (c.route)
                actions.AddRouteExecute();
            else
                actions.AddFreqExecute();
        };
        const char* pendingField = c.route ? "ROUTENAME" : "FREQNAME";
        const char* workingField = c.route ? "ROUTE" : "FREQ";
        if (c.fromEntry) {
            inMeds([&] {
                add();
                // Added from the entry dialog, the name goes to the pending drug and its
                // drop-down, not to the working row.
                EXPECT_EQ(summary.dm.qry_Drugs->value(pendingField), c.name);
                EXPECT_EQ((c.route ? meds.cboRoute : meds.cboFreq)->currentText(), c.name);
            });
            // The working row keeps its own Q8H or IV.
            EXPECT_NE(summary.dm.tb_Drugs->value(workingField), c.name);
        } else {
            add();
            // Added from the page, the name goes onto the current working row, and the row's id
            // column stays null.
            EXPECT_EQ(summary.dm.tb_Drugs->value(workingField), c.name);
            EXPECT_TRUE(summary.dm.tb_Drugs->value(c.route ? "ROUTEID" : "FREQID").isNull());
        }
        const QString table = c.route ? "INV_ROUTE" : "INV_FREQUENCY";
        // The stored name row is active, records the session's user and has a creation time.
        EXPECT_EQ(summary.hospital.scalar("SELECT CANCELLED || '|' || CREATEDBY || '|' || "
                                          "(CREATEDDATETIME IS NOT NULL) FROM " +
                                              table + " WHERE NAME = ?",
                                          {c.name}),
                  QString("N|%1|1").arg(session.userid));
        // The working table is emptied so the next case's added row is the only, and current, row.
        summary.dm.tb_Drugs->emptyTable();
    }
}

TEST_F(CatalogueTest, ARefusedNameIsAskedAgainAndReachesNoRow) {
    addUnsavedRow();
    summary.hospital.db().exec("CREATE TRIGGER refuse_frequency BEFORE INSERT ON INV_FREQUENCY "
                               "BEGIN SELECT RAISE(ABORT, 'frequencies locked'); END");
    // Two steps because the dialog is shown twice: once to type and save, and again after the
    // database refuses the name.
    DialogSteps steps(freq, {[&] {
                                 QTest::keyClicks(freq.edtName, "Q4H");
                                 freq.btnSave->click();
                             },
                             [&] {
                                 // Asked again with what was typed.
                                 EXPECT_EQ(freq.edtName->text(), "Q4H");
                                 freq.btnCancel->click();
                             }});
    actions.AddFreqExecute();
    expectRefusal(summary.messages, "frequencies locked");
    // The refused name reaches no row; the working row keeps Q8H and the frequency table only the
    // fixture's TID.
    EXPECT_EQ(summary.dm.tb_Drugs->value("FREQ"), "Q8H");
    EXPECT_EQ(count("INV_FREQUENCY"), 1);
}

TEST(CatalogueWithoutDatabase, EveryActionShowsTheErrorBox) {
    test::UnconnectedDrugsPage ui;
    const QString noConnection = "error: " + DatabaseError::notConnected().text();
    // Without a connection the drugs dialog is never shown; the only result is the error box.
    ui.page.btnAddMeds->click();
    EXPECT_EQ(ui.messages.take(), QStringList{noConnection});
    EXPECT_FALSE(ui.meds.isVisible());
    DialogSteps steps(ui.freq, {[&] {
                                 QTest::keyClicks(ui.freq.edtName, "Q4H");
                                 ui.freq.btnSave->click();
                             },
                             [&] {
                                 EXPECT_EQ(ui.freq.edtName->text(), "Q4H");
                                 ui.freq.btnCancel->click();
                             }});
    // The frequency dialog still asks again after the connection error and keeps the typed text,
    // as it does after a database refusal.
    emit ui.page.addFrequencyClicked();
    EXPECT_EQ(ui.messages.take(), QStringList{noConnection});
    // The working drug table is never opened when there is no connection.
    EXPECT_FALSE(ui.dm.tb_Drugs->isOpen());
}

} // namespace
