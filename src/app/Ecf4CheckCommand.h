#pragma once

#include <QString>
#include <optional>

class QTextStream;

namespace kiv {

// kiv --check ecf4 --admission ID [--claim X] --user LOGINNAME: one line per
// finding and note of the readiness check, each marked; the claim number is
// checked when given. 0 when no finding refuses the export; 1 when one
// does; 2 for bad arguments, a refused login or a database failure.
int runEcf4Check(const QString& admission, const std::optional<QString>& claim, const QString& user,
                 const QString& configPath, QTextStream& out, QTextStream& err);

} // namespace kiv
