#pragma once

#include "data/AdmissionId.h"
#include "ward/Diagnoses.h"

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace kiv {

class DatasetGrid;
class Messages;
class Tdm_1;
class Tf_brwICD;
struct Session;

// "Diagnosis / ICD 10 Code": the open admission's diagnoses with the
// buttons that add one through the ICD browser and delete the current one.
class DiagnosisList : public QWidget {
    Q_OBJECT
public:
    // `admission` names the admission the editor has open.
    DiagnosisList(Tdm_1& dm, Messages& messages, const Session& session, Tf_brwICD& browser,
                  std::function<AdmissionId()> admission, QWidget* parent = nullptr);

    // Loads the admission's list; shown errors, as on every button.
    void GETICDRECORD();
    void btnAddClick();
    void btnDeleteClick();

    QLabel* lblCaption;
    DatasetGrid* grid;
    QToolButton* btnAdd;
    QToolButton* btnDelete;

private:
    Messages& messages_;
    const Session& session_;
    Tf_brwICD& browser_;
    std::function<AdmissionId()> admission_;
    Diagnoses diagnoses_;
};

} // namespace kiv
