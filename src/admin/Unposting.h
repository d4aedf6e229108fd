#pragma once

#include "data/AdmissionId.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kiv {

class Dataset;
class Messages;
struct SummaryDatasets;

// Turns a posted clinical summary back into a draft, keeping the reason on
// the summary. The summary row and the admission row's copy of the posting
// state change together or not at all.
class Unposting {
public:
    // The remarks the user gives, or nothing when the dialog was closed
    // without "Unpost".
    using AskRemarks = std::function<std::optional<QString>()>;

    // UNPOSTREMARKS is varchar(500).
    static constexpr int maxRemarksLength = 500;
    // Why remarks longer than the column are refused; nothing when they fit.
    static std::optional<QString> lengthRefusal(const QString& remarks);

    Unposting(SummaryDatasets& dm, Messages& messages, QWidget* parent);

    // Unposts the summary of the admission `admissionId`; true when it was
    // unposted, false when the user or the database stopped it (with the
    // box that says why already shown).
    bool run(AdmissionId admissionId, const AskRemarks& askRemarks);

    // The remarks dialog's caption for the list's current row:
    // "(ADMISSIONTYPE) ID-LASTNAME, FIRSTNAME MIDDLENAME".
    static QString caption(const Dataset& list);

private:
    bool findPostedSummary(AdmissionId admissionId);
    bool acceptable(const QString& remarks);
    bool store(AdmissionId admissionId, const QString& remarks);
    void writeDraft(AdmissionId admissionId, const QString& remarks);

    SummaryDatasets& dm_;
    Messages& messages_;
    QWidget* parent_;
};

} // namespace kiv
