#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;

namespace kiv {

class Messages;
class PostedElsewhere;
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
};

// A store refused because another workstation posted the summary: the user
// is told who posted it and when, and the editor shows it posted, read-only.
void showPostedElsewhere(EditorContext& context, QWidget* parent, const PostedElsewhere& refusal);

// One page of the clinical-summary editor. The window composes the pages;
// each binds its own controls to the open admission's datasets and keeps
// its own rules.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit EditorPage(EditorContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context)
    {
    }

    // Runs when the page becomes active with the CF4 document selected, and
    // after posting: the page's refresh of what is enabled and marked.
    virtual void enter() = 0;
    // The field that has focus when the page is entered.
    virtual QWidget* firstField() const = 0;
    // The page's own save, which Alt+S presses in place of the summary's
    // "&Save" while the page is shown; none by default.
    virtual QAbstractButton* saveButton() const { return nullptr; }

protected:
    // Whether the open summary is posted: its pages are read-only then.
    bool isPosted() const;

    EditorContext& context_;
};

} // namespace kiv
