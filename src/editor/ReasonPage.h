#pragma once

#include "editor/EditorPage.h"

#include <QList>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace kiv {

class FieldBinder;

// Page 0, "Reason for Admission": chief complaint (on the admission row),
// history of present illness, pertinent past medical history and OB/GYN
// history (on the clinical-summary row). Edits stay in the two datasets
// until the summary is saved.
class ReasonPage : public EditorPage {
    Q_OBJECT
public:
    explicit ReasonPage(EditorContext& context, QWidget* parent = nullptr);

    // The UIRFA refresh: enables and marks the fields by posting state,
    // "NOT APPLICABLE" and "Others"; a ticked "NOT APPLICABLE" empties the
    // OB/GYN history. Ends with `refreshed`.
    void enter() override;
    QWidget* firstField() const override;
    bool isComplete() override;
    // The PastMeds composition: runs the refresh, then, while the summary
    // row is being edited, writes the ticked conditions into
    // PERTINENTMEDHISTORY. Every save of the summary runs it first.
    void composePastHistory();

    QPlainTextEdit* mmoChiefComplaint;
    QPlainTextEdit* mmoPresentIllness;
    QList<QCheckBox*> chkPastHistory; // the 24 conditions in form order
    QCheckBox* chkPastOthers;
    QLineEdit* edtPastOthers;
    QCheckBox* chkNotApplicable;
    QList<QLineEdit*> edtObGyn; // GRAVIDITY to LIVING
    QDateEdit* dtpLMP;

signals:
    // After every refresh of this page: the window disables the
    // responsible-physician lookup and enables what posting locks outside
    // the page (the posting box, the drug list's delete item) only while the
    // summary is not posted.
    void refreshed(bool posted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshUnposted();
    void refreshPosted();
    QList<QWidget*> obGynFields() const;

    FieldBinder* summary_;
    FieldBinder* admission_;
    // Leaving one of these refreshes the page.
    QList<QWidget*> refreshOnLeave_;
};

} // namespace kiv
