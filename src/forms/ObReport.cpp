/*
 * Lays out the OB history and physical examination on one letter sheet. ObForm's constructor runs
 * one builder per section, from the letterhead down to the signature. Each builder appends drawn
 * boxes and captions to art and data values to values, and checks most values against their boxes
 * through cut. obReport then puts the values over either the hospital's picture of the form or the
 * drawn art, and hands on cut's warnings with the sheet.
 */
#include "forms/ObReport.h"

#include "forms/HospitalForm.h"
#include "forms/Letterhead.h"
#include "forms/ObData.h"
#include "forms/report/CutBoxes.h"
#include "forms/report/Items.h"

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::ReportDataset;
using report::TextStyle;

// Letter size; the sheet, the letterhead's width and the title's centring all take it.
const QSizeF letterPaper(215.9, 279.4);
constexpr qreal formLeft = 13.0; // where the captions start
// The right edge of the full-width history boxes and of the systems' rules.
constexpr qreal formRight = 208.0;
// The rows array in pregnancies holds this many y positions, and the field names take the row's
// number, 1 to 5, as a suffix.
constexpr int pregnancyRows = 5;

// Every value prints in 8.25-point Tahoma; only its alignment and weight change.
TextStyle tahoma(Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return report::textStyle(Face::Tahoma, 8.25, alignment, bold);
}

// Section headings such as "OB SCORE:" stand alone, with no box, in bold Arial centred on their
// rect's height.
Item heading(const QRectF& rect, const QString& text) {
    return report::labelItem(
        rect, text, report::textStyle(Face::Arial, 7, Qt::AlignLeft | Qt::AlignVCenter, true));
}

// A caption as a sentence names its box: without its colon.
QString named(const char* caption) {
    // "LMP:" gives "LMP", while "NAME" has no colon and stays as it is.
    QString name = QLatin1String(caption);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// The form's drawn art and the values printed over it, built section by
// section from the top.
class ObForm {
public:
    // The builders run in page order, so art and values list items from the top down. The
    // letterhead spans the full width from 8.0 to 28.0, ending above the title's strip at 30.0.
    ObForm(const ObData& data, const QString& letterheadPicture)
        : data_(data) {
        art << letterhead(data.db_HCI, {0, 8.0, letterPaper.width(), 20.0}, letterheadPicture)
            << hospitalForm::title(QStringLiteral("OB HISTORY AND PHYSICAL EXAMINATION"),
                                   letterPaper.width());
        patient();
        pregnancyDates();
        score();
        pregnancies();
        histories();
        vitalSigns();
        systems();
        signature();
    }

    // art and values stay apart so that hospitalForm::sheet can drop the art for a picture while
    // keeping the values.
    QList<Item> art;
    QList<Item> values;
    // Collects a warning for each checked value its box cuts; obReport passes them on.
    report::CutBoxes cut;

private:
    // Returns the value just appended so that callers can check it. Callers use the reference at
    // once, because a later append to values may move the list's items.
    const Item& value(const ReportDataset& dataset, const QString& field, const QRectF& rect,
                      const TextStyle& style = tahoma()) {
        values << report::textItem(rect, dataset.text(field), style, dataset.ref(field));
        return values.last();
    }
    // A value of the OB history in its box, noted under `caption` when the
    // box cuts it.
    void obValue(const QString& caption, const QString& field, const QRectF& rect,
                 const TextStyle& style = tahoma()) {
        cut.check(value(data_.ds_OB, field, rect, style), caption);
    }

    // The four boxes along the top line. Each box names its own dataset: name and physician come
    // from the admission, age and admission time from the patient.
    void patient() {
        const struct {
            const char* caption;
            QRectF rect;
            const ReportDataset& dataset;
            const char* field;
            Qt::Alignment alignment;
        } boxes[] = {
            {"NAME", {24.0, 49.3, 55.0, 4.0}, data_.db_IPD, "PATNAME", Qt::AlignLeft},
            {"AGE", {89.0, 49.2, 21.0, 4.0}, data_.db_Patient, "AGEYY", Qt::AlignHCenter},
            {"DATE ADMITTED",
             {139.0, 49.5, 23.0, 4.0},
             data_.db_Patient,
             "DATETIMEADMITTED",
             Qt::AlignHCenter},
            {"ATTENDING PHYSICIAN",
             {170.0, 49.5, 31.0, 4.0},
             data_.db_IPD,
             "ATNDGPHYSNAME",
             Qt::AlignHCenter},
        };
        for (const auto& box : boxes) {
            art << hospitalForm::box(box.rect, QLatin1String(box.caption));
            const QString field = QLatin1String(box.field);
            const Item& placed = value(box.dataset, field, box.rect, tahoma(box.alignment));
            // The box shows the date admitted; the time after it falls below
            // the box on every sheet, as the form is designed, and no one
            // could shorten it.
            if (field != QLatin1String("DATETIMEADMITTED"))
                cut.check(placed, named(box.caption));
        }
    }

    // Captions start at formLeft in a 30-wide strip, and the values print centred in their frames.
    void pregnancyDates() {
        const struct {
            const char* caption;
            const char* field;
            QRectF rect;
        } dates[] = {{"LMP:", "LMP", {48.0, 54.0, 33.0, 4.0}},
                     {"EDC:", "EDC", {48.0, 59.0, 33.0, 4.0}},
                     {"AOG:", "AOG", {47.8, 63.7, 33.0, 4.0}}};
        for (const auto& date : dates) {
            art << hospitalForm::frame(date.rect)
                << hospitalForm::caption({formLeft, date.rect.top(), 30.0, 4.0},
                                         QLatin1String(date.caption));
            obValue(named(date.caption), QLatin1String(date.field), date.rect,
                    tahoma(Qt::AlignHCenter));
        }
    }

    // Each number's frame sits at x 18 and is 25 wide; its caption starts 2 to the right of the
    // frame, at 45. The values print centred and bold.
    void score() {
        const struct {
            const char* caption;
            const char* field;
            qreal y;
        } numbers[] = {
            {"G (GRAVIDA)", "GRAVIDA", 73.7},    {"P (PARAGRAVIDA)", "PARAGRAVIDA", 78.5},
            {"F (FULL TERM)", "FULLTERM", 83.2}, {"P (PREMATURE)", "PREMATURE", 87.7},
            {"A (ABORTION)", "ABORTION", 93.0},  {"L (CHILDREN ALIVE)", "LIVING", 98.0}};
        art << heading({formLeft, 69.0, 40.0, 3.5}, QStringLiteral("OB SCORE:"));
        for (const auto& number : numbers) {
            const QRectF rect(18.0, number.y, 25.0, 4.0);
            art << hospitalForm::frame(rect)
                << hospitalForm::caption({rect.right() + 2.0, number.y, 50.0, 4.0},
                                         QLatin1String(number.caption));
            obValue(named(number.caption), QLatin1String(number.field), rect,
                    tahoma(Qt::AlignHCenter, true));
        }
    }

    // One row per earlier pregnancy, G1 to G5, the columns headed on the first.
    void pregnancies() {
        const struct {
            const char* caption;
            const char* field;
            qreal x, width;
        } columns[] = {{"YEAR", "YEAR", 30.0, 16.0},
                       {"PLACE OF CONFINEMENT", "PLACEOFCONF", 46.7, 43.5},
                       {"AOG", "AOG", 91.0, 18.0},
                       {"MANNER OF DELIVERY", "MANNEROFDEL", 110.0, 38.5},
                       {"PRESENTATION", "PRESENTATION", 149.5, 28.0},
                       {"COMPLICATIONS", "COMPLICATIONS", 178.0, 29.2}};
        const qreal rows[pregnancyRows] = {112.0, 117.3, 122.2, 127.3, 132.3};
        art << heading({formLeft, 108.4, 16.0, 3.0}, QStringLiteral("OB HISTORY:"));
        for (int row = 0; row < pregnancyRows; ++row) {
            // The row's number, 1 to 5, serves both the G caption and the field's suffix.
            const QString pregnancy = QString::number(row + 1);
            art << hospitalForm::caption({formLeft, rows[row], 15.0, 4.0},
                                         QStringLiteral("G") + pregnancy);
            for (const auto& column : columns) {
                const QRectF cell(column.x, rows[row], column.width, 4.0);
                // Only the first row carries the column captions above its cells; the rows below
                // share them and get bare frames.
                if (row == 0)
                    art << hospitalForm::box(cell, QLatin1String(column.caption));
                else
                    art << hospitalForm::frame(cell);
                // The second row's AOG cell reads field "AOG2" and is noted as "G2 AOG"; the third
                // row's PLACE OF CONFINEMENT cell reads "PLACEOFCONF3".
                obValue(QStringLiteral("G%1 %2").arg(pregnancy, named(column.caption)),
                        QLatin1String(column.field) + pregnancy, cell);
            }
        }
    }

    // Three full-width boxes running from formLeft to formRight, 15, 10 and 4 high.
    void histories() {
        const struct {
            const char* caption;
            const char* field;
            QRectF rect;
        } boxes[] = {
            {"HISTORY OF PRESENT ILLNESS", "HISTORYOFPRESENTILLNESS", {13.0, 146.0, 195.0, 15.0}},
            {"PRENATAL HISTORY", "PRENATALHISTORY", {13.0, 165.5, 195.0, 10.0}},
            {"PHYSICAL EXAMINATION", "PHYSICALEXAM", {13.0, 179.0, 195.0, 4.0}},
        };
        for (const auto& box : boxes) {
            art << hospitalForm::box(box.rect, QLatin1String(box.caption));
            obValue(named(box.caption), QLatin1String(box.field), box.rect);
        }
    }

    void vitalSigns() {
        const struct {
            const char* caption;
            const char* field;
            qreal captionX, x, width;
        } signs[] = {{"BP:", "BP", formLeft, 19.0, 31.0},
                     {"HR:", "HR", 51.0, 58.3, 31.0},
                     {"RR:", "RR", 90.5, 97.7, 31.0},
                     {"TEMP:", "TEMP", 130.0, 141.0, 27.0},
                     {"WEIGHT:", "PATWEIGHT", 170.0, 183.7, 24.0}};
        constexpr qreal y = 193.5;
        art << heading({formLeft, 188.0, 60.0, 3.5}, QStringLiteral("VITAL SIGNS:"));
        for (const auto& sign : signs) {
            const QRectF rect(sign.x, y, sign.width, 4.0);
            // The caption fills the space from its own x to 1 short of the frame: BP's runs from
            // 13 to 18, 5 wide.
            art << hospitalForm::frame(rect)
                << hospitalForm::caption({sign.captionX, y, sign.x - 1.0 - sign.captionX, 4.0},
                                         QLatin1String(sign.caption));
            obValue(named(sign.caption), QLatin1String(sign.field), rect);
        }
    }

    // The systems on ruled lines, each caption before its first line.
    void systems() {
        const struct {
            const char* caption;
            const char* field;
            QRectF rect;
        } rows[] = {
            {"SKIN:", "SKIN", {21.0, 202.0, 187.0, 7.0}},
            {"HEENT:", "HEENT", {25.0, 209.0, 183.0, 8.0}},
            {"CHEST/LUNGS:", "CHEST", {36.0, 217.0, 172.0, 8.0}},
            {"CARDIOVASCULAR:", "CVS", {40.3, 224.7, 168.0, 7.0}},
            {"ABDOMEN:", "ABDOMEN", {30.0, 232.0, 178.0, 8.0}},
            {"GENITOURINARY:", "GENITOURINARY", {38.0, 239.7, 170.0, 7.0}},
            {"EXTREMITIES:", "EXTRMITIES", {32.0, 247.5, 176.0, 6.0}},
        };
        // A rule above the first row, then one under each row, puts every row between two rules.
        const qreal top = rows[0].rect.top();
        art << report::ruleItem({formLeft, top}, {formRight, top});
        for (const auto& row : rows) {
            const QRectF& rect = row.rect;
            // Each caption fills the space from formLeft to where its row's box starts, so SKIN's
            // is 8 wide and the value begins after it.
            art << hospitalForm::caption({formLeft, rect.top(), rect.left() - formLeft, 4.0},
                                         QLatin1String(row.caption))
                << report::ruleItem({formLeft, rect.bottom()}, {formRight, rect.bottom()});
            obValue(named(row.caption), QLatin1String(row.field), rect);
        }
    }

    // The physician's name from db_RFA1 prints centred on the line, and the same caption goes
    // under the line and into any warning.
    void signature() {
        const QRectF physician(44.0, 258.0, 55.0, 4.0);
        const QString caption = QStringLiteral("SIGNATURE OVER PRINTED NAME");
        art << hospitalForm::signatureLine(physician, caption);
        cut.check(
            value(data_.db_RFA1, QStringLiteral("KIVNAME"), physician, tahoma(Qt::AlignHCenter)),
            caption);
    }

    // Held by reference, so the ObData must outlive the form, as it does inside obReport.
    const ObData& data_;
};

} // namespace

// Builds a single sheet. The hospital's OB history picture, when one is named, replaces the drawn
// art, and the values go over either.
report::Document obReport(const ObData& data, const FormImages& images) {
    const ObForm form(data, images.letterhead);
    // The warnings carry the form's name.
    return {{hospitalForm::sheet(letterPaper, images.obHistory, form.art, form.values)},
            form.cut.warnings(QStringLiteral("The OB history"))};
}

} // namespace kiv
