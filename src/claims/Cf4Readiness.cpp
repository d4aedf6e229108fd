/*
 * Checks each admission against what its CF4 document needs and collects findings, each naming the
 * admission, a page and field of the form, and a text. check is the entry point. It stops at a
 * missing clinical summary; otherwise it runs each section's check in turn, all appending to one
 * list. kindName calls a finding "finding" when refuses() holds and "note" otherwise. Notes come
 * from note(), which sets Kind::Note. checkScope reads a scope's admissions and runs one
 * Cf4Readiness over each; that object holds today's date and the optional claim number.
 */
#include "claims/Cf4Readiness.h"

#include "claims/Cf4Case.h"
#include "claims/Cf4Mapping.h"
#include "claims/Cf4Writer.h"
#include "data/Cf4Items.h"

#include <QRegularExpression>
#include <QSet>

namespace kiv {

namespace {

// Each finding carries one of these page names, telling the user where on the form the field sits.
const QString admissionPage = QStringLiteral("Admission");
const QString claimPage = QStringLiteral("eClaims");
const QString reasonPage = QStringLiteral("Reason for Admission");
const QString signsPage = QStringLiteral("Pertinent Signs and Symptoms / ROS");
const QString examPageA = QStringLiteral("Physical Examination A");
const QString examPageB = QStringLiteral("Physical Examination B");
const QString ordersPage = QStringLiteral("Doctors Order");
const QString drugsPage = QStringLiteral("Drugs and Medicine");
const QString electronicCf4 = QStringLiteral("Electronic CF4");

// %1 takes the refused text itself, so the user sees exactly what was typed.
const QString fillerText = QStringLiteral("reads \"%1\", which the insurer does not accept");
// The hospital's own rules, not the insurer's: they never refuse the export.
const QString hospitalRule = QStringLiteral("the hospital's rule: %1");

// Findings built with braces and four values leave the kind at the struct's default; only this
// helper sets Note.
Cf4Finding note(const Cf4Case& c, const QString& page, const QString& field, const QString& text) {
    return {c.admission, page, field, text, Cf4Finding::Kind::Note};
}

// The patient's age in whole years on the day of admission; the
// admission's recorded age where the birth date is missing.
int ageOnAdmission(const Cf4Case& c) {
    // A missing or unparsable value gives an invalid QDate, which sends the function to the
    // recorded age below.
    const QDate birth = c.admissionValue(QStringLiteral("DOB")).toDate();
    const QDate admitted = c.admissionValue(QStringLiteral("DATETIMEADMITTED")).toDate();
    if (!birth.isValid() || !admitted.isValid()) {
        bool known = false;
        // toInt clears `known` for empty or non-numeric text. For example, an AGEYY of "" gives 3,
        // so blood pressure is then required.
        const int recorded = c.admissionText(QStringLiteral("AGEYY")).toInt(&known);
        // Unknown age: blood pressure is asked for, as for most patients.
        return known ? recorded : 3;
    }
    // Subtract a year when the birthday has not come yet in the year of admission. Someone born on
    // 10 June and admitted on 9 June three years later gets 3 - 1 = 2, so blood pressure is not
    // asked for.
    int age = admitted.year() - birth.year();
    if (admitted.month() < birth.month() ||
        (admitted.month() == birth.month() && admitted.day() < birth.day()))
        --age;
    return age;
}

// Texts the insurer refuses in place of a history or a finding, in any case
// and with any blanks or dots: "none", "NA", "N/A", "N.A.", "-", "not
// applicable".
bool isRefusedFiller(const QString& text) {
    // Built letter by letter: a history runs to hundreds of characters, and
    // no filler has more than the 13 of "notapplicable" or any but ASCII.
    QString word;
    // Blanks and dots are skipped, so "N. A." becomes "na", while the slash is kept, so "N/A"
    // becomes "n/a".
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == QLatin1Char('.'))
            continue;
        // The check runs before appending: a 14th kept character already rules out every filler,
        // and so does any non-ASCII character.
        if (word.size() == 13 || ch.unicode() > 127)
            return false;
        word += ch.toLower();
    }
    // Empty or all-blank text leaves an empty word, which matches nothing here, so a missing text
    // is not reported as filler.
    return word == QLatin1String("none") || word == QLatin1String("na") ||
           word == QLatin1String("n/a") || word == QLatin1String("-") ||
           word == QLatin1String("notapplicable");
}

// The whole value must be one to three digits: "120" passes, while "98.5", "1000" and "" fail. So
// an empty rate is also reported.
bool isRate(const QString& value) {
    static const QRegularExpression rate(QStringLiteral("^[0-9]{1,3}$"));
    return rate.match(value).hasMatch();
}

} // namespace

QString Cf4Finding::kindName() const {
    return refuses() ? QStringLiteral("finding") : QStringLiteral("note");
}

// For example: "note 42: Drugs and Medicine / Paracetamol: ..."; the admission number comes from
// admission.value().
QString Cf4Finding::line() const {
    return QStringLiteral("%1 %2: %3 / %4: %5")
        .arg(kindName(), QString::number(admission.value()), page, field, text);
}

QList<Cf4Finding> Cf4Readiness::check(const Cf4Case& c) const {
    QList<Cf4Finding> out;
    // Only this one finding is returned; none of the section checks run.
    if (!c.hasSummary()) {
        out.append({c.admission, reasonPage, QStringLiteral("POST CLINICAL SUMMARY"),
                    QStringLiteral("the admission has no clinical summary")});
        return out;
    }
    patient(c, out);
    claim(c, out);
    reasonForAdmission(c, out);
    signsAndSymptoms(c, out);
    vitalSigns(c, out);
    examinationTexts(c, out);
    courseInTheWard(c, out);
    drugsAndMedicines(c, out);
    charactersLeftOut(c, out);
    // The posting check comes last, so it follows every section's findings.
    if (!c.posted())
        out.append({c.admission, reasonPage, QStringLiteral("POST CLINICAL SUMMARY"),
                    QStringLiteral("the clinical summary is not posted")});
    return out;
}

void Cf4Readiness::patient(const Cf4Case& c, QList<Cf4Finding>& out) const {
    // The PIN is sent as its digits alone.
    const QString sent = cf4PatientPin(c);
    // The PIN is checked after stripping to digits, so "1234-5678-9012" passes. The finding quotes
    // the stripped digits, not the raw entry.
    if (sent.size() != 12)
        out.append({c.admission, admissionPage, QStringLiteral("PIN"),
                    QStringLiteral("\"%1\" is not a PIN of 12 digits").arg(sent)});
    if (!c.admissionValue(QStringLiteral("DOB")).toDate().isValid())
        out.append({c.admission, admissionPage, QStringLiteral("Birth Date"),
                    QStringLiteral("the birth date is missing")});
    if (cf4Sex(c).isEmpty())
        out.append(
            {c.admission, admissionPage, QStringLiteral("Sex"),
             QStringLiteral("the sex is neither male nor female; the CF4 needs one of them")});
}

// The eClaims claim number the CF4 goes with: required, and in the claim's
// own document type it is 12 characters long.
void Cf4Readiness::claim(const Cf4Case& c, QList<Cf4Finding>& out) const {
    // With no claim number given at all, the check is skipped. A blank one is a finding. One
    // longer than claimIdWidth is only a note, and a shorter one is not flagged.
    if (!claimId_)
        return;
    const QString id = claimId_->trimmed();
    if (id.isEmpty())
        out.append({c.admission, claimPage, QStringLiteral("Claim ID"),
                    QStringLiteral("the eClaims claim number is missing")});
    else if (id.size() > claimIdWidth)
        out.append(note(c, claimPage, QStringLiteral("Claim ID"),
                        QStringLiteral("\"%1\" is longer than the %2 characters of an eClaims "
                                       "claim number")
                            .arg(id)
                            .arg(claimIdWidth)));
}

void Cf4Readiness::reasonForAdmission(const Cf4Case& c, QList<Cf4Finding>& out) const {
    // The chief complaint is read from the admission; the other two texts are read from the
    // clinical summary.
    const std::pair<QString, QString> texts[] = {
        {QStringLiteral("Chief Complaint"), c.admissionText(QStringLiteral("CHIEFCOMPLAINT"))},
        {QStringLiteral("History of Present Illness"),
         c.summaryText(QStringLiteral("HISTORYOFPRESENTILLNESS"))},
        {QStringLiteral("Pertinent Past Medical History"),
         c.summaryText(QStringLiteral("PERTINENTMEDHISTORY"))},
    };
    for (const auto& [field, text] : texts)
        if (isRefusedFiller(text))
            out.append({c.admission, reasonPage, field, fillerText.arg(text)});
}

void Cf4Readiness::signsAndSymptoms(const Cf4Case& c, QList<Cf4Finding>& out) const {
    // A site or text is required only when its box is ticked.
    if (c.ticked(QStringLiteral("PAIN")) && c.summaryText(QStringLiteral("PAIN_SITE")).isEmpty())
        out.append({c.admission, signsPage, QStringLiteral("Pain (site)"),
                    QStringLiteral("Pain is ticked without a site")});
    if (c.ticked(QStringLiteral("PERTINENT_OTHERS")) &&
        c.summaryText(QStringLiteral("PERTINENT_OTHERS_STATE")).isEmpty())
        out.append({c.admission, signsPage, QStringLiteral("Others"),
                    QStringLiteral("Others is ticked without a text")});
}

// The insurer's rules for the vital signs: blood pressure from the age of
// three (1/1 not available, 2/2 palpatory), height and weight always, rates as whole numbers of at
// most three digits, a temperature of at most four characters.
void Cf4Readiness::vitalSigns(const Cf4Case& c, QList<Cf4Finding>& out) const {
    const int age = ageOnAdmission(c);
    const bool systolic = !c.summaryText(QStringLiteral("SYSTOLIC")).isEmpty();
    const bool diastolic = !c.summaryText(QStringLiteral("DIALOTIC")).isEmpty();
    // A half-filled pair is reported whatever the age. The else keeps the same BP field from being
    // reported twice.
    if (systolic != diastolic)
        out.append({c.admission, examPageA, QStringLiteral("BP"),
                    QStringLiteral("only half of the blood pressure is filled (1/1 when not "
                                   "available, 2/2 when palpatory)")});
    else if (age >= 3 && !cf4BloodPressurePair(c))
        out.append({c.admission, examPageA, QStringLiteral("BP"),
                    QStringLiteral("blood pressure is missing for a patient aged %1 (1/1 when not "
                                   "available, 2/2 when palpatory)")
                        .arg(age)});
    // One finding covers either value missing.
    if (c.summaryText(QStringLiteral("HEIGHT")).isEmpty() ||
        c.summaryText(QStringLiteral("WEIGHT")).isEmpty())
        out.append({c.admission, examPageA, QStringLiteral("Height (cm) / Weight (kg)"),
                    QStringLiteral("missing height or weight")});
    // Each pair maps the label shown to the user to the summary column holding the value.
    const std::pair<QString, QString> rates[] = {{QStringLiteral("HR"), QStringLiteral("VITALHR")},
                                                 {QStringLiteral("RR"), QStringLiteral("VITALRR")}};
    for (const auto& [field, column] : rates) {
        const QString value = c.summaryText(column);
        if (!isRate(value))
            out.append({c.admission, examPageA, field,
                        QStringLiteral("\"%1\" is not a whole number of at most three digits")
                            .arg(value)});
    }
    const QString temperature = c.summaryText(QStringLiteral("VITALTEMP"));
    // Size counts every character, including the point: "36.5" passes and "36.50" is flagged. An
    // empty temperature is not flagged.
    if (temperature.size() > 4)
        out.append({c.admission, examPageA, QStringLiteral("Temp"),
                    QStringLiteral("\"%1\" is longer than four characters").arg(temperature)});
}

void Cf4Readiness::examinationTexts(const Cf4Case& c, QList<Cf4Finding>& out) const {
    auto checkPage = [&](const QString& page, const auto& systems) {
        for (int number : systems) {
            const ExamSystem& system = examSystem(number);
            // GENERAL SURVEY's text describes the altered sensorium; it is no "Others".
            if (system.othersOnOneLine)
                continue;
            const QString text = c.summaryText(system.others);
            if (isRefusedFiller(text))
                out.append({c.admission, page, system.heading + QStringLiteral(" Others"),
                            fillerText.arg(text)});
        }
    };
    checkPage(examPageA, examPageASystems);
    checkPage(examPageB, examPageBSystems);
}

// The course in the ward is the validated orders: without one it is empty.
// The hospital also wants one on every day from admission to discharge.
void Cf4Readiness::courseInTheWard(const Cf4Case& c, QList<Cf4Finding>& out) const {
    const std::vector<int> validated = c.validatedOrders();
    if (validated.empty()) {
        out.append(
            {c.admission, ordersPage, QStringLiteral("Date Ordered"),
             QStringLiteral("no validated doctor's order: the course in the ward is empty")});
        return;
    }
    // Without an admission date the day-by-day check has no start, so only the empty-course check
    // applies.
    const QDate admitted = c.admissionValue(QStringLiteral("DATETIMEADMITTED")).toDate();
    if (!admitted.isValid())
        return;
    const QDate discharged = c.admissionValue(QStringLiteral("DATETIMEDISCHARGED")).toDate();
    // An admission not yet discharged is checked up to today_, the date given to the constructor.
    const QDate last = discharged.isValid() ? discharged : today_;
    QSet<QDate> ordered;
    // An order with no readable date adds an invalid QDate, which matches no day in the loop.
    for (int row : validated)
        ordered.insert(c.orderValue(row, QStringLiteral("DATEORDERED")).toDate());
    // One note per uncovered day. For example, admitted Monday and discharged Wednesday with
    // orders on Monday and Wednesday gives one note, for Tuesday. The loop does not run when the
    // last day comes before the admission day.
    for (QDate day = admitted; day <= last; day = day.addDays(1))
        if (!ordered.contains(day))
            out.append(note(c, ordersPage, QStringLiteral("Date Ordered"),
                            hospitalRule.arg(QStringLiteral("no validated doctor's order on %1")
                                                 .arg(day.toString(Qt::ISODate)))));
}

void Cf4Readiness::drugsAndMedicines(const Cf4Case& c, QList<Cf4Finding>& out) const {
    // Having no drugs is a finding only when none of the three no-medicine boxes (OPD, NB, WB) is
    // ticked.
    if (c.drugRows.empty() && !c.ticked(QStringLiteral("OPD")) && !c.ticked(QStringLiteral("NB")) &&
        !c.ticked(QStringLiteral("WB")))
        out.append({c.admission, drugsPage, QStringLiteral("NO MEDICINE CATEGORY"),
                    QStringLiteral("no drug is saved and no no-medicine category is ticked")});
    // The saved drugs' INVID values are collected while each drug is checked, so the sold items
    // can be matched against them afterwards.
    QSet<qint64> saved;
    for (int row : c.drugRows) {
        saved.insert(c.drugValue(row, QStringLiteral("INVID")).toLongLong());
        drug(c, row, out);
    }
    // Each sold entry whose item is not among the saved INVIDs gets its own note, named by its
    // description.
    for (const SoldItem& item : c.sold)
        if (!saved.contains(item.item))
            out.append(note(c, drugsPage, item.description,
                            hospitalRule.arg(QStringLiteral(
                                "sold to the patient but missing from the saved drug record"))));
}

// The file is written without them; the user learns where they were, to
// mend the text if it mattered.
void Cf4Readiness::charactersLeftOut(const Cf4Case& c, QList<Cf4Finding>& out) const {
    for (const Cf4LeftOut& leftOut : cf4LeftOut(c)) {
        const Cf4Finding finding = note(
            c, electronicCf4, leftOut.element + QLatin1Char(' ') + leftOut.attribute,
            QStringLiteral("holds U+%1, which the file cannot carry; it is left out")
                .arg(QString::number(uint(leftOut.character), 16)
                         .toUpper()
                         .rightJustified(4, QLatin1Char('0'))));
        // This compares whole findings, so the same character in the same attribute is reported
        // once however often it occurs.
        if (!out.contains(finding))
            out.append(finding);
    }
}

// A saved drug needs its route and frequency; without the insurer's code
// it goes by its description.
void Cf4Readiness::drug(const Cf4Case& c, int row, QList<Cf4Finding>& out) const {
    // The drug's document name doubles as the field of every finding about it.
    const QString name = cf4DrugName(c, row);
    const std::pair<const char*, QString> instructions[] = {
        {"ROUTENAME", QStringLiteral("the route is missing")},
        {"FREQNAME", QStringLiteral("the frequency is missing")}};
    for (const auto& [column, text] : instructions)
        if (c.drugText(row, QLatin1String(column)).isEmpty())
            out.append({c.admission, drugsPage, name, text});
    // A drug sent with its library codes needs no description note.
    if (cf4InLibrary(c, row))
        return;
    const QString code = c.drugText(row, QStringLiteral("LIBRARYCODE"));
    // The default reason is replaced in a fixed order: a manual medicine's text wins even when it
    // has a code, then an empty code.
    QString why = QStringLiteral("\"%1\" is not an insurer's drug code of 30 characters").arg(code);
    if (c.drugText(row, QStringLiteral("ISMANUAL")) == QLatin1String("Y"))
        why = QStringLiteral("a manual medicine has no insurer's drug code");
    else if (code.isEmpty())
        why = QStringLiteral("it has no insurer's drug code");
    out.append(note(c, drugsPage, name, QStringLiteral("sent by its description: %1").arg(why)));
}

Cf4ReadinessReport checkScope(Database* database, const ClaimScope& scope, QDate today,
                              const std::optional<QString>& claimId) {
    ClaimData data;
    data.read(database, scope);
    const Cf4Readiness readiness(today, claimId);
    Cf4ReadinessReport report;
    // Every admission read is counted, including those with no findings.
    report.admissions = int(data.cases().size());
    for (const Cf4Case& c : data.cases())
        report.findings += readiness.check(c);
    return report;
}

} // namespace kiv
