// Unposting a posted clinical summary from the patient list's pop-up menu.
#include "admin/UnpostRemarks.h"
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "data/ColumnValues.h"
#include "data/DataModule.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "ui/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::TestHospital;

namespace {

// The stamps a posted admission carries on both its rows; `postedRows` and `unpostedRows` expect
// these values.
const QDateTime postedAt(QDate(2024, 3, 20), QTime(14, 30));
constexpr qint64 poster = 7;

// The posting state of an admission as stored in its summary and its own row.
struct Stored {
    // The summary row's state, poster, time and remarks come first, then the admission row's
    // state, poster and time, in the order `stored` reads them.
    QVariant summaryState, summaryBy, summaryAt, remarks, admissionState, admissionBy, admissionAt;
    bool operator==(const Stored&) const = default;
};

// Lets gtest print a mismatched Stored as values separated by " | ", with nulls written as "null".
void PrintTo(const Stored& s, std::ostream* os) {
    for (const QVariant& v : {s.summaryState, s.summaryBy, s.summaryAt, s.remarks, s.admissionState,
                              s.admissionBy, s.admissionAt})
        *os << (v.isNull() ? std::string("null") : v.toString().toStdString()) << " | ";
}

const Stored postedRows{"Y", poster, postedAt, QVariant(), "Y", poster, postedAt};

// Unposting keeps the poster and time on the summary and adds the remarks, but clears them from
// the admission row: unpostedRows("X") gives "N", 7, postedAt, "X", "N", null, null.
Stored unpostedRows(const QString& remarks) {
    return {"N", poster, postedAt, remarks, "N", QVariant(), QVariant()};
}

class UnpostTest : public testing::Test {
protected:
    // The window takes the data module, messages and clock by reference; they are declared before
    // it, so they exist when it is built. The database comes afterwards, in the body.
    UnpostTest()
        : window(dm, messages, clock) {
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        dm.tb_TempID->open();
        dm.tb_TempID->append();
        dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
        dm.tb_TempID->post();
        // The list's default range covers all of March 2024, so the admissions dated 10 and 11
        // March are listed.
        window.patientList->setDefaults(
            {QDate(2024, 3, 1).startOfDay(), QDate(2024, 3, 31).endOfDay()});
        window.setUnpostAllowed(true);
        // By default the remarks question records its caption and answers nothing, as if closed,
        // so a test that does not install an answer never unposts.
        window.askUnpostRemarks = [this](const QString& caption) {
            askedCaptions << caption;
            return std::optional<QString>();
        };
    }

    // An admission of March 2024 whose summary is in `state`; posted ones
    // carry the posting stamps on both rows.
    qint64 admitWithSummary(const QVariant& state,
                            const QString& lastName = QStringLiteral("SMITH")) {
        // Only "Y" counts as posted; "N" and null leave the stamps null on both rows.
        const bool posted = state == QVariant("Y");
        const qint64 id =
            hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"),
                            {{"LASTNAME", lastName},
                             {"FIRSTNAME", "JOHN"},
                             {"MIDDLENAME", "PAZ"},
                             {"ADMISSIONTYPE", "ER"},
                             {"CANCELLED", "N"},
                             {"DATETIMEADMITTED", QDateTime(QDate(2024, 3, 10), QTime(8, 0))},
                             {"CF4POSTED", state},
                             {"CF4POSTEDBY", posted ? QVariant(poster) : QVariant()},
                             {"CF4POSTEDDATETIME", posted ? QVariant(postedAt) : QVariant()}});
        // The summary row refers to the admission through HOSPITALRECORDID and repeats its state
        // and stamps.
        hospital.insert(QStringLiteral("HIS_PHICCF4"),
                        {{"HOSPITALRECORDID", id},
                         {"CF4POSTED", state},
                         {"CF4POSTEDBY", posted ? QVariant(poster) : QVariant()},
                         {"CF4POSTEDDATETIME", posted ? QVariant(postedAt) : QVariant()}});
        return id;
    }

    // Lists the patients and puts the cursor on `id`.
    void listAndSelect(qint64 id) {
        // An empty search text lists every admission in the default range.
        window.search(QString());
        ASSERT_TRUE(dm.brw_IpdList->locate(QStringLiteral("ID"), id));
    }

    // Answers the real remarks dialog from inside its exec().
    void answerWith(const std::function<void()>& typing, QPushButton* Tf_UnpostRemarks::*button) {
        // The queued call runs only once `dialog.ask` is inside its event loop. It records the
        // title that `ask` gave the dialog, types, and then presses the chosen button, which ends
        // `ask`.
        window.askUnpostRemarks = [this, typing, button](const QString& caption) {
            QTimer::singleShot(0, &dialog, [this, typing, button] {
                askedCaptions << dialog.windowTitle();
                typing();
                (dialog.*button)->click();
            });
            return dialog.ask(caption);
        };
    }

    Stored stored(qint64 id) {
        // Each column is read with its own query. A null stays an invalid QVariant, and columns
        // ending in DATETIME are converted so they compare equal to `postedAt`.
        auto read = [&](const char* table, const char* key, const char* column) {
            const QVariant v = hospital.scalar(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, key), {id});
            if (v.isNull())
                return QVariant();
            return QByteArray(column).endsWith("DATETIME") ? readAs(schema::Type::DateTime, v) : v;
        };
        auto summary = [&](const char* column) {
            return read("HIS_PHICCF4", "HOSPITALRECORDID", column);
        };
        auto admission = [&](const char* column) {
            return read("HIS_HOSPITALRECORD", "ID", column);
        };
        return {summary("CF4POSTED"),          summary("CF4POSTEDBY"), summary("CF4POSTEDDATETIME"),
                summary("UNPOSTREMARKS"),      admission("CF4POSTED"), admission("CF4POSTEDBY"),
                admission("CF4POSTEDDATETIME")};
    }

    TestHospital hospital;
    Tdm_1 dm;
    ScriptedMessages messages;
    // The clock is fixed at 15 March 2024, 10:00, so any time the window takes from it is known.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    Tf_Main window;
    // The real remarks dialog, reused by every question in one test.
    Tf_UnpostRemarks dialog{messages};
    QStringList askedCaptions;
};

TEST_F(UnpostTest, ASummaryThatIsNotPostedIsNotAskedAbout) {
    // Three ways of not being posted: state "N", a null state, and no summary row at all.
    const qint64 draft = admitWithSummary("N", "DRAFT");
    const qint64 unmarked = admitWithSummary(QVariant(), "UNMARKED");
    const qint64 none =
        hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"),
                        {{"LASTNAME", "NONE"},
                         {"CANCELLED", "N"},
                         {"DATETIMEADMITTED", QDateTime(QDate(2024, 3, 11), QTime(9, 0))}});
    for (qint64 id : {draft, unmarked, none}) {
        listAndSelect(id);
        window.actUnpost->trigger();
        // `take` empties the box list, so each pass sees only its own box.
        EXPECT_EQ(messages.take(), QStringList{"information: Record is still unposted!"}) << id;
    }
    EXPECT_TRUE(askedCaptions.isEmpty());
}

TEST_F(UnpostTest, RemarksDecideWhetherAnythingIsWritten) {
    // 500 characters is the longest remark accepted; the refusal text in the next test names that
    // limit.
    const QString longest(500, QLatin1Char('R'));
    struct Case {
        const char* what;
        std::function<void(Tf_UnpostRemarks&)> typing;
        QPushButton* Tf_UnpostRemarks::*button;
        QStringList boxes;
        std::optional<QString> storedRemarks; // nothing: the rows stay posted
    };
    const Case cases[] = {
        {"closed",
         [](Tf_UnpostRemarks& d) { QTest::keyClicks(d.mmoRemarks, "WRONG PATIENT"); },
         &Tf_UnpostRemarks::btnClose,
         {},
         std::nullopt},
        {"blanks",
         [](Tf_UnpostRemarks& d) { QTest::keyClicks(d.mmoRemarks, "   "); },
         &Tf_UnpostRemarks::btnUnpost,
         {"warning: Remarks cannot be empty!"},
         std::nullopt},
        {"line breaks and blanks",
         [](Tf_UnpostRemarks& d) { d.mmoRemarks->setPlainText(" \n\n \t\n"); },
         &Tf_UnpostRemarks::btnUnpost,
         {"warning: Remarks cannot be empty!"},
         std::nullopt},
        {"as long as the column",
         [&](Tf_UnpostRemarks& d) { d.mmoRemarks->setPlainText(longest); },
         &Tf_UnpostRemarks::btnUnpost,
         {"information: Record has been unposted successfully!"},
         longest},
        {"leading blanks are kept",
         [](Tf_UnpostRemarks& d) { QTest::keyClicks(d.mmoRemarks, "  Wrong dose entered "); },
         &Tf_UnpostRemarks::btnUnpost,
         {"information: Record has been unposted successfully!"},
         QStringLiteral("  Wrong dose entered ")},
    };
    // Each case gets a fresh posted admission and a cleared caption list, so an earlier case's
    // unposting cannot hide a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 id = admitWithSummary("Y");
        listAndSelect(id);
        askedCaptions.clear();
        answerWith([&] { c.typing(dialog); }, c.button);

        window.actUnpost->trigger();

        // The caption is built from the admission type, id and name: for id 3 it reads "(ER)
        // 3-SMITH, JOHN PAZ".
        EXPECT_EQ(askedCaptions, QStringList{QStringLiteral("(ER) %1-SMITH, JOHN PAZ").arg(id)});
        EXPECT_EQ(messages.take(), c.boxes);
        EXPECT_EQ(stored(id), c.storedRemarks ? unpostedRows(*c.storedRemarks) : postedRows);
        // Whether the case wrote or was refused, the unposting dataset is left out of editing.
        EXPECT_FALSE(dm.qry_Unpost->isEditing());
    }
}

// A refusal of ours keeps the dialog and everything typed in it.
TEST_F(UnpostTest, RemarksTooLongKeepTheDialogOpenWithTheText) {
    const qint64 id = admitWithSummary("Y");
    listAndSelect(id);
    // 501 characters: one over the limit, so the first press is refused and one Backspace brings
    // the text to exactly 500.
    const QString typed = QString(500, QLatin1Char('R')) + QStringLiteral("S");
    bool openAfterRefusal = false;
    QString keptText;
    window.askUnpostRemarks = [&](const QString& caption) {
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(dialog.mmoRemarks, typed);
            dialog.btnUnpost->click();
            EXPECT_EQ(messages.take(),
                      QStringList{
                          "warning: Remarks cannot be longer than 500 characters; these have 501."});
            // Both are read inside the queued call while the dialog is still in its loop, before
            // the second press closes it.
            openAfterRefusal = dialog.isVisible();
            keptText = dialog.mmoRemarks->toPlainText();
            EXPECT_EQ(stored(id), postedRows) << "nothing written while the dialog is open";
            QTest::keyClick(dialog.mmoRemarks, Qt::Key_Backspace);
            dialog.btnUnpost->click();
        });
        return dialog.ask(caption);
    };

    window.actUnpost->trigger();

    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(keptText, typed);
    EXPECT_EQ(messages.take(), QStringList{"information: Record has been unposted successfully!"});
    EXPECT_EQ(stored(id), unpostedRows(QString(500, QLatin1Char('R'))));
}

TEST_F(UnpostTest, AfterUnpostingTheRowIsADraftInTheList) {
    // Only the last admission is named SMITH, so the search by that name lists one posted row and
    // no drafts.
    admitWithSummary("Y", "OTHER");
    admitWithSummary("N", "DRAFT");
    const qint64 id = admitWithSummary("Y");
    window.patientList->edtSearch->setText(QStringLiteral("SMITH"));
    window.search(window.patientList->searchText());
    // Pending events are processed before the count labels are read.
    QApplication::processEvents();
    ASSERT_EQ(window.patientList->lblDraft->text(), "Draft (0)");
    ASSERT_EQ(window.patientList->lblPosted->text(), "Posted (1)");
    answerWith([this] { QTest::keyClicks(dialog.mmoRemarks, "WRONG PATIENT"); },
               &Tf_UnpostRemarks::btnUnpost);

    window.actUnpost->trigger();
    QApplication::processEvents();

    EXPECT_EQ(messages.take(), QStringList{"information: Record has been unposted successfully!"});
    // The list is searched again with the search box's text, and the cursor is back on the
    // unposted admission.
    EXPECT_EQ(dm.brw_IpdList->rowCount(), 1) << "searched again with the search box's text";
    const int row = dm.brw_IpdList->currentRow();
    EXPECT_EQ(dm.brw_IpdList->value(row, QStringLiteral("ID")).toLongLong(), id);
    // Column 2 of a draft row is painted yellow, 255, 255, 0.
    EXPECT_EQ(
        window.patientList->grid->model()->index(row, 2).data(Qt::BackgroundRole).value<QColor>(),
        QColor(255, 255, 0));
    EXPECT_EQ(window.patientList->lblDraft->text(), "Draft (1)");
    EXPECT_EQ(window.patientList->lblPosted->text(), "Posted (0)");
}

TEST_F(UnpostTest, AFailedSecondWriteLeavesBothRowsPosted) {
    const qint64 id = admitWithSummary("Y");
    // The trigger makes every update of an admission row abort with this message, so the second of
    // the two writes fails.
    hospital.db().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD "
        "BEGIN SELECT RAISE(ABORT, 'admission rows are locked by the billing run'); END"));
    listAndSelect(id);
    answerWith([this] { QTest::keyClicks(dialog.mmoRemarks, "WRONG PATIENT"); },
               &Tf_UnpostRemarks::btnUnpost);

    window.actUnpost->trigger();

    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: ")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("admission rows are locked by the billing run"))
        << boxes[0].toStdString();
    // The summary's write does not stay either: both rows still show the posting, and the data is
    // read again with nothing pending.
    EXPECT_EQ(stored(id), postedRows);
    EXPECT_EQ(dm.qry_Unpost->text(QStringLiteral("CF4POSTED")), "Y") << "the summary is read again";
    EXPECT_FALSE(dm.qry_Unpost->hasPendingChanges());
}

TEST_F(UnpostTest, OnlyUsersWithTheRightMayUnpost) {
    const qint64 id = admitWithSummary("Y");
    listAndSelect(id);
    // The action sits on the grid, and the grid shows its actions as its context menu.
    ASSERT_TRUE(window.patientList->grid->actions().contains(window.actUnpost));
    EXPECT_EQ(window.actUnpost->text(), "Unpost");
    EXPECT_EQ(window.patientList->grid->contextMenuPolicy(), Qt::ActionsContextMenu);

    window.setUnpostAllowed(false);
    EXPECT_FALSE(window.actUnpost->isEnabled());
    // A disabled QAction ignores `trigger`, so no remarks are asked and nothing is written.
    window.actUnpost->trigger();
    EXPECT_TRUE(askedCaptions.isEmpty());
    EXPECT_EQ(stored(id), postedRows);
}

TEST_F(UnpostTest, TheRemarksDialogStartsEmptyEachTime) {
    EXPECT_EQ(dialog.heading->text(), "Remarks to Unpost");
    EXPECT_EQ(dialog.btnUnpost->text(), "Unpost");
    EXPECT_EQ(dialog.btnClose->text(), "Close");

    // The first answer types and confirms; `ask` returns the typed text.
    QTimer::singleShot(0, &dialog, [this] {
        QTest::keyClicks(dialog.mmoRemarks, "FIRST");
        dialog.btnUnpost->click();
    });
    EXPECT_EQ(dialog.ask(QStringLiteral("(ER) 1-A, B C")), QStringLiteral("FIRST"));

    QString leftOver;
    // The second question reads the text box before closing: it must be empty again, and closing
    // makes `ask` return nothing.
    QTimer::singleShot(0, &dialog, [this, &leftOver] {
        leftOver = dialog.mmoRemarks->toPlainText();
        dialog.btnClose->click();
    });
    EXPECT_EQ(dialog.ask(QStringLiteral("(ER) 2-A, B C")), std::nullopt);
    EXPECT_EQ(leftOver, "");
    // Each question sets the dialog's title to its caption.
    EXPECT_EQ(dialog.windowTitle(), "(ER) 2-A, B C");
}

} // namespace
