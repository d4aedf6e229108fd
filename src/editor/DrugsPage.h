#pragma once

#include "data/AdmissionId.h"
#include "editor/EditorPage.h"
#include "ward/DrugRecord.h"

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kiv {

class BandHeader;
class DatasetGrid;
class FieldBinder;
class MedicineActions;
class Tf_Progress;
struct Session;

// Page 5 of the editor, "Drugs and Medicine": the drugs-and-medicines record
// generated from the pharmacy's sales, completed by the user and saved.
class DrugsPage : public EditorPage {
    Q_OBJECT
public:
    DrugsPage(EditorContext& context, const Session& session, QWidget* parent = nullptr);

    // The catalogue's and the charges viewer's actions answer the page's
    // button, "+" cells and double click.
    void attach(MedicineActions& actions);

    // The admission's saved record, loaded with the open sequence.
    void load(AdmissionId admission) override;
    // The page lock: what may be used on a posted summary and before the
    // patient's discharge.
    void enter() override;
    QWidget* firstField() const override;
    bool isComplete() override;
    QAbstractButton* saveButton() const override;
    // The record saved by "&Save", on closing and before posting, with or
    // without messages as dm_1.promptSaveDrugs says.
    bool store() override;

    // Loads the admission's saved record.
    void viewDrugs(AdmissionId admission);
    void GenerateExecute();
    // Saves with or without messages as dm_1.promptSaveDrugs says; false when
    // the database refused the save.
    bool UpdateExecute();
    void DeleteMedsClick();
    void NOMEDSClick();

    QPushButton* btnGenerate;
    QPushButton* btnSave;
    QPushButton* btnAddMeds;
    QLabel* lblPharmacyTag;
    QLabel* lblManualTag;
    QLabel* lblNote;
    QGroupBox* grpNoMeds;
    QCheckBox* chkOPD;
    QCheckBox* chkNB;
    QCheckBox* chkWB;
    QLabel* lblLastGeneration;
    DatasetGrid* grid;
    BandHeader* bands;
    QAction* actDelete;

signals:
    // "Add Medicine", the "+" cells of the frequency and route bands, and a
    // double click on a row where it starts no editing: the catalogue's and
    // the charges viewer's actions.
    void addMedicineClicked();
    void addFrequencyClicked();
    void addRouteClicked();
    void chargesRequested();

private:
    void gridClicked(const QModelIndex& index);
    void gridDoubleClicked(const QModelIndex& index);

    void showLastGeneration();

    const Session& session_;
    Tf_Progress* progress_;
    FieldBinder* binder_;
    DrugRecord record_;
};

} // namespace kiv
