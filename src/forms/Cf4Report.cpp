/*
 * Builds the CF4 document: the front page over the scan chosen for the layout, either cf4Front or
 * cf4FrontLong, followed by the same layout's continuation sheets.
 */
#include "forms/Cf4Report.h"

#include "forms/Cf4Continuation.h"
#include "forms/Cf4Data.h"
#include "forms/Cf4FrontPage.h"

namespace kiv {

report::Document cf4Report(const Cf4Data& data, Cf4Layout layout, const FormImages& images) {
    const QString& scan =
        layout == Cf4Layout::Normal ? images.cf4Front : images.cf4FrontLong;
    report::Document document;
    document.sheets << cf4FrontPage(data, layout, scan);
    document.sheets << cf4Continuation(data, layout);
    return document;
}

} // namespace kiv
