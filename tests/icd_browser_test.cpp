// The ICD browser's searches and the admission's diagnosis list: what is
// found for what is typed, what the list stores and refuses.
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "support/DialogSteps.h"
#include "support/OpenSummary.h"
#include "ui/DatasetGrid.h"
#include "ward/BrowseIcd.h"
#include "ward/DiagnosisList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kiv;
using test::DialogSteps;

namespace {

class IcdTest : public ::testing::Test {
protected:
    // Adds a company and a user whose new id becomes the session's user id, then opens the
    // summary. It inserts five live ICD codes and one cancelled code, A90, which no search may
    // list.
    IcdTest() {
        auto& h = summary.hospital;
        h.addCompany();
        session.userid = h.insert("USERADMIN", {{"NAME", "DR. SANTOS"}, {"CANCELLED", "N"}});
        summary.open({});
        // Z99.1's description holds %, _, brackets and both quote kinds, so searches can show that
        // typed text matches literally.
        for (const auto& [code, description] :
             std::initializer_list<std::pair<const char*, const char*>>{
                 {"A00", "CHOLERA"},
                 {"A01.0", "TYPHOID FEVER"},
                 {"R50.9", "Fever, unspecified"},
                 {"Z99.1", "100% DEPENDENCE_ON [RESPIRATOR] O'NEIL \"IRON LUNG\""},
                 {"Z99.2", "DEPENDENCE ON RENAL DIALYSIS"}})
            h.insert("HIS_ICDCODE",
                     {{"CODE", code}, {"DESCRIPTION", description}, {"CANCELLED", "N"}});
        h.insert("HIS_ICDCODE",
                 {{"CODE", "A90"}, {"DESCRIPTION", "DENGUE FEVER"}, {"CANCELLED", "Y"}});
    }

    // Reads each row's CODE with surrounding spaces trimmed; a closed list reads as no codes.
    QStringList listed() const {
        QStringList codes;
        const Dataset& list = *summary.dm.brw_icdcode;
        for (int row = 0; list.isOpen() && row < list.rowCount(); ++row)
            codes << list.value(row, "CODE").toString().trimmed();
        return codes;
    }
    // Clears the filter box and types the text key by key, so the box's own key handling applies,
    // then presses Search.
    void searchFor(Tf_brwICD::Mode mode, const QString& typed) {
        browser.cboMode->setCurrentIndex(mode);
        browser.edtFilter->clear();
        QTest::keyClicks(browser.edtFilter, typed);
        browser.btnSearch->click();
    }

    test::OpenSummary summary;
    Session session;
    Tf_brwICD browser{summary.dm, summary.messages};
};

TEST_F(IcdTest, SearchesFindWhatIsTypedAsPlainText) {
    struct Case {
        Tf_brwICD::Mode mode;
        QString typed;
        QStringList codes;
    };
    // "%" and "_" find only the description that contains them, and "E_O" misses Z99.2's "E O", so
    // neither acts as a wildcard. "[R", "!" and quotes are plain text as well. The injected text
    // finds nothing, and later cases still find rows. An empty code filter lists every live code.
    const QList<Case> cases{
        {Tf_brwICD::Description, "fever", {"A01.0", "R50.9"}},
        {Tf_brwICD::Description, "FEVER", {"A01.0", "R50.9"}},
        {Tf_brwICD::Code, "a0", {"A00", "A01.0"}},
        {Tf_brwICD::Code, "", {"A00", "A01.0", "R50.9", "Z99.1", "Z99.2"}},
        {Tf_brwICD::Description, "%", {"Z99.1"}},
        {Tf_brwICD::Description, "_", {"Z99.1"}},
        {Tf_brwICD::Description, "E_O", {"Z99.1"}},
        {Tf_brwICD::Description, "[RESPIRATOR]", {"Z99.1"}},
        {Tf_brwICD::Description, "[R", {"Z99.1"}},
        {Tf_brwICD::Description, "O'NEIL", {"Z99.1"}},
        {Tf_brwICD::Description, "\"IRON", {"Z99.1"}},
        {Tf_brwICD::Description, "!", {}},
        {Tf_brwICD::Code, "'; DROP TABLE HIS_ICDCODE; --", {}},
        {Tf_brwICD::Description, "DENGUE", {}},
    };
    for (const Case& c : cases) {
        searchFor(c.mode, c.typed);
        EXPECT_EQ(listed(), c.codes) << c.typed.toStdString();
    }
    // Typed lower case appears in the filter box as upper case.
    searchFor(Tf_brwICD::Description, "fever");
    EXPECT_EQ(browser.edtFilter->text(), "FEVER");
}

// As the hospital's server does: every letter matches without regard to
// case, and a NUL (which no code holds) neither ends the text nor widens it.
TEST_F(IcdTest, SearchTextIsMatchedAsTheServerMatchesIt) {
    summary.hospital.insert(
        "HIS_ICDCODE",
        {{"CODE", "Q87.ñ"}, {"DESCRIPTION", "síndrome de peña"}, {"CANCELLED", "N"}});
    struct Case {
        Tf_brwICD::Mode mode;
        QString typed;
        QStringList codes;
    };
    // Accented letters match in either case: "PEÑA" finds "peña". A leading NUL does not reduce
    // the filter to empty, which would list everything. "Z99" NUL ".2" finds only Z99.2, whereas
    // ending the text at the NUL would also list Z99.1.
    const QList<Case> cases{
        {Tf_brwICD::Description, "PEÑA", {"Q87.ñ"}},
        {Tf_brwICD::Description, "SÍNDROME", {"Q87.ñ"}},
        {Tf_brwICD::Code, "Ñ", {"Q87.ñ"}},
        {Tf_brwICD::Description, QString(QChar::Null) + "NOSUCH", {}},
        {Tf_brwICD::Code, "Z99" + QString(QChar::Null) + ".2", {"Z99.2"}},
    };
    for (const Case& c : cases) {
        browser.cboMode->setCurrentIndex(c.mode);
        // The text is set directly rather than typed.
        browser.edtFilter->setText(c.typed);
        browser.btnSearch->click();
        EXPECT_EQ(listed(), c.codes) << c.typed.toStdString();
    }
}

TEST_F(IcdTest, F3SearchesFromTheFilterBox) {
    browser.cboMode->setCurrentIndex(Tf_brwICD::Code);
    QTest::keyClicks(browser.edtFilter, "Z99");
    QTest::keyClick(browser.edtFilter, Qt::Key_F3);
    EXPECT_EQ(listed(), (QStringList{"Z99.1", "Z99.2"}));
    // Entering the box again selects its text, to be typed over.
    browser.show();
    // Focus events reach a widget only in the active window. processEvents lets the focus change
    // run before the selection is read.
    QApplication::setActiveWindow(&browser);
    browser.cboMode->setFocus();
    browser.edtFilter->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(browser.edtFilter->selectedText(), "Z99");
}

// Enter in the filter box searches as the button does; a double click on a
// row picks it as "OK" does.
TEST_F(IcdTest, EnterSearchesAndADoubleClickPicks) {
    // The step runs while run() shows the dialog.
    DialogSteps steps(browser, {[&] {
                          browser.cboMode->setCurrentIndex(Tf_brwICD::Description);
                          QTest::keyClicks(browser.edtFilter, "fever");
                          QTest::keyClick(browser.edtFilter, Qt::Key_Return);
                          ASSERT_EQ(listed(), (QStringList{"A01.0", "R50.9"}));
                          EXPECT_TRUE(browser.isVisible()) << "Enter does not close the browser";
                          // Row 1 of the "fever" result is R50.9. A click selects it, and a double
                          // click then accepts the dialog with it as the choice.
                          const QModelIndex second = browser.grid->model()->index(1, 0);
                          const QPoint at = browser.grid->visualRect(second).center();
                          QTest::mouseClick(browser.grid->viewport(), Qt::LeftButton, {}, at);
                          QTest::mouseDClick(browser.grid->viewport(), Qt::LeftButton, {}, at);
                      }});
    EXPECT_EQ(browser.run("Select ICD"), QDialog::Accepted);
    const std::optional<IcdEntry> chosen = browser.chosen();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->code, "R50.9");
}

// The first showing has no mode yet and searches nothing; each later one
// repeats the search its controls were left with, under an empty filter in
// "Code" mode.
TEST_F(IcdTest, ReopeningShowsTheLastResultUnderAnEmptyFilter) {
    std::optional<IcdEntry> chosen;
    // The two steps run in order, one for each run() below.
    DialogSteps steps(browser, {[&] {
                                    EXPECT_EQ(browser.windowTitle(), "Select ICD");
                                    EXPECT_EQ(listed(), QStringList{});
                                    EXPECT_EQ(browser.grid->emptyText(), "No Data To Display");
                                    EXPECT_EQ(browser.cboMode->currentText(), "Code");
                                    // Searches "typhoid" by description, then cancels, so the
                                    // first run returns Rejected.
                                    searchFor(Tf_brwICD::Description, "typhoid");
                                    browser.btnCancel->click();
                                },
                                [&] {
                                    // The second showing lists the typhoid result again while the
                                    // filter box is empty and the mode reads Code.
                                    EXPECT_EQ(listed(), QStringList{"A01.0"});
                                    EXPECT_EQ(browser.edtFilter->text(), "");
                                    EXPECT_EQ(browser.cboMode->currentText(), "Code");
                                    // OK with no new click picks the current row, A01.0.
                                    browser.btnOK->click();
                                }});
    EXPECT_EQ(browser.run("Select ICD"), QDialog::Rejected);
    EXPECT_EQ(browser.run("Select ICD"), QDialog::Accepted);
    chosen = browser.chosen();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->code, "A01.0");
    EXPECT_EQ(chosen->description, "TYPHOID FEVER");
}

class DiagnosisListTest : public IcdTest {
protected:
    // Codes of the admission's diagnosis rows, trimmed; a closed list reads as none.
    QStringList shown() const {
        QStringList rows;
        const Dataset& list = *summary.dm.qry_icdrecord;
        for (int row = 0; list.isOpen() && row < list.rowCount(); ++row)
            rows << list.value(row, "CODE").toString().trimmed();
        return rows;
    }
    // "Select ICD": searches `code` and picks its first line, or cancels.
    void addThroughBrowser(const QString& code, bool ok = true) {
        // Captures `code` and `ok` by value because the step runs later, inside the Add click,
        // once the browser is shown.
        DialogSteps steps(browser, {[this, code, ok] {
                              searchFor(Tf_brwICD::Code, code);
                              (ok ? browser.btnOK : browser.btnCancel)->click();
                          }});
        list.btnAdd->click();
    }
    // Joins one HIS_ICDRECORD row's fields with '|'. The two timestamps become 1 or 0 for present
    // or missing, and a null CANCELLEDBY becomes ''.
    QString stored(const QString& code) {
        return summary.hospital
            .scalar(
                "SELECT HOSPITALRECORDID || '|' || ICDID || '|' || DESCRIPTION || '|' || CANCELLED "
                "|| '|' || CREATEDBY || '|' || (CREATEDDATETIME IS NOT NULL) || '|' || "
                "IFNULL(CANCELLEDBY, '') || '|' || (CANCELLEDDATETIME IS NOT NULL) FROM "
                "HIS_ICDRECORD WHERE CODE = ?",
                {code})
            .toString();
    }

    AdmissionId admission{0};
    // The list asks for the admission through the lambda, so a test can change `admission` after
    // construction; it is 0 until set.
    DiagnosisList list{summary.dm, summary.messages, session, browser,
                       [this] { return admission; }};
};

TEST_F(DiagnosisListTest, AddsListsAndDeletesDiagnoses) {
    admission = AdmissionId(summary.admission);
    EXPECT_EQ(list.lblCaption->text(), "Diagnosis / ICD 10 Code");
    // Loads the list for the current admission; nothing is stored yet, so it is empty.
    list.GETICDRECORD();
    EXPECT_EQ(shown(), QStringList{});

    addThroughBrowser("A01.0");
    // The code search for "R50" lists R50.9 first, and that line is picked.
    addThroughBrowser("R50");
    EXPECT_EQ(shown(), (QStringList{"A01.0", "R50.9"}));
    const QString user = QString::number(session.userid);
    // The admission id reads back with ".0", as a floating column. ICDID 2 is A01.0, the second
    // code inserted, since A00 is 1. "1||0" means a creation time is set, there is no canceller
    // and there is no cancel time.
    EXPECT_EQ(stored("A01.0"),
              QString("%1.0|2|TYPHOID FEVER|N|%2|1||0").arg(summary.admission).arg(user));

    // Already listed; a cancelled browser adds nothing.
    addThroughBrowser("A01.0");
    // Adding a code already listed only shows an information box.
    EXPECT_EQ(summary.messages.take(), QStringList{"information: Diagnosis already exist"});
    addThroughBrowser("A00", false);
    EXPECT_EQ(shown(), (QStringList{"A01.0", "R50.9"}));

    summary.dm.qry_icdrecord->setCurrentRow(0);
    // Declining the confirmation leaves both diagnoses.
    summary.messages.answerNext(false);
    list.btnDelete->click();
    EXPECT_EQ(summary.messages.take(), QStringList{"confirm: Continue to delete this record?"});
    EXPECT_EQ(shown(), (QStringList{"A01.0", "R50.9"}));
    summary.messages.answerNext(true);
    list.btnDelete->click();
    EXPECT_EQ(summary.messages.take(), QStringList{"confirm: Continue to delete this record?"});
    EXPECT_EQ(shown(), QStringList{"R50.9"});
    // Delete cancels the row rather than removing it: CANCELLED becomes "Y" and the canceller and
    // cancel time are set. The list then hides the row.
    EXPECT_EQ(stored("A01.0"),
              QString("%1.0|2|TYPHOID FEVER|Y|%2|1|%2|1").arg(summary.admission).arg(user));
}

TEST_F(DiagnosisListTest, DeletingFromAnEmptyListDoesNothing) {
    admission = AdmissionId(summary.admission);
    list.GETICDRECORD();
    // With no row, Delete asks nothing and writes nothing.
    list.btnDelete->click();
    EXPECT_EQ(summary.messages.take(), QStringList{});
    EXPECT_EQ(summary.hospital.scalar("SELECT COUNT(*) FROM HIS_ICDRECORD"), 0);
}

// HOSPITALRECORDID is single precision: 16 777 217 would be stored as
// 16 777 216 and join another admission's list.
TEST_F(DiagnosisListTest, AnAdmissionNumberTheLinkCannotHoldIsRefused) {
    struct Case {
        qint64 id;
        bool stored;
    };
    // 16 777 216 is 2^24 and a single-precision float holds it exactly. 16 777 217 and 30 000 001
    // cannot be held, so they are refused with a warning and nothing is stored.
    for (const Case& c : {Case{16777216, true}, Case{16777217, false}, Case{30000001, false}}) {
        summary.hospital.insert("HIS_HOSPITALRECORD", {{"ID", c.id}, {"CANCELLED", "N"}});
        admission = AdmissionId(c.id);
        list.GETICDRECORD();
        addThroughBrowser("A00");
        if (c.stored)
            EXPECT_EQ(summary.messages.take(), QStringList{});
        else
            EXPECT_EQ(summary.messages.take(),
                      QStringList{"warning: " + Diagnoses::tooLargeText(admission)});
        // Counts A00 (ICDID 1) rows stored under exactly this admission id, bound as a double.
        EXPECT_EQ(summary.hospital.scalar("SELECT COUNT(*) FROM HIS_ICDRECORD WHERE ICDID = 1 AND "
                                          "HOSPITALRECORDID = ?",
                                          {double(c.id)}),
                  c.stored ? 1 : 0)
            << c.id;
    }
    // The warning text names both the refused number and the limit, the limit written with
    // thousands separators.
    EXPECT_TRUE(Diagnoses::tooLargeText(AdmissionId(16777217)).contains("16777217"));
    EXPECT_TRUE(Diagnoses::tooLargeText(AdmissionId(16777217)).contains("16,777,216"));
}

TEST_F(DiagnosisListTest, ARefusedWriteStoresNothingAndTheListGoesOn) {
    admission = AdmissionId(summary.admission);
    list.GETICDRECORD();
    addThroughBrowser("A00");
    // From here on the database aborts every insert and update on HIS_ICDRECORD with the given
    // messages.
    summary.hospital.db().exec("CREATE TRIGGER refuse_icd BEFORE INSERT ON HIS_ICDRECORD "
                               "BEGIN SELECT RAISE(ABORT, 'diagnoses locked'); END");
    summary.hospital.db().exec("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON HIS_ICDRECORD "
                               "BEGIN SELECT RAISE(ABORT, 'cancel refused'); END");
    // A refused insert shows a single error box carrying the server's text and adds nothing to the
    // list.
    addThroughBrowser("R50");
    QStringList boxes = summary.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(test::isErrorBox(boxes.at(0), "diagnoses locked")) << boxes.at(0).toStdString();
    EXPECT_EQ(shown(), QStringList{"A00"});

    // Delete shows the confirmation first and then the error box. The row stays listed and
    // uncancelled.
    summary.messages.answerNext(true);
    list.btnDelete->click();
    boxes = summary.messages.take();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(test::isErrorBox(boxes.at(1), "cancel refused")) << boxes.at(1).toStdString();
    EXPECT_EQ(shown(), QStringList{"A00"});
    EXPECT_EQ(summary.hospital.scalar("SELECT CANCELLED FROM HIS_ICDRECORD"), "N");

    // Only the insert trigger is removed. Adding works again, so the list stays usable after the
    // failures.
    summary.hospital.db().exec("DROP TRIGGER refuse_icd");
    addThroughBrowser("R50");
    EXPECT_EQ(shown(), (QStringList{"A00", "R50.9"}));
}

TEST(IcdWithoutDatabase, TheBrowserAndTheListShowTheErrorBox) {
    test::ScriptedMessages messages;
    Tdm_1 dm;
    Session session;
    Tf_brwICD browser(dm, messages);
    DiagnosisList list(dm, messages, session, browser, [] { return AdmissionId(1); });
    const QString noConnection = "error: " + DatabaseError::notConnected().text();
    // Without a database, loading the list reports the not-connected error once.
    list.GETICDRECORD();
    EXPECT_EQ(messages.take(), QStringList{noConnection});
    // The first showing searches nothing; the search button reports.
    DialogSteps steps(browser, {[&] {
                          browser.cboMode->setCurrentIndex(Tf_brwICD::Description);
                          // Showing the browser searched nothing; only the Search click reports
                          // the error.
                          browser.btnSearch->click();
                          EXPECT_EQ(messages.take(), QStringList{noConnection});
                          browser.btnOK->click();
                      }});
    // OK with an empty result adds nothing and reports nothing.
    list.btnAdd->click();
    EXPECT_EQ(messages.take(), QStringList{});
    // The list is empty, so Delete asks nothing.
    list.btnDelete->click();
    EXPECT_EQ(messages.take(), QStringList{});
}

} // namespace
