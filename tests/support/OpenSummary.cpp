/*
 * Prepares an admission for the editor's pages. openAdmission() inserts the admission row, points
 * context at it, and loads qry_HospRec in edit mode. open() or openNew() then loads the matching
 * qry_RFA row, either an inserted summary or none, also in edit mode. Each call inserts a fresh
 * admission, so earlier ones stay in the database but are no longer loaded.
 */
#include "support/OpenSummary.h"

#include "data/Filters.h"

#include <QUuid>

namespace kiv::test {

OpenSummary::OpenSummary()
    : typing(messages, nullptr)
    , context{dm, messages, typing} {
    // A fresh UUID as connection name keeps this connection apart from the hospital's own.
    dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
}

void OpenSummary::openAdmission(const QVariant& chiefComplaint) {
    admission = hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"),
                                {{QStringLiteral("LASTNAME"), QStringLiteral("DELA CRUZ")},
                                 {QStringLiteral("FIRSTNAME"), QStringLiteral("MARIA")},
                                 {QStringLiteral("CANCELLED"), QStringLiteral("N")},
                                 {QStringLiteral("CHIEFCOMPLAINT"), chiefComplaint}});
    context.admission = AdmissionId(admission);
    // The query is closed, refiltered to the new ID and reopened, so a second call replaces
    // whatever was loaded before.
    dm.qry_HospRec->close();
    dm.qry_HospRec->setFilter({QStringLiteral("WHERE H.ID = ?"), {admission}});
    dm.qry_HospRec->open();
    dm.qry_HospRec->edit();
}

void OpenSummary::open(const QVariantMap& summary, const QVariant& chiefComplaint) {
    openAdmission(chiefComplaint);
    QVariantMap row = summary;
    row.insert(QStringLiteral("HOSPITALRECORDID"), admission);
    const qint64 id = hospital.insert(QStringLiteral("HIS_PHICCF4"), row);
    dm.qry_RFA->close();
    dm.qry_RFA->setFilter(filters::byId(id));
    dm.qry_RFA->open();
    dm.qry_RFA->edit();
}

void OpenSummary::openNew() {
    openAdmission({});
    dm.qry_RFA->close();
    // ID 0 matches no inserted row, so qry_RFA opens without a summary, and OBAPPLICABLE is set on
    // the row being edited.
    dm.qry_RFA->setFilter(filters::byId(0));
    dm.qry_RFA->open();
    dm.qry_RFA->edit();
    dm.qry_RFA->setValue(QStringLiteral("OBAPPLICABLE"), QStringLiteral("Y"));
}

} // namespace kiv::test
