#pragma once

#include "data/AdmissionId.h"
#include "data/EditableQuery.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;
class Dialect;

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

namespace filters {

// The admission's doctor's orders, not cancelled.
Filter doctorsOrders(AdmissionId id);
// The admission's doctor's orders that are validated and not cancelled: the
// orders a printout shows.
Filter validatedOrders(AdmissionId id);
// brw_PFList: the admission's professional-fee records.
Filter feeRecords(AdmissionId id);
// Frequencies and routes that are not cancelled and have a name.
Filter namedNotCancelled();

// The drug record (HIS_PHICDRUGS) of an admission: its live rows (CANCELLED
// 'N' or null), every row whatever its state, and the rows counted as
// generated (CANCELLED 'N').
Filter liveDrugs(AdmissionId id);
Filter allDrugs(AdmissionId id);
Filter generatedDrugs(AdmissionId id);
// brw_userdrugs: the admission's drug rows with their generators' active
// accounts.
Filter drugGenerators(AdmissionId id);
// The pharmacy's sales charged to an admission, of items with a medicine-
// library code (`coded`) or without one: brw_Items and brw_NoGeneric.
Filter drugSales(AdmissionId id, bool coded);
// The admission's returns to the pharmacy: brw_ReturnItems and
// brw_RetNoGeneric.
Filter drugReturns(AdmissionId id, bool coded);

// The charges viewer: the admission's live sale lines (brw_Charges) and
// return lines (brw_Return) of one inventory description.
Filter itemSales(AdmissionId id, qint64 inventoryDescription);
Filter itemReturns(AdmissionId id, qint64 inventoryDescription);

// brw_icdcode: live codes whose code, or whose description, contains `text`
// in any letter case; the text's wildcards are taken as plain characters.
Filter icdCodesByCode(const Dialect& dialect, const QString& text);
Filter icdCodesByDescription(const Dialect& dialect, const QString& text);
// qry_icdrecord: the admission's diagnoses that are not cancelled.
Filter diagnoses(AdmissionId id);

} // namespace filters
} // namespace kiv
