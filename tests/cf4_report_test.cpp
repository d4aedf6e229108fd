// The CF4 printout as laid out and as written to PDF: where every field
// prints, which marks print, how texts are cut or grow, how the bands of the
// continuation page flow over further sheets.
#include "forms/Cf4FrontFields.h"
#include "forms/Cf4Report.h"
#include "forms/ReportOutput.h"
#include "forms/report/Items.h"
#include "forms/report/Renderer.h"
#include "forms/report/TextMetrics.h"
#include "support/Cf4Fixture.h"
#include "support/PdfRaster.h"
#include "support/PdfWords.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::report::Document;
using kiv::report::Item;
using kiv::test::Cf4Fixture;

namespace {

// The slack that near() and the NEAR checks allow on each of position and size.
constexpr double tolerance = 0.5;          // mm
// Item rectangles are in paper coordinates, while the places below are measured inside the
// margins, so the tests add the sheet's margin before comparing.
constexpr double frontMargin = 10.0;       // pages 1 and 3
constexpr double continuationMargin = 5.0; // pages 2 and 4

// A field of the front page: its place inside the margins, and how far the
// long-diagnosis page moves it down.
struct Place {
    // The item's name as the report gives it, dataset and field joined by a dot.
    const char* name;
    // Left, top, width and height in mm, measured from the front page's margins.
    double x, y, w, h;
    // Added to y on the long-diagnosis layout; 0 for the parts above the diagnoses, which stay
    // put.
    double longDrop;
};

QList<Place> frontPlaces() {
    // Single fields are listed here; the digit cells, the signs grid and the HEENT grid are
    // appended by the loops below. The ICD codes and diagnoses have no drop because longPlace
    // places them itself.
    QList<Place> places = {
        {"db_HCI.HOSPITAL", 4.0, 42.9, 109.0, 5.0, 0},
        {"db_HCI.PHICACCREDITATIONNO", 116.0, 42.9, 71.0, 5.0, 0},
        {"db_HCI.ADDRESS", 4.0, 51.9, 164.0, 5.0, 0},
        {"db_HCI.ZIPCODE", 169.0, 51.8, 19.0, 5.0, 0},
        {"db_Patient.LASTNAME", 3.5, 67.1, 39.0, 5.0, 0},
        {"db_Patient.FIRSTNAME", 45.0, 67.1, 39.0, 5.0, 0},
        {"db_Patient.MIDDLENAME", 90.0, 67.1, 39.0, 5.0, 0},
        {"db_Patient.PHICPATIDNO", 145.0, 67.0, 39.0, 5.0, 0},
        {"db_Patient.AGEYY", 145.0, 75.0, 39.0, 5.0, 0},
        {"db_Patient.SEXM", 156.1, 79.5, 3.0, 4.0, 0},
        {"db_Patient.SEXF", 168.3, 80.0, 3.0, 4.0, 0},
        {"db_Patient.CHIEFCOMPLAINT", 4.0, 82.3, 131.0, 5.0, 0},
        {"db_Patient.ADMITINGDIAGNOSIS", 2.0, 89.5, 66.0, 12.0, 0},
        {"db_Patient.PRINCIPALDIAGNOSIS", 68.3, 89.5, 68.0, 12.0, 0},
        {"db_Patient.ICDCODE1", 145.0, 91.0, 39.0, 5.0, 0},
        {"db_Patient.ICDCODE2", 145.0, 98.0, 39.0, 5.0, 0},
        {"db_Patient.ADMAM", 155.5, 103.3, 3.0, 4.0, 12.1},
        {"db_Patient.ADMPM", 164.7, 103.3, 3.0, 4.0, 12.1},
        {"db_Patient.DISAM", 155.7, 111.3, 3.0, 4.0, 12.1},
        {"db_Patient.DISPM", 164.7, 111.3, 3.0, 4.0, 12.1},
        {"db_RFA1.HISTORYOFPRESENTILLNESS", 4.0, 124.0, 183.0, 30.0, 13.2},
        {"db_RFA1.PERTINENTMEDHISTORY", 4.0, 162.0, 183.0, 17.0, 11.6},
        {"db_RFA1.GRAVIDITY", 6.1, 183.5, 6.0, 4.0, 11.7},
        {"db_RFA1.PARITY", 17.0, 183.2, 6.0, 4.0, 11.7},
        {"db_RFA1.FULLTERM", 27.0, 183.0, 6.0, 4.0, 11.7},
        {"db_RFA1.PREMATURE", 36.5, 183.0, 6.0, 4.0, 11.7},
        {"db_RFA1.ABORTION", 46.3, 183.0, 6.0, 4.0, 11.7},
        {"db_RFA1.LIVING", 56.0, 183.0, 6.0, 4.0, 11.7},
        {"db_RFA1.LMP", 72.0, 183.0, 23.0, 4.0, 11.7},
        {"db_RFA1.OBGYN_NAY", 99.2, 183.0, 4.0, 4.0, 11.7},
        {"db_RFA.PAIN_SITE", 98.0, 240.0, 18.0, 4.0, 12.1},
        {"db_RFA.PERTINENT_OTHERS_STATE", 143.0, 242.0, 44.0, 4.0, 12.1},
        {"db_IPD.TRANSNO", 70.3, 253.5, 3.0, 4.0, 12.1},
        {"db_IPD.TRANSYES", 82.3, 253.6, 3.0, 4.0, 12.1},
        {"db_IPD.TRANSREASON", 109.0, 254.0, 77.0, 4.0, 12.1},
        {"db_IPD.NAMEREFHCI", 114.0, 260.0, 72.0, 4.0, 12.1},
        {"db_RFA.GENAWAKE", 32.5, 274.8, 4.0, 4.0, 11.7},
        {"db_RFA.GENALTEREDSENSORIUM", 69.2, 274.8, 4.0, 4.0, 11.7},
        {"db_RFA.GENALTEREDSENSORIUMTXT", 97.0, 275.0, 44.0, 4.0, 11.7},
        {"db_RFA.VITALBP", 38.0, 280.0, 23.0, 4.0, 11.7},
        {"db_RFA.VITALHR", 75.0, 280.0, 23.0, 4.0, 11.7},
        {"db_RFA.VITALRR", 106.0, 280.0, 23.0, 4.0, 11.7},
        {"db_RFA.VITALTEMP", 142.0, 280.0, 23.0, 4.0, 11.7},
        {"db_RFA.HEENOTH", 42.0, 298.0, 44.0, 4.0, 0},
    };
    // One cell per digit: two for the month, two for the day, four for the year. The admitted and
    // discharged rows follow the same pattern at slightly different x positions.
    const char* admitted[] = {"ADMM1", "ADMM2", "ADMD1", "ADMD2",
                              "ADMY1", "ADMY2", "ADMY3", "ADMY4"};
    const double admittedX[] = {31.9, 36.2, 43.5, 48.3, 55.1, 59.7, 64.4, 68.9};
    const char* discharged[] = {"DISM1", "DISM2", "DISD1", "DISD2",
                                "DISY1", "DISY2", "DISY3", "DISY4"};
    const double dischargedX[] = {31.9, 36.5, 43.3, 48.1, 55.2, 60.0, 64.5, 69.0};
    // Place keeps only a const char*, so each generated name is stored here, where it outlives
    // this call, before its pointer is taken.
    static QList<QByteArray> names; // the places keep pointers into these
    auto add = [&](const QByteArray& name, double x, double y, double w, double h, double drop) {
        names << name;
        places << Place{names.last().constData(), x, y, w, h, drop};
    };
    // Example: i = 7 gives db_Patient.ADMY4 at (68.9, 103.2) and db_Patient.DISY4 at (69.0,
    // 111.3), both moving 12.1 mm down on the long layout.
    for (int i = 0; i < 8; ++i) {
        add(QByteArray("db_Patient.") + admitted[i], admittedX[i], 103.2, 4.0, 4.0, 12.1);
        add(QByteArray("db_Patient.") + discharged[i], dischargedX[i], 111.3, 4.0, 4.0, 12.1);
    }
    const char* hours[] = {"H1", "H2", "MIN1", "MIN2"};
    const double hourX[] = {133.7, 138.7, 145.2, 150.3};
    // Hour and minute digits share their x on both rows; only y differs, 103.3 for admission and
    // 111.1 for discharge.
    for (int i = 0; i < 4; ++i) {
        add(QByteArray("db_Patient.ADM") + hours[i], hourX[i], 103.3, 4.0, 4.0, 12.1);
        add(QByteArray("db_Patient.DIS") + hours[i], hourX[i], 111.1, 4.0, 4.0, 12.1);
    }
    // The 36 signs read down each column: signs[c][r] sits at signX[c], signY[r], so FEVER, c 1 r
    // 6, lands at (47.2, 230.5).
    const char* signs[4][9] = {
        {"ALTEREDMENTALSENSORIUM", "ABDOMINALCRAMP", "ANOREXIA", "BLEEDINGGUMS", "BODYWEAKNESS",
         "BLURREDVISION", "CHESTPAIN", "CONSTIPATION", "COUGH"},
        {"DIARRHEA", "DIZZINESS", "DYSPHAGIA", "DYSPNEA", "DYSURIA", "EPISTAXIS", "FEVER",
         "FREQOFURINATION", "HEADACHE"},
        {"HEMATEMESIS", "HEMATURIA", "HEMOPTYSIS", "IRRITABILITY", "JAUNDICE",
         "LOWEREXTREMITYEDEMA", "MYALGIA", "ORTHOPNEA", "PAIN"},
        {"PALPITATIONS", "SEIZURES", "SKINRASHES", "STOOLBLOODY", "SWEATS", "URGENCYOFURINATION",
         "VOMITING", "WEIGHTLOSS", "PERTINENT_OTHERS"}};
    const double signX[] = {4.9, 47.2, 86.9, 127.9};
    const double signY[] = {197.6, 203.0, 208.2, 213.7, 219.2, 224.7, 230.5, 236.0, 241.5};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 9; ++r)
            add(QByteArray("db_RFA.") + signs[c][r], signX[c], signY[r], 4.0, 4.0, 12.1);
    // The HEENT grid reads across: two rows of four, moving 11.9 mm on the long layout rather than
    // the signs' 12.1.
    const char* heent[2][4] = {{"HEENTEN", "HEENABNORMALPR", "HEENCERVICALLYMP", "HEENDRYMUCUS"},
                               {"HEENTICTERIC", "HEENTPALE", "HEENTSUNKENEB", "HEENSUNKENFON"}};
    const double heentX[] = {32.2, 68.9, 109.5, 146.5};
    const double heentY[] = {286.2, 291.5};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            add(QByteArray("db_RFA.") + heent[r][c], heentX[c], heentY[r], 4.0, 4.0, 11.9);
    return places;
}

// Where the long-diagnosis page differs beyond moving a part down.
QRectF longPlace(const Place& place) {
    // Moves y by longDrop, then applies the exceptions. Both diagnoses double from 12 to 24 mm
    // high without moving, the ICD codes take fixed tops instead of a drop, and the vitals shift 1
    // mm left. Example: ADMAM goes from top 103.3 to 115.4.
    const QString name = QLatin1String(place.name);
    QRectF rect(place.x, place.y + place.longDrop, place.w, place.h);
    if (name.endsWith(QLatin1String("DIAGNOSIS")))
        rect.setHeight(24.0);
    else if (name == QLatin1String("db_Patient.ICDCODE1"))
        rect.moveTop(94.1);
    else if (name == QLatin1String("db_Patient.ICDCODE2"))
        rect.moveTop(108.1);
    else if (name.startsWith(QLatin1String("db_RFA.VITAL")))
        rect.translate(-1.0, 0);
    return rect;
}

// Left, top, width and height must all fall within tolerance; right and bottom follow from them.
bool near(const QRectF& got, const QRectF& expected) {
    return std::abs(got.left() - expected.left()) <= tolerance &&
           std::abs(got.top() - expected.top()) <= tolerance &&
           std::abs(got.width() - expected.width()) <= tolerance &&
           std::abs(got.height() - expected.height()) <= tolerance;
}

// Formats a rectangle for failure messages as "(x, y, w x h)" in mm.
std::string describe(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Sheet 0 is the front page; sheet 1 is the continuation page, and any later sheets are its
// overflow.
QList<Item> named(const Document& document, int sheet, const char* name) {
    return document.itemsNamed(sheet, QLatin1String(name));
}

// The one item called `name` on a sheet; a test failure when there is not
// exactly one.
Item only(const Document& document, int sheet, const char* name) {
    // ADD_FAILURE does not stop the test; the default Item lets the caller's checks go on against
    // an empty rectangle and text.
    const QList<Item> items = named(document, sheet, name);
    if (items.size() != 1) {
        ADD_FAILURE() << items.size() << " items " << name << " on sheet " << sheet;
        return {};
    }
    return items.first();
}

// An admission whose marks are the other way round: a woman admitted in the
// afternoon, discharged in the morning, referred from another hospital.
QVariantMap otherWayRound() {
    // Some places print only in one state: male or female, AM or PM, transferred or not. A test
    // that joins this admission's items with the default fixture's can therefore find every place.
    return {{"SEX", "FEMALE"},
            {"DATETIMEADMITTED", QDateTime(QDate(2026, 3, 14), QTime(13, 5))},
            {"DATETIMEDISCHARGED", QDateTime(QDate(2026, 3, 18), QTime(10, 30))},
            {"TRANSREASON", "FOR DIALYSIS"}};
}

// Every place of frontPlaces is checked on both layouts. The items are looked up in both fixtures'
// documents because a mark such as SEXF or ADMPM prints in only one of them; only the first item
// found is compared.
TEST(Cf4Report, EveryFrontFieldPrintsAtItsPlace) {
    Cf4Fixture first;
    Cf4Fixture second(otherWayRound());
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        const Document documents[] = {cf4Report(first.data(), layout),
                                      cf4Report(second.data(), layout)};
        for (const Place& place : frontPlaces()) {
            const bool isLong = layout == Cf4Layout::LongDiagnosis;
            const QString name = QLatin1String(place.name);
            if (isLong && name == QLatin1String("db_RFA.HEENOTH"))
                continue; // heads the continuation page instead, tested below
            QRectF expected =
                isLong ? longPlace(place) : QRectF(place.x, place.y, place.w, place.h);
            expected.translate(frontMargin, frontMargin);
            QList<Item> found = documents[0].itemsNamed(0, name) + documents[1].itemsNamed(0, name);
            ASSERT_FALSE(found.isEmpty()) << place.name << (isLong ? " (long)" : "");
            EXPECT_TRUE(near(found.first().rect, expected))
                << place.name << (isLong ? " (long)" : "") << " at " << describe(found.first().rect)
                << ", expected " << describe(expected);
        }
    }
}

TEST(Cf4Report, FrontFieldsPrintTheirValues) {
    Cf4Fixture fixture;
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    // Date cells hold one character each, so ADMM1 and ADMM2 carry the month's two digits and
    // ADMY4 the year's last; the hospital and referral names come out whole.
    const std::pair<const char*, const char*> values[] = {
        {"db_HCI.HOSPITAL", "ST. TEST GENERAL HOSPITAL"},
        {"db_HCI.ADDRESS", "12 RIZAL ST, POBLACION, TAGUM, DAVAO DEL NORTE"},
        {"db_Patient.LASTNAME", "DELA CRUZ"},
        {"db_Patient.ADMM1", "0"},
        {"db_Patient.ADMM2", "3"},
        {"db_Patient.ADMY4", "6"},
        {"db_RFA1.LMP", "02/20/2026"},
        {"db_IPD.NAMEREFHCI", "TAGUM DISTRICT HOSPITAL"},
        {"db_RFA.VITALBP", "VITA"},
    };
    for (const auto& [name, value] : values) {
        const QList<Item> items = named(document, 0, name);
        ASSERT_EQ(items.size(), 1) << name;
        EXPECT_EQ(items.first().text.toStdString(), value) << name;
    }
}

// Without a connection every dataset is closed: the form prints, empty.
TEST(Cf4Report, WithoutDatabaseThePrintoutIsTheEmptyForm) {
    // A default Tdm_1 has no connection, yet the report gives both sheets with their drawn
    // headings. It has no marks, and every item named "db_..." is present with an empty text.
    Tdm_1 nothing;
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        const Document document = cf4Report(Cf4Data(nothing), layout);
        ASSERT_EQ(document.sheets.size(), 2);
        EXPECT_EQ(named(document, 0, "II. PATIENT'S DATA").size(), 1);
        EXPECT_EQ(named(document, 1, "VI. OUTCOME OF PATIENTS").size(), 1);
        for (const report::Sheet& sheet : document.sheets)
            for (const Item& item : sheet.items) {
                EXPECT_NE(item.kind, Item::Kind::Mark) << item.name.toStdString();
                if (item.name.startsWith(QLatin1String("db_"))) {
                    EXPECT_EQ(item.text, QString()) << item.name.toStdString();
                }
            }
        EXPECT_EQ(only(document, 0, "db_Patient.LASTNAME").text, QString());
    }
}

TEST(Cf4Report, OnlyPPrintsAMark) {
    // Only an exact "P" prints a mark; "Y", lowercase "p" and " P" with a blank do not. An
    // unmarked check item is left out of the document altogether rather than printed empty, on the
    // front page (FEVER) as on the continuation page (CHESTEN).
    const std::pair<const char*, bool> cases[] = {{"P", true},  {"N", false}, {"", false},
                                                  {"y", false}, {"Y", false}, {"p", false},
                                                  {" P", false}};
    for (const auto& [value, marked] : cases) {
        // A fresh fixture per case, so one case's print row never carries into the next.
        Cf4Fixture fixture;
        fixture.setPrintRow(QStringLiteral("FEVER"), QLatin1String(value));
        fixture.setPrintRow(QStringLiteral("CHESTEN"), QLatin1String(value));
        const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
        const QList<Item> front = named(document, 0, "db_RFA.FEVER");
        const QList<Item> chest = named(document, 1, "db_RFA.CHESTEN");
        EXPECT_EQ(front.size(), marked ? 1 : 0) << "front page, value \"" << value << "\"";
        EXPECT_EQ(chest.size(), marked ? 1 : 0) << "continuation, value \"" << value << "\"";
        if (marked) {
            EXPECT_EQ(front.first().kind, Item::Kind::Mark);
        }
    }
}

TEST(Cf4Report, NullPrintRowFieldsPrintNothing) {
    // A null check item prints no mark at all, while a null text field still prints its item, with
    // an empty text.
    Cf4Fixture fixture;
    // The print row is put in edit mode and posted so that the nulls reach the report.
    fixture.data().tb_RFA.edit();
    fixture.data().tb_RFA.setValue(QStringLiteral("FEVER"), QVariant());
    fixture.data().tb_RFA.setValue(QStringLiteral("VITALHR"), QVariant());
    fixture.data().tb_RFA.post();
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    EXPECT_TRUE(named(document, 0, "db_RFA.FEVER").isEmpty());
    ASSERT_EQ(named(document, 0, "db_RFA.VITALHR").size(), 1);
    EXPECT_EQ(only(document, 0, "db_RFA.VITALHR").text, QString());
}

// Renders the front page at 8 pixels to the millimetre.
QImage frontPageImage(const Document& document) {
    // The painter works in pixels at pxPerMm. Setting 8 × 1000 = 8000 dots per metre gives fonts
    // sized in points the same scale, so text comes out as on paper; paper 215.9 mm wide gives
    // 1727 pixels.
    constexpr qreal pxPerMm = 8;
    const QSizeF paper = document.sheets.first().page.paper;
    QImage image(qRound(paper.width() * pxPerMm), qRound(paper.height() * pxPerMm),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pxPerMm * 1000)); // fonts in points at the same scale
    image.setDotsPerMeterY(qRound(pxPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    report::Renderer::paintSheet(painter, document.sheets.first(), pxPerMm);
    return image;
}

TEST(Cf4Report, LongFrontTextIsCutAtItsBoxAndMovesNothing) {
    // Twelve repeats make 552 characters, far more than one 131 mm line holds.
    const QString longComplaint =
        QStringLiteral("SEVERE ABDOMINAL PAIN WITH VOMITING AND FEVER ").repeated(12);
    Cf4Fixture shortOne;
    Cf4Fixture longOne({{"CHIEFCOMPLAINT", longComplaint}});
    const Document shortDocument = cf4Report(shortOne.data(), Cf4Layout::Normal);
    const Document longDocument = cf4Report(longOne.data(), Cf4Layout::Normal);

    const Item complaint = only(longDocument, 0, "db_Patient.CHIEFCOMPLAINT");
    // The complaint's place (4, 82.3) plus the 10 mm margin. The long text keeps it, and every
    // item's rectangle matches the short document's one for one, so no later field moves.
    EXPECT_TRUE(near(complaint.rect, QRectF(14.0, 92.3, 131.0, 5.0))) << describe(complaint.rect);
    ASSERT_EQ(shortDocument.sheets.first().items.size(), longDocument.sheets.first().items.size());
    for (qsizetype i = 0; i < shortDocument.sheets.first().items.size(); ++i)
        EXPECT_EQ(shortDocument.sheets.first().items[i].rect,
                  longDocument.sheets.first().items[i].rect)
            << shortDocument.sheets.first().items[i].name.toStdString();

    // Painted, the two pages differ only inside the complaint's box.
    const QImage shortImage = frontPageImage(shortDocument);
    const QImage longImage = frontPageImage(longDocument);
    // The item's mm rectangle, scaled to pixels and grown by one pixel on each side to cover the
    // edge pixels that antialiasing touches.
    const QRect box = QRectF(complaint.rect.topLeft() * 8, complaint.rect.size() * 8)
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
    int outside = 0, inside = 0;
    for (int y = 0; y < shortImage.height(); ++y)
        for (int x = 0; x < shortImage.width(); ++x)
            if (shortImage.pixel(x, y) != longImage.pixel(x, y))
                ++(box.contains(x, y) ? inside : outside);
    // Some pixel must differ inside the box, proving the long text painted; none may differ
    // outside, proving it was clipped.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// A scan named in FormImages replaces the drawn front. The sheet's first item is the picture over
// the whole 215.9 × 330.2 mm paper, whatever the picture's own pixel size. The drawn headings go,
// the fields stay, and no later sheet gets a background.
TEST(Cf4Report, ScanFromConfigPrintsUnderTheFieldsInsteadOfTheDrawnForm) {
    QTemporaryDir dir;
    const QString scan = dir.filePath(QStringLiteral("cf4-front.png"));
    QImage picture(216, 330, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(scan));
    Cf4Fixture fixture;
    const QString heading = QStringLiteral("I. HEALTH CARE INSTITUTION (HCI) INFORMATION");

    const Document drawn = cf4Report(fixture.data(), Cf4Layout::Normal);
    EXPECT_EQ(drawn.itemsNamed(0, heading).size(), 1);
    EXPECT_TRUE(drawn.itemsNamed(0, QStringLiteral("background")).isEmpty());

    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        FormImages images;
        (layout == Cf4Layout::Normal ? images.cf4Front : images.cf4FrontLong) = scan;
        const Document scanned = cf4Report(fixture.data(), layout, images);
        const Item first = scanned.sheets.first().items.first();
        EXPECT_EQ(first.kind, Item::Kind::Image);
        EXPECT_EQ(first.text, scan);
        EXPECT_EQ(first.rect, QRectF(0, 0, 215.9, 330.2));
        EXPECT_TRUE(scanned.itemsNamed(0, heading).isEmpty());
        EXPECT_EQ(scanned.itemsNamed(0, QStringLiteral("db_HCI.HOSPITAL")).size(), 1);
        for (int sheet = 1; sheet < scanned.sheets.size(); ++sheet)
            EXPECT_TRUE(scanned.itemsNamed(sheet, QStringLiteral("background")).isEmpty());
    }
}

TEST(Cf4Report, MissingScanIsAClearError) {
    QTemporaryDir dir;
    Cf4Fixture fixture;
    const QString scan = dir.filePath(QStringLiteral("no-such-scan.png"));
    const QString pdf = dir.filePath(QStringLiteral("cf4.pdf"));
    // Building a document with a missing scan does not throw (the overflow test below does just
    // that), so the error, naming the file, comes from writing it.
    try {
        writePdf(cf4Report(fixture.data(), Cf4Layout::Normal, {.cf4Front = scan}), pdf);
        FAIL() << "no error";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("The picture %1 cannot be read.").arg(scan));
    }
    // A failed write leaves no PDF behind.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The captions of the continuation page, top to bottom.
TEST(Cf4Report, ContinuationBandsInOrder) {
    // One order and one drug make the row items exist. Each caption or field must lie strictly
    // below the one before, so the data fields are checked to sit between their captions.
    Cf4Fixture fixture;
    fixture.addOrder(QStringLiteral("03/14/2026"), QStringLiteral("ADMIT TO WARD"));
    fixture.addDrug(QStringLiteral("PARACETAMOL"), QStringLiteral("10 TABLET(S), 500MG, Q4H, ORAL"),
                    QStringLiteral("7.50"));
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    const char* captions[] = {
        "5. Physical Examination continued (Pertinent Findings per System)",
        "CHEST/LUNGS:",
        "db_RFA.CHESOTHERS",
        "CVS:",
        "db_RFA.CVSOTHERS",
        "ABDOMEN:",
        "db_RFA.ABDOTHERS",
        "GU (IE)",
        "db_RFA.GUOTHERS",
        "SKIN/EXTREMITIES:",
        "db_RFA.SKINOTHERS",
        "NEURO-EXAM",
        "db_RFA.NEUROOTHERS",
        "IV. COURSE IN THE WARD (Attach photocopy of laboratory/imaging results)",
        "DATE",
        "db_DocOrderCont.DESCRIPTION",
        "SURGICAL PROCECURE/RVS CODE (Attach photocopy of OR Technique)",
        "V. DRUGS/MEDICINES",
        "GENERIC NAME",
        "db_Drugs.GENERIC",
        "VI. OUTCOME OF PATIENTS",
        "VII. CERTIFICATION OF HEALTH CARE PROFESSIONAL",
        "I certify that the above information given in this form, including all attachments, are "
        "true and correct.",
        "db_IPD.ATNDGPHYSNAME",
        "Signature over Printed Name of Attending Health Care Professional",
        "Date Signed",
    };
    // A single order and drug fit on the continuation sheet.
    ASSERT_EQ(document.sheets.size(), 2);
    double previous = 0;
    for (const char* caption : captions) {
        const QList<Item> items = named(document, 1, caption);
        ASSERT_EQ(items.size(), 1) << caption;
        EXPECT_GT(items.first().rect.top(), previous) << caption;
        previous = items.first().rect.top();
    }
    // These are only checked to be present, not their order; "Others:", for one, recurs in every
    // system.
    for (const char* head :
         {"DESCRIPTION", "QUANTITY/DOSAGE/ROUTE", "TOTAL COST", "Others:", "IMPROVED", "HAMA",
          "EXPIRED", "ABSCONDED", "TRANSFERRED", "Specify Reason :",
          "Certification of Attending Health Care Professional:", "month", "day", "year"})
        EXPECT_FALSE(named(document, 1, head).isEmpty()) << head;
    EXPECT_EQ(only(document, 1, "db_Drugs.TOTAL").text, QStringLiteral("7.50"));
    EXPECT_EQ(only(document, 1, "db_IPD.ATNDGPHYSNAME").text, QStringLiteral("MARIA SANTOS, MD"));
}

TEST(Cf4Report, ContinuationPlacesWithinItsBands) {
    Cf4Fixture fixture;
    fixture.addOrder(QStringLiteral("03/14/2026"), QStringLiteral("ADMIT TO WARD"));
    fixture.addDrug(QStringLiteral("PARACETAMOL"), QStringLiteral("10 TABLET(S)"),
                    QStringLiteral("7.50"));
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    const report::Sheet& page = document.sheets.at(1);
    // 8.5 × 13 inches in mm, with 5 mm margins on every side.
    EXPECT_EQ(page.page.paper, QSizeF(215.9, 330.2));
    EXPECT_EQ(page.page.margins, QMarginsF(5, 5, 5, 5));
    const double left = continuationMargin;

    // Band 1 starts at the top margin; its check items sit in the four columns.
    const QList<QPair<const char*, double>> columns = {{"db_RFA.CHESTEN", 32.7},
                                                       {"db_RFA.CHESTASYM", 74.2},
                                                       {"db_RFA.CHESTDECREASEDBS", 117.5},
                                                       {"db_RFA.CHESTWHEEZING", 162.1},
                                                       {"db_RFA.CHESTLUMPS", 32.7}};
    // A mark may sit up to 1.3 mm right of its column's start. CHESTLUMPS opens the second row, in
    // the first column.
    for (const auto& [name, from] : columns) {
        const Item mark = only(document, 1, name);
        EXPECT_GE(mark.rect.left() - left, from - 0.01) << name;
        EXPECT_LE(mark.rect.left() - left, from + 1.3 + 0.01) << name;
    }
    // Rows of check items step 4.8 mm.
    EXPECT_NEAR(only(document, 1, "db_RFA.CHESTLUMPS").rect.top() -
                    only(document, 1, "db_RFA.CHESTEN").rect.top(),
                4.8, 0.01);

    // Order and drug cells: widths as the form's columns.
    const Item date = only(document, 1, "db_DocOrderCont.DATETIME");
    const Item order = only(document, 1, "db_DocOrderCont.DESCRIPTION");
    EXPECT_NEAR(date.rect.left(), left, tolerance);
    EXPECT_NEAR(order.rect.left(), left + 49.0, tolerance);
    EXPECT_NEAR(order.rect.right(), left + 205.0, tolerance);
    EXPECT_NEAR(only(document, 1, "db_Drugs.MEDICINE").rect.left(), left + 49.0, tolerance);
    EXPECT_NEAR(only(document, 1, "db_Drugs.TOTAL").rect.right(), left + 205.0, tolerance);

    // The outcome band: boxes on its row at y 7.0, the physician at y 33.5.
    const Item heading = only(document, 1, "VI. OUTCOME OF PATIENTS");
    // A heading's text stands 0.5 mm below its band's top, the same gap the other tests subtract.
    const double bandTop = heading.rect.top() - 0.5;
    const Item improved = only(document, 1, "db_Patient.IMPROVED");
    EXPECT_NEAR(improved.rect.left(), left + 3.0, tolerance);
    EXPECT_NEAR(improved.rect.top(), bandTop + 7.0, tolerance);
    const Item physician = only(document, 1, "db_IPD.ATNDGPHYSNAME");
    EXPECT_NEAR(physician.rect.left(), left + 11.0, tolerance);
    EXPECT_NEAR(physician.rect.top(), bandTop + 33.5, tolerance);
    EXPECT_NEAR(physician.rect.width(), 93.0, tolerance);
    // The discharge date prints again on the signature row, one digit per cell; DISM1 sits at
    // 137.7 and DISY4 at 185.1 from the margin.
    const std::pair<const char*, double> digits[] = {
        {"db_Patient.DISM1", 137.7}, {"db_Patient.DISD1", 152.7}, {"db_Patient.DISY4", 185.1}};
    for (const auto& [name, x] : digits) {
        const Item digit = only(document, 1, name);
        EXPECT_NEAR(digit.rect.left(), left + x, tolerance) << name;
        EXPECT_NEAR(digit.rect.top(), bandTop + 35.3, tolerance) << name;
    }
}

// The check items of the continuation page in reading order, row by row:
// columns from x 32.7 to 34.0, 74.2 to 75.4, 117.5 to 119.0 and 162.1 to
// 163.4, rows 4.8 mm apart; each box a 5 x 4 mm square with its label.
TEST(Cf4Report, ContinuationCheckItemsInTheirColumns) {
    // Each section lists its rows; within a row, the column index picks the bounds from from[] and
    // to[].
    const QList<QList<QStringList>> sections = {
        {{"CHESTEN", "CHESTASYM", "CHESTDECREASEDBS", "CHESTWHEEZING"},
         {"CHESTLUMPS", "CHESTRALES", "CHESTINTER"}},
        {{"CVSEN", "CVSDISPLACED", "CVSHEAVES", "CVSPERI"},
         {"CVSIRREG", "CVSMUFFLED", "CVSMURMUR"}},
        {{"ABDEN", "ABDRIGIDITY", "ABDTENDER", "ABDHYPERACTIVE"},
         {"ABDMASS", "ABDLYMPANITIC", "ABDUTERINE"}},
        {{"GUEN", "GUBLOOD", "GUCERVICAL", "GUDISCHARGE"}},
        {{"SKINEN", "SKINCLUBBING", "SKINCOLD", "SKINCYANOSIS"},
         {"SKINEDEMA", "SKINMUSCLES", "SKINPALE", "SKINPOOR"},
         {"SKINPETECHIAE", "SKINWEAK"}},
        {{"NEUROEN", "NEUROGAIT", "NEUROPOSITION", "NEUROSENSATION"},
         {"NEUROREFLEXES", "NEUROPOORMEMORY", "NEUROPOORMUSCLE", "NEUROPOORCOORDINATION"}},
    };
    const double from[] = {32.7, 74.2, 117.5, 162.1};
    const double to[] = {34.0, 75.4, 119.0, 163.4};
    Cf4Fixture fixture;
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        const Document document = cf4Report(fixture.data(), layout);
        for (const QList<QStringList>& rows : sections) {
            // A section's first item fixes its top, and row r sits r × 4.8 mm below it, so the
            // skin section's third row is 9.6 mm down.
            const double top = only(document, 1, qPrintable("db_RFA." + rows[0][0])).rect.top();
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c) {
                    const QByteArray name = ("db_RFA." + rows[r][c]).toLatin1();
                    const QRectF box = only(document, 1, name.constData()).rect;
                    EXPECT_GE(box.left() - continuationMargin, from[c] - 0.01) << name.constData();
                    EXPECT_LE(box.left() - continuationMargin, to[c] + 0.01) << name.constData();
                    EXPECT_NEAR(box.top(), top + r * 4.8, 0.01) << name.constData();
                    EXPECT_NEAR(box.width(), 5.0, tolerance) << name.constData();
                    EXPECT_NEAR(box.height(), 4.0, tolerance) << name.constData();
                }
        }
        // "Others:" at x 33.0, its text from x 42 to 44 and 160 to 162 mm wide.
        const Item others = only(document, 1, "db_RFA.CVSOTHERS");
        EXPECT_GE(others.rect.left() - continuationMargin, 42.0 - 0.01);
        EXPECT_LE(others.rect.left() - continuationMargin, 44.0 + 0.01);
        EXPECT_GE(others.rect.width(), 160.0 - 0.01);
        EXPECT_LE(others.rect.width(), 162.0 + 0.01);
        EXPECT_TRUE(others.style.font.underline);
        bool labelled = false;
        // "Others:" labels recur once per system, so the one at x 33 on the same top as this text
        // is sought among them all.
        for (const Item& label : named(document, 1, "Others:"))
            labelled |= std::abs(label.rect.left() - continuationMargin - 33.0) < 0.01 &&
                        std::abs(label.rect.top() - others.rect.top()) < 0.01;
        EXPECT_TRUE(labelled);
    }
}

TEST(Cf4Report, EmptyOrdersAndDrugsPrintTheirHeadingsOnly) {
    Cf4Fixture fixture;
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    ASSERT_EQ(document.sheets.size(), 2);
    for (const char* heading :
         {"IV. COURSE IN THE WARD (Attach photocopy of laboratory/imaging results)", "DATE",
          "DESCRIPTION", "V. DRUGS/MEDICINES", "GENERIC NAME", "QUANTITY/DOSAGE/ROUTE",
          "TOTAL COST"})
        EXPECT_EQ(named(document, 1, heading).size(), 1) << heading;
    for (const char* row : {"db_DocOrderCont.DATETIME", "db_DocOrderCont.DESCRIPTION",
                            "db_Drugs.GENERIC", "db_Drugs.MEDICINE", "db_Drugs.TOTAL"})
        EXPECT_TRUE(named(document, 1, row).isEmpty()) << row;
    // The drugs heading follows the course heading's 14 mm directly.
    const double course =
        named(document, 1,
              "IV. COURSE IN THE WARD (Attach photocopy of laboratory/imaging results)")
            .first()
            .rect.top() -
        0.5;
    const double drugs =
        named(document, 1, "SURGICAL PROCECURE/RVS CODE (Attach photocopy of OR Technique)")
            .first()
            .rect.top() -
        0.5;
    EXPECT_NEAR(drugs - course, 14.0, 0.01);
}

TEST(Cf4Report, OrdersAndDrugsFlowOntoFurtherSheetsInsideTheMargins) {
    Cf4Fixture fixture;
    // The dates cycle through nine days instead of rising, so the expected order shows that rows
    // keep the order they were added in.
    for (int i = 1; i <= 60; ++i)
        fixture.addOrder(QStringLiteral("03/%1/2026").arg(10 + i % 9),
                         QStringLiteral("ORDER NUMBER %1").arg(i));
    for (int i = 1; i <= 80; ++i)
        fixture.addDrug(QStringLiteral("DRUG %1").arg(i), QStringLiteral("1 TABLET(S)"),
                        QStringLiteral("1.00"));
    const Document document =
        cf4Report(fixture.data(), Cf4Layout::Normal,
                  {.cf4Front = QStringLiteral("/nonexistent/scan.png")});
    // 140 rows need at least two sheets beyond the first continuation page.
    ASSERT_GE(document.sheets.size(), 4);

    QStringList orders, drugs;
    for (int sheet = 1; sheet < document.sheets.size(); ++sheet) {
        const report::Sheet& page = document.sheets.at(sheet);
        EXPECT_EQ(page.page.margins, QMarginsF(5, 5, 5, 5));
        for (const Item& item : page.items) {
            // Every item on every continuation sheet lies within the 5 mm margins of the 330.2 mm
            // paper.
            EXPECT_GE(item.rect.top(), 5.0 - 0.01) << sheet << " " << item.name.toStdString();
            EXPECT_LE(item.rect.bottom(), 330.2 - 5.0 + 0.01)
                << sheet << " " << item.name.toStdString();
            EXPECT_NE(item.kind, Item::Kind::Image);
            if (item.name == QLatin1String("db_DocOrderCont.DESCRIPTION"))
                orders << item.text;
            if (item.name == QLatin1String("db_Drugs.GENERIC"))
                drugs << item.text;
        }
        if (sheet >= 2) {
            // A further sheet has no header: it begins with the rows that ran over.
            const QRectF first = page.items.first().rect;
            EXPECT_NEAR(first.top(), 5.0, 0.01) << sheet;
            EXPECT_TRUE(document
                            .itemsNamed(sheet, QStringLiteral(
                                                   "5. Physical Examination continued (Pertinent "
                                                   "Findings per System)"))
                            .isEmpty());
        }
    }
    // Every row prints once and in order, across the sheet breaks.
    ASSERT_EQ(orders.size(), 60);
    ASSERT_EQ(drugs.size(), 80);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(orders[i], QStringLiteral("ORDER NUMBER %1").arg(i + 1));
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(drugs[i], QStringLiteral("DRUG %1").arg(i + 1));
    // The outcome band follows the last rows, on the last sheet.
    EXPECT_EQ(named(document, int(document.sheets.size()) - 1, "VI. OUTCOME OF PATIENTS").size(),
              1);
}

TEST(Cf4Report, LongOrderGrowsItsRow) {
    Cf4Fixture fixture;
    // Ten repeats make 670 characters, which wrap over many lines of the description column.
    const QString longOrder =
        QStringLiteral("GIVE PARACETAMOL 500 MG TABLET BY MOUTH EVERY FOUR HOURS FOR FEVER ")
            .repeated(10);
    fixture.addOrder(QStringLiteral("03/14/2026"), longOrder);
    fixture.addOrder(QStringLiteral("03/15/2026"), QStringLiteral("DISCHARGE"));
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    int sheet = 1;
    // Finds the first sheet, counting from 1, that holds order rows.
    while (named(document, sheet, "db_DocOrderCont.DESCRIPTION").size() < 1)
        ++sheet;
    const QList<Item> rows = named(document, sheet, "db_DocOrderCont.DESCRIPTION");
    ASSERT_EQ(rows.size(), 2);
    const Item grown = rows.at(0);
    EXPECT_EQ(grown.text, longOrder);
    // textHeight measures the wrapped text at the row's own width. Needing more than 15 mm proves
    // the text wraps, and the row must be at least that tall.
    const qreal needed = report::textHeight(longOrder, grown.style, grown.rect.width());
    EXPECT_GT(needed, 15.0);
    EXPECT_GE(grown.rect.height(), needed - 0.01);
    // The next row starts where the grown one ends (its 0.5 mm gap above the text).
    EXPECT_NEAR(rows.at(1).rect.top() - 0.5, grown.rect.bottom(), 0.01);
}

// On the long layout HEENOTH leaves the front page and heads the continuation page, underlined.
// Below it, the examination band opens with a rule wider than 200 mm, 0.5 mm above its heading.
TEST(Cf4Report, LongLayoutPrintsHeentOthersAtTheTopOfPageFour) {
    Cf4Fixture fixture;
    const Document normal = cf4Report(fixture.data(), Cf4Layout::Normal);
    const Document tall = cf4Report(fixture.data(), Cf4Layout::LongDiagnosis);
    EXPECT_EQ(named(normal, 0, "db_RFA.HEENOTH").size(), 1);
    EXPECT_TRUE(named(normal, 1, "db_RFA.HEENOTH").isEmpty());
    EXPECT_TRUE(named(tall, 0, "db_RFA.HEENOTH").isEmpty());
    const QList<Item> others = named(tall, 1, "db_RFA.HEENOTH");
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others.first().text, QStringLiteral("HEEN"));
    EXPECT_TRUE(others.first().style.font.underline);
    // Nothing of page 4 above it; the chest band follows with its rule on top.
    for (const Item& item : tall.sheets.at(1).items)
        EXPECT_GE(item.rect.top(), others.first().rect.top() - 0.8 - 0.01)
            << item.name.toStdString();
    const double examination =
        named(tall, 1, "5. Physical Examination continued (Pertinent Findings per System)")
            .first()
            .rect.top();
    EXPECT_GT(examination, others.first().rect.bottom());
    bool ruleOnTop = false;
    for (const Item& item : tall.sheets.at(1).items)
        ruleOnTop |= item.kind == Item::Kind::Rule &&
                     std::abs(item.rect.top() - (examination - 0.5)) < 0.01 &&
                     item.rect.width() > 200;
    EXPECT_TRUE(ruleOnTop);
}

TEST(Cf4Report, DrawnFormLabelsEveryFieldInTheFormsSectionOrder) {
    // The front page's headings must come in the form's order. Tops may be equal, so headings
    // sharing a line pass.
    Cf4Fixture fixture;
    const Document document = cf4Report(fixture.data(), Cf4Layout::Normal);
    const char* headings[] = {
        "PATIENT'S CLINICAL SUMMARY",
        "I. HEALTH CARE INSTITUTION (HCI) INFORMATION",
        "1. Name of Health Care Institution",
        "II. PATIENT'S DATA",
        "5. Chief Complaint",
        "6. Admitting Diagnosis",
        "9. a. Date Admitted:",
        "III. REASON FOR ADMISSION",
        "1. History of Present Illness",
        "2. a. Pertinent Past Medical History",
        "b. OB/GYN History:",
        "3. Pertinent Signs and Symptoms on Admission (tick applicable box/es):",
        "4. Referred from another Health Care Institution (HCI):",
        "5. Physical Examination on Admission (Pertinent Findings per System)",
        "HEENT:"};
    double previous = 0;
    for (const char* heading : headings) {
        const QList<Item> items = named(document, 0, heading);
        ASSERT_EQ(items.size(), 1) << heading;
        EXPECT_GE(items.first().rect.top(), previous) << heading;
        previous = items.first().rect.top();
    }
    // Every check box of the grid is drawn, with its label beside it.
    int frames = 0;
    for (const Item& item : document.sheets.first().items)
        frames += item.kind == Item::Kind::Frame && std::abs(item.rect.width() - 4.0) < 0.01 &&
                  std::abs(item.rect.height() - 4.0) < 0.01;
    EXPECT_GE(frames, 36 + 8 + 24 + 2);
    for (const char* label : {"Altered mental sensorium", "Stool, bloody/black tarry/mucoid",
                              "Sunken fontanelle", "Awake and alert", "4. Sex: Male", "Female"})
        EXPECT_EQ(named(document, 0, label).size(), 1) << label;
}

// The whole path to paper: the PDF's own words where the form wants them.
TEST(Cf4Report, PdfPlacesFieldsOnThePaper) {
    // Writes a real PDF for each layout and reads its words back with their boxes in mm. Centred
    // fields compare the word's centre: the zip code gives 10 + 169 + 19 / 2 = 188.5, the last
    // name 10 + 3.5 + 39 / 2 = 33. On the long layout the history texts move down by their drops,
    // 13.2 and 11.6. A y of -1 skips the vertical check.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cf4.pdf"));
    Cf4Fixture fixture({{"LASTNAME", "MAGSAYSAY"}, {"CHIEFCOMPLAINT", "COUGH"}, {"AGE", 42}});
    fixture.addOrder(QStringLiteral("03/14/2026"), QStringLiteral("ADMIT"));
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        const Document document = cf4Report(fixture.data(), layout);
        writePdf(document, pdf);
        const QList<test::PdfWord> words = test::pdfWords(pdf);
        const bool isLong = layout == Cf4Layout::LongDiagnosis;
        struct Expected {
            const char* word;
            int page;
            double x, y; // the box's left (or centre) and top on the paper
            bool centred;
        };
        const Expected expected[] = {
            {"ST.", 0, 14.0, 52.9, false},                           // I.1 name of HCI
            {"H91234567", 0, 126.0, 52.9, false},                    // I.2 accreditation
            {"8100", 0, 10 + 169.0 + 9.5, 61.8, true},               // I.3 zip code, centred
            {"MAGSAYSAY", 0, 10 + 3.5 + 19.5, 77.1, true},           // II.1 last name, centred
            {"COUGH", 0, 14.0, 92.3, false},                         // II.5 chief complaint
            {"THREE", 0, 14.0, 134.0 + (isLong ? 13.2 : 0), false},  // III.1
            {"ASTHMA", 0, 14.0, 172.0 + (isLong ? 11.6 : 0), false}, // III.2.a
            {"ADMIT", 1, 5.0 + 49.0, -1, false},                     // course in the ward
        };
        for (const Expected& e : expected) {
            const test::PdfWord* found = nullptr;
            // The first word with that text on that page is the one taken.
            for (const test::PdfWord& word : words)
                if (word.page == e.page && word.text == QLatin1String(e.word)) {
                    found = &word;
                    break;
                }
            ASSERT_NE(found, nullptr) << e.word;
            const double x = e.centred ? found->box.center().x() : found->box.left();
            EXPECT_NEAR(x, e.x, tolerance) << e.word << (isLong ? " (long)" : "");
            // On the box's first 5 mm: a box of one line centres its line,
            // a taller one starts it below its top by the room accents take.
            if (e.y >= 0) {
                EXPECT_GE(found->box.top(), e.y) << e.word << (isLong ? " (long)" : "");
                EXPECT_LE(found->box.bottom(), e.y + 5.0) << e.word << (isLong ? " (long)" : "");
            }
        }
    }
}

// A device at `dpi`, for measuring fonts as a page of that resolution has them.
QImage deviceAt(int dpi) {
    // A 1 × 1 image serves only to carry a resolution for QFontMetricsF; 600 dpi is 600 / 0.0254 ≈
    // 23622 dots per metre.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return device;
}

// Each face, size and box height the CF4 prints a text in, with what names and
// dates hold: on the printed page every glyph's whole ink, accents and all,
// lies inside its box, wherever the box is at least a line high.
TEST(Cf4Report, AccentsAndDigitsPrintWholeInsideTheirBoxes) {
    // Collects each distinct text kind of both layouts (font, vertical alignment and box height)
    // whose box holds at least one line. Each kind then prints accented capitals and digits on a
    // table of its own at 600 dpi, and the ink is checked against the box.
    constexpr int dpi = 600;
    const QImage device = deviceAt(dpi);
    const qreal pxPerMm = dpi / 25.4;
    Cf4Fixture fixture;
    QList<std::pair<report::TextStyle, qreal>> kinds; // style and box height
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis})
        for (const report::Sheet& sheet : cf4Report(fixture.data(), layout).sheets)
            for (const Item& item : sheet.items) {
                if (item.kind != Item::Kind::Text)
                    continue;
                report::TextStyle style = item.style;
                // Horizontal alignment is forced left so each test text starts at its box's left
                // edge. The vertical alignment, which decides where accents fall, is kept.
                style.alignment = Qt::AlignLeft | (style.alignment & Qt::AlignVertical_Mask);
                // Rounded to 0.1 mm so boxes that differ only by rounding count once.
                const qreal height = std::round(item.rect.height() * 10) / 10;
                const qreal line = QFontMetricsF(report::font(style.font), &device).height();
                const bool known = std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
                    return kind.first.font == style.font &&
                           kind.first.alignment == style.alignment && kind.second == height;
                });
                // Compares box height and line height in device pixels; at about 23.6 pixels per
                // mm, a 4 mm box is about 94 pixels.
                if (height * pxPerMm >= line && !known)
                    kinds << std::pair{style, height};
            }
    ASSERT_GT(kinds.size(), 20);

    // Each kind on a row of its own: the four capitals and the digits.
    const QStringList texts = {QStringLiteral("Ñ"), QStringLiteral("Á"), QStringLiteral("É"),
                               QStringLiteral("Ü"), QStringLiteral("0123456789")};
    Document table;
    qreal y = 0;
    for (const auto& [style, height] : kinds) {
        // A new sheet starts when the next row would pass 320 mm of the 330.2 mm paper; rows begin
        // 5 mm down and stand 3 mm apart.
        if (table.sheets.isEmpty() || y + height > 320) {
            table.sheets << report::Sheet{{{215.9, 330.2}, {}}, {}};
            y = 5;
        }
        // Converts points to mm, so a 10 pt font is about 3.53 mm. A single capital gets a box 1.6
        // em wide, the ten digits one 7 em wide.
        const qreal em = style.font.points * 25.4 / 72;
        qreal x = 5;
        for (const QString& text : texts) {
            const qreal width = text.size() > 1 ? 7 * em : 1.6 * em;
            table.sheets.last().items << report::textItem({x, y, width, height}, text, style);
            x += width + 3;
        }
        y += height + 3;
    }
    const QList<QImage> pages = test::printedPages(table, dpi);
    ASSERT_EQ(pages.size(), table.sheets.size());
    for (qsizetype page = 0; page < pages.size(); ++page)
        for (const Item& item : table.sheets[page].items) {
            const QRect box = test::pixelsOf(item.rect, dpi);
            // The ink is sought in a region 30 pixels wider on each side, about 1.27 mm at 600
            // dpi, so ink that spills past the box is still found.
            const QRect ink = test::inkBox(pages[page], box.adjusted(-30, -30, 30, 30), 200);
            const qreal whole = QFontMetricsF(report::font(item.style.font), &device)
                                    .tightBoundingRect(item.text)
                                    .height();
            const std::string what =
                QStringLiteral("%1 in %2 %3 pt%4, box %5 mm high")
                    .arg(item.text, report::font(item.style.font).family())
                    .arg(item.style.font.points)
                    .arg(item.style.font.bold ? QStringLiteral(" bold") : QString())
                    .arg(item.rect.height())
                    .toStdString();
            // One pixel of slack on each side for antialiasing.
            EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << what;
            // A cut accent takes 0.6 mm off; the font's own measure is a few pixels generous.
            EXPECT_GE(ink.height(), whole - 4) << what << ": the ink is cut";
        }
}

// The drawn form frames and underlines each field on its own left and right
// edges: a value that fills its field stays inside the drawn box. (The text
// areas' frames stand a little further out on purpose.)
TEST(Cf4Report, DrawnBoxesShareTheirFieldsEdges) {
    // Prints the empty form's front sheet alone at 600 dpi and measures it against each field's
    // box. Ruled text fields from 4.5 up to 10 mm high must have their underline end at the box's
    // left and right. Check boxes, digit cells and shorter texts must have a frame line at each
    // side; text areas 10 mm or higher are left out.
    constexpr int dpi = 600;
    const qreal pxPerMm = dpi / 25.4;
    Tdm_1 nothing;
    for (const Cf4Layout layout : {Cf4Layout::Normal, Cf4Layout::LongDiagnosis}) {
        const Document form{{cf4Report(Cf4Data(nothing), layout).sheets.first()}};
        const QList<QImage> pages = test::printedPages(form, dpi);
        ASSERT_EQ(pages.size(), 1);
        const QImage& page = pages.first();
        // The middle of the line crossing row `y` nearest to `x`, in mm.
        auto lineNear = [&](qreal x, qreal y) {
            // Scans 0.6 mm either side of x on one row, taking the middle of each run of dark
            // pixels and keeping the run nearest x. If none is dark it returns -1, and the
            // EXPECT_NEAR fails.
            const int row = qRound(y * pxPerMm);
            qreal nearest = -1;
            for (int px = qRound((x - 0.6) * pxPerMm); px <= qRound((x + 0.6) * pxPerMm); ++px) {
                if (test::darkPixels(page, QRect(px, row, 1, 1)) == 0)
                    continue;
                int end = px;
                while (test::darkPixels(page, QRect(end + 1, row, 1, 1)) > 0)
                    ++end;
                const qreal middle = (px + end + 1) / 2.0 / pxPerMm;
                if (nearest < 0 || std::abs(middle - x) < std::abs(nearest - x))
                    nearest = middle;
                // Jumps to the run's end so one line counts once.
                px = end;
            }
            return nearest;
        };
        // The ends of the rule along row `y` that passes under `x`, in mm.
        auto ruleEnds = [&](qreal x, qreal y) {
            // Walks left and right from x while the pixels stay dark; right + 1 turns the last
            // dark pixel's index into the rule's far edge.
            const int row = qRound(y * pxPerMm);
            int left = qRound(x * pxPerMm), right = left;
            while (test::darkPixels(page, QRect(left - 1, row, 1, 1)) > 0)
                --left;
            while (test::darkPixels(page, QRect(right + 1, row, 1, 1)) > 0)
                ++right;
            return std::pair{left / pxPerMm, (right + 1) / pxPerMm};
        };
        for (const Cf4FrontField& field : cf4FrontFields(layout)) {
            const QRectF box = field.box.translated(frontMargin, frontMargin);
            const std::string what = field.field.toStdString();
            // Text boxes under 4.5 mm high are not ruled, so they are checked for frame lines like
            // check boxes.
            const bool ruled = field.kind == Cf4FrontField::Kind::Text && box.height() >= 4.5;
            const bool area = ruled && box.height() >= 10;
            if (ruled && !area) {
                const auto [left, right] = ruleEnds(box.center().x(), box.bottom());
                EXPECT_NEAR(left, box.left(), 0.1) << what;
                EXPECT_NEAR(right, box.right(), 0.1) << what;
            } else if (!area) { // check boxes, digit cells and short texts
                EXPECT_NEAR(lineNear(box.left(), box.center().y()), box.left(), 0.1) << what;
                EXPECT_NEAR(lineNear(box.right(), box.center().y()), box.right(), 0.1) << what;
            }
        }
    }
}

} // namespace
