/*
 * Holds the save routines of the companion documents. Each public routine gets the document's
 * saved-row record through row(), puts the document into edit, and copies from the clinical
 * summary (qry_RFA) when asked. Some values are copied regardless, and the row is then stored with
 * the session's user. All text copies go through put, which cuts them to the column's width.
 * prepare runs the routines without copying (the CF3's with copying), and SaveForms stores only
 * pending changes.
 */
#include "editor/CompanionSaves.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/WardFilters.h"
#include "data/Session.h"
#include "data/WholeCharacters.h"
#include "editor/Documents.h"
#include "editor/PhysicalFindings.h"

namespace kiv {

namespace {

const QString lineBreak = QStringLiteral("\n");
const QString dateFormat = QStringLiteral("MM/dd/yyyy");

// A copy longer than its column is cut at the column's width: the server
// would refuse the whole save, and every later one, for it.
void put(Dataset& document, const QString& column, const QString& text) {
    const int width = document.fieldWidth(column);
    // A width of zero or less means no width is known, so the text goes in whole. Otherwise
    // text::leftWhole trims it to the width.
    document.setValue(column, width > 0 ? text::leftWhole(text, width) : text);
}

QString textOf(const Dataset& dataset, const char* column) {
    return dataset.value(QLatin1String(column)).toString();
}

void copy(const Dataset& from, const char* source, Dataset& to, const char* column) {
    put(to, QLatin1String(column), textOf(from, source));
}

// The copies made on every selection: an empty source leaves what the
// document holds.
void copyUnlessEmpty(const QString& source, Dataset& to, const char* column) {
    // Whitespace counts as empty. "  " keeps the document's value, while "FEVER" replaces it.
    if (!source.trimmed().isEmpty())
        put(to, QLatin1String(column), source);
}

// "SYSTOLIC/DIALOTIC" and the other vital signs, into the document's BP, HR,
// RR and TEMP.
void copyVitalSigns(const Dataset& summary, Dataset& document) {
    // The two readings are joined by a slash, so 120 and 80 give "120/80". Two empty readings
    // still give "/".
    put(document, QStringLiteral("BP"),
        textOf(summary, "SYSTOLIC") + QLatin1Char('/') + textOf(summary, "DIALOTIC"));
    copy(summary, "VITALHR", document, "HR");
    copy(summary, "VITALRR", document, "RR");
    copy(summary, "VITALTEMP", document, "TEMP");
}

QString courseInTheWard(const Dataset& orders) {
    QString course;
    // Each order gives a MM/dd/yyyy date followed by " - " on one line, then the order text on the
    // next. A null date leaves just " - ".
    for (int row = 0; row < orders.rowCount(); ++row)
        course += orders.value(row, QStringLiteral("DATEORDERED")).toDate().toString(dateFormat) +
                  QStringLiteral(" - ") + lineBreak +
                  orders.value(row, QStringLiteral("DOCTORSORDER")).toString() + lineBreak;
    return course;
}

QString medication(const Dataset& drugs) {
    QString given;
    // One line per drug: the generic description, a space, then the dosage.
    for (int row = 0; row < drugs.rowCount(); ++row)
        given += drugs.value(row, QStringLiteral("GENERICDESCRIPTION")).toString() +
                 QLatin1Char(' ') + drugs.value(row, QStringLiteral("DOSAGEDESC")).toString() +
                 lineBreak;
    return given;
}

} // namespace

CompanionRow CompanionSaves::row(int code) {
    // Throws before any dataset is touched, so the document's edits stay as they were.
    if (!dm_.isConnected())
        throw DatabaseError::notConnected();
    const documents::SavedRow saved = *documents::savedRow(dm_, code);
    return CompanionRow(dm_, saved.dataset, saved.stamps);
}

void CompanionSaves::SaveToDS(AdmissionId admission, bool overwrite) {
    CompanionRow record = row(documents::DischargeSummary);
    Dataset& document = *dm_.qry_DisSum;
    document.edit();
    if (overwrite) {
        EditableQuery& orders = *dm_.qry_DocOrder;
        // The orders are reopened for this admission before the course is built, so the text
        // follows what the database now holds.
        orders.reopen(filters::doctorsOrders(admission));
        put(document, QStringLiteral("COURSEINTHEWARD"), courseInTheWard(orders));
        copy(*dm_.qry_RFA, "HISTORYOFPRESENTILLNESS", document, "BRIEFCLINICALHISTORY");
    }
    record.store(admission, session_.userid);
}

void CompanionSaves::SaveToOB(AdmissionId admission, bool overwrite) {
    CompanionRow record = row(documents::ObHistory);
    Dataset& document = *dm_.qry_OB;
    document.edit();
    if (overwrite) {
        const Dataset& summary = *dm_.qry_RFA;
        for (const auto& [column, text] : physicalFindings::forObHistory(summary))
            put(document, column, text);
        const QVariant lmp = summary.value(QStringLiteral("LMP"));
        // A null LMP leaves the document's LMP unchanged. Otherwise it is stored as MM/dd/yyyy
        // text.
        if (!lmp.isNull())
            put(document, QStringLiteral("LMP"), lmp.toDate().toString(dateFormat));
        copy(summary, "GRAVIDITY", document, "GRAVIDA");
        copy(summary, "PARITY", document, "PARAGRAVIDA");
        for (const char* column :
             {"FULLTERM", "PREMATURE", "ABORTION", "LIVING", "HISTORYOFPRESENTILLNESS"})
            copy(summary, column, document, column);
        copyVitalSigns(summary, document);
    }
    record.store(admission, session_.userid);
}

void CompanionSaves::SaveToMedAbstract(AdmissionId admission, bool overwrite) {
    CompanionRow record = row(documents::MedicalAbstract);
    Dataset& document = *dm_.qry_MedAbs;
    // With the abstract not open, the routine returns without storing, whether or not overwrite is
    // set.
    if (!document.isOpen())
        return;
    document.edit();
    if (overwrite) {
        const Dataset& summary = *dm_.qry_RFA;
        put(document, QStringLiteral("PHYSICALASSESSMENT"), physicalFindings::forAbstract(summary));
        copy(summary, "HISTORYOFPRESENTILLNESS", document, "BRIEFHISTORY");
        Dataset& drugs = *dm_.tb_Drugs;
        if (drugs.isOpen() && !drugs.isEmpty()) {
            put(document, QStringLiteral("MEDICATION"), medication(drugs));
            drugs.first();
        }
    }
    // The admission as the editor opened it, whatever row the list shows now.
    const Dataset& opened = *dm_.tb_OpenAdmission;
    copyUnlessEmpty(textOf(opened, "ADMITINGDIAGNOSIS"), document, "IMPRESSION");
    copyUnlessEmpty(textOf(opened, "PRINCIPALDIAGNOSIS"), document, "FINALDIAGNOSIS");
    record.store(admission, session_.userid);
}

void CompanionSaves::SaveToPCR(AdmissionId admission, bool overwrite) {
    CompanionRow record = row(documents::ClinicalRecord);
    Dataset& document = *dm_.qry_PCR;
    document.edit();
    if (overwrite) {
        const Dataset& summary = *dm_.qry_RFA;
        copy(summary, "PERTINENTMEDHISTORY", document, "PASTMEDHISTORY");
        copy(summary, "NEUROOTHERS", document, "NEUROEXAM");
        copy(summary, "HISTORYOFPRESENTILLNESS", document, "NOI");
        copyVitalSigns(summary, document);
    }
    // Taken from the admission row (qry_HospRec) rather than the summary, and done even when
    // overwrite is false.
    copyUnlessEmpty(textOf(*dm_.qry_HospRec, "CHIEFCOMPLAINT"), document, "CHIEFCOMP");
    record.store(admission, session_.userid);
}

void CompanionSaves::SaveCF3(AdmissionId admission, bool copy) {
    CompanionRow record = row(documents::CF3);
    Dataset& document = *dm_.qry_CF3;
    document.edit();
    if (copy) {
        const Dataset& summary = *dm_.qry_RFA;
        const QVariant lmp = summary.value(QStringLiteral("LMP"));
        // Unlike the other copies, the LMP goes in as the date value itself rather than formatted
        // text, and without the width cut.
        if (!lmp.isNull())
            document.setValue(QStringLiteral("CLIN_C_LMP"), lmp);
        const std::pair<const char*, const char*> figures[] = {
            {"GRAVIDITY", "CLIN_GRAVIDA"}, {"PARITY", "CLIN_PARITY"},
            {"FULLTERM", "CLIN_FULLTERM"}, {"PREMATURE", "CLIN_PREMATURE"},
            {"ABORTION", "CLIN_ABORTION"}, {"LIVING", "CLIN_LIVING"}};
        for (const auto& [source, column] : figures)
            copyUnlessEmpty(textOf(summary, source), document, column);
    }
    record.store(admission, session_.userid);
}

void CompanionSaves::prepare(int code, AdmissionId admission) {
    // Selecting a document passes overwrite false, so it never replaces the document's texts. The
    // CF3 alone copies, and its copies skip empty figures.
    switch (code) {
    case documents::DischargeSummary:
        return SaveToDS(admission, false);
    case documents::MedicalAbstract:
        return SaveToMedAbstract(admission, false);
    case documents::ClinicalRecord:
        return SaveToPCR(admission, false);
    case documents::ObHistory:
        return SaveToOB(admission, false);
    case documents::CF3:
        return SaveCF3(admission, true);
    default:
        return;
    }
}

bool CompanionSaves::SaveForms(int code, AdmissionId admission) {
    // Without a connection no document is open, so none has edits.
    const std::optional<documents::SavedRow> saved = documents::savedRow(dm_, code);
    // A code with no saved row gives false. Otherwise storeChanges decides whether anything was
    // pending to store.
    return saved && CompanionRow(dm_, saved->dataset, saved->stamps)
                        .storeChanges(admission, session_.userid);
}

} // namespace kiv
