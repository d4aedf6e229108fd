// Editors tied to fields of a dataset's current row.
#include "data/MemTable.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ui/FieldBinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Members are built in declaration order. The tables come before `binder`, whose constructor takes
// `rows`, and the binder is destroyed first, before the editors and tables it refers to.
class FieldBinderTest : public testing::Test {
protected:
    FieldBinderTest()
        : rows("rows", {"NAME", "NOTES", "FLAG", "PFID", "DAY"})
        , doctors("doctors", {"ID", "NAME"})
        , binder(rows)
    {
        // The lookup list holds IDs 7 and 8. The doctor box shows the NAME whose ID matches the
        // row's PFID.
        doctors.open();
        addRow(doctors, {7, "DR SEVEN"});
        addRow(doctors, {8, "DR EIGHT"});
        rows.open();
        // An upper-case binding shows the stored text in upper case and upper-cases what is typed:
        // "ana" shows as "ANA", and typed " cruz" is stored as " CRUZ".
        binder.bindText(&name, "NAME", FieldBinder::CharCase::Upper);
        binder.bindMemo(&notes, "NOTES");
        binder.bindFlag(&flag, "FLAG");
        binder.bindLookup(&doctor, "PFID", doctors, "ID", "NAME");
        binder.bindDate(&day, "DAY");
    }

    // Values are matched by position to `fieldNames()`, so they must follow the table's column
    // order. Each row is posted before the next one.
    static void addRow(MemTable& table, const QVariantList& values)
    {
        table.append();
        for (int i = 0; i < values.size(); ++i)
            table.setValue(table.fieldNames().at(i), values.at(i));
        table.post();
    }

    MemTable rows;
    MemTable doctors;
    QLineEdit name;
    QPlainTextEdit notes;
    QCheckBox flag;
    QComboBox doctor;
    QDateEdit day;
    FieldBinder binder;
};

TEST_F(FieldBinderTest, EditorsFollowTheCurrentRow)
{
    // Three rows: one fully filled; one all null except PFID 99, which is not in the doctor list;
    // and "ben" with flag "N" and empty notes.
    addRow(rows, {"ana", "first\nsecond", "Y", 8, QDate(2024, 5, 1)});
    addRow(rows, {QVariant(), QVariant(), QVariant(), 99, QVariant()});
    addRow(rows, {"ben", "", "N", QVariant(), QVariant()});

    rows.setCurrentRow(0);
    EXPECT_EQ(name.text(), "ANA") << "an upper-case box shows upper case";
    EXPECT_EQ(notes.toPlainText(), "first\nsecond");
    EXPECT_TRUE(flag.isChecked());
    EXPECT_EQ(doctor.currentText(), "DR EIGHT");
    EXPECT_EQ(day.date(), QDate(2024, 5, 1));

    rows.setCurrentRow(1);
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(flag.isChecked()) << "null shows unticked";
    EXPECT_EQ(doctor.currentIndex(), -1) << "a key not in the list shows an empty box";
    EXPECT_EQ(day.text().trimmed(), "") << "no date shows an empty box";

    rows.setCurrentRow(2);
    EXPECT_FALSE(flag.isChecked());
    // Moving between rows only fills the editors. Row 0 still holds lower-case "ana" although it
    // shows as "ANA", and row 1's flag stays null.
    EXPECT_EQ(rows.state(), Dataset::State::Browse) << "showing writes nothing";
    EXPECT_EQ(rows.value(0, "NAME"), "ana") << "and writes only what is typed";
    EXPECT_EQ(rows.value(1, "FLAG"), QVariant());
}

TEST_F(FieldBinderTest, WhatTheUserDoesGoesIntoTheRow)
{
    addRow(rows, {"ANA", QVariant(), QVariant(), QVariant(), QVariant()});
    rows.first();

    // Typed keys are appended to "ANA" and upper-cased; the first key puts the dataset into Edit.
    QTest::keyClicks(&name, " cruz");
    EXPECT_EQ(rows.state(), Dataset::State::Edit) << "typing starts the edit";
    EXPECT_EQ(rows.value("NAME"), "ANA CRUZ");
    EXPECT_EQ(rows.value("FLAG"), QVariant()) << "an untouched flag stays null";

    QTest::keyClicks(&notes, "seen");
    EXPECT_EQ(rows.value("NOTES"), "seen");
    // Space toggles the box: a tick writes "Y" and an untick writes "N", not null.
    QTest::keyClick(&flag, Qt::Key_Space);
    EXPECT_EQ(rows.value("FLAG"), "Y");
    QTest::keyClick(&flag, Qt::Key_Space);
    EXPECT_EQ(rows.value("FLAG"), "N");
    // From an empty box (index -1), Down selects the first entry, ID 7.
    QTest::keyClick(&doctor, Qt::Key_Down);
    EXPECT_EQ(rows.value("PFID"), 7);
    day.setDate(QDate(2025, 1, 31));
    EXPECT_EQ(rows.value("DAY").toDate(), QDate(2025, 1, 31));
    // The date box's minimum date stands for "no date" and writes null.
    day.setDate(day.minimumDate());
    EXPECT_TRUE(rows.value("DAY").isNull());

    // Cancel discards the edit and the editors re-read the row: null notes show empty, a null flag
    // unticked, and a null PFID no selection.
    rows.cancel();
    EXPECT_EQ(name.text(), "ANA") << "a cancelled edit shows the row as it was";
    EXPECT_EQ(notes.toPlainText(), "");
    EXPECT_FALSE(flag.isChecked());
    EXPECT_EQ(doctor.currentIndex(), -1);
}

TEST_F(FieldBinderTest, ALookupFollowsItsListAndNothingIsWrittenWithoutARow)
{
    // With no row, typing neither appends a row nor starts an edit.
    QTest::keyClicks(&name, "ghost");
    EXPECT_EQ(rows.state(), Dataset::State::Browse);
    EXPECT_EQ(rows.rowCount(), 0);

    // PFID 9 is not in the list yet, so the box shows no selection. Posting doctor 9 makes the box
    // reload to three entries and select it.
    addRow(rows, {"ANA", QVariant(), QVariant(), 9, QVariant()});
    rows.first();
    EXPECT_EQ(doctor.currentIndex(), -1);
    doctors.append();
    doctors.setValue("ID", 9);
    doctors.setValue("NAME", "DR NINE");
    doctors.post();
    EXPECT_EQ(doctor.count(), 3);
    EXPECT_EQ(doctor.currentText(), "DR NINE") << "the list is read again when it changes";
}

// A paste longer than the column is cut to its width without splitting a
// character outside the basic plane: the half would be stored as garbage.
TEST(FieldBinderWidth, APasteIsCutAtWholeCharacters) {
    test::OpenSummary summary;
    summary.open({});
    FieldBinder binder(*summary.dm.qry_RFA);
    QLineEdit site;
    QLineEdit upperSite;
    QPlainTextEdit others;
    binder.bindText(&site, "PAIN_SITE");
    binder.bindText(&upperSite, "PAINOTH", FieldBinder::CharCase::Upper);
    binder.bindMemo(&others, "PERTINENT_OTHERS_STATE");
    binder.refresh();
    // The character lies outside the basic plane, so it takes two UTF-16 units. 'a' plus 50 of
    // them is 101 units, and a cut at 100 would split the last pair. So the whole 50th character
    // is dropped, leaving 99 units.
    const QString smile = "\U0001F600";
    const QString pasted = "a" + smile.repeated(50); // 101 units; the columns hold 100
    const QString kept = "a" + smile.repeated(49);
    site.insert(pasted);
    upperSite.insert(pasted);
    others.insertPlainText(pasted);
    EXPECT_EQ(site.text(), kept);
    // Upper-casing changes 'a' to 'A' and leaves the emoji as it is.
    EXPECT_EQ(upperSite.text(), "A" + smile.repeated(49));
    EXPECT_EQ(others.toPlainText(), kept);
    // The dataset stores the same cut text the editors show.
    EXPECT_EQ(summary.dm.qry_RFA->value("PAIN_SITE"), kept);
    EXPECT_EQ(summary.dm.qry_RFA->value("PAINOTH"), "A" + smile.repeated(49));
    EXPECT_EQ(summary.dm.qry_RFA->value("PERTINENT_OTHERS_STATE"), kept);
}

} // namespace
