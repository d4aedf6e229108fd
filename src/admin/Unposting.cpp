/*
 * Turns a posted summary back into a draft. `run` looks up the posted summary in qry_Unpost and
 * puts it into edit mode. It then asks for remarks through the callback, checks them and hands
 * both rows to `store`. Any failure shows its own box and returns false, and refused or missing
 * remarks cancel the edit. `writeDraft` reads the summary's id and posting time before changing
 * the row, and passes them as a check that runs together with the writes of both rows.
 */
#include "admin/Unposting.h"

#include "data/DatabaseError.h"
#include "data/SummaryDatasets.h"
#include "data/SummaryFilters.h"
#include "data/SummaryGuards.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"

namespace kiv {

Unposting::Unposting(SummaryDatasets& dm, Messages& messages, QWidget* parent)
    : dm_(dm)
    , messages_(messages)
    , parent_(parent) {}

QString Unposting::caption(const Dataset& list) {
    // Each part is read as text from the list's current row.
    auto text = [&list](const char* field) { return list.text(QLatin1String(field)); };
    // When MIDDLENAME is empty the caption ends in a space.
    return QLatin1Char('(') + text("ADMISSIONTYPE") + QStringLiteral(") ") + text("ID") +
           QLatin1Char('-') + text("LASTNAME") + QStringLiteral(", ") + text("FIRSTNAME") +
           QLatin1Char(' ') + text("MIDDLENAME");
}

bool Unposting::run(AdmissionId admissionId, const AskRemarks& askRemarks) {
    // Only the lookup is guarded here. A database error there turns into an error box and no edit
    // is begun.
    try {
        if (!findPostedSummary(admissionId)) {
            messages_.information(parent_, QStringLiteral("Record is still unposted!"));
            return false;
        }
    } catch (const DatabaseError& error) {
        messages_.error(parent_, error.text());
        return false;
    }
    // The row goes into edit mode before the dialog opens, so every later exit has to either
    // cancel it or store it.
    dm_.qry_Unpost->edit();
    const std::optional<QString> remarks = askRemarks();
    // `remarks` is empty when the dialog was closed without "Unpost". `acceptable` shows its own
    // warning before returning false.
    if (!remarks || !acceptable(*remarks)) {
        dm_.qry_Unpost->cancel();
        return false;
    }
    if (!store(admissionId, *remarks))
        return false;
    messages_.information(parent_, QStringLiteral("Record has been unposted successfully!"));
    return true;
}

bool Unposting::findPostedSummary(AdmissionId admissionId) {
    // The query is reloaded with only this admission's posted summary, so an empty result means
    // there is nothing to unpost.
    dm_.qry_Unpost->reopen(filters::postedSummary(admissionId));
    return !dm_.qry_Unpost->isEmpty();
}

bool Unposting::acceptable(const QString& remarks) {
    // Remarks made only of whitespace are refused. Remarks that pass are stored as typed, without
    // trimming.
    if (remarks.trimmed().isEmpty()) {
        messages_.warning(parent_, QStringLiteral("Remarks cannot be empty!"));
        return false;
    }
    if (const std::optional<QString> refusal = lengthRefusal(remarks)) {
        messages_.warning(parent_, *refusal);
        return false;
    }
    return true;
}

std::optional<QString> Unposting::lengthRefusal(const QString& remarks) {
    // QString::size counts UTF-16 units. At 500 the remarks pass, and at 501 the message reads
    // "…longer than 500 characters; these have 501."
    if (remarks.size() <= maxRemarksLength)
        return std::nullopt;
    return QStringLiteral("Remarks cannot be longer than %1 characters; these have %2.")
        .arg(maxRemarksLength)
        .arg(remarks.size());
}

bool Unposting::store(AdmissionId admissionId, const QString& remarks) {
    // Refused, nothing was stored: the rows read as posted again.
    return storeOrCancel(messages_, parent_, {dm_.qry_Unpost, dm_.qry_PatRec},
                         [&] { writeDraft(admissionId, remarks); });
}

// Both rows in one save, so the admission row never says "posted" about a
// summary that is a draft.
void Unposting::writeDraft(AdmissionId admissionId, const QString& remarks) {
    EditableQuery& summary = *dm_.qry_Unpost;
    // The posting the user chose to unpost, as read before the remarks.
    const qint64 summaryId = summary.value(QStringLiteral("ID")).toLongLong();
    // Read before the stamps below change the row, so the check compares against the posting the
    // user saw.
    const QDateTime postedAt = summary.value(QStringLiteral("CF4POSTEDDATETIME")).toDateTime();
    // Written whole even where the copy holds the same: another unposting
    // may have stored its remarks since, and the later remarks remain.
    summary.setStamp(QStringLiteral("CF4POSTED"), QStringLiteral("N"));
    summary.setStamp(QStringLiteral("UNPOSTREMARKS"), remarks);
    summary.post();

    // The admission row is looked up by id. When it is missing, only the summary is written.
    EditableQuery& admission = *dm_.qry_PatRec;
    admission.reopen(filters::admissionRow(admissionId));
    if (!admission.isEmpty()) {
        admission.edit();
        // The posting state is set to "N", and QVariant() stores NULL in the posted-by and
        // posted-time fields.
        admission.setValue(QStringLiteral("CF4POSTED"), QStringLiteral("N"));
        admission.setValue(QStringLiteral("CF4POSTEDBY"), QVariant());
        admission.setValue(QStringLiteral("CF4POSTEDDATETIME"), QVariant());
        admission.post();
    }
    // The lambda copies this pointer, so the Database must still exist when applyTogether runs the
    // check.
    Database* db = summary.database();
    applyTogether({&summary, &admission},
                  {[db, summaryId, postedAt] { requireSamePosting(*db, summaryId, postedAt); }});
}

} // namespace kiv
