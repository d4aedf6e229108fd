#pragma once

#include "data/AdmissionId.h"

#include <QString>
#include <functional>

class QWidget;

namespace kiv {

class Messages;
class Tdm_1;

// What the long loops report row by row; the page hands them the progress
// window, tests nothing.
struct LoopProgress {
    std::function<void(const QString& title, int rowCount)> begin = [](const QString&, int) {};
    std::function<void()> step = [] {};
    std::function<void()> finish = [] {};
};

// The drugs-and-medicines record of the open admission, without widgets: its
// working table tb_Drugs is loaded from HIS_PHICDRUGS, generated from the
// pharmacy's sales less returns and saved back. Boxes go through `messages`.
class DrugRecord {
public:
    DrugRecord(Tdm_1& dm, Messages& messages, QWidget* parent = nullptr);

    void setProgress(LoopProgress progress) { progress_ = std::move(progress); }

    // Loads the admission's live rows into the working table and reads the
    // latest generation time. Throws DatabaseError.
    void viewDrugs(AdmissionId admission);
    // The generation label's text; empty when nothing was ever generated.
    const QString& lastGeneration() const { return lastGeneration_; }

    // Fills the working table from the pharmacy's sales less returns. Nothing
    // is written to the database. Throws DatabaseError.
    void GenerateExecute(AdmissionId admission, qint64 user);

    // Stores every savable working row in one transaction and reloads.
    // Messages only while dm.promptSaveDrugs is on, except the error box. A
    // refused save stores nothing and keeps the working table as it was;
    // false then.
    bool UpdateExecute(AdmissionId admission, qint64 user);

    // Cancels the current row's stored row at once, then takes the row out of
    // the working table. A refused write shows the error and keeps the row.
    bool DeleteMedsClick(qint64 user);

    // After a click on a no-medicine box: with any box ticked, generation runs,
    // and a record with rows clears all three boxes of the summary row.
    void NOMEDSClick(AdmissionId admission, qint64 user);

private:
    void loadRows();
    void readLastGeneration(AdmissionId admission);
    bool writeRows(AdmissionId admission, qint64 user);

    Tdm_1& dm_;
    Messages& messages_;
    QWidget* parent_;
    LoopProgress progress_;
    QString lastGeneration_;
};

} // namespace kiv
