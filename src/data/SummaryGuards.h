#pragma once

#include "data/AdmissionId.h"
#include "data/DatabaseError.h"
#include "data/EditableQuery.h"

#include <QDateTime>

namespace kiv {

class Database;
class Tdm_1;

// A store refused because another workstation posted the summary after this
// one read it: a posted summary is final, so nothing of the store was written.
class PostedElsewhere : public DatabaseError {
public:
    PostedElsewhere(const QString& postedBy, const QDateTime& postedAt);
};

// The first store of a new summary refused because another workstation
// stored a summary for the admission meanwhile: that one is the summary.
class SummaryStoredElsewhere : public DatabaseError {
public:
    SummaryStoredElsewhere();
};

// An unposting refused because the summary was posted again after the user
// chose to unpost it: the remarks were written about an earlier posting.
class PostedAgain : public DatabaseError {
public:
    PostedAgain(const QString& postedBy, const QDateTime& postedAt);
};

// Whether the summary row `summary` shows (qry_RFA's current row) is posted:
// a posted summary is read-only. No row shown is no posted summary.
bool isPosted(const Dataset& summary);

// Throws SummaryStoredElsewhere when the admission has a summary. Runs inside
// the first store's transaction, so that an admission never gets two.
void requireNoSummary(Database& db, AdmissionId admission);

// Throws PostedElsewhere when the admission's summary is posted. Runs inside
// the store's transaction, before its writes (SaveSteps::before).
void requireUnposted(Database& db, AdmissionId admission);

// Throws PostedAgain when the summary row `summaryId` is posted at another
// time than `postedAt`, the posting its unposting read. Runs inside the
// unposting's transaction, before its writes; a summary unposted meanwhile
// passes, so that two unpostings at once both succeed.
void requireSamePosting(Database& db, qint64 summaryId, const QDateTime& postedAt);

// The admission row's copy of the posting columns, taken from the summary row
// as stored (the one with the lowest ID) by the one statement that writes it:
// it can never copy a state another workstation has changed.
void copyStoredPosting(Database& db, AdmissionId admission);

// The check a store of the open admission's summary, orders or drugs runs when
// the editor shows the summary as a stored draft: the draft may have been
// posted elsewhere since. None when the editor shows it posted or not stored.
SaveSteps unpostedGuard(Tdm_1& dm, AdmissionId admission);

} // namespace kiv
