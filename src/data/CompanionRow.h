#pragma once

#include "data/AdmissionId.h"

#include <QString>

namespace kiv {

class EditableQuery;
class Tdm_1;

// The bookkeeping columns of a companion table: who created the row and
// when, who stored it last and when.
struct StampColumns {
    QString createdBy;
    QString createdAt;
    QString updatedBy;
    QString updatedAt;

    // HIS_PHICOB, HIS_PHICDISCHARGESUMMARY, HIS_PHICMEDABSTRACT.
    static StampColumns byId();
    // HIS_PHICPCR, HIS_PHICCF3 (and the referral tables).
    static StampColumns plain();
};

// One companion document of the open admission (discharge summary, OB
// history, medical abstract, clinical record, maternity record): one row per
// admission, linked by HOSPRECID, held in a dataset of the data module that
// stays in edit mode while the editor is open. Without windows; failures
// throw DatabaseError with every edit kept for a retry.
class CompanionRow {
public:
    CompanionRow(Tdm_1& dm, EditableQuery& row, StampColumns stamps);

    // The admission's row in edit mode: with several, the one with the
    // lowest ID; a new row (not yet stored) when it has none.
    void load(AdmissionId admission);

    // Stamps the row with the user and the server's time read now (creator
    // on a new row, updater on a stored one), links it to the admission and
    // stores it, then loads it again. A new row is inserted only if the
    // admission still has none when the write runs; otherwise what was set
    // on it goes onto the stored row, so two workstations end with one row.
    void store(AdmissionId admission, qint64 userId);

    // Stores the row only when it is stored already and has changed since it
    // was last loaded: a look at a page re-stamps nothing. True when stored.
    bool storeChanges(AdmissionId admission, qint64 userId);
    // Stores the row when it is new or has changed since it was last loaded.
    // True when stored.
    bool storePending(AdmissionId admission, qint64 userId);

    // Whether the shown row is new, not yet in the database.
    bool isNew() const;

private:
    void write(AdmissionId admission, qint64 userId);
    void insertOrMerge(AdmissionId admission, qint64 userId);
    bool hasChanges();

    Tdm_1& dm_;
    EditableQuery& row_;
    StampColumns stamps_;
};

} // namespace kiv
