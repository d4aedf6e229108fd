/*
 * Composes three texts of the referral letter from datasets: the physical examination from the
 * current row of a clinical summary, the course in the ward from the rows of doctors' orders, and
 * the medicines given from the rows of the drug record. The examination is driven by tables of
 * systems. Each system lists its finding columns in print order with the text to print, and a
 * free-text column with its prefix. lineOf turns one system into one line. Orders and drugs are
 * read by index from row 0 up to rowCount().
 */
#include "editor/ReferralLetterTexts.h"

#include "data/Dataset.h"

#include <QDate>
#include <QLocale>
#include <vector>

namespace kiv::referralLetter {

namespace {

const QString lineBreak = QStringLiteral("\n");

// A finding's column holds "Y" when ticked; its text is then printed as the whole line.
struct Finding {
    const char* column;
    const char* text;
};

// One line of the examination: the first ticked finding names the system;
// none ticked, the system's free text after its prefix.
struct SystemLine {
    // Checked in this order and the first ticked finding wins, so reordering changes the printed
    // line when several are ticked.
    std::vector<Finding> findings;
    const char* prefix;
    const char* freeText;
};

// The texts as the letter has always printed them, spelling included.
const SystemLine generalSurvey{{{"GENAWAKE", "General Survey: Awake and Alert"},
                                {"GENALTEREDSENSORIUM", "General Survey: Altered Sensoriom"}},
                               "General Survey: ",
                               "GENALTEREDSENSORIUMTXT"};

// Seven systems, which with the general survey and the vital signs give the nine lines of the
// examination.
const SystemLine afterVitalSigns[] = {
    {{{"HEENTEN", "Heen: Essentially Normal"},
      {"HEENTICTERIC", "Heen: Icteric Sclerae"},
      {"HEENABNORMALPR", "Heen: Abnormal puppilary reaction"},
      {"HEENTPALE", "Heen: Pale Conjuctivae"},
      {"HEENCERVICALLYMP", "Heen: Cervical lympadenopathy"},
      {"HEENTSUNKENEB", "Heen: Sunken eyeballs"},
      {"HEENDRYMUCUS", "Heen: Dry mucus membrane"},
      {"HEENSUNKENFON", "Heen: Sunken fontalle"}},
     "Heen: ",
     "HEENOTH"},
    {{{"CHESTEN", "Chest/Lungs: Essentially Normal"},
      {"CHESTLUMPS", "Chest/Lungs: Lumps or breast(s)"},
      {"CHESTASYM", "Chest/Lungs: Assymetric chest expansion"},
      {"CHESTRALES", "Chest/Lungs: Rales/crackles/rhonchi"},
      {"CHESTDECREASEDBS", "Chest/Lungs: Decreased breath sounds"},
      {"CHESTINTER", "Chest/Lungs: Intercostal rib retraction"},
      {"CHESTWHEEZING", "Chest/Lungs: Wheezes"}},
     "Chest/Lungs: ",
     "CHESOTHERS"},
    {{{"CVSEN", "Cvs: Essentially Normal"},
      {"CVSIRREG", "Cvs: Irregular Rythm"},
      {"CVSDISPLACED", "Cvs: Displace apex beat"},
      {"CVSMUFFLED", "Cvs: Muffled heart sounds"},
      {"CVSHEAVES", "Cvs: Heaves and/or thrills"},
      {"CVSMURMUR", "Cvs: Murmur"},
      {"CVSPERI", "Cvs: Pericardial bulge"}},
     "Cvs: ",
     "CVSOTHERS"},
    {{{"ABDEN", "Abdomen: Essentially Normal"},
      {"ABDMASS", "Abdomen: Palpable mass(es)"},
      {"ABDRIGIDITY", "Abdomen: Abdominal rigidity"},
      {"ABDLYMPANITIC", "Abdomen: Tympanitic/dull abdomen"},
      {"ABDTENDER", "Abdomen: Abdominal Terderness"},
      {"ABDUTERINE", "Uterine contraction"},
      {"ABDHYPERACTIVE", "Abdomen: Hyperactive bowel sounds"}},
     "Abdomen: ",
     "ABDOTHERS"},
    {{{"GUEN", "GU(IE): Essentially Normal"},
      {"GUBLOOD", "GU(IE):Blood stained in examining finger"},
      {"GUCERVICAL", "GU(IE): Cervical dilatation"},
      {"GUDISCHARGE", "GU(IE): Presence of abnormal discharged"}},
     "GU(IE): ",
     "GUOTHERS"},
    {{{"SKINEN", "Skin: Essentially Normal"},
      {"SKINEDEMA", "Skin: Edima/swelling"},
      {"SKINPETECHIAE", "Skin: Rashes/Petechiae"},
      {"SKINCLUBBING", "Skin: Clubbing"},
      {"SKINMUSCLES", "Skin: Decreased mobility"},
      {"SKINWEAK", "Skin: Weak pulses"},
      {"SKINCOLD", "Skin: Cold clammy"},
      {"SKINPALE", "Skin: Pale nailbeds"},
      {"SKINCYANOSIS", "Skin: Cyanosis/mottled skin"},
      {"SKINPOOR", "Skin: Poor skin turgor"}},
     "Skin: ",
     "SKINOTHERS"},
    {{{"NEUROEN", "Neuro-Exam: Essentially Normal"},
      {"NEUROREFLEXES", "Neuro-Exam: Abnormal reflex(es)"},
      {"NEUROGAIT", "Neuro-Exam: Abnormal gait rigidity"},
      {"NEUROPOORMEMORY", "Neuro-Exam: Poor altered memory"},
      {"NEUROPOSITION", "Neuro-Exam: Abnormal position sense"},
      {"NEUROPOORMUSCLE", "Neuro-Exam: Poor muscle tone/strength"},
      {"NEUROSENSATION", "Neuro-Exam: Abnormal/decreased sensation"},
      {"NEUROPOORCOORDINATION", "Neuro-Exam: Poor coordination"}},
     "Neuro-Exam: ",
     "NEUROOTHERS"},
};

QString textOf(const Dataset& row, const char* column) {
    return row.value(QLatin1String(column)).toString();
}

// Example: CHESTEN "N" and CHESTRALES "Y" give "Chest/Lungs: Rales/crackles/rhonchi"; nothing
// ticked and CHESOTHERS "clear" give "Chest/Lungs: clear". Only an exact "Y" counts as ticked.
QString lineOf(const Dataset& summary, const SystemLine& system) {
    for (const Finding& finding : system.findings)
        if (textOf(summary, finding.column) == QLatin1String("Y"))
            return QString::fromLatin1(finding.text);
    const QVariant freeText = summary.value(QLatin1String(system.freeText));
    // A null free text yields an empty line, but a non-null empty one still prints the prefix
    // alone, such as "Heen: ".
    return freeText.isNull() ? QString() : QString::fromLatin1(system.prefix) + freeText.toString();
}

QString vitalSigns(const Dataset& summary) {
    // Null columns become empty text between the labels. SYSTOLIC 120, DIALOTIC 80, VITALHR 72,
    // VITALRR 18 and VITALTEMP 36.5 give "Vital Signs BP: 120/80 HR: 72 RR: 18 TEMP: 36.5".
    return QStringLiteral("Vital Signs BP: ") + textOf(summary, "SYSTOLIC") + QLatin1Char('/') +
           textOf(summary, "DIALOTIC") + QStringLiteral(" HR: ") + textOf(summary, "VITALHR") +
           QStringLiteral(" RR: ") + textOf(summary, "VITALRR") + QStringLiteral(" TEMP: ") +
           textOf(summary, "VITALTEMP");
}

// The quantity as its shortest decimal text: 2 for 2.0, 0.5 for 0.5.
QString quantity(const QVariant& value) {
    // QString::number ignores the locale, so the decimal point is always a dot. A null quantity
    // leaves an empty word between the two spaces around it.
    return value.isNull() ? QString()
                          : QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString physicalExamination(const Dataset& summary) {
    // Every line, the last included, is followed by its break, so the nine breaks are present even
    // when lines are empty.
    QString lines = lineOf(summary, generalSurvey) + lineBreak + vitalSigns(summary) + lineBreak;
    for (const SystemLine& system : afterVitalSigns)
        lines += lineOf(summary, system) + lineBreak;
    return lines;
}

QString courseInTheWard(const Dataset& orders) {
    QString course;
    // The workstation's system locale, not the program's default one, chooses the date format.
    const QLocale workstation = QLocale::system();
    for (int row = 0; row < orders.rowCount(); ++row)
        course += workstation.toString(orders.value(row, QStringLiteral("DATEORDERED")).toDate(),
                                       QLocale::ShortFormat) +
                  QLatin1Char('-') + lineBreak +
                  orders.value(row, QStringLiteral("DOCTORSORDER")).toString() + lineBreak;
    return course;
}

QString medicinesGiven(const Dataset& drugs) {
    QString given;
    for (int row = 0; row < drugs.rowCount(); ++row) {
        auto text = [&](const char* column) {
            return drugs.value(row, QLatin1String(column)).toString();
        };
        // Rows run on with no separator but the trailing comma: two drugs give "A 2 tab, bid,
        // oral,B 0.5 ml, od, im,".
        given += text("GENERICDESCRIPTION") + QLatin1Char(' ') +
                 quantity(drugs.value(row, QStringLiteral("QTY"))) + QLatin1Char(' ') +
                 text("DOSAGE") + QStringLiteral(", ") + text("FREQ") + QStringLiteral(", ") +
                 text("ROUTE") + QLatin1Char(',');
    }
    return given;
}

} // namespace kiv::referralLetter
