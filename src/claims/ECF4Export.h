#pragma once

#include "data/AdmissionId.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kiv {

struct AttachmentSettings;
class Clock;
class Messages;
class Tdm_1;

// "Export CF4 (XML)": one admission's CF4 file, with the claim and
// transmittal ids when the eClaims system has assigned them; on request
// also its encrypted eClaims attachment beside it.
class Tf_ECF4Export : public QDialog {
    Q_OBJECT
public:
    // `certificationId` and `attachmentSettings` read config.txt;
    // `userName` is the logged-in user's name.
    Tf_ECF4Export(Tdm_1& dm, Messages& messages, const Clock& clock,
                  std::function<QString()> certificationId, std::function<QString()> userName,
                  std::function<AttachmentSettings()> attachmentSettings,
                  QWidget* parent = nullptr);

    QLineEdit* edtAdmission;
    QLineEdit* edtClaim;
    QLineEdit* edtTransmittal;
    QLineEdit* edtFile;
    QPushButton* btnBrowse;
    QCheckBox* chkEncrypt;
    QPushButton* btnExport;

    // Puts the admission the user works on in the box, where there is one.
    void start(AdmissionId admission);
    void btnExportClick();

private:
    void btnBrowseClick();

    Tdm_1& dm_;
    Messages& messages_;
    const Clock& clock_;
    std::function<QString()> certificationId_;
    std::function<QString()> userName_;
    std::function<AttachmentSettings()> attachmentSettings_;
};

} // namespace kiv
