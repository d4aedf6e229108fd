/*
 * Shows a tooltip-styled label under a widget, hidden again after six seconds or when the widget
 * hides. The note is a child of its field, which is how of() finds the existing note instead of
 * making a second.
 */
#include "ui/FieldNote.h"

#include <QEvent>
#include <QTimer>

namespace kiv {

FieldNote::FieldNote(QWidget* field)
    : QLabel(field, Qt::ToolTip)
    , field_(field)
    , timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("fieldNote"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setMargin(3);
    timer_->setSingleShot(true);
    // Each say() restarts this single six-second timer, so the latest note stays for its full
    // time.
    timer_->setInterval(6000);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    field->installEventFilter(this);
}

FieldNote* FieldNote::of(QWidget* field) {
    // Only the first FieldNote child counts; a new one is made only when none exists.
    for (QObject* child : field->children())
        if (auto* note = qobject_cast<FieldNote*>(child))
            return note;
    return new FieldNote(field);
}

void FieldNote::say(const QString& text) {
    setText(text);
    adjustSize();
    move(field_->mapToGlobal(QPoint(0, field_->height())));
    show();
    timer_->start();
}

bool FieldNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::Hide)
        hide();
    return QLabel::eventFilter(watched, event);
}

QString cutNote(int width) {
    return QStringLiteral("This box holds %1 characters; the rest was left out.").arg(width);
}

} // namespace kiv
