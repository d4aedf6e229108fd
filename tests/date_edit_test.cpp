// The one date editor: dates typed whole, as people type them.
#include "app/PatientList.h"
#include "data/DataModule.h"
#include "data/MemTable.h"
#include "editor/ReasonPage.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "ui/DateEdit.h"
#include "ui/DateTyping.h"
#include "ui/FieldBinder.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Every case starts from 15 March 2024; cases that refuse or abandon typing expect this date back.
const QDate march15(2024, 3, 15);

// A date field with another field after it, as on every form.
class DateField : public testing::Test {
protected:
    // The QLineEdit after the date gives Tab somewhere to go and lets a test take the focus away
    // from the date.
    DateField() {
        auto* layout = new QVBoxLayout(&window);
        edit = new DateEdit(&window);
        next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        edit->setDate(march15);
        window.show();
        // The window is made active so that focus changes and key clicks reach the editor.
        QApplication::setActiveWindow(&window);
        edit->setFocus(Qt::OtherFocusReason);
    }

    // The shown text is read from the editor's inner QLineEdit, because while typing it may differ
    // from date(), for example "02/30/2026" while the date stays 15 March.
    QString shown() const { return edit->findChild<QLineEdit*>()->text(); }

    QWidget window;
    DateEdit* edit;
    QLineEdit* next;
};

// Each case makes a selection, types its keys one at a time, may send one more key, then checks
// both the date and the text shown.
TEST_F(DateField, AWholeDateTypedOverASelectionIsSet) {
    using Section = QDateTimeEdit::Section;
    // With only part of the date selected, only that part is replaced: "4" then Tab over the month
    // gives 04/15/2024, and "1/2025" typed from the day gives 03/01/2025.
    const struct Case {
        const char* what;
        std::function<void(DateEdit&)> select;
        const char* keys;
        std::optional<Qt::Key> then; // a key after the typing
        QDate date;
        QString text;
    } cases[] = {
        {"whole text selected", [](DateEdit& e) { e.selectAll(); }, "12/01/2026", std::nullopt,
         QDate(2026, 12, 1), "12/01/2026"},
        {"entered by Tab, the month selected",
         [this](DateEdit& e) {
             // Focus is moved away and brought back with a Tab reason; the case expects entry by
             // Tab to select the month.
             next->setFocus(Qt::OtherFocusReason);
             e.setFocus(Qt::TabFocusReason);
         },
         "12/01/2026", std::nullopt, QDate(2026, 12, 1), "12/01/2026"},
        {"digits only", [](DateEdit& e) { e.selectAll(); }, "12012026", std::nullopt,
         QDate(2026, 12, 1), "12/01/2026"},
        {"one-digit month and day", [](DateEdit& e) { e.selectAll(); }, "1/5/2026", std::nullopt,
         QDate(2026, 1, 5), "01/05/2026"},
        {"other separators", [](DateEdit& e) { e.selectAll(); }, "12-01.2026", std::nullopt,
         QDate(2026, 12, 1), "12/01/2026"},
        {"the month only, then Tab",
         [](DateEdit& e) { e.setSelectedSection(Section::MonthSection); }, "4", Qt::Key_Tab,
         QDate(2024, 4, 15), "04/15/2024"},
        {"day and year from the day",
         [](DateEdit& e) { e.setSelectedSection(Section::DaySection); }, "1/2025", std::nullopt,
         QDate(2025, 3, 1), "03/01/2025"},
        {"the year selected", [](DateEdit& e) { e.setSelectedSection(Section::YearSection); },
         "2025", std::nullopt, QDate(2025, 3, 15), "03/15/2025"},
        {"month and day, then Enter", [](DateEdit& e) { e.selectAll(); }, "7/4", Qt::Key_Return,
         QDate(2024, 7, 4), "07/04/2024"},
        {"no such date stays for correcting", [](DateEdit& e) { e.selectAll(); }, "02/30/2026",
         Qt::Key_Return, march15, "02/30/2026"},
        {"corrected with Backspace", [](DateEdit& e) { e.selectAll(); }, "02/30\b\b28/2026",
         std::nullopt, QDate(2026, 2, 28), "02/28/2026"},
        {"Escape gives back the date", [](DateEdit& e) { e.selectAll(); }, "12/0", Qt::Key_Escape,
         march15, "03/15/2024"},
        {"left half typed: the date as it was", [](DateEdit& e) { e.selectAll(); }, "12/01/20",
         Qt::Key_Tab, march15, "03/15/2024"},
        {"a fifth year digit is refused", [](DateEdit& e) { e.selectAll(); }, "12/01/20267",
         std::nullopt, QDate(2026, 12, 1), "12/01/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next->setFocus(Qt::OtherFocusReason); // leaving ends any typing
        edit->setDate(march15);
        edit->setFocus(Qt::OtherFocusReason);
        c.select(*edit);
        // A '\b' in a key string is clicked as Backspace; every other character is clicked as its
        // own key.
        for (const char* key = c.keys; *key; ++key) {
            if (*key == '\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClick(edit, *key);
        }
        if (c.then)
            QTest::keyClick(c.then == Qt::Key_Tab ? static_cast<QWidget*>(&window) : edit, *c.then);
        EXPECT_EQ(edit->date(), c.date);
        EXPECT_EQ(shown(), c.text);
    }
}

// An impossible date typed in and then left must end the typing and bring back the previous date
// and its text.
TEST_F(DateField, LeavingAnUnfinishedDateGivesBackTheOldOne) {
    edit->selectAll();
    QTest::keyClicks(edit, "02/30/2026");
    EXPECT_TRUE(edit->isTyping());
    next->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(edit->isTyping());
    EXPECT_EQ(edit->date(), march15);
    EXPECT_EQ(shown(), "03/15/2024");
}

// Keys typed into the field itself, Tab included: what is set, what is shown,
// the note and where the focus is after.
TEST_F(DateField, TabLeavesAWholeDateAndStaysOnARefusedOne) {
    // A one-row table whose DAY holds march15; only the cases that allow an empty value bind the
    // editor to it.
    MemTable rows("rows", {"DAY"});
    rows.open();
    rows.append();
    rows.setValue("DAY", march15);
    rows.post();
    FieldBinder binder(rows);
    // The accepted years run from 1900 to next year, so both the refusal message and the last
    // allowed date are built from today's year.
    const int nextYear = QDate::currentDate().year() + 1;
    const QString range = QStringLiteral("The year must be from 1900 to %1.").arg(nextYear);
    // A refused date keeps the typed text and the focus and names its reason in refusal(); an
    // accepted one is set, and Tab moves on to next.
    const struct Case {
        const char* what;
        bool mayBeEmpty;
        QString keys;  // "^" is Ctrl+A, "$" the cursor put at the end, "\b" Backspace, "\t" Tab
        QVariant date; // in the row, or the editor's date where not bound
        QString text;
        QString note;
        bool left;
    } cases[] = {
        {"entered by Tab: one Tab leaves", false, "\t", march15, "03/15/2024", "", true},
        {"a whole date", false, "^12/01/2026\t", QDate(2026, 12, 1), "12/01/2026", "", true},
        {"no 30th of February", false, "^02/30/2026\t", march15, "02/30/2026",
         "No such date: 02/30/2026", false},
        {"no 13th month", false, "^13/01/2026\t", march15, "13/01/2026", "No such date: 13/01/2026",
         false},
        {"half a year", false, "^12/01/20\t", march15, "12/01/20", "No such date: 12/01/20", false},
        {"the year 3020", false, "^01/01/3020\t", march15, "01/01/3020", range, false},
        {"the year 1899", false, "^12/31/1899\t", march15, "12/31/1899", range, false},
        {"the end of next year", false, QStringLiteral("^12/31/%1\t").arg(nextYear),
         QDate(nextYear, 12, 31), QStringLiteral("12/31/%1").arg(nextYear), "", true},
        {"the first of 1900", false, "^01/01/1900\t", QDate(1900, 1, 1), "01/01/1900", "", true},
        {"emptied where a date is needed", false, "^\b\t", march15, "", "Type a date.", false},
        {"emptied where it may be empty", true, "^\b\t", QVariant(), " ", "", true},
        {"emptied at the end, Backspace by Backspace", true, "$\b\b\b\b\b\b\b\b\b\b\t", QVariant(),
         " ", "", true},
        {"one digit less, then retyped", false, "$\b5\t", QDate(2025, 3, 15), "03/15/2025", "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // DAY is reset to march15 before each case, so a value stored by one case does not carry
        // into the next.
        rows.edit();
        rows.setValue("DAY", march15);
        rows.post();
        // The empty text is cleared for each case; in the bound cases an emptied field is expected
        // to show a single space.
        edit->setSpecialValueText(QString());
        // Only cases that may be empty are bound to the row; the others check the editor's own
        // date.
        if (c.mayBeEmpty)
            binder.bindDate(edit, "DAY");
        edit->setDate(march15);
        // Focus arrives by Tab, as in the first case, where a single Tab leaves at once.
        edit->setFocus(Qt::TabFocusReason);
        for (const QChar key : c.keys) {
            if (key == QLatin1Char('$'))
                edit->findChild<QLineEdit*>()->end(false);
            else if (key == QLatin1Char('^'))
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            else if (key == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else if (key == QLatin1Char('\t'))
                QTest::keyClick(edit, Qt::Key_Tab);
            else
                QTest::keyClick(edit, key.toLatin1());
        }
        EXPECT_EQ(c.mayBeEmpty ? rows.value("DAY") : QVariant(edit->date()), c.date);
        EXPECT_EQ(shown(), c.text);
        EXPECT_EQ(edit->refusal(), c.note);
        // A refused date must keep the focus in the editor; an accepted one moves it to next.
        EXPECT_EQ(QApplication::focusWidget(), c.left ? static_cast<QWidget*>(next) : edit);
        // Escape gives back the date; the field is left for the next case.
        QTest::keyClick(edit, Qt::Key_Escape);
        next->setFocus(Qt::OtherFocusReason);
    }
}

TEST_F(DateField, AltDownOpensTheCalendarWithoutChangingTheDate) {
    // Alt+Down opens the calendar popup on the current date; hiding it again must not change the
    // date.
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(edit->calendarWidget(), nullptr);
    EXPECT_TRUE(edit->calendarWidget()->isVisible());
    EXPECT_EQ(edit->calendarWidget()->selectedDate(), march15);
    EXPECT_EQ(edit->date(), march15);
    edit->calendarWidget()->window()->hide();
    EXPECT_EQ(edit->date(), march15);
}

// A field that may be empty: typed over its empty text, the date goes into the row.
TEST_F(DateField, AnEmptyBoundFieldTakesAWholeDate) {
    MemTable rows("rows", {"DAY"});
    rows.open();
    rows.append();
    rows.post();
    FieldBinder binder(rows);
    binder.bindDate(edit, "DAY");
    // An unset DAY shows a single space, the editor's empty text, before any typing.
    ASSERT_EQ(shown(), " ");

    // Nothing is selected first: typing over the empty text is enough to set the row.
    QTest::keyClicks(edit, "12/01/2026");
    EXPECT_EQ(rows.value("DAY"), QVariant(QDate(2026, 12, 1)));
    EXPECT_EQ(shown(), "12/01/2026");
}

// Every date field of the program is this editor.
TEST(DateFields, ThePatientListTypesDatesWhole) {
    test::ScriptedMessages messages;
    Tdm_1 dm;
    PatientList list(dm, messages);
    // Both ends of the patient list's range must be this editor, with the MM/dd/yyyy format and a
    // calendar popup.
    for (QDateEdit* date : {list.dtFrom, list.dtTo}) {
        ASSERT_NE(qobject_cast<DateEdit*>(date), nullptr);
        EXPECT_EQ(date->displayFormat(), "MM/dd/yyyy");
        EXPECT_TRUE(date->calendarPopup());
        date->selectAll();
        QTest::keyClicks(date, "12/01/2026");
        EXPECT_EQ(date->date(), QDate(2026, 12, 1));
    }
}

TEST(DateFields, TheLastMenstruationPeriodTypesDatesWhole) {
    test::OpenSummary summary;
    ReasonPage page(summary.context);
    // The summary opens with OBAPPLICABLE set to "N"; the LMP editor must then be enabled.
    summary.open({{"OBAPPLICABLE", "N"}});
    page.enter();
    ASSERT_NE(qobject_cast<DateEdit*>(page.dtpLMP), nullptr);
    ASSERT_TRUE(page.dtpLMP->isEnabled());
    page.dtpLMP->selectAll();
    QTest::keyClicks(page.dtpLMP, "02/11/2024");
    // Typing into the page's editor is expected to write the date straight into qry_RFA's LMP
    // field.
    EXPECT_EQ(summary.dm.qry_RFA->value("LMP").toDate(), QDate(2024, 2, 11));
}

// Whole typing is supported only for fixed-width numeric formats without a time: one-digit month
// and day, month names and hh:mm are refused.
TEST(DateTyping, OnlyFixedNumericFormatsAreTypedWhole) {
    EXPECT_TRUE(DateTyping("MM/dd/yyyy").supported());
    EXPECT_TRUE(DateTyping("yyyy-MM-dd").supported());
    EXPECT_FALSE(DateTyping("M/d/yyyy").supported());
    EXPECT_FALSE(DateTyping("dd MMM yyyy").supported());
    EXPECT_FALSE(DateTyping("MM/dd/yyyy hh:mm").supported());

    DateTyping iso("yyyy-MM-dd");
    iso.begin(0);
    for (const QChar c : QStringLiteral("2026-2-3"))
        ASSERT_TRUE(iso.type(c));
    // "2026-2-3" already yields 3 February 2026, yet typing is not complete, since the day could
    // still take a second digit.
    EXPECT_FALSE(iso.complete()) << "the day may get a second digit";
    EXPECT_EQ(iso.date(QDate()), QDate(2026, 2, 3));
}

} // namespace
