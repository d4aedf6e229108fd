// The physical-examination system table and the rules read from it, without
// a screen.
#include "data/Cf4Items.h"
#include "data/MemTable.h"
#include "data/Schema.h"
#include "editor/ExamCompleteness.h"
#include "editor/ExamRules.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// A summary row holding `values`, every examination column present.
class SummaryRow {
public:
    // Opens the one-table dataset, appends a single row, sets each given value and posts it, so
    // the dataset is left in Browse on that row with the values stored.
    explicit SummaryRow(const QVariantMap& values)
        : table_("rfa", columns()) {
        table_.open();
        table_.append();
        for (auto it = values.begin(); it != values.end(); ++it)
            table_.setValue(it.key(), it.value());
        table_.post();
    }
    Dataset& dataset() { return table_; }

private:
    // CF4POSTED comes first so a row can be marked posted; after it come the non-empty column
    // slots of every system, since a system's column list may hold empty entries.
    static QStringList columns() {
        QStringList names{"CF4POSTED"};
        for (int n = 0; n < examSystemCount; ++n)
            for (QLatin1StringView column : examSystem(n).columns)
                if (!column.isEmpty())
                    names << column;
        return names;
    }
    MemTable table_;
};

// Checks each system entry: its number equals its index, the normal box's column leads its column
// list, and its free-text column and each finding column appear in that list. Every non-empty
// column must exist in the HIS_PHICCF4 schema.
TEST(ExamSystems, EveryBoxAndTextSitsInItsSystemsRowAndIsAColumn) {
    QStringList headings;
    const schema::Table* summary = schema::findTable(QStringLiteral("HIS_PHICCF4"));
    ASSERT_NE(summary, nullptr);
    for (int n = 0; n < examSystemCount; ++n) {
        const ExamSystem& system = examSystem(n);
        SCOPED_TRACE(system.heading.data());
        headings << system.heading;
        EXPECT_EQ(system.number, n);
        EXPECT_EQ(system.columns[0], system.normal.column);
        QStringList named{system.others};
        for (const ExamItem& item : system.findings)
            named << item.column;
        for (const QString& column : named)
            EXPECT_TRUE(std::find(system.columns.begin(), system.columns.end(), column) !=
                        system.columns.end())
                << column.toStdString();
        // Empty slots are allowed; only a named column has to be in the summary table.
        for (QLatin1StringView column : system.columns)
            EXPECT_TRUE(column.isEmpty() || summary->column(column)) << column.data();
    }
    // Catalogue order fixes the indexes used elsewhere: 3 is GENERAL SURVEY and 5 is HEENT.
    EXPECT_EQ(headings, QStringList({"ABDOMEN", "CHEST/LUNGS", "CVS", "GENERAL SURVEY", "GU (IE)",
                                     "HEENT", "NEURO-EXAM", "SKIN/EXTREMITIES"}));
    QStringList vitals;
    // Column and item are joined with a space, so the one list checks both parts of each vital
    // sign and their order.
    for (const VitalSign& sign : vitalSigns())
        vitals << sign.column + " " + sign.item;
    EXPECT_EQ(vitals,
              QStringList({"SYSTOLIC BP SYSTOLIC", "DIALOTIC BP DIATOLIC", "VITALHR HEART RATE",
                           "VITALRR RESPIRATORY RATE", "VITALTEMP TEMPERATURE"}));
}

// A system is complete with its free text or any of its boxes ticked; older
// columns without a box do not count.
TEST(ExamSystems, ASystemIsCompleteWithATickedBoxOrItsText) {
    for (int n = 0; n < examSystemCount; ++n) {
        const ExamSystem& system = examSystem(n);
        SCOPED_TRACE(system.heading.data());
        struct Case {
            QVariantMap row;
            bool complete;
        };
        // Only "Y" counts as ticked: "N" on the normal box and the last finding leaves the system
        // incomplete. Text made only of spaces does not count either; any other text does.
        const Case cases[] = {
            {{}, false},
            {{{system.others, "  "}}, false},
            {{{system.others, "SEE NOTES"}}, true},
            {{{system.normal.column, "Y"}}, true},
            {{{system.normal.column, "N"}, {system.findings.back().column, "N"}}, false},
            {{{system.findings.back().column, "Y"}}, true},
        };
        for (const Case& c : cases) {
            // Each case builds a fresh one-row table, so no value carries over from an earlier
            // case.
            SummaryRow row(c.row);
            EXPECT_EQ(isExamSystemComplete(row.dataset(), n), c.complete)
                << QStringList(c.row.keys()).join(',').toStdString();
        }
    }
    // Each listed column is set to "Y" on its own; no system may count it as a tick.
    for (const char* withoutBox :
         {"CVSTACHY", "CVSBRAD", "HEENCOUGHDRY", "SKINSWELLING", "ABDOMINALPAIN"}) {
        SummaryRow row({{withoutBox, "Y"}});
        for (int n = 0; n < examSystemCount; ++n)
            EXPECT_FALSE(isExamSystemComplete(row.dataset(), n)) << withoutBox;
    }
}

// A box added to the catalogue needs its flag in the summary, a printed
// caption on the CF4 and, but for the general survey (sent as one value of
// its own), a library code for the electronic CF4; no column twice.
TEST(ExamSystems, EveryCheckItemIsAFlagPrintedAndCoded) {
    const schema::Table* summary = schema::findTable(QStringLiteral("HIS_PHICCF4"));
    ASSERT_NE(summary, nullptr);
    // Signs always need a code. Boxes need one except in system 3, the general survey by the
    // heading order above.
    std::vector<std::pair<ExamItem, bool>> items; // with whether it needs a code
    for (const signsAndSymptoms::Sign& sign : signsAndSymptoms::signs())
        items.emplace_back(sign, true);
    for (int n = 0; n < examSystemCount; ++n)
        for (const ExamItem& box : examSystem(n).boxes())
            items.emplace_back(box, n != 3);
    QSet<QString> columns;
    for (const auto& [item, coded] : items) {
        SCOPED_TRACE(item.column.data());
        const schema::Column* column = summary->column(item.column);
        ASSERT_NE(column, nullptr);
        // The column is one character wide, enough for a single flag letter.
        EXPECT_EQ(column->width, 1);
        EXPECT_FALSE(item.caption.isEmpty());
        EXPECT_FALSE(item.printed.cf4.isEmpty());
        // A code must be present exactly when one is needed, so a general-survey box that carries
        // a code fails as well.
        EXPECT_EQ(!item.ecf4Code.isEmpty(), coded);
        // The CF4 check-item lookup by column must find the item and agree on its caption.
        const Cf4CheckItem* found = cf4CheckItem(item.column);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->caption, item.caption);
        columns.insert(item.column);
    }
    // The set equals the item count only when no column appears twice among the signs and boxes.
    EXPECT_EQ(columns.size(), qsizetype(items.size()));
}

// CF4POSTED is "Y". Unticking HEENT's normal box and ticking a finding must leave all three
// enabling flags true. They must change no stored value and leave the dataset in Browse, which
// means no edit was started.
TEST(ExamSystems, ClicksChangeNothingOnAPostedSummary) {
    SummaryRow row({{"CF4POSTED", "Y"}, {"HEENTEN", "Y"}, {"HEENTPALE", "Y"}, {"HEENOTH", "X"}});
    ExamRules rules(row.dataset());
    rules.ManagePE(5, ExamRules::normalBox, false);
    rules.ManagePE(5, ExamRules::findingBox, true);
    EXPECT_EQ(rules.enabling(5), SystemEnabling({true, true, true}));
    EXPECT_EQ(row.dataset().value("HEENTPALE"), "Y");
    EXPECT_EQ(row.dataset().value("HEENOTH"), "X");
    EXPECT_EQ(row.dataset().state(), Dataset::State::Browse);
}

} // namespace
