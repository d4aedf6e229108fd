/*
 * Puts a grid over qry_icdrecord, the same query its Diagnoses member changes, so the grid's
 * current row is the one delete cancels and every reload shows at once. The add and delete buttons
 * run their handlers through runSafely. Each handler asks the admission callback afresh, so it
 * follows whichever admission the editor has open at that moment.
 */
#include "ward/DiagnosisList.h"

#include "data/DataModule.h"
#include "data/Session.h"
#include "ui/DatasetGrid.h"
#include "ui/SafeAction.h"
#include "ward/BrowseIcd.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kiv {

DiagnosisList::DiagnosisList(Tdm_1& dm, Messages& messages, const Session& session,
                             Tf_brwICD& browser, std::function<AdmissionId()> admission,
                             QWidget* parent)
    : QWidget(parent)
    , messages_(messages)
    , session_(session)
    , browser_(browser)
    , admission_(std::move(admission))
    , diagnoses_(dm, messages, this) {
    lblCaption = new QLabel(QStringLiteral("Diagnosis / ICD 10 Code"), this);
    grid = new DatasetGrid(this);
    grid->setDatasetModel(
        new DatasetModel(*dm.qry_icdrecord,
                         {{QStringLiteral("CODE"), QStringLiteral("CODE")},
                          {QStringLiteral("DESCRIPTION"), QStringLiteral("DESCRIPTION")}},
                         grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWrapRows(true);
    grid->setWordWrap(true);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    btnAdd = new QToolButton(this);
    btnAdd->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnAdd->setToolTip(QStringLiteral("Add"));
    btnDelete = new QToolButton(this);
    btnDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnDelete->setToolTip(QStringLiteral("Delete"));
    connect(btnAdd, &QToolButton::clicked, this,
            [this] { runSafely(messages_, this, [this] { btnAddClick(); }); });
    connect(btnDelete, &QToolButton::clicked, this,
            [this] { runSafely(messages_, this, [this] { btnDeleteClick(); }); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(grid, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblCaption);
    layout->addLayout(body, 1);
}

// Load errors are shown, not thrown, so callers need no handler.
void DiagnosisList::GETICDRECORD() {
    runSafely(messages_, this, [this] { diagnoses_.GETICDRECORD(admission_()); });
}

void DiagnosisList::btnAddClick() {
    // The browser is shown inside runSafely, so a failing repeated search is reported and nothing
    // is added.
    if (browser_.run(QStringLiteral("Select ICD")) != QDialog::Accepted)
        return;
    // An accepted browser with no current entry, as after an empty search, adds nothing.
    if (const std::optional<IcdEntry> entry = browser_.chosen())
        diagnoses_.add(admission_(), session_.userid, *entry);
}

void DiagnosisList::btnDeleteClick() {
    // Acts on the grid's current row, as both share qry_icdrecord; an empty list does nothing.
    diagnoses_.remove(admission_(), session_.userid);
}

} // namespace kiv
