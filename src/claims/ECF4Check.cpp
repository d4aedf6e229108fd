/*
 * Dialog that runs the CF4 readiness check for one admission or for every admission discharged in
 * a date range, and lists the findings and notes in a grid. The constructor builds the controls
 * and the in-memory table tb_Findings, which the grid shows through a DatasetModel mapping column
 * names to headings. btnCheckClick checks the choice, builds a ClaimScope, calls checkScope with
 * today's date from the clock, then refills the table and the count label. No claim number is
 * passed, so the claim-number rule is not applied here.
 */
#include "claims/ECF4Check.h"

#include "claims/Cf4Readiness.h"
#include "data/ClaimQueries.h"
#include "data/Clock.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/MemTable.h"
#include "ui/DatasetGrid.h"
#include "ui/DatasetModel.h"
#include "ui/DateEdit.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {

Tf_ECF4Check::Tf_ECF4Check(Tdm_1& dm, Messages& messages, const Clock& clock, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , messages_(messages)
    , clock_(clock) {
    setObjectName(QStringLiteral("f_ECF4Check"));
    setWindowTitle(QStringLiteral("CF4 Readiness Check"));
    rbAdmission = new QRadioButton(QStringLiteral("&Hospital record no.:"), this);
    edtAdmission = new QLineEdit(this);
    // One to fifteen digits only, so the number read later is never partly text; an empty box
    // parses to 0.
    edtAdmission->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,15}")), this));
    rbDischarged = new QRadioButton(QStringLiteral("&Discharged from:"), this);
    rbAdmission->setChecked(true);
    dtFrom = new DateEdit(this);
    dtTo = new DateEdit(this);
    const QDate today = clock_.now().date();
    // The range starts on the first of the current month and ends today: on the 17th it covers the
    // 1st to the 17th.
    dtFrom->setDate(QDate(today.year(), today.month(), 1));
    dtTo->setDate(today);
    btnCheck = new QPushButton(QStringLiteral("&Check"), this);
    connect(btnCheck, &QPushButton::clicked, this, &Tf_ECF4Check::btnCheckClick);

    tb_Findings =
        new MemTable(QStringLiteral("tb_Findings"),
                     {QStringLiteral("ADMISSION"), QStringLiteral("KIND"), QStringLiteral("PAGE"),
                      QStringLiteral("FIELD"), QStringLiteral("FINDING")},
                     this);
    // Opened before the model is attached, so the grid has columns to show.
    tb_Findings->open();
    grdFindings = new DatasetGrid(this);
    grdFindings->setDatasetModel(
        new DatasetModel(*tb_Findings,
                         {{QStringLiteral("ADMISSION"), QStringLiteral("HOSP. NO.")},
                          {QStringLiteral("KIND"), QStringLiteral("KIND")},
                          {QStringLiteral("PAGE"), QStringLiteral("PAGE")},
                          {QStringLiteral("FIELD"), QStringLiteral("FIELD")},
                          {QStringLiteral("FINDING"), QStringLiteral("FINDING")}},
                         this));
    // The last column, FINDING, takes the spare width.
    grdFindings->horizontalHeader()->setStretchLastSection(true);
    lblCount = new QLabel(this);

    auto* choice = new QGridLayout;
    choice->addWidget(rbAdmission, 0, 0);
    choice->addWidget(edtAdmission, 0, 1);
    choice->addWidget(rbDischarged, 1, 0);
    choice->addWidget(dtFrom, 1, 1);
    choice->addWidget(new QLabel(QStringLiteral("to"), this), 1, 2);
    choice->addWidget(dtTo, 1, 3);
    choice->addWidget(btnCheck, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(grdFindings, 1);
    layout->addWidget(lblCount);
    resize(900, 500);
}

Tf_ECF4Check::~Tf_ECF4Check() = default;

void Tf_ECF4Check::btnCheckClick() {
    // Only the inputs of the chosen mode are checked; the other mode's values are ignored.
    const bool one = rbAdmission->isChecked();
    const AdmissionId admission(edtAdmission->text().toLongLong());
    if (one && !admission.isValid()) {
        messages_.warning(this,
                          QStringLiteral("Please enter the admission's hospital record number."));
        return;
    }
    // Equal dates pass, checking a single day of discharges.
    if (!one && dtFrom->date() > dtTo->date()) {
        messages_.warning(this, QStringLiteral("The start date is after the end date."));
        return;
    }
    // Tested before the scope is built, so an unconnected database gives its own message instead
    // of reaching checkScope.
    if (!dm_.isConnected()) {
        messages_.error(this, DatabaseError::notConnected().text());
        return;
    }
    const ClaimScope scope =
        one ? ClaimScope::one(admission) : ClaimScope::discharged(dtFrom->date(), dtTo->date());
    Cf4ReadinessReport report;
    // On a DatabaseError the old results stay in the grid, because the table is emptied only after
    // a successful check.
    try {
        report = checkScope(dm_.database(), scope, clock_.now().date());
    } catch (const DatabaseError& failure) {
        messages_.error(this, failure.text());
        return;
    }
    tb_Findings->emptyTable();
    // The grid is still refilled, here with nothing, and the label reads 0 admission(s).
    if (one && report.admissions == 0)
        messages_.warning(this,
                          QStringLiteral("Admission %1 was not found.").arg(admission.value()));
    tb_Findings->fillQuietly([&] {
        for (const Cf4Finding& finding : report.findings) {
            // Each finding becomes one row: appended, filled column by column, then posted.
            tb_Findings->append();
            tb_Findings->setValue(QStringLiteral("ADMISSION"),
                                  QString::number(finding.admission.value()));
            tb_Findings->setValue(QStringLiteral("KIND"), finding.kindName());
            tb_Findings->setValue(QStringLiteral("PAGE"), finding.page);
            tb_Findings->setValue(QStringLiteral("FIELD"), finding.field);
            tb_Findings->setValue(QStringLiteral("FINDING"), finding.text);
            tb_Findings->post();
        }
    });
    // Puts the grid on the first row after the refill.
    tb_Findings->first();
    // Notes are everything that does not refuse: 5 entries, 3 of them refusing, read "3 finding(s)
    // and 2 note(s)".
    const auto refusing = std::ranges::count_if(report.findings, &Cf4Finding::refuses);
    lblCount->setText(QStringLiteral("%1 finding(s) and %2 note(s) in %3 admission(s)")
                          .arg(refusing)
                          .arg(report.findings.size() - refusing)
                          .arg(report.admissions));
}

} // namespace kiv
