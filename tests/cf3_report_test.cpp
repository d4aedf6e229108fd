// The CF3 printout: Part I from the admission, the OB history and the
// discharge summary, Part II from the maternity record and its print row,
// every field at its place on the legal sheets, drawn or over the
// hospital's pictures, and on paper through the PDF.
#include "app/PatientList.h"
#include "data/DataModule.h"
#include "data/SummaryFilters.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/Cf3Data.h"
#include "forms/Cf3Report.h"
#include "forms/PrintSet.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace kiv;
using report::Item;

namespace {

constexpr double tolerance = 0.5; // mm

class Cf3Print : public testing::Test {
protected:
    // A delivery admission, discharged improved, with the CF3 selected.
    void open(const QString& lastName = "CRUZ", const QVariantMap& more = {}) {
        // The company and a disposition with ID 6 named IMPROVED are inserted first; the
        // admission's DISPOSITIONID of 6 refers to that row, which is why page 1 marks the
        // IMPROVED box.
        ui.hospital.addCompany();
        ui.hospital.insert("HIS_DISPOSITION", {{"ID", 6}, {"NAME", "IMPROVED"}});
        QVariantMap admission{
            {"FIRSTNAME", "MARIA"},
            {"MIDDLENAME", "LUNA"},
            {"SEX", "FEMALE"},
            {"CHIEFCOMPLAINT", "LABOR PAINS"},
            {"ADMITINGDIAGNOSIS", "PREGNANCY UTERINE 39 WEEKS"},
            {"ATNDGPHYSNAME", "DR. SANTOS"},
            {"DISPOSITIONID", 6},
            {"DATETIMEDISCHARGED", QDateTime(QDate(2024, 3, 14), QTime(15, 20))},
        };
        // QVariantMap::insert with a map replaces keys that are already present, so a test can
        // override the defaults, as the accented-name test does with FIRSTNAME and MIDDLENAME.
        admission.insert(more);
        id = ui.admit(lastName, admission);
        // The admission has a discharge time, so the list is switched to discharged patients
        // before the admission is opened by its id.
        ui.window.patientList->rbDischarged->setChecked(true);
        ui.open(id);
        // documentButtons is indexed from zero while documents::CF3 counts from one, hence the
        // minus one. The messages raised by choosing the form are taken here so they do not mix
        // with what a test checks later.
        ui.editor.documentButtons.at(documents::CF3 - 1)->click();
        ui.messages.take();
    }
    // Writes each value into the open record of the given dataset without saving it. The next
    // print shows these values.
    void set(EditableQuery* dataset, const QVariantMap& values) {
        for (auto [field, value] : values.asKeyValueRange())
            dataset->setValue(field, value);
    }
    // Reads the most recent preview, so every helper sees only the latest print. Sheet 0 is page 1
    // and sheet 1 is page 2. A name can match several items, as the discharge date does on page 2.
    QList<Item> items(int sheet, const QString& name) const {
        return ui.previews.last().itemsNamed(sheet, name);
    }
    // A missing item gives the "(not printed)" marker rather than an empty string, so an absent
    // field fails differently from one printed blank.
    QString printed(int sheet, const QString& name) const {
        const QList<Item> found = items(sheet, name);
        return found.isEmpty() ? QStringLiteral("(not printed)") : found.first().text;
    }
    // The texts of fields printed one character a cell, "_" for an empty cell.
    QString cells(int sheet, const QStringList& names, int occurrence = 0) const {
        QString all;
        for (const QString& name : names) {
            const QList<Item> found = items(sheet, name);
            if (found.size() <= occurrence)
                return QStringLiteral("(not printed)");
            all += found[occurrence].text.isEmpty() ? QStringLiteral("_") : found[occurrence].text;
        }
        return all;
    }

    test::OpenEditor ui;
    qint64 id = 0;
};

// A printed value, named after its dataset and field; labels are named by
// their own text.
bool isValue(const Item& item) {
    // The prefix decides it: db_ or ds_ marks a value, anything else is a label or a picture.
    return item.name.startsWith(QLatin1String("db_")) || item.name.startsWith(QLatin1String("ds_"));
}

// Names come out in MMDDYYYY order. For example, dateCells("db_Patient", "DIS") gives
// db_Patient.DISM1, db_Patient.DISM2, db_Patient.DISD1 and so on, up to db_Patient.DISY4.
QStringList dateCells(const QString& dataset, const QString& prefix) {
    QStringList names;
    for (const char* cell : {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"})
        names << dataset + QLatin1Char('.') + prefix + QLatin1String(cell);
    return names;
}

// Part I is filled from the OB history and the discharge summary, not from
// the clinical summary, as they stand when Print is pressed.
TEST_F(Cf3Print, PartOneFromTheObHistoryAndDischargeSummary) {
    open();
    set(ui.dm.qry_RFA, {{"HISTORYOFPRESENTILLNESS", "FROM THE CLINICAL SUMMARY"}});
    set(ui.dm.qry_OB, {{"HISTORYOFPRESENTILLNESS", "CONTRACTIONS SINCE MORNING"},
                       {"GENSURVEY", "AWAKE, COHERENT"},
                       {"BP", "120/80"},
                       {"HR", "88"},
                       {"RR", "20"},
                       {"TEMP", "36.8"},
                       {"HEENT", "PINK CONJUNCTIVAE"},
                       {"CHEST", "CLEAR BREATH SOUNDS"},
                       {"CVS", "REGULAR RHYTHM"},
                       {"ABDOMEN", "GLOBULAR, FH 34 CM"},
                       {"GENITOURINARY", "CERVIX 6 CM"},
                       {"SKIN", "WARM"},
                       {"EXTRMITIES", "NO EDEMA"},
                       {"NEURO", "INTACT"}});
    set(ui.dm.qry_DisSum,
        {{"COURSEINTHEWARD", "DELIVERED NSD"}, {"PERTINENTLABFINDINGS", "CBC NORMAL"}});
    // Printing happens after the datasets are edited and without saving, so it is the edited
    // values that reach the sheets.
    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 2);
    // Every row here is read from page 1. The patient name and chief complaint come from the
    // admission itself.
    const std::pair<const char*, const char*> expected[] = {
        {"ds_OB.HISTORYOFPRESENTILLNESS", "CONTRACTIONS SINCE MORNING"},
        {"ds_OB.GENSURVEY", "AWAKE, COHERENT"},
        {"ds_OB.BP", "120/80"},
        {"ds_OB.HR", "88"},
        {"ds_OB.RR", "20"},
        {"ds_OB.TEMP", "36.8"},
        {"ds_OB.HEENT", "PINK CONJUNCTIVAE"},
        {"ds_OB.CHEST", "CLEAR BREATH SOUNDS"},
        {"ds_OB.CVS", "REGULAR RHYTHM"},
        {"ds_OB.ABDOMEN", "GLOBULAR, FH 34 CM"},
        {"ds_OB.GENITOURINARY", "CERVIX 6 CM"},
        {"ds_OB.SKIN", "WARM"},
        {"ds_OB.NEURO", "INTACT"},
        {"db_DS.COURSEINTHEWARD", "DELIVERED NSD"},
        {"db_DS.PERTINENTLABFINDINGS", "CBC NORMAL"},
        {"db_IPD.PATNAME", "CRUZ, MARIA LUNA"},
        {"db_HospRec.CHIEFCOMPLAINT", "LABOR PAINS"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(printed(0, name), text) << name;
    // Every item of both sheets is scanned. EXTRMITIES was set to "NO EDEMA" and must appear
    // nowhere, and the clinical summary's text must not leak into any field.
    for (const report::Sheet& sheet : document.sheets)
        for (const Item& item : sheet.items) {
            EXPECT_NE(item.text, "NO EDEMA") << "the skin/extremities line prints the skin alone";
            EXPECT_NE(item.text, "FROM THE CLINICAL SUMMARY") << item.name.toStdString();
        }
}

// Without an OB history or discharge summary, Part I prints only what the
// admission and the hospital give.
TEST_F(Cf3Print, EmptyCompanionsLeavePartOneToTheAdmission) {
    open();
    const report::Document& document = ui.print();
    QStringList filled;
    // Only value items count, and only when they carry text or are a mark. A mark counts even
    // without text, which is how the IMPROVED box enters the list.
    for (const Item& item : document.sheets[0].items)
        if (isValue(item) && (item.kind == Item::Kind::Mark || !item.text.isEmpty()))
            filled << item.name;
    QStringList expected{"db_IPD.PATNAME", "db_HospRec.CHIEFCOMPLAINT", "db_Patient.ADMTIME",
                         "db_Patient.DISTIMEPM", "db_Patient.IMPROVED"};
    // The nine accreditation cells, one character each.
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral("db_HCI.ACC%1").arg(i);
    for (const char* prefix : {"ADM", "DIS"})
        for (const QString& cell : dateCells("db_Patient", prefix))
            expected << cell;
    // Both lists are sorted and joined so that print order does not matter and a failure shows the
    // whole difference at once.
    filled.sort();
    expected.sort();
    EXPECT_EQ(filled.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(cells(0, {"db_HCI.ACC1", "db_HCI.ACC2", "db_HCI.ACC3", "db_HCI.ACC4", "db_HCI.ACC5",
                        "db_HCI.ACC6", "db_HCI.ACC7", "db_HCI.ACC8", "db_HCI.ACC9"}),
              "H91234567");
    // The admission time prints as "08:00 AM" in ADMTIME, which leaves ADMTIMEPM empty. The 15:20
    // discharge prints as "03:20 PM" in DISTIMEPM, which leaves DISTIME empty. That is why neither
    // ADMTIMEPM nor DISTIME is in the expected list.
    EXPECT_EQ(cells(0, dateCells("db_Patient", "ADM")), "03102024");
    EXPECT_EQ(printed(0, "db_Patient.ADMTIME"), "08:00 AM");
    EXPECT_EQ(printed(0, "db_Patient.DISTIMEPM"), "03:20 PM");
}

// The follow-up grid: each row its own figures, under its own caption.
TEST_F(Cf3Print, CardiacAndRespiratoryRowsPrintTheirOwnFigures) {
    open();
    QVariantMap figures;
    // There are eleven follow-up visits, numbered 2 to 12. Values such as "C7" and "R7" make a
    // swapped row or column show in the failing text.
    for (int visit = 2; visit <= 12; ++visit) {
        figures.insert(QStringLiteral("CARDIAC_%1").arg(visit), QStringLiteral("C%1").arg(visit));
        figures.insert(QStringLiteral("RESPRATE_%1").arg(visit), QStringLiteral("R%1").arg(visit));
    }
    set(ui.dm.qry_CF3, figures);
    ui.print();
    struct Row {
        const char* column;
        const char* prefix;
        const char* caption;
        // The expected top of the row's cells on page 2, in mm.
        double y;
    } rows[] = {{"CARDIAC", "C", "d.2 Cardiac Rate", 151.0},
                {"RESPRATE", "R", "d.3 Respiratory Rate", 155.8}};
    // Each cell must sit at its row's y, and its vertical centre must fall within the caption's
    // rectangle, so that figure and caption share one line.
    for (const Row& row : rows) {
        const QList<Item> caption = items(1, row.caption);
        ASSERT_EQ(caption.size(), 1) << row.caption;
        for (int visit = 2; visit <= 12; ++visit) {
            SCOPED_TRACE(visit);
            const QList<Item> cell =
                items(1, QStringLiteral("db_CF3.%1_%2").arg(row.column).arg(visit));
            ASSERT_EQ(cell.size(), 1) << row.column;
            EXPECT_EQ(cell[0].text, QStringLiteral("%1%2").arg(row.prefix).arg(visit));
            EXPECT_NEAR(cell[0].rect.top(), row.y, tolerance);
            EXPECT_GE(cell[0].rect.center().y(), caption[0].rect.top()) << row.caption;
            EXPECT_LE(cell[0].rect.center().y(), caption[0].rect.bottom()) << row.caption;
        }
    }
}

// The discharge date: item 5 of page 1, items 12 and the date signed of page 2.
TEST_F(Cf3Print, TheDischargeDatePrintsThreeTimes) {
    open();
    ui.print();
    const QStringList discharge = dateCells("db_Patient", "DIS");
    // On page 1 the discharge date prints once. On page 2 it prints twice: occurrence 0 is item 12
    // at y 223 and occurrence 1 is the date signed at y 306.
    EXPECT_EQ(items(0, discharge[0]).size(), 1);
    EXPECT_EQ(cells(0, discharge), "03142024");
    EXPECT_EQ(items(1, discharge[0]).size(), 2);
    EXPECT_EQ(cells(1, discharge, 0), "03142024") << "item 12";
    EXPECT_EQ(cells(1, discharge, 1), "03142024") << "date signed";
    EXPECT_NEAR(items(1, discharge[0])[0].rect.top(), 223.0, tolerance);
    EXPECT_NEAR(items(1, discharge[0])[1].rect.top(), 306.0, tolerance);
}

// The time goes to the AM cell or the PM cell by its hour, and only when there is a date. For
// example, 14:35 prints "02:35 PM" and 00:10 prints "12:10 AM". Empty strings here mean the item
// exists with no text; a missing item would give "(not printed)".
TEST_F(Cf3Print, ItemEightNeedsADeliveryDate) {
    struct Case {
        const char* what;
        QVariant date;
        QVariant time;
        QString digits;
        QString am;
        QString pm;
    } cases[] = {
        {"no delivery date", QVariant(), QTime(14, 35), "________", "", ""},
        {"an afternoon delivery", QDate(2024, 3, 12), QTime(14, 35), "03122024", "", "02:35 PM"},
        {"a morning delivery", QDate(2024, 3, 12), QTime(0, 10), "03122024", "12:10 AM", ""},
        {"a date without a time", QDate(2024, 3, 12), QVariant(), "03122024", "", ""},
    };
    // One editor serves all cases. Each case sets both fields, so no value is carried over from
    // the previous case.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(ui.dm.qry_CF3, {{"DELIVERYDATE", c.date}, {"DELIVERYTIME", c.time}});
        ui.print();
        EXPECT_EQ(cells(1, dateCells("db_CF31", "DATEDEL")), c.digits);
        EXPECT_EQ(printed(1, "db_CF31.DATEDELTIMEAM"), c.am);
        EXPECT_EQ(printed(1, "db_CF31.DATEDELTIMEPM"), c.pm);
    }
}

// Where a field must print: its box on the paper, its size, whether centred.
struct Place {
    // Name of the printed item, as dataset.field.
    QString name;
    // Expected rectangle on the sheet, in mm, given as x, y, width and height.
    QRectF box;
    // The font size in points. A Place built directly gets 8.25 pt and left alignment, while row()
    // defaults to centred.
    double points = 8.25;
    bool centred = false;
};

// The fields share one y and one size, and each takes its x from the same index, so x needs at
// least as many entries as fields. For example, row("db_Patient", {"ADMTIME"}, {108.7}, 85.7, {10,
// 4}) gives db_Patient.ADMTIME at (108.7, 85.7), 10 by 4 mm, 8.25 pt, centred.
QList<Place> row(const QString& dataset, const QStringList& fields, const QList<double>& x,
                 double y, QSizeF size, double points = 8.25, bool centred = true) {
    QList<Place> places;
    for (int i = 0; i < fields.size(); ++i)
        places << Place{dataset + '.' + fields[i], {{x[i], y}, size}, points, centred};
    return places;
}

// The same eight suffixes as dateCells, but the caller gives the whole prefix and no dataset.
QStringList digits(const QString& prefix) {
    QStringList names;
    for (const char* cell : {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"})
        names << prefix + QLatin1String(cell);
    return names;
}

// The AM and PM cells are listed even where the admission leaves one empty, because expectPlaces
// needs the item to exist, not its text.
QList<Place> pageOnePlaces() {
    QList<Place> places =
        row("db_HCI", {"ACC1", "ACC2", "ACC3", "ACC4", "ACC5", "ACC6", "ACC7", "ACC8", "ACC9"},
            {100.5, 106.0, 112.0, 118.3, 124.3, 130.3, 136.0, 142.0, 148.0}, 57.2, {5, 4});
    places << Place{"db_IPD.PATNAME", {9.0, 73.0, 128.0, 4.0}}
           << Place{"db_HospRec.CHIEFCOMPLAINT", {152.0, 71.8, 55.0, 33.0}};
    places << row("db_Patient", digits("ADM"), {36.3, 40.0, 50.0, 54.0, 64.0, 68.0, 72.1, 76.1},
                  85.6, {4, 4});
    places << row("db_Patient", {"ADMTIME"}, {108.7}, 85.7, {10, 4})
           << row("db_Patient", {"ADMTIMEPM"}, {126.7}, 86.0, {10, 4});
    places << row("db_Patient", digits("DIS"), {36.0, 40.0, 50.0, 54.0, 64.0, 68.0, 72.1, 76.1},
                  97.0, {4, 4});
    places << row("db_Patient", {"DISTIME"}, {108.9}, 97.0, {10, 4})
           << row("db_Patient", {"DISTIMEPM"}, {126.7}, 97.3, {10, 4});
    places << Place{"ds_OB.HISTORYOFPRESENTILLNESS", {9.0, 115.0, 198.0, 44.0}}
           << Place{"ds_OB.GENSURVEY", {33.0, 167.0, 174.0, 8.0}};
    places << row("ds_OB", {"BP"}, {40.3}, 176.0, {12, 4})
           << row("ds_OB", {"HR"}, {58.0}, 176.0, {14, 4})
           << row("ds_OB", {"RR"}, {78.0}, 176.0, {12, 4})
           << row("ds_OB", {"TEMP"}, {110.2}, 176.0, {14, 4});
    places << Place{"ds_OB.HEENT", {33.0, 186.2, 91.0, 9.0}}
           << Place{"ds_OB.CHEST", {33.0, 196.7, 91.0, 9.0}}
           << Place{"ds_OB.CVS", {33.0, 206.7, 91.0, 9.0}}
           << Place{"ds_OB.ABDOMEN", {162.0, 176.6, 45.0, 10.0}}
           << Place{"ds_OB.GENITOURINARY", {162.0, 187.0, 45.0, 9.0}}
           << Place{"ds_OB.SKIN", {162.0, 196.2, 45.0, 9.0}}
           << Place{"ds_OB.NEURO", {162.0, 206.4, 45.0, 9.0}}
           << Place{"db_DS.COURSEINTHEWARD", {7.0, 233.0, 200.0, 49.0}}
           << Place{"db_DS.PERTINENTLABFINDINGS", {7.0, 289.0, 200.0, 33.0}};
    return places;
}

// Page 2 covers the maternity record's digit rows, the follow-up grid, the delivery outcome, the
// postpartum remarks and the physician's name.
QList<Place> pageTwoPlaces() {
    QList<Place> places = row("db_CF31", digits("IPC"),
                              {67.5, 71.0, 77.9, 81.5, 88.9, 91.9, 94.9, 98.2}, 27.5, {4, 4});
    places << row("db_CF31", digits("LMP"),
                  {118.9, 122.7, 129.9, 133.5, 140.4, 143.7, 147.2, 150.2}, 41.0, {4, 4});
    places << row("db_CF3", {"CLIN_C_AOM"}, {177.0}, 40.3, {13, 4});
    places << row("db_CF3", {"CLIN_GRAVIDA"}, {119.0}, 49.0, {7, 4})
           << row("db_CF3", {"CLIN_PARITY"}, {133.0}, 49.0, {8, 4})
           << row("db_CF3", {"CLIN_FULLTERM", "CLIN_PREMATURE", "CLIN_ABORTION", "CLIN_LIVING"},
                  {143.0, 150.0, 158.0, 166.0}, 49.0, {6, 4});
    places << Place{"db_IPD.ADMITINGDIAGNOSIS", {45.3, 97.5, 156.0, 4.0}};
    places << row("db_CF31", digits("EDOD"),
                  {141.0, 144.4, 152.0, 155.4, 163.0, 166.1, 169.0, 172.1}, 112.0, {3, 4});
    // The x of each visit's date cells. Index 0 is visit 2.
    const double month[] = {51.5,  65.7,  79.5,  93.0,  107.0, 120.7,
                            134.0, 148.0, 161.0, 175.0, 189.0};
    // The x of each visit's grid figures, kept apart from the date cells.
    const double column[] = {52.85, 67.15, 80.3,  94.0,  107.7, 122.0,
                             135.3, 149.0, 163.0, 176.7, 190.4};
    const std::pair<const char*, double> gridRows[] = {{"AOG", 137.0},     {"WEIGHT", 146.0},
                                                       {"CARDIAC", 151.0}, {"RESPRATE", 155.8},
                                                       {"BP", 160.5},      {"TEMP", 165.0}};
    // The date of a visit prints month, day and year at x, x + 4.7 and x + 9.3, in 6.75 pt and
    // left-aligned. For visit 7, x is 120.7, so the cells fall at 120.7, 125.4 and 130.0.
    for (int visit = 2; visit <= 12; ++visit) {
        const QString v = QString::number(visit);
        const double x = month[visit - 2];
        places << row("db_CF31", {"DOV" + v + "M", "DOV" + v + "D", "DOV" + v + "Y"},
                      {x, x + 4.7, x + 9.3}, 132.3, {4, 4}, 6.75, false);
        // Visits 3, 7, 10, 11 and 12 have 10 mm cells, and the others have 11 mm. So WEIGHT_7 sits
        // at x 122.0 with width 10, as the PDF test also expects.
        const double width = QList<int>{3, 7, 10, 11, 12}.contains(visit) ? 10.0 : 11.0;
        for (const auto& [figure, y] : gridRows)
            places << row("db_CF3", {QLatin1String(figure) + '_' + v}, {column[visit - 2]}, y,
                          {width, 4});
    }
    places << row("db_CF31", digits("DATEDEL"), {68.0, 71.4, 79.0, 82.4, 89.7, 92.8, 95.7, 98.8},
                  181.5, {3, 4});
    places << row("db_CF31", {"DATEDELTIMEAM"}, {117.7}, 182.0, {8, 4}, 6.75)
           << row("db_CF31", {"DATEDELTIMEPM"}, {129.9}, 182.0, {8, 4}, 6.75);
    places << Place{"db_CF3.OBINDEX", {45.3, 193.0, 17.0, 4.0}}
           << Place{"db_CF3.AOGBYLMP", {85.3, 193.0, 38.0, 4.0}}
           << Place{"db_CF3.MANNEROFDELIVERY", {126.0, 193.0, 37.0, 4.0}}
           << Place{"db_CF3.PRESENTATION", {166.0, 193.0, 36.0, 4.0}}
           << Place{"db_CF3.FETALOUTCOME", {45.0, 205.0, 37.0, 4.0}}
           << Place{"db_CF3.SEX", {85.0, 205.0, 38.0, 4.0}}
           << Place{"db_CF3.BIRTHWEIGHT", {125.7, 205.0, 37.0, 4.0}}
           << Place{"db_CF3.APGARSCORE", {165.7, 205.0, 36.0, 4.0}};
    places << row("db_CF31", digits("SCHED"),
                  {118.3, 121.6, 129.0, 132.4, 139.7, 142.8, 145.7, 148.8}, 215.0, {3, 4});
    // The discharge date for item 12 on page 2. The date signed repeats it as the second
    // occurrence.
    places << row("db_Patient", digits("DIS"), {68.0, 71.4, 78.7, 82.1, 89.5, 92.6, 95.5, 98.6},
                  223.0, {3, 4});
    places << row("db_Patient", {"DISTIME"}, {118.7}, 223.5, {9, 4}, 6.75)
           << row("db_Patient", {"DISTIMEPM"}, {131.2}, 223.5, {9, 4}, 6.75);
    // Each remark is 78 by 4 mm and left-aligned, beside its done box.
    const std::pair<const char*, QPointF> remarks[] = {
        {"PERINEALWOUNDCARE_REMARKS", {124.3, 245.3}},
        {"SIGNSOFPOSTPARTUM_REMARKS", {124.3, 250.0}},
        {"BREASTFEEDING_REMARKS", {125.0, 260.0}},
        {"FAMPLANNING_REMARKS", {125.0, 264.7}},
        {"PROVFAMPLANNING_REMARKS", {125.0, 269.0}},
        {"REFERREDTOPHYSICIAN_REMARKS", {125.0, 273.7}},
        {"SCHEDOFFOLLOWUP_REMARKS", {125.0, 279.0}}};
    for (const auto& [field, at] : remarks)
        places << Place{QStringLiteral("db_CF3.") + QLatin1String(field), {at, QSizeF(78.0, 4.0)}};
    // The physician's name is the one directly built Place that is centred, so it overrides the
    // default.
    places << Place{"db_IPD.ATNDGPHYSNAME", {19.0, 304.0, 78.0, 4.0}, 8.25, true};
    return places;
}

// The date signed: the second discharge date of page 2.
QList<Place> dateSignedPlaces() {
    // This is checked at occurrence 1, after the item-12 copy at y 223.
    return row("db_Patient", digits("DIS"),
               {126.0, 129.4, 136.7, 140.1, 147.5, 150.6, 153.5, 156.6}, 306.0, {3, 4});
}

// The disposition's five boxes.
const std::pair<const char*, double> dispositions[] = {{"IMPROVED", 48.0},
                                                       {"TRANSFERRED", 78.0},
                                                       {"HAMA", 110.0},
                                                       {"ABSCONDED", 140.0},
                                                       {"EXPIRED", 165.3}};

// The check marks of page 2, each a box of the form.
QList<Place> markPlaces() {
    QList<Place> places;
    auto add = [&](const QString& name, double x, double y, double w, double h) {
        places << Place{name, {x, y, w, h}};
    };
    add("db_CF31.VITAL_A", 76.7, 41.0, 4, 4);
    add("db_CF31.VITAL_B", 76.7, 49.0, 4, 4);
    // For each letter, i / 3 picks the column and i % 3 the line. OB's nine letters fill columns 0
    // to 2. MED's eleven letters reach column 3 only for J and K: for example, MED_K (i 10) lands
    // at 197.5, 85.0.
    const double columns[] = {44.7, 93.5, 139.5, 197.5};
    for (int i = 0; i < 9; ++i)
        add(QStringLiteral("db_CF31.OB_") + QChar('A' + i), columns[i / 3],
            QList<double>{60.0, 65.0, 69.7}[i % 3], 4, 4);
    for (int i = 0; i < 11; ++i)
        add(QStringLiteral("db_CF31.MED_") + QChar('A' + i), columns[i / 3],
            QList<double>{80.0, 85.0, 89.7}[i % 3], 4, 4);
    add("db_CF31.ORIENT_YES", 77.7, 112.0, 5, 4);
    // The done boxes share x 118. Their y values mostly match the remark rows, though not for
    // PROVIDED and REFERRED.
    const std::pair<const char*, double> done[] = {
        {"PERINEAL", 245.3}, {"SIGNS", 250.0},    {"BREASTFEED", 260.0}, {"FAMPLANNING", 264.7},
        {"PROVIDED", 269.7}, {"REFERRED", 274.5}, {"SCHEDULE", 279.0}};
    for (const auto& [field, y] : done)
        add(QStringLiteral("db_CF31.") + QLatin1String(field), 118.0, y, 4, 4);
    return places;
}

// Compares each edge and each size separately within the tolerance. This is not containment, so a
// box of the right place but the wrong size fails.
bool near(const QRectF& got, const QRectF& expected) {
    return std::abs(got.left() - expected.left()) <= tolerance &&
           std::abs(got.top() - expected.top()) <= tolerance &&
           std::abs(got.width() - expected.width()) <= tolerance &&
           std::abs(got.height() - expected.height()) <= tolerance;
}

// Formats a rectangle for the failure messages.
std::string describe(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// A missing item is a fatal failure, which returns from this helper only and leaves later places
// in the list unchecked. Marks skip the font checks and are judged by their box alone. Text items
// need Tahoma at the exact size, and their centred flag must agree with the AlignHCenter bit.
void expectPlaces(const report::Document& document, int sheet, const QList<Place>& places,
                  int occurrence = 0) {
    for (const Place& place : places) {
        const std::string name = place.name.toStdString();
        const QList<Item> found = document.itemsNamed(sheet, place.name);
        ASSERT_GT(found.size(), occurrence) << name << " on sheet " << sheet;
        const Item& item = found[occurrence];
        EXPECT_TRUE(near(item.rect, place.box))
            << name << " at " << describe(item.rect) << ", expected " << describe(place.box);
        if (item.kind == Item::Kind::Mark)
            continue;
        EXPECT_EQ(item.style.font.face, report::Face::Tahoma) << name;
        EXPECT_DOUBLE_EQ(item.style.font.points, place.points) << name;
        EXPECT_EQ(bool(item.style.alignment & Qt::AlignHCenter), place.centred) << name;
    }
}

// Every field of both pages at its place, in its font, on legal paper
// without margins; every mark in its box.
TEST_F(Cf3Print, EveryFieldPrintsAtItsPlace) {
    open();
    // Every flag behind a mark is set to "Y", so each box of markPlaces has a mark to find. The
    // MEDRISK fields set here are checked as MED_ items.
    QVariantMap flags{{"CLIN_A", "Y"}, {"CLIN_B", "Y"}, {"DEVORIENTATION", "Y"}};
    for (const char* done : {"PERINEALWOUNDCARE_DONE", "SIGNSOFPOSTPARTUM_DONE",
                             "BREASTFEEDING_DONE", "FAMPLANNING_DONE", "PROVFAMPLANNING_DONE",
                             "REFERREDTOPHYSICIAN_DONE", "SCHEDOFFOLLOWUP_DONE"})
        flags.insert(done, "Y");
    for (char letter = 'A'; letter <= 'I'; ++letter)
        flags.insert(QStringLiteral("OB_") + letter, "Y");
    for (char letter = 'A'; letter <= 'K'; ++letter)
        flags.insert(QStringLiteral("MEDRISK_") + letter, "Y");
    set(ui.dm.qry_CF3, flags);
    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 2);
    for (const report::Sheet& sheet : document.sheets) {
        // US legal paper, 8.5 by 14 inches, with no margins, so the places are measured from the
        // paper's edge.
        EXPECT_EQ(sheet.page.paper, QSizeF(215.9, 355.6));
        EXPECT_EQ(sheet.page.margins, QMarginsF());
    }
    expectPlaces(document, 0, pageOnePlaces());

    expectPlaces(document, 1, pageTwoPlaces());
    expectPlaces(document, 1, dateSignedPlaces(), 1);
    expectPlaces(document, 1, markPlaces());

    // The unanswered orientation in "NO"; each disposition in its box.
    set(ui.dm.qry_CF3, {{"DEVORIENTATION", QVariant()}});
    ui.print();
    expectPlaces(ui.previews.last(), 1, {Place{"db_CF31.ORIENT_NO", {83.9, 112.0, 5.0, 4.0}}});
    EXPECT_TRUE(items(1, "db_CF31.ORIENT_YES").isEmpty());
    // The disposition is changed in the database, not through the dataset, so brw_Patient is
    // reopened to reread it before printing. Each time exactly one mark may appear on page 1.
    for (const auto& [disposition, x] : dispositions) {
        const qint64 dispositionId = ui.hospital.insert("HIS_DISPOSITION", {{"NAME", disposition}});
        ui.hospital.scalar("UPDATE HIS_HOSPITALRECORD SET DISPOSITIONID = ? WHERE ID = ?",
                           {dispositionId, id});
        ui.dm.brw_Patient->reopen(filters::patient(AdmissionId(id)));
        ui.print();
        const QString name = QStringLiteral("db_Patient.") + QLatin1String(disposition);
        expectPlaces(ui.previews.last(), 0, {Place{name, {x, 330.0, 4.0, 5.0}}});
        int marks = 0;
        for (const Item& item : ui.previews.last().sheets[0].items)
            marks += item.kind == Item::Kind::Mark;
        EXPECT_EQ(marks, 1) << disposition;
    }
}

// The drawn form, for blank paper: its parts, its items and the visits of
// the follow-up grid, one column each.
TEST_F(Cf3Print, TheDrawnFormLabelsItsParts) {
    open();
    ui.print();
    // Labels are found by their own text, each exactly once.
    for (const char* label :
         {"PART I - PATIENT'S CLINICAL RECORD", "Revised November 2013",
          "1. PhilHealth Accreditation No. (PAN) - Institutional Health Care Provider:",
          "10. Disposition on Discharge:", "Expired"})
        EXPECT_EQ(items(0, label).size(), 1) << label;
    for (const char* label : {"PART II - MATERNITY CARE PACKAGE", "DELIVERY OUTCOME",
                              "POSTPARTUM CARE", "f. Moderate to severe asthma",
                              "18. Schedule the next postpartum follow-up", "Date Signed"})
        EXPECT_EQ(items(1, label).size(), 1) << label;
    const QStringList visits{"2nd", "3rd", "4th",  "5th",  "6th", "7th",
                             "8th", "9th", "10th", "11th", "12th"};
    // The heading of each visit must span that visit's AOG figure, and the visit's date must not
    // start left of the heading.
    for (int visit = 2; visit <= 12; ++visit) {
        const QList<Item> head = items(1, visits[visit - 2]);
        ASSERT_EQ(head.size(), 1) << visit;
        const QRectF figure = items(1, QStringLiteral("db_CF3.AOG_%1").arg(visit)).first().rect;
        const QRectF date = items(1, QStringLiteral("db_CF31.DOV%1M").arg(visit)).first().rect;
        EXPECT_GE(figure.left(), head[0].rect.left()) << visit;
        EXPECT_LE(figure.right(), head[0].rect.right()) << visit;
        EXPECT_GE(date.left(), head[0].rect.left()) << visit;
    }
}

// A hospital's pictures of the two pages print instead of the drawing,
// each over its whole sheet, with the values at the same places.
TEST_F(Cf3Print, PicturesPrintInsteadOfTheDrawnForm) {
    open();
    // The report is built directly from the print data, once without pictures and once with them,
    // so the two results can be compared item by item.
    const std::unique_ptr<PrintData> data = PrintSet::cf3(ui.dm, AdmissionId(id));
    FormImages images;
    images.cf3Page1 = "/forms/cf3-1.png";
    images.cf3Page2 = "/forms/cf3-2.png";
    const report::Document drawn = cf3Report(dynamic_cast<const Cf3Data&>(*data));
    const report::Document scanned = cf3Report(dynamic_cast<const Cf3Data&>(*data), images);
    ASSERT_EQ(scanned.sheets.size(), 2);
    const QString pictures[] = {images.cf3Page1, images.cf3Page2};
    for (int sheet = 0; sheet < 2; ++sheet) {
        SCOPED_TRACE(sheet);
        // The picture is an Image item whose text is the path, covering the whole legal sheet.
        const QList<Item> background = scanned.itemsNamed(sheet, "background");
        ASSERT_EQ(background.size(), 1);
        EXPECT_EQ(background[0].kind, Item::Kind::Image);
        EXPECT_EQ(background[0].text, pictures[sheet]);
        EXPECT_EQ(background[0].rect, QRectF(0, 0, 215.9, 355.6));
        // With pictures, nothing is drawn except images and values.
        for (const Item& item : scanned.sheets[sheet].items)
            EXPECT_TRUE(item.kind == Item::Kind::Image || isValue(item))
                << "drawn: " << item.name.toStdString();
        QList<Item> values;
        for (const Item& item : drawn.sheets[sheet].items)
            if (isValue(item))
                values << item;
        // The count equals the drawn version's values plus the one background, so no value is lost
        // or added when the pictures are used.
        EXPECT_EQ(scanned.sheets[sheet].items.size(), values.size() + 1);
    }
    // The visit headings belong to the drawing and are absent here.
    EXPECT_TRUE(scanned.itemsNamed(1, "2nd").isEmpty());
}

// On paper: the PDF's words where the form wants them, an accented name
// whole.
TEST_F(Cf3Print, PdfPlacesFieldsOnThePaper) {
    // The extra fields replace the default first and middle names, giving an accented full name.
    open("PEÑA", {{"FIRSTNAME", "ÁNGELA"}, {"MIDDLENAME", "ÉCIJA"}});
    set(ui.dm.qry_OB, {{"GENSURVEY", "COHERENT"}, {"BP", "110/70"}});
    set(ui.dm.qry_DisSum, {{"COURSEINTHEWARD", "DELIVERED"}});
    set(ui.dm.qry_CF3, {{"CLIN_C_AOM", "13"},
                        {"OBINDEX", "G1P1"},
                        {"PERINEALWOUNDCARE_REMARKS", "CLEAN"},
                        {"WEIGHT_7", "61"},
                        {"DELIVERYDATE", QDate(2024, 3, 12)},
                        {"DELIVERYTIME", QTime(14, 35)}});
    const report::Document& document = ui.print();
    QTemporaryDir dir;
    const QString file = dir.filePath("cf3.pdf");
    // The document is written to a PDF, and the words are read back with their page and box in mm.
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    struct Expected {
        const char* word;
        int page;
        // The name splits into words, the first keeping its comma as in "CRUZ, MARIA LUNA". Each
        // word must fall inside its field's box, widened by the tolerance on every side.
        QRectF box;
    } expected[] = {
        {"PEÑA,", 0, {9.0, 73.0, 128.0, 4.0}},   {"ÁNGELA", 0, {9.0, 73.0, 128.0, 4.0}},
        {"LABOR", 0, {152.0, 71.8, 55.0, 33.0}}, {"COHERENT", 0, {33.0, 167.0, 174.0, 8.0}},
        {"110/70", 0, {40.3, 176.0, 12.0, 4.0}}, {"DELIVERED", 0, {7.0, 233.0, 200.0, 49.0}},
        {"13", 1, {177.0, 40.3, 13.0, 4.0}},     {"G1P1", 1, {45.3, 193.0, 17.0, 4.0}},
        {"61", 1, {122.0, 146.0, 10.0, 4.0}},    {"CLEAN", 1, {124.3, 245.3, 78.0, 4.0}},
        {"02:35", 1, {129.9, 182.0, 8.0, 4.0}},  {"SANTOS", 1, {19.0, 304.0, 78.0, 4.0}},
    };
    for (const Expected& e : expected) {
        // Literals are read as UTF-8, so the accented words compare whole.
        const auto found = std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) {
            return w.page == e.page && w.text == QString::fromUtf8(e.word);
        });
        ASSERT_NE(found, words.end()) << e.word;
        EXPECT_TRUE(
            e.box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(found->box))
            << e.word << " at " << describe(found->box);
    }
}

// The list moved on to another patient while the editor is open: the CF3
// still prints the open admission.
TEST_F(Cf3Print, PrintsTheOpenAdmissionNotTheListsCurrentRow) {
    open();
    // A second patient becomes the list's current row while the first admission stays open in the
    // editor.
    const qint64 other =
        ui.admit("REYES", {{"DATETIMEDISCHARGED", QDateTime(QDate(2024, 3, 14), QTime(9, 0))}});
    // Searching for an empty string lists every admission, so locate can find the new one.
    ui.window.search(QString());
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", other));
    ui.print();
    // Both pages must still show the admission opened by open(), not the list's current row.
    EXPECT_EQ(printed(0, "db_IPD.PATNAME"), "CRUZ, MARIA LUNA");
    EXPECT_EQ(printed(1, "db_IPD.ADMITINGDIAGNOSIS"), "PREGNANCY UTERINE 39 WEEKS");
}

} // namespace
