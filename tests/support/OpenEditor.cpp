/*
 * Builds the OpenEditor fixture. The constructor wires the main window and the editor assembly,
 * with a capture in place of the preview window, to one data module. It then gives the database a
 * company, a TempID row and the logged-in user. admit() inserts admissions, open() finds one in
 * the patient list and opens the editor on it, and print() presses Print and returns the captured
 * document.
 */
#include "support/OpenEditor.h"

#include "app/PatientList.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUuid>
#include <gtest/gtest.h>
#include <stdexcept>

namespace kiv::test {

OpenEditor::OpenEditor()
    : window(dm, messages, clock)
    , assembly(
          dm, messages, window.session, clock, [] { return QStringLiteral("10.0.0.7"); }, {},
          [this](const report::Document& document, QWidget* parent) {
              previews << document;
              previewParents << parent;
          }) {
    hospital.addCompany();
    // A fresh UUID gives the data module its own connection name, so it cannot collide with the
    // hospital's own connection to the same file.
    dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
    dm.tb_TempID->open();
    dm.tb_TempID->append();
    dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
    dm.tb_TempID->post();
    // The session's 7, "DR. SEVEN" and 3 match the USERADMIN row inserted below (ID, NAME, PFID);
    // postCF4 gives the posting right.
    window.session = {7, QStringLiteral("DR. SEVEN"), 3};
    window.session.postCF4 = true;
    window.setEditor(&editor);
    // The list covers March 2024, which holds admit()'s default admission on 10 March and the
    // clock's 15 March.
    window.patientList->setDefaults(
        {QDate(2024, 3, 1).startOfDay(), QDate(2024, 3, 31).endOfDay()});
    window.patientList->rbAdmitted->setChecked(true);
    hospital.insert(QStringLiteral("USERADMIN"),
                    {{QStringLiteral("ID"), 7},
                     {QStringLiteral("NAME"), QStringLiteral("DR. SEVEN")},
                     {QStringLiteral("PFID"), 3},
                     {QStringLiteral("CANCELLED"), QStringLiteral("N")}});
}

OpenEditor::~OpenEditor() {
    editor.hide();
}

qint64 OpenEditor::admit(const QString& lastName, const QVariantMap& more) {
    QVariantMap row{
        {QStringLiteral("LASTNAME"), lastName},
        {QStringLiteral("FIRSTNAME"), QStringLiteral("JUAN")},
        {QStringLiteral("MIDDLENAME"), QStringLiteral("PAZ")},
        {QStringLiteral("ADMISSIONTYPE"), QStringLiteral("ER")},
        {QStringLiteral("CANCELLED"), QStringLiteral("N")},
        {QStringLiteral("DATETIMEADMITTED"), QDateTime(QDate(2024, 3, 10), QTime(8, 0))}};
    // QVariantMap::insert overwrites equal keys, so `more` replaces defaults such as ADMISSIONTYPE
    // and adds any new column.
    row.insert(more);
    return hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"), row);
}

void OpenEditor::open(qint64 admission) {
    // The list is searched with empty text first; an ID that is not in the list throws rather than
    // opening whichever row happens to be current.
    window.search(QString());
    if (!dm.brw_IpdList->locate(QStringLiteral("ID"), admission))
        throw std::runtime_error("admission not listed");
    window.ViewPatExecute();
}

QVariant OpenEditor::summary(qint64 admission, const char* column) {
    // The column name is formatted into the SQL text, and the admission is bound as a double.
    // ORDER BY ID fixes the row order when an admission has more than one summary.
    return hospital.scalar(QStringLiteral("SELECT %1 FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ? "
                                          "ORDER BY ID")
                               .arg(QLatin1String(column)),
                           {double(admission)});
}

QStringList OpenEditor::visibleTabs() const {
    QStringList tabs;
    // Each page index below Tf_RFA::PageCount is checked, so captions come in tab order and hidden
    // pages are left out.
    for (int page = 0; page < Tf_RFA::PageCount; ++page)
        if (editor.cxPageControl1->isTabVisible(page))
            tabs << editor.cxPageControl1->tabText(page);
    return tabs;
}

const report::Document& OpenEditor::print() {
    editor.btnPrint->click();
    // take() empties the recorded boxes, so any box shown while printing fails here rather than
    // later in the destructor.
    EXPECT_EQ(messages.take(), QStringList{});
    if (previews.isEmpty())
        throw std::runtime_error("nothing previewed");
    // The reference points into previews, so a later print that appends to it may leave this
    // reference dangling.
    return previews.last();
}

} // namespace kiv::test
