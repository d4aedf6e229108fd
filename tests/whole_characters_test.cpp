// Texts cut to a column's width or to a number of characters keep every
// character whole: a character outside the basic plane is never split.
#include "data/WholeCharacters.h"
#include "support/QtPrinters.h"
#include "ward/DrugText.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

const QString smile = QStringLiteral("\U0001F600");

TEST(WholeCharacters, ACutToAWidthNeverSplitsACharacter) {
    const struct Case {
        QString text;
        int units;
        QString kept;
    } cases[] = {
        {"PARACETAMOL", 5, "PARAC"},
        {"ABC", 5, "ABC"},
        {"ABC", 0, ""},
        {"AB" + smile, 3, "AB"},
        {"AB" + smile, 4, "AB" + smile},
        {smile + smile + smile, 5, smile + smile},
        {"Ñ" + smile + "É", 2, "Ñ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::leftWhole(c.text, c.units), c.kept) << c.text.toStdString() << c.units;
        EXPECT_EQ(text::wholeCut(c.text, c.units), c.kept.size());
    }
}

TEST(WholeCharacters, TheFirstCharactersCountCharactersNotUnits) {
    const struct Case {
        QString text;
        int count;
        QString kept;
    } cases[] = {
        {"PARACETAMOL", 5, "PARAC"},
        {"AB", 5, "AB"},
        {smile + smile + smile + smile + smile + smile, 5, smile + smile + smile + smile + smile},
        {"a" + smile + "b", 2, "a" + smile},
        // A lone half, as a damaged text may hold, counts as one character.
        {QString(QChar(0xD83D)) + "AB", 2, QString(QChar(0xD83D)) + "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::firstCharacters(c.text, c.count), c.kept) << c.text.toStdString();
}

TEST(WholeCharacters, ADosageTooLongForItsColumnKeepsItsLastCharacterWhole) {
    bool cut = false;
    EXPECT_EQ(drugs::fitDosage("A" + smile.repeated(15), &cut), "A" + smile.repeated(14));
    EXPECT_TRUE(cut);
}

} // namespace
