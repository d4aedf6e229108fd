#pragma once

#include "data/AdmissionId.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace kiv {

class Dataset;

// The rules of a doctor's order row (HIS_DOCTORSORDER), without widgets: the
// physician test, the defaults of a new order, when it may be saved, the
// VALIDATE tick and the stamps of a save.
namespace orders {

// A user is a physician when the account names one: a PFID of null or 0
// means none.
bool isPhysician(const QVariant& pfid);

// The defaults of a new order. A physician's own order starts as a doctor's
// order waiting for validation; anyone else takes a phone order, validated
// as it is written. `now` is the workstation's time.
void startNew(Dataset& order, bool physician, const QDateTime& now);

// Whether "&Save" may store the order: never on a posted summary; otherwise
// once it has a text, a requesting physician and both dates.
bool canSave(const Dataset& order, bool posted);

QString notAllowedText();

enum class Validation { Unticked, Validated, Refused };
// After a click on VALIDATE has written the box into the row: only a
// physician may tick it, and ticking dates the validation by the server's
// clock. Refused puts VALIDATE back to "N"; the caller tells the user.
Validation validateClicked(Dataset& order, bool physician,
                           const std::function<QDateTime()>& serverNow);

// The stamps of saving a new order and an edited one: who saved it, when by
// the server, and who validated it when it is saved validated.
void stampCreated(Dataset& order, AdmissionId admission, qint64 user, const QDateTime& serverNow);
void stampUpdated(Dataset& order, qint64 user, const QDateTime& serverNow);

} // namespace orders
} // namespace kiv
