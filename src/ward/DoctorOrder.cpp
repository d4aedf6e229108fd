/*
 * Edits the order row of qry_DocOrder through a FieldBinder that ties each control to a field of
 * the row. run() records whether the summary is posted and whether the user is a physician.
 * FormShow then refills the order-type table, refreshes the controls, locks them when posted and
 * applies the save rule. manageui reapplies that rule after focus changes, date changes, validate
 * clicks and Ctrl+Enter, so "&Save" follows the row.
 */
#include "ward/DoctorOrder.h"

#include "data/DataModule.h"
#include "ui/DateEdit.h"
#include "ui/FieldBinder.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ui/TypingFilter.h"
#include "ward/OrderRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kiv {

Tf_DoctorOrder::Tf_DoctorOrder(Tdm_1& dm, Messages& messages, TypingFilter& typing, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , messages_(messages)
    , binder_(new FieldBinder(*dm.qry_DocOrder, this)) {
    setObjectName(QStringLiteral("f_DoctorOrder"));
    mmoOrder = new QPlainTextEdit(this);
    mmoOrder->setObjectName(QStringLiteral("DOCTORSORDER"));
    mmoOrder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of going into the order text.
    mmoOrder->setTabChangesFocus(true);
    typing.watch(mmoOrder);
    dtpOrdered = new DateEdit(this);
    dtpOrdered->setObjectName(QStringLiteral("DATEORDERED"));
    cboRequestedBy = new QComboBox(this);
    cboRequestedBy->setObjectName(QStringLiteral("ORDERREQUESTEDBY"));
    cboRequestedBy->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    chkValidate = new QCheckBox(QStringLiteral("VALIDATE"), this);
    dtpValidated = new DateEdit(this);
    dtpValidated->setObjectName(QStringLiteral("ORDERVALIDATEDDATETIME"));
    cboOrderType = new QComboBox(this);
    cboOrderType->setObjectName(QStringLiteral("ORDERTYPE"));
    // The order type is shown but not chosen here; FormShow fills its lookup table.
    cboOrderType->setEnabled(false);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Enter belongs to the order text; Ctrl+Enter saves.
    for (QPushButton* button : {btnSave, btnCancel})
        button->setAutoDefault(false);

    binder_->bindMemo(mmoOrder, QStringLiteral("DOCTORSORDER"), FieldBinder::CharCase::Upper);
    binder_->bindDate(dtpOrdered, QStringLiteral("DATEORDERED"));
    // The row stores the physician's PHYSICIANSLISTID while the box shows DRNAME; the order type
    // likewise stores TYPE, "P" or "D", and shows the ORDER text.
    binder_->bindLookup(cboRequestedBy, QStringLiteral("ORDERREQUESTEDBY"), *dm.brw_PFList,
                        QStringLiteral("PHYSICIANSLISTID"), QStringLiteral("DRNAME"));
    binder_->bindFlag(chkValidate, QStringLiteral("VALIDATE"));
    binder_->bindDate(dtpValidated, QStringLiteral("ORDERVALIDATEDDATETIME"));
    binder_->bindLookup(cboOrderType, QStringLiteral("ORDERTYPE"), *dm.tb_OrderType,
                        QStringLiteral("TYPE"), QStringLiteral("ORDER"));

    // The save rule follows every field as it is left; a date typed whole is
    // set only as its editor is left, hence its own signal. An emptied date
    // disables "&Save" at once: it may be reached by its key before leaving.
    mmoOrder->installEventFilter(this);
    cboRequestedBy->installEventFilter(this);
    for (DateEdit* date : {dtpOrdered, dtpValidated}) {
        connect(date, &DateEdit::editingFinished, this, &Tf_DoctorOrder::manageui);
        connect(date, &DateEdit::dateChanged, this, &Tf_DoctorOrder::manageui);
    }
    // clicked comes from a click, not from setting the box's state, so the rule runs only for a
    // tick or untick.
    connect(chkValidate, &QCheckBox::clicked, this,
            [this] { runSafely(messages_, this, [this] { chkValidateClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return and the keypad's Enter, both with Ctrl, go through saveByKey, never straight to the
    // button.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &Tf_DoctorOrder::saveByKey);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("DATE ORDERED"), this), 0, 0);
    fields->addWidget(dtpOrdered, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("REQUESTED BY"), this), 1, 0);
    fields->addWidget(cboRequestedBy, 1, 1, 1, 2);
    fields->addWidget(chkValidate, 2, 0);
    fields->addWidget(dtpValidated, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("ORDER TYPE"), this), 3, 0);
    fields->addWidget(cboOrderType, 3, 1, 1, 2);
    fields->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DOCTORS ORDER :"), this));
    layout->addWidget(mmoOrder, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, 420);
}

int Tf_DoctorOrder::run(bool posted, bool physician) {
    // Set before FormShow, which locks the controls by posted_.
    posted_ = posted;
    physician_ = physician;
    FormShow();
    return exec();
}

void Tf_DoctorOrder::FormShow() {
    MemTable& types = *dm_.tb_OrderType;
    // Emptied first, so a second showing does not list each type twice.
    types.emptyTable();
    for (const auto& [order, type] :
         {std::pair{"PHONE ORDER", "P"}, std::pair{"DOCTOR'S ORDER", "D"}}) {
        types.append();
        types.setValue(QStringLiteral("ORDER"), QString::fromLatin1(order));
        types.setValue(QStringLiteral("TYPE"), QString::fromLatin1(type));
        types.post();
    }
    // Refreshed only after the types exist, so the ORDERTYPE lookup can find the row's value.
    binder_->refresh();
    raise();
    activateWindow();
    // Cancel stays enabled on a posted summary, so the dialog can still be left; the order type
    // box is disabled in any case.
    for (QWidget* field : {static_cast<QWidget*>(cboRequestedBy),
                           static_cast<QWidget*>(chkValidate), static_cast<QWidget*>(dtpOrdered),
                           static_cast<QWidget*>(dtpValidated), static_cast<QWidget*>(btnSave)})
        field->setEnabled(!posted_);
    // Read-only rather than disabled, so a posted order can still be scrolled and copied.
    mmoOrder->setReadOnly(posted_);
    applyTextLook();
    manageui();
    mmoOrder->setFocus();
    mmoOrder->moveCursor(QTextCursor::End);
}

void Tf_DoctorOrder::manageui() {
    btnSave->setEnabled(orders::canSave(*dm_.qry_DocOrder, posted_));
}

// An empty order text keeps the application's look, a written one the
// platform's own, so an order not yet written stands out.
void Tf_DoctorOrder::applyTextLook() {
    const bool empty = mmoOrder->toPlainText().trimmed().isEmpty();
    // Starts from the application's palette each time, so the empty look does not stay once text
    // is written.
    QPalette look = QApplication::palette(mmoOrder);
    if (empty)
        look.setColor(QPalette::Base, look.color(QPalette::AlternateBase));
    mmoOrder->setPalette(look);
}

void Tf_DoctorOrder::chkValidateClick() {
    const auto outcome =
        orders::validateClicked(*dm_.qry_DocOrder, physician_, [this] { return dm_.serverTime(); });
    // A refused tick is only reported; manageui runs for every outcome, as the row's validation
    // fields may have changed.
    if (outcome == orders::Validation::Refused)
        messages_.information(this, orders::notAllowedText());
    manageui();
}

// Ctrl+Enter saves what "&Save" would: the rule runs first, as leaving the
// text would run it.
void Tf_DoctorOrder::saveByKey() {
    applyTextLook();
    manageui();
    // Checked after manageui, so a posted order or one the rule refuses is not saved; click() then
    // accepts as a mouse click would.
    if (btnSave->isEnabled())
        btnSave->click();
}

bool Tf_DoctorOrder::eventFilter(QObject* watched, QEvent* event) {
    // Only the order text and the requested-by box are watched; the event is passed on, so the
    // focus change itself goes ahead.
    if (event->type() == QEvent::FocusOut) {
        if (watched == mmoOrder)
            applyTextLook();
        manageui();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kiv
