// What a printout's time to PDF is compared with: blank sheets of its paper
// written the way the printouts are, the PDF writer's own cost.
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace kiv::bench {

inline void writeBlankPdf(const QString& file, const QSizeF& paper, int sheets) {
    QSaveFile out(file);
    out.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&out);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(
            QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int sheet = 1; sheet < sheets; ++sheet)
            writer.newPage();
    }
    out.commit();
}

} // namespace kiv::bench
