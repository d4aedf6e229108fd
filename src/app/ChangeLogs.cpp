/*
 * Builds the change-log dialog with fixed geometry: a title, a date line, an UPDATE button whose
 * click is re-emitted as updateClicked, and two read-only text sections with icons, each made by
 * section(). present() fills the sections from a ChangeLogPage and sets the window height, and
 * that height decides whether the second section lies inside the window. The date text is set at
 * each show from the stored exactDate_.
 */
#include "app/ChangeLogs.h"

#include "app/ChangeLogPage.h"
#include "app/UpdateDates.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace kiv {

namespace {

constexpr int windowWidth = 560;
constexpr int margin = 16;
// Each section is a 30-pixel heading row above a text box of this height, 165 pixels in all. So
// the second section, starting at 250, ends at 415: inside the 420-pixel page and wholly below the
// 245-pixel one.
constexpr int textHeight = 135;

} // namespace

// Fixed positions, as the window's heights are part of its behaviour: at the
// lower height the second section lies outside the window.
Tf_ChangeLogs::Tf_ChangeLogs(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("f_ChangeLogs"));

    lblTitle = new QLabel(QStringLiteral("KIV CF4 Template V1.02"), this);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    lblTitle->setFont(titleFont);
    lblTitle->setGeometry(margin, 12, 380, 28);
    lblDate = new QLabel(this);
    lblDate->setGeometry(margin, 42, 380, 20);

    btnUpdate = new QPushButton(QStringLiteral("UPDATE"), this);
    btnUpdate->setAutoDefault(false); // Enter in the window must not start the hand-over
    btnUpdate->setGeometry(windowWidth - margin - 110, 14, 110, 32);
    connect(btnUpdate, &QPushButton::clicked, this, &Tf_ChangeLogs::updateClicked);

    section(74, lblFirstHeading, mmoFirst, QStyle::SP_MessageBoxInformation);
    secondSection_ = section(250, lblSecondHeading, mmoSecond, QStyle::SP_FileDialogInfoView);
    // present() sets only the first heading, so the second heading's text is fixed here once.
    lblSecondHeading->setText(QStringLiteral("What's New"));

    setFixedSize(windowWidth, ChangeLogPage::bothSectionsHeight);
}

QWidget* Tf_ChangeLogs::section(int top, QLabel*& heading, QPlainTextEdit*& text,
                                QStyle::StandardPixmap icon)
{
    auto* area = new QWidget(this);
    area->setGeometry(margin, top, windowWidth - 2 * margin, 30 + textHeight);
    auto* picture = new QLabel(area);
    picture->setPixmap(style()->standardIcon(icon).pixmap(24, 24));
    picture->setGeometry(0, 0, 24, 24);
    heading = new QLabel(area);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setGeometry(32, 2, 300, 20);
    text = new QPlainTextEdit(area);
    text->setReadOnly(true);
    text->setGeometry(0, 30, area->width(), textHeight);
    return area;
}

void Tf_ChangeLogs::present(const ChangeLogPage& page, const QDateTime& exactDate)
{
    exactDate_ = exactDate;
    lblFirstHeading->setText(page.firstHeading);
    mmoFirst->setPlainText(page.firstText);
    if (page.secondShown)
        mmoSecond->setPlainText(page.secondText);
    // Out of sight is out of the tab order too.
    secondSection_->setVisible(page.secondShown);
    setFixedSize(windowWidth, page.height);
}

void Tf_ChangeLogs::showEvent(QShowEvent* event)
{
    setWindowTitle(QStringLiteral("Update Logs"));
    // Set at each showing rather than in present(), so the line follows the last exactDate_ given.
    lblDate->setText(changeLogDate(exactDate_));
    QDialog::showEvent(event);
}

} // namespace kiv
