/*
 * Runs a modal picker over the data module's brw_icdcode query. The search button, F3 and Enter
 * reopen that query through the ward filters by the filter text and mode, and the grid shows the
 * result. chosen() reads the query's current row after the dialog closes, so the row the user
 * leaves current is the one handed back. run() calls search() directly and lets its DatabaseError
 * out, while the button and keys go through searchSafely.
 */
#include "ward/BrowseIcd.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/WardFilters.h"
#include "ui/DatasetGrid.h"
#include "ui/SafeAction.h"
#include "ui/UpperCaseValidator.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kiv {

Tf_brwICD::Tf_brwICD(Tdm_1& dm, Messages& messages, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , messages_(messages) {
    setObjectName(QStringLiteral("f_brwICD"));
    edtFilter = new QLineEdit(this);
    edtFilter->setValidator(new UpperCaseValidator(edtFilter));
    edtFilter->installEventFilter(this);
    btnSearch = new QToolButton(this);
    btnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnSearch->setToolTip(QStringLiteral("Search (F3)"));
    cboMode = new QComboBox(this);
    cboMode->addItems({QStringLiteral("Code"), QStringLiteral("Description")});
    // No mode at first, so the search run() makes on the first showing finds -1 and leaves the
    // query as it is.
    cboMode->setCurrentIndex(-1);
    grid = new DatasetGrid(this);
    grid->setDatasetModel(
        new DatasetModel(*dm.brw_icdcode,
                         {{QStringLiteral("CODE"), QStringLiteral("CODE")},
                          {QStringLiteral("DESCRIPTION"), QStringLiteral("DESCRIPTION")}},
                         grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSortingEnabled(false);
    grid->setWrapRows(true);
    grid->setWordWrap(true);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Neither button becomes the default, so Enter never clicks OK or Cancel; in the filter box it
    // searches instead.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnSearch, &QToolButton::clicked, this, &Tf_brwICD::searchSafely);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // A double click picks the row as "OK" does.
    connect(grid, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filter"), this));
    filter->addWidget(edtFilter, 1);
    filter->addWidget(btnSearch);
    filter->addWidget(cboMode);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

void Tf_brwICD::search() {
    const QString text = edtFilter->text();
    if (cboMode->currentIndex() < 0)
        return;
    // Checked before any reopen: without a connection the query keeps its rows and the caller gets
    // DatabaseError::notConnected.
    if (!dm_.database())
        throw DatabaseError::notConnected();
    const Dialect& dialect = dm_.database()->dialect();
    switch (cboMode->currentIndex()) {
    case Code:
        dm_.brw_icdcode->reopen(filters::icdCodesByCode(dialect, text));
        break;
    case Description:
        dm_.brw_icdcode->reopen(filters::icdCodesByDescription(dialect, text));
        break;
    default:
        return;
    }
    // Puts the grid on the first match, so OK right after a search picks it.
    dm_.brw_icdcode->first();
}

void Tf_brwICD::searchSafely() {
    runSafely(messages_, this, [this] { search(); });
}

int Tf_brwICD::run(const QString& caption) {
    setWindowTitle(caption);
    // Order matters: the search runs with the controls as the last use left them, say Description
    // and FEVER, and only then are they reset to Code and an empty box, so the list still holds
    // the previous results.
    search();
    cboMode->setCurrentIndex(Code);
    edtFilter->clear();
    edtFilter->setFocus();
    return exec();
}

std::optional<IcdEntry> Tf_brwICD::chosen() const {
    const Dataset& list = *dm_.brw_icdcode;
    // An unopened query or one with no current row, as after a search that matched nothing, gives
    // no entry.
    if (!list.isOpen() || list.currentRow() < 0)
        return std::nullopt;
    return IcdEntry{list.value(QStringLiteral("ID")).toLongLong(),
                    list.text(QStringLiteral("CODE")),
                    list.text(QStringLiteral("DESCRIPTION"))};
}

// F3 and Enter search from the filter box; entering or clicking into it
// selects its whole text, so the next search is typed over the last.
bool Tf_brwICD::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtFilter) {
        const int key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key == Qt::Key_F3 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchSafely();
            // Consumed, so the box never sees the key and Enter goes no further.
            return true;
        }
        // The selection waits for the next event loop pass, so it comes after the box has handled
        // the focus or click itself, which would otherwise place its cursor and drop the
        // selection.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, edtFilter, [edit = edtFilter] { edit->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kiv
