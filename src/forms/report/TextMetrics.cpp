#include "forms/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <deque>

namespace kiv::report {

namespace {

constexpr qreal mmPerInch = 25.4;

const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(measureDpi / mmPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

const QFontMetricsF& metricsOf(const FontSpec& spec) {
    static std::deque<std::pair<FontSpec, QFontMetricsF>> made; // references stay valid
    for (const auto& [known, metrics] : made)
        if (known == spec)
            return metrics;
    made.emplace_back(spec, QFontMetricsF(font(spec), &measureDevice()));
    return made.back().second;
}

} // namespace

int textFlags(const TextStyle& style) {
    return int(style.alignment) | (style.wrap ? Qt::TextWordWrap : 0);
}

qreal textHeight(const QString& text, const TextStyle& style, qreal width) {
    const QFontMetricsF& metrics = metricsOf(style.font);
    const qreal pxPerMm = measureDpi / mmPerInch;
    const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
    const QRectF box(0, 0, width * pxPerMm, 1e7);
    return metrics.boundingRect(box, textFlags(style), measured).height() / pxPerMm;
}

} // namespace kiv::report
