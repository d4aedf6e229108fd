// What the CF4 printout is given to print: the print row, the validated
// orders, the drugs with their costs, the hospital's row and the choice of
// the long-diagnosis pages.
#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/SummaryFilters.h"
#include "forms/Cf4Preparation.h"
#include "support/OpenSummary.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Each test works on a freshly opened summary. The constructor gives its hospital a first company
// row, and TheHospitalsOwnRow relies on that row when it adds a second one.
class Cf4PreparationTest : public testing::Test {
protected:
    Cf4PreparationTest() { summary.hospital.addCompany(); }

    AdmissionId admission() const { return AdmissionId(summary.admission); }
    // Reads the print row's only row as text; a null value reads as an empty string, so untouched
    // fields are compared with "".
    QString printed(const char* field) { return data.tb_RFA.value(0, field).toString(); }
    // Builds a new Cf4Preparation over the summary's data module on each call, so it reads
    // whatever summary.open last loaded and writes into data.tb_RFA.
    void manageCheckBox() { Cf4Preparation(summary.dm).manageCheckBox(data.tb_RFA); }

    // Inserts one order of the open admission that passes the preparation's filters as it stands.
    // QVariantMap::insert of a map replaces equal keys, so a caller's {"VALIDATE", "N"} or another
    // HOSPITALRECNO overrides these defaults.
    void order(const QVariantMap& values) {
        QVariantMap row{
            {"HOSPITALRECNO", double(summary.admission)}, {"CANCELLED", "N"}, {"VALIDATE", "Y"}};
        row.insert(values);
        summary.hospital.insert("HIS_DOCTORSORDER", row);
    }

    // Appends to the data module's drug page, not to the database. Every row gets the same
    // quantity, form, dosage, frequency and route, so each expected MEDICINE text reads "2
    // TABLET(S), 500 MG, TID, ORAL" and only the name and total vary.
    void drug(const QString& generic, const QVariant& total) {
        MemTable& drugs = *summary.dm.tb_Drugs;
        drugs.open();
        drugs.append();
        drugs.setValue("GENERICDESCRIPTION", generic);
        drugs.setValue("QTY", 2);
        drugs.setValue("FORMDESCRIPTION", "tablet");
        drugs.setValue("DOSAGE", "500 mg");
        drugs.setValue("FREQ", "TID");
        drugs.setValue("ROUTE", "oral");
        drugs.setValue("TOTAL", total);
        drugs.post();
    }

    // Flattens the given columns of each row into "a | b", so one EXPECT_EQ checks both the rows'
    // contents and their order.
    QStringList rows(const Dataset& table, const QStringList& fields) {
        QStringList lines;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList values;
            for (const QString& field : fields)
                values << table.value(row, field).toString();
            lines << values.join(" | ");
        }
        return lines;
    }

    // summary must stay declared before data: members are initialised in declaration order, and
    // data is built from summary.dm.
    test::OpenSummary summary;
    // The print row manageCheckBox fills.
    Cf4Data data{summary.dm};
};

// Only an exact "Y" becomes the print mark "P"; "N", null, lowercase and empty all leave the field
// empty. Each case reopens the summary, and the print row must still hold exactly one row
// afterwards.
TEST_F(Cf4PreparationTest, OnlyYTicksAnItem) {
    struct Case {
        QVariant stored;
        QString printed;
    } cases[] = {{"Y", "P"}, {"N", ""}, {QVariant(), ""}, {"y", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        summary.open({{"FEVER", c.stored}, {"CHESTEN", c.stored}, {"GENAWAKE", c.stored}});
        manageCheckBox();
        ASSERT_EQ(data.tb_RFA.rowCount(), 1);
        for (const char* field : {"FEVER", "CHESTEN", "GENAWAKE"})
            EXPECT_EQ(printed(field), c.printed) << field;
    }
}

// Every check box of the summary's pages has its place in the print row.
TEST_F(Cf4PreparationTest, EveryCheckItemOfThePagesPrints) {
    // Ticks the column of every sign, and of each exam system's normal item and findings, with
    // "Y", then expects exactly those columns and no others to read "P".
    QStringList items;
    for (const auto& sign : signsAndSymptoms::signs())
        items << sign.column;
    for (int system = 0; system < examSystemCount; ++system) {
        items << examSystem(system).normal.column;
        for (const ExamItem& finding : examSystem(system).findings)
            items << finding.column;
    }
    QVariantMap all;
    for (const QString& item : items)
        all.insert(item, "Y");
    summary.open(all);
    manageCheckBox();

    QStringList ticked;
    for (const QString& field : data.tb_RFA.fieldNames())
        if (data.tb_RFA.value(0, field).toString() == "P")
            ticked << field;
    // Both lists are sorted because the print row's field order need not follow the pages'; only
    // the sets are compared.
    items.sort();
    ticked.sort();
    EXPECT_EQ(ticked, items);
    // The sum, 89, matches the check items the report test lays out, group by group: 36 signs, 2
    // general items, 8 HEENT, then 7, 7, 7, 4, 10 and 8 for chest, CVS, abdomen, GU, skin and
    // neuro.
    EXPECT_EQ(ticked.size(), 36 + 2 + 8 + 7 + 7 + 7 + 4 + 10 + 8);
}

TEST_F(Cf4PreparationTest, TextsAsTheyAreAndTheBloodPressureJoined) {
    // Texts go over unchanged, blanks at either end kept; the blood pressure joins SYSTOLIC and
    // DIALOTIC with "/", so 120 and 80 give "120/80".
    summary.open({{"SYSTOLIC", "120"},
                  {"DIALOTIC", "80"},
                  {"VITALHR", "88"},
                  {"VITALTEMP", "37.5"},
                  {"PAIN_SITE", "EPIGASTRIC"},
                  {"HEENOTH", "NASAL FLARING"},
                  {"NEUROOTHERS", "  TREMOR "}});
    manageCheckBox();
    EXPECT_EQ(printed("VITALBP"), "120/80");
    EXPECT_EQ(printed("VITALHR"), "88");
    EXPECT_EQ(printed("VITALTEMP"), "37.5");
    EXPECT_EQ(printed("PAIN_SITE"), "EPIGASTRIC");
    EXPECT_EQ(printed("HEENOTH"), "NASAL FLARING");
    EXPECT_EQ(printed("NEUROOTHERS"), "  TREMOR ");
    EXPECT_EQ(printed("VITALRR"), "");

    // With nothing stored, every field prints empty except the blood pressure. Its separator is
    // added regardless, so it prints "/" alone.
    summary.open({});
    manageCheckBox();
    EXPECT_EQ(printed("VITALBP"), "/") << "an empty blood pressure";
    for (const QString& field : data.tb_RFA.fieldNames())
        if (field != "VITALBP") {
            EXPECT_EQ(printed(qPrintable(field)), "") << qPrintable(field);
        }
}

// Orders print oldest first, with the date alone as month/day/year, and a 600-character order
// comes through uncut. The four rows that must be left out carry the earliest time of all, so any
// one that slipped through the filters would head the list.
TEST_F(Cf4PreparationTest, ValidatedUncancelledOrdersByTimeOrdered) {
    summary.open({});
    const qint64 other =
        summary.hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "OTHER"}, {"CANCELLED", "N"}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 12), QTime(14, 30))}, {"DOCTORSORDER", "CBC"}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 11), QTime(9, 0))}, {"DOCTORSORDER", "ADMIT"}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
           {"DOCTORSORDER", "NOT VALIDATED"},
           {"VALIDATE", "N"}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
           {"DOCTORSORDER", "NEVER VALIDATED"},
           {"VALIDATE", QVariant()}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
           {"DOCTORSORDER", "CANCELLED"},
           {"CANCELLED", "Y"}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
           {"DOCTORSORDER", "ANOTHER PATIENT"},
           {"HOSPITALRECNO", double(other)}});
    order({{"DATEORDERED", QDateTime(QDate(2024, 12, 31), QTime(23, 59))},
           {"DOCTORSORDER", QString(600, QChar('X'))}});

    const auto prepared = Cf4Preparation(summary.dm).cf4(admission());
    EXPECT_EQ(rows(prepared->tb_DocOrders, {"DATETIME", "DESCRIPTION"}),
              (QStringList{"03/11/2024 | ADMIT", "03/12/2024 | CBC",
                           "12/31/2024 | " + QString(600, QChar('X'))}));
}

// Totals get thousands separators and two decimals: 1234567 prints "1,234,567.00", 7.5 prints
// "7.50", and a null total prints "0.00".
TEST_F(Cf4PreparationTest, DrugCostsWithSeparatorsAndTwoDecimals) {
    summary.open({});
    drug("PARACETAMOL", 7.5);
    drug("CEFTRIAXONE", 1234.5);
    drug("ALBUMIN", 1234567);
    drug("WATER", QVariant());
    // Puts the drug page's cursor on the third drug, so the last check shows that the preparation
    // returns it to the first row.
    summary.dm.tb_Drugs->setCurrentRow(2);
    const auto prepared = Cf4Preparation(summary.dm).cf4(admission());
    EXPECT_EQ(rows(prepared->tb_Meds, {"GENERIC", "MEDICINE", "TOTAL"}),
              (QStringList{"PARACETAMOL | 2 TABLET(S), 500 MG, TID, ORAL | 7.50",
                           "CEFTRIAXONE | 2 TABLET(S), 500 MG, TID, ORAL | 1,234.50",
                           "ALBUMIN | 2 TABLET(S), 500 MG, TID, ORAL | 1,234,567.00",
                           "WATER | 2 TABLET(S), 500 MG, TID, ORAL | 0.00"}));
    EXPECT_EQ(summary.dm.tb_Drugs->currentRow(), 0) << "the drug page back on its first row";
}

// Each print starts empty: an admission without orders or drugs prints none,
// whatever the print before held.
TEST_F(Cf4PreparationTest, NoOrdersAndNoDrugsPrintNoRows) {
    // The first preparation proves the order and drug are read. The second, after the summary is
    // reopened and the drug page emptied, must give open tables with no rows rather than closed
    // tables or the first print's rows.
    summary.open({});
    order({{"DATEORDERED", QDateTime(QDate(2024, 3, 12), QTime(14, 30))}, {"DOCTORSORDER", "CBC"}});
    drug("PARACETAMOL", 7.5);
    const auto first = Cf4Preparation(summary.dm).cf4(admission());
    ASSERT_EQ(first->tb_DocOrders.rowCount(), 1);
    ASSERT_EQ(first->tb_Meds.rowCount(), 1);

    summary.open({});
    summary.dm.tb_Drugs->emptyTable();
    const auto second = Cf4Preparation(summary.dm).cf4(admission());
    EXPECT_TRUE(second->tb_DocOrders.isOpen());
    EXPECT_EQ(second->tb_DocOrders.rowCount(), 0);
    EXPECT_TRUE(second->tb_Meds.isOpen());
    EXPECT_EQ(second->tb_Meds.rowCount(), 0);
}

// brw_HCI is left filtered on the second company. After cf4 it holds one row, the constructor's
// company, so cf4 sets the hospital dataset itself.
TEST_F(Cf4PreparationTest, TheHospitalsOwnRow) {
    summary.hospital.addCompany("BRANCH CLINIC");
    summary.dm.brw_HCI->reopen(filters::byId(2));
    summary.open({});
    Cf4Preparation(summary.dm).cf4(admission());
    ASSERT_EQ(summary.dm.brw_HCI->rowCount(), 1);
    EXPECT_EQ(summary.dm.brw_HCI->text("HOSPITAL"), "ST. TEST GENERAL HOSPITAL");
}

TEST_F(Cf4PreparationTest, ADatabaseFailureEndsThePreparation) {
    summary.open({});
    // Renaming the orders table makes the order query fail; the DatabaseError must come out of cf4
    // rather than a printout without orders.
    summary.hospital.db().exec("ALTER TABLE HIS_DOCTORSORDER RENAME TO HIS_DOCTORSORDER_GONE");
    EXPECT_THROW(Cf4Preparation(summary.dm).cf4(admission()), DatabaseError);
}

// 108 characters still fit the normal boxes; blanks and control characters
// at either end do not count.
TEST_F(Cf4PreparationTest, TheLongLayoutFrom109Characters) {
    // A diagnosis longer than 108 characters picks the long layout, once blanks and control
    // characters at its ends are trimmed. Each diagnosis counts alone, so two of 108 stay normal.
    // Inner blanks count, so 54 + 1 + 54 = 109 is long.
    const QString d108(108, QChar('D'));
    const QString d109(109, QChar('D'));
    struct Case {
        const char* name;
        QVariant admitting;
        QVariant discharge;
        bool longLayout;
    } cases[] = {
        {"admitting 108", d108, "PNEUMONIA", false},
        {"admitting 109", d109, "PNEUMONIA", true},
        {"discharge 108", "FEVER", d108, false},
        {"discharge 109", "FEVER", d109, true},
        {"both 108", d108, d108, false},
        {"trailing blanks", d108 + "     ", QVariant(), false},
        {"blanks both ends", "  \t" + d108 + " \r\n", "FEVER", false},
        {"control characters", QString(QChar(0x01)) + d108 + QChar(0x1f) + QChar(0x7f), "FEVER",
         false},
        {"inner blanks count", QString(54, QChar('D')) + " " + QString(54, QChar('D')), "FEVER",
         true},
        {"none", QVariant(), QVariant(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // longDiagnosis takes no admission, so each case inserts its own admission record and
        // points brw_Patient at it before asking.
        const qint64 id =
            summary.hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "REYES"},
                                                           {"CANCELLED", "N"},
                                                           {"ADMITINGDIAGNOSIS", c.admitting},
                                                           {"PRINCIPALDIAGNOSIS", c.discharge}});
        summary.dm.brw_Patient->reopen(filters::patient(AdmissionId(id)));
        EXPECT_EQ(Cf4Preparation(summary.dm).longDiagnosis(), c.longLayout);
    }
}

} // namespace
