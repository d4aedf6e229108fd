#pragma once

#include "data/AdmissionId.h"

#include <QString>

class QWidget;

namespace kiv {

class Messages;
class Tdm_1;

// An entry of the ICD code list as the browser hands it back.
struct IcdEntry {
    qint64 id = 0;
    QString code;
    QString description;
};

// The admission's list of diagnoses (HIS_ICDRECORD through qry_icdrecord),
// without widgets: loading, adding a chosen ICD entry, cancelling the
// current one. Boxes go through `messages`.
class Diagnoses {
public:
    Diagnoses(Tdm_1& dm, Messages& messages, QWidget* parent = nullptr);

    // Loads the admission's diagnoses that are not cancelled. Throws
    // DatabaseError.
    void GETICDRECORD(AdmissionId admission);

    // Adds `entry` stamped by `user` and reloads the list. Refused with a
    // box when the entry is already listed or the admission's number does
    // not fit the list's link column; a refused write shows the error box
    // and stores nothing. True when stored.
    bool add(AdmissionId admission, qint64 user, const IcdEntry& entry);

    // Cancels the list's current diagnosis after the user confirms, and
    // reloads. Nothing happens on an empty list. True when stored.
    bool remove(AdmissionId admission, qint64 user);

    // HOSPITALRECORDID is single precision: exact for admission numbers up to
    // 2^24 only. A larger number would find and mark other admissions' rows.
    static constexpr qint64 largestLinkedAdmission = 16777216;
    static bool fitsLink(AdmissionId admission) {
        return admission.value() <= largestLinkedAdmission;
    }
    static QString tooLargeText(AdmissionId admission);

private:
    bool isListed(const IcdEntry& entry) const;
    bool store();

    Tdm_1& dm_;
    Messages& messages_;
    QWidget* parent_;
};

} // namespace kiv
