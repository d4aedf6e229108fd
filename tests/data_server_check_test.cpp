// kiv --check-server: what a hospital's staff learn about their database.
#include "data/Database.h"
#include "data/Schema.h"
#include "data/ServerCheck.h"
#include "support/TestHospital.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kiv {
namespace {

// A freshly built test hospital must give no problem lines, an OK line for each schema table with
// its column count, the four kivcheck round-trip steps, and the closing summary line.
TEST(ServerCheck, AHospitalWithEverythingPasses) {
    test::TestHospital hospital;
    const ServerCheck::Report report = ServerCheck(hospital.db()).run();

    // The problems are joined with character 10, a newline, so each one shows on its own line in a
    // failure message.
    EXPECT_EQ(report.problems, QStringList())
        << report.problems.join(QLatin1Char(10)).toStdString();
    for (const schema::Table& table : schema::hospitalTables()) {
        const QString line =
            QStringLiteral("OK       %1: %2 columns").arg(table.name).arg(table.columns.size());
        EXPECT_TRUE(report.lines.contains(line)) << line.toStdString();
    }
    // The kivcheck steps are matched as whole lines, so their wording is pinned too, including the
    // ID 1 and the counts of 1 and 0 rows affected.
    for (const char* step :
         {"OK       kivcheck: created, gone when this connection closes",
          "OK       kivcheck: row inserted, its ID 1 read back",
          "OK       kivcheck: row updated, 1 row affected; 0 for a row that is not there",
          "OK       kivcheck: row read back as updated"})
        EXPECT_TRUE(report.lines.contains(QString::fromUtf8(step))) << step;
    EXPECT_EQ(report.lines.last(), QStringLiteral("All checks passed."));
}

// Each case damages a fresh hospital with SQL statements and expects its problems in order; they
// are matched by prefix, so the detail after the prefix may vary.
TEST(ServerCheck, NamesWhatIsMissingOrOfAnotherType) {
    struct Case {
        const char* damage;
        QStringList statements;
        QStringList problems; // the start of each problem line
    };
    // SQLite's ALTER TABLE cannot change a column's type, so the type case drops AGEYY and adds it
    // back as TEXT; the missing-table prefixes end at the colon and leave the reason open.
    const Case cases[] = {
        {"a dropped column",
         {QStringLiteral("ALTER TABLE HIS_HOSPITALRECORD DROP COLUMN NURSE")},
         {QStringLiteral("MISSING  HIS_HOSPITALRECORD.NURSE")}},
        {"a column of another type",
         {QStringLiteral("ALTER TABLE HIS_HOSPITALRECORD DROP COLUMN AGEYY"),
          QStringLiteral("ALTER TABLE HIS_HOSPITALRECORD ADD COLUMN AGEYY TEXT")},
         {QStringLiteral(
             "TYPE     HIS_HOSPITALRECORD.AGEYY: text on the server, KIV expects a whole number")}},
        {"a dropped table",
         {QStringLiteral("DROP TABLE HIS_ICDCODE")},
         {QStringLiteral("MISSING  table HIS_ICDCODE: ")}},
        {"KIV's own table not yet added",
         {QStringLiteral("DROP TABLE KIV_CF4VITALS")},
         {QStringLiteral("MISSING  table KIV_CF4VITALS: ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // A new hospital for each case keeps one case's damage out of the next case.
        test::TestHospital hospital;
        for (const QString& statement : c.statements)
            hospital.db().exec(statement);

        const ServerCheck::Report report = ServerCheck(hospital.db()).run();

        // The count is asserted first, so the index loop below never reads past the end of a
        // shorter problem list.
        ASSERT_EQ(report.problems.size(), c.problems.size())
            << report.problems.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(report.problems.at(i).startsWith(c.problems.at(i)))
                << report.problems.at(i).toStdString();
        // Every case damages exactly one thing, so the summary always counts one problem.
        EXPECT_EQ(report.lines.last(), QStringLiteral("1 problem(s) found."));
    }
}

// A file the program may only read still takes the session's temporary
// table; the hospital's own tables are what must be writable.
TEST(ServerCheck, AHospitalThatCannotBeWrittenFails) {
    // The test builds its own read-only connection with Qt's QSQLITE driver, and the ODBC run
    // skips it for the reason given in the message.
    if (qEnvironmentVariable("KIV_TEST_BACKEND") == QLatin1String("odbc"))
        GTEST_SKIP() << "the SQLite ODBC driver opens no file read-only";
    test::TestHospital hospital;
    const QString name = QStringLiteral("read-only");
    {
        // The Database and the QSqlDatabase share the name "read-only"; the check below is
        // expected to run on that read-only file through this name.
        Database readOnly(name, Dialect::sqlite());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(hospital.file());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open());
        const ServerCheck::Report report = ServerCheck(readOnly).run();
        // Exactly one problem: the write check on HIS_PHICCF4. Every other check must still pass
        // on the read-only file.
        ASSERT_EQ(report.problems.size(), 1) << report.lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(report.problems.first().startsWith(
            QStringLiteral("FAILED   HIS_PHICCF4: cannot be written: ")))
            << report.problems.first().toStdString();
        EXPECT_EQ(report.lines.last(), QStringLiteral("1 problem(s) found."));
    }
    // On the normal connection the same write check passes, and its line says that the trial
    // update touched no row and was undone.
    const ServerCheck::Report writable = ServerCheck(hospital.db()).run();
    EXPECT_TRUE(writable.lines.contains(
        QStringLiteral("OK       HIS_PHICCF4: may be written (an update of no row, undone)")));
}

// checkConfigured reads a config.txt as the program does. Each case writes that file, or leaves it
// out, then checks the report's first line, its first problem and whether it passed.
TEST(ServerCheck, ReadsTheConfigurationAsTheProgramDoes) {
    test::TestHospital hospital;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nothing.db"));
    struct Case {
        QString config; // empty: no config.txt at all
        QString firstLine;
        QString firstProblem; // empty: the check passes
    };
    const Case cases[] = {
        {QStringLiteral("kind:sqlite\ndb:%1\n").arg(hospital.file()),
         QStringLiteral("SQLite file: ") + hospital.file(), QString()},
        {QStringLiteral("kind:sqlite\ndb:%1\n").arg(missing),
         QStringLiteral("SQLite file: ") + missing,
         QStringLiteral("FAILED   connecting: Unable to open the database file \"%1\".")
             .arg(missing)},
        {QString(),
         QStringLiteral("FAILED   Config.txt not found. Please create a config textfile."),
         QStringLiteral("FAILED   Config.txt not found. Please create a config textfile.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine.toStdString());
        const QString path = dir.filePath(QStringLiteral("config.txt"));
        // The file is removed first, so a case that wants no config cannot read the one left by
        // the case before it.
        QFile::remove(path);
        if (!c.config.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.config.toLatin1());
        }
        const ServerCheck::Report report = ServerCheck::checkConfigured(path);
        ASSERT_FALSE(report.lines.isEmpty());
        EXPECT_EQ(report.lines.first(), c.firstLine);
        // value(0) gives an empty QString when there are no problems, which matches the empty
        // firstProblem of a passing case.
        EXPECT_EQ(report.problems.value(0), c.firstProblem);
        // passed() must be true exactly when no problem is reported.
        EXPECT_EQ(report.passed(), c.firstProblem.isEmpty());
    }
}

} // namespace
} // namespace kiv
