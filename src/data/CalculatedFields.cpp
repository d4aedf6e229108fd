// The calculated fields of the data module's datasets.
#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "data/WholeCharacters.h"

#include <cmath>
#include <memory>

namespace kiv {

namespace {

using namespace rules;

// The mark written into a box field when the box is ticked. Every ticked box in the calculations
// below gets this same letter.
const QString P = QStringLiteral("P");

// Compares the SEX text with the given word exactly. Any other value, including an empty one,
// yields an empty string, so the box prints blank.
QString sexMark(const RowView& row, const char* sex)
{
    return row.text(QStringLiteral("SEX")) == QLatin1String(sex) ? P : QString();
}

// Exactly one of the two boxes is marked: TRANSYES when TRANSREASON is not blank as
// RowView::isBlank judges it, otherwise TRANSNO. The other box is left untouched.
void setTransferMarks(RowView& row)
{
    if (!row.isBlank(QStringLiteral("TRANSREASON")))
        row.set(QStringLiteral("TRANSYES"), P);
    else
        row.set(QStringLiteral("TRANSNO"), P);
}

// The printed forms take dates and times as single digits in boxes, e.g.
// ADMM1 ADMM2 / ADMD1 ADMD2 / ADMY1..ADMY4, ADMH1 ADMH2 : ADMMIN1 ADMMIN2.
void setMomentDigits(RowView& row, const QString& prefix, const QDateTime& moment)
{
    // The positions read below assume a date text laid out as two month digits, separator, two day
    // digits, separator, four year digits. They assume a time text laid out as two hour digits,
    // separator, two minute digits.
    const QString d = dateText(moment.date());
    const QString t = timeText(moment.time());
    // Positions are 1-based to match the box numbering. A time such as 09:45 gives H1 0, H2 9,
    // MIN1 4, MIN2 5.
    auto digit = [](const QString& s, int position) { return s.at(position - 1).digitValue(); };
    row.set(prefix + QStringLiteral("M1"), digit(d, 1));
    row.set(prefix + QStringLiteral("M2"), digit(d, 2));
    row.set(prefix + QStringLiteral("D1"), digit(d, 4));
    row.set(prefix + QStringLiteral("D2"), digit(d, 5));
    // The year digits sit at positions 7 to 10 of the date text, so Y1 reads position 7 and Y4
    // reads position 10.
    for (int i = 1; i <= 4; ++i)
        row.set(prefix + QStringLiteral("Y%1").arg(i), digit(d, 6 + i));
    row.set(prefix + QStringLiteral("H1"), digit(t, 1));
    row.set(prefix + QStringLiteral("H2"), digit(t, 2));
    row.set(prefix + QStringLiteral("MIN1"), digit(t, 4));
    row.set(prefix + QStringLiteral("MIN2"), digit(t, 5));
    // Hours 0 to 11 fill TIME and the AM box, and 12 to 23 fill TIMEPM and the PM box, so noon
    // counts as PM. Both time fields receive the same time text; it is not converted to a 12-hour
    // clock here.
    if (moment.time().hour() < 12) {
        row.set(prefix + QStringLiteral("TIME"), t);
        row.set(prefix + QStringLiteral("AM"), P);
    } else {
        row.set(prefix + QStringLiteral("TIMEPM"), t);
        row.set(prefix + QStringLiteral("PM"), P);
    }
}

// These are the 16 names setMomentDigits can set for a prefix, declared so the dataset knows them
// as calculated fields. The two lists must stay in step.
QStringList momentFields(const QString& prefix)
{
    QStringList names;
    for (const char* part : {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4", "H1", "H2", "MIN1",
                             "MIN2", "AM", "PM", "TIME", "TIMEPM"})
        names << prefix + QLatin1String(part);
    return names;
}

// IMPROVED and DISCHARGE both tick the IMPROVED box. HAMA, EXPIRED, ABSCONDED and TRANSFERRED tick
// the field of the same name. Any other word ticks nothing.
void setDispositionMark(RowView& row)
{
    const QString name = row.text(QStringLiteral("DISPOSITION"));
    if (name == QLatin1String("IMPROVED") || name == QLatin1String("DISCHARGE"))
        row.set(QStringLiteral("IMPROVED"), P);
    else if (name == QLatin1String("HAMA") || name == QLatin1String("EXPIRED") ||
             name == QLatin1String("ABSCONDED") || name == QLatin1String("TRANSFERRED"))
        row.set(name, P);
}

// Uses the four street-to-province columns only; unlike the list's address, ZIPCODE is not passed
// here.
QString printAddressOf(const RowView& row)
{
    return printAddress(row.value(QStringLiteral("NOSTREET")).toString(),
                        row.value(QStringLiteral("BARANGAY")).toString(),
                        row.value(QStringLiteral("CITY")).toString(),
                        row.value(QStringLiteral("PROVINCE")).toString());
}

// The NAME of the row whose ID is `id` among the rows `list` holds now (users,
// physicians).
QVariant loadedName(const Dataset& list, const QVariant& id)
{
    // Returns null when the lookup dataset is closed or the id is null. Otherwise it scans the
    // loaded rows, compares IDs as 64-bit integers, and returns the NAME of the first match, or
    // null when none matches.
    if (!list.isOpen() || id.isNull())
        return {};
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.value(row, QStringLiteral("ID")).toLongLong() == id.toLongLong())
            return list.value(row, QStringLiteral("NAME"));
    return {};
}

// Where brw_IpdList keeps the fields its calculation reads and sets.
struct ListColumns {
    // Default-built, every index is -1. The row step below only runs after the opening step has
    // replaced this with real indexes.
    ListColumns() = default;
    explicit ListColumns(const Dataset& list)
    {
        // Resolves each field name to its index once, so the per-row step works by position
        // instead of looking names up for every row.
        auto at = [&list](const char* field) { return list.fieldIndex(QLatin1String(field)); };
        id = at("ID");
        lastName = at("LASTNAME");
        firstName = at("FIRSTNAME");
        middleName = at("MIDDLENAME");
        dispositionId = at("DISPOSITIONID");
        street = at("NOSTREET");
        barangay = at("BARANGAY");
        city = at("CITY");
        province = at("PROVINCE");
        zip = at("ZIPCODE");
        transReason = at("TRANSREASON");
        admitted = at("DATETIMEADMITTED");
        discharged = at("DATETIMEDISCHARGED");
        disposition = at("DISPOSITION");
        address = at("ADRESS");
        patName = at("PATNAME");
        transYes = at("TRANSYES");
        transNo = at("TRANSNO");
        dischargeDate = at("DATE");
        admissionDate = at("ADMITTED");
        medAbsDischarge = at("MEDABSDISCHARGE");
        state = at("CF4POSTED");
    }

    // The names brw_IpdList declares as calculated; each must match one of the "Set" indexes
    // below, ADRESS spelled as the field is.
    static QStringList calculatedNames()
    {
        return {QStringLiteral("DISPOSITION"), QStringLiteral("ADRESS"),
                QStringLiteral("PATNAME"),     QStringLiteral("TRANSYES"),
                QStringLiteral("TRANSNO"),     QStringLiteral("DATE"),
                QStringLiteral("ADMITTED"),    QStringLiteral("MEDABSDISCHARGE"),
                QStringLiteral("CF4POSTED")};
    }

    // Read.
    int id = -1, lastName = -1, firstName = -1, middleName = -1, dispositionId = -1, street = -1,
        barangay = -1, city = -1, province = -1, zip = -1, transReason = -1, admitted = -1,
        discharged = -1;
    // Set.
    int disposition = -1, address = -1, patName = -1, transYes = -1, transNo = -1,
        dischargeDate = -1, admissionDate = -1, medAbsDischarge = -1, state = -1;
};

} // namespace

// Each registration passes the calculated names, the datasets the row step reads, an optional step
// run when the dataset opens, and the per-row step.
void Tdm_1::addCalculatedFields()
{
    // Found once per opening, as the list computes its fields for every row.
    auto list = std::make_shared<ListColumns>();
    // The shared pointer is captured by both lambdas. The opening step therefore refreshes the
    // same ListColumns the row step reads, and the object outlives this method.
    brw_IpdList->setCalculatedFields(
        {ListColumns::calculatedNames(), {brw_ListState}, [this, list] { *list = ListColumns(*brw_IpdList); },
         [this, list](RowView& row) {
             const ListColumns& c = *list;
             auto text = [&row](int column) { return row.value(column).toString(); };
             // DISPOSITION is derived from DISPOSITIONID on every row, independent of the patient
             // form's disposition marks.
             row.set(c.disposition, dispositionWord(row.value(c.dispositionId)));
             row.set(c.address, listAddress(text(c.street), text(c.barangay), text(c.city),
                                            text(c.province), text(c.zip)));
             // Written as "LAST, FIRST MIDDLE". A null part becomes an empty string, so a missing
             // middle name leaves a trailing space.
             row.set(c.patName, text(c.lastName) + QStringLiteral(", ") + text(c.firstName) +
                                    QLatin1Char(' ') + text(c.middleName));
             // Unlike setTransferMarks, this trims TRANSREASON, so a reason of only spaces counts
             // as no transfer.
             if (!text(c.transReason).trimmed().isEmpty())
                 row.set(c.transYes, P);
             else
                 row.set(c.transNo, P);
             // An invalid or null datetime leaves DATE or ADMITTED unset. With no valid discharge,
             // MEDABSDISCHARGE reads STILL ADMITTED instead.
             const QDateTime discharged = row.value(c.discharged).toDateTime();
             const QDateTime admitted = row.value(c.admitted).toDateTime();
             if (discharged.isValid())
                 row.set(c.dischargeDate, discharged.date());
             if (admitted.isValid())
                 row.set(c.admissionDate, admitted.date());
             row.set(c.medAbsDischarge, discharged.isValid() ? dateText(discharged.date())
                                                             : QStringLiteral("STILL ADMITTED"));
             // CF4POSTED is set only while brw_ListState is open. The row's ID goes through
             // AdmissionId::fromValue, so a FLOAT ID is rounded before the state lookup.
             if (brw_ListState->isOpen())
                 row.set(c.state, stateLetter(listStates().of(AdmissionId::fromValue(row.value(c.id)))));
         }});

    // Ten box and initial fields plus 16 ADM and 16 DIS digit fields: 42 calculated names for
    // brw_Patient.
    QStringList patientFields{QStringLiteral("MI"),        QStringLiteral("TRANSYES"),
                              QStringLiteral("TRANSNO"),   QStringLiteral("SEXM"),
                              QStringLiteral("SEXF"),      QStringLiteral("IMPROVED"),
                              QStringLiteral("HAMA"),      QStringLiteral("EXPIRED"),
                              QStringLiteral("ABSCONDED"), QStringLiteral("TRANSFERRED")};
    patientFields << momentFields(QStringLiteral("ADM")) << momentFields(QStringLiteral("DIS"));
    brw_Patient->setCalculatedFields({patientFields, {}, {}, [](RowView& row) {
        // MI is the first character of the middle name followed by a period. An empty middle name
        // leaves MI unset.
        const QString middle = row.text(QStringLiteral("MIDDLENAME"));
        if (!middle.isEmpty())
            row.set(QStringLiteral("MI"), text::firstCharacters(middle, 1) + QLatin1Char('.'));
        setTransferMarks(row);
        row.set(QStringLiteral("SEXM"), sexMark(row, "MALE"));
        row.set(QStringLiteral("SEXF"), sexMark(row, "FEMALE"));
        // The admission digits are set only for a valid admission datetime. The discharge digits
        // and the disposition mark are set only for a valid discharge datetime, so a patient still
        // admitted gets no disposition box.
        const QDateTime admitted = row.value(QStringLiteral("DATETIMEADMITTED")).toDateTime();
        if (admitted.isValid())
            setMomentDigits(row, QStringLiteral("ADM"), admitted);
        const QDateTime discharged = row.value(QStringLiteral("DATETIMEDISCHARGED")).toDateTime();
        if (discharged.isValid()) {
            setMomentDigits(row, QStringLiteral("DIS"), discharged);
            setDispositionMark(row);
        }
    }});

    // ADDRESS plus ACC1 to ACC9, one box per character of the accreditation number.
    QStringList hciFields{QStringLiteral("ADDRESS")};
    for (int i = 1; i <= 9; ++i)
        hciFields << QStringLiteral("ACC%1").arg(i);
    brw_HCI->setCalculatedFields({hciFields, {}, {}, [](RowView& row) {
        row.set(QStringLiteral("ADDRESS"), printAddressOf(row));
        const QVariant number = row.value(QStringLiteral("PHICACCREDITATIONNO"));
        // A null number returns after ADDRESS is set, leaving all nine ACC boxes unset.
        if (number.isNull())
            return;
        // Each box takes one character of the number's text. A shorter text leaves the remaining
        // boxes unset; characters past the ninth are dropped.
        const QString digits = number.toString();
        for (int i = 1; i <= 9 && i <= digits.size(); ++i)
            row.set(QStringLiteral("ACC%1").arg(i), digits.mid(i - 1, 1));
    }});

    qry_HospRec->setCalculatedFields(
        {{QStringLiteral("ADDRESS"), QStringLiteral("GENDER")}, {}, {}, [](RowView& row) {
             row.set(QStringLiteral("ADDRESS"), printAddressOf(row));
             // GENDER is M or F only for an exact MALE or FEMALE; any other SEX gives an empty
             // string.
             const QString sex = row.text(QStringLiteral("SEX"));
             row.set(QStringLiteral("GENDER"), sex == QLatin1String("MALE")     ? QStringLiteral("M")
                                               : sex == QLatin1String("FEMALE") ? QStringLiteral("F")
                                                                                : QString());
         }});

    qry_RFA->setCalculatedFields({{QStringLiteral("OBGYN_NAY")}, {}, {}, [](RowView& row) {
        // The OBGYN_NAY box is ticked only when OBAPPLICABLE is exactly "Y"; otherwise it is left
        // unset.
        if (row.text(QStringLiteral("OBAPPLICABLE")) == QLatin1String("Y"))
            row.set(QStringLiteral("OBGYN_NAY"), P);
    }});

    // The creator's name comes from the qry_User rows loaded at the time. This dataset reads
    // CREATEDBYID, while the PCR below reads CREATEDBY.
    qry_DisSum->setCalculatedFields({{QStringLiteral("CREATEDBYNAME")}, {qry_User}, {}, [this](RowView& row) {
        row.set(QStringLiteral("CREATEDBYNAME"),
                loadedName(*qry_User, row.value(QStringLiteral("CREATEDBYID"))));
    }});
    qry_PCR->setCalculatedFields({{QStringLiteral("CREATEDBYNAME")}, {qry_User}, {}, [this](RowView& row) {
        row.set(QStringLiteral("CREATEDBYNAME"),
                loadedName(*qry_User, row.value(QStringLiteral("CREATEDBY"))));
    }});

    // The order list names the requesting physician and the creator. Creators
    // are looked up among every active account, not only the signed-in user.
    qry_DocOrder->setCalculatedFields(
        {{QStringLiteral("ORDEREDBYNAME"), QStringLiteral("CREATEDBYNAME")}, {brw_DR, qry_User}, {}, [this](RowView& row) {
             // ORDERREQUESTEDBY is looked up in brw_DR and CREATEDBY in qry_User. Either one not
             // found gives a null name.
             row.set(QStringLiteral("ORDEREDBYNAME"),
                     loadedName(*brw_DR, row.value(QStringLiteral("ORDERREQUESTEDBY"))));
             row.set(QStringLiteral("CREATEDBYNAME"),
                     loadedName(*qry_User, row.value(QStringLiteral("CREATEDBY"))));
         }});

    qry_MedAbs->setCalculatedFields({{QStringLiteral("DATE")}, {}, {}, [this](RowView& row) {
        // A row with no CREATEDDATETIME shows medAbsToday_ as its date instead.
        const QVariant created = row.value(QStringLiteral("CREATEDDATETIME"));
        row.set(QStringLiteral("DATE"), created.isNull() ? medAbsToday_ : created.toDateTime().date());
    }});

    qry_User->setCalculatedFields({{QStringLiteral("ISDOCTOR")}, {}, {}, [](RowView& row) {
        const QVariant pfid = row.value(QStringLiteral("PFID"));
        // ISDOCTOR is true only for a non-null PFID of at least 1; a PFID of 0 or below gives
        // false.
        row.set(QStringLiteral("ISDOCTOR"), !pfid.isNull() && pfid.toLongLong() >= 1);
    }});

    tb_Drugs->setCalculatedFields(
        {{QStringLiteral("DQTY"), QStringLiteral("TOTALCOST"), QStringLiteral("DOSAGEDESC")}, {}, {},
         [](RowView& row) {
             const QVariant qty = row.value(QStringLiteral("QTY"));
             // A null QTY leaves q empty, so DQTY starts with a space, as in " TABLET(s)".
             const QString q = qty.isNull() ? QString() : shortestDecimal(qty.toDouble());
             const QString form = row.value(QStringLiteral("FORMDESCRIPTION")).toString();
             const QString dqty = q + QLatin1Char(' ') + form + QStringLiteral("(s)");
             row.set(QStringLiteral("DQTY"), dqty);
             // The "Php " prefix stays outside upperAscii, but everything inside is upper-cased,
             // so "x" and "(s)" print as "X" and "(S)". With q "2" and form TABLET the text reads
             // "Php <TOTAL> (P<COST> X 2 TABLET(S))".
             row.set(QStringLiteral("TOTALCOST"),
                     QStringLiteral("Php ") +
                         upperAscii(amountText(row.value(QStringLiteral("TOTAL")).toDouble()) +
                                    QStringLiteral(" (P") +
                                    amountText(row.value(QStringLiteral("COST")).toDouble()) +
                                    QStringLiteral(" x ") + q + QLatin1Char(' ') + form +
                                    QStringLiteral("(s)") + QLatin1Char(')')));
             // DOSAGEDESC joins DQTY, DOSAGE, FREQ and ROUTE with commas and upper-cases the
             // result. A null part leaves an empty gap between two commas.
             row.set(QStringLiteral("DOSAGEDESC"),
                     upperAscii(dqty + QStringLiteral(", ") + row.value(QStringLiteral("DOSAGE")).toString() +
                                QStringLiteral(", ") + row.value(QStringLiteral("FREQ")).toString() +
                                QStringLiteral(", ") + row.value(QStringLiteral("ROUTE")).toString()));
         }});
}

} // namespace kiv
