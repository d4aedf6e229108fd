/*
 * The patient list widget combines three parts. A filter band supplies the date range, column,
 * text and admitted or discharged choice that form a PatientListSearch; a grid shows brw_IpdList;
 * a legend shows per-state counts. Each search opens the list at once and posts a low-priority
 * event that later counts the rows and fills the count labels. The searching_ flag keeps searches
 * and counts from overlapping, so a timer tick arriving while an error box is open is dropped. The
 * auto-refresh checkbox drives a 20-second timer that repeats the search with the trimmed box
 * text.
 */
#include "app/PatientList.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/FieldRules.h"
#include "ui/DateEdit.h"
#include "ui/DatasetGrid.h"
#include "ui/Marks.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ui/UpperCaseValidator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace kiv {

namespace {

// The name cell's background and the legend swatches both use these colours: green for posted,
// yellow for draft.
const QColor postedColour(0, 128, 0);
const QColor draftColour(255, 255, 0);
// In milliseconds: 20000 is 20 seconds between auto-refresh searches.
constexpr int refreshInterval = 20000;

// The order must match the column list in createGrid; these values index the columns hidden and
// resized there.
enum GridColumn {
    IdColumn,
    CaseNoColumn,
    NameColumn,
    AdmissionTypeColumn,
    AdmittedColumn,
    DischargedColumn,
    DiagnosisColumn,
    PhysicianColumn,
    DispositionColumn,
    PostedColumn
};

// Clicking into the box selects its text, so a new search overwrites the last.
class SearchBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The click's focus arrives before its press, which would place the cursor.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // Only focus gained by a mouse click arms the selection; keyboard focus leaves the flag
        // false.
        enteredByClick_ = event->reason() == Qt::MouseFocusReason;
    }
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        // Only the press that follows a click focus selects all; later presses place the cursor as
        // usual.
        if (enteredByClick_)
            selectAll();
        enteredByClick_ = false;
    }

private:
    bool enteredByClick_ = false;
};

// Vertical grid lines only, and icons centred in cells without text.
class ListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // Only a cell without text has its icon taken out. The style then draws the cell without a
        // decoration, and the icon is painted centred over the whole cell.
        const QIcon icon = item.text.isEmpty() ? item.icon : QIcon();
        if (!icon.isNull()) {
            item.icon = QIcon();
            item.features &= ~QStyleOptionViewItem::HasDecoration;
        }
        const QWidget* view = option.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        if (!icon.isNull())
            icon.paint(painter, option.rect, Qt::AlignCenter);
        painter->save();
        painter->setPen(view->palette().color(QPalette::Mid));
        // With the grid's own lines turned off, this right-edge line gives each cell its vertical
        // separator.
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

    // The style paints wrapped text inside its margins; measuring with the
    // whole column width would leave the last lines of a long diagnosis cut.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        if (!(item.features & QStyleOptionViewItem::WrapText) || item.text.isEmpty())
            return natural;
        const QWidget* view = option.widget;
        // The margin is the focus frame margin plus 1 on each side. For a 200 px column with
        // margin 3, the text wraps within 194 px. qMax(1, ...) keeps the width positive in very
        // narrow columns, and the height of 1 << 20 leaves the wrap unbounded.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect text = item.fontMetrics.boundingRect(
            QRect(0, 0, qMax(1, option.rect.width() - 2 * margin), 1 << 20),
            Qt::TextWordWrap | Qt::AlignLeft, item.text);
        // The width stays the style's own; only the height grows to fit the wrapped text.
        return {natural.width(), qMax(natural.height(), text.height() + 2 * margin)};
    }
};

QLabel* swatch(const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(16, 16);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    return label;
}

QString legendText(const char* state, int count) {
    // The count text is trimmed, so the label reads the state, a space, then the count in
    // parentheses.
    return QStringLiteral("%1 (%2)").arg(QLatin1String(state), rules::countText(count).trimmed());
}

} // namespace

PatientList::PatientList(Tdm_1& dm, Messages& messages, QWidget* parent)
    : QWidget(parent)
    , dm_(dm)
    , messages_(messages) {
    setObjectName(QStringLiteral("patientList"));
    tmr_Refresh = new QTimer(this);
    tmr_Refresh->setInterval(refreshInterval);
    // Timer ticks search with the trimmed text, while Enter and the button search with the text as
    // typed.
    connect(tmr_Refresh, &QTimer::timeout, this, [this] { search(searchText().trimmed()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createFilterBand());
    createGrid();
    layout->addWidget(grid, 1);
    lblPatCount = new QLabel(this);
    layout->addWidget(lblPatCount);
    layout->addWidget(createLegendBand());
    // Before any search, the label shows whatever dm_.listed already holds.
    showPatientCount();
}

QWidget* PatientList::createFilterBand() {
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);

    dtFrom = new DateEdit(band);
    dtTo = new DateEdit(band);
    cbFilter = new QComboBox(band);
    cbFilter->addItems(PatientListSearch::columnCaptions());
    edtSearch = new SearchBox(band);
    edtSearch->setValidator(new UpperCaseValidator(edtSearch));
    btnSearch = new QToolButton(band);
    btnSearch->setIcon(marks::magnifier(palette().color(QPalette::ButtonText)));
    btnSearch->setToolTip(QStringLiteral("Search"));
    rbAdmitted = new QRadioButton(QStringLiteral("Admitted"), band);
    rbDischarged = new QRadioButton(QStringLiteral("Discharged"), band);
    auto* choice = new QButtonGroup(band);
    choice->addButton(rbAdmitted);
    choice->addButton(rbDischarged);
    // Admitted is the default choice, and setDefaults sets it again at start-up.
    rbAdmitted->setChecked(true);
    auto* note = new QLabel(QStringLiteral("Note: Double click to view patient"), band);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(red);

    row->addWidget(new QLabel(QStringLiteral("Date Admitted"), band));
    row->addWidget(dtFrom);
    row->addWidget(dtTo);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Filter"), band));
    row->addWidget(cbFilter);
    row->addWidget(new QLabel(QStringLiteral("Search"), band));
    row->addWidget(edtSearch, 1);
    row->addWidget(btnSearch);
    row->addSpacing(12);
    row->addWidget(rbAdmitted);
    row->addWidget(rbDischarged);
    row->addSpacing(12);
    row->addWidget(note);

    connect(edtSearch, &QLineEdit::returnPressed, this, [this] { search(searchText()); });
    connect(btnSearch, &QToolButton::clicked, this, [this] { search(searchText()); });
    return band;
}

void PatientList::createGrid() {
    using Column = DatasetModel::Column;
    const Qt::Alignment centre = Qt::AlignCenter;
    QList<Column> columns{
        {QStringLiteral("ID"), QStringLiteral("HOSPREC NO.")},
        {QStringLiteral("CASENO"), QStringLiteral("CASE NO.")},
        {QStringLiteral("PATNAME"), QStringLiteral("PATIENT NAME")},
        {QStringLiteral("ADMISSIONTYPE"), QStringLiteral("ADM. TYPE"), centre},
        {QStringLiteral("DATETIMEADMITTED"), QStringLiteral("DATETIME ADMITTED")},
        {QStringLiteral("DATETIMEDISCHARGED"), QStringLiteral("DATETIME DISCHARGED")},
        {QStringLiteral("ADMITINGDIAGNOSIS"), QStringLiteral("ADMITTING DIAGNOSIS")},
        {QStringLiteral("ATNDGPHYSNAME"), QStringLiteral("ATTENDING PHYSICIAN")},
        {QStringLiteral("DISPOSITION"), QStringLiteral("DISPOSITION")},
        {QStringLiteral("CF4POSTED"), QStringLiteral("POSTED"), centre},
    };
    // The background comes from stateBackground for the row's CF4POSTED value.
    columns[NameColumn].background = [this](int row) { return stateBackground(row); };
    // The icons are the column's own: the grid may still lay out rows while
    // the list's members are being destroyed.
    columns[PostedColumn].decoration = [tick = marks::tick(),
                                        cross = marks::cross()](const QVariant& state) {
        // Only "Y" shows the tick; "N", null and every other value show the cross.
        return state.toString() == QLatin1String("Y") ? tick : cross;
    };

    grid = new DatasetGrid(this);
    grid->setDatasetModel(new DatasetModel(*dm_.brw_IpdList, columns, grid));
    grid->setItemDelegate(new ListDelegate(grid));
    grid->setShowGrid(false);
    grid->setWordWrap(true);
    grid->setWrapRows(true);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Narrow columns take what they need; the others share the rest of the width.
    QHeaderView* header = grid->horizontalHeader();
    // All columns stretch first; the loop then switches the narrow ones to fit their contents.
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int narrow : {IdColumn, CaseNoColumn, AdmissionTypeColumn, PostedColumn})
        header->setSectionResizeMode(narrow, QHeaderView::ResizeToContents);
    // Fitted to the rows on screen: measuring a thousand rows per search
    // would compute their calculated fields for nothing.
    header->setResizeContentsPrecision(0);
    // Hidden at first; each search shows it only for a discharged search.
    grid->setColumnHidden(DispositionColumn, true);
    // The rows already read stay on screen; the next search reads afresh.
    connect(dm_.brw_IpdList, &Dataset::fetchFailed, this,
            [this](const QString& error) { messages_.error(this, error); });
}

QWidget* PatientList::createLegendBand() {
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    auto* legend = new QLabel(QStringLiteral("LEGEND:"), band);
    QFont bold = legend->font();
    bold.setBold(true);
    legend->setFont(bold);
    lblEmpty = new QLabel(QStringLiteral("Empty"), band);
    lblDraft = new QLabel(QStringLiteral("Draft"), band);
    lblPosted = new QLabel(QStringLiteral("Posted"), band);
    chkAutoRefresh = new QCheckBox(QStringLiteral("Auto-Refresh"), band);

    row->addWidget(legend);
    const std::pair<QColor, QLabel*> states[] = {
        {palette().color(QPalette::Base), lblEmpty},
        {draftColour, lblDraft},
        {postedColour, lblPosted},
    };
    for (const auto& [colour, label] : states) {
        row->addSpacing(12);
        row->addWidget(swatch(colour, band));
        row->addWidget(label);
    }
    row->addStretch(1);
    row->addWidget(chkAutoRefresh);

    // The timer runs only while the box is checked, and it is started without an immediate search.
    connect(chkAutoRefresh, &QCheckBox::toggled, tmr_Refresh, [this](bool on) {
        if (on)
            tmr_Refresh->start();
        else
            tmr_Refresh->stop();
    });
    return band;
}

QVariant PatientList::stateBackground(int row) const {
    // "Y" gives the posted colour, "N" the draft colour, and anything else an invalid QVariant, so
    // the grid's default background shows. That matches the Empty swatch's Base colour.
    const QString state = dm_.brw_IpdList->value(row, QStringLiteral("CF4POSTED")).toString();
    if (state == QLatin1String("Y"))
        return postedColour;
    if (state == QLatin1String("N"))
        return draftColour;
    return {};
}

void PatientList::setDefaults(const PatientListSearch::Range& range) {
    dtFrom->setDate(range.from.date());
    dtTo->setDate(range.to.date());
    // The cast relies on the combo items being added in the order of PatientListSearch::Column, as
    // columnCaptions gives them.
    cbFilter->setCurrentIndex(int(PatientListSearch::Column::LastName));
    rbAdmitted->setChecked(true);
}

PatientListSearch PatientList::criteria(const QString& text) const {
    PatientListSearch criteria;
    criteria.choice = rbDischarged->isChecked() ? PatientListSearch::Choice::Discharged
                                                : PatientListSearch::Choice::Admitted;
    // This uses the same order assumption: the combo index is read directly as the enum value.
    criteria.column = PatientListSearch::Column(cbFilter->currentIndex());
    criteria.from = dtFrom->date();
    criteria.to = dtTo->date();
    criteria.text = text;
    return criteria;
}

QString PatientList::searchText() const {
    return edtSearch->text();
}

void PatientList::search(const QString& text) {
    // A refresh tick while this search's error box is open must not open another.
    if (searching_)
        return;
    // The flag stays set until the search returns, including while runSafely shows an error, and
    // it is restored even on early exit.
    QScopedValueRollback busy(searching_, true);
    // Disposition is visible only for discharged searches.
    grid->setColumnHidden(DispositionColumn, !rbDischarged->isChecked());
    const PatientListSearch searched = criteria(text);
    const bool opened = runSafely(messages_, this, [&] {
        // A missing connection is thrown as a DatabaseError, so it is reported like any other
        // database failure.
        if (!dm_.isConnected())
            throw DatabaseError::notConnected();
        searched.open(dm_, lastOpened_);
    });
    // After a failed search no count is posted, and the legend keeps its previous counts.
    if (!opened)
        return;
    // Counting reads the whole list: it waits behind the first screen's
    // paint, which Qt posts at the same low priority.
    pendingCount_ = searched;
    QCoreApplication::postEvent(this, new QEvent(countEvent()), Qt::LowEventPriority);
}

QEvent::Type PatientList::countEvent() {
    // The event type is registered once, on first use, and reused by every later call.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool PatientList::event(QEvent* event) {
    if (event->type() != countEvent())
        return QWidget::event(event);
    // A later search posted its own count; the first of them counts it.
    if (pendingCount_ && !searching_) {
        QScopedValueRollback busy(searching_, true);
        // The criteria are cleared before counting, so an event handled during the count cannot
        // count them again.
        const PatientListSearch counted = *std::exchange(pendingCount_, std::nullopt);
        if (runSafely(messages_, this, [&] { counted.count(dm_); })) {
            showCounts();
            showPatientCount();
        }
    }
    // The count event is always consumed here, whether or not a count ran.
    return true;
}

void PatientList::showCounts() {
    // count() leaves the per-state totals in the data module, and they are read from there.
    lblEmpty->setText(legendText("Empty", dm_.empty));
    lblDraft->setText(legendText("Draft", dm_.draft));
    lblPosted->setText(legendText("Posted", dm_.posted));
}

void PatientList::showPatientCount() {
    // dm_.listed is the total from the last successful count.
    lblPatCount->setText(QStringLiteral("No of Pat(s): ") + rules::countText(dm_.listed));
}

} // namespace kiv
