#include "editor/SummarySave.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"

namespace kiv {

namespace {

const QString createdSuccessfully = QStringLiteral("Created successfully");
const QString updatedSuccessfully = QStringLiteral("Updated successfully");

void reloadForEditing(EditableQuery& query, const Filter& filter)
{
    query.reopen(filter);
    if (!query.isEmpty())
        query.edit();
}

} // namespace

QString SummarySave::run(AdmissionId admission, const Saver& saver,
                         const std::function<void()>& composePastHistory)
{
    EditableQuery& summary = *dm_.qry_RFA;
    summary.edit();
    const bool isNew = summary.rowStatus(summary.currentRow()) == Dataset::RowStatus::Inserted;
    stamp(admission, saver, isNew);
    if (composePastHistory)
        composePastHistory();
    const bool copiesPosting = preparePostingCopy(admission);
    try {
        QList<EditableQuery*> rows{&summary, dm_.qry_HospRec};
        if (copiesPosting)
            rows << dm_.qry_PatRec;
        applyTogether(rows);
    } catch (const DatabaseError&) {
        // The copy is made again by the next save; it must not wait to be
        // written by another.
        dm_.qry_PatRec->cancelUpdates();
        summary.edit();
        throw;
    }
    reloadForEditing(*dm_.qry_HospRec, filters::hospitalRecord(admission, false));
    reloadForEditing(summary, filters::admission(admission));
    return isNew ? createdSuccessfully : updatedSuccessfully;
}

QString SummarySave::post(AdmissionId admission, const Saver& saver,
                          const std::function<void()>& composePastHistory)
{
    EditableQuery& summary = *dm_.qry_RFA;
    const QStringList columns{QStringLiteral("CF4POSTED"), QStringLiteral("CF4POSTEDBY"),
                              QStringLiteral("CF4POSTEDDATETIME")};
    QVariantList before;
    for (const QString& column : columns)
        before << summary.value(column);
    summary.edit();
    summary.setValue(columns[0], QStringLiteral("Y"));
    summary.setValue(columns[1], saver.userId);
    summary.setValue(columns[2], dm_.serverNow());
    try {
        return run(admission, saver, composePastHistory);
    } catch (const DatabaseError&) {
        for (int i = 0; i < columns.size(); ++i)
            summary.setValue(columns[i], before[i]);
        throw;
    }
}

void SummarySave::stamp(AdmissionId admission, const Saver& saver, bool isNew)
{
    EditableQuery& summary = *dm_.qry_RFA;
    const QDateTime now = dm_.serverNow();
    auto set = [&summary](const char* field, const QVariant& value) {
        summary.setValue(QLatin1String(field), value);
    };
    if (isNew) {
        set("CREATEDBY", saver.userId);
        set("CREATEDDATETIME", now);
    } else {
        set("UPDATEDBY", saver.userId);
        set("UPDATEDDATETIME", now);
    }
    // Copies the printouts and the hospital's other programs read.
    set("SYSTOLICBP", summary.value(QStringLiteral("SYSTOLIC")));
    set("DIASTOLICBP", summary.value(QStringLiteral("DIALOTIC")));
    set("PAINOTH", summary.value(QStringLiteral("PAIN_SITE")));
    set("SKINDECMO", summary.value(QStringLiteral("SKINMUSCLES")));
    set("HOSPITALRECORDID", double(admission.value()));
    set("RECORDHOLDERID", saver.userId);
    set("RECORDHOLDERNAME", saver.userName);
    set("RECORDHOLDERIP", saver.address);
    set("RECORDHOLDERTIME", now);
}

bool SummarySave::preparePostingCopy(AdmissionId admission)
{
    EditableQuery& row = *dm_.qry_PatRec;
    row.reopen(filters::admissionRow(admission));
    if (row.isEmpty())
        return false;
    const Dataset& summary = *dm_.qry_RFA;
    row.edit();
    row.setValue(QStringLiteral("CF4POSTED"), summary.value(QStringLiteral("CF4POSTED")));
    row.setValue(QStringLiteral("CF4POSTEDBY"),
                 summary.value(QStringLiteral("CF4POSTEDBY")).toLongLong());
    const QVariant postedAt = summary.value(QStringLiteral("CF4POSTEDDATETIME"));
    if (!postedAt.isNull())
        row.setValue(QStringLiteral("CF4POSTEDDATETIME"), postedAt);
    row.post();
    return true;
}

void SummarySave::copyPosting(AdmissionId admission)
{
    if (!preparePostingCopy(admission))
        return;
    try {
        dm_.qry_PatRec->applyUpdates();
    } catch (const DatabaseError&) {
        dm_.qry_PatRec->cancelUpdates();
        throw;
    }
}

void SummarySave::releaseMark(AdmissionId admission)
{
    EditableQuery& holder = *dm_.qry_RecordHolder;
    holder.reopen(filters::admission(admission));
    for (int row = 0; row < holder.rowCount(); ++row) {
        holder.setCurrentRow(row);
        holder.edit();
        for (const char* field :
             {"RECORDHOLDERID", "RECORDHOLDERNAME", "RECORDHOLDERIP", "RECORDHOLDERTIME"})
            holder.setValue(QLatin1String(field), QVariant());
        holder.post();
    }
    try {
        holder.applyUpdates();
    } catch (const DatabaseError&) {
        holder.cancelUpdates();
        throw;
    }
}

} // namespace kiv
