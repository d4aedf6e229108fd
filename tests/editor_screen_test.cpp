// The editor as a new ward user meets it at 1366x768, keyboard first: what
// each page lists, where Alt+S and Tab lead, what stays in view.
#include "editor/DoctorsOrderPage.h"
#include "editor/DrugsPage.h"
#include "editor/RFA.h"
#include "support/OpenEditor.h"
#include "support/QtPrinters.h"
#include "ui/DatasetGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

class EditorScreen : public testing::Test {
protected:
    EditorScreen() { ui.editor.resize(1366, 768); }

    Tf_RFA& editor() { return ui.editor; }
    DoctorsOrderPage* orders() {
        return static_cast<DoctorsOrderPage*>(editor().pages.at(Tf_RFA::DoctorsOrder));
    }
    DrugsPage* drugs() {
        return static_cast<DrugsPage*>(editor().pages.at(Tf_RFA::DrugsAndMedicine));
    }
    void showPage(int page) {
        editor().cxPageControl1->setCurrentIndex(page);
        ui.messages.take(); // the completeness warnings of the page left
    }
    void pressAltS() {
        QApplication::setActiveWindow(&editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    }

    test::OpenEditor ui;
};

// The next admission's orders page never lists the one before, not even
// while the warnings of the page left are up; "Add" follows its summary.
TEST_F(EditorScreen, TheOrdersPageShowsOnlyTheOpenAdmission) {
    const qint64 first = ui.admit("CRUZ");
    ui.hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(first)}, {"CF4POSTED", "Y"}});
    ui.hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", double(first)},
                                            {"CANCELLED", "N"},
                                            {"DOCTORSORDER", "CBC"},
                                            {"VALIDATE", "Y"}});
    ui.open(first);
    showPage(Tf_RFA::DoctorsOrder);
    ASSERT_EQ(orders()->grid->model()->rowCount(), 1);
    ASSERT_FALSE(orders()->btnAdd->isEnabled());
    editor().close();
    ui.messages.take();

    ui.open(ui.admit("SANTOS"));
    QStringList seen;
    ui.messages.whileShown = [&] {
        seen << QStringLiteral("%1 order(s), Add %2")
                    .arg(orders()->grid->model()->rowCount())
                    .arg(orders()->btnAdd->isEnabled() ? "enabled" : "disabled");
    };
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::DoctorsOrder);
    ui.messages.take();
    ASSERT_FALSE(seen.isEmpty()) << "the page left warns";
    EXPECT_EQ(seen.first(), "0 order(s), Add enabled");
    EXPECT_EQ(orders()->grid->model()->rowCount(), 0);
}

// Alt+S saves what the page shown saves: the drug record on its page, the
// summary (with the record) elsewhere.
TEST_F(EditorScreen, AltSSavesThePageShown) {
    ui.open(ui.admit("CRUZ"));
    showPage(Tf_RFA::DrugsAndMedicine);
    pressAltS();
    EXPECT_EQ(ui.messages.take(), QStringList{"warning: No medicine record to save!"});

    showPage(Tf_RFA::ReasonForAdmission);
    pressAltS();
    const QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0), "warning: No medicine record to save!");
    EXPECT_TRUE(boxes.at(1).startsWith("information: ")) << boxes.at(1).toStdString();
}

// Tab and Shift+Tab walk the document buttons like any other control.
TEST_F(EditorScreen, TheDocumentButtonsAreInTheTabOrder) {
    ui.open(ui.admit("CRUZ"));
    QApplication::setActiveWindow(&editor());
    const QList<QPushButton*>& buttons = editor().documentButtons;
    buttons.first()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), buttons.first());
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), buttons.at(i))
            << buttons.at(i)->text().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), buttons.at(buttons.size() - 2));
}

// The eClaims export starts with the editor's admission, or the list's
// current one while no editor is open.
TEST_F(EditorScreen, TheAdmissionWorkedOnIsTheEditorsOrTheLists) {
    const qint64 first = ui.admit("CRUZ");
    const qint64 second = ui.admit("SANTOS");
    ui.open(first);
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", second));
    EXPECT_EQ(ui.window.currentAdmission().value(), first);
    editor().close();
    ui.messages.take();
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", second));
    EXPECT_EQ(ui.window.currentAdmission().value(), second);
}

// At 1366x768 the examination pages are taller than the window: every
// field reached by Tab is scrolled into view, never typed into unseen.
TEST_F(EditorScreen, TabKeepsTheFocusedFieldInView) {
    ui.open(ui.admit("CRUZ"));
    editor().showNormal();
    editor().resize(1366, 768);
    QApplication::setActiveWindow(&editor());
    for (int page : {Tf_RFA::ExaminationA, Tf_RFA::ExaminationB}) {
        SCOPED_TRACE(page);
        showPage(page);
        auto* scroll = editor().pages.at(page)->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        ASSERT_GT(scroll->widget()->height(), scroll->viewport()->height())
            << "taller than the window";
        QWidget* first = QApplication::focusWidget();
        int reached = 0;
        for (int press = 0; press < 200; ++press) {
            QWidget* field = QApplication::focusWidget();
            if (!scroll->widget()->isAncestorOf(field))
                break;
            ++reached;
            const QRect seen(field->mapTo(scroll->viewport(), QPoint(0, 0)), field->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(seen))
                << field->objectName().toStdString() << " at " << seen.y();
            QTest::keyClick(field, Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                break;
        }
        EXPECT_GT(reached, 10);
    }
}

// At 1366x768 every column of the drug grid shows its caption and a typical
// value whole, with no sideways scrolling; the tags stand on their buttons,
// above the captions.
TEST_F(EditorScreen, TheDrugGridAndItsButtonsShowTheirTextsWhole) {
    ui.open(ui.admit("CRUZ"));
    editor().showNormal();
    editor().resize(1366, 768);
    showPage(Tf_RFA::DrugsAndMedicine);
    QApplication::processEvents();
    DatasetGrid* grid = drugs()->grid;
    const QHeaderView* header = grid->horizontalHeader();
    const int margin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const struct {
        int column;
        const char* value;
    } typical[] = {{2, "250 mg/5 mL (60 mL) SUSP"},
                   {5, "INTRAVENOUS"},
                   {7, "PHP 1,250.00 (P12.50 X 100 TABLET(S))"},
                   {8, "03/15/2024 10:30:00 AM"},
                   {9, "JUANITA DELA CRUZ"}};
    for (int column = 1; column < grid->model()->columnCount(); ++column) {
        const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column),
                  header->fontMetrics().horizontalAdvance(caption) + margin)
            << caption.toStdString();
    }
    for (const auto& [column, value] : typical)
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(value) + 4)
            << value;
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("CEFUROXIME SODIUM"))
        << "room left for the generic name";
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    const auto* footer = grid->findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible() && grid->rect().contains(footer->geometry()))
        << "the total cost under its column";

    for (auto [button, tag] : {std::pair{drugs()->btnGenerate, drugs()->lblPharmacyTag},
                               std::pair{drugs()->btnAddMeds, drugs()->lblManualTag}}) {
        const QRect face = button->geometry();
        const QRect onFace(tag->mapTo(drugs(), QPoint(0, 0)) - button->mapTo(drugs(), QPoint(0, 0)),
                           tag->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), face.size()).contains(onFace)) << tag->text().toStdString();
        EXPECT_LE(onFace.bottom(), (face.height() - button->fontMetrics().height()) / 2)
            << "above the caption";
    }
}

} // namespace
