#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 10, "Patient's Clinical Record II": the present illness, vital signs,
// pain assessment and neurological exam. Its edits are stored by "&Save" or
// the next page change, as the document's first page's are.
class ClinicalRecordPageII : public CompanionPage {
    Q_OBJECT
public:
    explicit ClinicalRecordPageII(EditorContext& context, QWidget* parent = nullptr);
};

} // namespace kiv
