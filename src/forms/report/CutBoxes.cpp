/*
 * Collects the captions of boxes whose texts do not print whole and turns them into one warning
 * sentence for a printout; check measures a text item through showsWhole, and note records a
 * caption directly.
 */
#include "forms/report/CutBoxes.h"

#include "forms/report/TextMetrics.h"

namespace kiv::report {

QString listed(const QStringList& names) {
    if (names.size() < 2)
        return names.join(QString());
    // Example: A, B and C give "A, B and C"; fewer than two names are joined with nothing, so none
    // gives an empty string and one gives itself.
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

void CutBoxes::check(const Item& value, const QString& caption) {
    if (!showsWhole(value))
        note(caption);
}

void CutBoxes::note(const QString& caption) {
    // Captions are kept in the order noted, and one noted twice is listed twice.
    cut_ << caption;
}

QStringList CutBoxes::warnings(const QString& printout) const {
    if (cut_.isEmpty())
        return {};
    if (cut_.size() == 1)
        return {QStringLiteral("%1 cuts %2: its end will not print. Shorten it and print again.")
                    .arg(printout, cut_.first())};
    return {QStringLiteral("%1 cuts %2: the end of each will not print. Shorten them and print "
                           "again.")
                .arg(printout, listed(cut_))};
}

} // namespace kiv::report
