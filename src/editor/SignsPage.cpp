/*
 * Builds the signs-and-symptoms page: one check box per sign, each bound to its column of the
 * summary query through a FieldBinder and laid out nine to a grid column, with the pain site and
 * the other symptoms typed beside their boxes. enter() recomputes which texts can be typed, which
 * are marked as required and whether the boxes are locked. It runs when the pain or others box is
 * clicked and when either text loses focus, which the page's event filter catches. Completeness is
 * left to the shared check.
 */
#include "editor/SignsPage.h"

#include "data/Cf4Items.h"
#include "data/SummaryDatasets.h"
#include "editor/PageCompleteness.h"
#include "editor/PageFields.h"
#include "ui/FieldBinder.h"
#include "ui/RequiredMark.h"
#include "ui/TabOrder.h"
#include "ui/TypingFilter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kiv {

namespace {

// The signs run down four columns, as on the form.
constexpr int signRows = 9;

// A ticked box opens its text for typing and asks for it while it is empty;
// an unticked one keeps the text but locks it. A posted summary is final:
// its texts are locked and asked for no more.
void follow(const QCheckBox* box, QLineEdit* text, bool posted) {
    // Example: a ticked box on an unposted summary with blank or spaces-only text enables the text
    // and marks it. Unticking disables and unmarks the text without clearing it.
    const bool open = box->isChecked() && !posted;
    text->setEnabled(open);
    setRequiredMark(text, open && text->text().trimmed().isEmpty());
}

} // namespace

SignsPage::SignsPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent)
    , summary_(new FieldBinder(*context.summary().qry_RFA, this)) {
    using namespace signsAndSymptoms;
    // Both texts exist before the loop, which places them beside their boxes.
    edtPainSite = new QLineEdit(this);
    bindField(*summary_, edtPainSite, painSiteColumn);
    edtOthers = new QLineEdit(this);
    bindField(*summary_, edtOthers, othersTextColumn);

    auto* grid = new QGridLayout;
    const auto& list = signs();
    for (int i = 0; i < int(list.size()); ++i) {
        const QString& column = list[size_t(i)].column;
        auto* box = new QCheckBox(list[size_t(i)].caption, this);
        bindField(*summary_, box, column);
        chkSigns << box;
        // Index 9 goes to row 0 of column 1; Pain, index 34, to row 7 of column 3; Others, index
        // 35, to row 8 of column 3.
        const int row = i % signRows;
        const int gridColumn = i / signRows;
        if (column != painColumn && column != othersColumn) {
            grid->addWidget(box, row, gridColumn);
            continue;
        }
        // Pain and Others carry their text beside them.
        auto* withText = new QHBoxLayout;
        withText->addWidget(box);
        if (column == painColumn) {
            chkPain = box;
            withText->addWidget(new QLabel(QStringLiteral("(site)"), this));
            withText->addWidget(edtPainSite, 1);
        } else {
            chkOthers = box;
            withText->addWidget(edtOthers, 1);
        }
        grid->addLayout(withText, row, gridColumn);
    }

    auto* heading =
        new QLabel(QStringLiteral("Pertinent Signs and Symptoms /  Review of Systems"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addStretch(1);

    QList<QWidget*> chain;
    for (QCheckBox* box : chkSigns) {
        chain << box;
        if (box == chkPain)
            chain << edtPainSite;
        else if (box == chkOthers)
            chain << edtOthers;
    }
    setTabChain(chain);

    for (QLineEdit* edit : {edtPainSite, edtOthers}) {
        context.typing.watch(edit);
        // Lets eventFilter see the FocusOut that refreshes the required mark after typing.
        edit->installEventFilter(this);
    }
    // clicked fires on the user's click, not on setChecked, so a box set by code does not run
    // enter().
    connect(chkPain, &QCheckBox::clicked, this, &SignsPage::enter);
    connect(chkOthers, &QCheckBox::clicked, this, &SignsPage::enter);
}

QWidget* SignsPage::firstField() const {
    return chkSigns.first();
}

void SignsPage::enter() {
    const bool posted = isPosted();
    follow(chkPain, edtPainSite, posted);
    follow(chkOthers, edtOthers, posted);
    for (QCheckBox* box : chkSigns)
        box->setEnabled(!posted);
}

bool SignsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == edtPainSite || watched == edtOthers))
        enter();
    return EditorPage::eventFilter(watched, event);
}

bool SignsPage::isComplete() {
    return completeness().signsAndSymptoms(window());
}

} // namespace kiv
