/*
 * The constructor builds the menus, the patient list, the status bar and the update timer, with
 * the users, eClaims and unpost actions disabled. The first show posts startUp, which connects
 * both databases, reads the company row, runs the login and fills the list. beginSession then
 * enables actions by the account's rights. Opening an admission first asks about another
 * workstation holding it, then loads it, stops the list's auto-refresh and presents the editor.
 * The editor's close callback restarts the refresh or searches once. Unposting reloads an open
 * editor showing the same admission before the list is searched again.
 */
#include "app/MainWindow.h"

#include "admin/Unposting.h"
#include "app/LoginCheck.h"
#include "app/PatientList.h"
#include "app/UpdateNotice.h"
#include "app/UpdateServers.h"
#include "app/Version.h"
#include "data/Config.h"
#include "data/DataModule.h"
#include "data/Filters.h"
#include "data/FieldRules.h"
#include "editor/AdmissionOpening.h"
#include "editor/RFA.h"
#include "ui/DatasetGrid.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace kiv {

Tf_Main::Tf_Main(Tdm_1& dm, Messages& messages, const Clock& clock, QWidget* parent)
    : QMainWindow(parent)
    , terminate([] { QCoreApplication::exit(0); })
    , dm_(dm)
    , messages_(messages)
    , clock_(clock)
    , configPath_(QString::fromLatin1(Config::fileName))
{
    setObjectName(QStringLiteral("f_Main"));
    setWindowTitle(QStringLiteral("KIV - CF4 V2.02"));

    QMenu* menu = menuBar()->addMenu(QStringLiteral("Menu"));
    actLogOff = menu->addAction(QStringLiteral("Log off"));
    actExit = menu->addAction(QStringLiteral("Exit Application"));
    connect(actLogOff, &QAction::triggered, this, &Tf_Main::LogOffExecute);
    connect(actExit, &QAction::triggered, this, &Tf_Main::ExitExecute);
    QMenu* settings = menuBar()->addMenu(QStringLiteral("Settings"));
    actUsers = settings->addAction(QStringLiteral("Users"));
    // Stays disabled until beginSession enables it for an administrator account.
    actUsers->setEnabled(false);
    actSystemUpdate = settings->addAction(QStringLiteral("System Update"));
    QMenu* eClaims = menuBar()->addMenu(QStringLiteral("eClaims"));
    actECF4Export = eClaims->addAction(QStringLiteral("Export CF4 (XML)..."));
    actECF4Check = eClaims->addAction(QStringLiteral("CF4 Readiness Check..."));
    // beginSession enables or disables both from the account's mayPost flag.
    for (QAction* action : {actECF4Export, actECF4Check})
        action->setEnabled(false);

    patientList = new PatientList(dm_, messages_, this);
    setCentralWidget(patientList);
    actUnpost = new QAction(QStringLiteral("Unpost"), this);
    actUnpost->setEnabled(false);
    connect(actUnpost, &QAction::triggered, this, &Tf_Main::UnpostExecute);
    // The list's context menu shows the grid's actions, so this is where "Unpost" appears.
    patientList->grid->addAction(actUnpost);
    actViewPat = new QAction(QStringLiteral("&View Patient"), this);
    connect(actViewPat, &QAction::triggered, this, &Tf_Main::ViewPatExecute);
    // A double click triggers the action, so the menu item and the double click both run
    // ViewPatExecute.
    connect(patientList->grid, &QAbstractItemView::doubleClicked, actViewPat, &QAction::trigger);

    // An empty stretching label comes first, so userPanel becomes the status bar's second panel.
    statusBar()->addWidget(new QLabel(this), 1);
    userPanel = new QLabel(this);
    statusBar()->addWidget(userPanel, 1);

    tmr_Update = new QTimer(this);
    // The interval is in milliseconds: 1000000 ms is 1000 s, about 16.7 minutes between ticks of
    // the update notice.
    tmr_Update->setInterval(1000000);
    updateNotice = new UpdateNotice(messages_, UpdateServices::system(), this);
    // The lambda calls terminate at the moment it runs, so a terminate replaced after construction
    // is the one used.
    updateNotice->selfUpdate().terminate = [this] { terminate(); };
    connect(tmr_Update, &QTimer::timeout, updateNotice, &UpdateNotice::tmr_UpdateTimer);
    connect(actSystemUpdate, &QAction::triggered, updateNotice, &UpdateNotice::SystemUpdateClick);
}

Tf_Main::~Tf_Main() = default;

void Tf_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events repeat on every show and restore; the flag lets startUp be posted only once.
    if (!started_) {
        started_ = true;
        // After the window is on screen, so that boxes have it as their parent.
        QTimer::singleShot(0, this, &Tf_Main::startUp);
    }
}

bool Tf_Main::startUp()
{
    // startUp also sets the flag itself, so calling it directly before the first show keeps
    // showEvent from posting it again.
    started_ = true;
    // If connecting or reading throws, runSafely returns false. The login, the first search and
    // the update timer are then skipped.
    if (!runSafely(messages_, this, [this] {
            connectDatabases();
            readCompanyInfo();
        }))
        return false;
    // The login comes before the first search, so a successful login has already set the session
    // when the list is filled.
    if (runLogin)
        runLogin();
    setWindowTitle(version::mainCaption(dm_.brw_CompanyInfo->text(QStringLiteral("NAME"))));
    // The default date range is derived from the clock's current time.
    patientList->setDefaults(PatientListSearch::defaultRange(clock_.now()));
    search(QString());
    updateNotice->hideTray();
    tmr_Update->start();
    return true;
}

void Tf_Main::search(const QString& text) { patientList->search(text); }

bool Tf_Main::unpostAllowed() const { return actUnpost->isEnabled(); }

void Tf_Main::setUnpostAllowed(bool allowed) { actUnpost->setEnabled(allowed); }

void Tf_Main::UnpostExecute()
{
    const Dataset& list = *dm_.brw_IpdList;
    // With no current row there is nothing to unpost.
    if (list.currentRow() < 0)
        return;
    bool unposted = false;
    // The id is read before unposting, so the editor check below compares against the admission
    // that was unposted.
    const AdmissionId admission = AdmissionId::fromValue(list.value(QStringLiteral("ID")));
    runSafely(messages_, this, [&] {
        const QString caption = Unposting::caption(list);
        Unposting unposting(dm_, messages_, this);
        unposted = unposting.run(admission, [&] { return askUnpostRemarks(caption); });
    });
    // unposted stays false when run returns false or throws; the editor and the list are then left
    // untouched.
    if (!unposted)
        return;
    // The editor showing this summary posted would keep it locked, and its
    // next save would copy the old posting back.
    if (editor_ && editor_->isVisible() && editor_->admission() == admission)
        runSafely(messages_, editor_, [this] { editor_->reloadSummary(); });
    // The search is repeated with the box's current text, so the posted column shows the change.
    search(patientList->searchText());
}

void Tf_Main::setEditor(Tf_RFA* editor)
{
    editor_ = editor;
    // This replaces any earlier closed callback; every close of this editor ends in editorClosed.
    editor_->closed = [this] { editorClosed(); };
    // The list is told each admission the editor opens.
    connect(editor_, &Tf_RFA::admissionOpened, patientList, &PatientList::rememberOpened);
}

AdmissionId Tf_Main::currentAdmission() const
{
    // While the editor is visible, its admission wins over the list's cursor.
    if (editor_ && editor_->isVisible())
        return editor_->admission();
    const Dataset& list = *dm_.brw_IpdList;
    // A closed list or one without a current row gives a default AdmissionId.
    if (!list.isOpen() || list.currentRow() < 0)
        return {};
    return AdmissionId::fromValue(list.value(QStringLiteral("ID")));
}

void Tf_Main::ViewPatExecute()
{
    const Dataset& list = *dm_.brw_IpdList;
    // Nothing happens before setEditor has been called or when the list has no current row.
    if (!editor_ || list.currentRow() < 0)
        return;
    const AdmissionId clicked = AdmissionId::fromValue(list.value(QStringLiteral("ID")));
    if (editor_->isVisible()) {
        // The first admission's close handling refreshes the list, which
        // puts the cursor back on it; the clicked one is found again.
        editor_->close();
        // If the refreshed list no longer holds the clicked admission, nothing is opened.
        if (!dm_.brw_IpdList->locateId(clicked.value()))
            return;
    }
    // The id is captured by value because the list's cursor may move before openAdmission reads
    // it.
    runSafely(messages_, this, [this, clicked] { openAdmission(clicked); });
}

void Tf_Main::openAdmission(AdmissionId admission)
{
    AdmissionOpening opening(dm_);
    // When another user holds the admission and the user declines, nothing is loaded and the
    // auto-refresh keeps running.
    if (const auto holder = opening.heldElsewhere(admission, session.userid))
        if (!openDespiteHolder(*holder))
            return;
    opening.loadAdmission(admission);
    // The refresh is stopped while the editor is open; editorClosed restarts it or runs one
    // search.
    patientList->tmr_Refresh->stop();
    editor_->present(admission);
}

bool Tf_Main::openDespiteHolder(const RecordHolder& holder)
{
    // An invalid time reads "an unknown time" and an empty address reads "unknown", so the message
    // never shows blanks.
    const QString since = holder.since.isValid()
                              ? rules::momentText(holder.since)
                              : QStringLiteral("an unknown time");
    return messages_.confirm(
        this, QStringLiteral("This clinical summary is open on another workstation.\n\n"
                             "User: %1\nWorkstation: %2\nSince: %3\n\n"
                             "Changes saved there and here overwrite each other. Open it anyway?")
                  .arg(holder.name, holder.address.isEmpty() ? QStringLiteral("unknown") : holder.address,
                       since));
}

void Tf_Main::editorClosed()
{
    // With auto-refresh on, the next refresh comes one timer interval later; otherwise one search
    // runs at once with the trimmed text.
    if (patientList->chkAutoRefresh->isChecked())
        patientList->tmr_Refresh->start();
    else
        search(patientList->searchText().trimmed());
}

void Tf_Main::beginSession(const UserAccount& account)
{
    // pfid is 0 when the account is not a physician.
    session.userid = account.id;
    session.username = account.name;
    session.pfid = account.pfid;
    userPanel->setText(QStringLiteral("User : ") + account.name);
    actUsers->setEnabled(account.administrator);
    // The unpost item and both eClaims actions all follow the same mayPost flag.
    setUnpostAllowed(account.mayPost);
    for (QAction* action : {actECF4Export, actECF4Check})
        action->setEnabled(account.mayPost);
}

// The session stays until another login succeeds; a failed one ends the program.
void Tf_Main::LogOffExecute()
{
    // Without a wired runLogin, log off does nothing.
    if (runLogin)
        runLogin();
}

void Tf_Main::ExitExecute()
{
    // The program ends only on confirmation.
    if (messages_.confirm(this, QStringLiteral("Do you want to exit application?")))
        terminate();
}

// Both connections get the server and database of config.txt; without the
// file they try the client's defaults and fail with its own message.
void Tf_Main::connectDatabases()
{
    Config config;
    // A missing file only warns; the connections below are still tried with a default Config.
    if (!Config::readFile(configPath_, config))
        messages_.warning(this, QStringLiteral("Config.txt not found. Please create a config textfile."));
    updateNotice->setServers(UpdateServers(config));
    // The data module gets the main connection, and this window keeps the report connection.
    dm_.setDatabase(Database::open(config, QStringLiteral("db_1")));
    reportDatabase_ = Database::open(config, QStringLiteral("report.db_1"));
}

void Tf_Main::readCompanyInfo()
{
    // The company row with id 1 supplies the NAME used in the window title.
    dm_.brw_CompanyInfo->reopen(filters::byId(1));
}

} // namespace kiv
