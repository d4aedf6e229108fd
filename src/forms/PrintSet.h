#pragma once

#include "data/AdmissionId.h"
#include "forms/Cf4Report.h"
#include "forms/FormImages.h"
#include "forms/PrintData.h"
#include "forms/ReportOutput.h"

#include <functional>
#include <memory>

class QWidget;

namespace kiv {

class Clock;
class Tdm_1;

// What the editor's printouts share: the pictures the hospital prints its
// forms on, the modal preview a printout opens in, and each document's print
// preparation and template.
class PrintSet {
public:
    using Preview = std::function<void(const report::Document& document, QWidget* parent)>;

    // `clock` dates what is printed as accomplished today.
    PrintSet(FormImages images, Preview preview, const Clock& clock);

    // The CF4's print preparation for the open admission, its layout chosen
    // by its diagnoses. Throws DatabaseError.
    static std::unique_ptr<PrintData> cf4(Tdm_1& dm, AdmissionId admission);
    // The CF4's template: `data` as `cf4` prepared it, laid out on the pages
    // its layout names. Throws ReportError.
    static report::Document frp_CF4(const PrintData& data, const PrintSet& set);
    // The maternity record's print preparation: its print row tb_CF3 built
    // from the record as it stands, the hospital's row reloaded. Throws
    // DatabaseError.
    static std::unique_ptr<PrintData> cf3(Tdm_1& dm, AdmissionId admission);
    // The maternity record's template: both pages of the CF3.
    static report::Document frp_CF3(const PrintData& data, const PrintSet& set);
    // The discharge summary's print preparation: the hospital's row for the
    // letterhead reloaded, the rest as the editor holds it. Throws
    // DatabaseError.
    static std::unique_ptr<PrintData> ds(Tdm_1& dm, AdmissionId admission);
    // The discharge summary's template, dated by the workstation's clock.
    static report::Document frp_DS(const PrintData& data, const PrintSet& set);
    // The OB history's print preparation: the hospital's row for the
    // letterhead reloaded, the rest as the editor holds it. Throws
    // DatabaseError.
    static std::unique_ptr<PrintData> ob(Tdm_1& dm, AdmissionId admission);
    // The OB history's template.
    static report::Document frp_OB(const PrintData& data, const PrintSet& set);
    // The medical abstract's print preparation: its seven sections written
    // to tb_MedAbs from the abstract as it stands, the hospital's row for the
    // letterhead reloaded. Throws DatabaseError.
    static std::unique_ptr<PrintData> medAbs(Tdm_1& dm, AdmissionId admission);
    // The medical abstract's template.
    static report::Document frp_MedAbs(const PrintData& data, const PrintSet& set);
    // The clinical record's print preparation: its own print row built from
    // the clinical summary as it stands, the hospital's row for the
    // letterhead reloaded, the rest as the editor holds it. Throws
    // DatabaseError.
    static std::unique_ptr<PrintData> pcr(Tdm_1& dm, AdmissionId admission);
    // The clinical record's template.
    static report::Document frp_PCR(const PrintData& data, const PrintSet& set);
    // The referral form's print preparation: its print row tb_refForm from
    // the form as the page holds it, unsaved edits included, and the
    // admission's diagnoses as listed.
    static std::unique_ptr<PrintData> refForm(Tdm_1& dm, AdmissionId admission);
    // The referral form's template, over the form's picture when one is named.
    static report::Document frp_RefForm(const PrintData& data, const PrintSet& set);
    // The referral letter's print preparation: the admission's letter read
    // afresh as stored (the row the letter page edits), so that unsaved edits
    // do not print. Throws DatabaseError.
    static std::unique_ptr<PrintData> refLetter(Tdm_1& dm, AdmissionId admission);
    // The referral letter's template: one sheet, warning of what it leaves off.
    static report::Document frp_RefLetter(const PrintData& data, const PrintSet& set);

    const FormImages& images() const { return images_; }
    void preview(const report::Document& document, QWidget* parent) const {
        preview_(document, parent);
    }

private:
    FormImages images_;
    Preview preview_;
    const Clock& clock_;
};

} // namespace kiv
