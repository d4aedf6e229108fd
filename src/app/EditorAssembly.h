#pragma once

#include "editor/RFA.h"
#include "forms/PrintSet.h"
#include "ward/BrowseIcd.h"
#include "ward/Charges.h"
#include "ward/MedicineActions.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

namespace kiv {

class Clock;

// The clinical-summary editor with all its pages, the print set its Print
// button uses, and the catalogue's dialogs and the charges viewer its drug
// page opens and the ICD browser of the referral form: built this one way
// for the program, `kiv --print` and the tests.
struct EditorAssembly {
    // As Tf_RFA takes them; `images` and `preview` make the print set.
    EditorAssembly(Tdm_1& dm, Messages& messages, const Session& session, const Clock& clock,
                   std::function<QString()> address, FormImages images,
                   PrintSet::Preview preview);

    PrintSet printSet;
    Tf_RFA f_RFA;
    // Parentless, so that they open centred on the desktop.
    Tf_Meds f_Meds;
    Tf_Freq f_Freq;
    Tf_Route f_Route;
    Tf_Charges f_Charges;
    // The ICD browser of the referral form's diagnosis list.
    Tf_brwICD f_brwICD;
    MedicineActions medicineActions;
};

} // namespace kiv
