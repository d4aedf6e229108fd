#pragma once

#include "platform/HostAddress.h"
#include "data/AdmissionId.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/Session.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace kiv {

class Messages;
class PatientList;
class Tf_RFA;
struct RecordHolder;
class Tdm_1;
class UpdateNotice;
struct UserAccount;

// The main window: menus, status bar and the patient list; runs the start-up
// sequence when first shown and holds the session of the logged-in user.
class Tf_Main : public QMainWindow {
    Q_OBJECT
public:
    Tf_Main(Tdm_1& dm, Messages& messages, const Clock& clock, QWidget* parent = nullptr);
    ~Tf_Main() override;

    // Where config.txt is read from; the working directory by default.
    void setConfigPath(const QString& path) { configPath_ = path; }
    const QString& configPath() const { return configPath_; }
    // Shows the login dialog modally; wired by the program entry.
    std::function<void()> runLogin;
    // Asks the application to end; by default it leaves the event loop.
    std::function<void()> terminate;

    // The start-up sequence; false when the connection or the first query
    // failed, in which case the window stays without a session.
    bool startUp();
    bool started() const { return started_; }

    Session session;
    // A successful login: the session values, the status text and the menu rights.
    void beginSession(const UserAccount& account);
    // Whether the list's pop-up may offer "Unpost" to the logged-in user.
    bool unpostAllowed() const;
    void setUnpostAllowed(bool allowed);

    // The workstation's network address as dotted text; empty when unknown.
    QString GetIPAddress() const { return hostAddress_->ipAddress(); }
    void setHostAddress(std::unique_ptr<platform::HostAddress> address)
    {
        hostAddress_ = std::move(address);
    }

    void LogOffExecute();
    void ExitExecute();

    // The patient-list search with the list's current settings.
    void search(const QString& text);
    // Unposts the summary of the list's current admission, asking for remarks.
    void UnpostExecute();
    // Opens the list's current admission in the editor (a double click on
    // the list). An admission already open is closed first.
    void ViewPatExecute();
    // The clinical-summary editor, created with the program.
    void setEditor(Tf_RFA* editor);
    // The admission the user works on: the editor's while it is open, else
    // the list's current one; none when the list is empty.
    AdmissionId currentAdmission() const;
    // Shows the unpost remarks dialog modally under the given caption; wired
    // by the program entry.
    std::function<std::optional<QString>(const QString& caption)> askUnpostRemarks;

    // The second connection, used only by the report window's referral letter.
    Database* reportDatabase() const { return reportDatabase_.get(); }

    QAction* actLogOff;
    QAction* actExit;
    QAction* actUsers;
    QAction* actSystemUpdate;
    // The eClaims menu, for users who may post summaries.
    QAction* actECF4Export;
    QAction* actECF4Check;
    QAction* actUnpost; // the list's pop-up item
    QAction* actViewPat;
    PatientList* patientList;
    QLabel* userPanel; // second panel of the status bar: "User : " and the name
    QTimer* tmr_Update;
    UpdateNotice* updateNotice;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectDatabases();
    void readCompanyInfo();
    void openAdmission(AdmissionId admission);
    bool openDespiteHolder(const RecordHolder& holder);
    void editorClosed();

    Tdm_1& dm_;
    Messages& messages_;
    const Clock& clock_;
    QString configPath_;
    bool started_ = false;
    std::unique_ptr<Database> reportDatabase_;
    std::unique_ptr<platform::HostAddress> hostAddress_ = platform::HostAddress::system();
    Tf_RFA* editor_ = nullptr;
};

} // namespace kiv
