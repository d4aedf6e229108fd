/*
 * Builds the second clinical record page over the same qry_PCR row as the first, with no copy
 * button. It has an eight-line memo for the present illness, a row of upper-cased vital sign
 * boxes, and three-line memos for the pain and neurological findings.
 */
#include "editor/ClinicalRecordPageII.h"

#include "data/DataModule.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kiv {

ClinicalRecordPageII::ClinicalRecordPageII(EditorContext& context, QWidget* parent)
    : CompanionPage(context, *context.dm.qry_PCR, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Brief History of Present Illness/Medico Legal Case"), this));
    layout->addWidget(memo(QStringLiteral("NOI"), 8));
    auto* vitals = new QGroupBox(QStringLiteral("Vital Signs"), this);
    auto* row = new QHBoxLayout(vitals);
    // Each sign is both the caption and the column name, so the boxes are labelled as the columns
    // are named. SaveToPCR fills BP, HR, RR and TEMP from the summary but never WT or HT.
    for (const char* sign : {"BP", "HR", "RR", "TEMP", "WT", "HT"}) {
        row->addWidget(new QLabel(QString::fromLatin1(sign), vitals));
        row->addWidget(line(QString::fromLatin1(sign), CharCase::Upper));
    }
    layout->addWidget(vitals);
    layout->addWidget(new QLabel(QStringLiteral("Pain Assessment (if applicable)"), this));
    layout->addWidget(memo(QStringLiteral("PAINASSESS"), 3));
    layout->addWidget(new QLabel(QStringLiteral("Neurologic Exam (if applicable)"), this));
    layout->addWidget(memo(QStringLiteral("NEUROEXAM"), 3));
    layout->addStretch(1);
    chainFields();
}

} // namespace kiv
