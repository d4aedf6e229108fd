#include "editor/Documents.h"

namespace kiv::documents {

namespace {

constexpr int drugsPage = 5;

struct Entry {
    Pages pages;
    const char* printCaption;
};

// By code, from 1.
const Entry entries[] = {
    {{0, 5, 0}, "Print CF4"},
    {{6, 6, 6}, "Print Discharge Summary"},
    {{8, 8, 8}, "Print Medical Abstract"},
    {{9, 10, 9}, "Print PCR"},
    {{7, 7, 7}, "Print OB History && PE"},
    {{11, 12, 11}, "Print CF3"},
    {{13, 13, 13}, "Print Refferal Form"},
    {{14, 14, 14}, "Print Refferal Letter"},
};

} // namespace

bool isDocument(int code) {
    return code >= CF4 && code <= ReferralLetter;
}

Pages pagesOf(int code, bool pharmacyAccess) {
    if (!isDocument(code))
        return {};
    if (pharmacyAccess)
        return {drugsPage, drugsPage, drugsPage};
    return entries[code - 1].pages;
}

QString drugsPageCaption(bool pharmacyAccess) {
    return pharmacyAccess ? QStringLiteral("Drugs and Medicine (Rx Access)")
                          : QStringLiteral("Drugs and Medicine");
}

QString printCaption(int code) {
    return isDocument(code) ? QString::fromLatin1(entries[code - 1].printCaption) : QString();
}

} // namespace kiv::documents
