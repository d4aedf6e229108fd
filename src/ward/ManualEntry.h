#pragma once

#include "data/AdmissionId.h"

#include <QString>
#include <optional>

class QWidget;

namespace kiv {

class Messages;
class Tdm_1;

// The manual entry of a drug, without widgets: the pending HIS_PHICDRUGS row
// (qry_Drugs' current row) that the dialog edits, the choice of a library
// medicine, new library medicines and the save into the admission's record.
// Boxes go through `messages`.
class ManualEntry {
public:
    ManualEntry(Tdm_1& dm, Messages& messages, QWidget* parent = nullptr);

    // Reloads the library, the live frequency and route names and the live
    // inventory prices, and starts a pending row with a quantity of 1.
    // Throws DatabaseError.
    void prepare();
    // Drops the pending row.
    void discard();

    // The library codes of a chosen medicine that the display-only drop-downs
    // show; an empty code leaves its drop-down as it was.
    struct LibraryCodes {
        QString salt, strength, form, unit, package;
    };
    // The medicine `code` chosen: the pending row takes its generic and its
    // inventory price. None when the code is not in the library.
    std::optional<LibraryCodes> choose(const QString& code);

    enum class GenericResult { Blank, Stored, Refused };
    // "&Save Generic": stores a library medicine under its manual code and
    // puts the code on the pending row. A refused write shows the error box
    // and changes no row.
    GenericResult saveGeneric(const QString& description);

    // The texts the drop-downs show; empty where a drop-down has no value.
    struct Descriptions {
        QString strength, form, unit, package;
    };
    // "&Save": the checks with their warnings, then the pending row stored in
    // the admission's record. The stored row joins the working table, where
    // every other row stays as it is, and a new pending row starts. False
    // when refused or when the write failed (the error box shown, the pending
    // row kept for another try).
    bool save(AdmissionId admission, const Descriptions& descriptions);

    static QString noDrugText();

private:
    bool check();
    void fill(AdmissionId admission, const Descriptions& descriptions, bool* dosageCut);
    void joinWorkingTable(bool dosageCut);
    void startPendingRow();

    Tdm_1& dm_;
    Messages& messages_;
    QWidget* parent_;
};

} // namespace kiv
