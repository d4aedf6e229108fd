// A row's values as they are packed: each kind read back as it was given,
// with or without an arena, and rows that outlive the arena they came from.
#include "data/RowValues.h"

#include <QByteArray>
#include <QDateTime>
#include <gtest/gtest.h>
#include <limits>

using namespace kiv;

namespace {

// One of every kind a query hands over, nulls and empty texts among them.
QVariantList everyKind() {
    // Covers the edges of each kind: a typed null string at index 0 and a typed null int at index
    // 11, the lowest qlonglong, the highest qulonglong, a uint above the int range, two distinct
    // empty-looking texts at 8 and 9, accented text at 10, a date at 12 and bytes with a zero byte
    // at 13.
    return {QVariant(QMetaType::fromType<QString>()),
            int(-7),
            uint(4000000000U),
            qlonglong(std::numeric_limits<qlonglong>::min()),
            qulonglong(std::numeric_limits<qulonglong>::max()),
            -0.125,
            true,
            false,
            QString(),
            QStringLiteral(""),
            QStringLiteral("DELA PEÑA, ÁNGEL"),
            QVariant(QMetaType::fromType<int>()),
            QDateTime(QDate(2026, 12, 13), QTime(3, 0)),
            QByteArray("\0\1\2", 3)};
}

// Width must match before any index is read; for null values only nullness is compared, while
// every other value must keep both its metatype and its value, so an int read back as a qlonglong
// fails.
void expectRow(const RowValues& row, const QVariantList& values) {
    ASSERT_EQ(row.width(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& given = values.at(i);
        EXPECT_EQ(row.isNull(i), given.isNull()) << i;
        if (given.isNull())
            continue;
        EXPECT_EQ(row.at(i).metaType(), given.metaType()) << i;
        EXPECT_EQ(row.at(i), given) << i;
    }
}

TEST(RowValues, EveryKindReadsBackAsGivenWithOrWithoutAnArena) {
    const QVariantList values = everyKind();
    // Built with no arena, so this row must hold every value by itself.
    const RowValues alone(values.constData(), int(values.size()));
    expectRow(alone, values);

    RowArena arena;
    std::vector<RowValues> rows;
    for (int i = 0; i < 1000; ++i)
        rows.emplace_back(values.constData(), int(values.size()), std::vector<bool>{}, &arena);
    for (const RowValues& row : rows)
        expectRow(row, values);
    EXPECT_EQ(rows.front().textAt(10), QStringLiteral("DELA PEÑA, ÁNGEL"));
    // Index 12 is the QDateTime, which textAt does not return as text.
    EXPECT_TRUE(rows.front().textAt(12).isEmpty()) << "a date is no stored text";
}

TEST(RowValues, RowsOutliveTheirArenaAndChangeApartFromIt) {
    const QVariantList values{1, QStringLiteral("SMITH   "), QStringLiteral("ANNA  ")};
    const std::vector<bool> padded{false, true, false};
    std::vector<RowValues> rows;
    {
        RowArena arena;
        // All three rows are built in the inner scope, so the arena is gone before any read below
        // and the rows must carry their values apart from it.
        for (int i = 0; i < 3; ++i)
            rows.emplace_back(values.constData(), 3, padded, &arena);
    }
    // Column 1 is the only one flagged in padded, so its trailing spaces go while column 2 keeps
    // its own.
    EXPECT_EQ(rows[1].at(1), QVariant(QStringLiteral("SMITH"))) << "padding dropped";
    EXPECT_EQ(rows[1].at(2), QVariant(QStringLiteral("ANNA  "))) << "only where marked";

    rows[1].set(1, QStringLiteral("DELA CRUZ"));
    // The copy is taken from rows[2] before the erase; erasing rows[0] moves the edited row to
    // index 0, and pop_back destroys the source of the copy, which must still read SMITH and 1.
    RowValues copy = rows[2];
    rows.erase(rows.begin(), rows.begin() + 1);
    rows.pop_back();
    EXPECT_EQ(rows[0].at(1), QVariant(QStringLiteral("DELA CRUZ")));
    EXPECT_EQ(copy.at(1), QVariant(QStringLiteral("SMITH")));
    EXPECT_EQ(copy.at(0), QVariant(1));
}

// Beyond what a slot measures, a text is kept whole as another value.
TEST(RowValues, AVeryLongTextIsKeptWhole) {
    // 0x1000000 is 16,777,216 characters.
    const QString longText(0x1000000, QLatin1Char('A'));
    const QVariantList values{QStringLiteral("B"), longText};
    RowArena arena;
    const RowValues row(values.constData(), 2, {}, &arena);
    EXPECT_EQ(row.at(1).toString().size(), longText.size());
    // The short text beside the long one must come back unchanged.
    EXPECT_EQ(row.at(0), QVariant(QStringLiteral("B")));
}

} // namespace
