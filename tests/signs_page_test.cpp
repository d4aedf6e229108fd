// Page 1 of the clinical-summary editor, "Pertinent Signs and Symptoms /
// ROS": what is enabled and marked, and the keyboard flow.
#include "editor/SignsPage.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ui/RequiredMark.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// For example, an enabled field that carries the required mark reads "on red", and a disabled one
// without it reads "off".
QString stateOf(const QWidget* field) {
    return QString(field->isEnabled() ? "on" : "off") + (hasRequiredMark(field) ? " red" : "");
}

class SignsPageTest : public testing::Test {
protected:
    // The page is built on the summary's context, which works because summary is declared before
    // page and members are initialised in that order.
    SignsPageTest()
        : page(summary.context) {}

    // The 36 boxes as one entry when they agree, then the two texts.
    QStringList states() const {
        // Duplicates are removed, so 36 agreeing boxes give one entry such as "signs: on"; boxes
        // that disagree are joined with " / ".
        QStringList signs;
        for (const QCheckBox* box : page.chkSigns)
            signs << stateOf(box);
        signs.removeDuplicates();
        return {"signs: " + signs.join(" / "), "PAIN_SITE: " + stateOf(page.edtPainSite),
                "PERTINENT_OTHERS_STATE: " + stateOf(page.edtOthers)};
    }

    // Reads the column from the current summary row, which is where the page stores what is typed
    // or ticked.
    QVariant stored(const QString& column) const { return summary.dm.qry_RFA->value(column); }

    void showActive() {
        page.show();
        // Key clicks go to the focus widget, which only follows the page while the page is the
        // active window.
        QApplication::setActiveWindow(&page);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    test::OpenSummary summary;
    SignsPage page;
};

struct RefreshCase {
    const char* name;
    QVariantMap row;
    QStringList states;
};

TEST_F(SignsPageTest, RefreshOpensTheTextsOfTickedBoxesAndLocksBoxesWhenPosted) {
    // A text is enabled only when its box is ticked and the summary is not posted. It carries the
    // mark only while enabled and empty or blank, with two spaces counting as blank. Posting also
    // disables every box.
    const RefreshCase cases[] = {
        {"nothing ticked", {}, {"signs: on", "PAIN_SITE: off", "PERTINENT_OTHERS_STATE: off"}},
        {"ticked with the texts empty or blank",
         {{"PAIN", "Y"}, {"PERTINENT_OTHERS", "Y"}, {"PERTINENT_OTHERS_STATE", "  "}},
         {"signs: on", "PAIN_SITE: on red", "PERTINENT_OTHERS_STATE: on red"}},
        {"ticked and filled",
         {{"PAIN", "Y"},
          {"PAIN_SITE", "left flank"},
          {"PERTINENT_OTHERS", "Y"},
          {"PERTINENT_OTHERS_STATE", "chills"}},
         {"signs: on", "PAIN_SITE: on", "PERTINENT_OTHERS_STATE: on"}},
        {"unticked boxes lock their texts",
         {{"PAIN", "N"}, {"PAIN_SITE", "left flank"}, {"PERTINENT_OTHERS_STATE", "chills"}},
         {"signs: on", "PAIN_SITE: off", "PERTINENT_OTHERS_STATE: off"}},
        {"posted: the boxes and the texts are locked, nothing asked for",
         {{"CF4POSTED", "Y"}, {"PAIN", "Y"}, {"PERTINENT_OTHERS", "N"}},
         {"signs: off", "PAIN_SITE: off", "PERTINENT_OTHERS_STATE: off"}},
        {"posted and filled",
         {{"CF4POSTED", "Y"},
          {"PAIN", "Y"},
          {"PAIN_SITE", "knee"},
          {"PERTINENT_OTHERS", "Y"},
          {"PERTINENT_OTHERS_STATE", "chills"}},
         {"signs: off", "PAIN_SITE: off", "PERTINENT_OTHERS_STATE: off"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens the summary on its row, and enter() refreshes the page from it.
        summary.open(c.row);
        page.enter();
        EXPECT_EQ(states(), c.states);
        // A missing PAIN_SITE is expected as an empty text.
        EXPECT_EQ(page.edtPainSite->text(), c.row.value("PAIN_SITE").toString())
            << "a locked text keeps what it holds";
    }
}

TEST_F(SignsPageTest, PainAndOthersByKeyboard) {
    summary.openNew();
    showActive();
    page.enter();

    page.chkPain->setFocus();
    // Space ticks the box and stores "Y" at once, which also enables and marks the site.
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PAIN"), "Y");
    EXPECT_EQ(stateOf(page.edtPainSite), "on red");
    // Tab from a ticked box lands on its own text, and leaving the text stores what was typed.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page.edtPainSite);
    QTest::keyClicks(page.edtPainSite, "left knee");
    press(Qt::Key_Tab);
    EXPECT_EQ(stored("PAIN_SITE"), "left knee");
    EXPECT_EQ(stateOf(page.edtPainSite), "on") << "leaving a filled site takes its mark away";

    ASSERT_EQ(QApplication::focusWidget(), page.chkOthers);
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PERTINENT_OTHERS"), "Y");
    EXPECT_EQ(stateOf(page.edtOthers), "on red");

    // Unticking stores "N" and disables the site, but leaves the stored site text in place.
    page.chkPain->setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(stored("PAIN"), "N");
    EXPECT_EQ(stateOf(page.edtPainSite), "off");
    EXPECT_EQ(stored("PAIN_SITE"), "left knee") << "unticking keeps the site";
}

TEST_F(SignsPageTest, TabRunsDownTheColumnsWithEachTextAfterItsBox) {
    // Both boxes are ticked, so both texts take focus: 36 boxes plus 2 texts make 38 stops, after
    // which focus wraps to the first field.
    summary.open({{"PAIN", "Y"}, {"PERTINENT_OTHERS", "Y"}});
    showActive();
    page.enter();
    page.firstField()->setFocus();
    QStringList order;
    for (int i = 0; i < 38; ++i) {
        const QWidget* focused = QApplication::focusWidget();
        const auto* box = qobject_cast<const QCheckBox*>(focused);
        // Boxes are recorded by their label and texts by their object name.
        order << (box ? box->text() : focused->objectName());
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), page.firstField()) << "and back to the first";
    EXPECT_EQ(order.mid(0, 3),
              QStringList({"Altered Mental Sensorium", "Abdominal cramp/pain", "Anorexia"}));
    // Stops 31 to 37: the last three signs, then Pain with its site and Others with its text.
    EXPECT_EQ(order.mid(31), QStringList({"Urgency", "Vomiting", "Weight loss", "Pain", "PAIN_SITE",
                                          "Others", "PERTINENT_OTHERS_STATE"}));
}

TEST_F(SignsPageTest, TextsTakeAtMostTheirColumnsWidth) {
    summary.open({{"PAIN", "Y"}, {"PERTINENT_OTHERS", "Y"}});
    showActive();
    page.enter();
    for (QLineEdit* edit : {page.edtPainSite, page.edtOthers}) {
        edit->setFocus();
        // Pasting 130 characters must store exactly 100 in each column.
        QApplication::clipboard()->setText(QString(130, QLatin1Char('x')));
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(stored(edit->objectName()).toString().size(), 100)
            << edit->objectName().toStdString();
    }
}

} // namespace
