// The physical-examination pages of the clinical-summary editor: vital signs,
// the eight systems with their normal items, enabling by posting state.
#include "data/DataModule.h"
#include "editor/ExamPageA.h"
#include "editor/ExamPageB.h"
#include "editor/ExamSystemGroup.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "ui/FieldNote.h"
#include "ui/RequiredMark.h"
#include "ui/TypingFilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::TestHospital;

namespace {

// The exact text a refused character raises, with the "warning: " prefix the message recorder
// adds.
const QString typingWarning =
    QStringLiteral("warning: System cannot allow these special characters! [&,<,\",']");

class ExamPages : public testing::Test {
protected:
    // One pair of pages serves every case of a test; each open() only points the shared CF4 query
    // at a new row.
    ExamPages() {
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        // Built once before any admission is opened, as the editor does.
        pageA = std::make_unique<ExamPageA>(context);
        pageB = std::make_unique<ExamPageB>(context);
    }

    // Opens a summary row holding `values`, in edit mode as the editor keeps it.
    void open(const QVariantMap& values = {}) {
        // Each call inserts a fresh admission and CF4 row, so cases in a loop never see each
        // other's stored values.
        const qint64 admission = hospital.insert(QStringLiteral("HIS_HOSPITALRECORD"),
                                                 {{"LASTNAME", "CRUZ"}, {"CANCELLED", "N"}});
        QVariantMap row = values;
        row.insert(QStringLiteral("HOSPITALRECORDID"), admission);
        const qint64 id = hospital.insert(QStringLiteral("HIS_PHICCF4"), row);
        // The query is closed, filtered to the new row, reopened and put in edit mode; the pages
        // write into this row buffer, which stored() reads without any save.
        dm.qry_RFA->close();
        dm.qry_RFA->setFilter(Filter{QStringLiteral("WHERE ID = ?"), {id}});
        dm.qry_RFA->open();
        dm.qry_RFA->edit();
        pageA->load(AdmissionId(admission));
    }

    // The page that holds `column`, entered and shown.
    ExamPage& pageOf(const QString& column) {
        // Page A is chosen when it holds the column, otherwise page B; the page is shown so its
        // widgets can take clicks and focus.
        ExamPage& page = pageA->findChild<QWidget*>(column) ? static_cast<ExamPage&>(*pageA)
                                                            : static_cast<ExamPage&>(*pageB);
        page.show();
        return page;
    }

    QCheckBox* box(const QString& column) {
        auto* found = pageOf(column).findChild<QCheckBox*>(column);
        // EXPECT instead of ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(found, nullptr) << column.toStdString();
        return found;
    }

    template <typename T> T* field(const QString& column) {
        auto* found = pageOf(column).findChild<T*>(column);
        EXPECT_NE(found, nullptr) << column.toStdString();
        return found;
    }

    // A mouse click on the box's square.
    static void click(QCheckBox* box) {
        // The indicator rectangle comes from the running style, so the click lands on the square
        // whatever style draws it.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect square =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
    }

    // Reads the query's row buffer, so values the pages have set but nothing has saved are
    // visible.
    QVariant stored(const QString& column) const { return dm.qry_RFA->value(column); }

    TestHospital hospital;
    Tdm_1 dm;
    ScriptedMessages messages;
    // Declared after messages and declared before context, and C++ builds members in declaration
    // order, so typing and context find what they take already built.
    TypingFilter typing{messages, nullptr};
    EditorContext context{dm, messages, typing};
    std::unique_ptr<ExamPageA> pageA;
    std::unique_ptr<ExamPageB> pageB;
};

// Every control of the pages, as "enabled"/"disabled" by name.
QStringList enabledStates(const QWidget& page) {
    QStringList states;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w))
            states << w->objectName() + (w->isEnabled() ? " enabled" : " disabled");
    states.sort();
    return states;
}

// Each system's normal item shuts out its findings and its free text, and a
// finding shuts out the normal item; entering the page rebuilds the same
// state from the row, counting older columns that have no box.
TEST_F(ExamPages, NormalItemsAndFindingsExcludeEachOther) {
    struct Enabled {
        bool normal, findings, others;
    };
    // A system is picked by index; the enabled flags are the expected states of the normal box,
    // every finding box and the free text after the clicks.
    struct Case {
        const char* what;
        int system;
        QVariantMap stored;
        QStringList clicks; // boxes clicked in turn, by column
        Enabled enabled;
        QVariantMap expected;         // columns afterwards
        QString findings = QString(); // what every finding box reads, when all alike
    };
    // For example HEENT stored "FOREIGN BODY" and HEENTEN clicked gives HEENTEN "Y", HEENOTH ""
    // and every finding "N", with findings and text disabled. A stored column without a box, like
    // CVSTACHY, disables the normal box on entry, yet once murmur is ticked and unticked only the
    // boxes count and normal is enabled again.
    const Case cases[] = {
        {"awake and alert after altered sensorium is unticked",
         3,
         {{"GENALTEREDSENSORIUM", "Y"}, {"GENALTEREDSENSORIUMTXT", "DROWSY"}},
         {"GENALTEREDSENSORIUM", "GENAWAKE"},
         {true, false, false},
         {{"GENAWAKE", "Y"}, {"GENALTEREDSENSORIUMTXT", ""}},
         "N"},
        {"awake and alert cannot be ticked beside altered sensorium",
         3,
         {{"GENALTEREDSENSORIUM", "Y"}},
         {"GENAWAKE"},
         {false, true, true},
         {{"GENAWAKE", QVariant()}, {"GENALTEREDSENSORIUM", "Y"}}},
        {"HEENT essentially normal empties the free text",
         5,
         {{"HEENOTH", "FOREIGN BODY"}},
         {"HEENTEN"},
         {true, false, false},
         {{"HEENTEN", "Y"}, {"HEENOTH", ""}},
         "N"},
        {"HEENT essentially normal unticked again",
         5,
         {{"HEENTEN", "Y"}},
         {"HEENTEN"},
         {true, true, true},
         {{"HEENTEN", "N"}, {"HEENOTH", QVariant()}},
         "N"},
        {"HEENT stored dry cough, a column without a box",
         5,
         {{"HEENCOUGHDRY", "Y"}},
         {},
         {false, true, true},
         {{"HEENTEN", QVariant()}}},
        {"HEENT free text reading exactly Y counts as ticked",
         5,
         {{"HEENOTH", "Y"}},
         {},
         {false, true, true},
         {{"HEENOTH", "Y"}}},
        {"chest finding ticked",
         1,
         {{"CHESTEN", "N"}},
         {"CHESTRALES"},
         {false, true, true},
         {{"CHESTRALES", "Y"}, {"CHESTEN", "N"}}},
        {"chest stored normal empties the free text on entry",
         1,
         {{"CHESTEN", "Y"}, {"CHESOTHERS", "OLD NOTE"}},
         {},
         {true, false, false},
         {{"CHESTEN", "Y"}, {"CHESOTHERS", ""}}},
        {"CVS essentially normal cannot be ticked beside murmur",
         2,
         {{"CVSMURMUR", "Y"}},
         {"CVSEN"},
         {false, true, true},
         {{"CVSEN", QVariant()}, {"CVSMURMUR", "Y"}}},
        {"CVS stored tachycardia, a column without a box",
         2,
         {{"CVSTACHY", "Y"}},
         {},
         {false, true, true},
         {{"CVSEN", QVariant()}, {"CVSTACHY", "Y"}}},
        {"CVS one of two findings unticked",
         2,
         {},
         {"CVSIRREG", "CVSMURMUR", "CVSIRREG"},
         {false, true, true},
         {{"CVSIRREG", "N"}, {"CVSMURMUR", "Y"}, {"CVSEN", "N"}}},
        {"CVS last finding unticked counts only the boxes",
         2,
         {{"CVSTACHY", "Y"}},
         {"CVSMURMUR", "CVSMURMUR"},
         {true, true, true},
         {{"CVSMURMUR", "N"}, {"CVSEN", "N"}, {"CVSTACHY", "Y"}}},
        {"abdomen essentially normal",
         0,
         {{"ABDOTHERS", "SOFT"}},
         {"ABDEN"},
         {true, false, false},
         {{"ABDEN", "Y"}, {"ABDOTHERS", ""}},
         "N"},
        {"abdomen stored pain, a column without a box",
         0,
         {{"ABDOMINALPAIN", "Y"}},
         {},
         {false, true, true},
         {{"ABDEN", QVariant()}}},
        {"GU essentially normal ticked and unticked",
         4,
         {{"GUBLOOD", "N"}},
         {"GUEN", "GUEN"},
         {true, true, true},
         {{"GUEN", "N"}},
         "N"},
        {"GU finding ticked",
         4,
         {},
         {"GUBLOOD"},
         {false, true, true},
         {{"GUBLOOD", "Y"}, {"GUEN", "N"}}},
        {"skin stored swelling, a column without a box",
         7,
         {{"SKINSWELLING", "Y"}},
         {},
         {false, true, true},
         {{"SKINEN", QVariant()}}},
        {"skin essentially normal",
         7,
         {{"SKINOTHERS", "DRY"}},
         {"SKINEN"},
         {true, false, false},
         {{"SKINEN", "Y"}, {"SKINOTHERS", ""}},
         "N"},
        {"neuro finding ticked and unticked",
         6,
         {},
         {"NEUROGAIT", "NEUROGAIT"},
         {true, true, true},
         {{"NEUROGAIT", "N"}, {"NEUROEN", "N"}}},
        {"neuro stored normal beside a finding locks the system",
         6,
         {{"NEUROEN", "Y"}, {"NEUROGAIT", "Y"}},
         {},
         {false, false, false},
         {{"NEUROEN", "Y"}, {"NEUROGAIT", "Y"}}},
    };
    // In these cases systems 1, 2, 3 and 5 sit on page A and 0, 4, 6 and 7 on B; system() returns
    // null on the page that lacks the index.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.stored);
        ExamSystemGroup* group = nullptr;
        for (ExamPage* page :
             {static_cast<ExamPage*>(pageA.get()), static_cast<ExamPage*>(pageB.get())})
            if (page->system(c.system)) {
                group = page->system(c.system);
                page->show();
                // Entering rebuilds the enabled states from the stored row before any box is
                // clicked.
                page->enter();
            }
        ASSERT_NE(group, nullptr);
        for (const QString& column : c.clicks)
            click(box(column));

        EXPECT_EQ(group->normal()->isEnabled(), c.enabled.normal) << "normal box";
        for (QCheckBox* finding : group->findings())
            EXPECT_EQ(finding->isEnabled(), c.enabled.findings)
                << finding->objectName().toStdString();
        EXPECT_EQ(group->others()->isEnabled(), c.enabled.others) << "free text";
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(stored(it.key()), it.value()) << it.key().toStdString();
        // Checked only when a case gives a value all findings share, such as the "N" written when
        // the normal item is ticked.
        if (!c.findings.isEmpty()) {
            for (QCheckBox* finding : group->findings())
                EXPECT_EQ(stored(finding->objectName()), c.findings)
                    << finding->objectName().toStdString();
        }
        // A box is ticked only when its column reads exactly "Y", so a null and an "N" both show
        // unticked.
        QList<QCheckBox*> boxes = group->findings();
        boxes.prepend(group->normal());
        for (QCheckBox* b : boxes)
            EXPECT_EQ(b->isChecked(), stored(b->objectName()) == QVariant("Y"))
                << "the box shows its column: " << b->objectName().toStdString();
    }
}

TEST_F(ExamPages, APostedSummaryDisablesEveryControlUntilItIsUnposted) {
    open({{"CF4POSTED", "Y"}, {"CVSMURMUR", "Y"}, {"ABDEN", "Y"}});
    for (ExamPage* page :
         {static_cast<ExamPage*>(pageA.get()), static_cast<ExamPage*>(pageB.get())}) {
        page->show();
        page->enter();
        const QStringList states = enabledStates(*page);
        EXPECT_EQ(states.filter(QStringLiteral(" enabled")), QStringList())
            << page->metaObject()->className();
        // The counts match the tab lists: 35 controls on A, including height and weight, and 33 on
        // B.
        EXPECT_EQ(states.size(), page == pageA.get() ? 35 : 33) << "height and weight on A";
    }
    // ABDEN is "Y" yet ABDOTHERS stays null: entering a posted page does not empty the free text
    // as an unposted entry does.
    EXPECT_EQ(stored("ABDOTHERS"), QVariant()) << "a posted entry changes nothing";
    for (QLineEdit* vital : pageA->vitalFields)
        EXPECT_FALSE(hasRequiredMark(vital)) << "a posted entry runs no vital-sign refresh";

    // The refresh marks every vital sign but leaves the fields disabled.
    pageA->UIPEExecute(); // as after posting
    for (QLineEdit* vital : pageA->vitalFields) {
        EXPECT_TRUE(hasRequiredMark(vital)) << vital->objectName().toStdString();
        EXPECT_FALSE(vital->isEnabled()) << "the refresh enables nothing";
    }

    // Unposted in the buffer only; re-entering enables by the row, so murmur keeps CVS normal
    // disabled and ABDEN keeps the abdomen findings and text disabled.
    dm.qry_RFA->setValue(QStringLiteral("CF4POSTED"), QStringLiteral("N")); // unposted
    pageA->enter();
    pageB->enter();
    EXPECT_TRUE(pageA->vitalFields[0]->isEnabled());
    EXPECT_TRUE(pageA->heightField->isEnabled());
    EXPECT_TRUE(pageA->weightField->isEnabled());
    EXPECT_TRUE(pageA->system(2)->findings().first()->isEnabled());
    EXPECT_FALSE(pageA->system(2)->normal()->isEnabled()) << "murmur is ticked";
    EXPECT_TRUE(pageA->system(5)->others()->isEnabled());
    EXPECT_TRUE(pageB->system(0)->normal()->isEnabled());
    EXPECT_FALSE(pageB->system(0)->findings().first()->isEnabled()) << "abdomen is normal";
    EXPECT_FALSE(pageB->system(0)->others()->isEnabled());
}

// Until the hospital adds KIV's table for them, height and weight cannot be
// typed, and say why.
TEST_F(ExamPages, HeightAndWeightWaitForTheirTable) {
    // Without the KIV_CF4VITALS table height and weight are disabled, their tooltip gives the
    // reason, and vitals() returns nothing to save.
    hospital.db().exec("DROP TABLE KIV_CF4VITALS");
    open();
    pageA->enter();
    for (QLineEdit* box : {pageA->heightField, pageA->weightField}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(box->toolTip(), Cf4Vitals::missingTable);
    }
    EXPECT_FALSE(pageA->vitals().has_value()) << "the save stores none";
}

// Vital signs take digits and one point; the free-text filter sees each key
// first and warns about its four characters.
TEST_F(ExamPages, VitalSignsTakeDigitsAndOnePoint) {
    struct Case {
        const char* column;
        QVariant stored;
        // A backspace is written as '\b' and sent as a Backspace key; text is what both the box
        // and the column must hold.
        QString keys; // '\b' is Backspace
        QString text;
        int warnings = 0;
    };
    // A second point is refused, "3.5." giving "3.5", and a point cannot come first, ".37" giving
    // "37". Ten characters at most: twelve digits leave "1234567890". Letters and signs drop
    // silently ("72bpm" gives "72"), but the four free-text characters warn, so "3&\"<7" gives
    // "37" with three warnings.
    const Case cases[] = {
        {"VITALTEMP", QVariant(), "3.5.", "3.5"},
        {"VITALTEMP", QVariant(), ".", ""},
        {"VITALTEMP", QVariant(), ".37", "37"},
        {"VITALTEMP", "   ", ".", ""},
        {"VITALHR", QVariant(), "9..8", "9.8"},
        {"VITALHR", QVariant(), "72bpm", "72"},
        {"VITALRR", QVariant(), "1a-/ +8", "18"},
        {"DIALOTIC", QVariant(), "80.5.5", "80.55"},
        {"SYSTOLIC", "120", "\b\b", "1"},
        {"SYSTOLIC", QVariant(), "123456789012", "1234567890"},
        {"VITALTEMP", QVariant(), "'", "", 1},
        {"VITALTEMP", QVariant(), "3&\"<7", "37", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 typed into %2").arg(c.keys, c.column).toStdString());
        open({{c.column, c.stored}});
        pageA->show();
        pageA->enter();
        auto* vital = field<QLineEdit>(c.column);
        // The cursor goes to the end without a selection, so keys append and each backspace
        // removes the last character, "120" becoming "1".
        vital->end(false);
        // Keys go one at a time so '\b' can be turned into a Backspace key.
        for (QChar key : c.keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(vital, Qt::Key_Backspace);
            else
                QTest::keyClicks(vital, QString(key));
        }
        EXPECT_EQ(vital->text(), c.text);
        // The column follows every key, so it already holds the box's text without any save.
        EXPECT_EQ(stored(c.column).toString(), c.text);
        EXPECT_EQ(messages.take(), QStringList(c.warnings, typingWarning));
    }
}

TEST_F(ExamPages, FreeTextsRefuseTheFourCharacters) {
    struct Case {
        const char* column;
        QString keys;
        QString text;
    };
    const Case cases[] = {
        {"GENALTEREDSENSORIUMTXT", "drowsy'", "DROWSY"},
        {"HEENOTH", "a&b", "ab"},
        {"CVSOTHERS", "x<y", "xy"},
        {"NEUROOTHERS", "\"ok\"", "ok"},
    };
    // One row serves all cases; the columns differ, so no case sees another's text.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        QWidget* text = field<QWidget>(c.column);
        QTest::keyClicks(text, c.keys);
        // The sensorium text is stored in capitals ("drowsy" becomes "DROWSY") while the others
        // keep the case typed.
        EXPECT_EQ(stored(c.column).toString(), c.text);
        // One warning per refused character: keys minus kept, so "\"ok\"" gives 4 - 2 = 2.
        EXPECT_EQ(messages.take().size(), c.keys.size() - c.text.size());
    }
}

// A box takes no more than its column holds: a paste that goes beyond is
// cut to it, whole characters only, and the note under the box says so; a
// paste that fits says nothing.
TEST_F(ExamPages, APasteBeyondTheColumnIsCutAndNoted) {
    open();
    QLineEdit* sensorium = field<QLineEdit>("GENALTEREDSENSORIUMTXT");
    // The page is made the active window and the box focused so the Ctrl+V key reaches it.
    QApplication::setActiveWindow(&pageOf("GENALTEREDSENSORIUMTXT"));
    sensorium->setFocus();
    // Text of the FieldNote under the box, or empty when none has been made.
    const auto note = [sensorium] {
        const auto* shown = sensorium->findChild<FieldNote*>();
        return shown ? shown->shown() : QString();
    };
    const auto paste = [sensorium](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(sensorium, Qt::Key_V, Qt::ControlModifier);
    };
    // 195 characters leave room for 5 of the 200 the note names. Pasting "BBBB", the emoji (two
    // UTF-16 units) and "CC" at the start: BBBB takes 4, the one unit left cannot hold the emoji,
    // so it and everything after it go, leaving 199.
    const QString head(195, QLatin1Char('A'));
    paste(head);
    EXPECT_EQ(stored("GENALTEREDSENSORIUMTXT").toString(), head);
    EXPECT_EQ(note(), "");
    sensorium->setCursorPosition(0);
    paste(QStringLiteral("BBBB\U0001F600CC"));
    EXPECT_EQ(stored("GENALTEREDSENSORIUMTXT").toString(), "BBBB" + head)
        << "never half a character";
    EXPECT_EQ(sensorium->text(), "BBBB" + head);
    EXPECT_EQ(note(), "This box holds 200 characters; the rest was left out.");
}

TEST_F(ExamPages, VitalSignsLeftBlankAreMarked) {
    // RR holds "18" and is not marked; SYSTOLIC holds only a space and is marked as blank.
    open({{"VITALRR", "18"}, {"SYSTOLIC", " "}});
    pageA->show();
    QApplication::setActiveWindow(pageA.get());
    pageA->enter();
    QStringList marked;
    const auto markedNow = [&] {
        QStringList names;
        for (QLineEdit* vital : pageA->vitalFields)
            if (hasRequiredMark(vital))
                names << vital->objectName();
        return names;
    };
    EXPECT_EQ(markedNow(), QStringList({"SYSTOLIC", "DIALOTIC", "VITALHR", "VITALTEMP"}));

    // In vitalFields order, index 2 is VITALHR.
    QLineEdit* hr = pageA->vitalFields[2];
    hr->setFocus();
    QTest::keyClicks(hr, "72");
    EXPECT_TRUE(hasRequiredMark(hr)) << "marks change when the field is left";
    // Leaving the field with Tab refreshes the marks; typing alone did not.
    QTest::keyClick(hr, Qt::Key_Tab);
    EXPECT_EQ(markedNow(), QStringList({"SYSTOLIC", "DIALOTIC", "VITALTEMP"}));
}

// Tab follows the printed form; boxes show their exact captions.
TEST_F(ExamPages, TabFollowsThePrintedForm) {
    // A check box is written as name and caption, a text field as name only.
    const QStringList expectedA = {
        "GENAWAKE Awake and alert",
        "GENALTEREDSENSORIUM Altered sensorium",
        "GENALTEREDSENSORIUMTXT",
        "SYSTOLIC",
        "DIALOTIC",
        "VITALHR",
        "VITALRR",
        "VITALTEMP",
        "HEIGHT",
        "WEIGHT",
        "HEENTEN Essentially normal",
        "HEENABNORMALPR Abnormal pupillary reaction",
        "HEENCERVICALLYMP Cervical lympadenopathy",
        "HEENDRYMUCUS Dry mucus membrane",
        "HEENTICTERIC Icteric sclerae",
        "HEENTPALE Pale conjunctivae",
        "HEENTSUNKENEB Sunken eyeballs",
        "HEENSUNKENFON Sunken fontanelle",
        "HEENOTH",
        "CHESTEN Essentially normal",
        "CHESTASYM Asymmetrical chest expansion",
        "CHESTDECREASEDBS Decreased breath sounds",
        "CHESTWHEEZING Wheezes",
        "CHESTLUMPS Lumps over breast(s)",
        "CHESTRALES Rales/crackles/rhonchi",
        "CHESTINTER Intercostal rib retraction",
        "CHESOTHERS",
        "CVSEN Essentially normal",
        "CVSDISPLACED Displaced apex beat",
        "CVSHEAVES Heaves and/or thrills",
        "CVSPERI Pericardial bulge",
        "CVSIRREG Irregular rhythm",
        "CVSMUFFLED Muffled heart sounds",
        "CVSMURMUR Murmur",
        "CVSOTHERS",
    };
    const QStringList expectedB = {
        "ABDEN Essentially normal",
        "ABDRIGIDITY Abdominal rigidity",
        "ABDTENDER Abdominal tenderness",
        "ABDHYPERACTIVE Hyperactive bowel sounds",
        "ABDMASS Palpable mass(es)",
        "ABDLYMPANITIC Tympanitic/dull abdomen",
        "ABDUTERINE Uterine contraction",
        "ABDOTHERS",
        "GUEN Essentially normal",
        "GUBLOOD Blood stained in examining finger",
        "GUCERVICAL Cervical dilatation",
        "GUDISCHARGE Presence of abnormal discharge",
        "GUOTHERS",
        "SKINEN Essentially normal",
        "SKINCLUBBING Clubbing",
        "SKINCOLD Cold clammy",
        "SKINCYANOSIS Cyanosis/mottled skin",
        "SKINEDEMA Edema/swelling",
        "SKINMUSCLES Decreased mobility",
        "SKINPALE Pale nailbeds",
        "SKINPOOR Poor skin turgor",
        "SKINPETECHIAE Rashes/Petechiae",
        "SKINWEAK Weak pulses",
        "SKINOTHERS",
        "NEUROEN Essentially normal",
        "NEUROGAIT Abnormal gait",
        "NEUROPOSITION Abnormal position sense",
        "NEUROSENSATION Abnormal/decreased sensation",
        "NEUROREFLEXES Abnormal reflex(es)",
        "NEUROPOORMEMORY Poor altered memory",
        "NEUROPOORMUSCLE Poor muscle tone/strength",
        "NEUROPOORCOORDINATION Poor coordination",
        "NEUROOTHERS",
    };
    open();
    // Each page is shown, made active and entered so its fields can take focus; after as many Tabs
    // as there are entries focus must be back on the first field.
    for (auto [page, expected] : {std::pair<ExamPage*, QStringList>(pageA.get(), expectedA),
                                  std::pair<ExamPage*, QStringList>(pageB.get(), expectedB)}) {
        SCOPED_TRACE(page->metaObject()->className());
        page->show();
        QApplication::setActiveWindow(page);
        page->enter();
        page->firstField()->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            auto* box = qobject_cast<QCheckBox*>(focus);
            visited << (box ? focus->objectName() + " " + box->text() : focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, expected);
        EXPECT_EQ(QApplication::focusWidget(), page->firstField()) << "and round again";
    }
}

// GENAWAKE is disabled beside a ticked altered sensorium, so page A's first field moves on to
// GENALTEREDSENSORIUM.
TEST_F(ExamPages, TheFirstFieldIsTheFirstThatTakesInput) {
    open({{"GENALTEREDSENSORIUM", "Y"}});
    pageA->enter();
    pageB->enter();
    EXPECT_EQ(pageA->firstField()->objectName(), "GENALTEREDSENSORIUM")
        << "awake and alert is disabled";
    EXPECT_EQ(pageB->firstField()->objectName(), "ABDEN");
}

} // namespace
