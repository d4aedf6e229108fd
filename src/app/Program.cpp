/*
 * Starts the ward program, or runs a command-line task instead when the arguments ask for one.
 * runProgram reads the local time zone, names the application and lets the command line claim the
 * run. Otherwise it creates the QApplication, applies the Fusion style when available, builds
 * every window in Windows, and shows the main window maximized until the event loop ends. Windows
 * creates all dialogs around one data module and one clock, then wires the main window's callbacks
 * and actions to them. Its config is read from disk each time it is asked for.
 */
#include "app/Program.h"

#include "admin/UnpostRemarks.h"
#include "admin/UserTemp.h"
#include "admin/Users.h"
#include "app/ChangePassword.h"
#include "app/CommandLine.h"
#include "app/EditorAssembly.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Version.h"
#include "claims/AttachmentEncryption.h"
#include "claims/ECF4Check.h"
#include "claims/ECF4Export.h"
#include "data/Config.h"
#include "data/DataModule.h"
#include "ui/Messages.h"
#include "ui/Progress.h"

#include <QAction>
#include <QApplication>
#include <QStyleFactory>

namespace kiv {

namespace {

// The windows of the program, each created once, in this order, and kept
// until the process ends.
struct Windows {
    // Members are built in declaration order, not list order, so clock and dm_1 exist before
    // f_Main is handed them, although this list never names them.
    explicit Windows(Messages& messages)
        : f_Main(dm_1, messages, clock)
        , f_ChangePassword(messages, &f_Main)
        , f_Login(dm_1, f_Main, f_ChangePassword, messages, &f_Main)
        , f_Progress(&f_Main)
        // f_UserTemp comes later in the order; f_Users only keeps the reference.
        , f_Users(dm_1, f_Main.session, f_UserTemp, messages, &f_Main)
        , f_UserTemp(dm_1, &f_Main)
        , f_UnpostRemarks(messages)
        , editor(
              dm_1, messages, f_Main.session, clock, [this] { return f_Main.GetIPAddress(); },
              FormImages::fromConfig(QString::fromLatin1(Config::fileName)),
              [&messages](const report::Document& document, QWidget* parent) {
                  // Captures messages by reference; runProgram declares messages before windows,
                  // so it outlives every window that can call this.
                  showPreview(document, messages, parent);
              })
        , f_ECF4Export(
              dm_1, messages, clock, [this] { return certificationId(); },
              [this] { return f_Main.session.username; },
              [this] { return AttachmentSettings::fromConfig(config()); }, &f_Main)
        , f_ECF4Check(dm_1, messages, clock, &f_Main) {
        // Wiring waits for the body because each member is constructed by now, so the lambdas
        // capturing this never reach an unbuilt window.
        f_Main.setEditor(&editor.f_RFA);
        editor.f_RFA.runOverrideLogin = [this] { f_Login.execForOverride(); };
        f_Login.setWindowTitle(version::loginCaption());
        f_Main.runLogin = [this] { f_Login.exec(); };
        f_Users.followRight(f_Main.actUsers);
        // The main window asks for unposting remarks through this box and receives its answer
        // unchanged.
        f_Main.askUnpostRemarks = [this](const QString& caption) {
            return f_UnpostRemarks.ask(caption);
        };
        // The export learns the admission selected at the moment of the click before its modal
        // dialog opens; the connection ends if f_ECF4Export is destroyed.
        QObject::connect(f_Main.actECF4Export, &QAction::triggered, &f_ECF4Export, [this] {
            f_ECF4Export.start(f_Main.currentAdmission());
            f_ECF4Export.exec();
        });
        QObject::connect(f_Main.actECF4Check, &QAction::triggered, &f_ECF4Check, &QDialog::exec);
    }
    // Read when a file is exported, so an edit of config.txt needs no restart.
    QString certificationId() const { return config().certificationId; }
    // A fresh Config filled from the file at the main window's configPath on every call, so each
    // export sees the file as it is now.
    Config config() const {
        Config config;
        Config::readFile(f_Main.configPath(), config);
        return config;
    }
    // Declared ahead of dm_1 and f_Main so that it is constructed before the windows that take it.
    Clock clock;
    Tdm_1 dm_1;
    Tf_Main f_Main;
    Tf_ChangePassword f_ChangePassword;
    Tf_Login f_Login;
    Tf_Progress f_Progress;
    Tf_Users f_Users;
    Tf_UserTemp f_UserTemp;
    // Parentless, so that it opens centred on the desktop.
    Tf_UnpostRemarks f_UnpostRemarks;
    EditorAssembly editor;
    Tf_ECF4Export f_ECF4Export;
    Tf_ECF4Check f_ECF4Check;
};

} // namespace

int runProgram(int argc, char* argv[])
{
    readLocalTimeZoneOnce();
    QCoreApplication::setApplicationName(QStringLiteral("KIV"));
    // A task ends the process with its own exit code before any QApplication exists, so it runs
    // without the GUI.
    if (const std::optional<int> exitCode = runCommandLineTask(argc, argv))
        return *exitCode;

    // The QApplication must exist before any widget, so the windows are built only after it.
    QApplication application(argc, argv);
    // The wards' familiar flat look where the platform offers it.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // Declared before windows, so it is destroyed after them.
    BoxMessages messages;
    Windows windows(messages);
    windows.f_Main.showMaximized();
    return application.exec();
}

} // namespace kiv
