/*
 * The modeless Users window. It shows a grid over qry_User with a search box and Add and Edit
 * buttons, all driving UserAccounts and the shared credentials dialog. Every dataset action runs
 * through runSafely, which shows any error over the chosen window and returns false. Add or Edit
 * begins a row and then opens the credentials dialog. Closing that dialog without a save cancels
 * the row, while a save runs the search again. The count label follows every reset of qry_User.
 */
#include "admin/Users.h"

#include "admin/UserTemp.h"
#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "ui/DatasetGrid.h"
#include "ui/Marks.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kiv {

namespace {

// A column of green ticks and red crosses.
DatasetModel::Column markColumn(const QString& field, const QString& caption,
                                bool (*isYes)(const QVariant&))
{
    DatasetModel::Column column{field, caption, Qt::AlignCenter};
    // The icons are fetched once, when the column is built, and not for each cell.
    column.decoration = [isYes, tick = marks::tick(), cross = marks::cross()](const QVariant& v) {
        return QVariant(isYes(v) ? tick : cross);
    };
    return column;
}

QList<DatasetModel::Column> accountColumns()
{
    return {
        {QStringLiteral("LOGINNAME"), QStringLiteral("USER NAME")},
        {QStringLiteral("NAME"), QStringLiteral("NAME")},
        markColumn(QStringLiteral("ISDOCTOR"), QStringLiteral("DOCTOR"),
                   [](const QVariant& isDoctor) { return isDoctor.toBool(); }),
        markColumn(QStringLiteral("PHARMACYACCESS"), QStringLiteral("RX ACCESS"),
                   [](const QVariant& access) {
                       // Surrounding spaces are ignored, so " Y" shows a tick. The match is
                       // case-sensitive, so "y" shows a cross.
                       return access.toString().trimmed() == QLatin1String("Y");
                   }),
    };
}

} // namespace

Tf_Users::Tf_Users(Tdm_1& dm, const Session& session, Tf_UserTemp& userTemp, Messages& messages,
                   QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , userTemp_(userTemp)
    , messages_(messages)
    , accounts_(dm, session)
{
    setObjectName(QStringLiteral("f_Users"));
    setWindowTitle(QStringLiteral("Users"));

    btnAdd = new QPushButton(QStringLiteral("&Add"), this);
    btnEdit = new QPushButton(QStringLiteral("&Edit"), this);
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    // Enter in the search box must not press a button.
    for (QPushButton* button : {btnAdd, btnEdit, btnClose})
        button->setAutoDefault(false);
    connect(btnAdd, &QPushButton::clicked, this, &Tf_Users::btnAddClick);
    connect(btnEdit, &QPushButton::clicked, this, &Tf_Users::btnEditClick);
    // close() rather than reject(), as the window is modeless.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    edtSearch = new QLineEdit(this);
    btnSearch = new QToolButton(this);
    btnSearch->setIcon(marks::magnifier());
    btnSearch->setToolTip(QStringLiteral("Search"));
    connect(btnSearch, &QToolButton::clicked, this, &Tf_Users::search);

    grid = new DatasetGrid(this);
    grid->setDatasetModel(new DatasetModel(*dm_.qry_User, accountColumns(), grid));
    grid->setEmptyText(QStringLiteral("No Display To Display"));
    grid->setColumnWidth(0, 110);
    grid->setColumnWidth(1, 260);
    grid->setColumnWidth(2, 70);
    grid->horizontalHeader()->setStretchLastSection(true);
    // A double-click edits the current account, the same as "&Edit".
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tf_Users::btnEditClick);

    lblCount = new QLabel(this);
    // A reset follows every reload, whether from opening the list, a search or the search after a
    // save.
    connect(dm_.qry_User, &Dataset::reset, this, &Tf_Users::showCount);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnClose);
    buttons->addStretch();
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search:"), this));
    searchRow->addWidget(edtSearch, 1);
    searchRow->addWidget(btnSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(searchRow);
    layout->addWidget(grid, 1);
    layout->addWidget(lblCount);
    setFixedSize(560, 480);
}

void Tf_Users::followRight(QAction* right)
{
    connect(right, &QAction::triggered, this, &Tf_Users::showList);
    connect(right, &QAction::enabledChanged, this, [this](bool enabled) {
        if (!enabled)
            close();
    });
}

void Tf_Users::showList()
{
    // Until the list is on screen its boxes belong to the main window.
    QWidget* owner = isVisible() ? this : parentWidget();
    // The window is shown only when the accounts loaded. On failure the error box appears and the
    // window stays as it was.
    if (!runSafely(messages_, owner, [this] { accounts_.openList(); }))
        return;
    setWindowTitle(QStringLiteral("Users"));
    show();
    raise();
    activateWindow();
}

void Tf_Users::search()
{
    runSafely(messages_, this, [this] { accounts_.search(edtSearch->text()); });
}

void Tf_Users::btnAddClick()
{
    bool begun = false;
    // An account is edited only when runSafely succeeded and the row was actually begun.
    if (runSafely(messages_, this, [&] { begun = accounts_.beginAdd(); }) && begun)
        editAccount();
}

void Tf_Users::btnEditClick()
{
    bool begun = false;
    if (runSafely(messages_, this, [&] { begun = accounts_.beginEdit(); }) && begun)
        editAccount();
}

// A refused save shows the error over the credentials, which stay open with
// what was typed; closing them drops the row, so no later save can write it.
void Tf_Users::editAccount()
{
    const bool saved = userTemp_.editRow(
        [this] { return runSafely(messages_, &userTemp_, [this] { accounts_.save(); }); });
    if (!saved) {
        // Closing without a save drops the new or changed row, including one the database refused.
        accounts_.cancel();
        return;
    }
    // Reloads the list with the current search text, so the saved account shows its new values.
    search();
}

// The footer under the first column counts the rows.
void Tf_Users::showCount()
{
    const Dataset& accounts = *dm_.qry_User;
    // The label is empty while the list is closed.
    lblCount->setText(accounts.isOpen() ? rules::countText(accounts.rowCount()) : QString());
}

} // namespace kiv
