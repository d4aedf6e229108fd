#include "editor/AdmissionOpening.h"

#include "data/DataModule.h"
#include "data/Filters.h"

namespace kiv {

namespace {

void reload(Query& query, const Filter& filter)
{
    query.close();
    query.setFilter(filter);
    query.open();
}

} // namespace

std::optional<RecordHolder> AdmissionOpening::heldElsewhere(AdmissionId admission, qint64 userId)
{
    EditableQuery& holder = *dm_.qry_RecordHolder;
    reload(holder, filters::heldByOthers(admission, userId));
    if (holder.isEmpty())
        return std::nullopt;
    const QDateTime since = holder.value(QStringLiteral("RECORDHOLDERTIME")).toDateTime();
    if (since.isValid() && since.secsTo(dm_.serverNow()) > staleMarkHours * 3600)
        return std::nullopt;
    return RecordHolder{holder.text(QStringLiteral("RECORDHOLDERNAME")),
                        holder.text(QStringLiteral("RECORDHOLDERIP")), since};
}

void AdmissionOpening::loadAdmission(AdmissionId admission)
{
    reload(*dm_.qry_User, filters::notCancelled());
    reload(*dm_.brw_DR, filters::notCancelled());
    reload(*dm_.brw_KIV, filters::physicianAccounts());
    reload(*dm_.brw_RFA, filters::summariesOf(admission));
    reload(*dm_.brw_Patient, filters::patient(admission));
    reload(*dm_.qry_RoomRec, filters::roomRecords(admission));
    reload(*dm_.brw_DocOrder, filters::doctorsOrders(admission));
    reload(*dm_.brw_Frequency, filters::namedNotCancelled());
    reload(*dm_.brw_Route, filters::namedNotCancelled());
    dm_.brw_DrugCode->reopen();
    reload(*dm_.qry_HospRec, filters::hospitalRecord(admission, true));
    // An admission row that is gone (cancelled meanwhile) is not started anew.
    if (!dm_.qry_HospRec->isEmpty())
        dm_.qry_HospRec->edit();
}

void AdmissionOpening::loadSummary(AdmissionId admission)
{
    EditableQuery& summary = *dm_.qry_RFA;
    const bool hasSummary = !dm_.brw_RFA->isEmpty();
    reload(summary, filters::byId(hasSummary ? dm_.brw_RFA->value(0, QStringLiteral("ID")).toLongLong() : 0));
    summary.edit();
    if (!hasSummary)
        summary.setValue(QStringLiteral("OBAPPLICABLE"), QStringLiteral("Y"));
    for (EditableQuery* companion :
         {dm_.qry_DisSum, dm_.qry_OB, dm_.qry_MedAbs, dm_.qry_PCR, dm_.qry_CF3}) {
        reload(*companion, filters::companionOf(admission));
        const bool isNew = companion->isEmpty();
        companion->edit();
        if (isNew && companion == dm_.qry_CF3)
            companion->setValue(QStringLiteral("DEVORIENTATION"), QStringLiteral("N"));
    }
}

} // namespace kiv
