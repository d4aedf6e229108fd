#pragma once

#include "data/AdmissionId.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace kiv {

class Tdm_1;

// Another user's mark on a summary: who, from which workstation, since when.
struct RecordHolder {
    QString name;
    QString address;
    QDateTime since;
};

// The reloads that open an admission in the editor, without windows.
class AdmissionOpening {
public:
    explicit AdmissionOpening(Tdm_1& dm) : dm_(dm) {}

    // A mark this old was left by a workstation that stopped with the editor open.
    static constexpr int staleMarkHours = 12;

    // The admission's unposted summary as held by another user (qry_RecordHolder),
    // unless the mark is stale.
    std::optional<RecordHolder> heldElsewhere(AdmissionId admission, qint64 userId);

    // The reference lists and the admission's own rows: users, physicians,
    // responsible physicians, summaries, patient, rooms, orders (printed and
    // listed), frequencies, routes, drug codes; the admission row in edit mode.
    void loadAdmission(AdmissionId admission);

    // The patient list's current row (brw_IpdList) copied to tb_OpenAdmission:
    // what the editor and its printouts read of the admission stays with it
    // wherever the list moves.
    void keepListRow();

    // The summary with the lowest ID and its five companion documents in edit
    // mode; where the admission has none, new rows: the summary with
    // OBAPPLICABLE "Y", the maternity record with DEVORIENTATION "N".
    void loadSummary(AdmissionId admission);

private:
    Tdm_1& dm_;
};

} // namespace kiv
