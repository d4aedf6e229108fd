/*
 * Measures and lays out box text against an image of fixed resolution, so line breaks and heights
 * do not depend on the screen. BoxText wraps a text with QTextLayout. planLines decides how many
 * of those lines a box shows, at what spacing and at which first baseline, from a FontInk measured
 * once per font and resolution. The renderer uses the same two on the real device. textHeight,
 * wrappedLines and showsWhole convert millimetres to the measuring device's dots and back for the
 * layouts.
 */
#include "forms/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <tuple>

namespace kiv::report {

namespace {

constexpr qreal mmPerInch = 25.4;

const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Dots per metre are set from measureDpi, so font metrics taken on this image come out at
        // that resolution.
        const int dotsPerMetre = qRound(measureDpi / mmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// Every letter and digit a name, a diagnosis or a date can hold here: the
// Latin-1 range, whose accented capitals reach highest.
QString lettersAndDigits() {
    QString all;
    // Starting at 0x21 leaves out control characters and the blank; the ink of this whole set
    // gives the tallest and deepest of these characters.
    for (char16_t c = 0x21; c <= 0xff; ++c)
        if (QChar(c).isLetterOrNumber())
            all += QChar(c);
    return all;
}

FontInk measureInk(const FontSpec& spec, const QPaintDevice* device) {
    static const QString repertoire = lettersAndDigits();
    const QFontMetricsF metrics(font(spec), device);
    const QRectF ink = metrics.tightBoundingRect(repertoire);
    // ink.top lies above the baseline and so is negative; negated, it is the height the ink
    // reaches above the baseline.
    return {metrics.lineSpacing(), metrics.height(), metrics.leading(), -ink.top(), ink.bottom()};
}

QString asLines(QString text) {
    // As the painter's own text drawing does: a line feed breaks the line, a
    // carriage return is a blank.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

const FontInk& fontInk(const FontSpec& spec, const QPaintDevice* device) {
    using Key = std::tuple<FontSpec, int, int>;
    static std::deque<std::pair<Key, FontInk>> made; // references stay valid
    // The key includes the resolution, since the same font measures differently on the measuring
    // image and on a printer.
    const Key key{spec, device->logicalDpiX(), device->logicalDpiY()};
    for (const auto& [known, ink] : made)
        if (known == key)
            return ink;
    // Adding at the back of a deque leaves earlier entries in place, so references already handed
    // out stay valid.
    made.emplace_back(key, measureInk(spec, device));
    return made.back().second;
}

LinePlan planLines(int lines, qreal boxHeight, const FontInk& ink, Qt::Alignment alignment) {
    if (lines <= 0)
        return {};
    // n lines take n heights and n - 1 leadings, as they always have.
    const int room = std::max(1, int((boxHeight + ink.leading) / ink.lineSpacing + 1e-3));
    LinePlan plan{std::min(lines, room), 0, ink.lineSpacing};
    if (plan.shown > 1)
        plan.spacing = std::min(ink.lineSpacing, (boxHeight - ink.ink()) / (plan.shown - 1));
    // Continuing the example with an ink height of 8: the spacing stays min(10, (29 - 8) / 2) =
    // 10, and 29 - (2 × 10 + 8) = 1 is left over.
    const qreal spare = boxHeight - ((plan.shown - 1) * plan.spacing + ink.ink());
    const bool vertical = alignment & Qt::AlignVertical_Mask;
    qreal above = 0;
    // An overflow is split evenly above and below; a box without a vertical flag and with room for
    // one line centres it; otherwise AlignBottom puts the spare above and any other alignment
    // keeps the text at the top.
    if (spare < 0 || alignment & Qt::AlignVCenter || (!vertical && room == 1))
        above = spare / 2;
    else if (alignment & Qt::AlignBottom)
        above = spare;
    // The first baseline lies the highest ink's height below the point where the text starts.
    plan.firstBaseline = above + ink.inkTop;
    return plan;
}

BoxText::BoxText(const QString& text, const TextStyle& style, qreal width,
                 const QPaintDevice* device)
    : layout_(std::make_unique<QTextLayout>(asLines(text), font(style.font), device))
    , ink_(fontInk(style.font, device)) {
    // Only the horizontal flags go to the layout; planLines handles the vertical placement.
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(style.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout_->setTextOption(option);
    // Keeps the shaped glyphs after the layout, which would otherwise free
    // them and shape every line a second time to draw it.
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    // Every line gets the full width; without wrap the text breaks only at line separators, so a
    // line can be wider than the box.
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine())
        line.setLineWidth(width);
    layout_->endLayout();
}

BoxText::~BoxText() = default;

qreal BoxText::neededHeight() const {
    // n lines need n - 1 spacings plus one whole line; a layout with no lines is still counted as
    // one line.
    return std::max(0, lineCount() - 1) * ink_.lineSpacing + ink_.wholeLine();
}

qreal BoxText::widestLine() const {
    qreal widest = 0;
    for (int line = 0; line < lineCount(); ++line)
        widest = std::max(widest, layout_->lineAt(line).naturalTextWidth());
    return widest;
}

QString BoxText::lineText(int line) const {
    const QTextLine at = layout_->lineAt(line);
    QString text = layout_->text().mid(at.textStart(), at.textLength());
    // The line separator that asLines put in ends the line's text and is dropped.
    if (text.endsWith(QChar::LineSeparator))
        text.chop(1);
    return text;
}

void BoxText::draw(QPainter& painter, const QPointF& topLeft, const LinePlan& plan) const {
    for (int i = 0; i < plan.shown; ++i) {
        const QTextLine line = layout_->lineAt(i);
        const qreal baseline = plan.firstBaseline + i * plan.spacing;
        // QTextLine::draw takes the line's top, so the ascent is taken off the planned baseline.
        line.draw(&painter, topLeft + QPointF(0, baseline - line.ascent()));
    }
}

constexpr qreal pxPerMm = measureDpi / mmPerInch;

qreal textHeight(const QString& text, const TextStyle& style, qreal width) {
    // An empty text is measured as a blank, so an empty growing box still keeps one line's height.
    const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
    // The width goes in as dots and the height comes back in millimetres.
    return BoxText(measured, style, width * pxPerMm, &measureDevice()).neededHeight() / pxPerMm;
}

QStringList wrappedLines(const QString& text, const TextStyle& style, qreal width) {
    if (text.isEmpty())
        return {};
    const BoxText box(text, style, width * pxPerMm, &measureDevice());
    QStringList lines;
    for (int line = 0; line < box.lineCount(); ++line)
        lines << box.lineText(line);
    return lines;
}

bool showsWhole(const Item& text) {
    if (text.text.isEmpty())
        return true;
    // Sizes are converted to the measuring device's dots, since BoxText and planLines work in
    // those.
    const QSizeF box = text.rect.size() * pxPerMm;
    const BoxText laid(text.text, text.style, box.width(), &measureDevice());
    // A text is not whole when the box shows fewer lines than the text has, or when its widest
    // line overruns the width, as an unwrapped text or an unbreakable word can.
    const LinePlan plan =
        planLines(laid.lineCount(), box.height(), laid.ink(), text.style.alignment);
    // A hair's tolerance for the rounding between millimetres and dots.
    return plan.shown == laid.lineCount() && laid.widestLine() <= box.width() + 0.5;
}

} // namespace kiv::report
