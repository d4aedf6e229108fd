#pragma once

#include "data/AdmissionId.h"
#include "data/CompanionRow.h"
#include "forms/PrintData.h"
#include "forms/report/Document.h"

#include <QString>
#include <memory>
#include <optional>

namespace kiv {
class EditableQuery;
class PrintSet;
class Tdm_1;
}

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

// A document's print preparation: its print data for the open admission,
// prepared afresh. Throws DatabaseError.
using Preparation = std::unique_ptr<PrintData> (*)(Tdm_1& dm, AdmissionId admission);
// A document's template: the printout laid out from what its preparation
// returned. Throws ReportError.
using Template = report::Document (*)(const PrintData& data, const PrintSet& set);

// One row of the document table: everything the selector, the page dispatch
// and the print dispatch know of a document.
struct Document {
    Code code;
    // The caption of its button down the editor's left side; null for a
    // document chosen from the drop-down of the button before it.
    const char* button;
    // Its item in its button's drop-down; null for a document of its own button.
    const char* menuItem;
    Pages pages;
    // Pressing its button saves the summary before the document is selected.
    bool savesSummaryFirst;
    // The Print button's caption once it is selected; "&&" shows one ampersand.
    const char* printCaption;
    // The name `kiv --print` takes it under.
    const char* printName;
    Preparation preparation;
    Template layOut;
};

// The row of a document code; the code must be a document's.
const Document& document(int code);

Pages pagesOf(int code, bool pharmacyAccess);

// The document's printout for the open admission: its preparation, then its
// template; none for a code that is no document's. Throws DatabaseError or
// ReportError.
std::optional<report::Document> printout(int code, Tdm_1& dm, AdmissionId admission,
                                         const PrintSet& set);

// The document `kiv --print` prints under `name`; none for a name unknown.
std::optional<Code> printedByName(const QString& name);
// The names `kiv --print` takes, as a sentence: "cf4, ds, … or refletter".
QString printNames();

// The caption of the drug page (page 5) as the session sees it.
QString drugsPageCaption(bool pharmacyAccess);

// The row of its own that a document keeps edited on its pages, stored by
// `SaveForms`: its dataset in the data module and its stamp columns.
struct SavedRow {
    EditableQuery& dataset;
    StampColumns stamps;
};
// None for the CF4 and the referral documents, whose saves are their own.
std::optional<SavedRow> savedRow(Tdm_1& dm, int code);

// The Print button's caption once the document is selected; "&&" shows one
// ampersand.
QString printCaption(int code);

} // namespace kiv::documents
