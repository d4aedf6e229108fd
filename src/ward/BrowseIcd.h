#pragma once

#include "ward/Diagnoses.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kiv {

class DatasetGrid;
class Messages;
class Tdm_1;

// The ICD browser: searches the live ICD codes by code or by description
// ("contains", any letter case, the text's wildcards taken literally) and
// hands back the chosen entry. Each showing first repeats the search the
// previous use left in its controls, then offers an empty filter in "Code"
// mode.
class Tf_brwICD : public QDialog {
    Q_OBJECT
public:
    Tf_brwICD(Tdm_1& dm, Messages& messages, QWidget* parent = nullptr);

    // Shows the browser modally under `caption`. Throws DatabaseError when
    // the repeated search fails; the browser is not shown then.
    int run(const QString& caption);
    // The list's current entry; none when the search found nothing.
    std::optional<IcdEntry> chosen() const;

    enum Mode { Code, Description };
    // Searches with the filter text and the mode; nothing without a mode.
    // Throws DatabaseError.
    void search();

    QLineEdit* edtFilter;
    QToolButton* btnSearch;
    QComboBox* cboMode;
    DatasetGrid* grid;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchSafely();

    Tdm_1& dm_;
    Messages& messages_;
};

} // namespace kiv
