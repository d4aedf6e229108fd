#pragma once

#include <QFont>
#include <QString>

namespace kiv::report {

// The faces the printouts use, each taken from a known font file so that the
// output does not depend on what the workstation happens to have installed.
enum class Face { Tahoma, Arial, ArialNarrow };

struct FontSpec {
    Face face = Face::Tahoma;
    qreal points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The file a face is read from: Tahoma from Wine's fonts, its bold from
// DejaVu Sans Condensed Bold, Arial and Arial Narrow by their metric twins
// Liberation Sans and Liberation Sans Narrow.
QString fontFile(Face face, bool bold);

// Registers a font file once and returns its family; throws ReportError
// naming the file when it cannot be read.
QString loadFontFile(const QString& file);

// The font for a spec, its file registered on first use. Throws ReportError
// when the file is missing: a silent fallback would move every printed text.
QFont font(const FontSpec& spec);

} // namespace kiv::report
