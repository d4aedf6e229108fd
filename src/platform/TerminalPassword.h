#pragma once

#include <QString>

namespace kiv {

// The password of a task run from the command line: the environment variable
// KIV_PASSWORD when set, else asked on the terminal without echo. Empty when
// neither gives one (no terminal, end of input).
QString batchPassword();

} // namespace kiv
