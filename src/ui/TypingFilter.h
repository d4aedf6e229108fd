#pragma once

#include <QObject>

namespace kiv {

class Messages;

// The free-text fields refuse the double quote, the ampersand, the
// apostrophe and the less-than sign as they are typed, with a warning per
// keystroke; the field stays as it was. Pasted text is not filtered.
class TypingFilter : public QObject {
    Q_OBJECT
public:
    TypingFilter(Messages& messages, QObject* parent);

    // Filters what is typed into `editor` (a line, memo or text edit).
    void watch(QWidget* editor);

    static bool isRefused(QChar c);
    static QString warningText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Messages& messages_;
};

} // namespace kiv
