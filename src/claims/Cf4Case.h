#pragma once

#include "data/AdmissionId.h"
#include "data/ClaimQueries.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <functional>
#include <vector>

namespace kiv {

class Database;

// An item the pharmacy sold to an admission, less its returns, as drug
// generation counts it.
struct SoldItem {
    qint64 item = 0;
    QString description;
};

// One admission's rows among a scope's reads: its admission row, the summary
// that decides its state (the lowest ID), its orders, saved drugs and the
// items sold to it. Text values are trimmed, since char columns come padded.
class Cf4Case {
public:
    Cf4Case(const ClaimQueries& reads, int admissionRow);

    AdmissionId admission;
    int admissionRow = -1;
    int summaryRow = -1;
    std::vector<int> orderRows;
    std::vector<int> drugRows;
    std::vector<SoldItem> sold;

    QVariant admissionValue(const QString& field) const;
    QString admissionText(const QString& field) const;
    QVariant summaryValue(const QString& field) const;
    QString summaryText(const QString& field) const;
    bool ticked(const QString& field) const { return summaryText(field) == QLatin1String("Y"); }
    bool hasSummary() const { return summaryRow >= 0; }
    bool posted() const { return ticked(QStringLiteral("CF4POSTED")); }

    // The orders of the course in the ward: those validated.
    std::vector<int> validatedOrders() const;
    QVariant orderValue(int row, const QString& field) const;
    QVariant drugValue(int row, const QString& field) const;
    QString drugText(int row, const QString& field) const;
    // Whether a text value of the admission's rows, other than an empty one,
    // satisfies `test`.
    bool anyText(const std::function<bool(QStringView)>& test) const;

private:
    const ClaimQueries* reads_;
};

// The reads of one scope with each admission's case.
class ClaimData {
public:
    ClaimData() = default;
    // The cases point into the reads.
    ClaimData(const ClaimData&) = delete;
    ClaimData& operator=(const ClaimData&) = delete;

    // Reads the scope's admissions and everything of them. Throws DatabaseError.
    void read(Database* database, const ClaimScope& scope);

    const std::vector<Cf4Case>& cases() const { return cases_; }
    // The admission's case; nothing when it is not in the scope.
    const Cf4Case* caseOf(AdmissionId admission) const;
    // The hospital's PhilHealth accreditation number.
    QString accreditation() const;

private:
    void indexRows();
    void indexSales();

    ClaimQueries reads_;
    std::vector<Cf4Case> cases_;
    QHash<AdmissionId, int> index_;
};

} // namespace kiv
