#pragma once

#include <optional>

namespace kiv {

// The tasks run from the command line without the ward program's windows:
// `--create-demo FILE [--admissions N]`, `--tsql-schema`, `--check-server`,
// `--print cf4 --admission ID --pdf FILE --user LOGINNAME`,
// `--export ecf4 --admission ID --xml FILE [--claim X] [--transmittal Y] --user LOGINNAME`
// and `--check ecf4 --admission ID --user LOGINNAME`; `--help` prints them.
// The exit code of the task asked for, 2 for a mistake in the arguments
// (unknown, misplaced, two tasks at once), or nothing when the arguments ask
// for the windows.
std::optional<int> runCommandLineTask(int argc, char* argv[]);

} // namespace kiv
