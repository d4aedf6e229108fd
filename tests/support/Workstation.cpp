/*
 * Drives the editor's data module and rule classes over one admission, with no windows. The data
 * module is the only state shared by the save, completeness and drug-record objects, which are all
 * built over it. `admission` is the one admission every call works on, so `open` or `load` must
 * come before save, page checks, drugs, orders or close. The data module is declared first, so it
 * is constructed before the objects that take it.
 */
#include "support/Workstation.h"

#include "admin/Unposting.h"
#include "data/SummaryFilters.h"
#include "data/SummaryGuards.h"
#include "data/WardFilters.h"
#include "editor/AdmissionOpening.h"
#include "ward/OrderRules.h"

#include <QUuid>

namespace kiv::test {

// A fresh UUID as the connection name keeps each workstation's connection separate, so two of them
// over one file act as two machines.
Workstation::Workstation(const QString& file, Messages& messages, qint64 userId,
                         const QString& userName)
    : Workstation(Database::openSqlite(file, QUuid::createUuid().toString()), messages, userId,
                  userName) {}

Workstation::Workstation(std::unique_ptr<Database> database, Messages& messages, qint64 userId,
                         const QString& userName)
    : saver{userId, userName, QStringLiteral("10.0.0.%1").arg(userId)}
    , messages_(messages)
    , save_(dm)
    , completeness_(dm, messages)
    , drugs_(dm, messages) {
    // The database is set before the drug table is opened, because the table needs the connection
    // to open.
    dm.setDatabase(std::move(database));
    dm.tb_Drugs->open();
}

void Workstation::open(AdmissionId opened) {
    // Loading alone stores nothing; the save that follows is the first, silent store of the opened
    // summary.
    load(opened);
    save();
}

void Workstation::load(AdmissionId opened) {
    admission = opened;
    AdmissionOpening opening(dm);
    opening.loadAdmission(admission);
    opening.loadSummary(admission);
    drugs_.viewDrugs(admission);
}

// Editing must start before a value is set; the value stays in the dataset until `save` runs.
void Workstation::type(const QString& column, const QVariant& value) {
    dm.qry_RFA->edit();
    dm.qry_RFA->setValue(column, value);
}

QString Workstation::save() {
    return save_.run(admission, saver, {});
}

bool Workstation::leavePage(int page) {
    // The save runs before the check, and its text is dropped. Numbers 0 to 5 select the six CF4
    // pages, and any other number counts as complete. Boxes get no parent window.
    save();
    // The checks the editor's CF4 pages run, by page.
    switch (page) {
    case 0:
        return completeness_.reasonForAdmission(nullptr);
    case 1:
        return completeness_.signsAndSymptoms(nullptr);
    case 2:
        return completeness_.examinationA(nullptr);
    case 3:
        return completeness_.examinationB(nullptr);
    case 4:
        return completeness_.courseInTheWard(admission, nullptr);
    case 5:
        return completeness_.drugsAndMedicines(nullptr);
    default:
        return true;
    }
}

void Workstation::reload() {
    EditableQuery& summary = *dm.qry_RFA;
    // Typed changes are dropped before the reopen; a summary row is put back into editing only
    // when the admission has one.
    summary.cancelUpdates();
    summary.reopen(filters::admission(admission));
    if (!summary.isEmpty())
        summary.edit();
}

void Workstation::post() {
    save_.post(admission, saver, {});
}

void Workstation::close() {
    // Clearing the prompt flag lets the drug save run without asking, as the close handling does
    // silently.
    dm.promptSaveDrugs = false;
    drugs_.UpdateExecute(admission, saver.userId);
    save_.releaseMark(admission);
    save_.copyPosting(admission);
}

bool Workstation::unpost(AdmissionId unposted, const QString& remarks) {
    Unposting unposting(dm, messages_, nullptr);
    // The remarks callback always answers with the given remarks, so unposting is never cancelled
    // at the remarks step.
    return unposting.run(unposted, [&remarks] { return std::optional<QString>(remarks); });
}

void Workstation::generateDrugs() {
    drugs_.GenerateExecute(admission, saver.userId);
}

bool Workstation::saveDrugs() {
    dm.promptSaveDrugs = false;
    return drugs_.UpdateExecute(admission, saver.userId);
}

bool Workstation::cancelFirstDrug() {
    // The delete acts on the current row, so the cursor is moved to the first row first.
    dm.tb_Drugs->first();
    return drugs_.DeleteMedsClick(saver.userId);
}

void Workstation::addOrder(const QString& text) {
    EditableQuery& order = *dm.qry_DocOrder;
    // The orders are reopened filtered to this admission, so the new row joins that admission's
    // orders.
    order.reopen(filters::doctorsOrders(admission));
    order.append();
    orders::startNew(order, false, dm.serverTime());
    order.setValue(QStringLiteral("DOCTORSORDER"), text);
    orders::stampCreated(order, admission, saver.userId, dm.serverTime());
    order.post();
    try {
        // The order is stored only together with the check that the summary is still unposted; on
        // a database error the pending row is dropped before the error is rethrown.
        applyTogether({&order}, unpostedGuard(dm, admission));
    } catch (const DatabaseError&) {
        order.cancelUpdates();
        throw;
    }
}

bool Workstation::showsPosted() const {
    // A null or "N" state reads as not posted.
    return dm.qry_RFA->text(QStringLiteral("CF4POSTED")) == QLatin1String("Y");
}

} // namespace kiv::test
