// What the printout benchmarks share: where they write their PDF, blank
// sheets of a printout's paper written the way the printouts are (the PDF
// writer's own cost, what a printout's time is compared with).
#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

// A file of that name in a folder of its own, removed when the program ends.
inline QString pdfFile(const QString& name) {
    static QTemporaryDir dir;
    return dir.filePath(name);
}

} // namespace kiv::bench
