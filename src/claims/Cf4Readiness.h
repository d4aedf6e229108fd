#pragma once

#include "data/AdmissionId.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kiv {

class Cf4Case;
class Database;
struct ClaimScope;

// What would get a claim returned, named by the editor's page and field. A
// finding refuses the export: the insurer would return the claim for it. A
// note never does.
struct Cf4Finding {
    enum class Kind { Finding, Note };

    AdmissionId admission;
    QString page;
    QString field;
    QString text;
    Kind kind = Kind::Finding;

    bool refuses() const { return kind == Kind::Finding; }
    // "finding" or "note".
    QString kindName() const;
    // "finding 12345: Reason for Admission / Chief Complaint: ..." for a terminal.
    QString line() const;
    friend bool operator==(const Cf4Finding&, const Cf4Finding&) = default;
};

// The readiness check of an admission's CF4 before it goes out with a
// claim, and the rules the export refuses by: one list for both. It reads
// only: the posting and the completeness checks of the pages are not its
// business, beyond reporting an unposted summary.
class Cf4Readiness {
public:
    // `today` ends the stay of an admission not yet discharged. The claim
    // number is checked when there is one to check: the export always has.
    explicit Cf4Readiness(QDate today, std::optional<QString> claimId = std::nullopt)
        : today_(today)
        , claimId_(std::move(claimId)) {}

    QList<Cf4Finding> check(const Cf4Case& c) const;

    // The eClaims claim number is this long.
    static constexpr int claimIdWidth = 12;

private:
    void patient(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void claim(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void reasonForAdmission(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void signsAndSymptoms(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void vitalSigns(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void examinationTexts(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void courseInTheWard(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void drugsAndMedicines(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void charactersLeftOut(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void drug(const Cf4Case& c, int row, QList<Cf4Finding>& out) const;

    QDate today_;
    std::optional<QString> claimId_;
};

// The check of every admission of a scope: how many there were and what
// was found, admission by admission. Throws DatabaseError.
struct Cf4ReadinessReport {
    int admissions = 0;
    QList<Cf4Finding> findings;
};
Cf4ReadinessReport checkScope(Database* database, const ClaimScope& scope, QDate today,
                              const std::optional<QString>& claimId = std::nullopt);

} // namespace kiv
