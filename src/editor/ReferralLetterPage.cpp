/*
 * Builds the referral letter page: boxes bound to columns of the letter's query, set out in two
 * columns, and a button that asks for confirmation and hands the answer to
 * Referrals::SaveToREFLETTER. A No answer still makes the call, which then returns without
 * touching the row. The lambda holds referrals by reference, so that object must outlive the page.
 */
#include "editor/ReferralLetterPage.h"

#include "data/DataModule.h"
#include "editor/Referrals.h"
#include "ui/DateEdit.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

ReferralLetterPage::ReferralLetterPage(EditorContext& context, Referrals& referrals,
                                       QWidget* parent)
    : CompanionPage(context, *context.dm.qry_refLetter, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("REFFERAL LETTER"), this));
    btnCopy = new QPushButton(QStringLiteral("Copy Info from CF4"), this);
    connect(btnCopy, &QPushButton::clicked, this, [this, &referrals] {
        const bool copy = context_.messages.confirm(this, QStringLiteral("Copy into from CF4?"));
        runSafely(context_.messages, this,
                  [&] { referrals.SaveToREFLETTER(context_.admission, copy); });
    });
    layout->addWidget(btnCopy, 0, Qt::AlignLeft);

    auto* columns = new QGridLayout;
    // One row counter per grid column. Each place() takes two rows, caption above box, so after
    // three boxes column 0 continues at row 6 while column 1 still starts at row 0.
    int rows[2] = {0, 0};
    auto place = [&](int column, const char* caption, QWidget* box) {
        columns->addWidget(new QLabel(QString::fromLatin1(caption), this), rows[column]++, column);
        columns->addWidget(box, rows[column]++, column);
    };
    place(0, "Reffered To", line(QStringLiteral("REFFEREDTO")));
    place(0, "Address", line(QStringLiteral("REFFEREDADDRESS")));
    place(0, "Reffered Date", date(QStringLiteral("REFFEREDDATE")));
    place(0, "Physical Examination", memo(QStringLiteral("PHYSICALEXAMINATION"), 9));
    place(0, "History of Present Illness", memo(QStringLiteral("HISTORYOFPRESENTILLNESS"), 4));
    place(0, "Course in the ward", memo(QStringLiteral("COURSEINTHEWARD"), 4));
    place(0, "Medicines Given", memo(QStringLiteral("MEDICATIONGIVEN"), 4));
    place(1, "Laboratory Physical Examination", memo(QStringLiteral("LABORATORYEXAMINATION"), 4));
    place(1, "Final Diagnosis", memo(QStringLiteral("FINALDIAGNOSIS"), 3));
    place(1, "Latest Physical Examination", memo(QStringLiteral("LATESTPHYSICALEXAMINATION"), 4));
    place(1, "Plans", memo(QStringLiteral("PLANS"), 4));
    place(1, "Reason for Refferal", memo(QStringLiteral("REASONFORREFFERAL"), 4));
    place(1, "Reffered By", line(QStringLiteral("REFFEREDBY")));
    layout->addLayout(columns);
    // The stretch keeps the grid at the top when the page is taller than its boxes.
    layout->addStretch(1);
    chainFields();
}

} // namespace kiv
