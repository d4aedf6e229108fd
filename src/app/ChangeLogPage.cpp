/*
 * Picks the change-log layout from the two notes. With both, the taller page shows the bug fixes
 * first and the what's-new notes second. With one, that note fills the first section under its own
 * heading at the shorter height, and secondShown stays false.
 */
#include "app/ChangeLogPage.h"

namespace kiv {

std::optional<ChangeLogPage> ChangeLogPage::of(const QString& bugsfixed, const QString& updatelogs)
{
    if (bugsfixed.isEmpty() && updatelogs.isEmpty())
        return std::nullopt;
    ChangeLogPage page;
    if (!bugsfixed.isEmpty() && !updatelogs.isEmpty()) {
        page.height = bothSectionsHeight;
        page.firstHeading = QStringLiteral("Bug Fixes");
        page.firstText = bugsfixed;
        page.secondShown = true;
        page.secondText = updatelogs;
    } else if (!bugsfixed.isEmpty()) {
        page.height = firstSectionHeight;
        page.firstHeading = QStringLiteral("Bug Fixes");
        page.firstText = bugsfixed;
    } else {
        page.height = firstSectionHeight;
        page.firstHeading = QStringLiteral("What's New");
        page.firstText = updatelogs;
    }
    return page;
}

} // namespace kiv
