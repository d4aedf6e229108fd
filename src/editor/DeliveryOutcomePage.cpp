/*
 * Builds the second maternity record page over qry_CF3 as two group boxes side by side with equal
 * stretch. The left box is the delivery outcome form; the right is the postpartum care grid. Every
 * box comes from the CompanionPage helpers, so Tab follows the order in which outcome() and
 * postpartumCare() create them, left group first. The delivery time picker is also kept in the
 * public tmeDelivery.
 */
#include "editor/DeliveryOutcomePage.h"

#include "data/DataModule.h"
#include "ui/DateEdit.h"
#include "ui/TimeEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kiv {

DeliveryOutcomePage::DeliveryOutcomePage(EditorContext& context, QWidget* parent)
    : CompanionPage(context, *context.dm.qry_CF3, parent) {
    auto* layout = new QHBoxLayout(this);
    // outcome() is called before postpartumCare(), which puts the left group's boxes first in the
    // Tab chain.
    layout->addWidget(outcome(), 1);
    layout->addWidget(postpartumCare(), 1);
    chainFields();
}

QWidget* DeliveryOutcomePage::outcome() {
    auto* group = new QGroupBox(QStringLiteral("A. DELIVERY OUTCOME"), this);
    auto* form = new QFormLayout(group);
    auto* when = new QHBoxLayout;
    when->addWidget(date(QStringLiteral("DELIVERYDATE")));
    tmeDelivery = time(QStringLiteral("DELIVERYTIME"));
    when->addWidget(tmeDelivery);
    form->addRow(QStringLiteral("8. Date and Time of Delivery"), when);

    // Adds a caption across the form, then one free-text line box for each caption and column
    // pair.
    const auto section = [&](const char* title,
                             std::initializer_list<std::pair<const char*, const char*>> boxes) {
        form->addRow(new QLabel(QString::fromLatin1(title), group));
        for (const auto& [caption, column] : boxes)
            form->addRow(QString::fromLatin1(caption), line(QString::fromLatin1(column)));
    };
    section("9. Maternal Outcome", {{"Obstetric Index", "OBINDEX"},
                                    {"AOG by LMP", "AOGBYLMP"},
                                    {"Manner of Delivery", "MANNEROFDELIVERY"},
                                    {"Presentation", "PRESENTATION"}});
    section("10. Birth Outcome", {{"Fetal Outcome", "FETALOUTCOME"},
                                  {"Sex", "SEX"},
                                  {"Birth Weight (grm)", "BIRTHWEIGHT"},
                                  {"APGAR Score", "APGARSCORE"}});
    // Word wrap lets the long caption break over lines instead of widening the form's label column
    // to its full length.
    auto* followUp = new QLabel(
        QStringLiteral("11. Scheduled Postpartum follow-up consultation 1 week after delivery"),
        group);
    followUp->setWordWrap(true);
    form->addRow(followUp, date(QStringLiteral("FOLLOWUPCONS")));
    return group;
}

QWidget* DeliveryOutcomePage::postpartumCare() {
    auto* group = new QGroupBox(QStringLiteral("B. POSTPARTUM CARE"), this);
    auto* grid = new QGridLayout(group);
    // Row 0 holds only the REMARKS heading over column 2. Because addCareItem appends at
    // rowCount(), the care items start at row 1.
    grid->addWidget(new QLabel(QStringLiteral("REMARKS"), group), 0, 2);
    addCareItem(grid, QStringLiteral("13. Perineal wound care"),
                QStringLiteral("PERINEALWOUNDCARE"));
    addCareItem(grid, QStringLiteral("14. Signs of Maternal Postpartum Complications"),
                QStringLiteral("SIGNSOFPOSTPARTUM"));
    // The counselling heading takes a row of its own across all three columns. Its two items
    // follow below it.
    grid->addWidget(new QLabel(QStringLiteral("15. Counselling and Education"), group),
                    grid->rowCount(), 0, 1, 3);
    addCareItem(grid, QStringLiteral("a. Breastfeeding and Nutrition"),
                QStringLiteral("BREASTFEEDING"));
    addCareItem(grid, QStringLiteral("b. Family Planning"), QStringLiteral("FAMPLANNING"));
    addCareItem(
        grid,
        QStringLiteral("16. Provided family planning service to patient (as requested by pt.)"),
        QStringLiteral("PROVFAMPLANNING"));
    addCareItem(grid,
                QStringLiteral("17. Referred to partner physician for Voluntary Surgical "
                               "Sterilization (as requested by pt.)"),
                QStringLiteral("REFERREDTOPHYSICIAN"));
    addCareItem(grid, QStringLiteral("18. Schedule the next postpartum follow-up"),
                QStringLiteral("SCHEDOFFOLLOWUP"));
    // An empty stretching row after the last item takes the spare height, and the remarks column
    // takes the spare width.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(2, 1);
    return group;
}

// One line of the care given: its caption, "DONE" and the remarks.
void DeliveryOutcomePage::addCareItem(QGridLayout* grid, const QString& caption,
                                      const QString& item) {
    // rowCount() is the first free row, so each call appends. Items 13 and 14 take rows 1 and 2,
    // the counselling heading takes row 3, and breastfeeding lands on row 4.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    // The item is a column prefix. PERINEALWOUNDCARE gives PERINEALWOUNDCARE_DONE for the Y/N flag
    // and PERINEALWOUNDCARE_REMARKS for the two-line memo.
    grid->addWidget(flag(item + QStringLiteral("_DONE"), QStringLiteral("DONE")), row, 1);
    grid->addWidget(memo(item + QStringLiteral("_REMARKS"), 2), row, 2);
}

} // namespace kiv
