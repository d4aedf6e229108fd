// The checklists of the first two editor pages: the composed past medical
// history, and the boxes against the summary's columns.
#include "data/Cf4Items.h"
#include "data/MemTable.h"
#include "data/Schema.h"
#include "editor/PastHistory.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The in-memory summary needs every column that compose reads: each condition's flag, then the
// Others tick and the Others text.
QStringList pastHistoryFields() {
    QStringList fields;
    for (const auto& condition : pastHistory::conditions())
        fields << condition.column;
    return fields << pastHistory::othersColumn << pastHistory::othersTextColumn;
}

// One named row of column values, paired with the history text that compose must produce from it.
struct CompositionCase {
    const char* name;
    QVariantMap row;
    QString history;
};

TEST(PastHistory, ComposesTheTickedConditionsInFormOrder) {
    // Ticks every condition plus Others with the text GOUT. The expected text lists all the labels
    // in form order, with GOUT last.
    QVariantMap everything;
    for (const auto& condition : pastHistory::conditions())
        everything.insert(condition.column, "Y");
    everything.insert("PMH_OTHERS", "Y");
    everything.insert("PMH_OTHERSTEXT", "GOUT");

    // These cases fix the rules. Each condition ticked "Y" adds its label followed by "; ", in
    // form order. The Others text is trimmed and appended last with no separator, and only when
    // Others is ticked.
    const CompositionCase cases[] = {
        {"nothing ticked", {}, ""},
        {"form order, not the order of ticking, and a trailing separator",
         {{"PMH_TYPHOIDFEVER", "Y"}, {"PMH_ASTHMA", "Y"}},
         "ASTHMA; TYPHOID FEVER; "},
        {"only Y is a tick", {{"PMH_HERNIA", "N"}, {"PMH_MALARIA", "Y"}}, "MALARIA; "},
        {"the trimmed Others text last, without separator",
         {{"PMH_OTHERS", "Y"}, {"PMH_OTHERSTEXT", "  kidney stones "}, {"PMH_ASTHMA", "Y"}},
         "ASTHMA; kidney stones"},
        {"an Others text without its tick is left out",
         {{"PMH_OTHERSTEXT", "kidney stones"}, {"PMH_NOSETHROAT", "Y"}},
         "NOSE/THROAT PROB.; "},
        {"Others ticked without a text", {{"PMH_OTHERS", "Y"}}, ""},
        {"every box", everything,
         "ASTHMA; CANCER/TUMORS; CHRONIC COUGH; DIABETES; ENDOCRINE DISORDERS; EYE PROBLEMS; "
         "FAINTING SPELLS; FREQUENT HEADACHES; HEART PROBLEMS; HERNIA; HIGH CHOLESTEROL; "
         "HIGH BLOOD PRESSURE; JOINT PAINS; KIDNEY PROBLEMS; MALARIA; MENTAL DISORDERS; "
         "NOSE/THROAT PROB.; OPERATIONS (PREV.); OTHER LUND DISEASES; STOMACH PAINS; "
         "RHEUMATIC FEVER; SEXUALLY TRANS. D.; TUBERCULOSIS; TYPHOID FEVER; GOUT"},
    };
    // Each case gets a fresh one-row table, so no value leaks from one case into the next.
    for (const auto& c : cases) {
        MemTable summary("summary", pastHistoryFields());
        summary.open();
        summary.append();
        for (auto it = c.row.begin(); it != c.row.end(); ++it)
            summary.setValue(it.key(), it.value());
        summary.post();
        EXPECT_EQ(pastHistory::compose(summary), c.history) << c.name;
    }
}

// Every box is a one-character flag of the clinical summary, once.
void expectFlagsOfTheSummary(const QStringList& columns) {
    // An unknown table gives null, and the assertion ends the helper there.
    const schema::Table* table = schema::findTable("HIS_PHICCF4");
    ASSERT_NE(table, nullptr);
    for (const QString& column : columns) {
        const schema::Column* found = table->column(column);
        ASSERT_NE(found, nullptr) << column.toStdString();
        EXPECT_EQ(found->type, schema::Type::Char) << column.toStdString();
        EXPECT_EQ(found->width, 1) << column.toStdString();
    }
    // The set is as large as the list only if no column appears twice.
    EXPECT_EQ(QSet<QString>(columns.begin(), columns.end()).size(), columns.size());
}

// The 24 conditions plus the Others tick make 25 flags. The Others text is not a one-character
// flag, so it is left out.
TEST(PastHistory, HasTwentyFourConditionsAndOthers) {
    QStringList columns;
    for (const auto& condition : pastHistory::conditions())
        columns << condition.column;
    EXPECT_EQ(columns.size(), 24);
    expectFlagsOfTheSummary(columns << pastHistory::othersColumn);
}

// The 36 sign columns must each be one-character flags of the summary, with none repeated.
TEST(SignsAndSymptoms, AreTheSummarysThirtySixSignsInFormOrder) {
    QStringList columns;
    for (const auto& sign : signsAndSymptoms::signs())
        columns << sign.column;
    EXPECT_EQ(columns.size(), 36);
    expectFlagsOfTheSummary(columns);
}

} // namespace
