// The drugs-and-medicines record: generation from the pharmacy's sales less
// returns, saving, loading and deleting, as the working table and the
// database show them.
#include "data/DatabaseError.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ward/DrugRecord.h"
#include "ward/DrugText.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// A successful generation ends with this box, and generate() requires it to be the only box.
const QString complete = QStringLiteral("information: Generating medicine record complete.");

// Each test starts from an open summary with OPD set to N, one company, a user named JOY NURSE,
// the ORAL route and the TAB unit. Generated rows show these names, and tb_Drugs is opened as the
// working table that the record fills.
class DrugRecordTest : public ::testing::Test {
protected:
    DrugRecordTest() {
        summary.hospital.addCompany();
        summary.open({{QStringLiteral("OPD"), QStringLiteral("N")}});
        user = summary.hospital.insert(QStringLiteral("USERADMIN"),
                                       {{QStringLiteral("NAME"), QStringLiteral("JOY NURSE")},
                                        {QStringLiteral("CANCELLED"), QStringLiteral("N")}});
        route = summary.hospital.insert(QStringLiteral("INV_ROUTE"),
                                        {{QStringLiteral("NAME"), QStringLiteral("ORAL")},
                                         {QStringLiteral("CANCELLED"), QStringLiteral("N")}});
        unit = summary.hospital.insert(QStringLiteral("INV_ITEMUNIT"),
                                       {{QStringLiteral("NAME"), QStringLiteral("TAB")}});
        summary.dm.tb_Drugs->open();
    }

    // Wraps the summary's raw admission id for the DrugRecord calls.
    AdmissionId admission() const { return AdmissionId(summary.admission); }

    // An inventory item with a library entry (`generic` may be null), or
    // without one when `code` is empty; returns its INV_INVENTORY id.
    qint64 item(const QString& code, const QVariant& generic,
                const QString& strength = QStringLiteral("500 mg")) {
        // A coded item links library rows through derived codes. For code A1 the medicine row is
        // DRUG A1, with GA1, SA1 and FA1 as its generic, strength and form codes, so its dosage
        // reads "500 mg TABLET(s)" from strength plus form. An uncoded item instead stores its
        // name in INV_GENERIC and points GENERICID at it.
        auto& h = summary.hospital;
        QVariantMap description{{QStringLiteral("DESCRIPTION"), QStringLiteral("ITEM ") + code},
                                {QStringLiteral("INVUNITID"), unit},
                                {QStringLiteral("ROUTEID"), route},
                                {QStringLiteral("CANCELLED"), QStringLiteral("N")}};
        if (code.isEmpty()) {
            description.insert(
                QStringLiteral("GENERICID"),
                h.insert(QStringLiteral("INV_GENERIC"), {{QStringLiteral("NAME"), generic}}));
        } else {
            description.insert(QStringLiteral("MEDICINECODE"), code);
            h.insert(QStringLiteral("LIB_MEDICINE"),
                     {{QStringLiteral("DRUGCODE"), code},
                      {QStringLiteral("DRUGDESCRIPTION"), QStringLiteral("DRUG ") + code},
                      {QStringLiteral("GENCODE"), QStringLiteral("G") + code},
                      {QStringLiteral("STRENGTHCODE"), QStringLiteral("S") + code},
                      {QStringLiteral("FORMCODE"), QStringLiteral("F") + code}});
            // A null generic leaves the G-code pointing at no LIB_GENERIC row, and the generated
            // name then falls back to the DRUG description.
            if (!generic.isNull())
                h.insert(QStringLiteral("LIB_GENERIC"),
                         {{QStringLiteral("GENERICCODE"), QStringLiteral("G") + code},
                          {QStringLiteral("GENERICDESCRIPTION"), generic}});
            h.insert(QStringLiteral("LIB_STRENGTH"),
                     {{QStringLiteral("STRENGTHCODE"), QStringLiteral("S") + code},
                      {QStringLiteral("STRENGTHDESCRIPTION"), strength}});
            h.insert(QStringLiteral("LIB_FORM"),
                     {{QStringLiteral("FORMCODE"), QStringLiteral("F") + code},
                      {QStringLiteral("FORMDESCRIPTION"), QStringLiteral("TABLET")}});
        }
        const qint64 inventoryDescription =
            h.insert(QStringLiteral("INV_DESCRIPTION"), description);
        // descriptionOf maps each INV_INVENTORY id to its INV_DESCRIPTION id. QMap keeps its keys
        // sorted, so lastKey() is the largest inventory id so far, and that is returned as the new
        // item's id.
        descriptionOf.insert(h.insert(QStringLiteral("INV_INVENTORY"),
                                      {{QStringLiteral("INVDESCRIPTIONID"), inventoryDescription}}),
                             inventoryDescription);
        return descriptionOf.lastKey();
    }

    // Each call records a separate sale: a fresh HIS_SALES header for the admission with one
    // detail line whose AMOUNT is qty * price, for example 10 at 12.5 gives 125. The TID frequency
    // reappears in generated rows.
    void sell(qint64 inventory, double qty, double price = 10) {
        auto& h = summary.hospital;
        const qint64 sale = h.insert(QStringLiteral("HIS_SALES"),
                                     {{QStringLiteral("REFID"), summary.admission},
                                      {QStringLiteral("CANCELLED"), QStringLiteral("N")},
                                      {QStringLiteral("TRANSTYPEID"), 1}});
        h.insert(QStringLiteral("HIS_SALESDETAIL"),
                 {{QStringLiteral("HEADERID"), sale},
                  {QStringLiteral("ITEMINVID"), inventory},
                  {QStringLiteral("QTY"), qty},
                  {QStringLiteral("PRICE"), price},
                  {QStringLiteral("AMOUNT"), qty * price},
                  {QStringLiteral("FREQ"), QStringLiteral("TID")},
                  {QStringLiteral("FREQID"), 3},
                  {QStringLiteral("SOAID"), 4}});
    }

    // A return is a fresh HIS_SALESRETURN header with one detail line, and generation subtracts
    // its QTY from the item's sales.
    void giveBack(qint64 inventory, double qty) {
        auto& h = summary.hospital;
        const qint64 header = h.insert(QStringLiteral("HIS_SALESRETURN"),
                                       {{QStringLiteral("REFID"), summary.admission},
                                        {QStringLiteral("CANCELLED"), QStringLiteral("N")}});
        h.insert(QStringLiteral("HIS_SALESRETURNDETAIL"), {{QStringLiteral("HEADERID"), header},
                                                           {QStringLiteral("ITEMINVID"), inventory},
                                                           {QStringLiteral("QTY"), qty},
                                                           {QStringLiteral("SOAID"), 4}});
    }

    // take() empties the box list, so later checks see only the boxes raised after this
    // generation.
    void generate() {
        record.GenerateExecute(admission(), user);
        EXPECT_EQ(summary.messages.take(), QStringList{complete});
    }

    // The working table's rows, one text per row.
    QStringList working(const QStringList& fields) {
        // Reads tb_Drugs row by row through value(row, field). A field listed twice appears twice
        // in the row text.
        QStringList rows;
        MemTable& tb = *summary.dm.tb_Drugs;
        for (int row = 0; row < tb.rowCount(); ++row) {
            QStringList values;
            for (const QString& field : fields)
                values << tb.value(row, field).toString();
            rows << values.join(QStringLiteral(" | "));
        }
        return rows;
    }

    // The stored rows, one text per row in ID order.
    QStringList stored(const QString& columns, const QString& where = QStringLiteral("1 = 1")) {
        // columns and where go into the SQL as plain text. ORDER BY ID lists the rows in insertion
        // order.
        QSqlQuery query = summary.hospital.db().exec(QStringLiteral("SELECT ") + columns +
                                                     QStringLiteral(" FROM HIS_PHICDRUGS WHERE ") +
                                                     where + QStringLiteral(" ORDER BY ID"));
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values << query.value(c).toString();
            rows << values.join(QStringLiteral(" | "));
        }
        return rows;
    }

    // summary is declared before record, so it is constructed first and record can take its dm and
    // messages.
    test::OpenSummary summary;
    DrugRecord record{summary.dm, summary.messages};
    // These row ids come from the constructor. GENERATEDBY stores the user id, while the working
    // table shows the user's NAME.
    qint64 user = 0;
    qint64 route = 0;
    qint64 unit = 0;
    QMap<qint64, qint64> descriptionOf;
};

// sold holds one sale line per entry, each at price 10. rows is the expected QTY | QTY | COST |
// TOTAL text, and it is empty when nothing is left.
struct QuantityCase {
    QList<double> sold;
    double returned;
    QStringList rows;
};

// Net quantity is sales less returns, rounded half to even: 10 - 3 = 7; 5 - 5 = 0 gives no row;
// 2.5 rounds to 2 and 3.5 to 4; 3.5 - 1.5 = 2; 2 + 2 - 1 = 3. TOTAL sums the sales amounts only,
// so 3.5 * 10 = 35 even with 1.5 returned, and two lines of 2 * 10 give 40.
TEST_F(DrugRecordTest, QuantitiesAreRoundedHalfToEvenAndReturnsSubtracted) {
    const QList<QuantityCase> cases{
        {{10}, 3, {"7 | 7 | 10 | 100"}},   {{5}, 5, {}},
        {{2.5}, 0, {"2 | 2 | 10 | 25"}},   {{3.5}, 0, {"4 | 4 | 10 | 35"}},
        {{3.5}, 1.5, {"2 | 2 | 10 | 35"}}, {{2, 2}, 1, {"3 | 3 | 10 | 40"}},
    };
    for (const QuantityCase& c : cases) {
        // Every case clears the working table and all sale and return lines, so only its own lines
        // count. Its item code C0, C1, ... comes from descriptionOf.size(), so each case gets a
        // new item.
        summary.dm.tb_Drugs->emptyTable();
        summary.hospital.db().exec(QStringLiteral("DELETE FROM HIS_SALESDETAIL"));
        summary.hospital.db().exec(QStringLiteral("DELETE FROM HIS_SALESRETURNDETAIL"));
        const qint64 inventory =
            item(QStringLiteral("C%1").arg(descriptionOf.size()), QStringLiteral("PARACETAMOL"));
        for (double qty : c.sold)
            sell(inventory, qty);
        if (c.returned > 0)
            giveBack(inventory, c.returned);
        generate();
        // QTY, the dosage's own count is not used for generic items: the
        // total is the summed sales amount, returns not deducted.
        const QStringList rows = working({"QTY", "QTY", "COST", "TOTAL"});
        EXPECT_EQ(rows, c.rows) << "sold " << c.sold.size() << " lines, returned " << c.returned;
    }
}

// Ten sold at 12.50 less three returned leaves 7. TOTALCOST prints the sales total 10 * 12.50 =
// 125.00 next to the unit price and the net quantity. DOSAGECUT N means the dosage needed no
// shortening. Generation fills only the working table; HIS_PHICDRUGS stays empty until a save.
TEST_F(DrugRecordTest, ACodedItemCarriesItsLibraryTextsAndTheSale) {
    const qint64 inventory = item(QStringLiteral("A1"), QStringLiteral("AMOXICILLIN"));
    sell(inventory, 10, 12.5);
    giveBack(inventory, 3);
    generate();
    EXPECT_EQ(
        working({"GENERICDESCRIPTION", "DRUGCODE", "QTY", "DOSAGE", "FREQ", "ROUTE", "NOGENERIC",
                 "GENERATEDBY", "DOSAGECUT"}),
        QStringList{"AMOXICILLIN | A1 | 7 | 500 mg TABLET(s) | TID | ORAL | N | JOY NURSE | N"});
    EXPECT_EQ(summary.dm.tb_Drugs->value(0, "TOTALCOST").toString(),
              "Php 125.00 (P12.50 X 7 TABLET(S))");
    EXPECT_TRUE(stored("ID").isEmpty()) << "generation writes nothing";
}

// Without a LIB_GENERIC row, the name falls back to the medicine's description and the dosage to
// quantity plus unit, "4 TAB(s)". In generic names "&" becomes " AND ", and each of <, " and '
// becomes one space, so X<Y "Z" O'K gives X Y  Z  O K. Both lists are sorted because row order is
// not under test.
TEST_F(DrugRecordTest, NamesAndDosagesOfTheLibrary) {
    struct Case {
        QString code;
        QVariant generic;
        QString row;
    };
    const QList<Case> cases{
        {"N1", QVariant(), "DRUG N1 | 4 TAB(s)"},
        {"N2", "A&B", "A AND B | 500 mg TABLET(s)"},
        {"N3", "X<Y \"Z\" O'K", "X Y  Z  O K | 500 mg TABLET(s)"},
    };
    for (const Case& c : cases)
        sell(item(c.code, c.generic), 4);
    generate();
    QStringList expected;
    for (const Case& c : cases)
        expected << c.row;
    QStringList rows = working({"GENERICDESCRIPTION", "DOSAGE"});
    std::sort(rows.begin(), rows.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);
}

// Two sales at different prices give two groups in brw_Items. The working table keeps one row for
// the item, holding the QTY, COST and TOTAL of whichever group brw_Items lists last.
TEST_F(DrugRecordTest, AnItemSoldAtTwoPricesEndsWithTheLastGroup) {
    const qint64 inventory = item(QStringLiteral("P1"), QStringLiteral("IBUPROFEN"));
    sell(inventory, 2, 10);
    sell(inventory, 3, 20);
    generate();
    Query& groups = *summary.dm.brw_Items;
    ASSERT_EQ(groups.rowCount(), 2);
    const int last = groups.rowCount() - 1;
    const QString lastGroup =
        QStringList({groups.value(last, "QTY").toString(), groups.value(last, "COST").toString(),
                     groups.value(last, "TOTAL").toString()})
            .join(" | ");
    EXPECT_EQ(working({"QTY", "COST", "TOTAL"}), QStringList{lastGroup});
}

// An item without a medicine code is listed with a leading "*", DRUGCODE 0 and NOGENERIC Y; "&"
// again becomes " AND ", and the spaces around it are kept. A prompted save warns first, stores
// only the coded row with the user id in GENERATEDBY, reports completion and returns true.
TEST_F(DrugRecordTest, AnUncodedItemIsShownButNeverSaved) {
    sell(item(QString(), QStringLiteral("COTTON & GAUZE")), 3);
    sell(item(QStringLiteral("K1"), QStringLiteral("KETOROLAC")), 1);
    generate();
    EXPECT_EQ(working({"GENERICDESCRIPTION", "DRUGCODE", "QTY", "DOSAGE", "NOGENERIC"}),
              (QStringList{"KETOROLAC | K1 | 1 | 500 mg TABLET(s) | N",
                           "*COTTON  AND  GAUZE | 0 | 3 | 3 TAB(s) | Y"}));

    summary.dm.promptSaveDrugs = true;
    EXPECT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(summary.messages.take(),
              (QStringList{"warning: Some item(s) has/have no generic code indicated and cannot be "
                           "saved at the moment!",
                           "information: Updating medicine record complete."}));
    EXPECT_EQ(
        stored("GENERIC, DRUGCODE, QTY, DOSSAGE, CANCELLED, GENERATEDBY"),
        QStringList{QStringLiteral("KETOROLAC | K1 | 1 | 500 mg TABLET(s) | N | %1").arg(user)});
    EXPECT_EQ(working({"GENERICDESCRIPTION", "GENERATEDBY"}), QStringList{"KETOROLAC | JOY NURSE"})
        << "the reload after the save drops the uncoded row";
}

// A saved row holds a user's own dosage, frequency and route and a past generation time. viewDrugs
// loads it, and lastGeneration formats that time. Regenerating updates its QTY from the sales (1
// becomes 4) but keeps those user fields and the time. The new OMEPRAZOLE row is stamped with the
// server time instead.
TEST_F(DrugRecordTest, RegeneratingKeepsTheUsersEntriesAndTheSavedGenerationTime) {
    const qint64 first = item(QStringLiteral("R1"), QStringLiteral("CEFUROXIME"));
    sell(first, 4);
    summary.hospital.insert(
        QStringLiteral("HIS_PHICDRUGS"),
        {{QStringLiteral("HOSPID"), summary.admission},
         {QStringLiteral("INVID"), descriptionOf.value(first)},
         {QStringLiteral("QTY"), 1},
         {QStringLiteral("COST"), 10},
         {QStringLiteral("DRUGCODE"), QStringLiteral("R1")},
         {QStringLiteral("GENERIC"), QStringLiteral("CEFUROXIME")},
         {QStringLiteral("DOSSAGE"), QStringLiteral("1 tab")},
         {QStringLiteral("FREQNAME"), QStringLiteral("OD")},
         {QStringLiteral("ROUTENAME"), QStringLiteral("IV")},
         {QStringLiteral("CANCELLED"), QStringLiteral("N")},
         {QStringLiteral("GENERATEDBY"), user},
         {QStringLiteral("DATEGENERATED"), QDateTime(QDate(2020, 1, 2), QTime(8, 30))}});
    record.viewDrugs(admission());
    EXPECT_EQ(record.lastGeneration(), "Last Date and Time of Generation: 01/02/2020 08:30 AM");
    sell(item(QStringLiteral("R2"), QStringLiteral("OMEPRAZOLE")), 2);
    generate();

    const QStringList rows =
        working({"GENERICDESCRIPTION", "QTY", "DOSAGE", "FREQ", "ROUTE", "DATEGENERATED"});
    ASSERT_EQ(rows.size(), 2);
    // The working table shows the kept time with seconds, while lastGeneration shows it without.
    EXPECT_EQ(rows.at(0), "CEFUROXIME | 4 | 1 tab | OD | IV | 01/02/2020 08:30:00 AM");
    EXPECT_TRUE(rows.at(1).startsWith("OMEPRAZOLE | 2 | 500 mg TABLET(s) | TID | ORAL | "));
    const QDateTime generated =
        drugs::dateGeneratedTime(summary.dm.tb_Drugs->value(1, "DATEGENERATED").toString());
    EXPECT_LE(qAbs(generated.secsTo(summary.dm.serverNow())), 60)
        << "a new item gets the server's time";

    // The save writes the kept time back unchanged and adds the new row, two rows in all.
    EXPECT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(stored("GENERIC, QTY, DOSSAGE, FREQNAME, ROUTENAME, DATEGENERATED").at(0),
              "CEFUROXIME | 4 | 1 tab | OD | IV | 2020-01-02 08:30:00.000");
    EXPECT_EQ(stored("ID").size(), 2);
}

// With the earlier sale deleted, generation finds nothing and says so. It leaves the ZINC row from
// the first run in the working table.
TEST_F(DrugRecordTest, NoChargesLeavesTheRecordAsItWas) {
    sell(item(QStringLiteral("Z1"), QStringLiteral("ZINC")), 5);
    generate();
    summary.hospital.db().exec(QStringLiteral("DELETE FROM HIS_SALESDETAIL"));
    record.GenerateExecute(admission(), user);
    EXPECT_EQ(summary.messages.take(), QStringList{"information: No medicine charges found."});
    EXPECT_EQ(working({"GENERICDESCRIPTION"}), QStringList{"ZINC"});
}

// Generated dosages are held to 30 characters, so the 31-character single word loses its last
// letter. A dosage that fits keeps "TABLET(s)", which is 29 characters in the first case.
// Otherwise "(s)" is dropped (21 + 7 = 28), and then whole words are cut from the end, with the
// double spaces inside kept. The expected list marks DOSAGECUT Y exactly when the text lost its
// "(s)".
TEST_F(DrugRecordTest, ALongGeneratedDosageIsShortenedAndMarked) {
    struct Case {
        QString strength;
        QString dosage;
    };
    const QList<Case> cases{
        {"250 mg/5 mL (60 mL)", "250 mg/5 mL (60 mL) TABLET(s)"},  // 30 with "(s)": kept
        {"250 mg/5 mL (1200 mL)", "250 mg/5 mL (1200 mL) TABLET"}, // fits without "(s)"
        {"250 mg + 125 mg per 5 mL suspension", "250 mg + 125 mg per 5 mL"},
        {"150 mg/mL, 2 mL SOLUTION FOR INJECTION", "150 mg/mL, 2 mL SOLUTION FOR"},
        {"150 mg/mL,  2 mL  SOLUTION FORINJECTION", "150 mg/mL,  2 mL  SOLUTION"},
        {"ONEWORDLONGERTHANTHECOLUMNHOLDS", "ONEWORDLONGERTHANTHECOLUMNHOLD"},
    };
    for (int i = 0; i < cases.size(); ++i)
        sell(item(QStringLiteral("L%1").arg(i), QStringLiteral("CO-AMOXICLAV %1").arg(i),
                  cases.at(i).strength),
             1);
    generate();
    QStringList expected;
    for (const Case& c : cases)
        expected << c.dosage + (c.dosage.endsWith("(s)") ? " | N" : " | Y");
    EXPECT_EQ(working({"DOSAGE", "DOSAGECUT"}), expected);
    // Without prompting, the save stores every row, the shortened ones included.
    summary.dm.promptSaveDrugs = false;
    EXPECT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(stored("DOSSAGE").size(), cases.size());
}

// Row 0 is edited by hand before saving, and the trigger then refuses only TRANEXAMIC's insert.
// The save returns false with one error box and stores neither row, not even TRAMADOL. The working
// rows keep their values and IDs as before. Once the trigger is dropped, a retry stores both rows
// with the hand-edited dosage.
TEST_F(DrugRecordTest, ASaveRefusedOnOneRowStoresNothingAndKeepsTheRows) {
    sell(item(QStringLiteral("T1"), QStringLiteral("TRAMADOL")), 1);
    sell(item(QStringLiteral("T2"), QStringLiteral("TRANEXAMIC")), 2);
    generate();
    summary.dm.tb_Drugs->setCurrentRow(0);
    summary.dm.tb_Drugs->edit();
    summary.dm.tb_Drugs->setValue("DOSAGE", "50 mg");
    summary.dm.tb_Drugs->post();
    summary.hospital.db().exec(QStringLiteral(
        "CREATE TRIGGER refuse_drug BEFORE INSERT ON HIS_PHICDRUGS WHEN NEW.GENERIC = 'TRANEXAMIC' "
        "BEGIN SELECT RAISE(ABORT, 'drug refused'); END"));
    const QStringList before = working({"GENERICDESCRIPTION", "QTY", "DOSAGE", "ID"});

    summary.dm.promptSaveDrugs = true;
    EXPECT_FALSE(record.UpdateExecute(admission(), user));
    const QStringList boxes = summary.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.at(0).startsWith("error: ") && boxes.at(0).contains("drug refused"))
        << boxes.at(0).toStdString();
    EXPECT_TRUE(stored("ID").isEmpty());
    EXPECT_EQ(working({"GENERICDESCRIPTION", "QTY", "DOSAGE", "ID"}), before);

    summary.hospital.db().exec(QStringLiteral("DROP TRIGGER refuse_drug"));
    EXPECT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(summary.messages.take(),
              QStringList{"information: Updating medicine record complete."});
    EXPECT_EQ(stored("GENERIC, DOSSAGE"),
              (QStringList{"TRAMADOL | 50 mg", "TRANEXAMIC | 500 mg TABLET(s)"}));
}

// With no rows the save still returns true, and only a prompted save warns.
TEST_F(DrugRecordTest, SavingAnEmptyRecordWarnsOnlyWhenPrompting) {
    for (bool prompt : {true, false}) {
        summary.dm.promptSaveDrugs = prompt;
        EXPECT_TRUE(record.UpdateExecute(admission(), user));
        EXPECT_EQ(summary.messages.take(),
                  prompt ? QStringList{"warning: No medicine record to save!"} : QStringList{});
    }
}

// Deleting the stored row behind the record's back does not make the next save fail. That save
// stores the working row again and returns true.
TEST_F(DrugRecordTest, AWorkingRowWhoseSavedRowIsGoneIsStoredAnew) {
    sell(item(QStringLiteral("G1"), QStringLiteral("GENTAMICIN")), 1);
    generate();
    ASSERT_TRUE(record.UpdateExecute(admission(), user));
    summary.hospital.db().exec(QStringLiteral("DELETE FROM HIS_PHICDRUGS"));
    ASSERT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(stored("GENERIC"), QStringList{"GENTAMICIN"});
}

// D1 is saved, while D2 is only generated. Deleting D2 removes it from the working table without
// touching the database. Deleting D1 marks its stored row cancelled, with the user and a cancel
// time. A reload then shows no rows and no last-generation text.
TEST_F(DrugRecordTest, DeletingCancelsASavedRowAndOnlyDropsAnUnsavedOne) {
    sell(item(QStringLiteral("D1"), QStringLiteral("DICLOFENAC")), 1);
    generate();
    ASSERT_TRUE(record.UpdateExecute(admission(), user));
    sell(item(QStringLiteral("D2"), QStringLiteral("DOXYCYCLINE")), 1);
    generate();
    ASSERT_EQ(working({"GENERICDESCRIPTION"}), (QStringList{"DICLOFENAC", "DOXYCYCLINE"}));

    summary.dm.tb_Drugs->setCurrentRow(1);
    EXPECT_TRUE(record.DeleteMedsClick(user));
    EXPECT_EQ(stored("GENERIC, CANCELLED"), QStringList{"DICLOFENAC | N"});
    summary.dm.tb_Drugs->setCurrentRow(0);
    EXPECT_TRUE(record.DeleteMedsClick(user));
    EXPECT_EQ(stored("GENERIC, CANCELLED, CANCELLEDBY"),
              QStringList{QStringLiteral("DICLOFENAC | Y | %1").arg(user)});
    EXPECT_EQ(stored("ID", "CANCELLEDDATETIME IS NOT NULL").size(), 1);
    EXPECT_TRUE(summary.dm.tb_Drugs->isEmpty());

    record.viewDrugs(admission());
    EXPECT_TRUE(summary.dm.tb_Drugs->isEmpty());
    EXPECT_TRUE(record.lastGeneration().isEmpty());
}

// The trigger refuses the cancelling UPDATE, so DeleteMedsClick returns false and shows the
// trigger's text once. Both the working row and the stored row stay as they were.
TEST_F(DrugRecordTest, AFailedDeleteShowsTheErrorAndKeepsTheRow) {
    sell(item(QStringLiteral("F1"), QStringLiteral("FUROSEMIDE")), 1);
    generate();
    ASSERT_TRUE(record.UpdateExecute(admission(), user));
    summary.hospital.db().exec(
        QStringLiteral("CREATE TRIGGER refuse_cancel BEFORE UPDATE ON HIS_PHICDRUGS "
                       "BEGIN SELECT RAISE(ABORT, 'cancel refused'); END"));
    EXPECT_FALSE(record.DeleteMedsClick(user));
    const QStringList boxes = summary.messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.at(0).contains("cancel refused"));
    EXPECT_EQ(working({"GENERICDESCRIPTION"}), QStringList{"FUROSEMIDE"});
    EXPECT_EQ(stored("CANCELLED"), QStringList{"N"});
}

// Each case reopens the summary with no fields set, then clicks the no-medicine button. With
// nothing ticked and no charges there is no box and the flags are untouched. With NB ticked and no
// charges, the no-charges box shows and NB is kept. With WB ticked and charges present, generation
// completes and the function is refused, and OPD, NB and WB all end as N.
TEST_F(DrugRecordTest, ANoMedicineCategory) {
    struct Case {
        bool charges;
        QString ticked;
        QStringList boxes;
        QString flags;
    };
    const QList<Case> cases{
        {false, "", {}, " |  | "},
        {false, "NB", {"information: No medicine charges found."}, " | Y | "},
        {true,
         "WB",
         {complete, "information: Patient has drugs and medicine charges found. Cannot perform "
                    "this function!"},
         "N | N | N"},
    };
    for (const Case& c : cases) {
        summary.open({});
        summary.dm.tb_Drugs->emptyTable();
        if (c.charges)
            sell(item(QStringLiteral("M%1").arg(descriptionOf.size()), QStringLiteral("METFORMIN")),
                 1);
        if (!c.ticked.isEmpty())
            summary.dm.qry_RFA->setValue(c.ticked, "Y");
        record.NOMEDSClick(admission(), user);
        EXPECT_EQ(summary.messages.take(), c.boxes) << c.ticked.toStdString();
        EXPECT_EQ(QStringList({summary.dm.qry_RFA->text("OPD"), summary.dm.qry_RFA->text("NB"),
                               summary.dm.qry_RFA->text("WB")})
                      .join(" | "),
                  c.flags);
    }
}

// setProgress takes three callbacks: a start with a title and a row count, one step per row, and a
// close. Generation runs two loops, reporting two rows and then one, and closes once. The save
// reports one row, and only SENNA is left to store, because S1's two units were all returned and
// the syringe has no code.
TEST_F(DrugRecordTest, TheLongLoopsReportEveryRow) {
    QStringList reports;
    record.setProgress({[&reports](const QString& title, int rows) {
                            reports << QStringLiteral("%1 (%2)").arg(title).arg(rows);
                        },
                        [&reports] { reports << QStringLiteral("step"); },
                        [&reports] { reports << QStringLiteral("closed"); }});
    const qint64 sold = item(QStringLiteral("S1"), QStringLiteral("SALBUTAMOL"));
    sell(sold, 2);
    sell(item(QStringLiteral("S2"), QStringLiteral("SENNA")), 1);
    giveBack(sold, 2);
    sell(item(QString(), QStringLiteral("SYRINGE")), 1);
    generate();
    EXPECT_EQ(reports, (QStringList{"Loading Medicine Record (2)", "step", "step",
                                    "Loading Drugs and Medicine Record 2 (1)", "step", "closed"}));
    reports.clear();
    summary.dm.promptSaveDrugs = false;
    ASSERT_TRUE(record.UpdateExecute(admission(), user));
    EXPECT_EQ(reports, (QStringList{"Loading Medicine Record (1)", "step", "closed"}));
}

} // namespace
