#pragma once

#include "editor/EditorPage.h"

#include <QList>

class QCheckBox;
class QLineEdit;

namespace kiv {

class FieldBinder;

// Page 1, "Pertinent Signs and Symptoms / ROS": the signs-and-symptoms
// checklist of the clinical summary, with the pain site and the other
// symptoms. Edits stay in the summary's dataset until it is saved.
class SignsPage : public EditorPage {
    Q_OBJECT
public:
    explicit SignsPage(EditorContext& context, QWidget* parent = nullptr);

    // The UIROS refresh: the pain site and the other symptoms can be typed
    // into while their box is ticked, and are marked while empty then; the
    // boxes are locked on a posted summary.
    void enter() override;
    QWidget* firstField() const override;
    bool isComplete() override;

    QList<QCheckBox*> chkSigns;   // the 36 signs in form order
    QCheckBox* chkPain = nullptr; // two of them, which carry a text
    QCheckBox* chkOthers = nullptr;
    QLineEdit* edtPainSite;
    QLineEdit* edtOthers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldBinder* summary_;
};

} // namespace kiv
