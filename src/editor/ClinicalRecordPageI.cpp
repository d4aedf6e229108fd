/*
 * Builds the first clinical record page over qry_PCR. A copy button at the top runs SaveToPCR, and
 * below it each of six columns gets a caption and a three-line memo, stacked top to bottom. Tab
 * follows the order in which the memos are made.
 */
#include "editor/ClinicalRecordPageI.h"

#include "data/DataModule.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

ClinicalRecordPageI::ClinicalRecordPageI(EditorContext& context, CompanionSaves& saves,
                                         QWidget* parent)
    : CompanionPage(context, *context.dm.qry_PCR, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        copyButton(
            QStringLiteral("Overwrite Past Medical History, Neuro Examination and Vital Signs?"),
            saves, &CompanionSaves::SaveToPCR),
        0, Qt::AlignLeft);
    // Each pair is the caption shown and the qry_PCR column its memo binds to. Reordering the
    // pairs reorders both the page and its Tab chain.
    const std::pair<const char*, const char*> sections[] = {
        {"Past Medical History", "PASTMEDHISTORY"},
        {"Family History", "FAMHISTORY"},
        {"OB-Gyne/Pediatric/Surgical History", "OBSHISTORY"},
        {"Nutritional Status", "NUTSTATUS"},
        {"Immunizations", "IMMUNIZATIONS"},
        {"Chief Complaint", "CHIEFCOMP"}};
    for (const auto& [caption, column] : sections) {
        layout->addWidget(new QLabel(QString::fromLatin1(caption), this));
        layout->addWidget(memo(QString::fromLatin1(column), 3));
    }
    layout->addStretch(1);
    chainFields();
}

} // namespace kiv
