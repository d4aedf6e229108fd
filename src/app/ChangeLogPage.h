#pragma once

#include <QString>
#include <optional>

namespace kiv {

// How the change-log window presents the notes of a newer build: both
// sections when there are both notes, else only the first, which then
// carries whichever notes there are.
struct ChangeLogPage {
    static constexpr int bothSectionsHeight = 420;
    static constexpr int firstSectionHeight = 245;

    int height = bothSectionsHeight;
    QString firstHeading;
    QString firstText;
    bool secondShown = false;
    QString secondText; // the what's-new notes, when the second section is shown

    // Nothing when both notes are empty: there is nothing to read first.
    static std::optional<ChangeLogPage> of(const QString& bugsfixed, const QString& updatelogs);
};

} // namespace kiv
