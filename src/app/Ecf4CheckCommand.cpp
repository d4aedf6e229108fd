/*
 * Runs the CF4 readiness check for one admission: validates the id, logs in through EClaimsLogin,
 * checks that admission with today's date and the optional claim, and prints each finding.
 */
#include "app/Ecf4CheckCommand.h"

#include "app/EClaimsLogin.h"
#include "claims/Cf4Readiness.h"
#include "data/ClaimQueries.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"

#include <QTextStream>

namespace kiv {

int runEcf4Check(const QString& admission, const std::optional<QString>& claim, const QString& user,
                 const QString& configPath, QTextStream& out, QTextStream& err) {
    bool number = false;
    const qint64 id = admission.toLongLong(&number);
    if (!number || id <= 0) {
        err << "--check ecf4 needs --admission ID.\n";
        return 2;
    }
    Tdm_1 dm;
    EClaimsLogin login(dm, configPath);
    if (!login.login(user)) {
        err << login.error() << '\n';
        return 2;
    }
    Cf4ReadinessReport report;
    try {
        report = checkScope(dm.database(), ClaimScope::one(AdmissionId(id)), QDate::currentDate(),
                            claim);
    } catch (const DatabaseError& failure) {
        err << failure.text() << '\n';
        return 2;
    }
    // A scope that matched no admission gives an empty report, which would otherwise exit 0 with
    // nothing printed.
    if (report.admissions == 0) {
        err << "Admission " << id << " was not found.\n";
        return 2;
    }
    bool refused = false;
    for (const Cf4Finding& finding : report.findings) {
        out << finding.line() << '\n';
        // Every finding is printed even after one refuses; the status only records whether any
        // did.
        refused = refused || finding.refuses();
    }
    return refused ? 1 : 0;
}

} // namespace kiv
