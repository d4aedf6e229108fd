#pragma once

#include "editor/CompanionSaves.h"
#include "editor/EditorPage.h"
#include "ui/FieldBinder.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class Dataset;
class DateEdit;
class TimeEdit;

// A page of a companion document (discharge summary, OB history, medical
// abstract, clinical record): boxes bound to the document's row, each taking
// at most its column's width, and its "Copy Info from CF4" button. The row is
// stored by the document's routines and SaveForms, never by the summary's
// save or on closing; the page stays editable after the CF4 is posted.
class CompanionPage : public EditorPage {
    Q_OBJECT
public:
    using Routine = void (CompanionSaves::*)(AdmissionId, bool);

    CompanionPage(EditorContext& context, Dataset& document, QWidget* parent = nullptr);

    // Nothing to lock: the document stays editable after the CF4 is posted.
    void enter() override {}
    QWidget* firstField() const override;

    // Null on the pages without one.
    QPushButton* btnCopy = nullptr;

protected:
    using CharCase = FieldBinder::CharCase;

    // A memo `lines` high, and a one-line box, bound to `column` of the
    // document (or of `binder`'s dataset) and named after it; Tab moves on.
    QPlainTextEdit* memo(const QString& column, int lines, CharCase charCase = CharCase::AsTyped,
                         FieldBinder* binder = nullptr);
    QLineEdit* line(const QString& column, CharCase charCase = CharCase::AsTyped);
    // A check box writing "Y" or "N", and a date picker, bound the same way.
    QCheckBox* flag(const QString& column, const QString& caption);
    DateEdit* date(const QString& column);
    // An hour-and-minute picker showing null as empty, bound the same way.
    TimeEdit* time(const QString& column);
    // "Copy Info from CF4": asks `question`; Yes copies and saves, No saves.
    QPushButton* copyButton(const QString& question, CompanionSaves& saves, Routine routine);
    // Tab moves through the page's boxes in the order they were made.
    void chainFields();

    FieldBinder* document_;
    QList<QWidget*> fields_;
};

} // namespace kiv
