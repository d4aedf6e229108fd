#pragma once

#include <QString>

namespace kiv {

// The picture files a hospital names in config.txt for its printouts: scans
// of the official forms and of its own, and its letterhead. Each is printed
// instead of the drawn art it replaces; an empty name keeps the drawing.
struct FormImages {
    QString cf4Front = {};         // the CF4 front page
    QString cf4FrontLong = {};     // the CF4 front page with tall diagnosis boxes
    QString cf3Page1 = {};         // the CF3's page 1
    QString cf3Page2 = {};         // the CF3's page 2
    QString dischargeSummary = {}; // the hospital's discharge-summary form
    QString obHistory = {};        // the hospital's OB history and PE form
    QString referralForm = {};     // the referral form
    QString letterhead = {};       // the hospital's letterhead banner

    // The pictures named in the configuration file; none when the file
    // names none or does not exist.
    static FormImages fromConfig(const QString& configPath);
};

} // namespace kiv
