#include "forms/Cf4Report.h"

#include "forms/Cf4Continuation.h"
#include "forms/Cf4Data.h"
#include "forms/Cf4FrontPage.h"

namespace kiv {

report::Document cf4Report(const Cf4Data& data, Cf4Layout layout, const Cf4Background& background) {
    const QString& scan =
        layout == Cf4Layout::Normal ? background.frontPage : background.frontPageLong;
    report::Document document;
    document.sheets << cf4FrontPage(data, layout, scan);
    document.sheets << cf4Continuation(data, layout);
    return document;
}

} // namespace kiv
