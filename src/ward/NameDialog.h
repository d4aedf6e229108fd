#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kiv {

// A small dialog that asks for one name: "Description:", "&Save" and
// "&Cancel", the box focused when shown. "Add Frequency" and "Add Route".
class NameDialog : public QDialog {
    Q_OBJECT
public:
    enum class CharCase { AsTyped, Upper };
    NameDialog(const QString& caption, CharCase charCase, int maxLength, QWidget* parent = nullptr);

    // Shows the dialog modally: with an empty box, or with `keptText` after a
    // try the database refused. The name on "&Save", none on "&Cancel".
    std::optional<QString> ask(const std::optional<QString>& keptText = std::nullopt);

    QLineEdit* edtName;
    QPushButton* btnSave;
    QPushButton* btnCancel;
};

class Tf_Freq final : public NameDialog {
    Q_OBJECT
public:
    // A frequency's name holds 30 characters, as its writer declares it.
    explicit Tf_Freq(QWidget* parent = nullptr)
        : NameDialog(QStringLiteral("Add Frequency"), CharCase::AsTyped, 30, parent) {}
};

class Tf_Route final : public NameDialog {
    Q_OBJECT
public:
    explicit Tf_Route(QWidget* parent = nullptr)
        : NameDialog(QStringLiteral("Add Route"), CharCase::Upper, 100, parent) {}
};

} // namespace kiv
