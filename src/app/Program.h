#pragma once

namespace kiv {

// The program entry: a task of the command line (see CommandLine.h) when the
// arguments ask for one, else the ward program with its windows.
int runProgram(int argc, char* argv[]);

} // namespace kiv
