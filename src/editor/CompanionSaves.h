#pragma once

#include "data/AdmissionId.h"
#include "data/CompanionRow.h"

namespace kiv {

class Tdm_1;
struct Session;

// The save routines of the discharge summary, OB history, medical abstract
// and clinical record, without windows: each copies from the open clinical
// summary when `overwrite` is set (the copy button answered Yes), then
// creates or updates the document's row with the session's user at the
// server's time. The admission is always the editor's open one. Failures
// throw DatabaseError with the document's edits kept.
class CompanionSaves {
public:
    CompanionSaves(Tdm_1& dm, const Session& session)
        : dm_(dm)
        , session_(session) {}

    // The course in the ward from the admission's doctor's orders and the
    // brief clinical history from the summary.
    void SaveToDS(AdmissionId admission, bool overwrite);
    // The physical findings, vital signs, obstetric score and history of
    // present illness from the summary.
    void SaveToOB(AdmissionId admission, bool overwrite);
    // The physical assessment, brief history and medication from the summary
    // and the drug record; always the admission's diagnoses.
    void SaveToMedAbstract(AdmissionId admission, bool overwrite);
    // The past history, neurological exam, illness and vital signs from the
    // summary; always the admission's chief complaint.
    void SaveToPCR(AdmissionId admission, bool overwrite);
    // The maternity record (CF3); `copy` takes the summary's LMP and
    // obstetric figures. Its button always copies.
    void SaveCF3(AdmissionId admission, bool copy);

    // What a document's button runs before selecting it: its routine without
    // copying, the CF3's with it. Nothing for the CF4 and the referral documents.
    void prepare(int code, AdmissionId admission);
    // Stores the pending edits of the document's row (stored and changed
    // since its last store); true when it stored. Nothing for the CF4 and the
    // referral documents.
    bool SaveForms(int code, AdmissionId admission);

private:
    CompanionRow row(int code);

    Tdm_1& dm_;
    const Session& session_;
};

} // namespace kiv
