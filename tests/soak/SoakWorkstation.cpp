/*
 * Runs one soak workstation. It connects either to an SQLite file or, when a config is given, to
 * the configured database, then repeatedly opens a random admission from the pool until the
 * planned seconds run out. On each it performs one to six random actions through
 * test::Workstation, such as typing and saving, leaving a page, adding orders, saving drugs,
 * posting and unposting. Every outcome is written as a tab-separated line in the form
 * Outcomes::read parses, and a final stats line carries the counters. Random choices come from a
 * generator seeded by the plan.
 */
#include "soak/SoakWorkstation.h"

#include "data/ColumnValues.h"
#include "data/Config.h"
#include "data/SummaryGuards.h"
#include "soak/SoakContent.h"
#include "support/Workstation.h"
#include "ui/Messages.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QUuid>
#include <random>

namespace kiv::soak {

namespace {

// Every box a workstation shows is counted; questions are answered Yes.
class CountingMessages final : public Messages {
public:
    int shown = 0;

protected:
    // Every box counts as shown and every question is answered Yes.
    bool show(Kind, QWidget*, const QString&, const QString&) override {
        ++shown;
        return true;
    }
};

std::unique_ptr<Database> connect(const WorkstationPlan& plan) {
    // A fresh UUID names the connection, so several workstations in one process each get their
    // own.
    const QString name = QUuid::createUuid().toString();
    Config config;
    if (plan.config.isEmpty())
        return Database::openSqlite(plan.file, name);
    if (!Config::readFile(plan.config, config))
        throw std::runtime_error("no such config file");
    return Database::open(config, name);
}

class Run {
public:
    // ws_ takes boxes_, which is declared before it and so already built; the plan is held by
    // reference and must outlive the Run.
    explicit Run(const WorkstationPlan& plan)
        : plan_(plan)
        , ws_(connect(plan), boxes_, plan.userId, plan.userName)
        , rng_(plan.seed) {
        file_.setFileName(plan.logFile);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the log");
        log_.setDevice(&file_);
    }

    void loop() {
        const QDeadlineTimer deadline(std::chrono::seconds(plan_.seconds));
        while (!deadline.hasExpired()) {
            const AdmissionId admission = pick();
            // If the open fails, the loop moves to another admission. A successful open is logged
            // like a save, with the stamps it produced.
            if (!attempt([&] { ws_.open(admission); }))
                continue;
            logSaved();
            // The remainder is 0 to 5, which gives 1 to 6 actions; after each one, any posting
            // found is logged as "seenposted".
            const int actions = 1 + int(rng_() % 6);
            for (int i = 0; i < actions && !deadline.hasExpired(); ++i) {
                act();
                attempt([&] { logPosting("seenposted"); });
            }
            attempt([&] { ws_.close(); });
        }
        write({"stats", plan_.userName, QString::number(saves_), QString::number(posts_),
               QString::number(unposts_), QString::number(orders_), QString::number(drugSaves_),
               QString::number(busy_), QString::number(postedElsewhere_),
               QString::number(otherErrors_)});
    }

private:
    AdmissionId pick() { return plan_.pool.at(int(rng_() % quint32(plan_.pool.size()))); }

    void act() {
        // Typing and saving gets three of the eight outcomes; the rest are one each: leaving one
        // of six pages, an order, drugs, posting, and unposting.
        switch (rng_() % 8) {
        case 0:
        case 1:
        case 2:
            typeAndSave();
            break;
        case 3:
            if (attempt([&] { ws_.leavePage(int(rng_() % 6)); }))
                logSaved();
            break;
        case 4:
            addOrder();
            break;
        case 5:
            saveDrugs();
            break;
        case 6:
            post();
            break;
        default:
            unpost();
        }
    }

    // A posted summary is read-only in the editor: nothing is typed into it.
    void typeAndSave() {
        // The shared counter makes each text unique, for example "W3-7", so a refused text can
        // later be looked up by its exact value.
        const QString typed = QStringLiteral("W%1-%2").arg(plan_.index).arg(++typing_);
        if (!ws_.showsPosted())
            ws_.type(QStringLiteral("HISTORYOFPRESENTILLNESS"), typed);
        // Typing takes the user a moment, in which others store theirs.
        QThread::msleep(rng_() % 20);
        // A refused save is logged, so the check can confirm its text never reached the database.
        if (attempt([&] { ws_.save(); }, [&] { write({"refused", id(), typed}); }))
            logSaved();
    }

    void addOrder() {
        if (ws_.showsPosted())
            return;
        const QString text = QStringLiteral("W%1-O%2").arg(plan_.index).arg(++typing_);
        if (attempt([&] { ws_.addOrder(text); }, [&] { write({"refusedorder", id(), text}); })) {
            ++orders_;
            write({"order", id(), text});
        }
    }

    void saveDrugs() {
        if (ws_.showsPosted())
            return;
        // The drug record shows its own error box and answers false.
        if (attempt([&] { ws_.generateDrugs(); }) && attemptShown([&] { return ws_.saveDrugs(); }))
            ++drugSaves_;
    }

    void post() {
        if (ws_.showsPosted() || !attempt([&] { ws_.post(); }))
            return;
        ++posts_;
        logSaved();
        logPosting("posted");
    }

    // The summary's posting and the content it made final, read as one
    // snapshot: "posted" for this workstation's own posting, "seenposted"
    // for any posting found.
    void logPosting(const char* kind) {
        Database& db = *ws_.dm.database();
        // Reads the posting columns and the content inside one transaction, so both come from the
        // same state.
        Transaction snapshot(db);
        QSqlQuery row = db.exec("SELECT CF4POSTED, CF4POSTEDBY, CF4POSTEDDATETIME FROM HIS_PHICCF4 "
                                "WHERE HOSPITALRECORDID = ? ORDER BY ID",
                                {ws_.admission.bound()});
        const bool own = qstrcmp(kind, "posted") == 0;
        // "posted" is logged only when this user is the poster, while "seenposted" accepts any
        // poster.
        if (row.next() && row.value(0).toString() == QLatin1String("Y") &&
            (!own || row.value(1).toLongLong() == plan_.userId))
            write({QString::fromLatin1(kind), id(), row.value(1).toString(), timeText(row.value(2)),
                   QString::fromLatin1(contentOf(db, ws_.admission))});
        snapshot.commit();
    }

    // From the list: any shared admission, perhaps the one open here.
    void unpost() {
        const AdmissionId target = pick();
        bool unposted = false;
        // The lambda always returns true, so a failed unpost is not counted as busy or retried.
        attemptShown([&] {
            unposted = ws_.unpost(target, QStringLiteral("SOAK %1").arg(plan_.index));
            return true;
        });
        if (!unposted)
            return;
        ++unposts_;
        // Reloads when the open summary was the one unposted, so the editor stops treating it as
        // posted.
        if (target == ws_.admission)
            attempt([&] { ws_.reload(); });
    }

    // A successful save: its own stamps, and the stamps the summary shows
    // when read back, which may be a later save's of another workstation.
    void logSaved() {
        ++saves_;
        write({"saved", id(), QString::number(plan_.userId),
               ws_.stampedAt().toString(Qt::ISODateWithMs)});
        const Dataset& summary = *ws_.dm.qry_RFA;
        // The update stamp is preferred when present, as in the database check's COALESCE.
        const bool updated = !summary.value(QStringLiteral("UPDATEDBY")).isNull();
        write({"seen", id(),
               summary.value(updated ? QStringLiteral("UPDATEDBY") : QStringLiteral("CREATEDBY"))
                   .toString(),
               timeText(summary.value(updated ? QStringLiteral("UPDATEDDATETIME")
                                              : QStringLiteral("CREATEDDATETIME")))});
    }

    // Runs a store as the editor's button does; a busy database is shown
    // and retried by the user, a summary posted elsewhere is shown and the
    // summary reloaded. True when it was stored.
    bool attempt(const std::function<void()>& store, const std::function<void()>& refused = {}) {
        return attemptShown(
            [&] {
                store();
                return true;
            },
            refused);
    }

    bool attemptShown(const std::function<bool()>& store,
                      const std::function<void()>& refused = {}) {
        // Gives up to three tries. A false result counts as busy. A "locked" error counts as busy,
        // and any other error counts as other. Being posted elsewhere stops at once after the
        // warning, the refusal callback and a reload. Tries are separated by a pause of 0 to 49
        // ms, and when all fail the result is false without the callback.
        for (int tries = 0; tries < 3; ++tries) {
            try {
                if (store())
                    return true;
                ++busy_; // the rule showed its own error box
            } catch (const PostedElsewhere& refusal) {
                ++postedElsewhere_;
                boxes_.warning(nullptr, refusal.text());
                if (refused)
                    refused();
                ws_.reload();
                return false;
            } catch (const DatabaseError& error) {
                boxes_.error(nullptr, error.text());
                ++(error.text().contains(QLatin1String("locked")) ? busy_ : otherErrors_);
            }
            QThread::msleep(rng_() % 50);
        }
        return false;
    }

    QString id() const { return QString::number(ws_.admission.value()); }

    // Uses the same format as the database check, so logged times match stored ones.
    static QString timeText(const QVariant& stored) {
        return readAs(schema::Type::DateTime, stored).toDateTime().toString(Qt::ISODateWithMs);
    }

    void write(const QStringList& fields) {
        log_ << fields.join(QLatin1Char('\t')) << '\n';
        // Flushing after every line keeps the log complete up to the last finished action.
        log_.flush();
    }

    const WorkstationPlan& plan_;
    CountingMessages boxes_;
    test::Workstation ws_;
    std::mt19937 rng_;
    QFile file_;
    QTextStream log_;
    // One counter is shared by typed texts and orders, so no two of this workstation's texts are
    // equal.
    int typing_ = 0;
    int saves_ = 0, posts_ = 0, unposts_ = 0, orders_ = 0, drugSaves_ = 0;
    int busy_ = 0, postedElsewhere_ = 0, otherErrors_ = 0;
};

} // namespace

int runWorkstation(const WorkstationPlan& plan) {
    Run run(plan);
    run.loop();
    return 0;
}

} // namespace kiv::soak
