#pragma once

#include <QString>
#include <QStringList>

namespace kiv::test {

// xmllint's verdict on files against the CF4 document type kept in the test
// data: empty when all are valid, else its messages.
QString cf4DtdErrors(const QStringList& files);

} // namespace kiv::test
