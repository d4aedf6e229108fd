#pragma once

#include "ui/Messages.h"

#include <QList>
#include <functional>
#include <QStringList>

namespace kiv::test {

// Records every box as "kind: text" ("kind [TITLE]: text" when it has a
// title) and answers confirmations from a script. A test takes the boxes it
// expects with `take()`; any box left untaken when the responder goes away
// fails the test, and so does an unscripted question.
class ScriptedMessages final : public Messages {
public:
    ~ScriptedMessages() override;

    void answerNext(bool yes) { answers_.append(yes); }
    // Runs while each box is open, as timers and events do under a real one.
    std::function<void()> whileShown;
    QStringList take();
    const QStringList& shown() const { return shown_; }

protected:
    bool show(Kind kind, QWidget* parent, const QString& title, const QString& text) override;

private:
    QStringList shown_;
    QList<bool> answers_;
};

// Whether `box` as recorded is the error box carrying the database's `refusal`
// within the client's text.
inline bool isErrorBox(const QString& box, const QString& refusal) {
    return box.startsWith(QLatin1String("error: ")) && box.contains(refusal);
}

} // namespace kiv::test
