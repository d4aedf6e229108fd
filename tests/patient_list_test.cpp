// The admitted-patient list: which admissions a search lists, the range a
// session starts with, and the list as the user sees it in the main window.
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "app/Version.h"
#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "ui/DatasetGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::TestHospital;
using Choice = PatientListSearch::Choice;
using Column = PatientListSearch::Column;

namespace {

// Most searches below run over this range of March 2024.
const QDate march1(2024, 3, 1);
const QDate march31(2024, 3, 31);

QDateTime at(int month, int day, int hour = 8, int minute = 0, int second = 0) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second));
}

// The list's IDs in the order shown.
QList<qint64> listedIds(const Dataset& list) {
    QList<qint64> ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids << list.value(row, QStringLiteral("ID")).toLongLong();
    return ids;
}

// Each test has its own TestHospital and a database opened under a fresh UUID name, so connections
// from different tests do not share a name.
class ListTest : public testing::Test {
protected:
    ListTest() {
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        // Searches read nothing without this marker, as WithoutALoggedInUserNothingIsRead shows.
        markUserLoggedIn();
    }

    // The marker a successful login leaves in tb_TempID.
    void markUserLoggedIn() {
        dm.tb_TempID->emptyTable();
        dm.tb_TempID->append();
        dm.tb_TempID->setValue(QStringLiteral("ID"), 1);
        dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
        dm.tb_TempID->post();
    }

    // A not-cancelled ER admission of SMITH, JOHN PAZ on 10 March at 08:00. `columns` overrides
    // any of these values, and the function returns the new row's ID.
    qint64 admit(const QVariantMap& columns) {
        QVariantMap row{{"LASTNAME", "SMITH"},   {"FIRSTNAME", "JOHN"},
                        {"MIDDLENAME", "PAZ"},   {"CANCELLED", "N"},
                        {"ADMISSIONTYPE", "ER"}, {"DATETIMEADMITTED", at(3, 10)}};
        row.insert(columns);
        return hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"), row);
    }

    // `count` admissions in March, the newest last, returned as its ID.
    qint64 admitMany(int count) {
        // A recursive CTE numbers 1 to `count` and inserts one identical March admission per
        // number. The tests expect consecutive IDs, so the highest ID is the newest, and it is
        // listed first.
        hospital.db().exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO HIS_HOSPITALRECORD (LASTNAME, CANCELLED, DATETIMEADMITTED) "
                "SELECT 'PATIENT', 'N', '2024-03-10 08:00:00.000' FROM n"),
            {count});
        return hospital.scalar(QStringLiteral("SELECT MAX(ID) FROM HIS_HOSPITALRECORD"))
            .toLongLong();
    }

    // A CF4POSTED of "Y", "N" or null gives the posted, draft and unmarked states that the list
    // shows.
    void addSummary(qint64 admission, const QVariant& posted) {
        hospital.insert(QStringLiteral("HIS_PHICCF4"),
                        {{"HOSPITALRECORDID", admission}, {"CF4POSTED", posted}});
    }

    TestHospital hospital;
    Tdm_1 dm;
};

TEST_F(ListTest, SearchListsTheAdmissionsOfTheChoiceRangeAndText) {
    admit({{"ID", 12}});
    admit({{"ID", 112},
           {"LASTNAME", "JONES"},
           {"FIRSTNAME", "MARY"},
           {"DATETIMEADMITTED", at(3, 12)}});
    admit({{"ID", 120},
           {"LASTNAME", "SMITHSON"},
           {"FIRSTNAME", "ANN"},
           {"DATETIMEADMITTED", at(3, 5)},
           {"DATETIMEDISCHARGED", at(3, 20)}});
    admit({{"ID", 21}, {"LASTNAME", "O'BRIEN"}, {"CANCELLED", "Y"}});
    admit({{"ID", 5}, {"LASTNAME", "DELA CRUZ"}, {"FIRSTNAME", "JUAN"}, {"CANCELLED", QVariant()}});
    admit({{"ID", 7}, {"LASTNAME", "AB%CD"}});
    admit({{"ID", 8}, {"LASTNAME", "ABXCD"}});
    admit({{"ID", 9}, {"LASTNAME", "O'NEIL"}});
    admit({{"ID", 31},
           {"LASTNAME", "REYES"},
           {"FIRSTNAME", "ANA"},
           {"DATETIMEADMITTED", at(3, 31, 23, 59)}});
    admit({{"ID", 33}, {"LASTNAME", "GO"}, {"DATETIMEADMITTED", at(3, 31, 23, 59, 30)}});
    admit({{"ID", 41},
           {"LASTNAME", "CRUZ"},
           {"DATETIMEADMITTED", at(2, 20)},
           {"DATETIMEDISCHARGED", at(3, 31, 23, 59, 30)}});
    admit({{"ID", 42},
           {"LASTNAME", "LIM"},
           {"DATETIMEADMITTED", at(2, 20)},
           {"DATETIMEDISCHARGED", at(3, 1, 0, 0)}});
    admit({{"ID", 43}, {"LASTNAME", "TAN"}, {"DATETIMEADMITTED", at(2, 29, 23, 59)}});

    struct Case {
        const char* what;
        Choice choice;
        Column column;
        QString text;
        QList<qint64> listed;
    };
    // In the first case, IDs are listed in descending order. The excluded rows are 120, which is
    // discharged, 21 and 5, whose CANCELLED is "Y" or null, 33, which was admitted at 23:59:30
    // past the range, and 41, 42 and 43, which were admitted in February. For Discharged, the
    // discharge time is what falls in the range: 42 at 00:00 on 1 March is in, and 41 at 23:59:30
    // on 31 March is out.
    const Case cases[] = {
        {"admitted in March, not cancelled, 23:59 in, 23:59:30 out",
         Choice::Admitted,
         Column::LastName,
         "",
         {112, 31, 12, 9, 8, 7}},
        {"a discharged SMITHSON is not admitted",
         Choice::Admitted,
         Column::LastName,
         "SMITH",
         {12}},
        {"discharged by discharge time, from 00:00, 23:59:30 out",
         Choice::Discharged,
         Column::LastName,
         "",
         {120, 42}},
        {"discharged SMITHSON", Choice::Discharged, Column::LastName, "SMITH", {120}},
        {"first name", Choice::Admitted, Column::FirstName, "AN", {31}},
        {"hospital number containing 12", Choice::Admitted, Column::HospNo, "12", {112, 12}},
        {"discharged hospital number containing 12",
         Choice::Discharged,
         Column::HospNo,
         "12",
         {120}},
        {"a percent sign is a character", Choice::Admitted, Column::LastName, "B%C", {7}},
        {"a quote is a character; the cancelled O'BRIEN stays out",
         Choice::Admitted,
         Column::LastName,
         "O'",
         {9}},
        {"nothing matches", Choice::Admitted, Column::LastName, "' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        PatientListSearch search{c.choice, c.column, march1, march31, c.text};
        search.run(dm);
        EXPECT_EQ(listedIds(*dm.brw_IpdList), c.listed) << c.what;
    }
}

// As the hospital's server does: every letter matches without regard to
// case, a % or _ typed is that character, a NUL (which no name holds)
// neither ends the text nor widens it, and no text lists every name but a
// missing one.
TEST_F(ListTest, SearchTextIsMatchedAsTheServerMatchesIt) {
    admit({{"ID", 12}});
    admit({{"ID", 51}, {"LASTNAME", "PEÑA"}});
    admit({{"ID", 52}, {"LASTNAME", "peña"}});
    admit({{"ID", 53}, {"LASTNAME", "ÉCIJA"}});
    admit({{"ID", 54}, {"LASTNAME", "DE LA CRUZ%"}});
    admit({{"ID", 55}, {"LASTNAME", "DE LA CRUZO"}});
    admit({{"ID", 56}, {"LASTNAME", QVariant()}});
    // The last two cases list every name except ID 56, whose LASTNAME is null. "z_" finds nothing
    // because "_" is matched as itself.
    const struct Case {
        QString text;
        QList<qint64> listed;
    } cases[] = {
        {"Ña", {52, 51}},
        {"ñA", {52, 51}},
        {"écija", {53}},
        {"z%", {54}},
        {"z_", {}},
        {QString(QChar::Null) + "NOSUCH", {}},
        {"NOSUCH" + QString(QChar::Null), {}},
        {"SMI" + QString(QChar::Null) + "TH", {12}},
        {"", {55, 54, 53, 52, 51, 12}},
        {QString(QChar::Null), {55, 54, 53, 52, 51, 12}},
    };
    for (const Case& c : cases) {
        PatientListSearch{Choice::Admitted, Column::LastName, march1, march31, c.text}.run(dm);
        EXPECT_EQ(listedIds(*dm.brw_IpdList), c.listed) << c.text.toStdString();
    }
}

// Each expected start is the first of the month that lies 90 days before `now`. For example, 15
// March 2024 minus 90 days is 16 December 2023, which gives 1 December. 29 February minus 90 days
// falls exactly on 1 December. 1 January 2025 minus 90 days is 3 October 2024, which gives 1
// October. The range ends at the last millisecond of the month of `now`.
TEST(ListDefaults, FromTheMonthNinetyDaysBackToTheEndOfThisMonth) {
    struct Case {
        QDateTime now;
        QDateTime from;
        QDateTime to;
    };
    const Case cases[] = {
        {at(3, 15, 10), QDateTime(QDate(2023, 12, 1), QTime(0, 0)),
         QDateTime(march31, QTime(23, 59, 59, 999))},
        {at(2, 29, 18), QDateTime(QDate(2023, 12, 1), QTime(0, 0)),
         QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999))},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 30)), QDateTime(QDate(2024, 10, 1), QTime(0, 0)),
         QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59, 999))},
    };
    for (const Case& c : cases) {
        const PatientListSearch::Range range = PatientListSearch::defaultRange(c.now);
        EXPECT_EQ(range.from, c.from) << c.now.toString().toStdString();
        EXPECT_EQ(range.to, c.to) << c.now.toString().toStdString();
    }
}

// The list widget over the data module, with the band set to March 2024.
class ListWindowTest : public ListTest {
protected:
    // The list is built over the fixture's data module and scripted messages. The range is fixed
    // to March regardless of today's date.
    ListWindowTest()
        : list(dm, messages) {
        list.setDefaults({march1.startOfDay(), march31.endOfDay()});
        list.resize(1200, 600);
    }

    QVariant nameBackground(int row) const {
        // Column 2 is PATIENT NAME, as the caption test shows.
        return list.grid->model()->index(row, 2).data(Qt::BackgroundRole);
    }

    // Green for a tick, red for a cross: the colour most of the icon is drawn in.
    static QString iconColour(const QVariant& decoration) {
        const QImage image = decoration.value<QIcon>().pixmap(16, 16).toImage();
        int green = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 128)
                    continue;
                green += c.green() > 100 && c.red() < 80;
                red += c.red() > 200 && c.green() < 80;
            }
        return green > red   ? QStringLiteral("green")
               : red > green ? QStringLiteral("red")
                             : QString();
    }

    QStringList legend() const {
        return {list.lblEmpty->text(), list.lblDraft->text(), list.lblPosted->text()};
    }

    ScriptedMessages messages;
    PatientList list;
};

TEST_F(ListWindowTest, ShowsEachSummaryStateInColourAndCountsItInTheLegend) {
    const qint64 posted = admit({{"LASTNAME", "POSTED"}});
    const qint64 draft = admit({{"LASTNAME", "DRAFT"}});
    const qint64 unmarked = admit({{"LASTNAME", "UNMARKED"}});
    const qint64 none = admit({{"LASTNAME", "NONE"}});
    const qint64 elsewhere = admit({{"LASTNAME", "APRIL"}, {"DATETIMEADMITTED", at(4, 2)}});
    addSummary(posted, "Y");
    addSummary(draft, "N");
    addSummary(unmarked, QVariant());
    addSummary(elsewhere, "Y");

    // The legend keeps its bare captions until events are processed. The rows' colours do not wait
    // for that.
    list.search(QString());
    EXPECT_EQ(legend(), (QStringList{"Empty", "Draft", "Posted"}))
        << "counted once the first screen is painted";
    QApplication::processEvents();

    // Rows appear in descending ID order, so the admissions are listed newest first. The April
    // admission is out of range and does not appear.
    ASSERT_EQ(listedIds(*dm.brw_IpdList), (QList<qint64>{none, unmarked, draft, posted}));
    EXPECT_EQ(nameBackground(0), QVariant());
    // Both a draft ("N") and an unmarked (null) summary are shown in yellow and counted as Draft.
    // Only "Y" is green, and a row with no summary has no background.
    EXPECT_EQ(nameBackground(1).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(nameBackground(2).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(nameBackground(3).value<QColor>(), QColor(0, 128, 0));
    QStringList marks;
    // Column 9 is POSTED. Its icon is red unless the summary is posted.
    for (int row = 0; row < 4; ++row)
        marks << iconColour(list.grid->model()->index(row, 9).data(Qt::DecorationRole));
    EXPECT_EQ(marks, (QStringList{"red", "red", "red", "green"}));
    EXPECT_EQ(legend(), (QStringList{"Empty (1)", "Draft (2)", "Posted (1)"}));
    EXPECT_EQ(list.lblPatCount->text(), "No of Pat(s): 4");
    // The April admission's summary lies outside the range, so ListState holds only three rows.
    EXPECT_EQ(dm.brw_ListState->rowCount(), 3) << "only the summaries of the range";
}

TEST_F(ListWindowTest, ShowsTheGridWithTheListsColumns) {
    admit({{"LASTNAME", "DELA CRUZ"},
           {"FIRSTNAME", "JUAN"},
           {"MIDDLENAME", "SANTOS"},
           {"CASENO", "C-77"},
           {"ADMITINGDIAGNOSIS", "COMMUNITY ACQUIRED PNEUMONIA"},
           {"ATNDGPHYSNAME", "DR. REYES"},
           {"DATETIMEADMITTED", at(3, 2, 13, 5)}});
    list.search(QString());

    QAbstractItemModel* model = list.grid->model();
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions,
              (QStringList{"HOSPREC NO.", "CASE NO.", "PATIENT NAME", "ADM. TYPE",
                           "DATETIME ADMITTED", "DATETIME DISCHARGED", "ADMITTING DIAGNOSIS",
                           "ATTENDING PHYSICIAN", "DISPOSITION", "POSTED"}));
    QStringList texts;
    // Column 0 is skipped because it holds the generated ID. The name is shown as "LAST, FIRST
    // MIDDLE", and the time of admission on 2 March at 13:05 as "03/02/2024 01:05 PM".
    for (int c = 0; c < 8; ++c)
        texts << model->index(0, c).data().toString();
    EXPECT_EQ(texts.mid(1),
              (QStringList{"C-77", "DELA CRUZ, JUAN SANTOS", "ER", "03/02/2024 01:05 PM", "",
                           "COMMUNITY ACQUIRED PNEUMONIA", "DR. REYES"}));
    EXPECT_EQ(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_EQ(model->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
    EXPECT_FALSE(list.grid->showGrid());
    EXPECT_EQ(list.grid->horizontalHeader()->sectionResizeMode(6), QHeaderView::Stretch);
}

TEST_F(ListWindowTest, AnEmptyListSaysSoAndCountsNothing) {
    // The only admission is in May, which is outside the March range.
    admit({{"DATETIMEADMITTED", at(5, 1)}});
    list.search(QString());
    QApplication::processEvents();

    EXPECT_EQ(list.grid->model()->rowCount(), 0);
    EXPECT_EQ(list.grid->emptyText(), "No Data To Display");
    EXPECT_EQ(legend(), (QStringList{"Empty (0)", "Draft (0)", "Posted (0)"}));
    EXPECT_EQ(list.lblPatCount->text(), "No of Pat(s): 0");
}

TEST_F(ListWindowTest, CountsCarryThousandsSeparators) {
    hospital.db().exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1234) "
        "INSERT INTO HIS_HOSPITALRECORD (LASTNAME, CANCELLED, DATETIMEADMITTED) "
        "SELECT 'PATIENT', 'N', '2024-03-10 08:00:00.000' FROM n"));
    list.search(QString());
    QApplication::processEvents();

    // 1234 is shown as "1,234" in both the footer and the legend.
    EXPECT_EQ(list.lblPatCount->text(), "No of Pat(s): 1,234");
    EXPECT_EQ(list.lblEmpty->text(), "Empty (1,234)");
}

TEST_F(ListWindowTest, ASearchReturnsTheCursorToTheLastOpenedAdmission) {
    const qint64 first = admit({});
    const qint64 opened = admit({});
    admit({});

    // All three rows have the same admission time and are listed in descending ID order, so the
    // opened, middle admission is at row 1.
    list.rememberOpened(AdmissionId(opened));
    list.search(QString());
    EXPECT_EQ(dm.brw_IpdList->value(QStringLiteral("ID")).toLongLong(), opened);
    EXPECT_EQ(list.grid->currentIndex().row(), 1);

    // No longer listed: the cursor stays on the newest.
    list.rememberOpened(AdmissionId(first + 100));
    list.search(QString());
    EXPECT_EQ(dm.brw_IpdList->currentRow(), 0);
}

// Read a page at a time, the list still reaches an admission far down.
TEST_F(ListWindowTest, ASearchReadsDownToTheLastOpenedAdmissionFarDownTheList) {
    const qint64 newest = admitMany(1234);

    const qint64 farDown = newest - 600;
    list.rememberOpened(AdmissionId(farDown));
    list.search(QString());
    EXPECT_EQ(dm.brw_IpdList->value(QStringLiteral("ID")).toLongLong(), farDown);
    EXPECT_EQ(list.grid->currentIndex().row(), 600);
    EXPECT_EQ(dm.brw_IpdList->rowCount(), 2 * PatientListSearch::pageRows)
        << "read to it, not beyond";

    // Row 1230 lies in the third page, so all 1234 rows are read.
    const qint64 farther = newest - 1230;
    list.rememberOpened(AdmissionId(farther));
    addSummary(farther, "Y");
    list.search(QString());
    EXPECT_EQ(dm.brw_IpdList->value(QStringLiteral("ID")).toLongLong(), farther);
    EXPECT_EQ(list.grid->currentIndex().row(), 1230);
    EXPECT_EQ(nameBackground(1230).value<QColor>(), QColor(0, 128, 0))
        << "its colour on the first screen, before the legend is counted";
    QApplication::processEvents();
    EXPECT_EQ(list.lblPatCount->text(), "No of Pat(s): 1,234");
}

TEST_F(ListWindowTest, TheGridReadsFurtherRowsAsItScrolls) {
    const qint64 newest = admitMany(1234);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.search(QString());
    QApplication::processEvents();
    // The page size is 500, so 1234 rows take three pages (500, 500 and 234). Three scrolls to the
    // bottom are enough to read them all.
    ASSERT_EQ(dm.brw_IpdList->rowCount(), PatientListSearch::pageRows) << "the first page only";

    for (int page = 0; page < 3; ++page) {
        list.grid->scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(list.grid->model()->rowCount(), 1234);
    EXPECT_EQ(listedIds(*dm.brw_IpdList).last(), newest - 1233);
    EXPECT_EQ(listedIds(*dm.brw_IpdList).at(PatientListSearch::pageRows), newest - 500)
        << "no row lost or read twice between pages";
}

// A connection lost while the user scrolls: the rows read stay, one error box.
TEST_F(ListWindowTest, AFailedFetchKeepsTheRowsReadAndSaysSoOnce) {
    const qint64 newest = admitMany(1234);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.search(QString());
    QApplication::processEvents();
    ASSERT_EQ(dm.brw_IpdList->rowCount(), PatientListSearch::pageRows);

    // Closing the connection makes every further page read fail.
    dm.database()->sql().close();
    for (int attempt = 0; attempt < 2; ++attempt) {
        list.grid->scrollToBottom();
        QApplication::processEvents();
    }

    // Two scrolls to the bottom produce one error box, not one per attempt.
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith("error: ")) << boxes[0].toStdString();
    EXPECT_EQ(list.grid->model()->rowCount(), PatientListSearch::pageRows);
    list.grid->setCurrentIndex(list.grid->model()->index(499, 0));
    EXPECT_EQ(dm.brw_IpdList->value(QStringLiteral("ID")).toLongLong(), newest - 499);
    // The generated rows have no first or middle name, so the name shows as the last name, a comma
    // and the blanks of the empty parts.
    EXPECT_EQ(list.grid->model()->index(499, 2).data().toString(), "PATIENT,  ");
}

// The legend and footer come from one count in the database, the rows'
// marks from the states of their ID range: both must tell the same story.
TEST_F(ListWindowTest, TheLegendCountsTheStatesTheRowsShow) {
    // For i from 1 to 1300, the last name cycles by i % 3. Every 17th row is cancelled, and the
    // admission day runs from 1 to 28. Every 4th row is discharged at 18:00 on its admission day.
    hospital.db().exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300) "
        "INSERT INTO HIS_HOSPITALRECORD (LASTNAME, FIRSTNAME, CANCELLED, DATETIMEADMITTED, "
        "DATETIMEDISCHARGED) "
        "SELECT CASE i % 3 WHEN 0 THEN 'SANTOS' WHEN 1 THEN 'REYES' ELSE 'CRUZ' END, 'ANA', "
        "CASE WHEN i % 17 = 0 THEN 'Y' ELSE 'N' END, "
        "'2024-03-' || printf('%02d', 1 + i % 28) || ' 08:00:00.000', "
        "CASE WHEN i % 4 = 0 THEN '2024-03-' || printf('%02d', 1 + i % 28) || ' 18:00:00.000' END "
        "FROM n"));
    // Most admissions have a summary, posted, draft or unmarked; some a
    // second one that says otherwise, which the first overrules.
    hospital.db().exec(QStringLiteral(
        "INSERT INTO HIS_PHICCF4 (HOSPITALRECORDID, CF4POSTED) "
        "SELECT ID, CASE ID % 3 WHEN 0 THEN 'Y' WHEN 1 THEN 'N' END FROM HIS_HOSPITALRECORD "
        "WHERE ID % 5 <> 0"));
    // IDs divisible by 7 get a second summary that contradicts the first, for example "N" where
    // the first says "Y". The legend must still follow the first summary, as the rows do.
    hospital.db().exec(QStringLiteral(
        "INSERT INTO HIS_PHICCF4 (HOSPITALRECORDID, CF4POSTED) "
        "SELECT ID, CASE ID % 3 WHEN 0 THEN 'N' ELSE 'Y' END FROM HIS_HOSPITALRECORD "
        "WHERE ID % 7 = 0"));

    struct Case {
        Choice choice;
        Column column;
        QString text;
    };
    const Case cases[] = {
        {Choice::Admitted, Column::LastName, ""},        {Choice::Discharged, Column::LastName, ""},
        {Choice::Admitted, Column::LastName, "SANTOS"},  {Choice::Discharged, Column::HospNo, "1"},
        {Choice::Admitted, Column::FirstName, "NOSUCH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() +
                     (c.choice == Choice::Admitted ? " admitted" : " discharged"));
        (c.choice == Choice::Admitted ? list.rbAdmitted : list.rbDischarged)->setChecked(true);
        // The combo's index follows the order of the Column values.
        list.cbFilter->setCurrentIndex(int(c.column));
        list.search(c.text);
        QApplication::processEvents();
        Query& rows = *dm.brw_IpdList;
        // All pages are fetched so the marks below cover every row that the legend counts.
        while (rows.canFetchMore())
            rows.fetchMore();
        // An admission with no summary is expected to carry "E" in CF4POSTED, so the three keys
        // match the Empty, Draft and Posted entries of the legend.
        QMap<QString, int> marks{{"E", 0}, {"N", 0}, {"Y", 0}};
        for (int row = 0; row < rows.rowCount(); ++row)
            ++marks[rows.value(row, QStringLiteral("CF4POSTED")).toString()];
        EXPECT_EQ(legend(), (QStringList{QStringLiteral("Empty (%1)").arg(marks["E"]),
                                         QStringLiteral("Draft (%1)").arg(marks["N"]),
                                         QStringLiteral("Posted (%1)").arg(marks["Y"])}));
        EXPECT_EQ(list.lblPatCount->text(), "No of Pat(s): " + rules::countText(rows.rowCount()));
    }
}

TEST_F(ListWindowTest, OnlyEnterOrTheButtonSearchesAndTheChoiceShowsTheDisposition) {
    admit({{"LASTNAME", "SANTOS"}});
    admit({{"LASTNAME", "BAUTISTA"}, {"DISPOSITIONID", 6}, {"DATETIMEDISCHARGED", at(3, 12)}});
    list.search(QString());
    ASSERT_EQ(dm.brw_IpdList->rowCount(), 1);

    // Neither typing nor changing the choice or date searches. The search box shows the typed text
    // in capitals.
    QTest::keyClicks(list.edtSearch, "bau");
    list.rbDischarged->click();
    list.dtFrom->setDate(QDate(2024, 3, 2));
    EXPECT_EQ(list.edtSearch->text(), "BAU");
    EXPECT_EQ(dm.brw_IpdList->text(QStringLiteral("LASTNAME")), "SANTOS") << "no search yet";
    // Column 8, DISPOSITION, is hidden while Admitted is the choice.
    EXPECT_TRUE(list.grid->isColumnHidden(8));

    // The discharge on 12 March is inside the range from 2 March, so Enter lists BAUTISTA with its
    // disposition.
    QTest::keyClick(list.edtSearch, Qt::Key_Return);
    EXPECT_EQ(dm.brw_IpdList->text(QStringLiteral("LASTNAME")), "BAUTISTA");
    EXPECT_EQ(list.grid->model()->index(0, 8).data().toString(), "IMPROVED");
    EXPECT_FALSE(list.grid->isColumnHidden(8));

    list.rbAdmitted->click();
    list.edtSearch->clear();
    list.btnSearch->click();
    EXPECT_EQ(dm.brw_IpdList->text(QStringLiteral("LASTNAME")), "SANTOS");
    EXPECT_TRUE(list.grid->isColumnHidden(8));
}

TEST_F(ListWindowTest, ClickingIntoTheSearchBoxSelectsItsText) {
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.edtSearch->setText(QStringLiteral("SMITH"));
    list.grid->setFocus();

    // The grid holds focus first, so the click gives focus to the search box, and that selects the
    // whole text.
    QTest::mouseClick(list.edtSearch, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(list.edtSearch->selectedText(), "SMITH");
}

TEST_F(ListWindowTest, AutoRefreshSearchesOnTheTimerWithTheTrimmedText) {
    admit({{"LASTNAME", "SMITH"}});
    list.search(QString());
    EXPECT_FALSE(list.chkAutoRefresh->isChecked());
    EXPECT_FALSE(list.tmr_Refresh->isActive());

    list.chkAutoRefresh->click();
    EXPECT_TRUE(list.tmr_Refresh->isActive());
    // The auto-refresh timer fires every 20 seconds.
    EXPECT_EQ(list.tmr_Refresh->interval(), 20000);

    list.edtSearch->setText(QStringLiteral("  SMITH  "));
    QTest::keyClick(list.edtSearch, Qt::Key_Return);
    // "  SMITH  " with its blanks matches no last name.
    EXPECT_EQ(dm.brw_IpdList->rowCount(), 0) << "Enter searches with the text as it is";
    // The timeout signal is invoked directly, so the test does not wait 20 seconds.
    QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
    EXPECT_EQ(dm.brw_IpdList->rowCount(), 1) << "the timer searches with the blanks removed";

    list.chkAutoRefresh->click();
    EXPECT_FALSE(list.tmr_Refresh->isActive());
}

TEST_F(ListWindowTest, ADatabaseErrorIsShownAndTheLegendKeepsItsCounts) {
    addSummary(admit({}), "Y");
    list.search(QString());
    QApplication::processEvents();
    // The summary table is dropped after a successful search, so the next search fails when it
    // reads summaries.
    hospital.db().exec(QStringLiteral("DROP TABLE HIS_PHICCF4"));

    list.search(QString());
    QApplication::processEvents();

    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: ")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("no such table: HIS_PHICCF4")) << boxes[0].toStdString();
    // The legend keeps the counts from the last successful search.
    EXPECT_EQ(legend(), (QStringList{"Empty (0)", "Draft (0)", "Posted (1)"}));
}

TEST_F(ListWindowTest, WithoutALoggedInUserNothingIsRead) {
    addSummary(admit({}), "Y");
    dm.tb_TempID->emptyTable();

    list.search(QString());
    QApplication::processEvents();

    // Neither query is opened when the login marker is missing, and the legend shows zeros.
    EXPECT_FALSE(dm.brw_IpdList->isOpen());
    EXPECT_FALSE(dm.brw_ListState->isOpen());
    EXPECT_EQ(legend(), (QStringList{"Empty (0)", "Draft (0)", "Posted (0)"}));
}

// Start-up from config.txt through the login to the first list.
TEST_F(ListTest, StartUpSetsTheDefaultsAndRunsTheFirstSearch) {
    hospital.addCompany(QStringLiteral("ST. JUDE HOSPITAL"));
    const qint64 admitted = admit({{"DATETIMEADMITTED", at(1, 5)}});
    // Admitted on 30 November 2023, before the default start of 1 December, so this admission is
    // not listed.
    admit({{"DATETIMEADMITTED", at(11, 30).addYears(-1)}}); // before December
    const QString config = hospital.file() + QStringLiteral(".config.txt");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A config.txt that names an SQLite kind and the hospital's file as db.
    file.write(("kind: sqlite\ndb: " + hospital.file() + "\n").toUtf8());
    file.close();

    ScriptedMessages messages;
    // With the clock fixed at 15 March 2024 10:00, the default range runs from 1 December 2023 to
    // 31 March 2024.
    FixedClock clock(at(3, 15, 10));
    Tf_Main window(dm, messages, clock);
    window.setConfigPath(config);
    // The marker is removed so that the list can be read only after the login, which runLogin
    // restores.
    dm.tb_TempID->emptyTable();
    window.runLogin = [this] { markUserLoggedIn(); };

    ASSERT_TRUE(window.startUp());
    QApplication::processEvents();

    PatientList& list = *window.patientList;
    EXPECT_EQ(window.windowTitle(), version::mainCaption("ST. JUDE HOSPITAL"));
    EXPECT_EQ(list.dtFrom->date(), QDate(2023, 12, 1));
    EXPECT_EQ(list.dtTo->date(), march31);
    EXPECT_EQ(list.cbFilter->currentText(), "LASTNAME");
    EXPECT_TRUE(list.rbAdmitted->isChecked());
    EXPECT_EQ(listedIds(*dm.brw_IpdList), QList<qint64>{admitted});
    EXPECT_EQ(list.lblEmpty->text(), "Empty (1)");
    EXPECT_TRUE(window.tmr_Update->isActive());
}

} // namespace
