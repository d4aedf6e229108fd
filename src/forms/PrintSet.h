#pragma once

#include "data/AdmissionId.h"
#include "forms/Cf4Report.h"
#include "forms/ReportOutput.h"

#include <functional>

class QWidget;

namespace kiv {

class Tdm_1;

// What the editor's printouts share: the scans of the CF4 front page and the
// modal preview a printout opens in.
class PrintSet {
public:
    using Preview = std::function<void(const report::Document& document, QWidget* parent)>;

    PrintSet(Cf4Background background, Preview preview);

    // The scans of the CF4 front page named in the configuration file; none
    // when the file names none or does not exist.
    static Cf4Background background(const QString& configPath);

    // The admission's CF4, prepared afresh and laid out on the pages its
    // diagnoses need. Throws DatabaseError or ReportError.
    static report::Document cf4(Tdm_1& dm, AdmissionId admission, const Cf4Background& background);

    const Cf4Background& background() const { return background_; }
    void preview(const report::Document& document, QWidget* parent) const {
        preview_(document, parent);
    }

private:
    Cf4Background background_;
    Preview preview_;
};

} // namespace kiv
