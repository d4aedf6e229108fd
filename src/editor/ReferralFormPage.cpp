/*
 * Builds the referral form page: a left column of date-and-time rows and text boxes bound to
 * columns of the form's query, and a right column that stays an empty container until attach()
 * puts the diagnosis list into it. The list exists only after attach(), so enter() does nothing
 * before that. load() fetches the admission's diagnoses through its own Diagnoses object and works
 * without the list.
 */
#include "editor/ReferralFormPage.h"

#include "data/DataModule.h"
#include "ui/DateEdit.h"
#include "ui/TimeEdit.h"
#include "ward/Diagnoses.h"
#include "ward/DiagnosisList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kiv {

ReferralFormPage::ReferralFormPage(EditorContext& context, QWidget* parent)
    : CompanionPage(context, *context.dm.qry_refForm, parent)
    , diagnosisColumn_(new QWidget(this)) {
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("REFFERAL HEALTH CARE INSTITUTION"), this));
    auto* form = new QFormLayout;
    // Builds one row holding a date box and a time box for the two given columns; the trailing
    // stretch keeps both boxes at their own width on the left.
    const auto when = [this](const char* dateColumn, const char* timeColumn) {
        auto* both = new QHBoxLayout;
        both->addWidget(date(QString::fromLatin1(dateColumn)));
        both->addWidget(time(QString::fromLatin1(timeColumn)));
        both->addStretch(1);
        return both;
    };
    form->addRow(QStringLiteral("Date and Time of Reffered "), when("RFDATE", "RFTIME"));
    form->addRow(QStringLiteral("Date and Time of Receipt"),
                 when("RHCIRECEIPTDATE", "RHCIRECEIPTTIME"));
    const std::pair<const char*, const char*> boxes[] = {
        {"PhilHealth Accreditation No of HCI", "RHCIHCIPHICNO"},
        {"Name of Health Care Institution", "RHCIHCI"},
        {"Address of HCI", "RHCCIADDRESS"},
        {"Name of Receiving Physician", "RHCIRECIEVINGPHYSCIAN"},
        {"Name of Nurse on Duty", "RHCINURSE"}};
    for (const auto& [caption, column] : boxes)
        form->addRow(QString::fromLatin1(caption), line(QString::fromLatin1(column)));
    left->addLayout(form);
    left->addStretch(1);
    columns->addLayout(left, 1);
    // The layout is installed on the column widget itself, so attach() can later add the list
    // through layout()->addWidget.
    new QVBoxLayout(diagnosisColumn_);
    diagnosisColumn_->layout()->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(diagnosisColumn_, 1);
    chainFields();
}

void ReferralFormPage::attach(const Session& session, Tf_brwICD& browser) {
    // The admission is read through the lambda at each call, so the list follows whichever
    // admission the context holds later rather than the one open now.
    diagnoses = new DiagnosisList(
        context_.dm, context_.messages, session, browser, [this] { return context_.admission; },
        diagnosisColumn_);
    diagnosisColumn_->layout()->addWidget(diagnoses);
}

void ReferralFormPage::load(AdmissionId admission) {
    Diagnoses(context_.dm, context_.messages, this).GETICDRECORD(admission);
}

void ReferralFormPage::enter() {
    // Without a connection the page change has said so already.
    if (diagnoses && context_.dm.isConnected())
        diagnoses->GETICDRECORD();
}

} // namespace kiv
