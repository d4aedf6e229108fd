#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStyle>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

struct ChangeLogPage;

// The notes of a newer build, with the "UPDATE" button that hands over to the
// updater. A fixed window whose height decides how many sections are seen.
class Tf_ChangeLogs : public QDialog {
    Q_OBJECT
public:
    explicit Tf_ChangeLogs(QWidget* parent = nullptr);

    // Lays the window out for the notes; the date line shows `exactDate`
    // from the moment the window is shown.
    void present(const ChangeLogPage& page, const QDateTime& exactDate);

    QLabel* lblTitle;
    QLabel* lblDate;
    QLabel* lblFirstHeading;
    QPlainTextEdit* mmoFirst;
    QLabel* lblSecondHeading;
    QPlainTextEdit* mmoSecond;
    QPushButton* btnUpdate;

signals:
    void updateClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* section(int top, QLabel*& heading, QPlainTextEdit*& text, QStyle::StandardPixmap icon);

    QWidget* secondSection_;
    QDateTime exactDate_;
};

} // namespace kiv
