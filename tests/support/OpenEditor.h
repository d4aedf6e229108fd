#pragma once

#include "app/EditorAssembly.h"
#include "app/MainWindow.h"
#include "data/Clock.h"
#include "data/DataModule.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QVariantMap>

namespace kiv::test {

// The main window's patient list and the clinical-summary editor with its
// pages and print set, as the program builds them, over a throw-away
// hospital; a user with the posting right is logged in. Printouts go to
// `previews` in place of the preview window.
class OpenEditor {
public:
    OpenEditor();
    ~OpenEditor();

    // An admission of March 2024 for the list; `more` adds or replaces columns.
    qint64 admit(const QString& lastName, const QVariantMap& more = {});
    // The list searched, the admission made current and opened as by a
    // double click.
    void open(qint64 admission);
    // The admission's stored summary column.
    QVariant summary(qint64 admission, const char* column);
    // The captions of the editor's visible tabs.
    QStringList visibleTabs() const;
    // Presses Print, expecting no box, and returns what the preview was
    // given; throws when nothing was previewed.
    const report::Document& print();

    TestHospital hospital;
    Tdm_1 dm;
    ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    Tf_Main window;
    QList<report::Document> previews;
    // The window each preview opened over.
    QList<QWidget*> previewParents;
    EditorAssembly assembly;
    Tf_RFA& editor = assembly.f_RFA;
};

} // namespace kiv::test
