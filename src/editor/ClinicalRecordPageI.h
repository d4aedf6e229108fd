#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 9, "Patient's Clinical Record I": the histories, nutrition,
// immunizations and the admission's chief complaint as the record keeps it.
class ClinicalRecordPageI : public CompanionPage {
    Q_OBJECT
public:
    ClinicalRecordPageI(EditorContext& context, CompanionSaves& saves, QWidget* parent = nullptr);
};

} // namespace kiv
