#pragma once

#include "data/AdmissionId.h"
#include "data/DataModule.h"
#include "editor/PageCompleteness.h"
#include "editor/SummarySave.h"
#include "ward/DrugRecord.h"

#include <QString>
#include <memory>

namespace kiv {
class Messages;
}

namespace kiv::test {

// One workstation over a hospital file, without windows: its own connection
// and data module, one signed-in user, and the rule classes the editor runs
// for the admission it has open. Failures throw as they do under the windows
// (DatabaseError, PostedElsewhere); the boxes of the rules go to `messages`.
class Workstation {
public:
    Workstation(const QString& file, Messages& messages, qint64 userId, const QString& userName);
    // On a connection of its own already open, to any server.
    Workstation(std::unique_ptr<Database> database, Messages& messages, qint64 userId,
                const QString& userName);

    // The open sequence and the show handling's first, silent save.
    void open(AdmissionId admission);
    // The open sequence alone: the datasets loaded, a new summary started
    // where the admission has none.
    void load(AdmissionId admission);
    // Typing into the open summary, not yet saved.
    void type(const QString& column, const QVariant& value);
    // Typing height and weight, stored by the saves from now on.
    void typeVitals(const Cf4Vitals& vitals) { save_.setVitals(vitals); }
    // The save of the clinical summary; its success text.
    QString save();
    // Leaving a CF4 page: the silent save, then the page's completeness check
    // with its warnings; true when the page is complete.
    bool leavePage(int page);
    // The summary as stored, typed changes dropped, as the editor shows it
    // after a refusal or an unposting.
    void reload();
    // Posting's store, once the checks and the confirmation have passed.
    void post();
    // The close handling: the drug record saved silently, the mark released,
    // the posting copied to the admission row.
    void close();
    // Unposting from the patient list with these remarks; true when unposted.
    bool unpost(AdmissionId admission, const QString& remarks);
    // Generation of the drug record from the pharmacy's sales, and its save.
    void generateDrugs();
    bool saveDrugs();
    // The first row of the drug record cancelled, as its delete button does;
    // false when refused (the box has been shown).
    bool cancelFirstDrug();
    // A doctor's order added and stored as the order dialog does.
    void addOrder(const QString& text);
    bool showsPosted() const;
    // The server time the last successful save of the summary stamped.
    const QDateTime& stampedAt() const { return save_.stampedAt(); }

    Tdm_1 dm;
    AdmissionId admission;
    Saver saver;

private:
    Messages& messages_;
    SummarySave save_;
    PageCompleteness completeness_;
    DrugRecord drugs_;
};

} // namespace kiv::test
