#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace kiv {

// The shared progress window of the long loading loops: a bar over one line
// of text, repainted after every row because the loops do not yield.
class Tf_Progress : public QDialog {
    Q_OBJECT
public:
    explicit Tf_Progress(QWidget* parent = nullptr);

    void begin(const QString& title, int rowCount);
    void step();
    void finish() { close(); }

    QProgressBar* bar() const { return bar_; }
    QLabel* label() const { return label_; }

private:
    QProgressBar* bar_;
    QLabel* label_;
};

} // namespace kiv
