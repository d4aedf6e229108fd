// The completeness checks of the six CF4 pages: each page's warnings with
// their titles, texts and items, and whether the page counts as complete.
#include "data/Cf4Items.h"
#include "editor/PageCompleteness.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// `summary` holds the values opened into the summary, `complete` is what the check must return,
// and `shown` lists the messages it must show, in order.
struct Case {
    const char* name;
    QVariantMap summary;
    bool complete;
    QStringList shown;
};

// Each test gets its own OpenSummary. Every check is built over that summary's data module and
// message sink.
class PageCompletenessTest : public testing::Test {
protected:
    using Check = bool (PageCompleteness::*)(QWidget*);

    // A page's check over a summary holding `values`.
    void expectCheck(Check check, const Case& c,
                     const QVariant& chiefComplaint = QStringLiteral("FEVER")) {
        // The chief complaint defaults to "FEVER", so only the test that passes blanks expects the
        // CHIEF COMPLAINT item.
        summary.open(c.summary, chiefComplaint);
        PageCompleteness checks(summary.dm, summary.messages);
        // Checks are called with a null widget.
        EXPECT_EQ((checks.*check)(nullptr), c.complete) << c.name;
        EXPECT_EQ(summary.messages.take(), c.shown) << c.name;
    }

    test::OpenSummary summary;
};

// In these cases, OBAPPLICABLE "Y" leaves the OB/GYN fields unchecked, while "N" makes them
// required.
const QVariantMap reasonComplete{{"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"},
                                 {"PERTINENTMEDHISTORY", "Asthma; "},
                                 {"OBAPPLICABLE", "Y"}};

// QVariantMap::insert(map) replaces keys already present, so `more` overrides `map`. The argument
// is a copy, so the original is untouched.
QVariantMap with(QVariantMap map, const QVariantMap& more) {
    map.insert(more);
    return map;
}

// Each required-fields message starts with this heading. Each missing field then follows as
// "*NAME" and a CRLF.
const QString reasonWarning =
    "warning [REASON FOR ADMISSON]: The following fields are required: \r\n\r\n";

TEST_F(PageCompletenessTest, ReasonForAdmission) {
    // Fills every OB/GYN field that is checked. PREMATURE is left out, and the "OB/GYN filled"
    // case shows it is not required.
    const QVariantMap obGyn{{"OBAPPLICABLE", "N"},     {"GRAVIDITY", "2"}, {"PARITY", "2"},
                            {"FULLTERM", "2"},         {"ABORTION", "0"},  {"LIVING", "2"},
                            {"LMP", QDate(2024, 1, 5)}};
    // The "blank texts" case shows that text of blanks counts as empty. The "parity only" case
    // shows that only the blank field is listed.
    const Case cases[] = {
        {"complete", reasonComplete, true, {}},
        {"blank texts",
         with(reasonComplete, {{"HISTORYOFPRESENTILLNESS", "  "}, {"PERTINENTMEDHISTORY", " "}}),
         false,
         {reasonWarning + "*HISTORY OF PRESENT ILLNESS\r\n*PERTINENT PAST MEDICAL HISTORY\r\n"}},
        {"not applicable: empty OB/GYN fields do not count",
         with(reasonComplete, {{"GRAVIDITY", ""}}),
         true,
         {}},
        {"OB/GYN filled, PREMATURE empty", with(reasonComplete, obGyn), true, {}},
        {"OB/GYN all empty",
         with(reasonComplete, {{"OBAPPLICABLE", "N"}}),
         false,
         {reasonWarning + "*GRAVIDITY\r\n*PARITY\r\n*FULL TERM\r\n*ABORTION\r\n*LIVING\r\n"
                          "*LAST MENSTRUATION PERIOD"}},
        {"OB/GYN blank parity only",
         with(with(reasonComplete, obGyn), {{"PARITY", "  "}}),
         false,
         {reasonWarning + "*PARITY\r\n"}},
    };
    for (const Case& c : cases)
        expectCheck(&PageCompleteness::reasonForAdmission, c);
}

// A chief complaint of only blanks counts as missing.
TEST_F(PageCompletenessTest, ReasonForAdmissionWithoutChiefComplaint) {
    expectCheck(&PageCompleteness::reasonForAdmission,
                {"no chief complaint", reasonComplete, false,
                 {reasonWarning + "*CHIEF COMPLAINT\r\n"}},
                QStringLiteral("   "));
}

TEST_F(PageCompletenessTest, SignsAndSymptoms) {
    const QString title = "warning [PERTINENT SIGNS AND SYMPTOMS]: ";
    // Shown when no sign is ticked. It has no item list.
    const QString nothing = title + "Required to check atleast one signs/symptoms";
    // Shown when a ticked sign needs a text that is empty or blank.
    const QString required = title + "Please input required fields: \r\n\r\n";
    // "the last sign" takes the final entry of signs(), so a check that stopped short of the
    // list's end would fail. "untick pain" shows that a site without PAIN "Y" is not a sign.
    const Case cases[] = {
        {"nothing ticked", {}, false, {nothing}},
        {"one sign", {{"CHESTPAIN", "Y"}}, true, {}},
        {"the last sign",
         {{signsAndSymptoms::signs().back().column, "Y"}, {"PERTINENT_OTHERS_STATE", "RASH"}},
         true,
         {}},
        {"pain without site", {{"PAIN", "Y"}, {"PAIN_SITE", " "}}, false, {required + "*PAIN\r\n"}},
        {"pain with site", {{"PAIN", "Y"}, {"PAIN_SITE", "BACK"}}, true, {}},
        {"pain and others without texts",
         {{"PAIN", "Y"}, {"PERTINENT_OTHERS", "Y"}},
         false,
         {required + "*PAIN\r\n*OTHERS\r\n"}},
        {"untick pain, site left", {{"PAIN", "N"}, {"PAIN_SITE", "BACK"}}, false, {nothing}},
    };
    for (const Case& c : cases)
        expectCheck(&PageCompleteness::signsAndSymptoms, c);
}

// Every system of the page with its normal box ticked, and the vitals.
QVariantMap examComplete(int page) {
    QVariantMap values{{"SYSTOLIC", "120"},
                       {"DIALOTIC", "80"},
                       {"VITALHR", "72"},
                       {"VITALRR", "18"},
                       {"VITALTEMP", "36.5"}};
    for (int system : page == 2 ? examPageASystems : examPageBSystems)
        values.insert(examSystem(system).normal.column, "Y");
    return values;
}

QString systemsWarning(const QString& items) {
    return "warning [PHYSICAL EXAMINATION]: The ff. systems are required and need to have at least "
           "one "
           "field to be checked:\r\n\r\n" +
           items;
}

const QString vitalsWarning = "warning [PHYSICAL EXAMINATION (A)]: Vital Signs have no data for "
                              "the ff. required fields: \r\n\r\n";

TEST_F(PageCompletenessTest, ExaminationA) {
    // System 3's normal box is swapped for a text in its others field, and that text alone
    // satisfies the system.
    QVariantMap othersOnly = examComplete(2);
    othersOnly.remove(examSystem(3).normal.column);
    othersOnly.insert(examSystem(3).others, "AWAKE");
    // System 5 keeps only an others text of blanks, which does not count. A ticked finding added
    // later makes it complete again.
    QVariantMap blankOthers = examComplete(2);
    blankOthers.remove(examSystem(5).normal.column);
    blankOthers.insert(examSystem(5).others, "   ");
    // With nothing filled, the systems warning comes before the vitals warning. The "vitals only"
    // case shows that a null value and "" are both missing.
    const Case cases[] = {
        {"complete", examComplete(2), true, {}},
        {"only the text of GENERAL SURVEY", othersOnly, true, {}},
        {"blank text of HEENT", blankOthers, false, {systemsWarning("*HEENT\r\n")}},
        {"a finding counts",
         with(blankOthers, {{examSystem(5).findings.front().column, "Y"}}),
         true,
         {}},
        {"nothing",
         {},
         false,
         {systemsWarning("*GENERAL SURVEY\r\n*HEENT\r\n*CHEST/LUNGS\r\n*CVS\r\n"),
          vitalsWarning + "*BP SYSTOLIC\r\n*BP DIATOLIC\r\n*HEART RATE\r\n*RESPIRATORY "
                          "RATE\r\n*TEMPERATURE\r\n"}},
        {"vitals only",
         with(examComplete(2), {{"VITALHR", QVariant()}, {"VITALTEMP", ""}}),
         false,
         {vitalsWarning + "*HEART RATE\r\n*TEMPERATURE\r\n"}},
    };
    for (const Case& c : cases)
        expectCheck(&PageCompleteness::examinationA, c);
}

TEST_F(PageCompletenessTest, ExaminationBHasNoVitals) {
    const Case cases[] = {
        {"complete, no vitals", examComplete(3), true, {}},
        {"nothing",
         {},
         false,
         {systemsWarning("*ABDOMEN\r\n*GU (IE)\r\n*SKIN/EXTREMITIES\r\n*NEURO-EXAM\r\n")}},
    };
    for (const Case& c : cases)
        expectCheck(&PageCompleteness::examinationB, c);
}

// Each call to order adds another row, so the orders accumulate. First there is one cancelled
// order, which leaves nothing listed. Then a validated one passes. Then an unvalidated,
// uncancelled one fails the page, even though the validated order remains.
TEST_F(PageCompletenessTest, CourseInTheWard) {
    const QString title = "warning [COURSE IN THE WARD]: ";
    summary.open({});
    PageCompleteness checks(summary.dm, summary.messages);
    const AdmissionId admission(summary.admission);
    auto order = [&](const char* validate, const char* cancelled) {
        summary.hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", summary.admission},
                                                     {"DOCTORSORDER", "CBC"},
                                                     {"VALIDATE", validate},
                                                     {"CANCELLED", cancelled}});
    };
    order("N", "Y");
    EXPECT_FALSE(checks.courseInTheWard(admission, nullptr)) << "a cancelled order is not listed";
    EXPECT_EQ(summary.messages.take(), QStringList{title + "No data provided for Doctor's order!"});
    order("Y", "N");
    EXPECT_TRUE(checks.courseInTheWard(admission, nullptr));
    EXPECT_EQ(summary.messages.take(), QStringList{});
    order("N", "N");
    EXPECT_FALSE(checks.courseInTheWard(admission, nullptr));
    EXPECT_EQ(
        summary.messages.take(),
        QStringList{title +
                    "There is/are still invalidated Dr's order found! Pls. validate all orders."});
}

// With no rows, the "none" message is always shown. The page still counts as complete when OPD, NB
// or WB is "Y". A null or empty route or frequency fails, while a dosage of blanks passes.
TEST_F(PageCompletenessTest, DrugsAndMedicines) {
    const QString none = "warning [DRUGS AND MEDICINES]: No medicine has been generated!";
    const QString empty =
        "warning [DRUGS AND MEDICINES]: Dosage, Frequency and Route must not be empty!";
    struct DrugCase {
        const char* name;
        QVariantMap summary;
        QList<QVariantMap> drugs;
        bool complete;
        QStringList shown;
    };
    const QVariantMap full{{"FREQ", "BID"}, {"ROUTE", "ORAL"}, {"DOSAGE", "500 mg"}};
    const DrugCase cases[] = {
        {"no rows, no category", {}, {}, false, {none}},
        {"no rows, OPD", {{"OPD", "Y"}}, {}, true, {none}},
        {"no rows, Newborn Package", {{"NB", "Y"}}, {}, true, {none}},
        {"no rows, Well-baby", {{"WB", "Y"}}, {}, true, {none}},
        {"complete rows", {}, {full, full}, true, {}},
        {"a route missing", {}, {full, with(full, {{"ROUTE", QVariant()}})}, false, {empty}},
        {"a frequency empty", {{"WB", "Y"}}, {with(full, {{"FREQ", ""}})}, false, {empty}},
        {"a dosage of blanks is a dosage", {}, {with(full, {{"DOSAGE", " "}})}, true, {}},
    };
    for (const DrugCase& c : cases) {
        // The same Drugs table serves every case, so it is emptied before each case's rows are
        // appended.
        summary.open(c.summary);
        MemTable& drugs = *summary.dm.tb_Drugs;
        drugs.open();
        drugs.emptyTable();
        for (const QVariantMap& row : c.drugs) {
            drugs.append();
            for (auto it = row.begin(); it != row.end(); ++it)
                drugs.setValue(it.key(), it.value());
            // Each row is posted before the next append, so every row the case lists is stored.
            drugs.post();
        }
        PageCompleteness checks(summary.dm, summary.messages);
        EXPECT_EQ(checks.drugsAndMedicines(nullptr), c.complete) << c.name;
        EXPECT_EQ(summary.messages.take(), c.shown) << c.name;
    }
}

} // namespace
