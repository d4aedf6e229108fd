// The real message boxes the program shows.
#include "ui/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Each kind of box, asked from a widget inside a window away from the middle
// of the screen, opens over the middle of that window with its kind's caption.
TEST(BoxMessages, ABoxOpensOverTheMiddleOfItsWindow) {
    // The boxes are asked from the label inside this window, so each box has to find the window it
    // belongs to before it can centre over it.
    QWidget window;
    auto* inner = new QLabel(QStringLiteral("list"), &window);
    (new QVBoxLayout(&window))->addWidget(inner);
    const QRect desktop = window.screen()->availableGeometry();
    // Putting the window 20 px in from the top-left of the available area, at 360 by 240, keeps
    // its centre well away from the screen's centre, so a box centred on the screen would fail the
    // offset check below.
    window.setGeometry(desktop.left() + 20, desktop.top() + 20, 360, 240);
    window.show();

    // Each case asks one kind of box and returns its answer; the kinds that have no answer return
    // false, so one check on Escape covers all four.
    const struct Case {
        const char* what;
        std::function<bool(Messages&)> ask;
        const char* caption;
        QMessageBox::Icon icon;
    } cases[] = {
        {"information",
         [&](Messages& m) {
             m.information(inner, "Record is still unposted!");
             return false;
         },
         "Information", QMessageBox::Information},
        {"warning",
         [&](Messages& m) {
             m.warning(inner, "Remarks cannot be empty!");
             return false;
         },
         "Warning", QMessageBox::Warning},
        {"confirmation",
         [&](Messages& m) { return m.confirm(inner, "Do you want to exit application?"); },
         "Confirm", QMessageBox::Question},
        {"error",
         [&](Messages& m) {
             m.error(inner, "Login failed for user 'sa'.");
             return false;
         },
         "Error", QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxMessages messages;
        QRect shown;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The box is modal, so c.ask blocks in the box's own event loop. A zero-delay shot queued
        // before the call runs inside that loop: it finds the visible box among the top-level
        // widgets, records its geometry, caption and icon, then presses Escape to close it.
        QTimer::singleShot(0, &window, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<QMessageBox*>(top); found && found->isVisible())
                    box = found;
            ASSERT_NE(box, nullptr);
            shown = box->geometry();
            caption = box->windowTitle();
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_FALSE(c.ask(messages)) << "Escape answers No";
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(icon, c.icon);
        // A tolerance of 2 in Manhattan length allows for rounding: an offset of (1,1) sums to 2
        // and passes, while (2,1) sums to 3 and fails.
        const QPoint offset = shown.center() - window.geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    }
}

} // namespace
