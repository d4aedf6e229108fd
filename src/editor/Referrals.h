#pragma once

#include "data/AdmissionId.h"

#include <QString>

namespace kiv {

class CompanionRow;
class Tdm_1;
struct Session;

// The referral form and letter of the open admission, without windows: one
// row each per admission, loaded with the editor, filled with the patient's
// and the hospital's particulars when chosen, and stored only from their own
// page. Failures throw DatabaseError with every edit kept for a retry.
class Referrals {
public:
    Referrals(Tdm_1& dm, const Session& session)
        : dm_(dm)
        , session_(session) {}

    // The hospital's own particulars.
    void REFERRALUI();
    // Both rows of the admission in edit mode: with several, the lowest ID;
    // a new row when it has none.
    void GETREFFERALRECORD(AdmissionId admission);

    // What choosing the referral form writes over its row: the patient from
    // the open admission, the hospital, `receivingPhysician` (the name the
    // responsible-physician selector shows) and, only while unset, the
    // server's date and time. An empty source leaves what the row holds.
    void REFFERALFORM1Click(AdmissionId admission, const QString& receivingPhysician);
    // The same for the letter: the patient, the medical director and the date.
    void REFFERALLETTER1Click(AdmissionId admission);

    // The letter's copy from the clinical summary (the copy button answered
    // Yes when `copy` is set); it stores nothing.
    void SaveToREFLETTER(AdmissionId admission, bool copy);

    // Stores the row of the document `code` (form or letter) when it is new
    // or was changed, stamped with the session's user; only that row is
    // loaded again. True when stored.
    bool save(int code, AdmissionId admission);

private:
    CompanionRow row(int code);

    Tdm_1& dm_;
    const Session& session_;
};

} // namespace kiv
