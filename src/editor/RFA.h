#pragma once

#include "data/AdmissionId.h"
#include "editor/CompanionSaves.h"
#include "editor/EditorPage.h"
#include "editor/Referrals.h"
#include "editor/SummarySave.h"

#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kiv {

class Clock;
class DrugsPage;
class FieldBinder;
class Messages;
class PrintSet;
class ReasonPage;
class ReferralFormPage;
class Tdm_1;
class TypingFilter;
struct Session;

// The clinical-summary editor: one admission at a time, its header with the
// responsible physician, the document buttons, the fifteen pages and the
// save. It composes the pages; the rules live in the pages and in plain
// classes (AdmissionOpening, SummarySave), the documents in their table
// (Documents.h).
class Tf_RFA : public QWidget {
    Q_OBJECT
public:
    // `session` is the main window's, read at every save; `clock` dates new
    // orders; `printSet` previews the printouts; `address` gives the
    // workstation's address for the record-holder mark.
    Tf_RFA(Tdm_1& dm, Messages& messages, const Session& session, const Clock& clock,
           const PrintSet& printSet, std::function<QString()> address, QWidget* parent = nullptr);
    ~Tf_RFA() override;

    enum Page {
        ReasonForAdmission, SignsAndSymptoms, ExaminationA, ExaminationB, DoctorsOrder,
        DrugsAndMedicine, DischargeSummary, ObHistory, MedicalAbstract, ClinicalRecordI,
        ClinicalRecordII, PrenatalConsultation, DeliveryOutcome, ReferralForm, ReferralLetter,
        PageCount
    };

    // The admission whose rows the list loaded (AdmissionOpening's
    // loadAdmission) made the editor's: the list row kept, the summary and
    // its companions loaded, and the pages' own rows, without showing
    // anything. All the editor's printouts need of the admission.
    void load(AdmissionId admission);
    // Shows the editor for the admission, loaded as above, and runs the show handling: header, CF4 pages,
    // visibility by rights, the first silent save with the record-holder mark.
    void present(AdmissionId admission);
    // The admission open in the editor; the editor's pages share it.
    AdmissionId admission() const { return context_.admission; }

    // The save of the clinical summary; false (with the error box shown)
    // when the database refused it.
    bool SaveExecute();
    void btnSaveClick();
    // The completeness check of page `page` (the page's own) with its
    // warnings; true when the page is complete or has nothing required.
    bool manageui(int page);
    // Posting, when the box is ticked: the checks, the confirmation and the
    // posted state stored with the admission row's copy in one go.
    void PostExecute();
    // The locks of the course in the ward and of the drug record by posting state.
    void UIDRORDERExecute();
    void UIDRUGSExecute();
    // A document button: the silent save of the summary (not while the show
    // handling selects CF4), then the document selected. The referral items
    // select without saving.
    void documentButtonClick(int code);
    // Selects a document (code of `report`): its pages, a fresh `saved`, the
    // Print button's caption, its button drawn flat.
    void selectDocument(int code);
    // Stores the pending edits of the selected companion document (code of
    // `report`); false when the database refused them (the box has been shown).
    bool SaveForms(int code);
    // Shows the pages of a document and makes its first page active; pages
    // not built yet stay hidden.
    void manageui2(int code);
    void OverrideExecute();
    // The open admission's summary as stored, typed changes dropped, and the
    // pages locked or unlocked by its posting: after another workstation, or
    // the patient list, posted or unposted it.
    void reloadSummary();
    // Prints the selected document (the code of `report`) into the preview.
    void printExecute();
    // What the pages share.
    EditorContext& context() { return context_; }

    // Shows the login dialog for Override; wired by the program entry.
    std::function<void()> runOverrideLogin;
    // After the close handling: the main window refreshes its list.
    std::function<void()> closed;

    // Editor fields.
    int report = 1;
    bool prompt = false;
    bool saved = false;
    bool isShow = false;

    QLabel* lblPatient;
    QLabel* lblAdmitted;
    QLabel* lblDischargedCaption;
    QLabel* lblDischargedColon;
    QLabel* lblDischarged;
    QComboBox* cboKIV;
    QToolButton* btnOverride;
    QCheckBox* chkPost;
    QList<QPushButton*> documentButtons; // "CF4" first, "Refferal" last
    QAction* actRefferalLetter;
    QAction* actRefferalForm;
    QTabWidget* cxPageControl1;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    QPushButton* btnSave;
    ReasonPage* reasonPage;
    DrugsPage* drugsPage;
    ReferralFormPage* referralFormPage;
    QList<EditorPage*> pages; // one per page; null where the page is not built

signals:
    // An admission is opened in the editor, before its pages load their rows.
    void admissionOpened(AdmissionId admission);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createHeader();
    QWidget* createDocumentColumn();
    QWidget* createBottomBar();
    void createPages(const Clock& clock);
    // The pages' own rows stored with the summary; false when one was refused.
    bool storePages();
    // The referral row of the active page, when page 13 or 14 is active and
    // the row is new or changed; false when the database refused it (the box
    // has been shown).
    bool saveReferral();
    // What choosing a referral item fills in; nothing for other documents.
    void fillReferralDefaults(int code);
    void fillHeader();
    void FormShow();
    void FormClose();
    void cxPageControl1PageChanging(int page);
    void cxPageControl1Change(int page);
    bool isPosted() const;
    void showPosted();
    void refreshPages();
    void KIVCloseUp(int index);
    void saveByKey();
    void showPageRefresh(bool posted);
    Saver saver() const;

    Tdm_1& dm_;
    Messages& messages_;
    const Session& session_;
    const PrintSet& printSet_;
    std::function<QString()> address_;
    TypingFilter* typing_;
    EditorContext context_;
    FieldBinder* header_;
    SummarySave save_;
    CompanionSaves companions_;
    Referrals referrals_;
    // The page shown last: the one a page change leaves.
    int shownPage_ = -1;
    bool open_ = false;
};

} // namespace kiv
