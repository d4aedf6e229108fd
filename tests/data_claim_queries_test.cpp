// The eClaims reads: one admission or a range of discharge days, each set
// in one statement, on both database paths; and their text as SQL Server
// takes it.
#include "data/ClaimQueries.h"
#include "data/Dialect.h"
#include "support/ClaimFixture.h"
#include "support/TestHospital.h"
#include "support/TsqlCheck.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

using test::ClaimFixture;

// Row counts of the six per-admission result sets. The defaulted equality lets one comparison
// check them all and print both sides on a mismatch.
struct Counts {
    int admissions, summaries, orders, drugs, sales, returns;
    friend bool operator==(const Counts&, const Counts&) = default;
};

Counts countsOf(const ClaimQueries& reads) {
    return {reads.admissions().rowCount(), reads.summaries().rowCount(),
            reads.orders().rowCount(),     reads.drugs().rowCount(),
            reads.sales().rowCount(),      reads.returns().rowCount()};
}

TEST(DataClaimQueries, OneAdmissionOrTheDischargesOfADayRange) {
    test::TestHospital hospital;
    ClaimFixture fixture(hospital);
    // Discharged the day after the range, and one cancelled inside it.
    fixture.addAdmission({{"DATETIMEDISCHARGED", ClaimFixture::at(5, 0)}}, {});
    // A cancelled admission must appear neither for the day range nor in the counts.
    fixture.addAdmission({{"CANCELLED", "Y"}}, {});
    // Adds a sales return with one detail line of quantity 2 against the fixture admission, which
    // the returns set must then hold.
    hospital.insert("HIS_SALESRETURN", {{"REFID", fixture.admission}, {"CANCELLED", "N"}});
    hospital.insert("HIS_SALESRETURNDETAIL",
                    {{"HEADERID", hospital.scalar("SELECT MAX(ID) FROM HIS_SALESRETURN")},
                     {"ITEMINVID", 7001},
                     {"QTY", 2},
                     {"SOAID", 4}});
    // A cancelled doctor's order tied to the same admission.
    hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", fixture.admission},
                                         {"CANCELLED", "Y"},
                                         {"VALIDATE", "Y"},
                                         {"DATEORDERED", ClaimFixture::at(2, 9)}});
    ClaimQueries reads;
    reads.open(&hospital.db(), ClaimScope::one(AdmissionId(fixture.admission)));
    // The single admission and its one discharge day must give identical counts, so the cancelled
    // admission and the one discharged on the fifth are left out of the range.
    EXPECT_EQ(countsOf(reads), (Counts{1, 1, 4, 2, 1, 1}));
    EXPECT_EQ(reads.sales().value(0, "QTY").toDouble(), 10);
    EXPECT_EQ(reads.returns().value(0, "QTY").toDouble(), 2);
    EXPECT_EQ(reads.hospital().value(0, "PHICACCREDITATIONNO").toString(), "H91234567");

    reads.open(&hospital.db(), ClaimScope::discharged(QDate(2026, 3, 4), QDate(2026, 3, 4)));
    EXPECT_EQ(countsOf(reads), (Counts{1, 1, 4, 2, 1, 1}));
    EXPECT_EQ(reads.admissions().value(0, "ID").toLongLong(), fixture.admission);
    // Widening the range to the fifth adds the admission discharged that day, giving two.
    reads.open(&hospital.db(), ClaimScope::discharged(QDate(2026, 3, 4), QDate(2026, 3, 5)));
    EXPECT_EQ(reads.admissions().rowCount(), 2);
}

// Read in slices of a few hundred items, each its own statement: none may be lost
// at a slice's edge, and an ID without a row has no description.
TEST(DataClaimQueries, TheDescriptionsOfManyItems) {
    test::TestHospital hospital;
    QList<qint64> items;
    // 1001 items span several slices, so ids 500, 501, 1000 and 1001 fall at or beside the edges
    // of a slice.
    for (qint64 id = 1; id <= 1001; ++id) {
        hospital.insert("INV_DESCRIPTION",
                        {{"ID", id}, {"DESCRIPTION", QStringLiteral("ITEM %1  ").arg(id)}});
        items << id;
    }
    // An id with no INV_DESCRIPTION row, which must be absent from the result rather than mapped
    // to an empty text.
    items << 5000;
    ClaimQueries reads;
    reads.open(&hospital.db(), ClaimScope::one(AdmissionId(1)));
    const QHash<qint64, QString> descriptions = reads.itemDescriptions(items);
    EXPECT_EQ(descriptions.size(), 1001);
    for (const qint64 id : {1, 500, 501, 1000, 1001})
        EXPECT_EQ(descriptions.value(id), QStringLiteral("ITEM %1").arg(id)) << id;
    EXPECT_FALSE(descriptions.contains(5000));
}

TEST(DataClaimQueries, TheStatementsAreTsql) {
    test::TestHospital hospital;
    ClaimQueries reads;
    const std::unique_ptr<Dialect> server = Dialect::sqlServer();
    QStringList statements;
    for (const ClaimScope& scope :
         {ClaimScope::one(AdmissionId(1)),
          ClaimScope::discharged(QDate(2026, 3, 1), QDate(2026, 3, 31))}) {
        reads.open(&hospital.db(), scope);
        // Both scopes are opened so the per-admission and the date-range form of every statement
        // are checked once translated for SQL Server.
        for (const Query* query :
             {&reads.admissions(), &reads.summaries(), &reads.orders(), &reads.drugs(),
              &reads.sales(), &reads.returns(), &reads.hospital()})
            statements << server->translate(query->sqlText());
    }
    const QStringList faults = test::tsqlFaults(statements);
    for (int i = 0; i < statements.size(); ++i)
        EXPECT_EQ(faults.value(i), "") << statements.at(i).toStdString();
}

} // namespace
} // namespace kiv
