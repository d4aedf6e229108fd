/*
 * Builds the two-sheet CF3 document. Each sheet gets either the drawn form art or a full-page
 * background picture. That is followed by the values of the page's field list, read from the
 * Cf3Data datasets. The same field list feeds both the drawn art and the values, so the boxes and
 * the values printed in them share their rectangles.
 */
#include "forms/Cf3Report.h"

#include "forms/Cf3Data.h"
#include "forms/Cf3Fields.h"
#include "forms/Cf3Form.h"
#include "forms/report/Items.h"

namespace kiv {

namespace {

QList<report::Item> values(const Cf3Data& data, const QList<Cf3Field>& fields) {
    QList<report::Item> items;
    for (const Cf3Field& f : fields) {
        // Each field picks its dataset through a pointer to a Cf3Data member.
        const report::ReportDataset& dataset = data.*f.dataset;
        const QString value = dataset.text(f.field);
        // A mark field adds an item only when its value counts as a mark; a text field always adds
        // one, even when its value is empty.
        if (f.kind == Cf3Field::Kind::Mark) {
            if (report::isMark(value))
                items << report::markItem(f.box, dataset.ref(f.field));
            continue;
        }
        const report::TextStyle style =
            report::textStyle(report::Face::Tahoma, f.points, f.alignment, false, f.wrap);
        items << report::textItem(f.box, value, style, dataset.ref(f.field));
    }
    return items;
}

using DrawnForm = QList<report::Item> (*)(const QList<Cf3Field>&);

report::Sheet page(const Cf3Data& data, const QList<Cf3Field>& fields, DrawnForm drawn,
                   const QString& picture) {
    report::Sheet sheet{{cf3Paper, {}}, {}};
    // An empty picture name, the default of cf3Report's images, draws the form; otherwise the
    // picture covers the whole paper from the origin.
    if (picture.isEmpty())
        sheet.items << drawn(fields);
    else
        sheet.items << report::imageItem(QRectF(QPointF(0, 0), cf3Paper), picture,
                                         QStringLiteral("background"));
    sheet.items << values(data, fields);
    return sheet;
}

} // namespace

report::Document cf3Report(const Cf3Data& data, const FormImages& images) {
    report::Document document;
    document.sheets << page(data, cf3PageOneFields(), &cf3PageOneForm, images.cf3Page1)
                    << page(data, cf3PageTwoFields(), &cf3PageTwoForm, images.cf3Page2);
    return document;
}

} // namespace kiv
