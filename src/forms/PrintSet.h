#pragma once

#include "data/AdmissionId.h"
#include "forms/Cf4Report.h"
#include "forms/ReportOutput.h"

#include <functional>

class QWidget;

namespace kiv {

class Tdm_1;
class Tf_RFA;

// The Print button of the editor: prepares the selected document's print
// data afresh and opens its printout in the modal preview.
class PrintSet {
public:
    using Preview = std::function<void(const report::Document& document, QWidget* parent)>;

    PrintSet(Tdm_1& dm, Cf4Background background, Preview preview);

    // The scans of the CF4 front page named in the configuration file; none
    // when the file names none or does not exist.
    static Cf4Background background(const QString& configPath);

    // The open admission's CF4, prepared afresh and laid out on the pages its
    // diagnoses need. Throws DatabaseError or ReportError.
    static report::Document cf4(Tdm_1& dm, AdmissionId admission, const Cf4Background& background);

    // The editor's Print button prints through this set.
    void attach(Tf_RFA& editor);

    // The print dispatch by document code (the editor's `report`) for the
    // open admission. The companion documents print nothing yet. A database
    // failure throws DatabaseError before any preview opens.
    void print(int report, AdmissionId admission, QWidget* parent);

private:
    Tdm_1& dm_;
    Cf4Background background_;
    Preview preview_;
};

} // namespace kiv
