#include "editor/SummarySave.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/SummaryFilters.h"
#include "data/SummaryGuards.h"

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
    if (summary.rowStatus(summary.currentRow()) != Dataset::RowStatus::Inserted)
        return store(admission, saver, composePastHistory, unpostedGuard(dm_, admission).before);
    Database& db = *dm_.database();
    try {
        return store(admission, saver, composePastHistory,
                     [&db, admission] { requireNoSummary(db, admission); });
    } catch (const SummaryStoredElsewhere&) {
        // Opened at the same time elsewhere: the new row, saved only as the
        // editor showed it, gives way to the one stored first.
        summary.cancelUpdates();
        reloadForEditing(summary, filters::admission(admission));
        return run(admission, saver, composePastHistory);
    }
}

QString SummarySave::store(AdmissionId admission, const Saver& saver,
                           const std::function<void()>& composePastHistory,
                           const std::function<void()>& guard,
                           const std::function<void(const QDateTime&)>& stampPosting)
{
    EditableQuery& summary = *dm_.qry_RFA;
    summary.edit();
    const bool isNew = summary.rowStatus(summary.currentRow()) == Dataset::RowStatus::Inserted;
    if (composePastHistory)
        composePastHistory();
    Database& db = *dm_.database();
    QDateTime now;
    // Stamped once the transaction holds the write lock: a save kept waiting
    // for it stores no time before those of the saves that went first.
    const auto beforeWrites = [&] {
        if (guard)
            guard();
        summary.edit(); // the page refresh of composing may have posted the row
        now = stamp(admission, saver, isNew);
        if (stampPosting)
            stampPosting(now);
    };
    // Inside the transaction, after the summary's row: its copy and its own rows.
    const auto afterWrites = [&] {
        copyStoredPosting(db, admission);
        if (vitals_)
            vitals_->store(db, admission, saver.userId, now);
    };
    try {
        applyTogether({&summary, dm_.qry_HospRec}, {beforeWrites, afterWrites});
    } catch (const DatabaseError&) {
        summary.edit();
        summary.dropStamps();
        throw;
    }
    stampedAt_ = now;
    reloadForEditing(*dm_.qry_HospRec, filters::hospitalRecord(admission, false));
    reloadForEditing(summary, filters::admission(admission));
    return isNew ? createdSuccessfully : updatedSuccessfully;
}

QString SummarySave::post(AdmissionId admission, const Saver& saver,
                          const std::function<void()>& composePastHistory)
{
    EditableQuery& summary = *dm_.qry_RFA;
    // Checked before the posting reaches memory: a summary posted meanwhile
    // elsewhere is not posted again over the other posting.
    const std::function<void()> guard = unpostedGuard(dm_, admission).before;
    // Written whole even where the copy holds the same: another workstation
    // may have posted and unposted since this copy was read. A refused
    // posting leaves them as they were (see store).
    const auto stampPosting = [&](const QDateTime& now) {
        summary.setStamp(QStringLiteral("CF4POSTED"), QStringLiteral("Y"));
        summary.setStamp(QStringLiteral("CF4POSTEDBY"), saver.userId);
        summary.setStamp(QStringLiteral("CF4POSTEDDATETIME"), now);
    };
    return store(admission, saver, composePastHistory, guard, stampPosting);
}

QDateTime SummarySave::stamp(AdmissionId admission, const Saver& saver, bool isNew)
{
    EditableQuery& summary = *dm_.qry_RFA;
    const QDateTime now = dm_.serverNow();
    auto set = [&summary](const char* field, const QVariant& value) {
        summary.setValue(QLatin1String(field), value);
    };
    // Stamps and mark name this save whatever the row holds meanwhile.
    auto stamp = [&summary](const char* field, const QVariant& value) {
        summary.setStamp(QLatin1String(field), value);
    };
    if (isNew) {
        stamp("CREATEDBY", saver.userId);
        stamp("CREATEDDATETIME", now);
    } else {
        stamp("UPDATEDBY", saver.userId);
        stamp("UPDATEDDATETIME", now);
    }
    // Copies the printouts and the hospital's other programs read.
    set("SYSTOLICBP", summary.value(QStringLiteral("SYSTOLIC")));
    set("DIASTOLICBP", summary.value(QStringLiteral("DIALOTIC")));
    set("PAINOTH", summary.value(QStringLiteral("PAIN_SITE")));
    set("SKINDECMO", summary.value(QStringLiteral("SKINMUSCLES")));
    stamp("HOSPITALRECORDID", admission.linked());
    stamp("RECORDHOLDERID", saver.userId);
    stamp("RECORDHOLDERNAME", saver.userName);
    stamp("RECORDHOLDERIP", saver.address);
    stamp("RECORDHOLDERTIME", now);
    return now;
}

void SummarySave::copyPosting(AdmissionId admission)
{
    copyStoredPosting(*dm_.database(), admission);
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
    storeOrDrop({&holder}, [&holder] { holder.applyUpdates(); });
}

} // namespace kiv
