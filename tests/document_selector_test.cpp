// The document buttons of the editor, the pages each document shows and the
// Print button's caption and visibility.
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "editor/ReasonPage.h"
#include "support/OpenEditor.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Each known code maps to an inclusive page range first..last plus the page made current; CF4's
// 0..5 is six pages, the six tabs the fixture tests expect. With the pharmacy flag every known
// code gives page 5 alone. Unknown codes, including 0 and 9 just outside the 1..8 the buttons use,
// give active -1 and an empty caption.
TEST(DocumentPages, EachDocumentShowsItsRangeOfPages) {
    struct Case {
        int code;
        int first, last, active;
        // print is compared as the raw caption text; in a Qt button caption "&&" shows as one
        // ampersand, because a single "&" would mark a shortcut key.
        const char* print;
    } cases[] = {
        {documents::CF4, 0, 5, 0, "Print CF4"},
        {documents::DischargeSummary, 6, 6, 6, "Print Discharge Summary"},
        {documents::MedicalAbstract, 8, 8, 8, "Print Medical Abstract"},
        {documents::ClinicalRecord, 9, 10, 9, "Print PCR"},
        {documents::ObHistory, 7, 7, 7, "Print OB History && PE"},
        {documents::CF3, 11, 12, 11, "Print CF3"},
        {documents::ReferralForm, 13, 13, 13, "Print Refferal Form"},
        {documents::ReferralLetter, 14, 14, 14, "Print Refferal Letter"},
    };
    for (const Case& c : cases) {
        // All eight cases share these EXPECT lines, so each failure is tagged with its document
        // code.
        SCOPED_TRACE(c.code);
        const documents::Pages pages = documents::pagesOf(c.code, false);
        EXPECT_EQ(pages.first, c.first);
        EXPECT_EQ(pages.last, c.last);
        EXPECT_EQ(pages.active, c.active);
        EXPECT_EQ(documents::printCaption(c.code), c.print);
        // Page 5 is the drugs page whose caption drugsPageCaption gives below; the pharmacy flag
        // overrides every document's own range.
        const documents::Pages pharmacy = documents::pagesOf(c.code, true);
        EXPECT_EQ(pharmacy.first, 5);
        EXPECT_EQ(pharmacy.last, 5);
        EXPECT_EQ(pharmacy.active, 5);
    }
    // An active page of -1 marks an unknown document, and the Print caption for it is empty.
    for (int unknown : {0, 9, -1}) {
        EXPECT_EQ(documents::pagesOf(unknown, false).active, -1);
        EXPECT_EQ(documents::pagesOf(unknown, true).active, -1);
        EXPECT_EQ(documents::printCaption(unknown), "");
    }
    // The drugs page caption switches on the same pharmacy flag that pagesOf takes.
    EXPECT_EQ(documents::drugsPageCaption(false), "Drugs and Medicine");
    EXPECT_EQ(documents::drugsPageCaption(true), "Drugs and Medicine (Rx Access)");
}

// Opens the editor through test::OpenEditor for each test. flatButtons reads which document button
// is drawn flat, which marks the current document.
class DocumentSelector : public testing::Test {
protected:
    // Collects the captions of flat buttons in button order. After any selection exactly one is
    // expected, so two entries would show that a previous button was not restored.
    QStringList flatButtons() const {
        QStringList flat;
        for (QPushButton* button : editor().documentButtons)
            if (button->isFlat())
                flat << button->text();
        return flat;
    }
    Tf_RFA& editor() const { return ui.editor; }

    // Declared mutable so that the const helpers flatButtons and editor can hand out a writable
    // Tf_RFA.
    mutable test::OpenEditor ui;
};

// After an admission is opened, all seven buttons are shown and enabled in this fixed order. CF4
// starts selected with its six pages. The trailing space in "Medical Abstract " is part of the
// caption being compared.
TEST_F(DocumentSelector, TheButtonsDownTheLeftAndTheReferralDropDown) {
    ui.open(ui.admit("CRUZ"));
    QStringList captions;
    for (QPushButton* button : editor().documentButtons) {
        captions << button->text();
        EXPECT_TRUE(button->isVisibleTo(&editor()));
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(captions,
              (QStringList{"CF4", "Discharge Summary", "Medical Abstract ",
                           "Patient's Clinical Record", "OB History and PE", "CF3", "Refferal"}));
    QStringList items;
    // The last button, Refferal, has no document of its own; its menu holds the two referral
    // actions, letter first.
    for (QAction* item : editor().documentButtons.last()->menu()->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{"Refferal Letter", "Refferal Form"}));
    EXPECT_EQ(editor().report, documents::CF4);
    EXPECT_EQ(editor().btnPrint->text(), "Print CF4");
    EXPECT_EQ(flatButtons(), QStringList{"CF4"});
    EXPECT_EQ(ui.visibleTabs(),
              (QStringList{"Reason for Admission", "Pertinent Signs and Symptoms / ROS",
                           "Physical Examination A", "Physical Examination B", "Doctors Order",
                           "Drugs and Medicine"}));
}

// Each button selects its document: `report`, the Print caption, its pages
// (those built so far) and its button drawn flat; and back to CF4.
TEST_F(DocumentSelector, EachButtonSelectsItsDocument) {
    // Drops the boxes raised while opening, so that each case below checks only what its own press
    // produced.
    ui.open(ui.admit("CRUZ"));
    ui.messages.take();
    struct Case {
        std::function<void()> press;
        int code;
        const char* print;
        const char* flat;
        int active;
    } cases[] = {
        {[&] { editor().documentButtons.at(1)->click(); }, 2, "Print Discharge Summary",
         "Discharge Summary", 6},
        {[&] { editor().documentButtons.at(2)->click(); }, 3, "Print Medical Abstract",
         "Medical Abstract ", 8},
        {[&] { editor().documentButtons.at(3)->click(); }, 4, "Print PCR",
         "Patient's Clinical Record", 9},
        {[&] { editor().documentButtons.at(4)->click(); }, 5, "Print OB History && PE",
         "OB History and PE", 7},
        {[&] { editor().documentButtons.at(5)->click(); }, 6, "Print CF3", "CF3", 11},
        {[&] { editor().actRefferalForm->trigger(); }, 7, "Print Refferal Form", "Refferal", 13},
        {[&] { editor().actRefferalLetter->trigger(); }, 8, "Print Refferal Letter", "Refferal",
         14},
        {[&] { editor().documentButtons.at(0)->click(); }, 1, "Print CF4", "CF4", 0},
    };
    // The cases run in order on one editor, so each starts from the previous selection. The
    // Refferal button stays flat for both referral items, and the last case returns to CF4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.press();
        EXPECT_EQ(editor().report, c.code);
        EXPECT_EQ(editor().btnPrint->text(), c.print);
        EXPECT_EQ(flatButtons(), QStringList{c.flat});
        EXPECT_EQ(editor().cxPageControl1->currentIndex(), c.active);
        const documents::Pages pages = documents::pagesOf(c.code, false);
        // The tab count follows the range: CF3 with pages 11..12 shows 12 - 11 + 1 = 2 tabs, and
        // Discharge Summary shows 1.
        EXPECT_EQ(ui.visibleTabs().size(), pages.last - pages.first + 1) << "the document's pages";
        EXPECT_EQ(ui.messages.take(), QStringList{});
    }
    // The loop ends back on CF4, so its six pages show again.
    EXPECT_EQ(ui.visibleTabs().size(), 6);
}

// Closing and opening again starts at the CF4 whatever was selected last.
TEST_F(DocumentSelector, ReopeningStartsAtTheCf4) {
    // The admission id is kept so that the second open reloads the same patient.
    const qint64 admission = ui.admit("CRUZ");
    ui.open(admission);
    editor().documentButtons.at(4)->click();
    // ASSERT stops the test if button 4 did not select OB History, because the reopen check would
    // then prove nothing.
    ASSERT_EQ(editor().report, documents::ObHistory);
    editor().close();
    ui.open(admission);
    EXPECT_EQ(editor().report, documents::CF4);
    EXPECT_EQ(editor().btnPrint->text(), "Print CF4");
    EXPECT_EQ(flatButtons(), QStringList{"CF4"});
    // The current page is reset too, not only report and caption.
    EXPECT_EQ(editor().cxPageControl1->currentIndex(), Tf_RFA::ReasonForAdmission);
    EXPECT_EQ(ui.visibleTabs().size(), 6);
    EXPECT_EQ(ui.messages.take(), QStringList{});
}

// The six buttons save the summary silently first; the referral items do not.
TEST_F(DocumentSelector, TheButtonsSaveTheSummaryFirst) {
    const qint64 admission = ui.admit("CRUZ");
    ui.open(admission);
    // Types into the present-illness memo without saving, so only a selection that saves first can
    // put FEVER into the stored summary.
    QTest::keyClicks(editor().reasonPage->mmoPresentIllness, "FEVER");
    editor().actRefferalLetter->trigger();
    // Still empty after the referral letter, because the referral items change the document
    // without saving.
    EXPECT_TRUE(ui.summary(admission, "HISTORYOFPRESENTILLNESS").toString().isEmpty());
    editor().documentButtons.at(4)->click();
    EXPECT_EQ(ui.summary(admission, "HISTORYOFPRESENTILLNESS").toString(), "FEVER");
    // The save that runs before the switch raises no box at all.
    EXPECT_EQ(ui.messages.take(), QStringList{}) << "silently";
}

TEST_F(DocumentSelector, ARefusedSaveKeepsTheDocumentAndTheText) {
    const qint64 admission = ui.admit("CRUZ");
    ui.open(admission);
    // The trigger aborts every UPDATE of HIS_PHICCF4 with a known text. The save that button 1
    // runs first therefore fails, and its box can be matched to the trigger.
    ui.hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_PHICCF4 "
                          "BEGIN SELECT RAISE(ABORT, 'summary locked'); END");
    QTest::keyClicks(editor().reasonPage->mmoPresentIllness, "FEVER");
    editor().documentButtons.at(1)->click();
    const QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith("error: ")) << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains("summary locked"));
    // The failed save cancels the switch: report, Print caption and current page all stay on CF4,
    // and the typed text is kept.
    EXPECT_EQ(editor().report, documents::CF4);
    EXPECT_EQ(editor().btnPrint->text(), "Print CF4");
    EXPECT_EQ(editor().cxPageControl1->currentIndex(), Tf_RFA::ReasonForAdmission);
    EXPECT_EQ(editor().reasonPage->mmoPresentIllness->toPlainText(), "FEVER");

    // With the trigger gone, the same click saves and switches, so the refused save left the
    // editor working.
    ui.hospital.db().exec("DROP TRIGGER refuse");
    editor().documentButtons.at(1)->click();
    EXPECT_EQ(editor().report, documents::DischargeSummary) << "usable again";
    EXPECT_EQ(ui.summary(admission, "HISTORYOFPRESENTILLNESS").toString(), "FEVER");
}

// postCF4 decides only whether Print is shown; its caption stays "Print CF4" either way.
// pharmacyLoc cuts the buttons down to CF4 alone and the tabs to the Rx Access drugs page. The
// session flags are set before each open of the same admission.
TEST_F(DocumentSelector, ThePrintButtonFollowsThePostingRight) {
    struct Case {
        bool postCF4;
        bool pharmacy;
        bool print;
        QStringList buttons;
        QStringList tabs;
    } cases[] = {
        {true,
         false,
         true,
         {"CF4", "Discharge Summary", "Medical Abstract ", "Patient's Clinical Record",
          "OB History and PE", "CF3", "Refferal"},
         {}},
        {false,
         false,
         false,
         {"CF4", "Discharge Summary", "Medical Abstract ", "Patient's Clinical Record",
          "OB History and PE", "CF3", "Refferal"},
         {}},
        {true, true, true, {"CF4"}, {"Drugs and Medicine (Rx Access)"}},
        {false, true, false, {"CF4"}, {"Drugs and Medicine (Rx Access)"}},
    };
    const qint64 admission = ui.admit("CRUZ");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.postCF4 << c.pharmacy);
        ui.window.session.postCF4 = c.postCF4;
        ui.window.session.pharmacyLoc = c.pharmacy;
        ui.open(admission);
        EXPECT_EQ(editor().btnPrint->isVisibleTo(&editor()), c.print);
        EXPECT_EQ(editor().btnPrint->text(), "Print CF4");
        QStringList buttons;
        for (QPushButton* button : editor().documentButtons)
            if (button->isVisibleTo(&editor()))
                buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);
        // In the pharmacy location the drugs page is current from the start.
        if (c.pharmacy) {
            EXPECT_EQ(ui.visibleTabs(), c.tabs);
            EXPECT_EQ(editor().cxPageControl1->currentIndex(), Tf_RFA::DrugsAndMedicine);
            // The drugs page whatever is asked for.
            editor().manageui2(documents::ObHistory);
            EXPECT_EQ(ui.visibleTabs(), c.tabs);
            EXPECT_EQ(editor().cxPageControl1->currentIndex(), Tf_RFA::DrugsAndMedicine);
        }
        // Each case opens the editor again with its own flags, so the editor is closed first.
        editor().close();
    }
}

} // namespace

namespace {

// No admission can be open without a database; the buttons still answer
// with an error box and never end the program.
TEST(DocumentSelectorAlone, WithoutADatabaseAnErrorBox) {
    // An unconnected Tdm_1, scripted message boxes, an empty session and a fixed clock build the
    // editor with no admission open.
    Tdm_1 unconnected;
    test::ScriptedMessages messages;
    Session session;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    EditorAssembly assembly(unconnected, messages, session, clock, {}, {}, {});
    Tf_RFA& editor = assembly.f_RFA;
    // Button 1 tries to save the summary first. With no database that save fails with one error
    // box, and the document stays CF4.
    editor.documentButtons.at(1)->click();
    QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith("error: "));
    EXPECT_EQ(editor.report, documents::CF4) << "the summary was not saved";
    EXPECT_EQ(editor.btnPrint->text(), "Print CF4");

    // The referral item saves nothing, so it switches the document even without a database. The
    // single not-connected box that follows comes from the page change itself.
    editor.actRefferalForm->trigger();
    EXPECT_EQ(editor.report, documents::ReferralForm) << "the referral items save nothing first";
    EXPECT_EQ(messages.take(), QStringList{"error: " + DatabaseError::notConnected().text()})
        << "the page change reloads the user's row";
}

} // namespace
