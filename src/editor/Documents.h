#pragma once

#include <QString>

namespace kiv::documents {

// The documents of the editor, as its field `report` holds them.
enum Code {
    CF4 = 1,
    DischargeSummary,
    MedicalAbstract,
    ClinicalRecord,
    ObHistory,
    CF3,
    ReferralForm,
    ReferralLetter
};

bool isDocument(int code);

// The editor's pages a document shows, all others hidden, and the one made
// active. Pharmacy users are shown the drug page only, whatever they ask for.
struct Pages {
    int first = -1;
    int last = -1;
    int active = -1;
    bool contains(int page) const { return page >= first && page <= last; }
};
Pages pagesOf(int code, bool pharmacyAccess);

// The caption of the drug page (page 5) as the session sees it.
QString drugsPageCaption(bool pharmacyAccess);

// The Print button's caption once the document is selected; "&&" shows one
// ampersand.
QString printCaption(int code);

} // namespace kiv::documents
