#pragma once

#include "data/AdmissionId.h"

#include <QObject>
#include <optional>

namespace kiv {

class EditableQuery;
class Messages;
class NameDialog;
class Query;
class Tdm_1;
class Tf_Charges;
class Tf_Freq;
class Tf_Meds;
class Tf_Route;
struct Session;

// The editor's actions of the drug page that open the catalogue's dialogs
// and the charges viewer: "Add Medicine", adding a frequency or a route
// (from the drug grid or from the manual entry), and a drug row's charges.
class MedicineActions : public QObject {
    Q_OBJECT
public:
    struct Dialogs {
        Tf_Meds& meds;
        Tf_Freq& freq;
        Tf_Route& route;
        Tf_Charges& charges;
    };
    MedicineActions(Tdm_1& dm, Messages& messages, const Session& session, Dialogs dialogs,
                    QObject* parent = nullptr);

    // The admission the editor has open (its admissionOpened).
    void setAdmission(AdmissionId admission) { admission_ = admission; }

    void AddMedsExecute();
    void AddFreqExecute();
    void AddRouteExecute();
    void ChargesExecute();

private:
    struct NameTarget {
        NameDialog& dialog;
        EditableQuery& writer;
        Query& names;
        const char* pendingField; // on the manual entry's pending row
        const char* workingField; // on the drug grid's current row
    };
    void addName(const NameTarget& target);
    std::optional<QString> storeName(const NameTarget& target);
    void putName(const NameTarget& target, const QString& name);

    Tdm_1& dm_;
    Messages& messages_;
    const Session& session_;
    AdmissionId admission_;
    Dialogs dialogs_;
};

} // namespace kiv
