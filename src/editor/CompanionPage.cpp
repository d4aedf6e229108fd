/*
 * Provides the building blocks shared by the companion document pages. Each helper creates a box,
 * names it after its column, binds it to the page's FieldBinder (memos may take another binder),
 * and appends it to fields_. fields_ then feeds firstField and the Tab chain, so chainFields
 * belongs after the last box is made. The copy button asks whether to overwrite, then runs a
 * CompanionSaves routine on the editor's admission.
 */
#include "editor/CompanionPage.h"

#include "editor/PageFields.h"
#include "ui/DateEdit.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ui/TabOrder.h"
#include "ui/TimeEdit.h"
#include "ui/TypingFilter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kiv {

CompanionPage::CompanionPage(EditorContext& context, Dataset& document, QWidget* parent)
    : EditorPage(context, parent)
    , document_(new FieldBinder(document, this)) {}

QWidget* CompanionPage::firstField() const {
    // QList::value gives null when no box was made, instead of indexing past the end.
    return fields_.value(0);
}

QPlainTextEdit* CompanionPage::memo(const QString& column, int lines, CharCase charCase,
                                    FieldBinder* binder) {
    auto* edit = new QPlainTextEdit(this);
    edit->setObjectName(column);
    edit->setTabChangesFocus(true); // Tab moves on; the pages are filled by keyboard
    // Height comes from the line count. For example, a 15-pixel line spacing, 3 lines and a
    // 1-pixel frame give 45 + 2 + 8 = 55 pixels.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 2 * edit->frameWidth() + 8);
    (binder ? binder : document_)->bindMemo(edit, column, charCase);
    context_.typing.watch(edit);
    fields_ << edit;
    return edit;
}

QLineEdit* CompanionPage::line(const QString& column, CharCase charCase) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(column);
    document_->bindText(edit, column, charCase);
    context_.typing.watch(edit);
    fields_ << edit;
    return edit;
}

QCheckBox* CompanionPage::flag(const QString& column, const QString& caption) {
    auto* box = new QCheckBox(caption, this);
    bindField(*document_, box, column);
    fields_ << box;
    return box;
}

DateEdit* CompanionPage::date(const QString& column) {
    auto* edit = new DateEdit(this);
    bindField(*document_, edit, column);
    fields_ << edit;
    return edit;
}

TimeEdit* CompanionPage::time(const QString& column) {
    auto* edit = new TimeEdit(this);
    edit->setObjectName(column);
    document_->bindTime(edit, column);
    fields_ << edit;
    return edit;
}

QPushButton* CompanionPage::copyButton(const QString& question, CompanionSaves& saves,
                                       Routine routine) {
    btnCopy = new QPushButton(QStringLiteral("Copy Info from CF4"), this);
    // saves is captured by reference, so the CompanionSaves passed in must outlive the page.
    connect(btnCopy, &QPushButton::clicked, this, [this, question, &saves, routine] {
        const bool overwrite = context_.messages.confirm(this, question);
        // The answer only sets overwrite. A No still runs the routine, which stores the row
        // without copying.
        runSafely(context_.messages, this,
                  [&] { (saves.*routine)(context_.admission, overwrite); });
    });
    return btnCopy;
}

void CompanionPage::chainFields() {
    setTabChain(fields_);
}

} // namespace kiv
