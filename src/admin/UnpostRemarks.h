#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

// Asks for the reason to unpost a clinical summary.
class Tf_UnpostRemarks : public QDialog {
    Q_OBJECT
public:
    explicit Tf_UnpostRemarks(QWidget* parent = nullptr);

    // Shows the dialog modally with an empty box under `caption`; the remarks
    // as typed when closed with "Unpost", nothing otherwise.
    std::optional<QString> ask(const QString& caption);

    QLabel* heading;
    QPlainTextEdit* mmoRemarks;
    QPushButton* btnUnpost;
    QPushButton* btnClose;
};

} // namespace kiv
