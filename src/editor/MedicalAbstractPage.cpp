/*
 * Lays out page 8, the Medical Abstract. At the top is a button that runs
 * CompanionSaves::SaveToMedAbstract behind its confirmation question. Below it, seven sections sit
 * in a two-column grid, each a caption over a multi-line memo bound to its summary column.
 * Sections 1 to 4 fill the left column and 5 to 7 the right. chainFields is called last, after
 * every field has been created.
 */
#include "editor/MedicalAbstractPage.h"

#include "data/DataModule.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

MedicalAbstractPage::MedicalAbstractPage(EditorContext& context, CompanionSaves& saves,
                                         QWidget* parent)
    : CompanionPage(context, *context.dm.qry_MedAbs, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(copyButton(QStringLiteral("Overwrite Physical Assessment and Brief History?"),
                                 saves, &CompanionSaves::SaveToMedAbstract),
                      0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("ORDER OF RECORDING"), this));
    auto* columns = new QGridLayout;
    struct Section {
        const char* caption;
        const char* column;
        int lines;
    };
    // `column` is the summary column the memo binds to; `lines` is the visible height in lines
    // passed to memo().
    const Section left[] = {{"1. BRIEF HISTORY", "BRIEFHISTORY", 6},
                            {"2. PHYSICAL ASSESSMENT", "PHYSICALASSESSMENT", 6},
                            {"3. IMPRESSION", "IMPRESSION", 3},
                            {"4. MEDICATION", "MEDICATION", 6}};
    const Section right[] = {{"5. PROCEDURES", "PATPROCEDURE", 5},
                             {"6. FINAL DIAGNOSIS", "FINALDIAGNOSIS", 3},
                             {"7. RECOMMENDATION", "RECOMMENDATION", 5}};
    // Each section uses two grid rows: the caption at 2*row and the memo at 2*row+1. For example,
    // "3. IMPRESSION" at row 2 takes grid rows 4 and 5.
    auto add = [&](const Section& section, int row, int column) {
        columns->addWidget(new QLabel(QString::fromLatin1(section.caption), this), 2 * row, column);
        columns->addWidget(memo(QString::fromLatin1(section.column), section.lines), 2 * row + 1,
                           column);
    };
    // The loop bounds match the arrays' sizes, four on the left and three on the right.
    for (int row = 0; row < 4; ++row)
        add(left[row], row, 0);
    for (int row = 0; row < 3; ++row)
        add(right[row], row, 1);
    layout->addLayout(columns);
    layout->addStretch(1);
    chainFields();
}

} // namespace kiv
