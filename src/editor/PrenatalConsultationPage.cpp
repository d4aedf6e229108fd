/*
 * Builds the CF3 prenatal consultation page over the qry_CF3 dataset, which it passes to the
 * CompanionPage base. The constructor stacks the sections from top to bottom, each built by its
 * own helper. The helpers create their editors through the base's date, line and flag helpers,
 * each keyed by a column name. The delivery plan's radio buttons are the exception: they are bound
 * through document_ by hand. chainFields runs last, once every section exists.
 */
#include "editor/PrenatalConsultationPage.h"

#include "data/DataModule.h"
#include "ui/DateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kiv {

namespace {

// "2nd", "3rd", "4th" ... "12th".
QString ordinal(int visit) {
    // Only 2 and 3 take their own suffixes. The visits here run from 2 to 12, and every other
    // number among them takes "th", for example "11th".
    const char* suffix = visit == 2 ? "nd" : visit == 3 ? "rd" : "th";
    return QString::number(visit) + QLatin1String(suffix);
}

// "OB_" and 'A' give OB_A.
QString lettered(const QString& prefix, int index) {
    // Index 0 gives 'A' and index 2 gives 'C'. The nine obstetric captions therefore become OB_A
    // to OB_I, and the eleven medical ones MEDRISK_A to MEDRISK_K.
    return prefix + QLatin1Char(char('A' + index));
}

} // namespace

PrenatalConsultationPage::PrenatalConsultationPage(EditorContext& context, QWidget* parent)
    : CompanionPage(context, *context.dm.qry_CF3, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* initial = new QHBoxLayout;
    initial->addWidget(new QLabel(QStringLiteral("1. Initial Prenatal Consultation"), this));
    initial->addWidget(date(QStringLiteral("IPC")));
    initial->addStretch(1);
    layout->addLayout(initial);
    layout->addWidget(history());
    auto* risks = new QHBoxLayout;
    // The two risk boxes stand side by side. Each caption's position in its list decides its
    // column letter, so inserting or reordering captions binds the items to other columns.
    risks->addWidget(riskFactors(
        QStringLiteral("3. Obstetric risk factors"), QStringLiteral("OB_"),
        {QStringLiteral("a. Multiple pregnancy"), QStringLiteral("b. Ovarian cyst"),
         QStringLiteral("c. Myoma uteri"), QStringLiteral("d. Placenta previa"),
         QStringLiteral("e. History of 3 miscarriages"), QStringLiteral("f. History of stillbirth"),
         QStringLiteral("g. History of pre-eclampsia"), QStringLiteral("h. History of eclampsia"),
         QStringLiteral("i. Premature contraction")}));
    risks->addWidget(
        riskFactors(QStringLiteral("4. Medical/Surgical risk factors"), QStringLiteral("MEDRISK_"),
                    {QStringLiteral("a. Hypertension"), QStringLiteral("b. Heart Disease"),
                     QStringLiteral("c. Diabetes"), QStringLiteral("d. Thyroid Disorder"),
                     QStringLiteral("e. Obesity"), QStringLiteral("f. Moderate to server asthma"),
                     QStringLiteral("g. Epilepsy"), QStringLiteral("h. Renal disease"),
                     QStringLiteral("i. Bleeding disorders"),
                     QStringLiteral("j. History of previous cesarian section"),
                     QStringLiteral("k. History of uterine myomectomy")}));
    layout->addLayout(risks);
    layout->addWidget(deliveryPlan());
    layout->addWidget(followUps());
    layout->addStretch(1);
    // Called last, once every section has created its fields.
    chainFields();
}

QWidget* PrenatalConsultationPage::history() {
    auto* group =
        new QGroupBox(QStringLiteral("2. Clinical History and Physical Examination"), this);
    auto* grid = new QGridLayout(group);
    // Flags a and b span four columns. Row 2 uses columns 0 to 4 for its caption, the LMP label,
    // the date, the menarche label and the age.
    grid->addWidget(flag(QStringLiteral("CLIN_A"), QStringLiteral("a. Vital signs are normal")), 0,
                    0, 1, 4);
    grid->addWidget(flag(QStringLiteral("CLIN_B"),
                         QStringLiteral("b. Ascertain the present Pregnancy is low-Risk")),
                    1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("c. Menstrual History"), group), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("LMP"), group), 2, 1);
    grid->addWidget(date(QStringLiteral("CLIN_C_LMP")), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Age of Menarche"), group), 2, 3);
    grid->addWidget(line(QStringLiteral("CLIN_C_AOM")), 2, 4);

    grid->addWidget(new QLabel(QStringLiteral("d. Obstetric History"), group), 3, 0);
    auto* figures = new QGridLayout;
    // The captions go in row 0 of a nested grid, with each edit under its caption in row 1. That
    // grid spans all five columns of row 4 of the outer grid.
    const std::pair<const char*, const char*> obstetric[] = {
        {"Gravidity", "CLIN_GRAVIDA"},  {"Parity", "CLIN_PARITY"},
        {"Full Term", "CLIN_FULLTERM"}, {"Premature", "CLIN_PREMATURE"},
        {"Abortion", "CLIN_ABORTION"},  {"Living", "CLIN_LIVING"}};
    int at = 0;
    for (const auto& [caption, column] : obstetric) {
        figures->addWidget(new QLabel(QString::fromLatin1(caption), group), 0, at);
        figures->addWidget(line(QString::fromLatin1(column)), 1, at++);
    }
    grid->addLayout(figures, 4, 0, 1, 5);
    return group;
}

QWidget* PrenatalConsultationPage::riskFactors(const QString& title, const QString& prefix,
                                               const QStringList& captions) {
    auto* group = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group);
    // One flag is created per caption, from top to bottom. The stretch keeps the flags at the top
    // when the box is taller than its list.
    for (int item = 0; item < captions.size(); ++item)
        column->addWidget(flag(lettered(prefix, item), captions.at(item)));
    column->addStretch(1);
    return group;
}

// The orientation is answered "YES" or "NO": two buttons of one group box,
// so that choosing one clears the other; a record answering neither shows
// neither.
QWidget* PrenatalConsultationPage::deliveryPlan() {
    auto* group = new QGroupBox(QStringLiteral("6. Delivery Plan"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(
        new QLabel(QStringLiteral("a. Orientation to MCP/Availment of Benefits"), group), 0, 0);
    int at = 1;
    // YES stores "Y" and NO stores "N" in DEVORIENTATION. The buttons get the distinct names
    // DEVORIENTATION_YES and DEVORIENTATION_NO because both share one column.
    for (const auto& [caption, value] : {std::pair{"YES", "Y"}, std::pair{"NO", "N"}}) {
        auto* answer = new QRadioButton(QString::fromLatin1(caption), group);
        answer->setObjectName(QStringLiteral("DEVORIENTATION_") + QLatin1String(caption));
        document_->bindChoice(answer, QStringLiteral("DEVORIENTATION"), QString::fromLatin1(value));
        // These buttons are added to fields_ here, since they are not made by the base's field
        // helpers.
        fields_ << answer;
        grid->addWidget(answer, 0, at++);
    }
    grid->addWidget(new QLabel(QStringLiteral("b. Expected date of delivery"), group), 1, 0);
    grid->addWidget(date(QStringLiteral("EXPDATEOFDEL")), 1, 1, 1, 2);
    // Column 3 takes the spare width, so the buttons and the date stay at the left.
    grid->setColumnStretch(3, 1);
    return group;
}

// A column per visit; Tab goes down a visit, then to the next.
QWidget* PrenatalConsultationPage::followUps() {
    auto* group = new QGroupBox(QStringLiteral("7. Follow-up Prenatal Consultation"), this);
    auto* grid = new QGridLayout(group);
    const QStringList captions{QStringLiteral("a. Prenatal Consultation No."),
                               QStringLiteral("b. Date of visits (mm/dd/yyyy)"),
                               QStringLiteral("c. AOG in weeks"),
                               QStringLiteral("d. Weight && Vital Signs:"),
                               QStringLiteral("d.1. Weight"),
                               QStringLiteral("d.2 Cardiac Rate"),
                               QStringLiteral("d.3 Respiratory Rate"),
                               QStringLiteral("d.4. Blood Pressure"),
                               QStringLiteral("d.5. Temperature")};
    for (int row = 0; row < captions.size(); ++row)
        grid->addWidget(new QLabel(captions.at(row), group), row, 0);
    // The rows of the figures below the heading "d."; row 3 is the heading.
    const std::pair<int, const char*> figures[] = {
        {2, "AOG_"}, {4, "WEIGHT_"}, {5, "CARDIAC_"}, {6, "RESPRATE_"}, {7, "BP_"}, {8, "TEMP_"}};
    // Visit v sits in grid column v - 1: visit 2 in column 1 and visit 12 in column 11, with
    // column 0 holding the captions. All of one visit's fields are created before the next
    // visit's.
    for (int visit = firstVisit; visit <= lastVisit; ++visit) {
        const int column = visit - firstVisit + 1;
        const QString number = QString::number(visit);
        grid->addWidget(new QLabel(ordinal(visit), group), 0, column, Qt::AlignCenter);
        // Example for visit 5: DOV_5, then AOG_5, WEIGHT_5, CARDIAC_5, RESPRATE_5, BP_5 and
        // TEMP_5.
        grid->addWidget(date(QStringLiteral("DOV_") + number), 1, column);
        for (const auto& [row, prefix] : figures)
            grid->addWidget(line(QLatin1String(prefix) + number), row, column);
    }
    return group;
}

} // namespace kiv
