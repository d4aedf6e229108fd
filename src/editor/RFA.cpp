/*
 * Runs the clinical summary editor window: a header with the patient and the responsible
 * physician, a column of document buttons, a tab control of pages, and a bar for print, close and
 * save. present loads an admission and FormShow selects the CF4 document. documentButtonClick
 * saves the summary first where the document asks, prepares the document's row and shows only that
 * document's pages. Changing page saves the summary and the document's edits. Posting stores the
 * pages, checks the CF4 pages, saves, confirms and posts. The members isShow, prompt, saved and
 * report decide which of these steps run.
 */
#include "editor/RFA.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/FieldRules.h"
#include "data/Filters.h"
#include "data/Session.h"
#include "data/SummaryFilters.h"
#include "data/SummaryGuards.h"
#include "data/WardFilters.h"
#include "editor/AdmissionOpening.h"
#include "editor/ClinicalRecordPageI.h"
#include "editor/ClinicalRecordPageII.h"
#include "editor/DeliveryOutcomePage.h"
#include "editor/DischargeSummaryPage.h"
#include "editor/DoctorsOrderPage.h"
#include "editor/Documents.h"
#include "editor/DrugsPage.h"
#include "editor/ExamPageA.h"
#include "editor/ExamPageB.h"
#include "editor/MedicalAbstractPage.h"
#include "editor/ObHistoryPage.h"
#include "editor/PrenatalConsultationPage.h"
#include "editor/ReasonPage.h"
#include "editor/ReferralFormPage.h"
#include "editor/ReferralLetterPage.h"
#include "editor/SignsPage.h"
#include "forms/PrintSet.h"
#include "ui/FieldBinder.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ui/TypingFilter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {

namespace {

// Tab captions by page index. The order must match the page constants and the pages list built in
// createPages.
const char* const pageCaptions[Tf_RFA::PageCount] = {
    "Reason for Admission",
    "Pertinent Signs and Symptoms / ROS",
    "Physical Examination A",
    "Physical Examination B",
    "Doctors Order",
    "Drugs and Medicine",
    "Discharge Summary",
    "OB History and Physical Examination",
    "Medical Abstract",
    "Patient's Clinical Record I",
    "Patient's Clinical Record II",
    "Prenatal Consultation",
    "Delivery Outcome && Postpartum Care",
    "Refferal Form",
    "Refferal Letter",
};

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The workstation's default date-time format, as the header shows it.
QString localDateTime(const QVariant& value)
{
    // A value that is not a date-time gives an invalid QDateTime, which QLocale formats as an
    // empty string.
    return QLocale::system().toString(value.toDateTime(), QLocale::ShortFormat);
}

} // namespace

Tf_RFA::Tf_RFA(Tdm_1& dm, Messages& messages, const Session& session, const Clock& clock,
               const PrintSet& printSet, std::function<QString()> address, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , dm_(dm)
    , messages_(messages)
    , session_(session)
    , printSet_(printSet)
    , address_(std::move(address))
    , typing_(new TypingFilter(messages, this))
    , context_{dm, messages, *typing_}
    , header_(new FieldBinder(*dm.qry_RFA, this))
    , save_(dm)
    , companions_(dm, session)
    , referrals_(dm, session) {
    setObjectName(QStringLiteral("f_RFA"));
    // The pages reach reloadSummary through the shared context, which holds this window's
    // callback.
    context_.reloadSummary = [this] { reloadSummary(); };
    setWindowTitle(QStringLiteral("Patient's Clinical Summary"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createHeader());
    auto* middle = new QHBoxLayout;
    middle->addWidget(createDocumentColumn());
    cxPageControl1 = new QTabWidget(this);
    middle->addWidget(cxPageControl1, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(createBottomBar());
    // This runs after the tab control exists, because every page is created as its child.
    createPages(clock);
}

Tf_RFA::~Tf_RFA() = default;

QWidget* Tf_RFA::createHeader()
{
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    lblPatient = boldLabel(QString(), header);
    lblAdmitted = new QLabel(header);
    lblDischargedCaption = new QLabel(QStringLiteral("DISCHARGED"), header);
    lblDischargedColon = new QLabel(QStringLiteral(":"), header);
    lblDischarged = new QLabel(header);
    grid->addWidget(new QLabel(QStringLiteral("PATIENT :"), header), 0, 0);
    grid->addWidget(lblPatient, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("ADMITTED"), header), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral(":"), header), 1, 1);
    grid->addWidget(lblAdmitted, 1, 2);
    grid->addWidget(lblDischargedCaption, 2, 0);
    grid->addWidget(lblDischargedColon, 2, 1);
    grid->addWidget(lblDischarged, 2, 2);
    grid->setColumnStretch(3, 1);

    cboKIV = new QComboBox(header);
    cboKIV->setMinimumWidth(260);
    // The combo stays disabled until Override. showPageRefresh disables it again on each refresh
    // of page 0.
    cboKIV->setEnabled(false);
    header_->bindLookup(cboKIV, QStringLiteral("KIVID"), *dm_.brw_KIV, QStringLiteral("ID"),
                        QStringLiteral("NAME"));
    // activated fires only on a user's choice, so filling or reloading the combo never stores a
    // physician. KIVCloseUp reads the chosen item's data as an ID of brw_KIV.
    connect(cboKIV, &QComboBox::activated, this, &Tf_RFA::KIVCloseUp);
    btnOverride = new QToolButton(header);
    btnOverride->setText(QStringLiteral("Override"));
    connect(btnOverride, &QToolButton::clicked, this, &Tf_RFA::OverrideExecute);
    chkPost = new QCheckBox(QStringLiteral("POST CLINICAL SUMMARY"), header);
    // The box shows the stored state; a tick reaches the summary only when
    // posting has passed its checks and the confirmation.
    chkPost->setEnabled(false);
    const Dataset& summary = *dm_.qry_RFA;
    // The box follows the stored state whenever the summary is reset, moves to another row or has
    // its row changed.
    connect(&summary, &Dataset::reset, this, &Tf_RFA::showPosted);
    connect(&summary, &Dataset::currentChanged, this, &Tf_RFA::showPosted);
    connect(&summary, &Dataset::rowChanged, this, &Tf_RFA::showPosted);
    // Only a tick starts posting; an untick runs nothing.
    connect(chkPost, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            runSafely(messages_, this, [this] { PostExecute(); });
    });
    grid->addWidget(new QLabel(QStringLiteral("KIV"), header), 0, 4);
    grid->addWidget(cboKIV, 0, 5);
    grid->addWidget(btnOverride, 0, 6);
    grid->addWidget(chkPost, 1, 5, 1, 2);
    return header;
}

// The document buttons down the left side, in the order of the document
// codes; a document without a button of its own is an item of the button
// before it, the referral letter standing first in the drop-down.
QWidget* Tf_RFA::createDocumentColumn() {
    auto* column = new QWidget(this);
    auto* buttons = new QVBoxLayout(column);
    buttons->setContentsMargins(0, 0, 0, 0);
    QMenu* items = nullptr;
    // Codes are visited in order from CF4 to ReferralLetter. documentButtons.last() is the button
    // of the latest code that had one, so the first code must have a button.
    for (int code = documents::CF4; code <= documents::ReferralLetter; ++code) {
        const documents::Document& document = documents::document(code);
        const auto click = [this, code] {
            runSafely(messages_, this, [this, code] { documentButtonClick(code); });
        };
        if (document.button) {
            documentButtons << new QPushButton(QString::fromUtf8(document.button), column);
            buttons->addWidget(documentButtons.last());
            // A new button starts a new drop-down.
            items = nullptr;
        }
        if (!document.menuItem) {
            // A document without a menu item is handled by a plain click on its button.
            connect(documentButtons.last(), &QPushButton::clicked, this, click);
            continue;
        }
        if (!items) {
            items = new QMenu(documentButtons.last());
            documentButtons.last()->setMenu(items);
        }
        QAction* item = new QAction(QString::fromUtf8(document.menuItem), items);
        // Inserting before the current first action puts each new item on top; with an empty menu,
        // value(0) is null and the item is appended. The letter, which comes after the form,
        // therefore lands first. Any item other than the referral form is kept in
        // actRefferalLetter.
        items->insertAction(items->actions().value(0), item);
        connect(item, &QAction::triggered, this, click);
        (code == documents::ReferralForm ? actRefferalForm : actRefferalLetter) = item;
    }
    buttons->addStretch();
    return column;
}

QWidget* Tf_RFA::createBottomBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The caption starts as CF4's; selectDocument changes it for each document.
    btnPrint = new QPushButton(documents::printCaption(documents::CF4), bar);
    btnClose = new QPushButton(QStringLiteral("&Close"), bar);
    btnSave = new QPushButton(QStringLiteral("&Save"), bar);
    row->addWidget(btnPrint);
    row->addStretch();
    row->addWidget(btnClose);
    row->addWidget(btnSave);
    connect(btnPrint, &QPushButton::clicked, this,
            [this] { runSafely(messages_, this, [this] { printExecute(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnSave, &QPushButton::clicked, this,
            [this] { runSafely(messages_, this, [this] { btnSaveClick(); }); });
    // "&Save" and a page's own "&Save ..." share Alt+S; the mnemonics alone
    // would only move the focus between them, so one shortcut chooses.
    btnSave->setShortcut(QKeySequence());
    // saveByKey decides which button Alt+S presses.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            &Tf_RFA::saveByKey);
    return bar;
}

void Tf_RFA::createPages(const Clock& clock) {
    // The reason, drug and referral-form pages are also kept in members for the calls this window
    // makes on them directly.
    reasonPage = new ReasonPage(context_, cxPageControl1);
    drugsPage = new DrugsPage(context_, session_, cxPageControl1);
    referralFormPage = new ReferralFormPage(context_, cxPageControl1);
    pages = {reasonPage,
             new SignsPage(context_, cxPageControl1),
             new ExamPageA(context_, cxPageControl1),
             new ExamPageB(context_, cxPageControl1),
             new DoctorsOrderPage(context_, session_, clock, cxPageControl1),
             drugsPage,
             new DischargeSummaryPage(context_, companions_, cxPageControl1),
             new ObHistoryPage(context_, companions_, cxPageControl1),
             new MedicalAbstractPage(context_, companions_, cxPageControl1),
             new ClinicalRecordPageI(context_, companions_, cxPageControl1),
             new ClinicalRecordPageII(context_, cxPageControl1),
             new PrenatalConsultationPage(context_, cxPageControl1),
             new DeliveryOutcomePage(context_, cxPageControl1),
             referralFormPage,
             new ReferralLetterPage(context_, referrals_, cxPageControl1)};
    for (int page = 0; page < PageCount; ++page) {
        // A null entry would get an empty placeholder tab, so that tab indexes stay equal to page
        // indexes.
        QWidget* widget = pages.at(page) ? static_cast<QWidget*>(pages.at(page)) : new QWidget(cxPageControl1);
        cxPageControl1->addTab(widget, QString::fromUtf8(pageCaptions[page]));
        // Alt+S chooses between a page's own save and the summary's.
        if (QAbstractButton* own = pages.at(page) ? pages.at(page)->saveButton() : nullptr)
            own->setShortcut(QKeySequence());
    }
    // Page 0's refresh carries the posted state to the header.
    connect(reasonPage, &ReasonPage::refreshed, this, &Tf_RFA::showPageRefresh);
    // The tab control tells only of the page entered; the page left is the
    // one shown before.
    connect(cxPageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        // The step for the page left runs first, then the step for the page entered, each in its
        // own runSafely call.
        const int left = shownPage_;
        shownPage_ = page;
        runSafely(messages_, this, [this, left] { cxPageControl1PageChanging(left); });
        runSafely(messages_, this, [this, page] { cxPageControl1Change(page); });
    });
}

bool Tf_RFA::storePages() {
    // The loop stops at the first page that refuses its store, leaving the later pages unstored.
    // Null entries are skipped.
    for (EditorPage* page : std::as_const(pages))
        if (page && !page->store())
            return false;
    return true;
}

// Alt+S: the shown page's own save where it has one, else the summary's.
void Tf_RFA::saveByKey()
{
    // value() gives null for an index outside the list, such as -1 when no tab is current.
    const EditorPage* page = pages.value(cxPageControl1->currentIndex());
    QAbstractButton* own = page ? page->saveButton() : nullptr;
    // A page's own button wins only while it is enabled; otherwise btnSave is used.
    QAbstractButton* save = own && own->isEnabled() ? own : btnSave;
    // When the chosen button is hidden or disabled, nothing happens; a hidden own button does not
    // fall back to btnSave.
    if (save->isVisible() && save->isEnabled())
        save->click();
}

// The page-0 refresh reaches the header: the responsible physician is chosen
// only after Override.
void Tf_RFA::showPageRefresh(bool posted)
{
    cboKIV->setEnabled(false);
    chkPost->setEnabled(!posted);
}

bool Tf_RFA::isPosted() const
{
    return kiv::isPosted(*dm_.qry_RFA);
}

void Tf_RFA::showPosted() { chkPost->setChecked(isPosted()); }

void Tf_RFA::load(AdmissionId admission)
{
    AdmissionOpening opening(dm_);
    opening.keepListRow();
    opening.loadSummary(admission);
    referrals_.REFERRALUI();
    referrals_.GETREFFERALRECORD(admission);
    // The admission is set before the signal and the page loads, so anything reading the context
    // during them sees the new one.
    context_.admission = admission;
    emit admissionOpened(admission);
    for (EditorPage* page : std::as_const(pages))
        if (page)
            page->load(admission);
}

void Tf_RFA::present(AdmissionId admission)
{
    load(admission);
    // The window is marked open so that closeEvent runs FormClose once.
    open_ = true;
    showMaximized();
    FormShow();
}

void Tf_RFA::FormShow()
{
    raise();
    activateWindow();
    fillHeader();
    // While isShow is set, the CF4 selection skips its save, and the tab change below skips
    // cxPageControl1PageChanging.
    isShow = true;
    cxPageControl1->setCurrentIndex(session_.pharmacyLoc ? DrugsAndMedicine : ReasonForAdmission);
    // Recorded here because setCurrentIndex emits nothing when the index is already current.
    shownPage_ = cxPageControl1->currentIndex();
    documentButtonClick(documents::CF4);
    isShow = false;
    // At the pharmacy, only the first document button is shown.
    for (QPushButton* button : documentButtons.mid(1))
        button->setVisible(!session_.pharmacyLoc);
    chkPost->setVisible(session_.postCF4);
    btnPrint->setVisible(session_.postCF4);
    dm_.promptSaveDrugs = true;
    // prompt is cleared so the SaveExecute below shows no report.
    prompt = false;
    SaveExecute();
    // The order and drug pages follow this admission's posting state before
    // they are first entered.
    UIDRORDERExecute();
    UIDRUGSExecute();
    // The page shown first gets its refresh and focus like any page entered,
    // also when it was already the current one.
    cxPageControl1Change(cxPageControl1->currentIndex());
}

void Tf_RFA::fillHeader()
{
    const Dataset& row = *dm_.tb_OpenAdmission;
    auto text = [&row](const char* field) { return row.text(QLatin1String(field)); };
    // Example: type I, ID 12 and the names LAST, FIRST, MIDDLE give "(I) 12-LAST, FIRST MIDDLE".
    lblPatient->setText(QLatin1Char('(') + text("ADMISSIONTYPE") + QStringLiteral(") ") + text("ID") +
                        QLatin1Char('-') + text("LASTNAME") + QStringLiteral(", ") + text("FIRSTNAME") +
                        QLatin1Char(' ') + text("MIDDLENAME"));
    lblAdmitted->setText(localDateTime(row.value(QStringLiteral("DATETIMEADMITTED"))));
    const QVariant discharged = row.value(QStringLiteral("DATETIMEDISCHARGED"));
    // The discharged caption, colon and value appear only when a discharge date-time is stored.
    for (QLabel* label : {lblDischargedCaption, lblDischargedColon, lblDischarged})
        label->setVisible(!discharged.isNull());
    lblDischarged->setText(discharged.isNull() ? QString() : localDateTime(discharged));
}

void Tf_RFA::documentButtonClick(int code) {
    // With isShow set, CF4 skips this save, because FormShow runs SaveExecute itself after the
    // selection.
    if (documents::document(code).savesSummaryFirst) {
        prompt = false;
        // A failed save leaves the selected document and its pages as they were.
        if (!(code == documents::CF4 && isShow) && !SaveExecute())
            return;
    }
    // The document's own row, created or refreshed; a refusal keeps the
    // document selected before, with what was typed.
    companions_.prepare(code, context_.admission);
    selectDocument(code);
    // Only the two referral documents get defaults; the form takes the header's current physician
    // name.
    fillReferralDefaults(code);
}

void Tf_RFA::fillReferralDefaults(int code) {
    if (code == documents::ReferralForm)
        referrals_.REFFERALFORM1Click(context_.admission, cboKIV->currentText());
    else if (code == documents::ReferralLetter)
        referrals_.REFFERALLETTER1Click(context_.admission);
}

void Tf_RFA::selectDocument(int code) {
    report = code;
    manageui2(code);
    // The page change that shows the document is not the user's: the first
    // one after it stores the document's edits.
    saved = false;
    btnPrint->setText(documents::printCaption(code));
    // min maps the letter onto the form's button, so both referral documents mark the same button.
    // The flat button marks the selected document.
    const int selected = std::min(code, int(documents::ReferralForm)) - 1;
    for (int button = 0; button < documentButtons.size(); ++button)
        documentButtons.at(button)->setFlat(button == selected);
}

void Tf_RFA::manageui2(int code) {
    const documents::Pages shown = documents::pagesOf(code, session_.pharmacyLoc);
    // Without an active page, the tabs stay as they are.
    if (shown.active < 0)
        return;
    // The pharmacy sees the drug page's place even before the page is built.
    auto visible = [&](int page) {
        return shown.contains(page) && (pages.at(page) || session_.pharmacyLoc);
    };
    cxPageControl1->setTabText(DrugsAndMedicine, documents::drugsPageCaption(session_.pharmacyLoc));
    // The new pages first, so that hiding the others never moves the active
    // page through pages in between: one page change, to the active page.
    for (int page = shown.first; page <= shown.last; ++page)
        cxPageControl1->setTabVisible(page, visible(page));
    cxPageControl1->setCurrentIndex(shown.active);
    // Then every tab outside the document's range that is still visible gets hidden.
    for (int page = 0; page < PageCount; ++page)
        if (!shown.contains(page) && cxPageControl1->isTabVisible(page))
            cxPageControl1->setTabVisible(page, false);
}

// The address callback may be empty, in which case the saver carries an empty address.
Saver Tf_RFA::saver() const { return {session_.userid, session_.username, address_ ? address_() : QString()}; }

bool Tf_RFA::SaveExecute()
{
    QString reported;
    // The vitals are taken from page A before every save. The cast relies on createPages building
    // an ExamPageA at ExaminationA.
    save_.setVitals(static_cast<ExamPageA*>(pages.at(ExaminationA))->vitals());
    try {
        reported =
            save_.run(context_.admission, saver(), [this] { reasonPage->composePastHistory(); });
    } catch (const PostedElsewhere& refusal) {
        showPostedElsewhere(context_, this, refusal);
        return false;
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
        return false;
    }
    // The report appears only for saves started by the user; the automatic saves run with prompt
    // cleared.
    if (prompt)
        messages_.information(this, reported);
    // A summary save that succeeds still fails as a whole when the referral page shown fails to
    // save.
    return saveReferral();
}

bool Tf_RFA::saveReferral() {
    const int page = cxPageControl1->currentIndex();
    // Only the referral form and letter pages have a referral row to save.
    if (page != ReferralForm && page != ReferralLetter)
        return true;
    try {
        referrals_.save(page == ReferralForm ? documents::ReferralForm : documents::ReferralLetter,
                        context_.admission);
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
        return false;
    }
    return true;
}

void Tf_RFA::btnSaveClick()
{
    prompt = true;
    // While unposted, the CF4 pages are stored first, with promptSaveDrugs on during the store,
    // and then the summary is saved. Once posted, only the referral row is saved.
    if (!isPosted()) {
        if (report == documents::CF4) {
            dm_.promptSaveDrugs = true;
            storePages();
            dm_.promptSaveDrugs = false;
        }
        // A drug save refused because another workstation posted the summary
        // has said so and shown it posted: nothing more to store.
        if (!isPosted())
            SaveExecute();
    } else if (saveReferral()) {
        messages_.information(this, QStringLiteral("Saved successfully"));
    }
    // The document's own row is saved in every case, posted or not, even when the summary save
    // failed.
    SaveForms(report);
}

bool Tf_RFA::SaveForms(int code)
{
    try {
        companions_.SaveForms(code, context_.admission);
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
        return false;
    }
    return true;
}

bool Tf_RFA::manageui(int page) {
    EditorPage* checked = pages.value(page);
    // A missing page counts as complete.
    return !checked || checked->isComplete();
}

void Tf_RFA::PostExecute()
{
    // However posting ends, refused, declined or stopped by the database at
    // any step, the box shows what is stored.
    const auto showStored = qScopeGuard([this] { showPosted(); });
    const QVariant discharged = dm_.tb_OpenAdmission->value(QStringLiteral("DATETIMEDISCHARGED"));
    if (discharged.isNull()) {
        messages_.warning(this, QStringLiteral("Patient is not yet discharged! Cannot post CF4 at "
                                               "the moment."));
        return;
    }
    dm_.promptSaveDrugs = false;
    // A page that refuses its store stops posting before any check.
    if (!storePages())
        return;
    // The CF4 pages from the reason for admission to the drugs are checked in tab order, and the
    // first incomplete page stops posting.
    for (int page = ReasonForAdmission; page <= DrugsAndMedicine; ++page) {
        if (!manageui(page)) {
            messages_.warning(this, QStringLiteral("Pls. fill in all required fields! Cannot post "
                                                   "CF4 at the moment."));
            return;
        }
    }
    // The summary is saved before the question, so a declined confirmation still leaves it saved;
    // a failed save never asks.
    if (!SaveExecute() ||
        !messages_.confirm(this, QStringLiteral("Note: No changes can be made after posting. Do "
                                                "you want to continue?")))
        return;
    try {
        save_.post(context_.admission, saver(), [this] { reasonPage->composePastHistory(); });
    } catch (const PostedElsewhere& refusal) {
        showPostedElsewhere(context_, this, refusal);
        return;
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
        return;
    }
    messages_.information(this, QStringLiteral("Patient Clinical Summary has been posted successfully!"));
    // The view returns to the location's first page, and then every page shows the posted state.
    cxPageControl1->setCurrentIndex(session_.pharmacyLoc ? DrugsAndMedicine : ReasonForAdmission);
    refreshPages();
}

void Tf_RFA::reloadSummary()
{
    EditableQuery& summary = *dm_.qry_RFA;
    // Unsaved edits are dropped before the summary is reopened on the admission.
    summary.cancelUpdates();
    summary.reopen(filters::admission(context_.admission));
    // An empty result is not put into edit mode.
    if (!summary.isEmpty())
        summary.edit();
    refreshPages();
    // The shown page is entered again so it shows the reloaded values.
    cxPageControl1Change(cxPageControl1->currentIndex());
}

// After posting every CF4 page shows the posted state: pages 0 and 1, the
// vital signs, the orders and the drugs at once; the examination pages when
// they are entered.
void Tf_RFA::refreshPages()
{
    for (int page : {ReasonForAdmission, SignsAndSymptoms})
        pages.at(page)->enter();
    static_cast<ExamPageA*>(pages.at(ExaminationA))->UIPEExecute();
    UIDRORDERExecute();
    UIDRUGSExecute();
}

void Tf_RFA::UIDRORDERExecute()
{
    if (EditorPage* page = pages.at(DoctorsOrder))
        page->enter();
}

void Tf_RFA::UIDRUGSExecute()
{
    if (EditorPage* page = pages.at(DrugsAndMedicine))
        page->enter();
}

void Tf_RFA::cxPageControl1PageChanging(int page)
{
    if (isShow)
        return;
    // Only for CF4 does leaving a page save an unposted summary and check the page that was left.
    if (report == documents::CF4) {
        if (!isPosted()) {
            prompt = false;
            SaveExecute();
            // The result is ignored: the page shows its warnings, but the change goes ahead.
            manageui(page);
        }
        EditableQuery& orders = *dm_.qry_DocOrder;
        // The orders are reread on every CF4 page change, posted or not.
        orders.reopen(filters::doctorsOrders(context_.admission));
    }
    // A refused store is tried again at the next change.
    if (!saved && SaveForms(report))
        saved = true;
    // The user's row is reread on every page change, whatever the document.
    Query& user = *dm_.brw_user1;
    user.reopen(filters::byId(session_.userid));
}

void Tf_RFA::cxPageControl1Change(int page)
{
    // A negative index comes when no tab is current; a null page has nothing to enter.
    if (page < 0 || page >= pages.size() || !pages.at(page))
        return;
    pages.at(page)->enter();
    if (QWidget* first = pages.at(page)->firstField())
        first->setFocus();
}

// A responsible physician chosen from the list is stored at once.
void Tf_RFA::KIVCloseUp(int index)
{
    const QVariant id = cboKIV->itemData(index);
    // An ID not found in brw_KIV leaves the summary untouched.
    if (!dm_.brw_KIV->locate(QStringLiteral("ID"), id))
        return;
    const QVariant name = dm_.brw_KIV->value(QStringLiteral("NAME"));
    EditableQuery& summary = *dm_.qry_RFA;
    auto store = [&] {
        summary.edit();
        summary.setValue(QStringLiteral("KIVID"), id);
        summary.setValue(QStringLiteral("KIVNAME"), name);
        // The row is applied under the unposted guard, and a PostedElsewhere refusal is handled
        // below.
        applyTogether({&summary}, unpostedGuard(dm_, context_.admission));
    };
    try {
        try {
            store();
        } catch (const PostedElsewhere& refusal) {
            // The choice is stored all the same, on the summary as posted,
            // without what was typed.
            showPostedElsewhere(context_, this, refusal);
            store();
        }
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
    }
    // The summary is left in edit mode however the store ended.
    summary.edit();
}

void Tf_RFA::printExecute() {
    // A document without a printout opens no preview.
    if (const auto printout = documents::printout(report, dm_, context_.admission, printSet_))
        printSet_.preview(*printout, this);
}

void Tf_RFA::OverrideExecute()
{
    // The login runs only when a callback is set; the combo is enabled either way.
    if (runOverrideLogin)
        runOverrideLogin();
    cboKIV->setEnabled(true);
    // The login dialog leaves the patient list in front; the user is still
    // working in this editor.
    raise();
    activateWindow();
}

void Tf_RFA::closeEvent(QCloseEvent* event)
{
    // open_ limits FormClose to once per present, even when close events repeat.
    if (open_) {
        open_ = false;
        runSafely(messages_, this, [this] { FormClose(); });
    }
    QWidget::closeEvent(event);
}

// Closing drops what was not saved; the mark goes, the admission row gets
// the posting state, and the list refreshes.
void Tf_RFA::FormClose()
{
    dm_.promptSaveDrugs = false;
    // The store's result is ignored, and the window closes regardless.
    storePages();
    try {
        save_.releaseMark(context_.admission);
        // Both calls share one try, so a failure releasing the mark skips copying the posting
        // state.
        save_.copyPosting(context_.admission);
    } catch (const DatabaseError& error) {
        messages_.error(this, error.text());
    }
    // promptSaveDrugs is set back on after the close-time store and saves.
    dm_.promptSaveDrugs = true;
    // closed is optional and is called only when set.
    if (closed)
        closed();
}

} // namespace kiv
