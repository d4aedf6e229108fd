#include "admin/Unposting.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "ui/Messages.h"

namespace kiv {

Unposting::Unposting(Tdm_1& dm, Messages& messages, QWidget* parent)
    : dm_(dm)
    , messages_(messages)
    , parent_(parent) {}

QString Unposting::caption(const Dataset& list) {
    auto text = [&list](const char* field) { return list.text(QLatin1String(field)); };
    return QLatin1Char('(') + text("ADMISSIONTYPE") + QStringLiteral(") ") + text("ID") +
           QLatin1Char('-') + text("LASTNAME") + QStringLiteral(", ") + text("FIRSTNAME") +
           QLatin1Char(' ') + text("MIDDLENAME");
}

bool Unposting::run(const QVariant& admissionId, const AskRemarks& askRemarks) {
    try {
        if (!findPostedSummary(admissionId)) {
            messages_.information(parent_, QStringLiteral("Record is still unposted!"));
            return false;
        }
    } catch (const DatabaseError& error) {
        messages_.error(parent_, error.text());
        return false;
    }
    dm_.qry_RFA->edit();
    const std::optional<QString> remarks = askRemarks();
    if (!remarks || !acceptable(*remarks)) {
        dm_.qry_RFA->cancel();
        return false;
    }
    if (!store(admissionId, *remarks))
        return false;
    messages_.information(parent_, QStringLiteral("Record has been unposted successfully!"));
    return true;
}

bool Unposting::findPostedSummary(const QVariant& admissionId) {
    dm_.qry_RFA->close();
    dm_.qry_RFA->setFilter(QStringLiteral("WHERE HOSPITALRECORDID = ? AND CF4POSTED = 'Y'"),
                           {admissionId});
    dm_.qry_RFA->open();
    return !dm_.qry_RFA->isEmpty();
}

bool Unposting::acceptable(const QString& remarks) {
    if (remarks.trimmed().isEmpty()) {
        messages_.warning(parent_, QStringLiteral("Remarks cannot be empty!"));
        return false;
    }
    if (remarks.size() > maxRemarksLength) {
        messages_.warning(parent_, QStringLiteral("Remarks cannot be longer than %1 characters; "
                                                  "these have %2.")
                                       .arg(maxRemarksLength)
                                       .arg(remarks.size()));
        return false;
    }
    return true;
}

bool Unposting::store(const QVariant& admissionId, const QString& remarks) {
    try {
        writeDraft(admissionId, remarks);
        return true;
    } catch (const DatabaseError& error) {
        messages_.error(parent_, error.text());
    }
    // The rolled-back rows still show the draft in memory; read them again.
    try {
        reload();
    } catch (const DatabaseError& error) {
        messages_.error(parent_, error.text());
    }
    return false;
}

// Both rows in one transaction, so the admission row never says "posted"
// about a summary that is a draft.
void Unposting::writeDraft(const QVariant& admissionId, const QString& remarks) {
    Transaction transaction(*dm_.database());
    EditableQuery& summary = *dm_.qry_RFA;
    summary.setValue(QStringLiteral("CF4POSTED"), QStringLiteral("N"));
    summary.setValue(QStringLiteral("UNPOSTREMARKS"), remarks);
    summary.post();
    summary.applyUpdates();

    EditableQuery& admission = *dm_.qry_PatRec;
    admission.close();
    admission.setFilter(QStringLiteral("WHERE ID = ?"), {admissionId});
    admission.open();
    if (!admission.isEmpty()) {
        admission.edit();
        admission.setValue(QStringLiteral("CF4POSTED"), QStringLiteral("N"));
        // Typed nulls, so that every server knows the columns' types.
        admission.setValue(QStringLiteral("CF4POSTEDBY"), QVariant(QMetaType::fromType<int>()));
        admission.setValue(QStringLiteral("CF4POSTEDDATETIME"),
                           QVariant(QMetaType::fromType<QDateTime>()));
        admission.post();
        admission.applyUpdates();
    }
    transaction.commit();
}

void Unposting::reload() {
    dm_.qry_RFA->reopen();
    if (dm_.qry_PatRec->hasPendingChanges())
        dm_.qry_PatRec->reopen();
}

} // namespace kiv
