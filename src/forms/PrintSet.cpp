/*
 * Pairs each printable document with two steps: a preparation that readies the data module and
 * builds that document's own PrintData, and an frp_ layout that turns it into a report document
 * with the set's images. A layout downcasts with a reference dynamic_cast, so it must receive what
 * its own preparation built; any other kind throws std::bad_cast. Six of the eight preparations
 * first reopen the hospital's particulars with the hospital filter.
 */
#include "forms/PrintSet.h"

#include "data/Clock.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "data/SummaryFilters.h"
#include "forms/Cf3Data.h"
#include "forms/Cf3PrintRow.h"
#include "forms/Cf3Report.h"
#include "forms/Cf4Preparation.h"
#include "forms/DsData.h"
#include "forms/DsReport.h"
#include "forms/ObData.h"
#include "forms/ObReport.h"
#include "forms/MedAbsData.h"
#include "forms/MedAbsReport.h"
#include "forms/PcrData.h"
#include "forms/PcrReport.h"
#include "forms/RefFormReport.h"
#include "forms/RefFormRow.h"
#include "forms/RefLetterReport.h"
#include "forms/ReferralData.h"

namespace kiv {

PrintSet::PrintSet(FormImages images, Preview preview, const Clock& clock)
    : images_(std::move(images))
    , preview_(std::move(preview))
    , clock_(clock) {}

std::unique_ptr<PrintData> PrintSet::cf4(Tdm_1& dm, AdmissionId admission) {
    Cf4Preparation preparation(dm);
    std::unique_ptr<Cf4Data> data = preparation.cf4(admission);
    // The layout is picked once here, from whether the preparation found a long diagnosis, and
    // travels with the data to frp_CF4.
    data->layout = preparation.longDiagnosis() ? Cf4Layout::LongDiagnosis : Cf4Layout::Normal;
    return data;
}

report::Document PrintSet::frp_CF4(const PrintData& data, const PrintSet& set) {
    const auto& cf4 = dynamic_cast<const Cf4Data&>(data);
    return cf4Report(cf4, cf4.layout, set.images());
}

std::unique_ptr<PrintData> PrintSet::cf3(Tdm_1& dm, AdmissionId) {
    dm.brw_HCI->reopen(filters::hospital());
    auto data = std::make_unique<Cf3Data>(dm);
    // Fills the data's own print row from the CF3 query; the data must be built first, since the
    // row is its member.
    cf3PrintRow::fill(*dm.qry_CF3, data->tb_CF3);
    return data;
}

report::Document PrintSet::frp_CF3(const PrintData& data, const PrintSet& set) {
    return cf3Report(dynamic_cast<const Cf3Data&>(data), set.images());
}

std::unique_ptr<PrintData> PrintSet::ds(Tdm_1& dm, AdmissionId) {
    dm.brw_HCI->reopen(filters::hospital());
    return std::make_unique<DsData>(dm);
}

report::Document PrintSet::frp_DS(const PrintData& data, const PrintSet& set) {
    // The date passed is the clock's at layout time, not at preparation.
    return dsReport(dynamic_cast<const DsData&>(data), set.clock_.now().date(), set.images());
}

std::unique_ptr<PrintData> PrintSet::ob(Tdm_1& dm, AdmissionId) {
    dm.brw_HCI->reopen(filters::hospital());
    return std::make_unique<ObData>(dm);
}

report::Document PrintSet::frp_OB(const PrintData& data, const PrintSet& set) {
    return obReport(dynamic_cast<const ObData&>(data), set.images());
}

std::unique_ptr<PrintData> PrintSet::medAbs(Tdm_1& dm, AdmissionId) {
    dm.brw_HCI->reopen(filters::hospital());
    auto data = std::make_unique<MedAbsData>(dm);
    // MedAbs() runs on the built data before it is handed back, so the layout sees its result.
    data->MedAbs();
    return data;
}

report::Document PrintSet::frp_MedAbs(const PrintData& data, const PrintSet& set) {
    return medAbsReport(dynamic_cast<const MedAbsData&>(data), set.images());
}

std::unique_ptr<PrintData> PrintSet::pcr(Tdm_1& dm, AdmissionId) {
    dm.brw_HCI->reopen(filters::hospital());
    auto data = std::make_unique<PcrData>(dm);
    // The print row the data's constructor leaves closed is filled here with the check items'
    // marks and free texts, which frp_PCR reads through db_RFA.
    Cf4Preparation(dm).manageCheckBox(data->tb_RFA);
    return data;
}

report::Document PrintSet::frp_PCR(const PrintData& data, const PrintSet& set) {
    return pcrReport(dynamic_cast<const PcrData&>(data), set.images());
}

std::unique_ptr<PrintData> PrintSet::refForm(Tdm_1& dm, AdmissionId) {
    // Like cf4, reopens no hospital particulars; its print row is filled from qry_refForm and
    // qry_icdrecord.
    auto data = std::make_unique<RefFormData>();
    refFormRow::fill(*dm.qry_refForm, *dm.qry_icdrecord, data->tb_refForm);
    return data;
}

report::Document PrintSet::frp_RefForm(const PrintData& data, const PrintSet& set) {
    return refFormReport(dynamic_cast<const RefFormData&>(data), set.images());
}

std::unique_ptr<PrintData> PrintSet::refLetter(Tdm_1& dm, AdmissionId admission) {
    dm.brw_HCI->reopen(filters::hospital());
    Query& letter = *dm.brw_refLetter;
    // brw_refLetter is reopened on the admission's companion record before the data that reads it
    // is built.
    letter.reopen(filters::companionOf(admission, QStringLiteral("HIS_REFFERALLETTER")));
    return std::make_unique<RefLetterData>(dm);
}

report::Document PrintSet::frp_RefLetter(const PrintData& data, const PrintSet& set) {
    return refLetterReport(dynamic_cast<const RefLetterData&>(data), set.images());
}

} // namespace kiv
