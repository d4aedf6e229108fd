#pragma once

#include "data/DataModule.h"
#include "data/Session.h"
#include "editor/DrugsPage.h"
#include "support/ScriptedMessages.h"
#include "ui/TypingFilter.h"
#include "ward/Charges.h"
#include "ward/MedicineActions.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

namespace kiv::test {

// The drugs page with the catalogue's dialogs and the charges viewer wired
// as the program wires them, over a data module that never connected.
struct UnconnectedDrugsPage {
    ScriptedMessages messages;
    Tdm_1 dm;
    TypingFilter typing{messages, nullptr};
    EditorContext context{dm, messages, typing};
    Session session;
    DrugsPage page{context, session};
    Tf_Meds meds{dm, messages, typing};
    Tf_Freq freq;
    Tf_Route route;
    Tf_Charges charges{dm};
    MedicineActions actions{dm, messages, session, {meds, freq, route, charges}};

    UnconnectedDrugsPage() {
        context.admission = AdmissionId(1);
        actions.setAdmission(AdmissionId(1));
        page.attach(actions);
    }
};

} // namespace kiv::test
