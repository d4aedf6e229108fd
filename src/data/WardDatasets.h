#pragma once

#include "data/EditableQuery.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;

// The course in the ward: doctor's orders, the drug record and the sales it
// is generated from, the medicine catalogue, the charges and the diagnoses.
struct WardDatasets {
    // Doctor's orders and the physicians' fee records they are signed from.
    EditableQuery* qry_DocOrder = nullptr;
    Query* brw_DocOrder = nullptr;
    Query* brw_docorders = nullptr;
    Query* brw_PFList = nullptr;

    // The drug record and the pharmacy's sales and returns.
    EditableQuery* qry_Drugs = nullptr;
    Query* brw_Drugs = nullptr;
    Query* brw_phicdrugs = nullptr;
    Query* brw_userdrugs = nullptr;
    Query* brw_drugs_datelastgenerated = nullptr;
    Query* brw_Items = nullptr;
    Query* brw_NoGeneric = nullptr;
    Query* brw_ReturnItems = nullptr;
    Query* brw_RetNoGeneric = nullptr;

    // The medicine catalogue with its frequencies and routes.
    EditableQuery* qry_Medicine = nullptr;
    EditableQuery* qry_Freq = nullptr;
    EditableQuery* qry_Route = nullptr;
    Query* brw_Frequency = nullptr;
    Query* brw_Route = nullptr;
    Query* brw_Generic = nullptr;
    Query* brw_Unit = nullptr;
    Query* brw_Form = nullptr;
    Query* brw_Strength = nullptr;
    Query* brw_Package = nullptr;
    Query* brw_Salt = nullptr;
    Query* brw_Medicine = nullptr;
    Query* brw_DrugCode = nullptr;
    Query* brw_Cost = nullptr;

    // The charges viewer.
    Query* brw_Charges = nullptr;
    Query* brw_Return = nullptr;

    // The admission's diagnoses and the ICD codes.
    EditableQuery* qry_icdrecord = nullptr;
    Query* brw_icdcode = nullptr;

    void build(DatasetMaker& make);

private:
    void buildOrders(DatasetMaker& make);
    void buildDrugs(DatasetMaker& make);
    void buildCatalogue(DatasetMaker& make);
    void buildCharges(DatasetMaker& make);
    void buildDiagnoses(DatasetMaker& make);
};

} // namespace kiv
