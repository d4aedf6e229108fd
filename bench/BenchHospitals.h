// The hospitals the benchmarks run on, built once from the demo generator and
// kept in the temporary folder (the large ones take minutes), and the
// admission opened in them as the editor opens it.
#pragma once

#include "data/DataModule.h"
#include "data/Database.h"
#include "data/HospitalFilters.h"
#include "data/ListFilters.h"
#include "demo/DemoHospital.h"
#include "editor/AdmissionOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

namespace kiv::bench {

// `kiv-<name>-bench-<admissions>.db`; `addRows` completes a new hospital
// before it is kept. A build cut short leaves no file behind to be taken
// for a whole one.
inline QString keptHospital(const QString& name, int admissions,
                            const std::function<void(Database&)>& addRows = {}) {
    const QString file =
        QDir::temp().filePath(QStringLiteral("kiv-%1-bench-%2.db").arg(name).arg(admissions));
    if (!QFileInfo::exists(file)) {
        const QString building = file + QStringLiteral(".building");
        QFile::remove(building);
        DemoOptions options;
        options.admissions = admissions;
        createDemoHospital(building, options);
        if (addRows)
            addRows(*Database::openSqlite(building, QUuid::createUuid().toString()));
        QFile::rename(building, file);
    }
    return file;
}

// A data module on the kept hospital, one per hospital, never destroyed (it
// would outlive the application).
inline Tdm_1& keptModule(const QString& name, int admissions,
                         const std::function<void(Database&)>& addRows = {}) {
    static QHash<QString, Tdm_1*> modules;
    const QString key = QStringLiteral("%1-%2").arg(name).arg(admissions);
    if (!modules.contains(key)) {
        auto* dm = new Tdm_1;
        dm->setDatabase(Database::openSqlite(keptHospital(name, admissions, addRows), key));
        modules.insert(key, dm);
    }
    return *modules.value(key);
}

// An admission in the middle of the hospital that has a clinical summary.
inline AdmissionId middleAdmission(Tdm_1& dm) {
    QSqlQuery query = dm.database()->exec(
        QStringLiteral("SELECT HOSPITALRECORDID FROM HIS_PHICCF4 ORDER BY ID LIMIT 1 OFFSET "
                       "(SELECT COUNT(*) / 2 FROM HIS_PHICCF4)"));
    query.next();
    return AdmissionId::fromValue(query.value(0));
}

// The admission loaded as the editor opens it.
inline void openAsEditor(Tdm_1& dm, AdmissionId admission) {
    AdmissionOpening opening(dm);
    opening.loadAdmission(admission);
    dm.brw_IpdList->reopen(filters::listedAdmission(admission));
    opening.keepListRow();
    opening.loadSummary(admission);
}

// A data module over the kept 20-admission hospital `kiv-<name>-bench-20.db`,
// its first summary's admission loaded as the editor has it when Print is
// pressed and the hospital's row read for the letterhead. Built once and
// kept for the process.
inline Tdm_1& printedModule(const QString& name) {
    static QHash<QString, Tdm_1*> modules;
    Tdm_1*& module = modules[name];
    if (!module) {
        module = new Tdm_1;
        module->setDatabase(
            Database::openSqlite(keptHospital(name, 20), QStringLiteral("%1-bench").arg(name)));
        QSqlQuery query = module->database()->exec(
            QStringLiteral("SELECT HOSPITALRECORDID FROM HIS_PHICCF4 LIMIT 1"));
        query.next();
        openAsEditor(*module, AdmissionId::fromValue(query.value(0)));
        module->brw_HCI->reopen(filters::hospital());
    }
    return *module;
}

} // namespace kiv::bench
