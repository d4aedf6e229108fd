// Page 0 of the clinical-summary editor, "Reason for Admission": what is
// enabled and marked, the composed past medical history, the keyboard flow.
#include "editor/ReasonPage.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ui/RequiredMark.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The OB/GYN history's columns, in the order states() reports them. The not-applicable tests also
// walk this list to check that every one of these columns is emptied in the stored row.
const QStringList obGynColumns{"GRAVIDITY", "PARITY", "FULLTERM", "PREMATURE",
                               "ABORTION",  "LIVING", "LMP"};

// Renders a field's state in the form the expected lists use: "on" or "off" by whether the widget
// is enabled, then " red" when hasRequiredMark reports it marked. For example, an enabled empty
// required editor reads "on red".
QString stateOf(const QWidget* field) {
    return QString(field->isEnabled() ? "on" : "off") + (hasRequiredMark(field) ? " red" : "");
}

// A field as the lists below name it: a box by its caption, an editor by
// its column.
QString nameOf(const QWidget* field) {
    // Check boxes are named by their caption, which is how the Tab-order list names the 24
    // conditions, Others and NOT APPLICABLE. Every other widget falls back to its objectName,
    // which field() and the lists expect to be the column name.
    if (const auto* box = qobject_cast<const QCheckBox*>(field))
        return box->text();
    return field->objectName();
}

// Builds one ReasonPage on the context of a test::OpenSummary and spies on its refreshed signal.
// Members are built in declaration order (summary, page, refreshes), which the initializer list
// relies on: the page needs the summary's context and the spy needs the page.
class ReasonPageTest : public testing::Test {
protected:
    ReasonPageTest()
        : page(summary.context)
        , refreshes(&page, &ReasonPage::refreshed) {}

    // Looks a child widget up by object name. A missing one fails the test with the column named,
    // but null is still returned to the caller.
    QWidget* field(const QString& column) const {
        auto* found = page.findChild<QWidget*>(column);
        EXPECT_NE(found, nullptr) << column.toStdString();
        return found;
    }

    // Every field of the page with its state; the 24 conditions as one
    // entry when they agree.
    QStringList states() const {
        QStringList conditions;
        for (const QCheckBox* box : page.chkPastHistory)
            conditions << stateOf(box);
        conditions.removeDuplicates();
        // The order here is fixed: six entries come before the OB/GYN columns, which is why
        // states().mid(6) in the keyboard test yields exactly the seven history entries.
        QStringList list{"CHIEFCOMPLAINT: " + stateOf(page.mmoChiefComplaint),
                         "HISTORYOFPRESENTILLNESS: " + stateOf(page.mmoPresentIllness),
                         "conditions: " + conditions.join(" / "),
                         "PMH_OTHERS: " + stateOf(page.chkPastOthers),
                         "PMH_OTHERSTEXT: " + stateOf(page.edtPastOthers),
                         "OBAPPLICABLE: " + stateOf(page.chkNotApplicable)};
        // The OB/GYN editors are reached by column name through field(), so a renamed editor fails
        // here with its column in the message.
        for (const QString& column : obGynColumns)
            list << column + ": " + stateOf(field(column));
        return list;
    }

    // Reads a column from qry_RFA, the dataset these tests treat as the page's store. The chief
    // complaint lives in qry_HospRec and is read there instead.
    QVariant stored(const QString& column) const { return summary.dm.qry_RFA->value(column); }

    // Showing the page and making it the active window lets focus and simulated key presses reach
    // its widgets. Every test that presses keys calls this before entering the page.
    void showActive() {
        page.show();
        QApplication::setActiveWindow(&page);
    }

    // Keys go to whichever widget has focus at that moment, so each press acts where the previous
    // one left focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // The fields Tab reaches from the page's first field, in order, until
    // focus comes back to where it started. Tab walks through the day, month
    // and year of a date before leaving it; the date counts once.
    QStringList tabOrder() {
        // The walk always starts at firstField so orders are comparable between tests. The cap of
        // 60 presses stops a Tab chain that never returns to the start from hanging the test; in
        // that case the order gathered so far is returned.
        page.firstField()->setFocus();
        QStringList order;
        for (int i = 0; i < 60; ++i) {
            const QString name = nameOf(QApplication::focusWidget());
            // Only consecutive repeats are dropped. This keeps a date's day, month and year as one
            // entry, while a field reached again after other fields would still be listed twice.
            if (order.isEmpty() || order.last() != name)
                order << name;
            press(Qt::Key_Tab);
            // The check follows the press, so the first field is listed once and the loop ends as
            // soon as Tab wraps back to it.
            if (QApplication::focusWidget() == page.firstField())
                break;
        }
        return order;
    }

    // Declared before page and refreshes because both are built from it and from the page in turn.
    test::OpenSummary summary;
    ReasonPage page;
    QSignalSpy refreshes;
};

// One expected outcome of page.enter(). An empty row means openNew(). The chief complaint is
// passed apart from the row because the tests store it in a different dataset. posted is the
// expected first argument of the refreshed signal.
struct RefreshCase {
    const char* name;
    QVariantMap row; // empty: a new summary
    QVariant chiefComplaint;
    QStringList states;
    bool posted;
};

TEST_F(ReasonPageTest, RefreshEnablesAndMarksByPostingAndTicks) {
    // A fixed last-menstrual-period value, as a datetime at midnight, used in the cases where the
    // history counts as filled.
    const QDateTime lmp(QDate(2024, 2, 11), QTime(0, 0));
    // The cases step through the rules. A missing OBAPPLICABLE keeps the history enabled, and only
    // "Y" disables it. Whitespace-only text such as "   " still gets the red mark. An unticked
    // Others disables its text even when text is stored. A posted summary disables every field,
    // and no field keeps a mark.
    const RefreshCase cases[] = {
        {"a new summary: the OB/GYN history does not apply",
         {},
         {},
         {"CHIEFCOMPLAINT: on red", "HISTORYOFPRESENTILLNESS: on red", "conditions: on",
          "PMH_OTHERS: on", "PMH_OTHERSTEXT: off", "OBAPPLICABLE: on", "GRAVIDITY: off",
          "PARITY: off", "FULLTERM: off", "PREMATURE: off", "ABORTION: off", "LIVING: off",
          "LMP: off"},
         false},
        {"OB/GYN applies and Others is ticked, nothing filled",
         {{"OBAPPLICABLE", "N"}, {"PMH_OTHERS", "Y"}},
         {},
         {"CHIEFCOMPLAINT: on red", "HISTORYOFPRESENTILLNESS: on red", "conditions: on",
          "PMH_OTHERS: on", "PMH_OTHERSTEXT: on red", "OBAPPLICABLE: on", "GRAVIDITY: on red",
          "PARITY: on red", "FULLTERM: on red", "PREMATURE: on red", "ABORTION: on red",
          "LIVING: on red", "LMP: on red"},
         false},
        {"everything filled",
         {{"OBAPPLICABLE", "N"},
          {"HISTORYOFPRESENTILLNESS", "fever for 3 days"},
          {"PMH_OTHERS", "Y"},
          {"PMH_OTHERSTEXT", "gout"},
          {"GRAVIDITY", "2"},
          {"PARITY", "1"},
          {"FULLTERM", "1"},
          {"PREMATURE", "0"},
          {"ABORTION", "1"},
          {"LIVING", "1"},
          {"LMP", lmp}},
         "FEVER",
         {"CHIEFCOMPLAINT: on", "HISTORYOFPRESENTILLNESS: on", "conditions: on", "PMH_OTHERS: on",
          "PMH_OTHERSTEXT: on", "OBAPPLICABLE: on", "GRAVIDITY: on", "PARITY: on", "FULLTERM: on",
          "PREMATURE: on", "ABORTION: on", "LIVING: on", "LMP: on"},
         false},
        {"blanks are empty; an unticked Others locks its text; only Y is not applicable",
         {{"HISTORYOFPRESENTILLNESS", "   "},
          {"PMH_OTHERS", "N"},
          {"PMH_OTHERSTEXT", "gout"},
          {"GRAVIDITY", "2"},
          {"PARITY", " "},
          {"LMP", lmp}},
         "  ",
         {"CHIEFCOMPLAINT: on red", "HISTORYOFPRESENTILLNESS: on red", "conditions: on",
          "PMH_OTHERS: on", "PMH_OTHERSTEXT: off", "OBAPPLICABLE: on", "GRAVIDITY: on",
          "PARITY: on red", "FULLTERM: on red", "PREMATURE: on red", "ABORTION: on red",
          "LIVING: on red", "LMP: on"},
         false},
        {"posted: everything locked, nothing asked for",
         {{"CF4POSTED", "Y"}, {"OBAPPLICABLE", "N"}, {"PMH_OTHERS", "Y"}},
         {},
         {"CHIEFCOMPLAINT: off", "HISTORYOFPRESENTILLNESS: off", "conditions: off",
          "PMH_OTHERS: off", "PMH_OTHERSTEXT: off", "OBAPPLICABLE: off", "GRAVIDITY: off",
          "PARITY: off", "FULLTERM: off", "PREMATURE: off", "ABORTION: off", "LIVING: off",
          "LMP: off"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on its own admission, shown on the same page as the
        // editor shows one admission after another.
        if (c.row.isEmpty())
            summary.openNew();
        else
            summary.open(c.row, c.chiefComplaint);
        // Clearing the spy after opening and just before enter() isolates this case's refreshes
        // from earlier cases. That is why exactly one refresh per enter can be asserted.
        refreshes.clear();
        page.enter();
        EXPECT_EQ(states(), c.states);
        ASSERT_EQ(refreshes.size(), 1);
        // The signal's first argument must be true only in the posted case, the one whose row
        // carries CF4POSTED "Y".
        EXPECT_EQ(refreshes.at(0).at(0).toBool(), c.posted);
    }
}

// With OBAPPLICABLE "Y", entering a posted summary leaves the stored history alone. The same row
// without the posted flag comes back with every OB/GYN column null and its editors blank.
TEST_F(ReasonPageTest, NotApplicableEmptiesTheHistoryUnlessPosted) {
    const QVariantMap history{{"GRAVIDITY", "2"},
                              {"PARITY", "1"},
                              {"FULLTERM", "1"},
                              {"PREMATURE", "0"},
                              {"ABORTION", "1"},
                              {"LIVING", "1"},
                              {"LMP", QDateTime(QDate(2024, 2, 11), QTime(0, 0))}};
    QVariantMap row = history;
    row.insert("OBAPPLICABLE", "Y");
    row.insert("CF4POSTED", "Y");
    summary.open(row);
    page.enter();
    // Stored and given values are compared as strings, so the LMP datetime and the numeric texts
    // compare by their text form.
    for (auto it = history.begin(); it != history.end(); ++it)
        EXPECT_EQ(stored(it.key()).toString(), it.value().toString())
            << "a posted summary keeps " << it.key().toStdString();

    // Only CF4POSTED differs between the two opens, so the emptying can only come from the posted
    // flag being gone.
    row.remove("CF4POSTED");
    summary.open(row);
    page.enter();
    for (const QString& column : obGynColumns)
        EXPECT_TRUE(stored(column).isNull()) << column.toStdString();
    for (const QLineEdit* edit : page.edtObGyn)
        EXPECT_EQ(edit->text(), "");
    // The LMP editor's text is compared trimmed, so only whitespace may remain in its display.
    EXPECT_EQ(page.dtpLMP->text().trimmed(), "");
}

TEST_F(ReasonPageTest, TickingNotApplicableByKeyboard) {
    summary.openNew();
    showActive();
    page.enter();
    page.chkNotApplicable->setFocus();

    // For a new summary the box starts unticked, with the history off. Space stores "N"
    // (applicable) and enables and marks all seven history fields.
    press(Qt::Key_Space);
    EXPECT_EQ(stored("OBAPPLICABLE"), "N");
    EXPECT_EQ(states().mid(6), QStringList({"GRAVIDITY: on red", "PARITY: on red",
                                            "FULLTERM: on red", "PREMATURE: on red",
                                            "ABORTION: on red", "LIVING: on red", "LMP: on red"}));

    // Tab from the not-applicable box lands on GRAVIDITY, as the Tab-order test also expects. The
    // value is stored when the field is left, not while typing.
    press(Qt::Key_Tab);
    type("3");
    press(Qt::Key_Tab);
    EXPECT_EQ(stored("GRAVIDITY"), "3");
    EXPECT_EQ(stateOf(page.edtObGyn[0]), "on") << "leaving a filled field takes its mark away";
    EXPECT_EQ(stateOf(page.edtObGyn[1]), "on red");

    // After the last Tab, focus is on PARITY. Two Shift+Tabs go back past GRAVIDITY to the box;
    // the ASSERT confirms this before Space is pressed.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), page.chkNotApplicable);
    press(Qt::Key_Space);
    EXPECT_EQ(stored("OBAPPLICABLE"), "Y");
    // Ticking the box again stores "Y", nulls the stored history and disables its editors.
    EXPECT_TRUE(stored("GRAVIDITY").isNull()) << "ticking it again empties the history";
    EXPECT_EQ(page.edtObGyn[0]->text(), "");
    EXPECT_EQ(stateOf(page.edtObGyn[0]), "off");
}

TEST_F(ReasonPageTest, LeavingTheComplaintOrTheHistoryTakesTheMarkAway) {
    summary.openNew();
    showActive();
    page.enter();
    // firstField is the chief complaint editor. Its value is stored in qry_HospRec, unlike the
    // other fields on this page.
    page.firstField()->setFocus();

    type("FEVER");
    press(Qt::Key_Tab);
    EXPECT_EQ(summary.dm.qry_HospRec->value("CHIEFCOMPLAINT"), "FEVER");
    EXPECT_EQ(stateOf(page.mmoChiefComplaint), "on");
    EXPECT_EQ(stateOf(page.mmoPresentIllness), "on red");

    type("since Monday");
    press(Qt::Key_Tab);
    EXPECT_EQ(stored("HISTORYOFPRESENTILLNESS"), "since Monday");
    EXPECT_EQ(stateOf(page.mmoPresentIllness), "on");
    // Expects at least three refreshes: one on enter and one for each of the two fields left. GE
    // allows the page to refresh more often.
    EXPECT_GE(refreshes.size(), 3) << "entering, then leaving each field, refreshes the page";
    // The last refresh carries false because this new summary is not posted.
    EXPECT_FALSE(refreshes.last().at(0).toBool());
}

// The composed history lists each ticked condition's caption uppercased with "; " after it, in
// form order rather than tick order: Asthma is ticked after Typhoid Fever yet comes first. The
// Others text goes last, trimmed and with no separator.
TEST_F(ReasonPageTest, PastHistoryIsComposedAsBoxesAreTicked) {
    summary.openNew();
    showActive();
    page.enter();

    // The last box in chkPastHistory is Typhoid Fever, the final condition in the Tab order.
    page.chkPastHistory.last()->setFocus(); // "Typhoid Fever"
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "TYPHOID FEVER; ");
    // From firstField, two Tabs pass HISTORYOFPRESENTILLNESS and reach the first condition box.
    // The ASSERT guards against the order changing.
    page.firstField()->setFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), "Asthma");
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "ASTHMA; TYPHOID FEVER; ");

    page.chkPastOthers->setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(stateOf(page.edtPastOthers), "on red");
    press(Qt::Key_Tab);
    // The trailing space shows that the composed text trims the Others text while the stored
    // column keeps it as typed.
    type("gout ");
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "ASTHMA; TYPHOID FEVER; ")
        << "the Others text is taken when its field is left";
    press(Qt::Key_Tab);
    // The composed text takes "gout" trimmed, right after the last "; ". Leaving the field also
    // removes its mark.
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "ASTHMA; TYPHOID FEVER; gout");
    EXPECT_EQ(stateOf(page.edtPastOthers), "on");

    page.chkPastOthers->setFocus();
    // Unticking Others drops its text from the composed history and disables the field, but leaves
    // PMH_OTHERSTEXT as stored.
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "ASTHMA; TYPHOID FEVER; ");
    EXPECT_EQ(stored("PMH_OTHERSTEXT"), "gout ") << "unticking keeps the text";
    EXPECT_EQ(stateOf(page.edtPastOthers), "off");
}

// The row has Hernia ticked and an old composed text. After post(), composePastHistory still
// refreshes but leaves "OLD" stored. After edit(), it rewrites the text to "HERNIA; ". No enter()
// is called, so each call accounts for exactly one refresh.
TEST_F(ReasonPageTest, CompositionRefreshesFirstAndWritesOnlyWhileEditing) {
    summary.open({{"PMH_HERNIA", "Y"}, {"PERTINENTMEDHISTORY", "OLD"}, {"OBAPPLICABLE", "N"}});
    summary.dm.qry_RFA->post();
    page.composePastHistory();
    EXPECT_EQ(refreshes.size(), 1);
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "OLD");

    summary.dm.qry_RFA->edit();
    page.composePastHistory();
    EXPECT_EQ(refreshes.size(), 2);
    EXPECT_EQ(stored("PERTINENTMEDHISTORY"), "HERNIA; ");
}

// With OB/GYN applicable and Others ticked, every field is enabled, so Tab visits all of them. It
// goes through the two texts, the 24 conditions, Others and its text, then the not-applicable box
// and the history, ending at LMP.
TEST_F(ReasonPageTest, TabFollowsTheForm) {
    summary.open({{"OBAPPLICABLE", "N"}, {"PMH_OTHERS", "Y"}});
    showActive();
    page.enter();
    EXPECT_EQ(tabOrder(), QStringList({"CHIEFCOMPLAINT",
                                       "HISTORYOFPRESENTILLNESS",
                                       "Asthma",
                                       "Cancer/Tumors",
                                       "Chronic Cough",
                                       "Diabetes Mellitus",
                                       "Endocrine Disorders",
                                       "Eye Problems",
                                       "Fainting Spells",
                                       "Frequent Headaches",
                                       "Heart Problems",
                                       "Hernia",
                                       "High Cholesterol",
                                       "High Blood Pressure",
                                       "Joint Pains",
                                       "Kidney Problems",
                                       "Malaria",
                                       "Mental Disorders",
                                       "Nose/Throat Problems",
                                       "Operations (Prev.)",
                                       "Other Lund Diseases",
                                       "Stomach Pains",
                                       "Rheumatic Fever",
                                       "Sexually Trans. D.",
                                       "Tuberculosis",
                                       "Typhoid Fever",
                                       "Others",
                                       "PMH_OTHERSTEXT",
                                       "NOT APPLICABLE",
                                       "GRAVIDITY",
                                       "PARITY",
                                       "FULLTERM",
                                       "PREMATURE",
                                       "ABORTION",
                                       "LIVING",
                                       "LMP"}));
}

// For a new summary, Others' text and the history are disabled, so the walk ends at Others then
// NOT APPLICABLE before wrapping. Ticking the box makes GRAVIDITY the next stop.
TEST_F(ReasonPageTest, TabSkipsWhatIsLockedAndNotApplicableOpensTheHistory) {
    summary.openNew();
    showActive();
    page.enter();
    const QStringList order = tabOrder();
    EXPECT_EQ(order.mid(order.size() - 2), QStringList({"Others", "NOT APPLICABLE"}));

    page.chkNotApplicable->setFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    EXPECT_EQ(nameOf(QApplication::focusWidget()), "GRAVIDITY");
}

// Pasting 20 characters more than each column's width must store exactly the width. For example,
// 275 pasted x's leave 255 in CHIEFCOMPLAINT. LMP is left out because it is a date, not text.
TEST_F(ReasonPageTest, TextsTakeAtMostTheirColumnsWidth) {
    summary.open({{"OBAPPLICABLE", "N"}, {"PMH_OTHERS", "Y"}});
    showActive();
    page.enter();
    const struct {
        const char* column;
        int width;
    } cases[] = {{"CHIEFCOMPLAINT", 255}, {"HISTORYOFPRESENTILLNESS", 2000},
                 {"PMH_OTHERSTEXT", 500}, {"GRAVIDITY", 10},
                 {"PARITY", 10},          {"FULLTERM", 10},
                 {"PREMATURE", 10},       {"ABORTION", 10},
                 {"LIVING", 10}};
    for (const auto& c : cases) {
        field(c.column)->setFocus();
        // The clipboard is filled anew for each field, with each field's own overlong text, before
        // Ctrl+V pastes it where focus is.
        QApplication::clipboard()->setText(QString(c.width + 20, QLatin1Char('x')));
        press(Qt::Key_V, Qt::ControlModifier);
        // The chief complaint is read from qry_HospRec and every other column from qry_RFA,
        // matching where the page stores them.
        const Dataset& dataset =
            QString(c.column) == "CHIEFCOMPLAINT" ? *summary.dm.qry_HospRec : *summary.dm.qry_RFA;
        EXPECT_EQ(dataset.value(c.column).toString().size(), c.width) << c.column;
    }
}

} // namespace
