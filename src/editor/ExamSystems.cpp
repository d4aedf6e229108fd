/*
 * Holds the fixed table of the eight examination systems and serves it by number. Each entry gives
 * a heading, the normal item, the findings' captions and columns, the free-text column, whether
 * that text is a single line, and a thirteen-slot exclusion row. In every entry, slot 0 of that
 * row is the normal item's column. The row also holds each finding's and the free text's column,
 * plus columns that no box shows, such as ABDOMINALBLOATING or CVSBRAD. Only GENERAL SURVEY has
 * one-line free text and a single finding; the other systems have three to nine findings and a
 * memo. vitalSigns() separately lists the five vital-sign columns with the names used in
 * completeness warnings.
 */
#include "editor/ExamSystems.h"

#include <algorithm>
#include <stdexcept>

namespace kiv {

namespace {

// Findings in the printed CF4's reading order; columns as the exclusion table
// has always numbered them, older columns included.
const std::array<ExamSystem, examSystemCount> systems = {{
    {0,
     QStringLiteral("ABDOMEN"),
     {QStringLiteral("Essentially normal"), QStringLiteral("ABDEN")},
     {{QStringLiteral("Abdominal rigidity"), QStringLiteral("ABDRIGIDITY")},
      {QStringLiteral("Abdominal tenderness"), QStringLiteral("ABDTENDER")},
      {QStringLiteral("Hyperactive bowel sounds"), QStringLiteral("ABDHYPERACTIVE")},
      {QStringLiteral("Palpable mass(es)"), QStringLiteral("ABDMASS")},
      {QStringLiteral("Tympanitic/dull abdomen"), QStringLiteral("ABDLYMPANITIC")},
      {QStringLiteral("Uterine contraction"), QStringLiteral("ABDUTERINE")}},
     QStringLiteral("ABDOTHERS"),
     false,
     {QStringLiteral("ABDEN"), QStringLiteral("ABDHYPERACTIVE"), QStringLiteral("ABDLYMPANITIC"),
      QStringLiteral("ABDMASS"), QStringLiteral("ABDOMINALBLOATING"), QString(),
      QStringLiteral("ABDOMINALDISTENTION"), QStringLiteral("ABDOMINALPAIN"),
      QStringLiteral("ABDOTHERS"), QStringLiteral("ABDRIGIDITY"), QStringLiteral("ABDTENDER"),
      QStringLiteral("ABDUTERINE"), QString()}},
    {1,
     QStringLiteral("CHEST/LUNGS"),
     {QStringLiteral("Essentially normal"), QStringLiteral("CHESTEN")},
     {{QStringLiteral("Asymmetrical chest expansion"), QStringLiteral("CHESTASYM")},
      {QStringLiteral("Decreased breath sounds"), QStringLiteral("CHESTDECREASEDBS")},
      {QStringLiteral("Wheezes"), QStringLiteral("CHESTWHEEZING")},
      {QStringLiteral("Lumps over breast(s)"), QStringLiteral("CHESTLUMPS")},
      {QStringLiteral("Rales/crackles/rhonchi"), QStringLiteral("CHESTRALES")},
      {QStringLiteral("Intercostal rib retraction"), QStringLiteral("CHESTINTER")}},
     QStringLiteral("CHESOTHERS"),
     false,
     {QStringLiteral("CHESTEN"), QStringLiteral("CHESOTHERS"), QStringLiteral("CHESTASYM"),
      QStringLiteral("CHESTDECREASEDBS"), QStringLiteral("CHESTINTER"),
      QStringLiteral("CHESTLUMPS"), QString(), QStringLiteral("CHESTRALES"),
      QStringLiteral("CHESTWHEEZING"), QString(), QString(), QString(), QString()}},
    {2,
     QStringLiteral("CVS"),
     {QStringLiteral("Essentially normal"), QStringLiteral("CVSEN")},
     {{QStringLiteral("Displaced apex beat"), QStringLiteral("CVSDISPLACED")},
      {QStringLiteral("Heaves and/or thrills"), QStringLiteral("CVSHEAVES")},
      {QStringLiteral("Pericardial bulge"), QStringLiteral("CVSPERI")},
      {QStringLiteral("Irregular rhythm"), QStringLiteral("CVSIRREG")},
      {QStringLiteral("Muffled heart sounds"), QStringLiteral("CVSMUFFLED")},
      {QStringLiteral("Murmur"), QStringLiteral("CVSMURMUR")}},
     QStringLiteral("CVSOTHERS"),
     false,
     {QStringLiteral("CVSEN"), QStringLiteral("CVSBRAD"), QStringLiteral("CVSDISPLACED"),
      QStringLiteral("CVSHEAVES"), QStringLiteral("CVSIRREG"), QStringLiteral("CVSMUFFLED"),
      QStringLiteral("CVSMURMUR"), QStringLiteral("CVSOTHERS"), QStringLiteral("CVSPERI"),
      QStringLiteral("CVSTACHY"), QStringLiteral("CVSTHRILLS"), QString(), QString()}},
    {3,
     QStringLiteral("GENERAL SURVEY"),
     {QStringLiteral("Awake and alert"), QStringLiteral("GENAWAKE")},
     {{QStringLiteral("Altered sensorium"), QStringLiteral("GENALTEREDSENSORIUM")}},
     QStringLiteral("GENALTEREDSENSORIUMTXT"),
     true,
     {QStringLiteral("GENAWAKE"), QStringLiteral("GENALTEREDSENSORIUM"),
      QStringLiteral("GENALTEREDSENSORIUMTXT"), QString(), QString(), QString(), QString(),
      QString(), QString(), QString(), QString(), QString(), QString()}},
    {4,
     QStringLiteral("GU (IE)"),
     {QStringLiteral("Essentially normal"), QStringLiteral("GUEN")},
     {{QStringLiteral("Blood stained in examining finger"), QStringLiteral("GUBLOOD")},
      {QStringLiteral("Cervical dilatation"), QStringLiteral("GUCERVICAL")},
      {QStringLiteral("Presence of abnormal discharge"), QStringLiteral("GUDISCHARGE")}},
     QStringLiteral("GUOTHERS"),
     false,
     {QStringLiteral("GUEN"), QStringLiteral("GUBLOOD"), QStringLiteral("GUCERVICAL"),
      QStringLiteral("GUDISCHARGE"), QStringLiteral("GUOTHERS"), QString(), QString(), QString(),
      QString(), QString(), QString(), QString(), QString()}},
    {5,
     QStringLiteral("HEENT"),
     {QStringLiteral("Essentially normal"), QStringLiteral("HEENTEN")},
     {{QStringLiteral("Abnormal pupillary reaction"), QStringLiteral("HEENABNORMALPR")},
      {QStringLiteral("Cervical lympadenopathy"), QStringLiteral("HEENCERVICALLYMP")},
      {QStringLiteral("Dry mucus membrane"), QStringLiteral("HEENDRYMUCUS")},
      {QStringLiteral("Icteric sclerae"), QStringLiteral("HEENTICTERIC")},
      {QStringLiteral("Pale conjunctivae"), QStringLiteral("HEENTPALE")},
      {QStringLiteral("Sunken eyeballs"), QStringLiteral("HEENTSUNKENEB")},
      {QStringLiteral("Sunken fontanelle"), QStringLiteral("HEENSUNKENFON")}},
     QStringLiteral("HEENOTH"),
     false,
     {QStringLiteral("HEENTEN"), QStringLiteral("HEENABNORMALPR"),
      QStringLiteral("HEENCERVICALLYMP"), QStringLiteral("HEENCOUGHDRY"),
      QStringLiteral("HEENDRYMUCUS"), QStringLiteral("HEENOTH"), QStringLiteral("HEENSUNKENFON"),
      QStringLiteral("HEENTICTERIC"), QStringLiteral("HEENTPALE"), QStringLiteral("HEENTSUNKENEB"),
      QString(), QString(), QString()}},
    {6,
     QStringLiteral("NEURO-EXAM"),
     {QStringLiteral("Essentially normal"), QStringLiteral("NEUROEN")},
     {{QStringLiteral("Abnormal gait"), QStringLiteral("NEUROGAIT")},
      {QStringLiteral("Abnormal position sense"), QStringLiteral("NEUROPOSITION")},
      {QStringLiteral("Abnormal/decreased sensation"), QStringLiteral("NEUROSENSATION")},
      {QStringLiteral("Abnormal reflex(es)"), QStringLiteral("NEUROREFLEXES")},
      {QStringLiteral("Poor altered memory"), QStringLiteral("NEUROPOORMEMORY")},
      {QStringLiteral("Poor muscle tone/strength"), QStringLiteral("NEUROPOORMUSCLE")},
      {QStringLiteral("Poor coordination"), QStringLiteral("NEUROPOORCOORDINATION")}},
     QStringLiteral("NEUROOTHERS"),
     false,
     {QStringLiteral("NEUROEN"), QStringLiteral("NEUROGAIT"), QStringLiteral("NEUROOTHERS"),
      QStringLiteral("NEUROPOORCOORDINATION"), QStringLiteral("NEUROPOORMEMORY"),
      QStringLiteral("NEUROPOORMUSCLE"), QStringLiteral("NEUROPOSITION"),
      QStringLiteral("NEUROREFLEXES"), QStringLiteral("NEUROSENSATION"), QString(), QString(),
      QString(), QString()}},
    {7,
     QStringLiteral("SKIN/EXTREMITIES"),
     {QStringLiteral("Essentially normal"), QStringLiteral("SKINEN")},
     {{QStringLiteral("Clubbing"), QStringLiteral("SKINCLUBBING")},
      {QStringLiteral("Cold clammy"), QStringLiteral("SKINCOLD")},
      {QStringLiteral("Cyanosis/mottled skin"), QStringLiteral("SKINCYANOSIS")},
      {QStringLiteral("Edema/swelling"), QStringLiteral("SKINEDEMA")},
      {QStringLiteral("Decreased mobility"), QStringLiteral("SKINMUSCLES")},
      {QStringLiteral("Pale nailbeds"), QStringLiteral("SKINPALE")},
      {QStringLiteral("Poor skin turgor"), QStringLiteral("SKINPOOR")},
      {QStringLiteral("Rashes/Petechiae"), QStringLiteral("SKINPETECHIAE")},
      {QStringLiteral("Weak pulses"), QStringLiteral("SKINWEAK")}},
     QStringLiteral("SKINOTHERS"),
     false,
     {QStringLiteral("SKINEN"), QStringLiteral("SKINCLUBBING"), QStringLiteral("SKINCOLD"),
      QStringLiteral("SKINCYANOSIS"), QStringLiteral("SKINEDEMA"), QStringLiteral("SKINMUSCLES"),
      QStringLiteral("SKINOTHERS"), QStringLiteral("SKINPALE"), QStringLiteral("SKINPETECHIAE"),
      QStringLiteral("SKINPOOR"), QString(), QStringLiteral("SKINSWELLING"),
      QStringLiteral("SKINWEAK")}},
}};

} // namespace

// Unlike the exclusion row, hasBox checks only the normal item and the findings. So for ABDOMEN,
// "ABDEN" and "ABDMASS" are true, but "ABDOMINALBLOATING" (no box) and "ABDOTHERS" (free text) are
// false.
bool ExamSystem::hasBox(const QString& column) const {
    // The empty check comes first, so an empty name from an unused exclusion slot never counts as
    // a box, whatever the items hold.
    return !column.isEmpty() &&
           (column == normal.column ||
            std::any_of(findings.begin(), findings.end(),
                        [&](const ExamItem& item) { return item.column == column; }));
}

// Each entry's number equals its position in the table (0 to 7), so indexing by number returns the
// system whose number field matches. The page lists examPageASystems and examPageBSystems rely on
// these numbers.
const ExamSystem& examSystem(int number) {
    // Anything outside 0 to 7, for example -1 or 8, throws std::out_of_range instead of reading
    // past the array; the message names the number asked for.
    if (number < 0 || number >= examSystemCount)
        throw std::out_of_range("no examination system " + std::to_string(number));
    // The reference points into static storage and stays valid for the program's lifetime.
    return systems[size_t(number)];
}

// Returns the five vital signs that page A requires, in the order their missing-field warnings are
// listed.
const std::array<VitalSign, 5>& vitalSigns() {
    // A function-local static is built once on first call, and C++ makes that initialization
    // thread-safe. Each pair is the summary column followed by the item text shown after '*' when
    // that column is empty.
    static const std::array<VitalSign, 5> signs = {{
        {QStringLiteral("SYSTOLIC"), QStringLiteral("BP SYSTOLIC")},
        {QStringLiteral("DIALOTIC"), QStringLiteral("BP DIATOLIC")},
        {QStringLiteral("VITALHR"), QStringLiteral("HEART RATE")},
        {QStringLiteral("VITALRR"), QStringLiteral("RESPIRATORY RATE")},
        {QStringLiteral("VITALTEMP"), QStringLiteral("TEMPERATURE")},
    }};
    // Callers get a reference to the same array on every call; nothing is copied.
    return signs;
}

} // namespace kiv
