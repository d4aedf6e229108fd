/*
 * Keeps one table row per document, in code order, and answers the editor's selector, page
 * dispatch and print dispatch from it. Every lookup by code here checks the range CF4 to
 * ReferralLetter first, so a code outside it yields no pages, no printout and an empty caption.
 * The `kiv --print` names are matched and listed by walking the same rows. Saved rows are chosen
 * by a switch of their own rather than from the table.
 */
#include "editor/Documents.h"

#include "data/DataModule.h"
#include "forms/PrintSet.h"

#include <QStringList>

namespace kiv::documents {

namespace {

// The drug page: with pharmacy access every document's pages collapse to it.
constexpr int drugsPage = 5;

// By code, from 1: button or drop-down item, pages, whether the button
// saves the summary first, Print caption, name under `kiv --print`, print
// preparation and template.
// clang-format off
const Document table[] = {
    {CF4, "CF4", nullptr, {0, 5, 0}, true, "Print CF4", "cf4", &PrintSet::cf4, &PrintSet::frp_CF4},
    {DischargeSummary, "Discharge Summary", nullptr, {6, 6, 6}, true, "Print Discharge Summary", "ds", &PrintSet::ds, &PrintSet::frp_DS},
    {MedicalAbstract, "Medical Abstract ", nullptr, {8, 8, 8}, true, "Print Medical Abstract", "medabs", &PrintSet::medAbs, &PrintSet::frp_MedAbs},
    {ClinicalRecord, "Patient's Clinical Record", nullptr, {9, 10, 9}, true, "Print PCR", "pcr", &PrintSet::pcr, &PrintSet::frp_PCR},
    {ObHistory, "OB History and PE", nullptr, {7, 7, 7}, true, "Print OB History && PE", "ob", &PrintSet::ob, &PrintSet::frp_OB},
    {CF3, "CF3", nullptr, {11, 12, 11}, true, "Print CF3", "cf3", &PrintSet::cf3, &PrintSet::frp_CF3},
    {ReferralForm, "Refferal", "Refferal Form", {13, 13, 13}, false, "Print Refferal Form", "refform", &PrintSet::refForm, &PrintSet::frp_RefForm},
    {ReferralLetter, nullptr, "Refferal Letter", {14, 14, 14}, false, "Print Refferal Letter", "refletter", &PrintSet::refLetter, &PrintSet::frp_RefLetter},
};
// clang-format on

} // namespace

bool isDocument(int code) {
    return code >= CF4 && code <= ReferralLetter;
}

const Document& document(int code) {
    // Rows follow the enum from 1, so code 3 (MedicalAbstract) reads table[2]; there is no range
    // check here, and the functions below call isDocument first.
    return table[code - 1];
}

Pages pagesOf(int code, bool pharmacyAccess) {
    // A non-document yields the default Pages, -1 for all three, whose contains is false for every
    // page 0 or above.
    if (!isDocument(code))
        return {};
    // Checked only after the code is known to be a document's, so an unknown code still gets no
    // pages.
    if (pharmacyAccess)
        return {drugsPage, drugsPage, drugsPage};
    return document(code).pages;
}

std::optional<report::Document> printout(int code, Tdm_1& dm, AdmissionId admission,
                                         const PrintSet& set) {
    if (!isDocument(code))
        return std::nullopt;
    const Document& row = document(code);
    // The preparation runs first and its print data is handed to the template; the unique_ptr
    // holding it is destroyed when the statement ends.
    return row.layOut(*row.preparation(dm, admission), set);
}

std::optional<Code> printedByName(const QString& name) {
    // Exact, case-sensitive match; the first row with that name wins.
    for (const Document& row : table)
        if (name == QLatin1String(row.printName))
            return row.code;
    return std::nullopt;
}

QString printNames() {
    QStringList names;
    for (const Document& row : table)
        names << QLatin1String(row.printName);
    // With the eight rows: the first seven joined by ", ", then " or " and the last name.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString drugsPageCaption(bool pharmacyAccess) {
    return pharmacyAccess ? QStringLiteral("Drugs and Medicine (Rx Access)")
                          : QStringLiteral("Drugs and Medicine");
}

std::optional<SavedRow> savedRow(Tdm_1& dm, int code) {
    // CF4, the two referral documents and any code outside the range fall through to default.
    switch (code) {
    case DischargeSummary:
        return SavedRow{*dm.qry_DisSum, StampColumns::byId()};
    case MedicalAbstract:
        return SavedRow{*dm.qry_MedAbs, StampColumns::byId()};
    case ClinicalRecord:
        return SavedRow{*dm.qry_PCR, StampColumns::plain()};
    case ObHistory:
        return SavedRow{*dm.qry_OB, StampColumns::byId()};
    case CF3:
        return SavedRow{*dm.qry_CF3, StampColumns::plain()};
    default:
        return std::nullopt;
    }
}

QString printCaption(int code) {
    return isDocument(code) ? QString::fromLatin1(document(code).printCaption) : QString();
}

} // namespace kiv::documents
