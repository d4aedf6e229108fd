/*
 * Builds the manual drug entry dialog and passes its controls' events to ManualEntry, which holds
 * the rules for the pending qry_Drugs row. A FieldBinder binds the drug, generic, frequency and
 * route drop-downs to that row's fields. Quantity and cost are written by hand through writeNumber
 * and repainted by showNumbers whenever the dataset signals a change. Salt, strength, form, unit
 * and package are display-only lists filled from the library queries; the dialog points them at
 * the chosen medicine's codes. run shows the dialog: it prepares the entry, fills the lists and
 * sets dm_.meds, and it clears that flag and discards the pending row once the dialog closes.
 */
#include "ward/Meds.h"

#include "data/DataModule.h"
#include "ui/FieldBinder.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ui/TypingFilter.h"
#include "ui/WidthLimit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kiv {

namespace {

// Disabled, so the user cannot pick from it; only showCode moves its selection.
QComboBox* displayOnly(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEnabled(false);
    return box;
}

// A display-only list keyed by its code, compared as text: LIB_UNIT keys
// are numbers where the library holds them as text.
void fillList(QComboBox* box, const Query& list, const QString& codeField,
              const QString& textField) {
    box->clear();
    // Each item's data is the code as text, which is what showCode looks up with findData.
    for (int row = 0; row < list.rowCount(); ++row)
        box->addItem(list.value(row, textField).toString(),
                     list.text(row, codeField));
    // Empty until a medicine is chosen.
    box->setCurrentIndex(-1);
}

void showCode(QComboBox* box, const QString& code) {
    // An empty code leaves the box as it was; a code missing from the list makes findData return
    // -1, which clears the selection.
    if (!code.isEmpty())
        box->setCurrentIndex(box->findData(code));
}

QString chosenText(const QComboBox* box) {
    // A cleared box yields an empty string rather than leftover text, so descriptions() sends an
    // empty description for that drop-down.
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

Tf_Meds::Tf_Meds(Tdm_1& dm, Messages& messages, TypingFilter& typing, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , messages_(messages)
    , entry_(dm, messages, this)
    , binder_(new FieldBinder(*dm.qry_Drugs, this)) {
    setObjectName(QStringLiteral("f_Meds"));
    setWindowTitle(QStringLiteral("Drugs and Medicines"));

    auto* fields = createFields();
    auto* library = createLibraryBox();
    typing.watch(edtDescription);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    // With auto-default off, none of these buttons becomes the default when it takes focus, so
    // Enter in an editor does not press Save, Add or Save Generic.
    for (QPushButton* button : {btnSave, btnClose, btnAdd, btnSaveGeneric, btnCancelGeneric})
        button->setAutoDefault(false);

    // Wraps the handlers that reach the database in runSafely with this dialog's messages; Add,
    // Cancel and Close are connected without it.
    const auto safely = [this](void (Tf_Meds::*handler)()) {
        return [this, handler] {
            runSafely(messages_, this, [this, handler] { (this->*handler)(); });
        };
    };
    connect(cboDrug, &QComboBox::activated, this, safely(&Tf_Meds::cboDrugCloseUp));
    connect(btnSave, &QPushButton::clicked, this, safely(&Tf_Meds::btnSaveClick));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdd, &QPushButton::clicked, this, &Tf_Meds::btnAddClick);
    connect(btnCancelGeneric, &QPushButton::clicked, this, &Tf_Meds::btnCancelGenericClick);
    connect(btnSaveGeneric, &QPushButton::clicked, this, safely(&Tf_Meds::btnSaveGenericClick));
    connect(btnAddFreq, &QToolButton::clicked, this, [this] { addFrequency(); });
    connect(btnAddRoute, &QToolButton::clicked, this, [this] { addRoute(); });
    // Any reset, row change, current-row move or calculated-field change repaints quantity and
    // cost from the pending row.
    for (auto signal : {&Dataset::reset, &Dataset::calculatedChanged})
        connect(dm.qry_Drugs, signal, this, &Tf_Meds::showNumbers);
    connect(dm.qry_Drugs, &Dataset::rowChanged, this, &Tf_Meds::showNumbers);
    connect(dm.qry_Drugs, &Dataset::currentChanged, this, &Tf_Meds::showNumbers);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fields);
    layout->addWidget(library);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    normalState();
}

QWidget* Tf_Meds::createFields() {
    auto* box = new QWidget(this);
    cboDrug = new QComboBox(box);
    cboDrug->view()->setMinimumWidth(700);
    cboDrug->setMinimumWidth(360);
    binder_->bindLookup(cboDrug, QStringLiteral("DRUGCODE"), *dm_.brw_Medicine,
                        QStringLiteral("DRUGCODE"), QStringLiteral("DRUGDESCRIPTION"));
    // The library is long: a medicine is found by any part of its description
    // as it is typed, and chosen from the list that narrows.
    cboDrug->setEditable(true);
    // Typed text that matches no medicine is not added to the list, so only library codes reach
    // DRUGCODE.
    cboDrug->setInsertPolicy(QComboBox::NoInsert);
    cboDrug->completer()->setCompletionMode(QCompleter::PopupCompletion);
    cboDrug->completer()->setFilterMode(Qt::MatchContains);
    cboDrug->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    cboGeneric = displayOnly(box);
    binder_->bindLookup(cboGeneric, QStringLiteral("GENERIC"), *dm_.brw_Generic,
                        QStringLiteral("GENERICDESCRIPTION"), QStringLiteral("GENERICDESCRIPTION"));
    cboSalt = displayOnly(box);
    cboStrength = displayOnly(box);
    cboForm = displayOnly(box);
    cboUnit = displayOnly(box);
    cboPackage = displayOnly(box);
    spnQty = new QDoubleSpinBox(box);
    spnQty->setRange(0, 999999);
    // Each spin change is written straight into QTY of the pending row; showNumbers blocks this
    // signal when it sets the value.
    connect(spnQty, &QDoubleSpinBox::valueChanged, this,
            [this](double qty) { writeNumber("QTY", qty); });
    cboFreq = new QComboBox(box);
    cboFreq->view()->setMinimumWidth(200);
    binder_->bindLookup(cboFreq, QStringLiteral("FREQNAME"), *dm_.brw_Frequency,
                        QStringLiteral("NAME"), QStringLiteral("NAME"));
    cboRoute = new QComboBox(box);
    cboRoute->view()->setMinimumWidth(200);
    binder_->bindLookup(cboRoute, QStringLiteral("ROUTENAME"), *dm_.brw_Route,
                        QStringLiteral("NAME"), QStringLiteral("NAME"));
    btnAddFreq = new QToolButton(box);
    btnAddFreq->setText(QStringLiteral("+"));
    btnAddRoute = new QToolButton(box);
    btnAddRoute->setText(QStringLiteral("+"));
    edtCost = new QLineEdit(box);
    // Cost takes up to two decimals with a C-locale point, the same format showNumbers writes
    // back, so 12.5 shows as 12.50.
    auto* money = new QDoubleValidator(0, 999999999999.99, 2, edtCost);
    money->setNotation(QDoubleValidator::StandardNotation);
    money->setLocale(QLocale::c());
    edtCost->setValidator(money);
    // An emptied box writes a null COST rather than 0, so a blank cost and a zero cost stay
    // distinct on the row.
    connect(edtCost, &QLineEdit::textEdited, this, [this](const QString& text) {
        writeNumber("COST", text.trimmed().isEmpty() ? QVariant() : QVariant(text.toDouble()));
    });

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    auto line = [&](const QString& caption, std::initializer_list<QWidget*> widgets) {
        grid->addWidget(new QLabel(caption, box), row, 0);
        auto* parts = new QHBoxLayout;
        for (QWidget* widget : widgets)
            parts->addWidget(widget, qobject_cast<QToolButton*>(widget) ? 0 : 1);
        grid->addLayout(parts, row++, 1);
    };
    line(QStringLiteral("Drug Description :"), {cboDrug});
    line(QStringLiteral("Generic:"), {cboGeneric});
    line(QStringLiteral("Salt | Strength | Form:"), {cboSalt, cboStrength, cboForm});
    line(QStringLiteral("Unit | Package:"), {cboUnit, cboPackage});
    line(QStringLiteral("Qty. :"), {spnQty});
    line(QStringLiteral("Frequency | Route"), {cboFreq, btnAddFreq, cboRoute, btnAddRoute});
    line(QStringLiteral("Cost: (Php)"), {edtCost});
    return box;
}

QWidget* Tf_Meds::createLibraryBox() {
    auto* box = new QGroupBox(this);
    edtDescription = new QLineEdit(box);
    limitToWidth(edtDescription, 255);
    btnAdd = new QPushButton(QStringLiteral("&Add"), box);
    btnSaveGeneric = new QPushButton(QStringLiteral("&Save Generic"), box);
    btnCancelGeneric = new QPushButton(QStringLiteral("&Cancel"), box);
    lblHint = new QLabel(QStringLiteral("Description should be encoded in the ff. order: "
                                        "Generic/Salt/Strength/Form/Unit/Package"),
                         box);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edtDescription, 1);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnSaveGeneric);
    buttons->addWidget(btnCancelGeneric);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(lblHint);
    layout->addLayout(buttons);
    return box;
}

int Tf_Meds::run(AdmissionId admission) {
    admission_ = admission;
    // If prepare throws, the lines below are not reached: dm_.meds stays false and exec is not
    // called.
    entry_.prepare();
    fillDisplayLists();
    normalState();
    // The refresh comes after prepare, which has just started the pending row that the bound
    // drop-downs show.
    binder_->refresh();
    showNumbers();
    // dm_.meds is true only while exec runs; MedicineActions reads it to send added frequency and
    // route names to the pending row.
    dm_.meds = true;
    cboDrug->setFocus();
    const int result = exec();
    dm_.meds = false;
    // However the dialog ended, the pending row that was not saved is dropped.
    entry_.discard();
    return result;
}

void Tf_Meds::fillDisplayLists() {
    fillList(cboSalt, *dm_.brw_Salt, QStringLiteral("SALTCODE"), QStringLiteral("SALTDESCRIPTION"));
    fillList(cboStrength, *dm_.brw_Strength, QStringLiteral("STRENGTHCODE"),
             QStringLiteral("STRENGTHDESCRIPTION"));
    fillList(cboForm, *dm_.brw_Form, QStringLiteral("FORMCODE"), QStringLiteral("FORMDESCRIPTION"));
    fillList(cboUnit, *dm_.brw_Unit, QStringLiteral("UNITCODE"), QStringLiteral("UNITDESCRIPTION"));
    fillList(cboPackage, *dm_.brw_Package, QStringLiteral("PACKAGECODE"),
             QStringLiteral("PACKAGEDESCRIPTION"));
}

// The quantity and cost editors show the pending row's values; a null
// quantity shows as 0, so what is shown is what the save checks.
void Tf_Meds::showNumbers() {
    // Skips the repaint caused by writeNumber's own setValue, which would otherwise rewrite the
    // editor the user is typing in.
    if (writing_)
        return;
    const Dataset& pending = *dm_.qry_Drugs;
    const bool hasRow = pending.isOpen() && pending.currentRow() >= 0;
    const QVariant qty = hasRow ? pending.value(QStringLiteral("QTY")) : QVariant();
    const QVariant cost = hasRow ? pending.value(QStringLiteral("COST")) : QVariant();
    // Blocks valueChanged so that showing the value does not write it back through writeNumber.
    const QSignalBlocker blockQty(spnQty);
    spnQty->setValue(qty.toDouble());
    const QString costText =
        cost.isNull() ? QString() : QLocale::c().toString(cost.toDouble(), 'f', 2);
    // Text is replaced only when it differs in value or in blankness, so a typed "12." against a
    // COST of 12 is left alone and the cursor does not jump.
    if (edtCost->text().toDouble() != cost.toDouble() || edtCost->text().isEmpty() != cost.isNull())
        edtCost->setText(costText);
}

void Tf_Meds::writeNumber(const char* field, const QVariant& value) {
    Dataset& pending = *dm_.qry_Drugs;
    // With no open dataset or no current row the value is dropped.
    if (!pending.isOpen() || pending.currentRow() < 0)
        return;
    writing_ = true;
    if (!pending.isEditing())
        pending.edit();
    pending.setValue(QLatin1String(field), value);
    writing_ = false;
}

void Tf_Meds::cboDrugCloseUp() {
    // choose looks the code up in the library; an unknown code returns none and every display list
    // stays as it was.
    const auto codes = entry_.choose(dm_.qry_Drugs->value(QStringLiteral("DRUGCODE")).toString());
    if (!codes)
        return;
    showCode(cboSalt, codes->salt);
    showCode(cboStrength, codes->strength);
    showCode(cboForm, codes->form);
    showCode(cboUnit, codes->unit);
    showCode(cboPackage, codes->package);
}

ManualEntry::Descriptions Tf_Meds::descriptions() const {
    return {chosenText(cboStrength), chosenText(cboForm), chosenText(cboUnit),
            chosenText(cboPackage)};
}

void Tf_Meds::btnSaveClick() {
    // The result is not used: ManualEntry shows its own warnings and error box and starts the next
    // pending row itself.
    entry_.save(admission_, descriptions());
}

// Enters the mode for adding a library medicine; the drug drop-down stays locked until Save
// Generic or Cancel returns to normalState.
void Tf_Meds::btnAddClick() {
    edtDescription->clear();
    edtDescription->setEnabled(true);
    btnSaveGeneric->setEnabled(true);
    btnAdd->setEnabled(false);
    cboDrug->setEnabled(false);
    edtDescription->setFocus();
}

void Tf_Meds::btnCancelGenericClick() {
    edtDescription->clear();
    normalState();
}

// A refused write keeps the description and the box open for another try.
void Tf_Meds::btnSaveGenericClick() {
    const auto result = entry_.saveGeneric(edtDescription->text());
    if (result == ManualEntry::GenericResult::Refused)
        return;
    // A Blank result leaves the add mode without clearing the text; only a stored medicine clears
    // it.
    if (result == ManualEntry::GenericResult::Stored)
        edtDescription->clear();
    normalState();
}

// The state the dialog opens in: the description locked, and Add and the drug drop-down usable;
// Cancel is enabled in both modes.
void Tf_Meds::normalState() {
    edtDescription->setEnabled(false);
    btnSaveGeneric->setEnabled(false);
    btnAdd->setEnabled(true);
    cboDrug->setEnabled(true);
}

} // namespace kiv
