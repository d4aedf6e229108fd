// The report layer: fonts by file, text boxes that grow, bands that flow over
// sheets inside the margins, report datasets, and PDF files written whole.
#include "data/MemTable.h"
#include "forms/ReportOutput.h"
#include "forms/report/Band.h"
#include "forms/report/Items.h"
#include "forms/report/Renderer.h"
#include "forms/report/ReportDataset.h"
#include "forms/report/TextMetrics.h"
#include "support/PdfRaster.h"
#include "support/PdfWords.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::report;

namespace {

// Letter paper, 215.9 by 279.4 mm, with 5 mm margins on each side. The printable area is therefore
// 205.9 by 269.4 mm and ends 274.4 mm from the top.
const PageSetup letter{{215.9, 279.4}, {5, 5, 5, 5}};

// A default text style with only the point size changed, 8.25 unless given.
TextStyle tahoma(qreal points = 8.25) {
    TextStyle style;
    style.font.points = points;
    return style;
}

TEST(ReportFonts, EachFaceComesFromItsFile) {
    // Each face and weight names one file and the family that file registers. Bold Tahoma comes
    // from a DejaVu Sans Condensed Bold file, so its family differs from regular Tahoma's.
    const std::tuple<Face, bool, const char*, const char*> faces[] = {
        {Face::Tahoma, false, "/usr/share/wine/fonts/tahoma.ttf", "Tahoma"},
        {Face::Tahoma, true, "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
         "DejaVu Sans Condensed"},
        {Face::Arial, false, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
         "Liberation Sans"},
        {Face::Arial, true, "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
         "Liberation Sans"},
        {Face::ArialNarrow, false,
         "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
         "Liberation Sans Narrow"},
        {Face::ArialNarrow, true,
         "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
         "Liberation Sans Narrow"},
    };
    for (const auto& [face, bold, file, family] : faces) {
        EXPECT_EQ(fontFile(face, bold).toStdString(), file);
        // Loading the file returns its family, and font() gives a QFont of that family with the
        // asked weight and size.
        EXPECT_EQ(loadFontFile(QLatin1String(file)).toStdString(), family);
        const QFont chosen = font({face, 9.0, bold});
        EXPECT_EQ(chosen.family().toStdString(), family);
        EXPECT_EQ(chosen.bold(), bold);
        EXPECT_EQ(chosen.pointSizeF(), 9.0);
    }
}

TEST(ReportFonts, MissingFileIsAnErrorNamingIt) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("tahoma.ttf"));
    const QString broken = dir.filePath(QStringLiteral("broken.ttf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a font");
    file.close();
    // A path with no file, and a file whose bytes are not a font, both throw the same ReportError
    // naming the path.
    for (const QString& path : {missing, broken}) {
        try {
            loadFontFile(path);
            FAIL() << "no error for " << path.toStdString();
        } catch (const ReportError& error) {
            EXPECT_EQ(error.text(),
                      QStringLiteral("The font file %1 cannot be read. Install the fonts the "
                                     "printouts need (scripts/install-deps.sh).")
                          .arg(path));
        }
    }
}

TEST(ReportText, WrappedTextIsMeasuredLineByLine) {
    // One line of 8.25 pt text measures between 2.8 and 3.6 mm.
    const qreal line = textHeight(QStringLiteral("ONE LINE"), tahoma(), 100);
    EXPECT_GT(line, 2.8);
    EXPECT_LT(line, 3.6); // 8.25 pt Tahoma, about 3 mm a line
    const QString paragraph = QStringLiteral("WORD ").repeated(100);
    // 100 "WORD " repetitions wrapped at 50 mm take more than eight lines. With wrapping off, the
    // same text measures as one line.
    const qreal wrapped = textHeight(paragraph, tahoma(), 50);
    EXPECT_GT(wrapped, 8 * line);
    TextStyle single = tahoma();
    single.wrap = false;
    EXPECT_NEAR(textHeight(paragraph, single, 50), line, 0.01);
}

// A box shows its text whole when it shows every line the text wraps to and
// no line runs past its width; anything else it cuts at its edge.
TEST(ReportText, ABoxTellsWhetherItShowsItsTextWhole) {
    // Cases at 9.75 pt. An empty text counts as whole even in a 1 mm box. A 9 mm box holds two
    // lines but not three. A single word wider than 15 mm is not whole even though its height
    // fits. A line that may not wrap is whole only when its width fits.
    TextStyle oneLine = tahoma(9.75);
    oneLine.wrap = false;
    const QString line = QStringLiteral("ONE LINE OF TEXT");
    const struct {
        const char* what;
        QString text;
        TextStyle style;
        QSizeF box;
        bool whole;
    } cases[] = {
        {"nothing", QString(), tahoma(9.75), {10, 1}, true},
        {"two lines in a box of two", line + "\n" + line, tahoma(9.75), {60, 9}, true},
        {"three lines in a box of two",
         QString(line + "\n").repeated(3),
         tahoma(9.75),
         {60, 9},
         false},
        {"a paragraph wrapped past the foot",
         QStringLiteral("WORD ").repeated(40),
         tahoma(9.75),
         {60, 9},
         false},
        {"a word wider than the box",
         QStringLiteral("PHILHEALTH-ACCREDITED"),
         tahoma(9.75),
         {15, 9},
         false},
        {"a line that may not wrap, wider than the box", line, oneLine, {15, 9}, false},
        {"a line that may not wrap, within the box", line, oneLine, {60, 5}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(showsWhole(textItem(QRectF(QPointF(20, 20), c.box), c.text, c.style)), c.whole)
            << c.what;
}

TEST(ReportBands, GrowingBandKeepsItsSpaceBelowAndStretchesItsLines) {
    // A 6 mm band with one item of each fit: the text grows to its measured height, the frame
    // stretches with the band, the rule keeps to the band's bottom, and the label stays put.
    Band band{6.0};
    band.items << BandItem{textItem({10, 0.5, 40, 5.5}, QStringLiteral("WORD ").repeated(60),
                                    tahoma(), "text"),
                           BandItem::Fit::Grow}
               << BandItem{frameItem({0, 0, 50, 6}), BandItem::Fit::Stretch}
               << BandItem{ruleItem({0, 6}, {50, 6}), BandItem::Fit::Bottom}
               << BandItem{labelItem({60, 1, 20, 4}, QStringLiteral("FIXED"), tahoma()),
                           BandItem::Fit::Fixed};
    const qreal needed = textHeight(QStringLiteral("WORD ").repeated(60), tahoma(), 40);
    // The band's height becomes the text's top offset of 0.5 plus the measured height of 60 words
    // wrapped at 40 mm.
    EXPECT_NEAR(band.finalHeight(), 0.5 + needed, 0.01);
    // Placing at (5, 100) shifts every item by 5 mm across and 100 mm down. The text lands at (15,
    // 100.5), the frame grows to the new height, and the rule's top moves to the band's new
    // bottom.
    const QList<Item> placed = band.placedAt({5, 100});
    EXPECT_EQ(placed[0].rect, QRectF(15, 100.5, 40, needed));
    EXPECT_EQ(placed[1].rect, QRectF(5, 100, 50, 0.5 + needed));
    EXPECT_NEAR(placed[2].rect.top(), 100 + 0.5 + needed, 0.01);
    EXPECT_EQ(placed[3].rect, QRectF(65, 101, 20, 4));

    // A text that fits its box leaves the band at its designed 6 mm.
    Band shortText = band;
    shortText.items[0].item.text = QStringLiteral("SHORT");
    EXPECT_EQ(shortText.finalHeight(), 6.0);
}

TEST(ReportBands, FlowStartsAFurtherSheetWhenTheNextBandDoesNotFit) {
    BandFlow flow(letter);
    const qreal printable = 279.4 - 10;
    // Bands of 100, 100, 80 and 20 mm on a 269.4 mm high printable area:
    // the third no longer fits, the fourth joins it.
    for (const qreal height : {100.0, 100.0, 80.0, 20.0}) {
        // Each band holds a frame as wide as the printable area.
        Band band{height};
        band.items << BandItem{frameItem({0, 0, 205.9, height})};
        flow.add(band);
    }
    // Traced: the first band fills 5 to 105 mm and the second 105 to 205. The third would end at
    // 285, past the 274.4 mm bottom, so it starts a second sheet at the top margin (5 to 85). The
    // fourth follows at 85 to 105. Every sheet keeps the page setup's margins.
    const QList<Sheet> sheets = flow.sheets();
    ASSERT_EQ(sheets.size(), 2);
    ASSERT_EQ(sheets[0].items.size(), 2);
    ASSERT_EQ(sheets[1].items.size(), 2);
    EXPECT_EQ(sheets[0].items[1].rect, QRectF(5, 105, 205.9, 100));
    EXPECT_EQ(sheets[1].items[0].rect, QRectF(5, 5, 205.9, 80));
    EXPECT_EQ(sheets[1].items[1].rect, QRectF(5, 85, 205.9, 20));
    EXPECT_EQ(sheets[1].page.margins, letter.margins);
    EXPECT_LT(sheets[0].items[1].rect.bottom(), 5 + printable);
}

// Sheets with a letterhead, a heading after the first and a footer: bands
// stop above the footer, a band that fits a sheet moves whole, and a ruled
// text taller than a sheet is split between its lines.
TEST(ReportBands, FramedSheetsMoveBandsWholeAndSplitOnlyWhatNoSheetHolds) {
    // A 20 mm letterhead on each sheet. After the first sheet, bands start 20 mm lower and under a
    // 6 mm heading. A 30 mm footer stays on each sheet, so bands end at 279.4 - 5 - 30 = 244.4 mm.
    SheetFrame frame;
    frame.items << labelItem({0, 0, 100, 20}, QStringLiteral("LETTERHEAD"), tahoma());
    frame.laterSheetsTop = 20;
    frame.heading = Band{6};
    frame.heading.items << BandItem{labelItem({0, 0, 100, 6}, QStringLiteral("HEADING"), tahoma())};
    frame.footer = Band{30};
    frame.footer.items << BandItem{labelItem({0, 25, 100, 5}, QStringLiteral("FOOTER"), tahoma())};
    const qreal bandsBottom = 279.4 - 5 - 30;

    QStringList lines;
    for (int line = 1; line <= 120; ++line)
        lines << QStringLiteral("LINE %1").arg(line);
    // 120 lines of ruled text, 150 mm wide, with each line an item named "line". On a later sheet,
    // text starts at 5 + 20 + 6 = 31 mm and ends at 244.4 mm, leaving 213.4 mm. The assertion
    // makes the text taller than two of those sheets.
    const RuledText ruled = ruledText(lines.join('\n'), tahoma(), {0, 0}, 150, 1.0, "line");
    ASSERT_GT(ruled.height, 2 * (bandsBottom - 5 - 26)) << "taller than two sheets";

    BandFlow flow(letter, frame);
    // A 150 mm title fills most of the first sheet. The 100 mm section that follows does not fit
    // below it, so it moves whole to the second sheet.
    Band title{150};
    title.items << BandItem{labelItem({0, 0, 100, 5}, QStringLiteral("TITLE"), tahoma())};
    flow.add(title);
    Band section{100}; // fits no more below the title, fits a fresh sheet
    section.items << BandItem{labelItem({0, 0, 100, 5}, QStringLiteral("SECTION"), tahoma())};
    flow.add(section);
    flow.add(Band{ruled.height, ruled.items});
    const Document document{flow.sheets()};

    // The title; the section and the text's start; two full sheets of text;
    // its end.
    ASSERT_EQ(document.sheets.size(), 5);
    // On every sheet: one letterhead, a heading on all but the first, a footer at the same height,
    // and no text line below the bands' bottom.
    for (int sheet = 0; sheet < 5; ++sheet) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(document.itemsNamed(sheet, "LETTERHEAD").size(), 1);
        EXPECT_EQ(document.itemsNamed(sheet, "HEADING").size(), sheet == 0 ? 0 : 1);
        ASSERT_EQ(document.itemsNamed(sheet, "FOOTER").size(), 1);
        EXPECT_NEAR(document.itemsNamed(sheet, "FOOTER").first().rect.top(), bandsBottom + 25, 0.01);
        for (const Item& line : document.itemsNamed(sheet, "line"))
            EXPECT_LE(line.rect.bottom(), bandsBottom + 1e-6);
    }
    // On the second sheet, the heading sits at 25 mm and the section under it at 31 mm.
    EXPECT_NEAR(document.itemsNamed(1, "HEADING").first().rect.top(), 5 + 20, 0.01);
    EXPECT_NEAR(document.itemsNamed(1, "SECTION").first().rect.top(), 5 + 20 + 6, 0.01);
    ASSERT_FALSE(document.itemsNamed(1, "line").isEmpty()) << "the text starts under the section";
    // Gathers the printed lines across all sheets, to show the split drops and repeats none.
    QStringList printed;
    for (int sheet = 0; sheet < 5; ++sheet)
        for (const Item& line : document.itemsNamed(sheet, "line"))
            printed << line.text;
    EXPECT_EQ(printed, lines) << "every line once, in order";
    EXPECT_NEAR(document.itemsNamed(2, "line").first().rect.top(), 5 + 20 + 6, 0.01)
        << "a continued text starts under the heading";
}

TEST(ReportDatasets, FieldsByNameAsPrintedText) {
    MemTable table(QStringLiteral("tb_Test"), {QStringLiteral("NAME"), QStringLiteral("DAY"),
                                               QStringLiteral("MOMENT"), QStringLiteral("QTY")});
    // A dataset over a table that is not open has no rows and reads every field as empty.
    const ReportDataset closed(QStringLiteral("db_Test"), table);
    EXPECT_EQ(closed.rowCount(), 0);
    EXPECT_EQ(closed.text(QStringLiteral("NAME")), QString());

    table.open();
    table.append();
    table.setValue(QStringLiteral("NAME"), QStringLiteral("JUAN"));
    table.setValue(QStringLiteral("DAY"), QDate(2026, 3, 4));
    table.setValue(QStringLiteral("MOMENT"), QDateTime(QDate(2026, 3, 4), QTime(13, 5)));
    table.setValue(QStringLiteral("QTY"), 2.5);
    table.post();
    table.append();
    table.post();
    // Dates print as month/day/year and times on a 12-hour clock, so 4 March 2026 at 13:05 reads
    // "03/04/2026 01:05 PM". The quantity prints as "2.5", and the second row's null name prints
    // empty.
    const ReportDataset dataset(QStringLiteral("db_Test"), table);
    EXPECT_EQ(dataset.rowCount(), 2);
    EXPECT_EQ(dataset.text(0, QStringLiteral("NAME")), QStringLiteral("JUAN"));
    EXPECT_EQ(dataset.text(0, QStringLiteral("DAY")), QStringLiteral("03/04/2026"));
    EXPECT_EQ(dataset.text(0, QStringLiteral("MOMENT")), QStringLiteral("03/04/2026 01:05 PM"));
    EXPECT_EQ(dataset.text(0, QStringLiteral("QTY")), QStringLiteral("2.5"));
    EXPECT_EQ(dataset.text(1, QStringLiteral("NAME")), QString()); // null prints empty
    // ref() joins the dataset's name and the field with a dot.
    EXPECT_EQ(dataset.ref(QStringLiteral("NAME")), QStringLiteral("db_Test.NAME"));
    // An unknown field throws an error naming the dataset's field and the table that lacks it.
    try {
        dataset.text(0, QStringLiteral("NAMES"));
        FAIL() << "no error";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("The printout reads db_Test.NAMES, which tb_Test does not have."));
    }
}

Document oneSheet(QList<Item> items) {
    return Document{{Sheet{letter, std::move(items)}}};
}

QImage paintedSheet(const Document& document, qreal pxPerMm = 10) {
    // The image is the first sheet's paper size times pxPerMm; at 10 px/mm, letter paper is 2159
    // by 2794 pixels.
    const QSizeF paper = document.sheets.first().page.paper;
    QImage image(qRound(paper.width() * pxPerMm), qRound(paper.height() * pxPerMm),
                 QImage::Format_RGB32);
    // The dots-per-metre values are set to the same scale, so fonts sized in points paint at 10
    // px/mm as well.
    image.setDotsPerMeterX(qRound(pxPerMm * 1000)); // fonts in points at the same scale
    image.setDotsPerMeterY(qRound(pxPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    Renderer::paintSheet(painter, document.sheets.first(), pxPerMm);
    return image;
}

int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // Counts pixels darker than mid-grey over the rectangle, both edges included.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(ReportRenderer, MarkIsADrawnTickInsideItsBox) {
    // A 4 mm mark at (20, 20) covers pixels 200 to 240. The rows above 195 and from 245 down must
    // stay white, a 5-pixel slack on each side.
    const QImage image = paintedSheet(oneSheet({markItem({20, 20, 4, 4}, QStringLiteral("m"))}));
    EXPECT_GT(darkPixels(image, QRect(200, 200, 40, 40)), 20);
    EXPECT_EQ(darkPixels(image, QRect(0, 0, image.width(), 195)), 0);
    EXPECT_EQ(darkPixels(image, QRect(0, 245, image.width(), image.height() - 245)), 0);
}

TEST(ReportRenderer, TextIsCutAtTheBoxEdges) {
    const QString text = QStringLiteral("CUT ").repeated(200);
    // The 30 by 5 mm box at (20, 20) spans pixels 200 to 500 across and 200 to 250 down.
    const QImage image = paintedSheet(oneSheet({textItem({20, 20, 30, 5}, text, tahoma())}));
    EXPECT_GT(darkPixels(image, QRect(200, 200, 300, 50)), 100);
    // Rows below 251 and columns from 501 on must stay white, though the text would wrap far
    // beyond them.
    EXPECT_EQ(darkPixels(image, QRect(0, 251, image.width(), image.height() - 251)), 0);
    EXPECT_EQ(darkPixels(image, QRect(501, 0, image.width() - 501, image.height())), 0);
    // A 5 mm box shows one line of 8.25 pt text: no part of the second.
    EXPECT_EQ(darkPixels(image, QRect(200, 232, 300, 19)), 0);
}

TEST(ReportOutput, GrownTextShowsEveryLineOnPaper) {
    // An order of four lines: its band grows to the measured text, and the
    // PDF keeps the fourth line whole, which the cut for whole lines once
    // halved. Checked on the PDF as poppler rasterises it.
    const QString order = QStringLiteral("ADMIT\nCONSENT\nDIET\nMONITOR");
    Band band{6.0};
    band.items << BandItem{textItem({0, 0.5, 40, 5.5}, order, tahoma()), BandItem::Fit::Grow};
    // Placing at (20, 20) puts the grown box's top at 20.5 mm, with a height of four measured
    // lines.
    const QList<Item> placed = band.placedAt({20, 20});
    const QRectF box = placed[0].rect;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
    writePdf(oneSheet(placed), pdf);
    QProcess raster;
    // pdftoppm at 254 dpi gives 10 pixels a millimetre, since 254 / 25.4 = 10.
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("order"))});
    ASSERT_TRUE(raster.waitForFinished(30000) && raster.exitCode() == 0);
    const QImage image(dir.filePath(QStringLiteral("order.png"))); // 10 pixels a millimetre
    ASSERT_FALSE(image.isNull());
    // Each of the four lines takes a quarter of the box, so the last line is the box's bottom
    // quarter.
    const qreal line = box.height() / 4;
    const QRect lastLine(200, qRound((box.bottom() - line) * 10), 400, qRound(line * 10));
    // The last line's lower half must hold ink too, so a cut that keeps only the top of the
    // letters fails.
    const QRect lowerHalf = lastLine.adjusted(0, lastLine.height() / 2, 0, 0);
    EXPECT_GT(darkPixels(image, lastLine), 100);
    EXPECT_GT(darkPixels(image, lowerHalf), 30) << "whole letters, not only their tops";
}

TEST(ReportOutput, PdfHasTheSheetsAndTexts) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    Document document = oneSheet({textItem({20, 30, 80, 5}, QStringLiteral("FIRST"), tahoma())});
    document.sheets << Sheet{letter,
                             {textItem({50, 100, 80, 5}, QStringLiteral("SECOND"), tahoma())}};
    // Two sheets, one word each. pdfWords reports each word's sheet, text and box in millimetres.
    writePdf(document, pdf);
    const QList<test::PdfWord> words = test::pdfWords(pdf);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].page, 0);
    EXPECT_EQ(words[0].text, QStringLiteral("FIRST"));
    EXPECT_NEAR(words[0].box.left(), 20, 0.5);
    // Below the top by the room its accents take, inside its 5 mm box.
    EXPECT_NEAR(words[0].box.top(), 30.75, 0.5);
    // The word's bottom stays inside its 5 mm box, which ends at 35 mm.
    EXPECT_LT(words[0].box.bottom(), 35);
    EXPECT_EQ(words[1].page, 1);
    EXPECT_NEAR(words[1].box.left(), 50, 0.5);
    EXPECT_NEAR(words[1].box.top(), 100.75, 0.5);
}

// A box shows the lines it always has, each whole with its accents and
// descenders; of the next line not a speck shows, at the preview's
// resolution or on paper.
TEST(ReportOutput, BoxesShowWholeLinesAndNoSpeckOfTheNext) {
    struct Case {
        qreal points;
        qreal height;
        int lines; // that the box shows
    };
    // For example, 8.25 pt text in a 4 mm box shows one line, and 6.75 pt text in 12 mm shows
    // five.
    const Case cases[] = {{8.25, 4.0, 1}, {8.25, 5.0, 1}, {6.75, 12.0, 5}, {8.25, 44.0, 15}};
    const PageSetup card{{140, 60}, {}};
    for (const auto& [points, height, lines] : cases) {
        const std::string label =
            QStringLiteral("%1 pt in %2 mm").arg(points).arg(height).toStdString();
        TextStyle style = tahoma(points);
        style.alignment = Qt::AlignLeft; // the form's own: centred in one line, else from the top
        QStringList text;
        // Each case writes one line more than the box shows. Letters with accents and descenders
        // test the line's full height.
        for (int line = 1; line <= lines + 1; ++line)
            text << QStringLiteral("L%1 ÑÁÉÜ 09 gjpqy").arg(line);
        const QRectF box(20, 5, 100, height);
        // The cut document has the extra line and the whole one does not. If the box cut cleanly,
        // the two print alike.
        const Document cut{{Sheet{card, {textItem(box, text.join(QLatin1Char('\n')), style)}}}};
        const Document whole{
            {Sheet{card, {textItem(box, text.mid(0, lines).join(QLatin1Char('\n')), style)}}}};

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cut.pdf"));
        writePdf(cut, pdf);
        QStringList printed;
        for (const test::PdfWord& word : test::pdfWords(pdf))
            printed << word.text;
        // The PDF's text must hold the last shown line's label and not the next one's.
        EXPECT_TRUE(printed.contains(QStringLiteral("L%1").arg(lines))) << label;
        EXPECT_FALSE(printed.contains(QStringLiteral("L%1").arg(lines + 1))) << label;

        // At both 100 and 600 dpi, the cut and whole sheets must print the same pixels, so no
        // speck of the extra line shows.
        for (const int dpi : {100, 600}) {
            const QList<QImage> cutPages = test::printedPages(cut, dpi);
            const QList<QImage> wholePages = test::printedPages(whole, dpi);
            ASSERT_EQ(cutPages.size(), 1);
            ASSERT_EQ(wholePages.size(), 1);
            EXPECT_TRUE(cutPages[0] == wholePages[0]) << label << " at " << dpi << " dpi";
        }
        const QList<QImage> pages = test::printedPages(whole, 600);
        const QRect inBox = test::pixelsOf(box, 600);
        // All ink of the whole text at 600 dpi lies within the box, give or take one pixel.
        const QRect ink = test::inkBox(pages[0], pages[0].rect(), 200);
        EXPECT_TRUE(inBox.adjusted(-1, -1, 1, 1).contains(ink)) << label;
    }
}

// Bold is drawn with heavier strokes, not only set wider apart.
TEST(ReportOutput, BoldTahomaHasHeavierStems) {
    TextStyle regular = tahoma(24);
    TextStyle bold = regular;
    bold.font.bold = true;
    const QRectF regularBox(5, 5, 15, 12), boldBox(25, 5, 15, 12);
    const Document document{{Sheet{{{45, 22}, {}},
                                   {textItem(regularBox, QStringLiteral("l"), regular),
                                    textItem(boldBox, QStringLiteral("l"), bold)}}}};
    const QList<QImage> pages = test::printedPages(document, 600);
    ASSERT_EQ(pages.size(), 1);
    // Measures a stem as the dark pixels on one row through the middle of the "l"'s ink. Bold must
    // exceed regular by more than 1.4 times.
    auto stem = [&](const QRectF& box) {
        const QRect ink = test::inkBox(pages[0], test::pixelsOf(box, 600));
        return test::darkPixels(pages[0], QRect(ink.left(), ink.center().y(), ink.width(), 1));
    };
    EXPECT_GT(stem(boldBox), 1.4 * stem(regularBox))
        << stem(boldBox) << " against " << stem(regularBox) << " pixels";
}

TEST(ReportOutput, FailedWriteLeavesTheOldFileAndNamesTheFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Item picture;
    picture.kind = Item::Kind::Image;
    picture.rect = {0, 0, 10, 10};
    picture.text = dir.filePath(QStringLiteral("missing.png"));
    // An image item whose file does not exist makes the write throw. The old file must keep its
    // three bytes, so a failed write never replaces it.
    EXPECT_THROW(writePdf(oneSheet({picture}), pdf), ReportError);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    // A path inside a folder that does not exist gives an error starting with that path.
    const QString unwritable = dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    try {
        writePdf(oneSheet({}), unwritable);
        FAIL() << "no error";
    } catch (const ReportError& error) {
        EXPECT_TRUE(error.text().startsWith(
            QStringLiteral("The file %1 cannot be written: ").arg(unwritable)))
            << error.text().toStdString();
    }
}

// The preview is the platform's own dialog with our export added; it touches
// no database.
TEST(ReportOutput, PreviewOffersExportToPdf) {
    const Document document =
        oneSheet({textItem({20, 30, 80, 5}, QStringLiteral("PREVIEW"), tahoma())});
    QStringList actions;
    bool seen = false;
    // The zero-delay timer fires inside showPreview's event loop while the dialog is open. It
    // records the dialog's state and rejects it, so showPreview returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
                preview && preview->isVisible()) {
                seen = true;
                EXPECT_TRUE(preview->isMaximized());
                auto* pages = preview->findChild<QPrintPreviewWidget*>();
                EXPECT_TRUE(pages && pages->zoomMode() == QPrintPreviewWidget::FitToWidth);
                for (const QAction* action : preview->findChildren<QAction*>())
                    actions << action->text();
                preview->reject();
            }
    });
    test::ScriptedMessages messages;
    showPreview(document, messages, nullptr);
    EXPECT_TRUE(seen);
    // A preview that the user only closes shows no messages.
    EXPECT_EQ(messages.take(), QStringList{});
    EXPECT_TRUE(actions.contains(QStringLiteral("Export to PDF")))
        << actions.join(QLatin1Char('|')).toStdString();
}

// What a fixed sheet leaves off is said before the preview shows the sheet.
TEST(ReportOutput, WarningsShowBeforeThePreviewOpens) {
    Document document = oneSheet({});
    document.warnings << QStringLiteral("The letter does not fit on one sheet.");
    test::ScriptedMessages messages;
    // Starts with a placeholder, so the check fails if the preview never opened.
    QStringList shownWhenOpen{QStringLiteral("preview never opened")};
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
                preview && preview->isVisible()) {
                // shown() reads the messages without clearing them, so the later take() still
                // returns the warning.
                shownWhenOpen = messages.shown();
                preview->reject();
            }
    });
    showPreview(document, messages, nullptr);
    const QStringList warned{QStringLiteral("warning: The letter does not fit on one sheet.")};
    EXPECT_EQ(shownWhenOpen, warned);
    EXPECT_EQ(messages.take(), warned);
}

TEST(ReportOutput, TheExportAddsPdfToANameWithoutExtension) {
    // Adds ".pdf" only when the name lacks that extension, in any case. A dot in a folder name
    // does not count as an extension.
    EXPECT_EQ(withPdfSuffix("/tmp/export_cf4"), "/tmp/export_cf4.pdf");
    EXPECT_EQ(withPdfSuffix("/tmp/export_cf4.pdf"), "/tmp/export_cf4.pdf");
    EXPECT_EQ(withPdfSuffix("/tmp/CF4.PDF"), "/tmp/CF4.PDF");
    EXPECT_EQ(withPdfSuffix("/tmp/v1.2/cf4"), "/tmp/v1.2/cf4.pdf");
}

} // namespace
