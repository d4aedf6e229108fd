#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class Messages;

// Asks for the reason to unpost a clinical summary. Remarks too long for the
// summary are refused on "Unpost" with the dialog kept open, the text as typed.
class Tf_UnpostRemarks : public QDialog {
    Q_OBJECT
public:
    explicit Tf_UnpostRemarks(Messages& messages, QWidget* parent = nullptr);

    // Shows the dialog modally with an empty box under `caption`; the remarks
    // as typed when closed with "Unpost", nothing otherwise.
    std::optional<QString> ask(const QString& caption);

    QLabel* heading;
    QPlainTextEdit* mmoRemarks;
    QPushButton* btnUnpost;
    QPushButton* btnClose;

private:
    void btnUnpostClick();

    Messages& messages_;
};

} // namespace kiv
