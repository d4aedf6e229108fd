/*
 * Builds the editor and its helper windows in member declaration order, then wires the editor's
 * drug page, its referral page and its admission signal to them.
 */
#include "app/EditorAssembly.h"

#include "editor/DrugsPage.h"
#include "editor/ReferralFormPage.h"

namespace kiv {

// Members are built in declaration order, not initialiser order. So f_Meds needs f_RFA already
// made for its typing context, and medicineActions must stay declared after the four dialogs it
// takes.
EditorAssembly::EditorAssembly(Tdm_1& dm, Messages& messages, const Session& session,
                               const Clock& clock, std::function<QString()> address,
                               FormImages images, PrintSet::Preview preview)
    : printSet(std::move(images), std::move(preview), clock)
    , f_RFA(dm, messages, session, clock, printSet, std::move(address))
    , f_Meds(dm, messages, f_RFA.context().typing)
    , f_Charges(dm)
    , f_brwICD(dm, messages)
    , medicineActions(dm, messages, session, {f_Meds, f_Freq, f_Route, f_Charges}) {
    f_RFA.drugsPage->attach(medicineActions);
    f_RFA.referralFormPage->attach(session, f_brwICD);
    QObject::connect(&f_RFA, &Tf_RFA::admissionOpened, &medicineActions,
                     &MedicineActions::setAdmission);
}

} // namespace kiv
