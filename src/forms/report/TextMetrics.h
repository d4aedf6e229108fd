#pragma once

#include "forms/report/Document.h"

#include <QTextLayout>
#include <algorithm>
#include <memory>

class QPaintDevice;
class QPainter;

namespace kiv::report {

// A font's vertical measures on a device, in device pixels. The ink reaches
// further than the font's ascent and descent: accented capitals (Ñ, Á, É, Ü)
// stand above the ascent, so a line placed by its ascent loses its accents.
struct FontInk {
    qreal lineSpacing = 0; // baseline to baseline
    qreal lineHeight = 0;  // ascent and descent, a line without its leading
    qreal leading = 0;
    qreal inkTop = 0;    // highest ink above the baseline
    qreal inkBottom = 0; // lowest ink below the baseline

    qreal ink() const { return inkTop + inkBottom; }
    // What one line needs so that all its ink shows.
    qreal wholeLine() const { return std::max(ink(), lineHeight); }
};

// The measures of a face and size on a device; measured once per pair.
const FontInk& fontInk(const FontSpec& spec, const QPaintDevice* device);

// Where the lines of a text stand in a box: how many show, the first
// baseline below the box's top and the distance between baselines.
struct LinePlan {
    int shown = 0;
    qreal firstBaseline = 0;
    qreal spacing = 0;
};

// The one rule for placing text vertically in its box. A box shows as many
// lines as fit at the font's own spacing (at least one); their ink, accents
// and descenders included, lies inside the box whenever the box is a line
// high, the spacing tightened a little where that is what it takes. A box
// lower than that centres its line and the clip cuts it. Without a vertical
// alignment a box of one line centres its line and a taller box starts at
// its top.
LinePlan planLines(int lines, qreal boxHeight, const FontInk& ink, Qt::Alignment alignment);

// A text wrapped to a box's width in its style, as a device lays it out.
class BoxText {
public:
    BoxText(const QString& text, const TextStyle& style, qreal width, const QPaintDevice* device);
    ~BoxText();

    int lineCount() const { return layout_->lineCount(); }
    // The text of line `line`, as the box breaks it.
    QString lineText(int line) const;
    const FontInk& ink() const { return ink_; }
    // The height a box needs to show every line whole.
    qreal neededHeight() const;
    // The width of the widest line's text: more than the box's width where a
    // word longer than a line, or a line that may not wrap, runs past it.
    qreal widestLine() const;
    // Paints the lines the plan shows, the box's top-left at `topLeft`;
    // the lines it hides are not painted at all, so no speck of them shows.
    void draw(QPainter& painter, const QPointF& topLeft, const LinePlan& plan) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    const FontInk& ink_;
};

// The height in millimetres a box needs to show `text` in `style`, wrapped
// to `width` millimetres, every line whole; measured at print resolution so
// that the layout agrees with the PDF and the printer.
qreal textHeight(const QString& text, const TextStyle& style, qreal width);
// The lines into which a box `width` millimetres wide breaks `text` in
// `style`, measured the same way; none for an empty text.
QStringList wrappedLines(const QString& text, const TextStyle& style, qreal width);

// Whether a text item shows its whole text in its box as printed: every line
// within the box's width, and no more lines than the box shows. What does
// not is cut at the box's edge.
bool showsWhole(const Item& text);

// The resolution texts are measured at, in dots per inch.
inline constexpr int measureDpi = 1200;

} // namespace kiv::report
