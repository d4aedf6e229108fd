#pragma once

#include "admin/UserAccounts.h"

#include <QDialog>
#include <QIcon>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class QAction;

namespace kiv {

class DatasetGrid;
class Messages;
class Tdm_1;
class Tf_UserTemp;
struct Session;

// The list of active user accounts, for administrators: search by name, add
// and edit through the credentials dialog. Modeless beside the main window.
class Tf_Users : public QDialog {
    Q_OBJECT
public:
    Tf_Users(Tdm_1& dm, const Session& session, Tf_UserTemp& userTemp, Messages& messages,
             QWidget* parent = nullptr);

    // Loads the active accounts and shows the window.
    void showList();
    // Opens from `right` while it is enabled; closes when a login without
    // the right disables it, so the next user cannot keep using it.
    void followRight(QAction* right);
    // Lists the active accounts whose name contains the search box's text.
    void search();

    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnClose;
    QLineEdit* edtSearch;
    QToolButton* btnSearch;
    DatasetGrid* grid;
    QLabel* lblCount;

private:
    void btnAddClick();
    void btnEditClick();
    void editAccount();
    void showCount();

    Tdm_1& dm_;
    Tf_UserTemp& userTemp_;
    Messages& messages_;
    UserAccounts accounts_;
};

} // namespace kiv
