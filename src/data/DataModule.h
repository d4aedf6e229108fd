#pragma once

#include "data/AccountDatasets.h"
#include "data/Database.h"
#include "data/HospitalDatasets.h"
#include "data/ListDatasets.h"
#include "data/MemTable.h"
#include "data/SummaryDatasets.h"
#include "data/SummaryStates.h"
#include "data/WardDatasets.h"

#include <QDateTime>
#include <memory>

namespace kiv {

// The data module: owns the connection and every dataset of the program,
// computes the calculated fields and holds the program-wide values. Windows
// bind to these datasets and own none. The queries come in groups, each
// declared in its own header, so that code needing one group includes only
// that one.
class Tdm_1 : public QObject,
              public ListDatasets,
              public SummaryDatasets,
              public WardDatasets,
              public AccountDatasets,
              public HospitalDatasets {
    Q_OBJECT
public:
    explicit Tdm_1(QObject* parent = nullptr);
    ~Tdm_1() override;

    // Takes the open connection and hands it to every query.
    void setDatabase(std::unique_ptr<Database> database);
    Database* database() const { return database_.get(); }
    bool isConnected() const { return database_ != nullptr; }

    // The server's current time: re-opens brw_ServerDateTime and reads NOW
    // from its first row. Every stamp the program writes comes from here.
    QDateTime serverNow();
    // The same through brw_ST, used by the doctor's orders.
    QDateTime serverTime();

    QList<Query*> queries() const;
    // The summary states of brw_ListState's rows, built once per opening.
    const SummaryStates& listStates();

    // Program-wide values. The number of listed admissions and the counts
    // of their summary states are set by the list's search.
    int listed = 0;
    int posted = 0;
    int draft = 0;
    int empty = 0;
    // On while the drugs-and-medicines dialog is shown.
    bool meds = false;
    // Whether saving the drug record shows its messages.
    bool promptSaveDrugs = false;

    // In-memory tables.
    MemTable* tb_TempID;
    MemTable* tb_Drugs;
    MemTable* tb_MedAbs;
    MemTable* tb_OrderType;
    MemTable* tb_gender;
    MemTable* tb_icdcode;
    MemTable* tb_Charges;
    // The open admission's row of the patient list, copied when the editor
    // opens it: what the editor and its documents read of the admission stays
    // with it whatever row the list moves to.
    MemTable* tb_OpenAdmission;

private:
    MemTable* memory(const QString& name, const QStringList& fields);
    QDateTime readNow(Query* query);
    void addCalculatedFields();

    std::unique_ptr<Database> database_;
    QList<Query*> queries_;
    // The date a medical abstract without a creation time shows, read from
    // the server once per opening of qry_MedAbs.
    QDate medAbsToday_;
    std::optional<SummaryStates> listStates_;
};

} // namespace kiv
