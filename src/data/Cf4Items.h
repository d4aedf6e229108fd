#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

// The clinical summary's (HIS_PHICCF4) check items and printed free texts:
// one list read by the editor's pages, the printouts, the print row, the
// electronic CF4 and the schema.

namespace kiv {

// What an item is called on each printed document; empty where the document
// does not print it. The documents word and spell the items differently.
struct PrintedCaptions {
    QLatin1StringView cf4; // the printed CF4
    QLatin1StringView pcr; // the patient's clinical record
};

// One check box of the summary: its "Y"/"N" column.
struct Cf4CheckItem {
    QLatin1StringView column;
    QLatin1StringView caption; // the box on the editor's page
    PrintedCaptions printed;
    QLatin1StringView ecf4Code; // its library code in the electronic CF4; empty: not sent
};

// The item of `column`, or none.
const Cf4CheckItem* cf4CheckItem(const QString& column);

// The signs-and-symptoms checklist (review of systems): one box per sign,
// two of which carry a text.
namespace signsAndSymptoms {

using Sign = Cf4CheckItem;

// The 36 signs in the order of the editor's page, which is also the order in
// which the completeness check counts them.
std::span<const Sign> signs();

inline constexpr QLatin1StringView painColumn{"PAIN"};
inline constexpr QLatin1StringView painSiteColumn{"PAIN_SITE"};
inline constexpr QLatin1StringView othersColumn{"PERTINENT_OTHERS"};
inline constexpr QLatin1StringView othersTextColumn{"PERTINENT_OTHERS_STATE"};

} // namespace signsAndSymptoms

using ExamItem = Cf4CheckItem;

// One body system of the physical examination. The boxes follow the printed
// CF4: the normal item first, then the findings row by row, four to a row.
struct ExamSystem {
    int number;
    QLatin1StringView heading;
    ExamItem normal;
    std::span<const ExamItem> findings;
    // The system's free text ("Others"; for GENERAL SURVEY the text beside
    // "Altered sensorium").
    QLatin1StringView others;
    // GENERAL SURVEY's text is one upper-case line beside its finding; the
    // others are memos under the boxes.
    bool othersOnOneLine;
    // The system's row of the exclusion table, thirteen slots: slot 0 is the
    // normal item; the others name findings, older columns without a box
    // and the free text. Empty slots are skipped.
    std::array<QLatin1StringView, 13> columns;

    // The boxes in their order: the normal item, then the findings.
    std::vector<ExamItem> boxes() const;
    // Whether `column` is one of the system's boxes on its page.
    bool hasBox(QLatin1StringView column) const;
};

inline constexpr int examSystemCount = 8;
// The systems by number, 0 to 7.
const ExamSystem& examSystem(int number);

// The systems in the order the printed CF4 shows them.
inline constexpr std::array<int, examSystemCount> cf4SystemOrder = {3, 5, 1, 2, 0, 4, 7, 6};

// The systems of "Physical Examination A" and "Physical Examination B", in
// page order.
inline constexpr std::array<int, 4> examPageASystems = {3, 5, 1, 2};
inline constexpr std::array<int, 4> examPageBSystems = {0, 4, 7, 6};

// A vital sign: its column and the item that names it when it is missing.
struct VitalSign {
    QLatin1StringView column;
    QLatin1StringView item;
};
std::span<const VitalSign> vitalSigns();

// The free texts the printed CF4 carries: the pain's site, the other
// symptoms, the altered sensorium, the vital signs and each system's
// "Others".
std::span<const QLatin1StringView> cf4PrintedTexts();

} // namespace kiv
