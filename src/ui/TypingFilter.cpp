/*
 * An event filter that swallows single-character key presses of four refused characters and shows
 * a warning through Messages each time.
 */
#include "ui/TypingFilter.h"

#include "ui/Messages.h"

#include <QKeyEvent>
#include <QWidget>

namespace kiv {

TypingFilter::TypingFilter(Messages& messages, QObject* parent)
    : QObject(parent), messages_(messages)
{
}

void TypingFilter::watch(QWidget* editor) { editor->installEventFilter(this); }

bool TypingFilter::isRefused(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('&') || c == QLatin1Char('\'') ||
           c == QLatin1Char('<');
}

QString TypingFilter::warningText()
{
    return QStringLiteral("System cannot allow these special characters! [&,<,\",']");
}

bool TypingFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that give no text or more than one character pass, as do all other event types.
    if (text.size() != 1 || !isRefused(text.at(0)))
        return QObject::eventFilter(watched, event);
    messages_.warning(qobject_cast<QWidget*>(watched), warningText());
    // Returning true consumes the key, so the editor never sees it.
    return true;
}

} // namespace kiv
