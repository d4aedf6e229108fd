#pragma once

#include <QList>
#include <QString>
#include <array>

namespace kiv {

// One check box of the physical examination: its caption and its column in
// the clinical-summary row.
struct ExamItem {
    QString caption;
    QString column;
};

// One body system of the physical examination. The boxes follow the printed
// CF4: the normal item first, then the findings row by row, four to a row.
struct ExamSystem {
    int number;
    QString heading;
    ExamItem normal;
    QList<ExamItem> findings;
    // The system's free text ("Others"; for GENERAL SURVEY the text beside
    // "Altered sensorium").
    QString others;
    // GENERAL SURVEY's text is one upper-case line beside its finding; the
    // others are memos under the boxes.
    bool othersOnOneLine;
    // The system's row of the exclusion table, thirteen slots: slot 0 is the
    // normal item; the others name findings, older columns without a box
    // and the free text. Empty slots are skipped.
    std::array<QString, 13> columns;

    // Whether `column` is one of the system's boxes on its page.
    bool hasBox(const QString& column) const;
};

inline constexpr int examSystemCount = 8;
// The systems by number, 0 to 7.
const ExamSystem& examSystem(int number);

// The systems of "Physical Examination A" and "Physical Examination B", in
// page order.
inline constexpr std::array<int, 4> examPageASystems = {3, 5, 1, 2};
inline constexpr std::array<int, 4> examPageBSystems = {0, 4, 7, 6};

// A vital sign: its column and the item that names it when it is missing.
struct VitalSign {
    QString column;
    QString item;
};
const std::array<VitalSign, 5>& vitalSigns();

} // namespace kiv
