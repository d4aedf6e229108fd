/*
 * Builds Physical Examination A with the general survey first, then a vital-signs row, then the
 * remaining page-A systems. The five vital signs are bound to summary columns; height and weight
 * are not: load reads them from their own table when it exists, and vitals hands them to the
 * summary's save. Leaving a vital-sign field refreshes the blank marks through the event filter.
 * enter sets enabled states from the posted state and the table's presence before the base page
 * applies its system rules.
 */
#include "editor/ExamPageA.h"

#include "data/DataModule.h"
#include "editor/PageCompleteness.h"

#include "data/Cf4Items.h"
#include "editor/VitalSignFilter.h"
#include "ui/FieldBinder.h"
#include "ui/RequiredMark.h"
#include "ui/TypingFilter.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kiv {

ExamPageA::ExamPageA(EditorContext& context, QWidget* parent)
    : ExamPage(context, QStringLiteral("Physical Examination A (Pertinent Findings per System)"),
               parent) {
    // As the printed form reads: general survey, vital signs, then the systems.
    addSystem(examPageASystems[0]);
    QWidget* vitals = buildVitalSigns();
    QList<QWidget*> vitalBoxes(vitalFields.begin(), vitalFields.end());
    vitalBoxes << heightField << weightField;
    // Tab visits the five vital signs, then height, then weight.
    addFields(vitals, vitalBoxes);
    for (size_t i = 1; i < examPageASystems.size(); ++i)
        addSystem(examPageASystems[i]);
    finishTabOrder();
}

QWidget* ExamPageA::buildVitalSigns() {
    auto* group = new QGroupBox(QStringLiteral("VITAL SIGNS"));
    auto* row = new QHBoxLayout(group);
    auto* filter = new VitalSignFilter(this);
    const QStringList captions = {QStringLiteral("BP:"), QStringLiteral("/"), QStringLiteral("HR:"),
                                  QStringLiteral("RR:"), QStringLiteral("Temp:")};
    for (size_t i = 0; i < vitalFields.size(); ++i) {
        auto* field = new QLineEdit(group);
        field->setObjectName(vitalSigns()[i].column);
        // Width fixed at nine digit widths of the field's font, the same for every box.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9);
        // The two blood-pressure parts, either side of the "/" caption, are right-aligned.
        if (i < 2)
            field->setAlignment(Qt::AlignRight);
        binder().bindText(field, vitalSigns()[i].column, FieldBinder::CharCase::Upper);
        filter->watch(field);
        context_.typing.watch(field);
        // The page filters its own vital fields so that leaving one re-marks the blanks.
        field->installEventFilter(this);
        row->addWidget(new QLabel(captions.at(qsizetype(i)), group));
        row->addWidget(field);
        vitalFields[i] = field;
    }
    // Not on the paper form: the electronic CF4 alone needs them.
    heightField = addMeasure(group, QStringLiteral("Height (cm)"), filter);
    heightField->setObjectName(QStringLiteral("HEIGHT"));
    weightField = addMeasure(group, QStringLiteral("Weight (kg)"), filter);
    weightField->setObjectName(QStringLiteral("WEIGHT"));
    row->addStretch(1);
    return group;
}

QLineEdit* ExamPageA::addMeasure(QWidget* group, const QString& caption, VitalSignFilter* filter) {
    auto* field = new QLineEdit(group);
    field->setMaxLength(6);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9);
    field->setAlignment(Qt::AlignRight);
    filter->watch(field);
    context_.typing.watch(field);
    // Appended to the group's row after the vital signs; the caller adds the stretch once both
    // measures are in.
    group->layout()->addWidget(new QLabel(caption, group));
    group->layout()->addWidget(field);
    return field;
}

void ExamPageA::load(AdmissionId admission) {
    Database& db = *context_.dm.database();
    // Checked on every load, so the table's presence is decided afresh for each admission opened.
    vitalsStored_ = Cf4Vitals::tableExists(db);
    // Without the table both fields take the values of a default Cf4Vitals.
    const Cf4Vitals stored = vitalsStored_ ? Cf4Vitals::read(db, admission) : Cf4Vitals{};
    heightField->setText(stored.height);
    weightField->setText(stored.weight);
}

std::optional<Cf4Vitals> ExamPageA::vitals() const {
    if (!vitalsStored_)
        return std::nullopt;
    // Trimmed here, so surrounding blanks never reach the save.
    return Cf4Vitals{heightField->text().trimmed(), weightField->text().trimmed()};
}

void ExamPageA::enter() {
    const bool posted = isPosted();
    for (QLineEdit* field : vitalFields)
        field->setEnabled(!posted);
    for (QLineEdit* field : {heightField, weightField}) {
        // Height and weight also stay disabled while the table is absent, with the tooltip saying
        // why.
        field->setEnabled(!posted && vitalsStored_);
        field->setToolTip(vitalsStored_ ? QString() : Cf4Vitals::missingTable);
    }
    // On a posted summary the marks are left as they were.
    if (!posted)
        UIPEExecute();
    ExamPage::enter();
}

void ExamPageA::UIPEExecute() {
    // Blank means empty after trimming, so a field holding only spaces is marked.
    for (QLineEdit* field : vitalFields)
        setRequiredMark(field, field->text().trimmed().isEmpty());
}

bool ExamPageA::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on the vital fields only, so this runs when one of them loses focus;
    // the event still goes on to the base filter.
    if (event->type() == QEvent::FocusOut)
        UIPEExecute();
    return ExamPage::eventFilter(watched, event);
}

bool ExamPageA::isComplete() {
    // The warnings are shown over the editor window, not this page.
    return completeness().examinationA(window());
}

} // namespace kiv
