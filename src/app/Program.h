#pragma once

namespace kiv {

// The program entry: `kiv` starts the ward program; `kiv --create-demo FILE
// [--admissions N]` builds a demo hospital and ends.
int runProgram(int argc, char* argv[]);

} // namespace kiv
