#pragma once

#include "data/Database.h"
#include "data/EditableQuery.h"
#include "data/MemTable.h"
#include "data/Query.h"
#include "data/SummaryStates.h"

#include <QDateTime>
#include <memory>

namespace kiv {

// The data module: owns the connection and every dataset of the program,
// computes the calculated fields and holds the program-wide values. Windows
// bind to these datasets and own none.
class Tdm_1 : public QObject {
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
    bool pharmacyLoc = false;
    bool postCF4 = false;
    bool meds = false;
    bool promptSaveDrugs = false;

    // Edited queries.
    EditableQuery* qry_User;
    EditableQuery* qry_RFA;
    EditableQuery* qry_DocOrder;
    EditableQuery* qry_Drugs;
    EditableQuery* qry_DisSum;
    EditableQuery* qry_OB;
    EditableQuery* qry_PCR;
    EditableQuery* qry_MedAbs;
    EditableQuery* qry_CF3;
    EditableQuery* qry_refLetter;
    EditableQuery* qry_refForm;
    EditableQuery* qry_icdrecord;
    EditableQuery* qry_HospRec;
    EditableQuery* qry_PatRec;
    EditableQuery* qry_RecordHolder;
    // The summary row unposting changes, apart from qry_RFA: unposting from
    // the list never touches the summary open in the editor.
    EditableQuery* qry_Unpost;
    EditableQuery* qry_Medicine;
    EditableQuery* qry_Freq;
    EditableQuery* qry_Route;
    Query* qry_RoomRec; // read only, despite its prefix

    // Read-only queries.
    Query* brw_IpdList;
    Query* brw_RFA;
    Query* brw_Patient;
    Query* brw_HCI;
    Query* brw_CompanyInfo;
    Query* brw_syscompanylist;
    Query* brw_ServerDateTime;
    Query* brw_ST;
    Query* brw_User;
    Query* brw_user1;
    Query* brw_KIV;
    Query* brw_DR;
    Query* brw_Physicians;
    Query* brw_PFList;
    Query* brw_DocOrder;
    Query* brw_docorders;
    Query* brw_Drugs;
    Query* brw_phicdrugs;
    Query* brw_userdrugs;
    Query* brw_drugs_datelastgenerated;
    Query* brw_Items;
    Query* brw_NoGeneric;
    Query* brw_ReturnItems;
    Query* brw_RetNoGeneric;
    Query* brw_Charges;
    Query* brw_Return;
    Query* brw_Frequency;
    Query* brw_Route;
    Query* brw_Generic;
    Query* brw_Unit;
    Query* brw_Form;
    Query* brw_Strength;
    Query* brw_Package;
    Query* brw_Salt;
    Query* brw_Medicine;
    Query* brw_DrugCode;
    Query* brw_Cost;
    Query* brw_icdcode;
    Query* brw_refLetter;
    Query* brw_refForm;
    // The summary state of the listed admissions: ID, admission and posting
    // flag of the summaries of the listed admissions' ID range. The list
    // reads only this of the summaries; the editor keeps brw_RFA for its one
    // admission.
    Query* brw_ListState;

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
    Query* browse(const QString& name, const QStringList& lines);
    EditableQuery* edited(const QString& name, const QStringList& lines, const QString& table,
                          EditableQuery::KeyMode keyMode = EditableQuery::KeyMode::Id);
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
