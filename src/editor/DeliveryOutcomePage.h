#pragma once

#include "editor/CompanionPage.h"

class QGridLayout;

namespace kiv {

class TimeEdit;

// Page 12, "Delivery Outcome && Postpartum Care", the second page of the
// maternity record (CF3): the delivery and its outcome on the left, the
// postpartum care given on the right.
class DeliveryOutcomePage : public CompanionPage {
    Q_OBJECT
public:
    explicit DeliveryOutcomePage(EditorContext& context, QWidget* parent = nullptr);

    TimeEdit* tmeDelivery;

private:
    QWidget* outcome();
    QWidget* postpartumCare();
    void addCareItem(QGridLayout* grid, const QString& caption, const QString& item);
};

} // namespace kiv
