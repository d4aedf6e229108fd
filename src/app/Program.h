#pragma once

namespace kiv {

// The program entry: `kiv` starts the ward program; `kiv --create-demo FILE
// [--admissions N]` builds a demo hospital and ends; `kiv --print cf4
// --admission ID --pdf FILE --user LOGINNAME` prints a clinical summary to a
// PDF file without a window.
int runProgram(int argc, char* argv[]);

} // namespace kiv
