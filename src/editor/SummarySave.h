#pragma once

#include "data/AdmissionId.h"
#include "data/Cf4Vitals.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace kiv {

class Tdm_1;

// Who saves: the mark every save leaves on the summary.
struct Saver {
    qint64 userId = 0;
    QString userName;
    QString address; // the workstation's
};

// The save of the clinical summary, without windows. The summary row, the
// admission's chief complaint and the admission's copy of the posting state
// are stored together or not at all.
class SummarySave {
public:
    explicit SummarySave(Tdm_1& dm) : dm_(dm) {}

    // The past history composed by `composePastHistory`, then the store:
    // stamps, copies and the record-holder mark with the server's time once
    // the store holds the write lock, then the rows; the admission row and
    // the summary are read back in edit mode. Returns the message the save
    // reports ("Created successfully" or "Updated successfully"). Throws
    // DatabaseError with everything left as typed; PostedElsewhere when the
    // summary, a draft when read, was posted since.
    QString run(AdmissionId admission, const Saver& saver,
                const std::function<void()>& composePastHistory);

    // Posts the summary: the save above, with the posting columns stamped at
    // the save's time, so the summary and the admission row's copy of the
    // posting are stored together. Throws DatabaseError with the posting
    // columns back as they were, so no later save stores a posting that failed.
    QString post(AdmissionId admission, const Saver& saver,
                 const std::function<void()>& composePastHistory);

    // The height and weight the saves store with the summary from now on;
    // none while the hospital database has no table for them.
    void setVitals(std::optional<Cf4Vitals> vitals) { vitals_ = std::move(vitals); }

    // The server time the last successful save stamped.
    const QDateTime& stampedAt() const { return stampedAt_; }

    // The admission row's copy of the summary's posting columns as stored.
    void copyPosting(AdmissionId admission);

    // The record-holder mark of the admission's summary emptied and stored.
    void releaseMark(AdmissionId admission);

private:
    QString store(AdmissionId admission, const Saver& saver,
                  const std::function<void()>& composePastHistory,
                  const std::function<void()>& guard,
                  // The posting's own stamps, given the save's time.
                  const std::function<void(const QDateTime&)>& stampPosting = {});
    // Returns the server time it stamped.
    QDateTime stamp(AdmissionId admission, const Saver& saver, bool isNew);

    Tdm_1& dm_;
    QDateTime stampedAt_;
    std::optional<Cf4Vitals> vitals_;
};

} // namespace kiv
