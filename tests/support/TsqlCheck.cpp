/*
 * Runs the T-SQL checker script once over a batch of statements and returns its verdicts. The
 * statements go to the interpreter's standard input as one JSON array of strings. A JSON array of
 * fault texts comes back on standard output, one per statement and in the same order. A failure to
 * start, a hang, an abnormal or non-zero exit, or an answer whose length differs from the input's
 * all throw std::runtime_error rather than return a partial list.
 */
#include "support/TsqlCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <stdexcept>

namespace kiv::test {

QStringList tsqlFaults(const QStringList& statements) {
    QProcess python;
    // Debian's interpreter: the one that sees python3-sqlglot, whatever comes
    // first on PATH.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KIV_TEST_SUPPORT_DIR "/tsql_check.py")});
    if (!python.waitForStarted())
        throw std::runtime_error("/usr/bin/python3 does not start");
    python.write(QJsonDocument(QJsonArray::fromStringList(statements)).toJson());
    // Closing the write side ends the script's input, so a script that reads to end of input can
    // start answering.
    python.closeWriteChannel();
    // A guard against a hung interpreter, not a measure of speed.
    if (!python.waitForFinished(120000)) {
        python.kill();
        python.waitForFinished();
        throw std::runtime_error("tsql_check.py did not finish");
    }
    const QByteArray output = python.readAllStandardOutput();
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        throw std::runtime_error("tsql_check.py failed: " +
                                 python.readAllStandardError().toStdString());
    const QJsonArray faults = QJsonDocument::fromJson(output).array();
    // Unparsable output yields an empty array, so it is caught here as a count mismatch; with an
    // empty input this check passes with zero answers.
    if (faults.size() != statements.size())
        throw std::runtime_error("tsql_check.py answered " + std::to_string(faults.size()) +
                                 " of " + std::to_string(statements.size()) + " statements");
    QStringList out;
    // A value that is not a string becomes an empty text, the same as a statement without faults.
    for (const QJsonValue& fault : faults)
        out << fault.toString();
    return out;
}

} // namespace kiv::test
