#pragma once

#include "data/AdmissionId.h"

#include <QWidget>
#include <functional>

class QAbstractButton;

namespace kiv {

class Messages;
class PageCompleteness;
class PostedElsewhere;
struct SummaryDatasets;
class Tdm_1;
class TypingFilter;

// What every page of the clinical-summary editor shares.
struct EditorContext {
    Tdm_1& dm;
    Messages& messages;
    // The filter of every free-text field of the pages.
    TypingFilter& typing;
    // Set by the editor: shows the summary again as stored, dropping what
    // was typed.
    std::function<void()> reloadSummary = {};
    // The admission the editor has open: set by the editor alone, read by
    // its pages.
    AdmissionId admission = {};

    // The summary's datasets: a page that reads no other group includes only
    // their header, and is not rebuilt when another group changes.
    SummaryDatasets& summary() const;
};

// A store refused because another workstation posted the summary: the user
// is told who posted it and when, and the editor shows it posted, read-only.
void showPostedElsewhere(EditorContext& context, QWidget* parent, const PostedElsewhere& refusal);

// One page of the clinical-summary editor. The window composes the pages;
// each binds its own controls to the open admission's datasets and keeps
// its own rules. A page with rows of its own beyond the summary loads them
// when an admission is opened and stores them with the summary's save.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit EditorPage(EditorContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context)
    {
    }

    // The page's own rows of the admission being opened, loaded before the
    // editor shows it; the summary's rows are loaded by the open sequence.
    virtual void load(AdmissionId) {}
    // Runs when the page becomes active, and after posting: the page's
    // refresh of what is enabled and marked, its rule for a posted summary
    // included.
    virtual void enter() = 0;
    // Stores the page's own rows with the summary's save ("&Save", posting,
    // closing); false when the database refused them (the box has been
    // shown). Pages kept in the summary's row have nothing of their own.
    virtual bool store() { return true; }
    // The field that has focus when the page is entered.
    virtual QWidget* firstField() const = 0;
    // The page's completeness check, run when the page is left and before
    // posting: shows the page's warnings over the editor and says whether the
    // page is complete. A page that requires nothing is complete.
    virtual bool isComplete() { return true; }
    // The page's own save, which Alt+S presses in place of the summary's
    // "&Save" while the page is shown; none by default.
    virtual QAbstractButton* saveButton() const { return nullptr; }

protected:
    // Whether the open summary is posted: its pages are read-only then.
    bool isPosted() const;
    // The checks of the CF4 pages' required fields, for isComplete.
    PageCompleteness completeness() const;

    EditorContext& context_;
};

} // namespace kiv
