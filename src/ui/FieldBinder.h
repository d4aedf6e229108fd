#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;

namespace kiv {

class Dataset;

// Ties editors to fields of a dataset's current row. An editor shows its
// field whenever the current row or its values change; what the user types,
// ticks or picks goes into the row at once, putting a browsing dataset into
// edit mode first. Nothing is written without a current row.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    explicit FieldBinder(Dataset& dataset, QObject* parent = nullptr);

    enum class CharCase { AsTyped, Upper };
    // A text or memo takes no more than its column holds; what a paste
    // brings beyond is left out, with a note under the box.
    void bindText(QLineEdit* edit, const QString& field, CharCase charCase = CharCase::AsTyped);
    void bindMemo(QPlainTextEdit* edit, const QString& field, CharCase charCase = CharCase::AsTyped);
    // A whole number of at most `digits` digits for an integer column; an
    // empty box writes null, never 0.
    void bindNumber(QLineEdit* edit, const QString& field, int digits);
    // Ticked writes "Y", unticked "N". Any other value, null included, shows
    // unticked and stays as it is until the box is clicked.
    void bindFlag(QCheckBox* box, const QString& field);
    // Lists `listField` of every row of `list` and stores the chosen row's
    // `keyField`; a value that is not in the list shows an empty box.
    void bindLookup(QComboBox* box, const QString& field, Dataset& list, const QString& keyField,
                    const QString& listField);
    // Null shows as an empty box (the editor's minimum date); clearing back
    // to the minimum writes null.
    void bindDate(QDateEdit* edit, const QString& field);

    // A time of day; null shows as an empty box until a time is picked or
    // stepped to, which is written at once.
    void bindTime(QTimeEdit* edit, const QString& field);
    // One of a field's answers: checked while the field holds `value`,
    // writing it when chosen; a field holding none of them shows none.
    void bindChoice(QRadioButton* button, const QString& field, const QString& value);

    // Shows the current row in every editor.
    void refresh();

private:
    QVariant current(const QString& field) const;
    QString fitted(QLineEdit* edit, const QString& field, const QString& text);
    void write(const QString& field, const QVariant& value);
    void addShow(std::function<void()> show);

    Dataset& dataset_;
    std::vector<std::function<void()>> shows_;
    bool showing_ = false; // editors report programmatic changes too; those are not typing
};

} // namespace kiv
