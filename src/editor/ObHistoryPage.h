#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 7, "OB History and Physical Examination": dates, OB score, histories,
// vital signs, findings by system and the five earlier pregnancies.
class ObHistoryPage : public CompanionPage {
    Q_OBJECT
public:
    ObHistoryPage(EditorContext& context, CompanionSaves& saves, QWidget* parent = nullptr);

private:
    QWidget* score();
    QWidget* vitalSigns();
    QWidget* systems();
    QWidget* pregnancies();
};

} // namespace kiv
