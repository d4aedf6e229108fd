/*
 * Maps the rows of one scope's reads to the admissions they belong to. ClaimData::read opens the
 * reads, then builds one Cf4Case per admission row, indexed by admission id. It then attaches each
 * summary, order and drug row through its link column, and finally lists the items sold to each
 * admission net of returns, with their descriptions fetched in a single call. Every Cf4Case keeps
 * only row numbers and a pointer to ClaimData's reads, and fetches each value on demand through
 * that pointer. That is why the reads must outlive the cases, and why ClaimData owns both and
 * cannot be copied.
 */
#include "claims/Cf4Case.h"

#include "ward/DrugText.h"

#include <QSet>
#include <map>

namespace kiv {

namespace {

// A column of unknown type is searched all the same, since it may hold text.
bool mayHoldText(std::optional<schema::Type> type) {
    using schema::Type;
    return !type || *type == Type::Char || *type == Type::VarChar || *type == Type::Text;
}

} // namespace

// The case stores the address of `reads`, so those reads must stay alive and in place for as long
// as the case is used.
Cf4Case::Cf4Case(const ClaimQueries& reads, int row)
    : admission(AdmissionId::fromValue(reads.admissions().value(row, QStringLiteral("ID"))))
    , admissionRow(row)
    , reads_(&reads) {}

QVariant Cf4Case::admissionValue(const QString& field) const {
    return reads_->admissions().value(admissionRow, field);
}

QString Cf4Case::admissionText(const QString& field) const {
    return reads_->admissions().text(admissionRow, field);
}

// Without a summary the value is null and the text is empty, so ticked() and posted() are false.
QVariant Cf4Case::summaryValue(const QString& field) const {
    return hasSummary() ? reads_->summaries().value(summaryRow, field) : QVariant();
}

QString Cf4Case::summaryText(const QString& field) const {
    return hasSummary() ? reads_->summaries().text(summaryRow, field) : QString();
}

// Keeps the order of orderRows. Only a VALIDATE text of exactly "Y" counts.
std::vector<int> Cf4Case::validatedOrders() const {
    std::vector<int> rows;
    for (int row : orderRows)
        if (reads_->orders().text(row, QStringLiteral("VALIDATE")) == QLatin1String("Y"))
            rows.push_back(row);
    return rows;
}

QVariant Cf4Case::orderValue(int row, const QString& field) const {
    return reads_->orders().value(row, field);
}

QVariant Cf4Case::drugValue(int row, const QString& field) const {
    return reads_->drugs().value(row, field);
}

QString Cf4Case::drugText(int row, const QString& field) const {
    return reads_->drugs().text(row, field);
}

// The search runs through the admission row, the summary row, the order rows and then the drug
// rows, and stops at the first match.
bool Cf4Case::anyText(const std::function<bool(QStringView)>& test) const {
    const auto anyIn = [&test](const Query& rows, int row) {
        for (int column = 0; column < rows.fieldNames().size(); ++column) {
            // Numbers and moments hold no text; converting them is most of the walk.
            if (!mayHoldText(rows.fieldType(column)))
                continue;
            // Read in place: copying every text of every row was most of the walk.
            const QStringView text = rows.storedText(row, column);
            if (!text.isEmpty() && test(text))
                return true;
        }
        return false;
    };
    if (anyIn(reads_->admissions(), admissionRow) ||
        (hasSummary() && anyIn(reads_->summaries(), summaryRow)))
        return true;
    for (int row : orderRows)
        if (anyIn(reads_->orders(), row))
            return true;
    for (int row : drugRows)
        if (anyIn(reads_->drugs(), row))
            return true;
    return false;
}

// Both containers are cleared before the reads are opened. If open throws, no cases from an
// earlier read remain.
void ClaimData::read(Database* database, const ClaimScope& scope) {
    cases_.clear();
    index_.clear();
    reads_.open(database, scope);
    indexRows();
    indexSales();
}

// The index holds positions in cases_. The pointer is valid only until the next read().
const Cf4Case* ClaimData::caseOf(AdmissionId admission) const {
    const auto found = index_.constFind(admission);
    return found == index_.cend() ? nullptr : &cases_[size_t(*found)];
}

// Takes the first hospital row. With no hospital row the result is empty.
QString ClaimData::accreditation() const {
    const Query& hospital = reads_.hospital();
    return hospital.isEmpty() ? QString()
                              : hospital.text(0, QStringLiteral("PHICACCREDITATIONNO"));
}

// Each row goes to its admission's case through one hash lookup; the reads
// come ordered, so the summary met first has the lowest ID.
void ClaimData::indexRows() {
    // Reserving first means emplace_back never reallocates in this loop. The case index therefore
    // equals its admission row.
    const Query& admissions = reads_.admissions();
    cases_.reserve(size_t(admissions.rowCount()));
    for (int row = 0; row < admissions.rowCount(); ++row) {
        cases_.emplace_back(reads_, row);
        // When two rows share an admission id, the later row replaces the earlier one in the
        // index, so linked rows attach to the later case.
        index_.insert(cases_.back().admission, row);
    }
    // Looks up each row's link value and hands matching rows to `take`. Rows whose link matches no
    // admission in the scope are skipped.
    auto each = [this](const Query& rows, const QString& link, auto&& take) {
        const int column = rows.fieldIndex(link);
        for (int row = 0; row < rows.rowCount(); ++row) {
            const auto found = index_.constFind(AdmissionId::fromValue(rows.value(row, column)));
            if (found != index_.cend())
                take(cases_[size_t(*found)], row);
        }
    };
    each(reads_.summaries(), QStringLiteral("HOSPITALRECORDID"), [](Cf4Case& c, int row) {
        if (c.summaryRow < 0)
            c.summaryRow = row;
    });
    each(reads_.orders(), QStringLiteral("HOSPITALRECNO"),
         [](Cf4Case& c, int row) { c.orderRows.push_back(row); });
    each(reads_.drugs(), QStringLiteral("HOSPID"),
         [](Cf4Case& c, int row) { c.drugRows.push_back(row); });
}

// Sold less returned, both rounded as generation rounds them; what remains
// above zero is an item the drug record should hold.
void ClaimData::indexSales() {
    // Both reads have the same columns, found once.
    const auto column = [](const Query& rows, const char* name) {
        return rows.fieldIndex(QLatin1String(name));
    };
    // Returned quantities are keyed by (admission, item) and rounded the same way as the sales
    // below.
    std::map<std::pair<qint64, qint64>, qint64> returned;
    const Query& returns = reads_.returns();
    const int returnAdmission = column(returns, "REFID");
    const int returnItem = column(returns, "INVID");
    const int returnQuantity = column(returns, "QTY");
    for (int row = 0; row < returns.rowCount(); ++row)
        returned[{returns.value(row, returnAdmission).toLongLong(),
                  returns.value(row, returnItem).toLongLong()}] =
            drugs::roundHalfEven(returns.value(row, returnQuantity).toDouble());
    const Query& sales = reads_.sales();
    const int saleAdmission = column(sales, "REFID");
    const int saleItem = column(sales, "INVID");
    const int saleQuantity = column(sales, "QTY");
    QSet<qint64> soldItems;
    // Sales to admissions outside the scope are skipped. For example, 3 sold and 1 returned leaves
    // 2, so the item is listed; 2 sold and 2 returned leaves 0, so it is not.
    for (int row = 0; row < sales.rowCount(); ++row) {
        const AdmissionId admission = AdmissionId::fromValue(sales.value(row, saleAdmission));
        const auto found = index_.constFind(admission);
        if (found == index_.cend())
            continue;
        const qint64 item = sales.value(row, saleItem).toLongLong();
        const auto back = returned.find({admission.value(), item});
        const qint64 net = drugs::roundHalfEven(sales.value(row, saleQuantity).toDouble()) -
                           (back == returned.end() ? 0 : back->second);
        if (net > 0) {
            // Each qualifying sale row adds its own entry, so an item sold in two rows appears
            // twice.
            cases_[size_t(*found)].sold.push_back({item, {}});
            soldItems.insert(item);
        }
    }
    // Descriptions come in one call for all distinct items. An item without one gets an empty
    // description.
    const QHash<qint64, QString> descriptions = reads_.itemDescriptions(soldItems.values());
    for (Cf4Case& c : cases_)
        for (SoldItem& item : c.sold)
            item.description = descriptions.value(item.item);
}

} // namespace kiv
