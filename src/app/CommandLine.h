#pragma once

#include <optional>

namespace kiv {

// The tasks run from the command line without the ward program's windows:
// `--create-demo FILE [--admissions N]`, `--tsql-schema`, `--check-server`,
// `--print cf4 --admission ID --pdf FILE --user LOGINNAME`,
// `--export ecf4 --admission ID --xml FILE [--claim X] [--transmittal Y] --user LOGINNAME`
// and `--check ecf4 --admission ID --user LOGINNAME`. The exit code of the
// task asked for, or nothing when the arguments ask for none.
std::optional<int> runCommandLineTask(int argc, char* argv[]);

} // namespace kiv
