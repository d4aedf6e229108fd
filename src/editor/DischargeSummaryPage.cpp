/*
 * Builds the discharge summary page: a copy button for SaveToDS and four captioned upper-case
 * memos. The first memo is bound through its own FieldBinder to the admission row (qry_HospRec),
 * and the rest to qry_DisSum. enter() makes the chief complaint read-only while the summary is
 * posted, and runs again whenever qry_RFA resets.
 */
#include "editor/DischargeSummaryPage.h"

#include "data/DataModule.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

DischargeSummaryPage::DischargeSummaryPage(EditorContext& context, CompanionSaves& saves,
                                           QWidget* parent)
    : CompanionPage(context, *context.dm.qry_DisSum, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        copyButton(QStringLiteral("Overwrite Brief Clinical History and Course in the Ward?"),
                   saves, &CompanionSaves::SaveToDS),
        0, Qt::AlignLeft);
    auto add = [&](const char* caption, QWidget* field) {
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this));
        layout->addWidget(field);
    };
    // A separate binder on qry_HospRec is used because the chief complaint is stored with the
    // admission row. Its edits are therefore not among qry_DisSum's.
    mmoChiefComplaint = memo(QStringLiteral("CHIEFCOMPLAINT"), 3, CharCase::Upper,
                             new FieldBinder(*context.dm.qry_HospRec, this));
    add("1. CHIEF COMPLAINT(S)", mmoChiefComplaint);
    add("2. BRIEF CLINICAL HISTORY & PERTINENT P.E.",
        memo(QStringLiteral("BRIEFCLINICALHISTORY"), 6, CharCase::Upper));
    add("3. PERTINENT LAB FINDINGS (X-RAY, ECG, AND OTHER DIAGNOSTIC PROCEDURE)",
        memo(QStringLiteral("PERTINENTLABFINDINGS"), 5, CharCase::Upper));
    add("4. COURSE IN THE WARD", memo(QStringLiteral("COURSEINTHEWARD"), 10, CharCase::Upper));
    layout->addStretch(1);
    chainFields();
    // Posting, unposting and a posting seen from another workstation all
    // read the summary again.
    connect(context.dm.qry_RFA, &Dataset::reset, this, &DischargeSummaryPage::enter);
}

void DischargeSummaryPage::enter() {
    mmoChiefComplaint->setReadOnly(isPosted());
}

} // namespace kiv
