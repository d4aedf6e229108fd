/*
 * Runs xmllint on the given files against the CF4 document type in the test data and reduces the
 * outcome to one string: empty when xmllint exits normally with code 0, otherwise its combined
 * output or a short reason.
 */
#include "support/DtdCheck.h"

#include <QProcess>

namespace kiv::test {

QString cf4DtdErrors(const QStringList& files) {
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral("xmllint"),
               QStringList{QStringLiteral("--noout"), QStringLiteral("--dtdvalid"),
                           QStringLiteral(KIV_TEST_DATA_DIR "/CF4.dtd")} +
                   files);
    // If xmllint cannot start or runs longer than two minutes, the wait fails and the process's
    // own error text is returned instead.
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not run: ") + lint.errorString();
    const QString output = QString::fromUtf8(lint.readAll());
    if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("xmllint failed") : output;
    return {};
}

} // namespace kiv::test
