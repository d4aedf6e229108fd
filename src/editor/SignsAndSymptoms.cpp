/*
 * Holds the one ordered table of the checklist's captions and "Y"/"N" columns, which the page and
 * the completeness check both walk.
 */
#include "editor/SignsAndSymptoms.h"

namespace kiv::signsAndSymptoms {

// Returns a reference to the shared table. Callers index it by position, so inserting or moving an
// entry shifts every sign after it, both on the page and in the count.
const std::vector<Sign>& signs() {
    // Built once, on the first call, as a function-local static; later calls return the same
    // vector. Entries follow the captions alphabetically with Pain and Others last. Those two use
    // the shared column constants, so the page can pick them out by comparing columns.
    static const std::vector<Sign> list = {
        {QStringLiteral("Altered Mental Sensorium"), QStringLiteral("ALTEREDMENTALSENSORIUM")},
        {QStringLiteral("Abdominal cramp/pain"), QStringLiteral("ABDOMINALCRAMP")},
        {QStringLiteral("Anorexia"), QStringLiteral("ANOREXIA")},
        {QStringLiteral("Bleeding gums"), QStringLiteral("BLEEDINGGUMS")},
        {QStringLiteral("Body weakness"), QStringLiteral("BODYWEAKNESS")},
        {QStringLiteral("Blurring of vision"), QStringLiteral("BLURREDVISION")},
        {QStringLiteral("Chest pain/discomfort"), QStringLiteral("CHESTPAIN")},
        {QStringLiteral("Constipation"), QStringLiteral("CONSTIPATION")},
        {QStringLiteral("Cough"), QStringLiteral("COUGH")},
        {QStringLiteral("Diarrhea"), QStringLiteral("DIARRHEA")},
        {QStringLiteral("Dizziness"), QStringLiteral("DIZZINESS")},
        {QStringLiteral("Dysphagia"), QStringLiteral("DYSPHAGIA")},
        {QStringLiteral("Dyspnea"), QStringLiteral("DYSPNEA")},
        {QStringLiteral("Dysuria"), QStringLiteral("DYSURIA")},
        {QStringLiteral("Epistaxis"), QStringLiteral("EPISTAXIS")},
        {QStringLiteral("Fever"), QStringLiteral("FEVER")},
        {QStringLiteral("Frequency of urination"), QStringLiteral("FREQOFURINATION")},
        {QStringLiteral("Headache"), QStringLiteral("HEADACHE")},
        {QStringLiteral("Hematuria"), QStringLiteral("HEMATURIA")},
        {QStringLiteral("Hematemesis"), QStringLiteral("HEMATEMESIS")},
        {QStringLiteral("Hemoptysis"), QStringLiteral("HEMOPTYSIS")},
        {QStringLiteral("Irritability"), QStringLiteral("IRRITABILITY")},
        {QStringLiteral("Jaundice"), QStringLiteral("JAUNDICE")},
        {QStringLiteral("Lower extremity edema"), QStringLiteral("LOWEREXTREMITYEDEMA")},
        {QStringLiteral("Myalgia"), QStringLiteral("MYALGIA")},
        {QStringLiteral("Orthopnea"), QStringLiteral("ORTHOPNEA")},
        {QStringLiteral("Palpitations"), QStringLiteral("PALPITATIONS")},
        {QStringLiteral("Seizures"), QStringLiteral("SEIZURES")},
        {QStringLiteral("Skin rashes"), QStringLiteral("SKINRASHES")},
        {QStringLiteral("Stool, bloody/black tarry/mucoid"), QStringLiteral("STOOLBLOODY")},
        {QStringLiteral("Sweating"), QStringLiteral("SWEATS")},
        {QStringLiteral("Urgency"), QStringLiteral("URGENCYOFURINATION")},
        {QStringLiteral("Vomiting"), QStringLiteral("VOMITING")},
        {QStringLiteral("Weight loss"), QStringLiteral("WEIGHTLOSS")},
        {QStringLiteral("Pain"), painColumn},
        {QStringLiteral("Others"), othersColumn},
    };
    return list;
}

} // namespace kiv::signsAndSymptoms
