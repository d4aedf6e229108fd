/*
 * Turns the summary's physical-examination ticks into text for two copies. systems() is a fixed
 * table of eight systems, each with its abstract prefix, its OB-history column, an optional
 * free-text column and its check items. phrasesOf collects the ticked phrases of one system.
 * forAbstract and forObHistory both walk the table in the same order and format those phrases for
 * the medical abstract or for the OB history.
 */
#include "editor/PhysicalFindings.h"

#include "data/Dataset.h"

namespace kiv::physicalFindings {

namespace {

// This ends each system's line in the abstract.
const QString lineBreak = QStringLiteral("\n");

bool isTicked(const Dataset& summary, const char* column) {
    // The column is read as a string and counts only when it is exactly "Y"; a null value converts
    // to an empty string and counts as unticked.
    return summary.value(QLatin1String(column)).toString() == QLatin1String("Y");
}

// The phrases of the system's ticked items, each ended by ";".
QString phrasesOf(const Dataset& summary, const System& system) {
    // Example: ABDEN and ABDMASS ticked give "Essentially normal;Palpable mass(es);", with no
    // space after each ";". A ticked item with an empty phrase, such as ABDOMINALPAIN, adds a lone
    // ";".
    QString phrases;
    for (const Entry& entry : system.entries)
        if (isTicked(summary, entry.column))
            phrases += QLatin1String(entry.phrase) + QLatin1Char(';');
    return phrases;
}

} // namespace

// The table is built once, on the first call, and both copies follow the order of its initializer.
const std::vector<System>& systems() {
    // clang-format off
    static const std::vector<System> table{
        {"ABDOMINAL: ", "ABDOMEN", "ABDOTHERS",
         {{"ABDEN", "Essentially normal"}, {"ABDHYPERACTIVE", "Hyperactive bowel sounds"},
          {"ABDLYMPANITIC", "Tympanitic/dull abdomen"}, {"ABDMASS", "Palpable mass(es)"},
          {"ABDOMINALBLOATING", ""}, {"ABDOMINALDISTENTION", ""}, {"ABDOMINALPAIN", ""},
          {"ABDOTHERS", ""}, {"ABDRIGIDITY", "Abdominal rigidity"},
          {"ABDTENDER", "Abdominal tenderness"}, {"ABDUTERINE", "Uterine contraction"}}},
        {"CHEST/LUNGS: ", "CHEST", "CHESOTHERS",
         {{"CHESTEN", "Essentially normal"}, {"CHESOTHERS", ""},
          {"CHESTASYM", "Asymmetrical chest expansion"},
          {"CHESTDECREASEDBS", "Decreased breath sounds"},
          {"CHESTINTER", "Intercostal rib retraction"}, {"CHESTLUMPS", "Lumps over breast(s)"},
          {"CHESTRALES", "Rales/crackles/rhonchi"}, {"CHESTWHEEZING", "Wheezes"}}},
        {"CVS: ", "CVS", "CVSOTHERS",
         {{"CVSEN", "Essentially normal"}, {"CVSBRAD", ""}, {"CVSDISPLACED", "Displaced apex beat"},
          {"CVSHEAVES", "Heaves and/or thrills"}, {"CVSIRREG", "Irregular rhythm"},
          {"CVSMUFFLED", "Muffled heart sounds"}, {"CVSMURMUR", "Murmur"}, {"CVSOTHERS", ""},
          {"CVSPERI", "Pericardial bulge"}, {"CVSTACHY", ""}, {"CVSTHRILLS", ""}}},
        {"GENERAL SURVEY: ", "GENSURVEY", "GENALTEREDSENSORIUMTXT",
         {{"GENAWAKE", "Awake and alert"}, {"GENALTEREDSENSORIUM", "Altered sensorium"},
          {"GENALTEREDSENSORIUMTXT", ""}}},
        {"GU (IE): ", "GENITOURINARY", "GUOTHERS",
         {{"GUEN", "Essentially normal"}, {"GUBLOOD", "Blood stained in examining finger"},
          {"GUCERVICAL", "Cervical dilatation"}, {"GUDISCHARGE", "Presence of abnormal discharge"},
          {"GUOTHERS", ""}}},
        {"HEENT: ", "HEENT", "HEENOTH",
         {{"HEENTEN", "Essentially normal"}, {"HEENABNORMALPR", "Abnormal pupillary reaction"},
          {"HEENCERVICALLYMP", "Cervical lympadenopathy"}, {"HEENCOUGHDRY", ""},
          {"HEENDRYMUCUS", "Dry mucus membrane"}, {"HEENOTH", ""},
          {"HEENSUNKENFON", "Sunken fontanelle"}, {"HEENTICTERIC", "Icteric sclerae"},
          {"HEENTPALE", "Pale conjunctivae"}, {"HEENTSUNKENEB", "Sunken eyeballs"}}},
        {"NEURO-EXAM: ", "NEURO", nullptr,
         {{"NEUROEN", "Essentially normal"}, {"NEUROGAIT", "Abdominal gait"}, {"NEUROOTHERS", ""},
          {"NEUROPOORCOORDINATION", "Poor coordination"}, {"NEUROPOORMEMORY", "Poor altered memory"},
          {"NEUROPOORMUSCLE", "Poor muscle tone/strength"},
          {"NEUROPOSITION", "Abnormal position sense"}, {"NEUROREFLEXES", "Abnormal reflex(es)"},
          {"NEUROSENSATION", "Abnormal/decreased sensation"}}},
        {"SKIN: ", "SKIN", "SKINOTHERS",
         {{"SKINEN", "Essentially normal"}, {"SKINCLUBBING", "Clubbing"}, {"SKINCOLD", "Cold clammy"},
          {"SKINCYANOSIS", "Cyanosis/mottled skin"}, {"SKINEDEMA", "Edema/swelling"},
          {"SKINMUSCLES", "Decreased mobility"}, {"SKINOTHERS", ""}, {"SKINPALE", "Pale nailbeds"},
          {"SKINPETECHIAE", "Rashes/Petechiae"}, {"SKINPOOR", "Poor skin turgor"},
          {"SKINSWELLING", ""}, {"SKINWEAK", "Weak pulses"}}},
    };
    // clang-format on
    return table;
}

QString forAbstract(const Dataset& summary) {
    QString assessment;
    for (const System& system : systems()) {
        // A system contributes a line only when at least one of its items is ticked, so untouched
        // systems leave no prefix at all. Example: only CVSMURMUR ticked gives "CVS: Murmur;\n".
        const QString phrases = phrasesOf(summary, system);
        if (!phrases.isEmpty())
            assessment += QLatin1String(system.prefix) + phrases + lineBreak;
    }
    return assessment;
}

QList<std::pair<QString, QString>> forObHistory(const Dataset& summary) {
    QList<std::pair<QString, QString>> columns;
    for (const System& system : systems()) {
        // Unlike the abstract, this text carries no prefix and no line break. The free text is
        // appended directly after the last ";".
        QString text = phrasesOf(summary, system);
        // NEURO has no free-text column, so its text is made of phrases only.
        if (system.freeText)
            text += summary.value(QLatin1String(system.freeText)).toString();
        // A pair is appended for every system even when its text is empty, so the list always has
        // eight entries, one per OB column, in table order.
        columns.append({QLatin1String(system.obColumn), text});
    }
    return columns;
}

} // namespace kiv::physicalFindings
