/*
 * Lists the admission's doctor's orders in a grid over qry_DocOrder, and adds or edits them
 * through the Tf_DoctorOrder dialog. Adding and editing both reload the fee physicians and the
 * signed-in user's physician status. They then put qry_DocOrder into append or edit mode and hand
 * over to editInDialog, which loops until the dialog is cancelled, the row is stored, or the store
 * is refused. After a store the grid is reloaded and placed on the stored order. enter() reloads
 * the list and disables adding while the summary is posted.
 */
#include "editor/DoctorsOrderPage.h"

#include "data/Clock.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/Session.h"
#include "data/SummaryGuards.h"
#include "data/WardFilters.h"
#include "editor/PageCompleteness.h"
#include "ui/DatasetGrid.h"
#include "ui/Marks.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ward/DoctorOrder.h"
#include "ward/OrderRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

namespace {

QList<DatasetModel::Column> orderColumns() {
    DatasetModel::Column date{QStringLiteral("DATEORDERED"), QStringLiteral("DATE")};
    date.format = [](const QVariant& value) {
        // A null date shows as an empty cell rather than a formatted null date.
        return value.isNull() ? QString() : value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    };
    DatasetModel::Column validated{QStringLiteral("VALIDATE"), QStringLiteral("VALIDATED"),
                                   Qt::AlignCenter};
    validated.decoration = [tick = marks::tick(), cross = marks::cross()](const QVariant& value) {
        // Only "Y", after trimming, shows the tick; anything else, null included, shows the cross.
        // Both icons are made once, when the columns are built.
        return QVariant(value.toString().trimmed() == QLatin1String("Y") ? tick : cross);
    };
    return {date,
            {QStringLiteral("DOCTORSORDER"), QStringLiteral("DOCTORS ORDER")},
            {QStringLiteral("ORDEREDBYNAME"), QStringLiteral("ORDERED BY")},
            {QStringLiteral("CREATEDBYNAME"), QStringLiteral("CREATED BY")},
            validated};
}

} // namespace

DoctorsOrderPage::DoctorsOrderPage(EditorContext& context, const Session& session,
                                   const Clock& clock, QWidget* parent)
    : EditorPage(context, parent)
    , session_(session)
    , clock_(clock) {
    grid = new DatasetGrid(this);
    grid->setDatasetModel(new DatasetModel(*context_.dm.qry_DocOrder, orderColumns(), grid));
    grid->setWrapRows(true);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Column 1, the order text, takes the spare width, while the other columns keep user-set
    // widths.
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionsClickable(false);
    btnAdd = new QPushButton(QStringLiteral("&Add Doctors Order"), this);
    btnEdit = new QPushButton(QStringLiteral("&Edit Doctors Order"), this);
    f_DoctorOrder = new Tf_DoctorOrder(context_.dm, context_.messages, context_.typing, this);

    // Turns a member operation into a slot whose failures runSafely handles with the page's
    // messages, for the buttons and the double click alike.
    const auto safely = [this](void (DoctorsOrderPage::*operation)()) {
        return [this, operation] {
            runSafely(context_.messages, this, [this, operation] { (this->*operation)(); });
        };
    };
    connect(btnAdd, &QPushButton::clicked, this, safely(&DoctorsOrderPage::AddOrderExecute));
    connect(btnEdit, &QPushButton::clicked, this, safely(&DoctorsOrderPage::editOrderExecute));
    connect(grid, &QAbstractItemView::doubleClicked, this,
            safely(&DoctorsOrderPage::editOrderExecute));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnEdit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(grid, 1);
}

QWidget* DoctorsOrderPage::firstField() const {
    return grid;
}

void DoctorsOrderPage::enter() {
    btnAdd->setEnabled(!isPosted());
    search(1);
}

void DoctorsOrderPage::search(int) {
    EditableQuery& orders = *context_.dm.qry_DocOrder;
    orders.reopen(filters::doctorsOrders(context_.admission));
}

// The signed-in user's account, read afresh: whether it names a physician.
bool DoctorsOrderPage::isPhysician() {
    Query& user = *context_.dm.brw_user1;
    user.reopen(filters::byId(session_.userid));
    // An account that cannot be found counts as not a physician.
    return !user.isEmpty() && orders::isPhysician(user.value(0, QStringLiteral("PFID")));
}

void DoctorsOrderPage::reloadPhysicians() {
    Query& physicians = *context_.dm.brw_PFList;
    physicians.reopen(filters::feeRecords(context_.admission));
}

void DoctorsOrderPage::AddOrderExecute() {
    reloadPhysicians();
    const bool physician = isPhysician();
    EditableQuery& order = *context_.dm.qry_DocOrder;
    f_DoctorOrder->setWindowTitle(QStringLiteral("New Doctors Order"));
    // The new row exists before startNew fills its defaults. The created stamp waits until the
    // dialog is accepted.
    order.append();
    orders::startNew(order, physician, clock_.now());
    const bool stored = editInDialog(physician, [this](EditableQuery& row) {
        orders::stampCreated(row, context_.admission, session_.userid, context_.dm.serverTime());
    });
    if (stored)
        showStored(order.value(QStringLiteral("ID")));
}

void DoctorsOrderPage::editOrderExecute() {
    reloadPhysicians();
    EditableQuery& order = *context_.dm.qry_DocOrder;
    if (order.isEmpty())
        return;
    const bool physician = isPhysician();
    // The ID is read before editing, because showStored needs it to find the row again after the
    // reload.
    const QVariant id = order.value(QStringLiteral("ID"));
    order.edit();
    f_DoctorOrder->setWindowTitle(QStringLiteral("Update Doctors Order"));
    const bool stored = editInDialog(physician, [this](EditableQuery& row) {
        orders::stampUpdated(row, session_.userid, context_.dm.serverTime());
    });
    if (stored)
        showStored(id);
}

bool DoctorsOrderPage::editInDialog(bool physician,
                                    const std::function<void(EditableQuery&)>& stamp) {
    EditableQuery& order = *context_.dm.qry_DocOrder;
    for (;;) {
        // Cancelling drops both the pending edit and the cached updates, so no half-entered order
        // remains in qry_DocOrder.
        if (f_DoctorOrder->run(isPosted(), physician) != QDialog::Accepted) {
            order.cancel();
            order.cancelUpdates();
            return false;
        }
        try {
            stamp(order);
            order.post();
            // The change is applied together with unpostedGuard. A PostedElsewhere refusal
            // discards the order's updates, is shown to the user, and ends the loop without a
            // store.
            applyTogether({&order}, unpostedGuard(context_.dm, context_.admission));
            return true;
        } catch (const PostedElsewhere& refusal) {
            order.cancelUpdates();
            showPostedElsewhere(context_, this, refusal);
            return false;
        } catch (const DatabaseError& error) {
            context_.messages.error(this, error.text());
            // Any other database error keeps the entered values. The row goes back into edit and
            // the dialog opens again.
            order.edit();
        }
    }
}

// The list shows what the database holds, with the order just saved as the
// current row.
void DoctorsOrderPage::showStored(const QVariant& id) {
    search(1);
    // When the ID is still null, the grid keeps whatever position the reload leaves it on.
    if (!id.isNull())
        context_.dm.qry_DocOrder->locate(QStringLiteral("ID"), id);
}

bool DoctorsOrderPage::isComplete() {
    return completeness().courseInTheWard(context_.admission, window());
}

} // namespace kiv
