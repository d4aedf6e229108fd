#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 8, "Medical Abstract": its seven numbered sections in two columns
// under "ORDER OF RECORDING".
class MedicalAbstractPage : public CompanionPage {
    Q_OBJECT
public:
    MedicalAbstractPage(EditorContext& context, CompanionSaves& saves, QWidget* parent = nullptr);
};

} // namespace kiv
