// The typing filter on every free-text field of the first two editor pages.
#include "editor/ReasonPage.h"
#include "editor/SignsPage.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ui/TypingFilter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Fields on these pages are either QPlainTextEdit memos or QLineEdits; anything that is not a memo
// is read as a line edit.
QString textOf(const QWidget* field) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        return memo->toPlainText();
    return qobject_cast<const QLineEdit*>(field)->text();
}

// One row per field: keys are typed after whatever the field already holds, kept is the part that
// must survive, and warnings counts the warnings expected, one per refused character.
struct TypingCase {
    const char* column;
    QString keys;
    QString kept; // what the field gains
    int warnings;
};

TEST(EditorTyping, QuotesAmpersandAndLessThanAreRefusedWithAWarningEach) {
    test::OpenSummary summary;
    summary.open(
        {{"OBAPPLICABLE", "N"}, {"PMH_OTHERS", "Y"}, {"PAIN", "Y"}, {"PERTINENT_OTHERS", "Y"}});
    ReasonPage reason(summary.context);
    SignsPage signs(summary.context);
    reason.enter();
    signs.enter();

    // For example "a<b&c'd\"e" holds four refused characters, so the field gains "abcde" with four
    // warnings; in "gout & HPN" only the ampersand goes, so both spaces stay.
    const TypingCase cases[] = {
        {"CHIEFCOMPLAINT", "\"cough\"", "cough", 2},
        {"HISTORYOFPRESENTILLNESS", "patient's fever", "patients fever", 1},
        {"HISTORYOFPRESENTILLNESS", " T 38.5C (axilla), BP 120/80; #2 - ok!?",
         " T 38.5C (axilla), BP 120/80; #2 - ok!?", 0},
        {"PMH_OTHERSTEXT", "gout & HPN", "gout  HPN", 1},
        {"GRAVIDITY", "<3", "3", 1},
        {"PARITY", "2", "2", 0},
        {"FULLTERM", "1'", "1", 1},
        {"PREMATURE", "0\"", "0", 1},
        {"ABORTION", "&1", "1", 1},
        {"LIVING", "1<", "1", 1},
        {"PAIN_SITE", "l'arm", "larm", 1},
        {"PERTINENT_OTHERS_STATE", "a<b&c'd\"e", "abcde", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Object names equal the column names, so each field is looked up on the reason page first
        // and then on the signs page.
        QWidget* field = reason.findChild<QWidget*>(c.column);
        if (!field)
            field = signs.findChild<QWidget*>(c.column);
        ASSERT_NE(field, nullptr);
        const QString before = textOf(field);
        QTest::keyClicks(field, c.keys);
        EXPECT_EQ(textOf(field), before + c.kept);
        // take() hands over what has been collected so far, so each case checks only the warnings
        // its own keys raised.
        EXPECT_EQ(summary.messages.take(),
                  QStringList(c.warnings, "warning: " + TypingFilter::warningText()));
    }
    EXPECT_EQ(TypingFilter::warningText(),
              "System cannot allow these special characters! [&,<,\",']");
}

} // namespace
