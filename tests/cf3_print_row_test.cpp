// The maternity record's print row: date digits, visit dates, the delivery
// time in its slot and the marks, from the record as it stands.
#include "data/DataModule.h"
#include "data/MemTable.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/Cf3Data.h"
#include "forms/Cf3PrintRow.h"
#include "forms/PrintSet.h"
#include "support/OpenEditor.h"

#include <QCheckBox>
#include <QDateTime>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The record columns the print row reads: sixteen named ones, OB_A..OB_I, MEDRISK_A..MEDRISK_K and
// the visit dates DOV_2..DOV_12.
QStringList recordFields() {
    QStringList fields{"IPC",
                       "CLIN_C_LMP",
                       "EXPDATEOFDEL",
                       "DELIVERYDATE",
                       "DELIVERYTIME",
                       "FOLLOWUPCONS",
                       "DEVORIENTATION",
                       "CLIN_A",
                       "CLIN_B",
                       "PERINEALWOUNDCARE_DONE",
                       "SIGNSOFPOSTPARTUM_DONE",
                       "BREASTFEEDING_DONE",
                       "FAMPLANNING_DONE",
                       "PROVFAMPLANNING_DONE",
                       "REFERREDTOPHYSICIAN_DONE",
                       "SCHEDOFFOLLOWUP_DONE"};
    for (char letter = 'A'; letter <= 'I'; ++letter)
        fields << QStringLiteral("OB_") + QLatin1Char(letter);
    for (char letter = 'A'; letter <= 'K'; ++letter)
        fields << QStringLiteral("MEDRISK_") + QLatin1Char(letter);
    for (int visit = 2; visit <= 12; ++visit)
        fields << QStringLiteral("DOV_%1").arg(visit);
    return fields;
}

class Cf3PrintRowTest : public testing::Test {
protected:
    // Fills the print row from a record holding `values`, all else null.
    void print(const QVariantMap& values) {
        // Emptying the table first leaves exactly one record for fill, with every column not in
        // `values` left null.
        record.emptyTable();
        record.append();
        for (auto [column, value] : values.asKeyValueRange())
            record.setValue(column, value);
        record.post();
        cf3PrintRow::fill(record, row);
        ASSERT_EQ(row.rowCount(), 1);
    }
    QString printed(const QString& field) const { return row.value(0, field).toString(); }
    // Joins the printed cells, writing "_" for each empty one, so a blank cell is visible in the
    // expected string.
    QString printed(const QStringList& fields) const {
        QString cells;
        for (const QString& field : fields)
            cells += printed(field).isEmpty() ? QStringLiteral("_") : printed(field);
        return cells;
    }
    // Each printed date spreads over eight cells: two for the month, two for the day and four for
    // the year.
    static QStringList digits(const QString& prefix) {
        QStringList cells;
        for (const char* cell : {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"})
            cells << prefix + QLatin1String(cell);
        return cells;
    }

    MemTable record{"qry_CF3", recordFields()};
    MemTable row{"tb_CF3", cf3PrintRow::fields()};
};

TEST_F(Cf3PrintRowTest, DatesPrintOneDigitPerCell) {
    print({{"IPC", QDate(2023, 10, 2)},
           {"CLIN_C_LMP", QDate(2024, 3, 7)},
           {"EXPDATEOFDEL", QDate(2024, 12, 12)},
           {"DELIVERYDATE", QDate(2024, 12, 1)},
           {"FOLLOWUPCONS", QVariant()}});
    // 2 October 2023 prints as 1,0,0,2,2,0,2,3, month first. A null FOLLOWUPCONS leaves all eight
    // SCHED cells empty.
    EXPECT_EQ(printed(digits("IPC")), "10022023");
    EXPECT_EQ(printed(digits("LMP")), "03072024");
    EXPECT_EQ(printed(digits("EDOD")), "12122024");
    EXPECT_EQ(printed(digits("DATEDEL")), "12012024");
    EXPECT_EQ(printed(digits("SCHED")), "________");
}

// The time goes into the AM or the PM slot only when a delivery date exists. Noon counts as PM,
// 00:10 prints as 12:10 AM, and a null time prints in neither slot.
TEST_F(Cf3PrintRowTest, DeliveryTimePrintsInItsSlotOnlyWithADate) {
    struct Case {
        QVariant date;
        QVariant time;
        QString am;
        QString pm;
    } cases[] = {
        {QDate(2024, 12, 1), QTime(14, 35), "", "02:35 PM"},
        {QDate(2024, 12, 1), QTime(9, 5), "09:05 AM", ""},
        {QDate(2024, 12, 1), QTime(12, 0), "", "12:00 PM"},
        {QDate(2024, 12, 1), QTime(0, 10), "12:10 AM", ""},
        // A null time is not midnight.
        {QDate(2024, 12, 1), QVariant(), "", ""},
        {QVariant(), QTime(14, 35), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString() + " " + c.time.toString().toStdString());
        print({{"DELIVERYDATE", c.date}, {"DELIVERYTIME", c.time}});
        EXPECT_EQ(printed("DATEDELTIMEAM"), c.am);
        EXPECT_EQ(printed("DATEDELTIMEPM"), c.pm);
    }
}

TEST_F(Cf3PrintRowTest, VisitDatesPrintMonthDayAndTwoDigitYear) {
    print({{"DOV_2", QDate(2023, 11, 5)}, {"DOV_12", QDate(2024, 1, 9)}});
    // Visits print a two-digit month, a two-digit day and the last two digits of the year: 5 Nov
    // 2023 gives 11, 05, 23. Visits with no date stay blank.
    EXPECT_EQ(printed({"DOV2M", "DOV2D", "DOV2Y"}), "110523");
    EXPECT_EQ(printed({"DOV12M", "DOV12D", "DOV12Y"}), "010924");
    for (int visit = 3; visit <= 11; ++visit)
        EXPECT_EQ(printed({QStringLiteral("DOV%1M").arg(visit), QStringLiteral("DOV%1D").arg(visit),
                           QStringLiteral("DOV%1Y").arg(visit)}),
                  "___")
            << visit;
}

// Only an upper-case "Y" prints "P"; lower-case "y", "N", empty and null all print nothing.
TEST_F(Cf3PrintRowTest, OnlyYMarks) {
    struct Case {
        QVariant stored;
        QString mark;
    } cases[] = {{"Y", "P"}, {"y", ""}, {"N", ""}, {"", ""}, {QVariant(), ""}};
    const QStringList marks{"VITAL_A",  "VITAL_B",  "OB_A",    "OB_I",       "MED_A",
                            "MED_K",    "PERINEAL", "SIGNS",   "BREASTFEED", "FAMPLANNING",
                            "PROVIDED", "REFERRED", "SCHEDULE"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        QVariantMap values;
        // Every flag column gets the same stored value; the date, time and visit columns are
        // skipped so that they stay null.
        for (const QString& column : recordFields())
            if (!column.contains("DOV") && !column.contains("DATE") && !column.contains("TIME") &&
                column != "IPC" && column != "CLIN_C_LMP" && column != "FOLLOWUPCONS")
                values.insert(column, c.stored);
        print(values);
        for (const QString& mark : marks)
            EXPECT_EQ(printed(mark), c.mark) << mark.toStdString();
    }
}

// Orientation always prints one of its two boxes: only "Y" ticks yes, and anything else, null
// included, ticks no.
TEST_F(Cf3PrintRowTest, AnUnansweredOrientationPrintsNo) {
    struct Case {
        QVariant stored;
        QString yes;
        QString no;
    } cases[] = {{"Y", "P", ""}, {"N", "", "P"}, {QVariant(), "", "P"}, {"y", "", "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        print({{"DEVORIENTATION", c.stored}});
        EXPECT_EQ(printed("ORIENT_YES"), c.yes);
        EXPECT_EQ(printed("ORIENT_NO"), c.no);
    }
}

TEST_F(Cf3PrintRowTest, EveryCellHasOneField) {
    print({});
    // Five dates of eight digits, eleven visits of three cells, the AM/PM delivery slots, yes/no
    // orientation, the two VITAL marks, nine OB marks, eleven MED marks and seven other marks: 106
    // fields. removeDuplicates returning 0 shows that no name repeats.
    EXPECT_EQ(cf3PrintRow::fields().size(), 5 * 8 + 11 * 3 + 2 + 2 + 2 + 9 + 11 + 7);
    EXPECT_EQ(cf3PrintRow::fields().removeDuplicates(), 0);
}

// The print row is built from the record as the pages hold it, saved or not.
TEST(Cf3Preparation, PrintsTheRecordAsItStands) {
    test::OpenEditor ui;
    ui.hospital.addCompany();
    const qint64 admission = ui.admit("CRUZ");
    ui.open(admission);
    // The CF3 button sits at index CF3 - 1 of documentButtons. Messages raised by opening the
    // document are taken off so they do not affect later steps.
    ui.editor.documentButtons.at(documents::CF3 - 1)->click();
    ui.messages.take();
    // The checkbox click and the visit date set on qry_CF3 are both left unposted, so the print
    // must read the record as the pages hold it.
    ui.editor.pages.at(Tf_RFA::PrenatalConsultation)->findChild<QCheckBox*>("OB_C")->click();
    ui.dm.qry_CF3->setValue("DOV_2", QDate(2023, 11, 5));

    const std::unique_ptr<PrintData> data = PrintSet::cf3(ui.dm, AdmissionId(admission));
    const MemTable& row = dynamic_cast<const Cf3Data&>(*data).tb_CF3;
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.value(0, "OB_C").toString(), "P");
    EXPECT_EQ(row.value(0, "OB_A").toString(), "");
    EXPECT_EQ(row.value(0, "DOV2M").toString() + row.value(0, "DOV2D").toString() +
                  row.value(0, "DOV2Y").toString(),
              "110523");
    // A CF3 record that was just created has no orientation answer, so it prints the "no" box.
    EXPECT_EQ(row.value(0, "ORIENT_NO").toString(), "P") << "a new record's orientation";
}

} // namespace
