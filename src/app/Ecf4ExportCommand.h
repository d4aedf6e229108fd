#pragma once

#include <QString>

class QTextStream;

namespace kiv {

// kiv --export ecf4 --admission ID --xml FILE [--claim X] [--transmittal Y]
// [--encrypt] --user LOGINNAME: writes the admission's CF4 file, and with
// --encrypt its eClaims attachment FILE.enc beside it. 0 when written, 1 when
// refused, 2 for bad arguments.
struct Ecf4ExportArguments {
    QString admission;
    QString xml;
    QString claim;
    QString transmittal;
    QString user;
    bool encrypt = false;
};

int runEcf4Export(const Ecf4ExportArguments& arguments, const QString& configPath, QTextStream& out,
                  QTextStream& err);

} // namespace kiv
