#pragma once

#include <QStringList>

namespace kiv::test {

// Runs tsql_check.py over `statements` in one go: for each statement an empty
// text when it is T-SQL free of SQLite's own forms, else what is wrong with
// it. Throws std::runtime_error when the checker cannot run (python3-sqlglot
// is installed by scripts/install-deps.sh).
QStringList tsqlFaults(const QStringList& statements);

} // namespace kiv::test
