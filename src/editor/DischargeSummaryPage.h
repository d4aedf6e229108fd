#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 6, "Discharge Summary": the admission's chief complaint (stored with
// the clinical summary) and the discharge summary's own texts.
class DischargeSummaryPage : public CompanionPage {
    Q_OBJECT
public:
    DischargeSummaryPage(EditorContext& context, CompanionSaves& saves, QWidget* parent = nullptr);

    // The chief complaint is the CF4's: read-only once the summary is posted.
    void enter() override;

    QPlainTextEdit* mmoChiefComplaint;
};

} // namespace kiv
