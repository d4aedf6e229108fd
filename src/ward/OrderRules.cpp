/*
 * Applies the doctor's-order rules to a Dataset row by field name, using Y/N text flags. startNew
 * seeds a new row's defaults, and validateClicked reacts to the VALIDATE box. canSave gates the
 * save. stampCreated or stampUpdated writes the audit fields of the save.
 */
#include "ward/OrderRules.h"

#include "data/Dataset.h"

namespace kiv::orders {

namespace {

bool isValidated(const Dataset& order) {
    // Only an exact "Y" counts; null, empty or lower-case "y" is read as not validated.
    return order.text(QStringLiteral("VALIDATE")) == QLatin1String("Y");
}

void stampValidator(Dataset& order, qint64 user) {
    // The saving user is recorded as validator only when the row is saved ticked; an unticked save
    // leaves ORDERVALIDATEBY as it was.
    if (isValidated(order))
        order.setValue(QStringLiteral("ORDERVALIDATEBY"), user);
}

} // namespace

bool isPhysician(const QVariant& pfid) {
    // Any non-zero PFID counts: 31 is a physician, while null and 0 are not.
    return !pfid.isNull() && pfid.toLongLong() != 0;
}

void startNew(Dataset& order, bool physician, const QDateTime& now) {
    // A physician gets type D with VALIDATE N, anyone else P with Y; both dates take the same
    // `now`.
    order.setValue(QStringLiteral("ORDERTYPE"),
                   physician ? QStringLiteral("D") : QStringLiteral("P"));
    order.setValue(QStringLiteral("VALIDATE"),
                   physician ? QStringLiteral("N") : QStringLiteral("Y"));
    order.setValue(QStringLiteral("DATEORDERED"), now);
    order.setValue(QStringLiteral("ORDERVALIDATEDDATETIME"), now);
    order.setValue(QStringLiteral("STATUS"), QStringLiteral("SAVED"));
    order.setValue(QStringLiteral("EXCLUDE"), QStringLiteral("N"));
}

bool canSave(const Dataset& order, bool posted) {
    if (posted)
        return false;
    // ORDERREQUESTEDBY must be positive, so null or 0 blocks the save.
    return !order.text(QStringLiteral("DOCTORSORDER")).isEmpty() &&
           order.value(QStringLiteral("ORDERREQUESTEDBY")).toLongLong() > 0 &&
           !order.value(QStringLiteral("DATEORDERED")).isNull() &&
           !order.value(QStringLiteral("ORDERVALIDATEDDATETIME")).isNull();
}

QString notAllowedText() {
    return QStringLiteral("Your account is not allowed to validate doctors order.");
}

Validation validateClicked(Dataset& order, bool physician,
                           const std::function<QDateTime()>& serverNow) {
    if (!isValidated(order))
        return Validation::Unticked;
    if (!physician) {
        // A non-physician's tick is undone on the row before Refused is returned.
        order.setValue(QStringLiteral("VALIDATE"), QStringLiteral("N"));
        return Validation::Refused;
    }
    order.setValue(QStringLiteral("ORDERVALIDATEDDATETIME"), serverNow());
    return Validation::Validated;
}

void stampCreated(Dataset& order, AdmissionId admission, qint64 user, const QDateTime& serverNow) {
    order.setValue(QStringLiteral("HOSPITALRECNO"), admission.bound());
    order.setValue(QStringLiteral("CREATEDBY"), user);
    order.setValue(QStringLiteral("CANCELLED"), QStringLiteral("N"));
    stampValidator(order, user);
    order.setValue(QStringLiteral("CREATEDDATETIME"), serverNow);
}

void stampUpdated(Dataset& order, qint64 user, const QDateTime& serverNow) {
    order.setValue(QStringLiteral("UPDATEDBY"), user);
    stampValidator(order, user);
    order.setValue(QStringLiteral("UPDATEDATETIME"), serverNow);
}

} // namespace kiv::orders
