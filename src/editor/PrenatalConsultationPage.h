#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

// Page 11, "Prenatal Consultation", the first page of the maternity record
// (CF3): the initial consultation, the history, the risk factors, the
// delivery plan and the follow-up visits 2 to 12.
class PrenatalConsultationPage : public CompanionPage {
    Q_OBJECT
public:
    explicit PrenatalConsultationPage(EditorContext& context, QWidget* parent = nullptr);

    static constexpr int firstVisit = 2;
    static constexpr int lastVisit = 12;

private:
    QWidget* history();
    QWidget* riskFactors(const QString& title, const QString& prefix, const QStringList& captions);
    QWidget* deliveryPlan();
    QWidget* followUps();
};

} // namespace kiv
