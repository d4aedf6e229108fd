#pragma once

#include "data/PatientListSearch.h"

#include <QEvent>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace kiv {

class DatasetGrid;
class Messages;
class Tdm_1;

// The main window's list of admitted or discharged patients: the filter band,
// the grid over brw_IpdList with each summary's state, the legend with the
// state counts, and the automatic refresh.
class PatientList : public QWidget {
    Q_OBJECT
public:
    PatientList(Tdm_1& dm, Messages& messages, QWidget* parent = nullptr);

    // The admission last opened in the editor (its admissionOpened), to
    // which every search returns the cursor.
    void rememberOpened(AdmissionId admission) { lastOpened_ = admission; }
    AdmissionId lastOpened() const { return lastOpened_; }

    // The dates, filter column and choice a new session starts with.
    void setDefaults(const PatientListSearch::Range& range);
    PatientListSearch criteria(const QString& text) const;
    QString searchText() const;

    // Searches with the band's settings and `text`: reads the list's first
    // page (the grid reads the others as it scrolls), returning the cursor to
    // the last opened admission by reading down to it; then, once the event
    // loop has painted it, counts the legend and the footer.
    // A failure shows the error box; a search asked for while one is still
    // running (a refresh tick under its error box) is skipped.
    void search(const QString& text);

    QDateEdit* dtFrom; // DateEdit, dates typed whole
    QDateEdit* dtTo;
    QComboBox* cbFilter;
    QLineEdit* edtSearch;
    QToolButton* btnSearch;
    QRadioButton* rbAdmitted;
    QRadioButton* rbDischarged;
    DatasetGrid* grid;
    QLabel* lblPatCount;
    QLabel* lblEmpty;
    QLabel* lblDraft;
    QLabel* lblPosted;
    QCheckBox* chkAutoRefresh;
    QTimer* tmr_Refresh;

protected:
    bool event(QEvent* event) override;

private:
    static QEvent::Type countEvent();
    QWidget* createFilterBand();
    QWidget* createLegendBand();
    void createGrid();
    QVariant stateBackground(int row) const;
    void showCounts();
    void showPatientCount();

    Tdm_1& dm_;
    Messages& messages_;
    AdmissionId lastOpened_;
    bool searching_ = false;
    // The search whose legend and footer are still to be counted.
    std::optional<PatientListSearch> pendingCount_;
};

} // namespace kiv
