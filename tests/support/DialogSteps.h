#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kiv::test {

// Works a modal dialog from inside its exec(), one step each time it is
// shown; a step that leaves the dialog open is followed by a reject. The
// dialog opening more or fewer times than there are steps fails the test.
class DialogSteps : public QObject {
public:
    DialogSteps(QDialog& dialog, QList<std::function<void()>> steps)
        : dialog_(dialog)
        , steps_(std::move(steps)) {
        dialog_.installEventFilter(this);
    }
    ~DialogSteps() override {
        dialog_.removeEventFilter(this);
        EXPECT_TRUE(steps_.isEmpty())
            << dialog_.windowTitle().toStdString() << " opened fewer times than expected";
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, &dialog_, [this] { act(); });
        return false;
    }

private:
    void act() {
        QApplication::setActiveWindow(&dialog_);
        if (steps_.isEmpty())
            ADD_FAILURE() << dialog_.windowTitle().toStdString() << " opened unexpectedly";
        else
            steps_.takeFirst()();
        if (dialog_.isVisible())
            dialog_.reject();
    }

    QDialog& dialog_;
    QList<std::function<void()>> steps_;
};

} // namespace kiv::test
