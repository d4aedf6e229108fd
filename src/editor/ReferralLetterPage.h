#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

class Referrals;

// Page 14, "Refferal Letter": the admission's referral letter and its "Copy
// Info from CF4", which fills the letter without storing it. Stays editable
// after the CF4 is posted.
class ReferralLetterPage : public CompanionPage {
    Q_OBJECT
public:
    ReferralLetterPage(EditorContext& context, Referrals& referrals, QWidget* parent = nullptr);
};

} // namespace kiv
