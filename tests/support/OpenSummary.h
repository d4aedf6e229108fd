#pragma once

#include "data/DataModule.h"
#include "editor/EditorPage.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "ui/TypingFilter.h"

#include <QVariantMap>

namespace kiv::test {

// An admission opened the way the editor opens one, for the editor's pages:
// the admission row (qry_HospRec) and its clinical summary (qry_RFA) loaded
// and in edit mode. Opening another admission replaces the first, as the
// editor shows one admission after another.
class OpenSummary {
public:
    OpenSummary();

    // An admission whose stored summary holds `summary`, with the chief
    // complaint on its admission row.
    void open(const QVariantMap& summary, const QVariant& chiefComplaint = {});
    // An admission without a summary: a new row whose OB/GYN history starts
    // as not applicable.
    void openNew();

    TestHospital hospital;
    ScriptedMessages messages;
    Tdm_1 dm;
    TypingFilter typing;
    EditorContext context;
    qint64 admission = 0;

private:
    void openAdmission(const QVariant& chiefComplaint);
};

} // namespace kiv::test
