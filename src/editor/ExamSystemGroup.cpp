/*
 * Builds one examination system's check boxes and free text inside a group box, binds each control
 * to its column, and turns box clicks into boxClicked signals for the exclusion rules. The
 * constructor puts the normal box at cell 0 and the findings after it, four cells to a grid row,
 * with the free text beside or below them. fields() gives the Tab order of these controls, and
 * apply() copies a SystemEnabling onto them.
 */
#include "editor/ExamSystemGroup.h"

#include "data/Cf4Items.h"
#include "editor/ExamRules.h"
#include "ui/FieldBinder.h"
#include "ui/TypingFilter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace kiv {

namespace {

// Grid width in cells; the normal box and the findings share it, and the free text's span is
// derived from it.
constexpr int boxesPerRow = 4;

} // namespace

ExamSystemGroup::ExamSystemGroup(const ExamSystem& system, FieldBinder& binder,
                                 TypingFilter& typing, QWidget* parent)
    : QGroupBox(system.heading, parent)
    , number_(system.number) {
    auto* grid = new QGridLayout(this);
    normal_ = addBox(system.normal.caption, system.normal.column, ExamRules::normalBox, binder);
    grid->addWidget(normal_, 0, 0);
    // Cell 0 belongs to the normal box, so findings start at 1; with six findings, cells 1 to 6
    // fill columns 1 to 3 of row 0 and columns 0 to 2 of row 1, and cell ends at 7.
    int cell = 1;
    for (const ExamItem& item : system.findings) {
        findings_.append(addBox(item.caption, item.column, ExamRules::findingBox, binder));
        grid->addWidget(findings_.last(), cell / boxesPerRow, cell % boxesPerRow);
        ++cell;
    }

    if (system.othersOnOneLine) {
        auto* text = new QLineEdit(this);
        binder.bindText(text, system.others, FieldBinder::CharCase::Upper);
        // For the one-finding system, cell is 2 here, so the line takes columns 2 and 3 of row 0,
        // right beside its finding.
        grid->addWidget(text, 0, cell, 1, boxesPerRow - cell); // beside the finding
        others_ = text;
    } else {
        auto* memo = new QPlainTextEdit(this);
        memo->setTabChangesFocus(true);
        // Three lines show; more scroll.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 2 * memo->frameWidth() +
                             int(2 * memo->document()->documentMargin()));
        binder.bindMemo(memo, system.others);
        // This is cell divided by four, rounded up: the first grid row below the boxes. For
        // example, seven cells give row 2 and four cells give row 1.
        const int row = (cell + boxesPerRow - 1) / boxesPerRow;
        grid->addWidget(new QLabel(QStringLiteral("Others"), this), row, 0, Qt::AlignTop);
        grid->addWidget(memo, row, 1, 1, boxesPerRow - 1);
        others_ = memo;
    }
    // It is named after its column, like the boxes, so every control of the group carries its
    // column name.
    others_->setObjectName(system.others);
    typing.watch(others_);
    // Equal stretch keeps the four box columns the same width whatever the captions' lengths.
    for (int column = 0; column < boxesPerRow; ++column)
        grid->setColumnStretch(column, 1);
}

QCheckBox* ExamSystemGroup::addBox(const QString& caption, const QString& column, int last,
                                   FieldBinder& binder) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(column);
    // The binder writes the box's column before the exclusion rule reads it.
    binder.bindFlag(box, column);
    connect(box, &QCheckBox::clicked, this,
            [this, last](bool ticked) { emit boxClicked(last, !ticked); });
    return box;
}

QList<QWidget*> ExamSystemGroup::fields() const {
    QList<QWidget*> fields{normal_};
    for (QCheckBox* box : findings_)
        fields.append(box);
    fields.append(others_);
    return fields;
}

void ExamSystemGroup::apply(const SystemEnabling& enabling) {
    normal_->setEnabled(enabling.normal);
    for (QCheckBox* box : findings_)
        box->setEnabled(enabling.findings);
    others_->setEnabled(enabling.others);
}

} // namespace kiv
