/*
 * Reads word positions from a PDF by running pdftotext -bbox and scanning its XHTML output with
 * one regular expression. Each "<page " match advances the page counter. Each word element yields
 * its text and its box, converted from points to millimetres.
 */
#include "support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kiv::test {

QList<PdfWord> pdfWords(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // One alternation matches both page starts and word elements, so a single pass keeps them in
    // document order.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double mmPerPoint = 25.4 / 72.0;
    QList<PdfWord> words;
    // The counter starts at -1, so the first "<page " makes the first page 0.
    int page = -1;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        // A point is 1/72 inch, so an xMin of 72 lies 25.4 mm from the left edge.
        const double x0 = match.captured(1).toDouble() * mmPerPoint;
        const double y0 = match.captured(2).toDouble() * mmPerPoint;
        const double x1 = match.captured(3).toDouble() * mmPerPoint;
        const double y1 = match.captured(4).toDouble() * mmPerPoint;
        // The text is taken exactly as it stands between the tags; entities such as "&amp;" stay
        // as written.
        words << PdfWord{page, match.captured(5), QRectF(QPointF(x0, y0), QPointF(x1, y1))};
    }
    return words;
}

} // namespace kiv::test
