#pragma once

#include "data/Clock.h"
#include "data/Database.h"
#include "data/Session.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QTimer;

namespace kiv {

class Messages;
class Tdm_1;

// The main window: menus, status bar and the patient list; runs the start-up
// sequence when first shown and holds the session of the logged-in user.
class Tf_Main : public QMainWindow {
    Q_OBJECT
public:
    Tf_Main(Tdm_1& dm, Messages& messages, const Clock& clock, QWidget* parent = nullptr);
    ~Tf_Main() override;

    // Where config.txt is read from; the working directory by default.
    void setConfigPath(const QString& path) { configPath_ = path; }
    // Shows the login dialog modally; wired by the program entry.
    std::function<void()> runLogin;

    // The start-up sequence; false when the connection or the first query
    // failed, in which case the window stays without a session.
    bool startUp();
    bool started() const { return started_; }

    Session session;
    // The last admission opened in the editor; searches return the cursor to it.
    qint64 hospid = 0;

    // The second connection, used only by the report window's referral letter.
    Database* reportDatabase() const { return reportDatabase_.get(); }

    QAction* actLogOff;
    QAction* actExit;
    QAction* actUsers;
    QLabel* userPanel; // second panel of the status bar: "User : " and the name
    QTimer* tmr_Update;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectDatabases();
    void readCompanyInfo();

    Tdm_1& dm_;
    Messages& messages_;
    const Clock& clock_;
    QString configPath_;
    bool started_ = false;
    std::unique_ptr<Database> reportDatabase_;
};

} // namespace kiv
