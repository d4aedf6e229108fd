#include "forms/report/Fonts.h"

#include "forms/report/ReportError.h"

#include <QFontDatabase>
#include <QHash>
#include <vector>

namespace kiv::report {

namespace {

const QString tahomaDir = QStringLiteral("/usr/share/wine/fonts/");
const QString liberationDir = QStringLiteral("/usr/share/fonts/truetype/liberation/");
const QString dejavuDir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

QFont makeFont(const FontSpec& spec);

} // namespace

QString fontFile(Face face, bool bold) {
    switch (face) {
    case Face::Tahoma:
        // Wine's tahomabd.ttf draws regular strokes at bold spacing; DejaVu
        // Sans Condensed Bold is truly bold at about Tahoma Bold's widths.
        return bold ? dejavuDir + QStringLiteral("DejaVuSansCondensed-Bold.ttf")
                    : tahomaDir + QStringLiteral("tahoma.ttf");
    case Face::Arial:
        return liberationDir + (bold ? QStringLiteral("LiberationSans-Bold.ttf")
                                     : QStringLiteral("LiberationSans-Regular.ttf"));
    case Face::ArialNarrow:
        return liberationDir + (bold ? QStringLiteral("LiberationSansNarrow-Bold.ttf")
                                     : QStringLiteral("LiberationSansNarrow-Regular.ttf"));
    }
    return {};
}

QString loadFontFile(const QString& file) {
    static QHash<QString, QString> families;
    if (const auto found = families.constFind(file); found != families.constEnd())
        return *found;
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty())
        throw ReportError(
            QStringLiteral("The font file %1 cannot be read. Install the fonts the printouts "
                           "need (scripts/install-deps.sh).")
                .arg(file));
    // The last family is the narrowest name: "DejaVu Sans Condensed" after
    // "DejaVu Sans", which would select the wide face instead of this file.
    families.insert(file, names.last());
    return names.last();
}

namespace {

QFont makeFont(const FontSpec& spec) {
    // Regular and bold come from separate files, both registered, so the
    // bold weight is the designed face and not one Qt makes up.
    loadFontFile(fontFile(spec.face, false));
    const QString family = loadFontFile(fontFile(spec.face, spec.bold));
    QFont result(family);
    result.setPointSizeF(spec.points);
    result.setBold(spec.bold);
    result.setItalic(spec.italic);
    result.setUnderline(spec.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(true);
    return result;
}

} // namespace

QFont font(const FontSpec& spec) {
    // A printout asks for a dozen specs thousands of times.
    static std::vector<std::pair<FontSpec, QFont>> made;
    for (const auto& [known, madeFont] : made)
        if (known == spec)
            return madeFont;
    made.emplace_back(spec, makeFont(spec));
    return made.back().second;
}

} // namespace kiv::report
