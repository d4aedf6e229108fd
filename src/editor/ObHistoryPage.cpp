/*
 * Builds page 7 from top to bottom. First comes a button that runs CompanionSaves::SaveToOB after
 * its question, then the LMP, EDC and AOG lines and the OB score group. Next are the
 * present-illness and prenatal memos, the vital signs, one line per body system, and a grid of
 * five earlier pregnancies. Each section helper returns a widget parented to this page, and its
 * fields bind to columns named as the code spells them. chainFields runs once every field exists.
 */
#include "editor/ObHistoryPage.h"

#include "data/DataModule.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

namespace {

// A year of confinement: four digits at most.
constexpr int yearDigits = 4;
// Pregnancies are numbered 1 to 5, both in the row labels and in the column suffixes.
constexpr int pregnancyRows = 5;

// Appends the pregnancy number to the name, for example ("YEAR", 3) gives "YEAR3" and ("G", 1)
// gives the row label "G1".
QString column(const QString& name, int pregnancy) {
    return name + QString::number(pregnancy);
}

// The pregnancies' columns, in the order of the grid's headings.
const QStringList& pregnancyColumns() {
    // The order must match the headings in pregnancies(). Entry 0, YEAR, is built separately as a
    // number field, so the grid loop starts at 1.
    static const QStringList columns{
        QStringLiteral("YEAR"),         QStringLiteral("PLACEOFCONF"),
        QStringLiteral("AOG"),          QStringLiteral("MANNEROFDEL"),
        QStringLiteral("PRESENTATION"), QStringLiteral("COMPLICATIONS")};
    return columns;
}

} // namespace

ObHistoryPage::ObHistoryPage(EditorContext& context, CompanionSaves& saves, QWidget* parent)
    : CompanionPage(context, *context.dm.qry_OB, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        copyButton(
            QStringLiteral("Overwrite Physical Examination, Vital Signs, OB/GYN History, and "
                           "History of Present Illness.?"),
            saves, &CompanionSaves::SaveToOB),
        0, Qt::AlignLeft);
    auto* dates = new QHBoxLayout;
    for (const char* caption : {"LMP:", "EDC:", "AOG:"}) {
        dates->addWidget(new QLabel(QString::fromLatin1(caption), this));
        // chopped(1) drops the trailing colon, so the caption "LMP:" binds the column "LMP".
        dates->addWidget(line(QString::fromLatin1(caption).chopped(1)));
    }
    layout->addLayout(dates);
    layout->addWidget(score());
    layout->addWidget(new QLabel(QStringLiteral("HISTORY OF PRESENT ILLNESS"), this));
    layout->addWidget(memo(QStringLiteral("HISTORYOFPRESENTILLNESS"), 4));
    layout->addWidget(new QLabel(QStringLiteral("PRENATAL HISTORY"), this));
    layout->addWidget(memo(QStringLiteral("PRENATALHISTORY"), 3));
    layout->addWidget(vitalSigns());
    layout->addWidget(systems());
    layout->addWidget(pregnancies());
    layout->addStretch(1);
    chainFields();
}

QWidget* ObHistoryPage::score() {
    auto* group = new QGroupBox(QStringLiteral("OB"), this);
    auto* grid = new QGridLayout(group);
    // The numbers' captions form row 0 and their fields row 1, with "SCORE" labelling row 1 at
    // column 0.
    grid->addWidget(new QLabel(QStringLiteral("SCORE"), group), 1, 0);
    const std::pair<const char*, const char*> numbers[] = {
        {"G (GRAVIDA)", "GRAVIDA"},    {"P (PARAGRAVIDA)", "PARAGRAVIDA"},
        {"F (FULL TERM)", "FULLTERM"}, {"P (PREMATURE)", "PREMATURE"},
        {"A (ABORTION)", "ABORTION"},  {"L (CHILDREN ALIVE)", "LIVING"}};
    // Starting at 1 leaves column 0 for "SCORE"; the six numbers take columns 1 to 6.
    int at = 1;
    for (const auto& [caption, name] : numbers) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), group), 0, at);
        grid->addWidget(line(QString::fromLatin1(name), CharCase::Upper), 1, at++);
    }
    return group;
}

QWidget* ObHistoryPage::vitalSigns() {
    auto* group = new QGroupBox(QStringLiteral("VITAL SIGNS"), this);
    auto* row = new QHBoxLayout(group);
    const std::pair<const char*, const char*> signs[] = {
        {"BP:", "BP"}, {"HR:", "HR"}, {"RR:", "RR"}, {"TEMP:", "TEMP"}, {"WEIGHT:", "PATWEIGHT"}};
    for (const auto& [caption, name] : signs) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), group));
        row->addWidget(line(QString::fromLatin1(name)));
    }
    return group;
}

QWidget* ObHistoryPage::systems() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    // Zero margins let the form line up with the groups above and below it.
    form->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> systems[] = {{"SKIN:", "SKIN"},
                                                           {"HEENT:", "HEENT"},
                                                           {"CHEST/LUNGS:", "CHEST"},
                                                           {"CARDIOVASCULAR:", "CVS"},
                                                           {"ABDOMEN:", "ABDOMEN"},
                                                           {"GENITOURINARY:", "GENITOURINARY"},
                                                           {"EXTREMITIES:", "EXTRMITIES"}};
    for (const auto& [caption, name] : systems)
        form->addRow(QString::fromLatin1(caption),
                     line(QString::fromLatin1(name), CharCase::Upper));
    return box;
}

// One row per earlier pregnancy; Tab goes along a pregnancy, then to the next.
QWidget* ObHistoryPage::pregnancies() {
    auto* group = new QGroupBox(QStringLiteral("OB/HISTORY:"), this);
    auto* grid = new QGridLayout(group);
    const QStringList headings{
        QStringLiteral("YEAR"),         QStringLiteral("PLACE OF CONFINEMENT"),
        QStringLiteral("AOG"),          QStringLiteral("MANNER OF DELIVERY"),
        QStringLiteral("PRESENTATION"), QStringLiteral("COMPLICATIONS")};
    for (int at = 0; at < headings.size(); ++at)
        grid->addWidget(new QLabel(headings.at(at), group), 0, at + 1);
    for (int pregnancy = 1; pregnancy <= pregnancyRows; ++pregnancy) {
        grid->addWidget(new QLabel(column(QStringLiteral("G"), pregnancy), group), pregnancy, 0);
        auto* year = new QLineEdit(group);
        year->setObjectName(column(QStringLiteral("YEAR"), pregnancy));
        // The year holds at most four digits. It is built by hand rather than through line(), so
        // it is appended to fields_ here, before the rest of its row.
        document_->bindNumber(year, year->objectName(), yearDigits);
        fields_ << year;
        grid->addWidget(year, pregnancy, 1);
        // Grid column 0 holds the "G" label, so entry `at` goes to column at+1. For example,
        // pregnancy 2 with at 3 binds "MANNEROFDEL2" at grid cell (2, 4).
        for (int at = 1; at < pregnancyColumns().size(); ++at)
            grid->addWidget(line(column(pregnancyColumns().at(at), pregnancy)), pregnancy, at + 1);
    }
    return group;
}

} // namespace kiv
