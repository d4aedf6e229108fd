/*
 * Builds the reason-for-admission page and keeps its fields in step with two datasets: the chief
 * complaint is bound to the admission row, and every other field to the summary row, each through
 * its own FieldBinder. enter() is the page's refresh: it branches on the posting state, enables
 * fields and sets required marks from the rows' current values, then emits refreshed. Clicking a
 * past-history box or "Others", or leaving the Others text, runs composePastHistory. That
 * refreshes the page, then writes the composed conditions back into the summary row. Leaving the
 * memos or the OB/GYN fields only refreshes the page.
 */
#include "editor/ReasonPage.h"

#include "data/SummaryDatasets.h"
#include "editor/ObGynHistory.h"
#include "editor/PageCompleteness.h"
#include "editor/PageFields.h"
#include "editor/PastHistory.h"
#include "ui/DateEdit.h"
#include "ui/FieldBinder.h"
#include "ui/RequiredMark.h"
#include "ui/TabOrder.h"
#include "ui/TypingFilter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kiv {

namespace {

// The conditions run down the columns in form order, as the form's checklists do.
constexpr int pastHistoryRows = 6;

// The height fits exactly `lines` text lines plus both frame edges and 8 pixels of padding. For
// example, with a line spacing of 16 and a frame width of 1, three lines give 16*3 + 2 + 8 = 58
// pixels.
QPlainTextEdit* memo(QWidget* parent, int lines) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true); // Tab moves on; ward staff fill the page by keyboard
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 2 * edit->frameWidth() + 8);
    return edit;
}

// Text made only of spaces or newlines counts as blank, so the field keeps its required mark.
bool isBlank(const QPlainTextEdit* edit) {
    return edit->toPlainText().trimmed().isEmpty();
}
bool isBlank(const QLineEdit* edit) {
    return edit->text().trimmed().isEmpty();
}

} // namespace

ReasonPage::ReasonPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent)
    , summary_(new FieldBinder(*context.summary().qry_RFA, this))
    , admission_(new FieldBinder(*context.summary().qry_HospRec, this)) {
    mmoChiefComplaint = memo(this, 3);
    mmoPresentIllness = memo(this, 8);
    bindField(*admission_, mmoChiefComplaint, QStringLiteral("CHIEFCOMPLAINT"));
    bindField(*summary_, mmoPresentIllness, QStringLiteral("HISTORYOFPRESENTILLNESS"));

    auto* pastBox = new QGroupBox(QStringLiteral("Pertinent Past Medical History"), this);
    auto* pastGrid = new QGridLayout(pastBox);
    const auto& conditions = pastHistory::conditions();
    // Boxes fill each column top to bottom: index i goes to row i % 6, column i / 6, so i = 7
    // lands at row 1, column 1.
    for (int i = 0; i < int(conditions.size()); ++i) {
        auto* box = new QCheckBox(conditions[size_t(i)].caption, pastBox);
        bindField(*summary_, box, conditions[size_t(i)].column);
        // clicked fires only on a user click, not when the binder sets the box's state, so loading
        // a row does not compose.
        connect(box, &QCheckBox::clicked, this, &ReasonPage::composePastHistory);
        pastGrid->addWidget(box, i % pastHistoryRows, i / pastHistoryRows);
        chkPastHistory << box;
    }
    chkPastOthers = new QCheckBox(QStringLiteral("Others"), pastBox);
    bindField(*summary_, chkPastOthers, pastHistory::othersColumn);
    connect(chkPastOthers, &QCheckBox::clicked, this, &ReasonPage::composePastHistory);
    edtPastOthers = new QLineEdit(pastBox);
    bindField(*summary_, edtPastOthers, pastHistory::othersTextColumn);
    auto* othersRow = new QHBoxLayout;
    othersRow->addWidget(chkPastOthers);
    othersRow->addWidget(edtPastOthers, 1);
    // The Others row sits below the six condition rows, and a column span of -1 stretches it to
    // the grid's right edge.
    pastGrid->addLayout(othersRow, pastHistoryRows, 0, 1, -1);

    // "NOT APPLICABLE" leads its group: it decides whether the fields after
    // it can be typed into, so Tab reaches it first.
    auto* obBox = new QGroupBox(QStringLiteral("OB/GYN History"), this);
    auto* obGrid = new QGridLayout(obBox);
    chkNotApplicable = new QCheckBox(QStringLiteral("NOT APPLICABLE"), obBox);
    bindField(*summary_, chkNotApplicable, obGynHistory::notApplicableColumn);
    // Ticking runs the refresh at once, which empties and disables the OB/GYN fields.
    connect(chkNotApplicable, &QCheckBox::clicked, this, &ReasonPage::enter);
    obGrid->addWidget(chkNotApplicable, 1, 0);
    // Column 0 holds NOT APPLICABLE, so the numbers start at column 1, each caption in row 0 above
    // its field in row 1; LMP takes the column after the last number.
    int column = 1;
    for (const auto& number : obGynHistory::numbers()) {
        auto* edit = new QLineEdit(obBox);
        bindField(*summary_, edit, number.column);
        obGrid->addWidget(new QLabel(number.caption, obBox), 0, column);
        obGrid->addWidget(edit, 1, column++);
        edtObGyn << edit;
    }
    dtpLMP = new DateEdit(obBox);
    bindField(*summary_, dtpLMP, obGynHistory::lmpColumn);
    obGrid->addWidget(new QLabel(QStringLiteral("LAST MENSTRUATION PERIOD"), obBox), 0, column);
    obGrid->addWidget(dtpLMP, 1, column);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Chief Complaint"), this));
    layout->addWidget(mmoChiefComplaint);
    layout->addWidget(new QLabel(QStringLiteral("History of Present Illness"), this));
    layout->addWidget(mmoPresentIllness);
    layout->addWidget(pastBox);
    layout->addWidget(obBox);
    layout->addStretch(1);

    QList<QWidget*> chain{mmoChiefComplaint, mmoPresentIllness};
    for (QCheckBox* box : chkPastHistory)
        chain << box;
    chain << chkPastOthers << edtPastOthers << chkNotApplicable << obGynFields();
    setTabChain(chain);

    context.typing.watch(mmoChiefComplaint);
    context.typing.watch(mmoPresentIllness);
    context.typing.watch(edtPastOthers);
    for (QLineEdit* edit : edtObGyn)
        context.typing.watch(edit);

    // edtPastOthers is filtered but left out of this list, so eventFilter can compose for it
    // instead of only refreshing.
    refreshOnLeave_ << mmoChiefComplaint << mmoPresentIllness << obGynFields();
    for (QWidget* field : refreshOnLeave_)
        field->installEventFilter(this);
    edtPastOthers->installEventFilter(this);
}

QWidget* ReasonPage::firstField() const {
    return mmoChiefComplaint;
}

QList<QWidget*> ReasonPage::obGynFields() const {
    QList<QWidget*> fields;
    for (QLineEdit* edit : edtObGyn)
        fields << edit;
    fields << dtpLMP;
    return fields;
}

void ReasonPage::enter() {
    const bool posted = isPosted();
    if (posted)
        refreshPosted();
    else
        refreshUnposted();
    // Neither helper touches the condition boxes, so their enabled state is set here for both
    // branches.
    for (QCheckBox* box : chkPastHistory)
        box->setEnabled(!posted);
    emit refreshed(posted);
}

void ReasonPage::refreshUnposted() {
    Dataset& summary = *context_.summary().qry_RFA;
    for (QPlainTextEdit* edit : {mmoChiefComplaint, mmoPresentIllness}) {
        edit->setEnabled(true);
        setRequiredMark(edit, isBlank(edit));
    }
    chkNotApplicable->setEnabled(true);

    chkPastOthers->setEnabled(true);
    // The Others text is editable only while its column holds "Y", and required only when ticked
    // and blank.
    const bool others = summary.text(pastHistory::othersColumn) == QLatin1String("Y");
    edtPastOthers->setEnabled(others); // unticked keeps its text
    setRequiredMark(edtPastOthers, others && isBlank(edtPastOthers));

    // While NOT APPLICABLE is set, every refresh empties the row's OB/GYN values; the return skips
    // the enabling below.
    if (obGynHistory::isNotApplicable(summary)) {
        obGynHistory::clear(summary);
        for (QWidget* field : obGynFields()) {
            setRequiredMark(field, false);
            field->setEnabled(false);
        }
        return;
    }
    for (QLineEdit* edit : edtObGyn) {
        edit->setEnabled(true);
        setRequiredMark(edit, isBlank(edit));
    }
    dtpLMP->setEnabled(true);
    // The LMP mark comes from the dataset value being null, not from what the date widget shows.
    setRequiredMark(dtpLMP, summary.value(obGynHistory::lmpColumn).isNull());
}

void ReasonPage::refreshPosted() {
    QList<QWidget*> fields{mmoChiefComplaint, mmoPresentIllness, chkNotApplicable, chkPastOthers,
                           edtPastOthers};
    fields << obGynFields();
    // A posted summary is read-only: no field of it is asked for any more,
    // whatever a summary shown before it left marked.
    for (QWidget* field : fields) {
        field->setEnabled(false);
        setRequiredMark(field, false);
    }
}

void ReasonPage::composePastHistory() {
    enter();
    Dataset& summary = *context_.summary().qry_RFA;
    // Outside an edit the composition is skipped, but the refresh above has still run.
    if (summary.isEditing())
        summary.setValue(pastHistory::composedColumn, pastHistory::compose(summary));
}

bool ReasonPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtPastOthers)
            composePastHistory();
        else if (refreshOnLeave_.contains(qobject_cast<QWidget*>(watched)))
            enter();
    }
    // The event is always passed on to EditorPage's filter; this page never consumes a focus
    // change.
    return EditorPage::eventFilter(watched, event);
}

bool ReasonPage::isComplete() {
    // Completeness is decided by the shared check for this page, which is given the page's
    // top-level window.
    return completeness().reasonForAdmission(window());
}

} // namespace kiv
