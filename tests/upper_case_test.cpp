// The one upper-casing validator of every capitals-only box.
#include "admin/UserTemp.h"
#include "app/PatientList.h"
#include "data/DataModule.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "ui/UpperCaseValidator.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(UpperCase, OnlyCapitalsOfTheSameLengthReplaceALetter)
{
    // toUpper replaces a character only when its capital has the same length. ß and the fi
    // ligature stay as they are, since their capitals are longer. A letter outside the first plane
    // is a surrogate pair and becomes another pair of the same size.
    const struct Case {
        const char* what;
        QString typed;
        QString shown;
    } cases[] = {
        {"plain letters", u"dela cruz"_qs, u"DELA CRUZ"_qs},
        {"sharp s has no one-letter capital", u"straße"_qs, u"STRAßE"_qs},
        {"Latin letters with marks", u"peñafrancia niño"_qs, u"PEÑAFRANCIA NIÑO"_qs},
        {"a ligature would grow", u"\uFB01le"_qs, u"\uFB01LE"_qs},
        {"a capital outside the first plane", u"\U00010428x"_qs, u"\U00010400X"_qs},
        {"digits and signs stay", u"o'neil-2 #5"_qs, u"O'NEIL-2 #5"_qs},
        {"capitals stay", u"ABC"_qs, u"ABC"_qs},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UpperCaseValidator::toUpper(c.typed), c.shown);
        // The size is checked for every case, so each position in the typed text keeps its place
        // after upper-casing.
        EXPECT_EQ(UpperCaseValidator::toUpper(c.typed).size(), c.typed.size());
    }
}

// Every capitals-only box of the program, typed into as a user does.
TEST(UpperCase, TypingKeepsTheTextAndTheCursorInEveryBox)
{
    test::ScriptedMessages messages;
    Tdm_1 dm;
    PatientList list(dm, messages);
    Tf_UserTemp credentials(dm);
    const struct Box {
        const char* what;
        QLineEdit* edit;
    } boxes[] = {
        {"patient search", list.edtSearch},
        {"user name", credentials.edtUserName},
        {"account name", credentials.edtName},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.what);
        QLineEdit& edit = *box.edit;
        edit.clear();
        // ß has no one-letter capital, so "straße" shows as STRAßE, and the cursor ends after all
        // six characters.
        QTest::keyClicks(&edit, "straße");
        EXPECT_EQ(edit.text(), u"STRAßE"_qs);
        EXPECT_EQ(edit.cursorPosition(), 6);

        // Typing in the middle lands where the cursor is.
        edit.setText("AB");
        edit.setCursorPosition(1);
        QTest::keyClicks(&edit, "ßx");
        EXPECT_EQ(edit.text(), u"AßXB"_qs);
        EXPECT_EQ(edit.cursorPosition(), 3);
    }
}

} // namespace
