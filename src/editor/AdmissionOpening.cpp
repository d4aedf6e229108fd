/*
 * Reopens the shared data module's datasets that the editor needs for one admission, with no
 * windows involved. It checks another user's mark on the summary, reopens the reference lists and
 * the admission's own rows, and copies the patient list's current row. It also puts the summary
 * and its companion documents into edit mode. Every method works only through the data module, so
 * each dataset stays positioned and in the mode it is left in, for the pages that read it
 * afterwards.
 */
#include "editor/AdmissionOpening.h"

#include "data/AccountFilters.h"
#include "data/DataModule.h"
#include "data/Filters.h"
#include "data/SummaryFilters.h"
#include "data/WardFilters.h"

namespace kiv {

// A mark counts only while it is younger than staleMarkHours by the server's clock. With 12 hours,
// a mark set 13 hours before serverNow() gives nullopt, and one set 2 hours before is returned
// with its name, address and time.
std::optional<RecordHolder> AdmissionOpening::heldElsewhere(AdmissionId admission, qint64 userId)
{
    EditableQuery& holder = *dm_.qry_RecordHolder;
    holder.reopen(filters::heldByOthers(admission, userId));
    if (holder.isEmpty())
        return std::nullopt;
    const QDateTime since = holder.value(QStringLiteral("RECORDHOLDERTIME")).toDateTime();
    // A mark whose time is invalid never reads as stale, so it is still returned as held.
    if (since.isValid() && since.secsTo(dm_.serverNow()) > staleMarkHours * 3600)
        return std::nullopt;
    return RecordHolder{holder.text(QStringLiteral("RECORDHOLDERNAME")),
                        holder.text(QStringLiteral("RECORDHOLDERIP")), since};
}

void AdmissionOpening::loadAdmission(AdmissionId admission)
{
    dm_.qry_User->reopen(filters::notCancelled());
    dm_.brw_DR->reopen(filters::notCancelled());
    dm_.brw_KIV->reopen(filters::physicianAccounts());
    dm_.brw_RFA->reopen(filters::summariesOf(admission));
    dm_.brw_Patient->reopen(filters::patient(admission));
    dm_.qry_RoomRec->reopen(filters::roomRecords(admission));
    dm_.brw_DocOrder->reopen(filters::doctorsOrders(admission));
    // The orders page lists these from the first moment; it never shows the
    // admission opened before.
    dm_.qry_DocOrder->reopen(filters::doctorsOrders(admission));
    dm_.brw_Frequency->reopen(filters::namedNotCancelled());
    dm_.brw_Route->reopen(filters::namedNotCancelled());
    dm_.brw_DrugCode->reopen();
    dm_.qry_HospRec->reopen(filters::hospitalRecord(admission, true));
    // An admission row that is gone (cancelled meanwhile) is not started anew.
    if (!dm_.qry_HospRec->isEmpty())
        dm_.qry_HospRec->edit();
}

void AdmissionOpening::keepListRow() {
    MemTable& open = *dm_.tb_OpenAdmission;
    open.close();
    open.takeFieldsOf(*dm_.brw_IpdList);
    open.open();
    open.appendCopy(*dm_.brw_IpdList, dm_.brw_IpdList->currentRow());
}

void AdmissionOpening::loadSummary(AdmissionId admission)
{
    EditableQuery& summary = *dm_.qry_RFA;
    const bool hasSummary = !dm_.brw_RFA->isEmpty();
    // When brw_RFA has rows, its first row's ID is reopened. Otherwise ID 0 is asked for, the
    // query comes back empty, and OBAPPLICABLE is set on the row that edit() opens.
    summary.reopen(filters::byId(hasSummary ? dm_.brw_RFA->value(0, QStringLiteral("ID")).toLongLong() : 0));
    summary.edit();
    if (!hasSummary)
        summary.setValue(QStringLiteral("OBAPPLICABLE"), QStringLiteral("Y"));
    for (EditableQuery* companion :
         {dm_.qry_DisSum, dm_.qry_OB, dm_.qry_MedAbs, dm_.qry_PCR, dm_.qry_CF3}) {
        companion->reopen(filters::companionOf(admission, companion->updateTable()));
        // Emptiness is read before edit(), so the CF3 default goes only on a maternity record the
        // admission had no row for.
        const bool isNew = companion->isEmpty();
        companion->edit();
        if (isNew && companion == dm_.qry_CF3)
            companion->setDefault(QStringLiteral("DEVORIENTATION"), QStringLiteral("N"));
    }
}

} // namespace kiv
