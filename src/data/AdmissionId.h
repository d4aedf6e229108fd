#pragma once

#include <QHashFunctions>
#include <QVariant>
#include <cmath>

namespace kiv {

// An admission: HIS_HOSPITALRECORD.ID, the hospital record number. The
// document tables link to it through FLOAT columns; whatever the column, the
// value is turned into this type once, where it is read.
class AdmissionId {
public:
    AdmissionId() = default;
    explicit AdmissionId(qint64 id) : id_(id) {}
    // From an ID column, a FLOAT link column or a number typed as text;
    // invalid for null.
    static AdmissionId fromValue(const QVariant& value)
    {
        if (value.isNull())
            return {};
        return AdmissionId(std::llround(value.toDouble()));
    }

    bool isValid() const { return id_ > 0; }
    qint64 value() const { return id_; }
    // For a bound parameter.
    QVariant bound() const { return QVariant(qlonglong(id_)); }
    // For a FLOAT link column of the document tables, where a new row stores it.
    QVariant linked() const { return QVariant(double(id_)); }

    friend bool operator==(AdmissionId a, AdmissionId b) { return a.id_ == b.id_; }
    friend size_t qHash(AdmissionId id, size_t seed = 0) { return ::qHash(id.id_, seed); }

private:
    qint64 id_ = 0;
};

} // namespace kiv
