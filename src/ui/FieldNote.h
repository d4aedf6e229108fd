#pragma once

#include <QLabel>

class QTimer;

namespace kiv {

// A short note under a field, as a tooltip shows: why a date was refused,
// that a paste was cut. It goes after a few seconds, when the note is
// replaced, or when its field hides.
class FieldNote : public QLabel {
    Q_OBJECT
public:
    // The field's note, made the first time it is needed.
    static FieldNote* of(QWidget* field);

    void say(const QString& text);
    // The note shown now; empty when none is.
    QString shown() const { return isVisible() ? text() : QString(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FieldNote(QWidget* field);

    QWidget* field_;
    QTimer* timer_;
};

// What a box says when what was typed or pasted went beyond what it holds.
QString cutNote(int width);

} // namespace kiv
