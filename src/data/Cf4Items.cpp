/*
 * Holds the CF4 check items as compile-time tables: the signs-and-symptoms list, each body
 * system's findings, the eight examination systems, the vital signs and the printed free-text
 * columns. The item and inPcr helpers fill each item's printed captions; both documents use the
 * page caption unless a helper overrides one of them. The public functions hand out spans over
 * these static tables or search them, so returned pointers and references stay valid for the whole
 * run. Column lookups are linear scans with an exact, case-sensitive comparison.
 */
#include "data/Cf4Items.h"

#include <algorithm>
#include <stdexcept>

namespace kiv {

namespace {

using namespace Qt::Literals::StringLiterals;

// An item the printed CF4 and the clinical record word as the page does.
constexpr Cf4CheckItem item(QLatin1StringView column, QLatin1StringView caption,
                            QLatin1StringView ecf4Code) {
    // One caption serves the editor, the printed CF4 and the clinical record alike.
    return {column, caption, {caption, caption}, ecf4Code};
}

// An item the printed CF4 words its own way (its misspellings included); the
// clinical record words it as the CF4 does.
constexpr Cf4CheckItem item(QLatin1StringView column, QLatin1StringView caption,
                            QLatin1StringView cf4Caption, QLatin1StringView ecf4Code) {
    // The editor keeps `caption`, while both printed documents get cf4Caption until inPcr replaces
    // the clinical record's wording.
    return {column, caption, {cf4Caption, cf4Caption}, ecf4Code};
}

// An item the clinical record words its own way, misspellings kept.
constexpr Cf4CheckItem inPcr(Cf4CheckItem checkItem, QLatin1StringView pcrCaption) {
    // Only the clinical record's caption changes; the printed CF4's wording set by item stays as
    // it was.
    checkItem.printed.pcr = pcrCaption;
    return checkItem;
}

// Listed in the editor's page order; the ecf4Code values do not follow that order. For example,
// CHESTPAIN sends "8" before CONSTIPATION sends "7". Pain and Others come last, and their texts
// live in painSiteColumn and othersTextColumn.
constexpr std::array signList = {
    item("ALTEREDMENTALSENSORIUM"_L1, "Altered Mental Sensorium"_L1, "Altered mental sensorium"_L1,
         "1"_L1),
    item("ABDOMINALCRAMP"_L1, "Abdominal cramp/pain"_L1, "2"_L1),
    inPcr(item("ANOREXIA"_L1, "Anorexia"_L1, "3"_L1), "Ancrexia"_L1),
    item("BLEEDINGGUMS"_L1, "Bleeding gums"_L1, "4"_L1),
    item("BODYWEAKNESS"_L1, "Body weakness"_L1, "5"_L1),
    item("BLURREDVISION"_L1, "Blurring of vision"_L1, "6"_L1),
    item("CHESTPAIN"_L1, "Chest pain/discomfort"_L1, "8"_L1),
    item("CONSTIPATION"_L1, "Constipation"_L1, "7"_L1),
    item("COUGH"_L1, "Cough"_L1, "9"_L1),
    item("DIARRHEA"_L1, "Diarrhea"_L1, "10"_L1),
    item("DIZZINESS"_L1, "Dizziness"_L1, "11"_L1),
    item("DYSPHAGIA"_L1, "Dysphagia"_L1, "12"_L1),
    item("DYSPNEA"_L1, "Dyspnea"_L1, "13"_L1),
    item("DYSURIA"_L1, "Dysuria"_L1, "14"_L1),
    item("EPISTAXIS"_L1, "Epistaxis"_L1, "15"_L1),
    item("FEVER"_L1, "Fever"_L1, "37"_L1),
    item("FREQOFURINATION"_L1, "Frequency of urination"_L1, "17"_L1),
    item("HEADACHE"_L1, "Headache"_L1, "18"_L1),
    inPcr(item("HEMATURIA"_L1, "Hematuria"_L1, "20"_L1), "Hemaburia"_L1),
    inPcr(item("HEMATEMESIS"_L1, "Hematemesis"_L1, "19"_L1), "Hemabemasis"_L1),
    item("HEMOPTYSIS"_L1, "Hemoptysis"_L1, "21"_L1),
    item("IRRITABILITY"_L1, "Irritability"_L1, "22"_L1),
    inPcr(item("JAUNDICE"_L1, "Jaundice"_L1, "23"_L1), "Jaudince"_L1),
    inPcr(item("LOWEREXTREMITYEDEMA"_L1, "Lower extremity edema"_L1, "25"_L1),
          "Lower exremity edema"_L1),
    item("MYALGIA"_L1, "Myalgia"_L1, "26"_L1),
    inPcr(item("ORTHOPNEA"_L1, "Orthopnea"_L1, "27"_L1), "Orthopness"_L1),
    item("PALPITATIONS"_L1, "Palpitations"_L1, "28"_L1),
    inPcr(item("SEIZURES"_L1, "Seizures"_L1, "33"_L1), "Setzures"_L1),
    item("SKINRASHES"_L1, "Skin rashes"_L1, "29"_L1),
    inPcr(item("STOOLBLOODY"_L1, "Stool, bloody/black tarry/mucoid"_L1, "30"_L1),
          "Stool, bloody/black tarry/mucold"_L1),
    item("SWEATS"_L1, "Sweating"_L1, "32"_L1),
    item("URGENCYOFURINATION"_L1, "Urgency"_L1, "34"_L1),
    item("VOMITING"_L1, "Vomiting"_L1, "35"_L1),
    item("WEIGHTLOSS"_L1, "Weight loss"_L1, "36"_L1),
    inPcr(item(signsAndSymptoms::painColumn, "Pain"_L1, "Pain,"_L1, "38"_L1),
          "Pain,_____________site"_L1),
    inPcr(item(signsAndSymptoms::othersColumn, "Others"_L1, "Others:"_L1, "X"_L1),
          "Other_____________________"_L1),
};

// This caption is shared by the normal item of seven systems; GENERAL SURVEY uses "Awake and
// alert" instead.
constexpr QLatin1StringView essentiallyNormal = "Essentially normal"_L1;
// How the clinical record words it.
constexpr QLatin1StringView essentialyNormal = "Essentialy Normal"_L1;

// Each system's finding list gives its boxes after the normal item, in this order. Codes are
// numbered within a system, so "8" appears here and again in the chest list; a code identifies a
// finding only together with its system.
constexpr std::array abdomen = {
    item("ABDRIGIDITY"_L1, "Abdominal rigidity"_L1, "8"_L1),
    item("ABDTENDER"_L1, "Abdominal tenderness"_L1, "Abdomen tenderness"_L1, "9"_L1),
    item("ABDHYPERACTIVE"_L1, "Hyperactive bowel sounds"_L1, "10"_L1),
    item("ABDMASS"_L1, "Palpable mass(es)"_L1, "11"_L1),
    item("ABDLYMPANITIC"_L1, "Tympanitic/dull abdomen"_L1, "12"_L1),
    item("ABDUTERINE"_L1, "Uterine contraction"_L1, "13"_L1),
};
// The printed CF4 keeps its own spelling while inPcr gives the clinical record the page caption.
// CVSHEAVES, GUDISCHARGE and SKINPALE follow the same pattern.
constexpr std::array chest = {
    inPcr(item("CHESTASYM"_L1, "Asymmetrical chest expansion"_L1, "Assymetrical chest expansion"_L1,
               "7"_L1),
          "Asymmetrical chest expansion"_L1),
    item("CHESTDECREASEDBS"_L1, "Decreased breath sounds"_L1, "8"_L1),
    item("CHESTWHEEZING"_L1, "Wheezes"_L1, "5"_L1),
    item("CHESTLUMPS"_L1, "Lumps over breast(s)"_L1, "Lump/s over breast(s)"_L1, "10"_L1),
    item("CHESTRALES"_L1, "Rales/crackles/rhonchi"_L1, "4"_L1),
    item("CHESTINTER"_L1, "Intercostal rib retraction"_L1,
         "Intercostal rib/clavicular retraction"_L1, "3"_L1),
};
constexpr std::array heart = {
    item("CVSDISPLACED"_L1, "Displaced apex beat"_L1, "6"_L1),
    inPcr(item("CVSHEAVES"_L1, "Heaves and/or thrills"_L1, "Heaves and/or chills"_L1, "3"_L1),
          "Heaves and/or thrills"_L1),
    item("CVSPERI"_L1, "Pericardial bulge"_L1, "9"_L1),
    item("CVSIRREG"_L1, "Irregular rhythm"_L1, "7"_L1),
    item("CVSMUFFLED"_L1, "Muffled heart sounds"_L1, "8"_L1),
    item("CVSMURMUR"_L1, "Murmur"_L1, "4"_L1),
};
// The general survey goes to the electronic CF4 as one value of its own.
constexpr std::array generalSurvey = {
    item("GENALTEREDSENSORIUM"_L1, "Altered sensorium"_L1, "Altered sensorium:"_L1, {}),
};
constexpr std::array genitoUrinary = {
    item("GUBLOOD"_L1, "Blood stained in examining finger"_L1, "Blood stained in exam finger"_L1,
         "2"_L1),
    item("GUCERVICAL"_L1, "Cervical dilatation"_L1, "3"_L1),
    inPcr(item("GUDISCHARGE"_L1, "Presence of abnormal discharge"_L1,
               "Presence of abdominal discharge"_L1, "4"_L1),
          "Presence of abnormal discharge"_L1),
};
constexpr std::array heent = {
    item("HEENABNORMALPR"_L1, "Abnormal pupillary reaction"_L1, "12"_L1),
    item("HEENCERVICALLYMP"_L1, "Cervical lympadenopathy"_L1, "Cervical lymphadenopathy"_L1,
         "13"_L1),
    item("HEENDRYMUCUS"_L1, "Dry mucus membrane"_L1, "Dry mucous membrane"_L1, "14"_L1),
    item("HEENTICTERIC"_L1, "Icteric sclerae"_L1, "15"_L1),
    inPcr(item("HEENTPALE"_L1, "Pale conjunctivae"_L1, "16"_L1), "Pale conjuctivae"_L1),
    item("HEENTSUNKENEB"_L1, "Sunken eyeballs"_L1, "17"_L1),
    item("HEENSUNKENFON"_L1, "Sunken fontanelle"_L1, "18"_L1),
};
constexpr std::array neuro = {
    item("NEUROGAIT"_L1, "Abnormal gait"_L1, "7"_L1),
    item("NEUROPOSITION"_L1, "Abnormal position sense"_L1, "8"_L1),
    item("NEUROSENSATION"_L1, "Abnormal/decreased sensation"_L1, "9"_L1),
    item("NEUROREFLEXES"_L1, "Abnormal reflex(es)"_L1, "10"_L1),
    item("NEUROPOORMEMORY"_L1, "Poor altered memory"_L1, "Poor/altered memory"_L1, "11"_L1),
    item("NEUROPOORMUSCLE"_L1, "Poor muscle tone/strength"_L1, "12"_L1),
    item("NEUROPOORCOORDINATION"_L1, "Poor coordination"_L1, "13"_L1),
};
constexpr std::array skin = {
    item("SKINCLUBBING"_L1, "Clubbing"_L1, "2"_L1),
    item("SKINCOLD"_L1, "Cold clammy"_L1, "Cold clammy skin"_L1, "3"_L1),
    item("SKINCYANOSIS"_L1, "Cyanosis/mottled skin"_L1, "4"_L1),
    item("SKINEDEMA"_L1, "Edema/swelling"_L1, "5"_L1),
    item("SKINMUSCLES"_L1, "Decreased mobility"_L1, "6"_L1),
    inPcr(item("SKINPALE"_L1, "Pale nailbeds"_L1, "Pail nailbeds"_L1, "7"_L1), "Pale nailbeds"_L1),
    item("SKINPOOR"_L1, "Poor skin turgor"_L1, "8"_L1),
    item("SKINPETECHIAE"_L1, "Rashes/Petechiae"_L1, "Rashes/petechiae"_L1, "9"_L1),
    item("SKINWEAK"_L1, "Weak pulses"_L1, "10"_L1),
};

// Findings in the printed CF4's reading order; columns as the exclusion table
// has always numbered them, older columns included.
constexpr std::array<ExamSystem, examSystemCount> systems = {{
    {0,
     "ABDOMEN"_L1,
     inPcr(item("ABDEN"_L1, essentiallyNormal, "7"_L1), essentialyNormal),
     abdomen,
     "ABDOTHERS"_L1,
     false,
     {"ABDEN"_L1,
      "ABDHYPERACTIVE"_L1,
      "ABDLYMPANITIC"_L1,
      "ABDMASS"_L1,
      "ABDOMINALBLOATING"_L1,
      {},
      "ABDOMINALDISTENTION"_L1,
      "ABDOMINALPAIN"_L1,
      "ABDOTHERS"_L1,
      "ABDRIGIDITY"_L1,
      "ABDTENDER"_L1,
      "ABDUTERINE"_L1,
      {}}},
    {1,
     "CHEST/LUNGS"_L1,
     inPcr(item("CHESTEN"_L1, essentiallyNormal, "6"_L1), essentialyNormal),
     chest,
     "CHESOTHERS"_L1,
     false,
     {"CHESTEN"_L1,
      "CHESOTHERS"_L1,
      "CHESTASYM"_L1,
      "CHESTDECREASEDBS"_L1,
      "CHESTINTER"_L1,
      "CHESTLUMPS"_L1,
      {},
      "CHESTRALES"_L1,
      "CHESTWHEEZING"_L1,
      {},
      {},
      {},
      {}}},
    {2,
     "CVS"_L1,
     inPcr(item("CVSEN"_L1, essentiallyNormal, "5"_L1), essentialyNormal),
     heart,
     "CVSOTHERS"_L1,
     false,
     {"CVSEN"_L1,
      "CVSBRAD"_L1,
      "CVSDISPLACED"_L1,
      "CVSHEAVES"_L1,
      "CVSIRREG"_L1,
      "CVSMUFFLED"_L1,
      "CVSMURMUR"_L1,
      "CVSOTHERS"_L1,
      "CVSPERI"_L1,
      "CVSTACHY"_L1,
      "CVSTHRILLS"_L1,
      {},
      {}}},
    {3,
     "GENERAL SURVEY"_L1,
     item("GENAWAKE"_L1, "Awake and alert"_L1, {}),
     generalSurvey,
     "GENALTEREDSENSORIUMTXT"_L1,
     true,
     {"GENAWAKE"_L1,
      "GENALTEREDSENSORIUM"_L1,
      "GENALTEREDSENSORIUMTXT"_L1,
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {}}},
    {4,
     "GU (IE)"_L1,
     inPcr(item("GUEN"_L1, essentiallyNormal, "1"_L1), essentialyNormal),
     genitoUrinary,
     "GUOTHERS"_L1,
     false,
     {"GUEN"_L1,
      "GUBLOOD"_L1,
      "GUCERVICAL"_L1,
      "GUDISCHARGE"_L1,
      "GUOTHERS"_L1,
      {},
      {},
      {},
      {},
      {},
      {},
      {},
      {}}},
    {5,
     "HEENT"_L1,
     inPcr(item("HEENTEN"_L1, essentiallyNormal, "11"_L1), essentialyNormal),
     heent,
     "HEENOTH"_L1,
     false,
     {"HEENTEN"_L1,
      "HEENABNORMALPR"_L1,
      "HEENCERVICALLYMP"_L1,
      "HEENCOUGHDRY"_L1,
      "HEENDRYMUCUS"_L1,
      "HEENOTH"_L1,
      "HEENSUNKENFON"_L1,
      "HEENTICTERIC"_L1,
      "HEENTPALE"_L1,
      "HEENTSUNKENEB"_L1,
      {},
      {},
      {}}},
    {6,
     "NEURO-EXAM"_L1,
     inPcr(item("NEUROEN"_L1, essentiallyNormal, "6"_L1), essentialyNormal),
     neuro,
     "NEUROOTHERS"_L1,
     false,
     {"NEUROEN"_L1,
      "NEUROGAIT"_L1,
      "NEUROOTHERS"_L1,
      "NEUROPOORCOORDINATION"_L1,
      "NEUROPOORMEMORY"_L1,
      "NEUROPOORMUSCLE"_L1,
      "NEUROPOSITION"_L1,
      "NEUROREFLEXES"_L1,
      "NEUROSENSATION"_L1,
      {},
      {},
      {},
      {}}},
    {7,
     "SKIN/EXTREMITIES"_L1,
     inPcr(item("SKINEN"_L1, essentiallyNormal, "1"_L1), essentialyNormal),
     skin,
     "SKINOTHERS"_L1,
     false,
     {"SKINEN"_L1,
      "SKINCLUBBING"_L1,
      "SKINCOLD"_L1,
      "SKINCYANOSIS"_L1,
      "SKINEDEMA"_L1,
      "SKINMUSCLES"_L1,
      "SKINOTHERS"_L1,
      "SKINPALE"_L1,
      "SKINPETECHIAE"_L1,
      "SKINPOOR"_L1,
      {},
      "SKINSWELLING"_L1,
      "SKINWEAK"_L1}},
}};

// Columns checked for a missing vital sign, each with the item name reported for it. Blood
// pressure is checked as SYSTOLIC and DIALOTIC, while the printout carries VITALBP.
constexpr std::array<VitalSign, 5> vitalSignList = {{
    {"SYSTOLIC"_L1, "BP SYSTOLIC"_L1},
    {"DIALOTIC"_L1, "BP DIATOLIC"_L1},
    {"VITALHR"_L1, "HEART RATE"_L1},
    {"VITALRR"_L1, "RESPIRATORY RATE"_L1},
    {"VITALTEMP"_L1, "TEMPERATURE"_L1},
}};

// Fourteen columns. The last seven systems' "Others" follow cf4SystemOrder without GENERAL SURVEY,
// whose text GENALTEREDSENSORIUMTXT appears earlier.
constexpr std::array printedTexts = {
    signsAndSymptoms::painSiteColumn,
    signsAndSymptoms::othersTextColumn,
    "GENALTEREDSENSORIUMTXT"_L1,
    "VITALBP"_L1,
    "VITALHR"_L1,
    "VITALRR"_L1,
    "VITALTEMP"_L1,
    "HEENOTH"_L1,
    "CHESOTHERS"_L1,
    "CVSOTHERS"_L1,
    "ABDOTHERS"_L1,
    "GUOTHERS"_L1,
    "SKINOTHERS"_L1,
    "NEUROOTHERS"_L1,
};

} // namespace

// Searches the signs first, then each system's normal item and findings in system number order,
// and returns the first match. Exclusion-table-only columns such as CVSBRAD and the free texts
// such as ABDOTHERS give nullptr.
const Cf4CheckItem* cf4CheckItem(const QString& column) {
    for (const Cf4CheckItem& sign : signList)
        if (sign.column == column)
            return &sign;
    for (const ExamSystem& system : systems) {
        if (system.normal.column == column)
            return &system.normal;
        for (const ExamItem& finding : system.findings)
            if (finding.column == column)
                return &finding;
    }
    return nullptr;
}

std::span<const signsAndSymptoms::Sign> signsAndSymptoms::signs() {
    return signList;
}

// Builds a new vector each call. For ABDOMEN that is 1 normal item plus 6 findings, giving 7
// boxes.
std::vector<ExamItem> ExamSystem::boxes() const {
    std::vector<ExamItem> all{normal};
    all.insert(all.end(), findings.begin(), findings.end());
    return all;
}

// An empty column is rejected before comparing, since the generic items leave ecf4Code-like fields
// empty. The search covers only the normal item and the findings, not `columns`, so ABDOTHERS
// gives false.
bool ExamSystem::hasBox(QLatin1StringView column) const {
    return !column.isEmpty() &&
           (column == normal.column ||
            std::any_of(findings.begin(), findings.end(),
                        [&](const ExamItem& item) { return item.column == column; }));
}

// Indexing by number works because the table lists the systems with number 0 to 7 in that order.
// Any other number throws std::out_of_range.
const ExamSystem& examSystem(int number) {
    if (number < 0 || number >= examSystemCount)
        throw std::out_of_range("no examination system " + std::to_string(number));
    return systems[size_t(number)];
}

std::span<const VitalSign> vitalSigns() {
    return vitalSignList;
}

std::span<const QLatin1StringView> cf4PrintedTexts() {
    return printedTexts;
}

} // namespace kiv
