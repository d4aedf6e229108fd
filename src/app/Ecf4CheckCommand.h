#pragma once

#include <QString>

class QTextStream;

namespace kiv {

// kiv --check ecf4 --admission ID --user LOGINNAME: one line per finding of
// the readiness check. 0 only when there is none; 1 with findings; 2 for
// bad arguments, a refused login or a database failure.
int runEcf4Check(const QString& admission, const QString& user, const QString& configPath,
                 QTextStream& out, QTextStream& err);

} // namespace kiv
