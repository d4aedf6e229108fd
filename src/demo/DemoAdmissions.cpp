/*
 * Generates demo admissions and writes each one into the hospital tables: the admission record,
 * room stays, physician records, pharmacy sales and returns, the clinical summary with vitals,
 * doctor's orders and the drug record. AdmissionWriter first plans an Admission from seeded random
 * draws (condition, times, patient, cancellation, disposition, summary state) and then writes its
 * tables in a fixed order. The pharmacy's Dispensed tallies feed the drug record, and the ward
 * room chosen first goes into the admission row written last. Ids come from per-table counters and
 * from the admission's index, and every draw happens in a fixed order, so one seed always yields
 * one sequence of rows.
 */
#include "demo/DemoAdmissions.h"

#include "demo/DemoSupport.h"
#include "data/Cf4Items.h"
#include "data/Schema.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace kiv::demo {

namespace {

// Who does what on the wards.
const std::vector<UserId> summaryAuthors = {Doctor, Nurse, WardNurse, Internist, Obstetrician};
// Users who act as physicians: the summary's KIVID and KIVNAME, and the writers and validators of
// doctor's orders.
const std::vector<UserId> physicianUsers = {Doctor, Internist, Obstetrician};
// Users who post summaries; one is picked as postedBy of each posted or unposted summary.
const std::vector<UserId> posters = {Admin, Doctor, Obstetrician};
// One of these is written as GENERATEDBY on every drug row of an admission.
const std::vector<UserId> drugRecordSavers = {Doctor, Pharma, Nurse};

// How often each disposition closes an admission, in the order of their ids;
// only newborns go home as well babies.
const std::vector<int> dispositionWeights = {30, 4, 6, 1, 4, 45, 3, 0, 3};

// Stored as JOBTITLEID in HIS_PFRECORD; writePhysicianRecords writes an Attending row for every
// admission and the others by chance or by service.
enum JobTitle { Attending = 1, Admitting = 2, Surgeon = 3, Anesthesiologist = 4, CoManaging = 5 };

// Sales-line categories of the hospital system: medicines and supplies.
constexpr int medicineCharge = 4;
// Written as SOAID on sale lines; return lines only ever carry medicineCharge.
constexpr int supplyCharge = 5;

// An admission's id is this plus its index, so ids rise with the index and, through planTimes,
// with the admission time.
constexpr qint64 firstAdmissionId = 10001;

// None writes no HIS_PHICCF4 row and no orders; Unposted is a summary that was posted and then
// unposted, and it keeps who posted it and when.
enum class Summary { None, Draft, Posted, Unposted };

// What the hospital knows about one admission before its rows are written.
struct Admission {
    qint64 id = 0;
    QDateTime admitted;
    QDateTime discharged; // null while still admitted
    const Condition* condition = nullptr;
    std::vector<const Comorbidity*> comorbidities;
    bool female = false;
    int age = 0;
    QDate birth;
    qint64 attending = 0;
    // The admission's CANCELLED value: a yesNo flag, or null for the one admission whose flag was
    // never set; only "N" lets planSummary give it a summary.
    QVariant cancelled;
    int disposition = 0; // 0 while still admitted
    Summary summary = Summary::None;
    QVariant draftPosted;  // CF4POSTED of a draft: "N" or null
    int draftProgress = 0; // how far a draft has been filled in, 0 to 3
    // When the summary was posted; set only for Posted and Unposted, which are always discharged.
    QDateTime posted;
    UserId postedBy = Admin;

    bool isDischarged() const { return discharged.isValid(); }
    bool wasPosted() const { return summary == Summary::Posted || summary == Summary::Unposted; }
    // Complete summaries get the examination, vitals, every order and the discharge order; a draft
    // counts only once it reaches stage 3.
    bool isComplete() const { return wasPosted() || draftProgress == 3; }
    QVariant hospitalRecordNumber() const { return double(id); } // documents keep it as a float
};

// A medicine charged to an admission: what its drug record is generated from.
struct Dispensed {
    // Index into medicines() and, in parallel, into reference_.stock.
    int medicine;
    // Quantity on slips that are not cancelled and have transaction type 1 or 2; the drug record's
    // QTY is sold less returned.
    int sold = 0;
    int returned = 0;
};

// The HIS_PHICCF4 column list: the fixed columns, then one per past-history item, the signs and
// symptoms, and each exam box of every system in the form's order, built from the same item lists
// that the row builders below take their column names from.
QStringList summaryColumns()
{
    QStringList list = columns(
        "ID HOSPITALRECORDID CREATEDBY CREATEDDATETIME UPDATEDBY UPDATEDDATETIME CF4POSTED "
        "CF4POSTEDBY CF4POSTEDDATETIME UNPOSTREMARKS KIVID KIVNAME RECORDHOLDERID RECORDHOLDERNAME "
        "RECORDHOLDERIP RECORDHOLDERTIME OBAPPLICABLE HISTORYOFPRESENTILLNESS PERTINENTMEDHISTORY "
        "PMH_OTHERS PMH_OTHERSTEXT GRAVIDITY PARITY FULLTERM PREMATURE ABORTION LIVING LMP "
        "PAIN_SITE PAINOTH PERTINENT_OTHERS_STATE SYSTOLIC DIALOTIC SYSTOLICBP DIASTOLICBP VITALHR "
        "VITALRR VITALTEMP NB");
    for (const PastHistoryItem& item : pastHistoryItems())
        list << item.column;
    list << schema::signsAndSymptomsColumns();
    for (int system : cf4SystemOrder)
        for (const ExamItem& box : examSystem(system).boxes())
            list << box.column;
    return list;
}

// The tables written for every admission, each through its own prepared insert.
struct AdmissionTables {
    // Each writer is given its table and the full list of columns its rows may name; rows later
    // give their values by column name.
    explicit AdmissionTables(Database& db)
        : admissions(db, "HIS_HOSPITALRECORD",
                     columns("ID LASTNAME FIRSTNAME MIDDLENAME SUFFIX DATETIMEADMITTED "
                             "DATETIMEDISCHARGED ADMISSIONTYPE CASENO ADMITINGDIAGNOSIS "
                             "PRINCIPALDIAGNOSIS CHIEFCOMPLAINT ATNDGPHYSNAME NURSE AGE AGEYY DOB "
                             "SEX OCCUPATION NOSTREET BARANGAY CITY PROVINCE ZIPCODE DISPOSITIONID "
                             "NAMEREFHCI TRANSREASON PHICCLASSID PHICCLASSID2 PHICIDNO PHICPATIDNO "
                             "ROOMNAME CANCELLED CF4POSTED CF4POSTEDBY CF4POSTEDDATETIME"))
        , physicians(db, "HIS_PFRECORD",
                     columns("ID HOSPITALRECORDID PHYSICIANSLISTID DRNAME JOBTITLEID"))
        , rooms(db, "HIS_ROOMRECORD", columns("ID HOSPITALRECORDID ROOMLISTID"))
        , sales(db, "HIS_SALES", columns("ID SALESDATE REFID TRANSTYPEID CANCELLED"))
        , saleLines(db, "HIS_SALESDETAIL",
                    columns("ID HEADERID ITEMINVID QTY PRICE AMOUNT DESCRIPTION FREQ FREQID SOAID"))
        , returns(db, "HIS_SALESRETURN", columns("ID RETURNDATE REFID CANCELLED"))
        , returnLines(db, "HIS_SALESRETURNDETAIL",
                      columns("ID HEADERID ITEMINVID QTY PRICE AMOUNT SOAID"))
        , summaries(db, "HIS_PHICCF4", summaryColumns())
        , orders(db, "HIS_DOCTORSORDER",
                 columns("ID HOSPITALRECNO CANCELLED CREATEDBY CREATEDDATETIME CANCELLEDBY "
                         "CANCELLEDDATETIME ORDERTYPE ORDERVALIDATEBY ORDERVALIDATEDDATETIME "
                         "DATEORDERED ORDERREQUESTEDBY VALIDATE DOCTORSORDER STATUS EXCLUDE"))
        , drugs(db, "HIS_PHICDRUGS",
                columns("ID HOSPID QTY DOSSAGE FREQUENCYID ROUTEID FREQNAME ROUTENAME COST UNIT "
                        "STRENGTH FORM PACKAGE DRUGCODE GENERIC DRUGDESCRIPTION INVID "
                        "DATEGENERATED GENERATEDBY CANCELLED"))
        , vitals(db, "KIV_CF4VITALS", columns("ID HEIGHT WEIGHT CREATEDBY CREATEDDATETIME")) {}

    // Built in this declaration order, which the constructor's initialiser list follows.
    TableWriter admissions, physicians, rooms, sales, saleLines, returns, returnLines, summaries,
        orders, drugs, vitals;
};

// Formats tenths of a degree with one decimal place, e.g. 378 becomes "37.8".
QString vitalTemperature(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// Maps a route to the short form used in order texts, e.g. "ORAL" to "PO"; a route not in the
// table passes through unchanged.
QString routeAbbreviation(const QString& route)
{
    static const QHash<QString, QString> abbreviations = {
        {"ORAL", "PO"}, {"INTRAVENOUS", "IV"}, {"INTRAMUSCULAR", "IM"}, {"INHALATION", "VIA NEB"}};
    return abbreviations.value(route, route);
}

// Compares each C string by content through string_view, not by pointer, so equal column names
// from different literals match.
bool contains(const std::vector<const char*>& columns, std::string_view column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// Physician ids start at 1 and index the physicians() list from its first entry; the id must lie
// between 1 and the list's size.
const QString& physicianName(qint64 id)
{
    return physicians()[size_t(id) - 1].name;
}

// Plans and writes one admission after another; every random draw goes through random_, so the
// order of the calls below fixes what each seed produces.
class AdmissionWriter {
public:
    // count_ is at least 1, so planTimes never divides by zero; the weights are copied in
    // conditions() order, so the index weighted() returns maps back to a condition.
    AdmissionWriter(Database& db, const Reference& reference, const DemoOptions& options)
        : reference_(reference)
        , tables_(db)
        , random_(options.seed)
        , now_(wallClock(options.now))
        , count_(std::max(options.admissions, 1))
    {
        for (const Condition& c : conditions())
            conditionWeights_.push_back(c.weight);
    }

    // The pharmacy is written before the summary because the drug record needs the sold and
    // returned tallies; rooms come first because the admission row, written last, names the ward.
    void writeAll()
    {
        for (int index = 0; index < count_; ++index) {
            const Admission a = plan(index);
            const QString room = writeRoomStays(a);
            writePhysicianRecords(a);
            const std::vector<Dispensed> dispensed = writePharmacy(a);
            if (a.summary != Summary::None) {
                writeSummary(a);
                writeOrders(a);
                if (a.wasPosted())
                    writeDrugRecord(a, dispensed);
            }
            writeHospitalRecord(a, room);
        }
    }

private:
    Admission plan(int index);
    void planTimes(Admission& a, int index);
    void planPatient(Admission& a);
    int chooseAge(Patient patient);
    void planDisposition(Admission& a);
    void planSummary(Admission& a);
    qint64 choosePhysician(Service service)
    {
        return random_.pick(reference_.activePhysicians.at(service));
    }

    QString writeRoomStays(const Admission& a);
    void writePhysicianRecords(const Admission& a);
    std::vector<Dispensed> writePharmacy(const Admission& a);
    void writeSale(const Admission& a, int sale, int saleCount, std::vector<Dispensed>& dispensed);
    void writeSaleLine(qint64 sale, qint64 item, int qty, double price, const QString& description,
                       const QVariant& frequency, const QVariant& frequencyId, int charge);
    void writeReturn(const Admission& a, std::vector<Dispensed>& dispensed);
    void writeSummary(const Admission& a);
    void addHistory(const Admission& a, std::vector<Value>& row);
    void addSymptoms(const Admission& a, std::vector<Value>& row);
    void addExamination(const Admission& a, std::vector<Value>& row);
    void writeVitals(const Admission& a, UserId author, const QDateTime& updated);
    void addPosting(const Admission& a, UserId author, const QDateTime& updated,
                    std::vector<Value>& row);
    void writeOrders(const Admission& a);
    void writeOrder(const Admission& a, const QDateTime& ordered, const QString& text);
    void writeDrugRecord(const Admission& a, const std::vector<Dispensed>& dispensed);
    void writeHospitalRecord(const Admission& a, const QString& room);
    QString philHealthNumber();

    // A stay still in progress is treated as lasting up to now_.
    QDateTime stayEnd(const Admission& a) const { return a.isDischarged() ? a.discharged : now_; }

    const Reference& reference_;
    AdmissionTables tables_;
    Random random_;
    const QDateTime now_;
    const int count_;
    std::vector<int> conditionWeights_;
    // Dispositions already shown once by planDisposition, so that the first discharges cover all
    // of them.
    QSet<int> dispositionsUsed_;

    // Last id written per table; ids are pre-incremented, so each table starts at 1. Vitals take
    // the summary's id rather than a counter of their own.
    struct Counters {
        qint64 physician = 0, room = 0, sale = 0, saleLine = 0, salesReturn = 0, returnLine = 0,
               summary = 0, order = 0, drug = 0;
    } ids_;
};

// The draws happen in this order: condition, times, patient, cancellation, disposition, summary;
// the disposition and summary depend on the discharge and cancellation set before them.
Admission AdmissionWriter::plan(int index)
{
    Admission a;
    a.id = firstAdmissionId + index;
    a.condition = &conditions()[size_t(random_.weighted(conditionWeights_))];
    planTimes(a, index);
    planPatient(a);
    // Every demo of some size has a cancelled admission and one whose flag
    // was never set.
    const bool sized = count_ >= 8;
    // With 20 admissions, index 10 gets a null flag and index 5 is flagged cancelled; every other
    // index is cancelled with a 1% chance. Below eight admissions neither fixed case applies.
    if (sized && index == count_ / 2)
        a.cancelled = QVariant();
    else
        a.cancelled = yesNo((sized && index == count_ / 4) || random_.chance(1));
    planDisposition(a);
    planSummary(a);
    return a;
}

// Admissions fill the four months before `now` in order, so that the hospital
// record numbers ascend with the admission time. The recent ones are more
// often still on the ward.
void AdmissionWriter::planTimes(Admission& a, int index)
{
    // The window opens 120 days before now_'s date.
    const QDateTime start = wallClock(now_.date().addDays(-120));
    // The window in minutes, less 30, so that even the last slot plus its offset ends before now_.
    const qint64 span = start.secsTo(now_) / 60 - 30;
    // Kept at least 1 so that the offset draw between 0 and slot-1 always has a valid range.
    const int slot = int(std::max<qint64>(span / count_, 1));
    // Index i starts its slot at span*i/count_ minutes and adds an offset inside the slot; e.g. a
    // span of 172770 minutes and 100 admissions gives slots of 1727 minutes, and times rise with
    // the index.
    a.admitted = start.addSecs(60 * (span * index / count_ + random_.between(0, slot - 1)));

    const Condition& c = *a.condition;
    // One draw per statement: the order of operands is not fixed, that of
    // statements is, and the same seed must draw the same numbers everywhere.
    const int stayHours = random_.between(c.minStayHours, c.maxStayHours);
    // The stay in minutes: whole hours from the condition's range plus 0 to 59 minutes.
    const int stayMinutes = stayHours * 60 + random_.between(0, 59);
    const QDateTime discharge = a.admitted.addSecs(60 * stayMinutes);
    const qint64 daysAgo = a.admitted.daysTo(now_);
    // Admitted under 14 days ago: 50% are still on the ward; 14 to 44 days: 16%; older: 6%.
    const int stillAdmittedPercent = daysAgo < 14 ? 50 : daysAgo < 45 ? 16 : 6;
    // A discharge time that would fall after now_ always leaves the patient admitted.
    if (discharge < now_ && !random_.chance(stillAdmittedPercent))
        a.discharged = discharge;
}

int AdmissionWriter::chooseAge(Patient patient)
{
    switch (patient) {
    case Patient::Newborn:
        return 0;
    case Patient::Child:
        return random_.between(1, 14);
    case Patient::Mother:
        return random_.between(17, 42);
    case Patient::Elderly:
        return random_.between(40, 88);
    case Patient::Adult:
        return random_.between(18, 85);
    case Patient::Anyone:
        break;
    }
    // Anyone is a child (1 to 14) one time in five, otherwise aged 15 to 85.
    return random_.chance(20) ? random_.between(1, 14) : random_.between(15, 85);
}

void AdmissionWriter::planPatient(Admission& a)
{
    const Condition& c = *a.condition;
    a.age = chooseAge(c.patient);
    // Mothers are always female; everyone else is female half the time.
    a.female = c.patient == Patient::Mother || random_.chance(50);
    const QDate day = a.admitted.date();
    // Newborns are born on the admission day; a patient of 30 is born 30 years before admission
    // and up to 364 days earlier still, so the age holds on the admission day.
    a.birth = a.age == 0 ? day : day.addYears(-a.age).addDays(-random_.between(0, 364));

    // Under-15 medicine patients get a pediatrics physician as attending.
    const bool pediatric = a.age < 15 && c.service == Service::Medicine;
    a.attending = choosePhysician(pediatric ? Service::Pediatrics : c.service);
    // Patients of 40 or over who are not mothers draw each comorbidity independently at 12%, kept
    // in comorbidities() order.
    if (a.age >= 40 && c.patient != Patient::Mother)
        for (const Comorbidity& extra : comorbidities())
            if (random_.chance(12))
                a.comorbidities.push_back(&extra);
}

void AdmissionWriter::planDisposition(Admission& a)
{
    // Still-admitted patients keep disposition 0.
    if (!a.isDischarged())
        return;
    if (a.condition->patient == Patient::Newborn) {
        a.disposition = wellBaby;
        return;
    }
    // The first discharges of every demo show each of the other dispositions once.
    for (int d = 1; d <= int(dispositionNames().size()); ++d)
        if (d != wellBaby && !dispositionsUsed_.contains(d)) {
            dispositionsUsed_.insert(d);
            a.disposition = d;
            return;
        }
    // weighted() returns a zero-based index into dispositionWeights; adding one gives the
    // disposition id.
    a.disposition = random_.weighted(dispositionWeights) + 1;
}

// About 40% of the valid admissions have no summary yet; only discharged
// patients have posted ones, some of which were unposted again.
void AdmissionWriter::planSummary(Admission& a)
{
    // Only admissions whose CANCELLED is exactly "N" can have a summary, so the cancelled one and
    // the null one never do; of the rest, 40% have none.
    if (a.cancelled != QVariant(QStringLiteral("N")) || random_.chance(40))
        return;
    // Discharged patients are posted 58% of the time; still-admitted ones always get a draft.
    a.summary = a.isDischarged() && random_.chance(58) ? Summary::Posted : Summary::Draft;
    // A discharged draft becomes Unposted 8% of the time, so roughly 8% of 42% of discharged
    // summaries end up unposted.
    if (a.summary == Summary::Draft && a.isDischarged() && random_.chance(8))
        a.summary = Summary::Unposted;
    if (a.wasPosted()) {
        // Posted 30 minutes to two days after discharge, but never later than now_.
        a.posted = atMost(a.discharged.addSecs(60 * random_.between(30, 2880)), now_);
        a.postedBy = random_.pick(posters);
    } else {
        // A draft's CF4POSTED is "N" 80% of the time and null otherwise.
        a.draftPosted = random_.chance(80) ? QVariant(QStringLiteral("N")) : QVariant();
        // Progress 0 has no history; 1 adds the history; 2 adds symptoms; 3 counts as complete.
        a.draftProgress = random_.between(0, 3);
    }
}

// Emergency patients pass through the emergency room before their ward.
QString AdmissionWriter::writeRoomStays(const Admission& a)
{
    const Condition& c = *a.condition;
    const Rooms& rooms = reference_.rooms;
    std::vector<qint64> stays;
    // An ER admission type puts an emergency-room stay first.
    if (c.admissionTypes.contains(QStringLiteral("ER")))
        stays.push_back(rooms.emergency);
    if (c.patient == Patient::Newborn)
        stays.push_back(rooms.nursery);
    else if (random_.chance(25))
        stays.push_back(random_.pick(rooms.privateRooms));
    else if (c.patient == Patient::Mother)
        stays.push_back(random_.pick(rooms.obstetric));
    else if (a.age < 15)
        stays.push_back(random_.pick(rooms.pediatric));
    else
        stays.push_back(random_.pick(a.female ? rooms.female : rooms.male));
    // Each stay is its own HIS_ROOMRECORD row with its own id.
    for (qint64 room : stays)
        tables_.rooms.write(
            {{"ID", ++ids_.room}, {"HOSPITALRECORDID", a.id}, {"ROOMLISTID", room}});
    // The ward is always the last stay, since exactly one ward branch runs; its name becomes the
    // admission's ROOMNAME, not the emergency room.
    return reference_.roomNames.value(stays.back());
}

void AdmissionWriter::writePhysicianRecords(const Admission& a)
{
    // Writes one HIS_PFRECORD row with the physician's listed name and the job title's number.
    const auto record = [&](qint64 physician, JobTitle title) {
        tables_.physicians.write({{"ID", ++ids_.physician},
                                  {"HOSPITALRECORDID", a.id},
                                  {"PHYSICIANSLISTID", physician},
                                  {"DRNAME", physicianName(physician)},
                                  {"JOBTITLEID", int(title)}});
    };
    record(a.attending, Attending);
    // 40% of admissions also record the attending as the admitting physician.
    if (random_.chance(40))
        record(a.attending, Admitting);
    // Surgical conditions, and the one case code tested here, record the attending as surgeon and
    // add an anesthesiologist.
    if (a.condition->service == Service::Surgery || a.condition->caseCode == "59514") {
        record(a.attending, Surgeon);
        record(choosePhysician(Service::Anesthesia), Anesthesiologist);
    }
    // Patients of 15 or over get a co-managing internist 20% of the time; no row is written if the
    // draw is the attending himself, so no physician is listed twice in that role.
    if (a.age >= 15 && random_.chance(20)) {
        const qint64 internist = choosePhysician(Service::Medicine);
        if (internist != a.attending)
            record(internist, CoManaging);
    }
}

std::vector<Dispensed> AdmissionWriter::writePharmacy(const Admission& a)
{
    std::vector<Dispensed> dispensed;
    // One tally per medicine key of the condition, starting at zero sold and returned.
    for (const QString& key : a.condition->medicines)
        dispensed.push_back({reference_.medicine(key)});
    // Without medicines no slips or returns are written at all, supplies included.
    if (dispensed.empty())
        return dispensed;
    // Whole days of stay, rounded up, at least 1; e.g. a 50-hour stay is 3 days.
    const int days = std::max(1, int(std::ceil(a.admitted.secsTo(stayEnd(a)) / 86400.0)));
    // One slip plus one per two days, at most four: 3 days gives 2 slips, 7 days gives 4.
    const int saleCount = std::min(1 + days / 2, 4);
    for (int sale = 0; sale < saleCount; ++sale)
        writeSale(a, sale, saleCount, dispensed);
    // One admission in ten has a return, though writeReturn may still write nothing.
    if (random_.chance(10))
        writeReturn(a, dispensed);
    return dispensed;
}

// One pharmacy charge slip: the medicines for the next days, and supplies on
// the first slip. Cancelled slips and other kinds of transaction never reach
// the drug record.
void AdmissionWriter::writeSale(const Admission& a, int sale, int saleCount,
                                std::vector<Dispensed>& dispensed)
{
    const qint64 stayMinutes = a.admitted.secsTo(stayEnd(a)) / 60;
    // Slip n falls n/saleCount of the way into the stay plus 20 to 90 minutes; e.g. in a
    // 2880-minute stay with 2 slips the second falls at 1440 minutes plus the offset.
    const qint64 offset = stayMinutes * sale / saleCount + random_.between(20, 90);
    // Transaction types 1, 2 and 3 weighted 70, 27 and 3.
    const int type = random_.weighted({70, 27, 3}) + 1;
    const bool cancelled = random_.chance(3);
    const qint64 saleId = ++ids_.sale;
    // A slip is never dated after now_.
    tables_.sales.write({{"ID", saleId},
                         {"SALESDATE", atMost(a.admitted.addSecs(60 * offset), now_)},
                         {"REFID", a.id},
                         {"TRANSTYPEID", type},
                         {"CANCELLED", yesNo(cancelled)}});

    // Days each slip covers: the stay's days divided among the slips, rounded up, at least 1; e.g.
    // 2880 minutes over 2 slips is 1 day.
    const int days = std::max(1, int(std::ceil(stayMinutes / 1440.0 / saleCount)));
    for (Dispensed& d : dispensed) {
        const Medicine& m = medicines()[size_t(d.medicine)];
        // Later slips carry only medicines taken per day, each skipped 40% of the time; a medicine
        // with perDay 0 is sold once, on the first slip.
        if (sale > 0 && (m.perDay == 0 || random_.chance(40)))
            continue;
        // e.g. 3 a day over 2 days is 6; a perDay 0 medicine is 1.
        const int qty = m.perDay == 0 ? 1 : m.perDay * days;
        const StockItem& item = reference_.stock[size_t(d.medicine)];
        // The pharmacy leaves the frequency out now and then.
        const bool withFrequency = random_.chance(85);
        // The inventory pick is the only draw among these arguments, so their unspecified
        // evaluation order cannot change the sequence of draws.
        writeSaleLine(saleId, random_.pick(item.inventoryIds), qty, m.price, m.description(),
                      withFrequency ? QVariant(m.frequency) : QVariant(),
                      withFrequency ? QVariant(item.frequencyId) : QVariant(), medicineCharge);
        // Only live slips of type 1 or 2 count toward the drug record; type 3 and cancelled slips
        // still get their lines.
        if (!cancelled && type <= 2)
            d.sold += qty;
    }
    // The first slip gets 1 or 2 supply lines; later slips get none.
    for (int n = sale == 0 ? random_.between(1, 2) : 0; n > 0; --n) {
        // supplies() and reference_.supplyInventory are indexed alike.
        const size_t s = size_t(random_.between(0, int(supplies().size()) - 1));
        writeSaleLine(saleId, reference_.supplyInventory[s], random_.between(1, 3),
                      supplies()[s].price, supplies()[s].description, {}, {}, supplyCharge);
    }
}

void AdmissionWriter::writeSaleLine(qint64 sale, qint64 item, int qty, double price,
                                    const QString& description, const QVariant& frequency,
                                    const QVariant& frequencyId, int charge)
{
    // AMOUNT is qty times price; the description is cut to its first 50 UTF-16 units.
    tables_.saleLines.write({{"ID", ++ids_.saleLine},
                             {"HEADERID", sale},
                             {"ITEMINVID", item},
                             {"QTY", qty},
                             {"PRICE", price},
                             {"AMOUNT", qty * price},
                             {"DESCRIPTION", description.left(50)},
                             {"FREQ", frequency},
                             {"FREQID", frequencyId},
                             {"SOAID", charge}});
}

// Unused medicine taken back by the pharmacy before the patient leaves.
void AdmissionWriter::writeReturn(const Admission& a, std::vector<Dispensed>& dispensed)
{
    // One medicine is picked at random; if fewer than 2 were sold, the return is dropped and
    // nothing is drawn or written.
    Dispensed& d = random_.pick(dispensed);
    if (d.sold < 2)
        return;
    const Medicine& m = medicines()[size_t(d.medicine)];
    // Up to half the quantity sold, e.g. 9 sold allows a return of 1 to 4, so the net quantity
    // stays positive.
    const int qty = random_.between(1, d.sold / 2);
    const bool cancelled = random_.chance(10);
    const qint64 returnId = ++ids_.salesReturn;
    // Dated 1 to 4 hours before the stay's end, or before now_ for a patient still on the ward.
    tables_.returns.write({{"ID", returnId},
                           {"RETURNDATE", stayEnd(a).addSecs(-60 * random_.between(60, 240))},
                           {"REFID", a.id},
                           {"CANCELLED", yesNo(cancelled)}});
    tables_.returnLines.write(
        {{"ID", ++ids_.returnLine},
         {"HEADERID", returnId},
         {"ITEMINVID", reference_.stock[size_t(d.medicine)].inventoryIds.front()},
         {"QTY", qty},
         {"PRICE", m.price},
         {"AMOUNT", qty * m.price},
         {"SOAID", medicineCharge}});
    // A cancelled return is written but does not reduce the net quantity.
    if (!cancelled)
        d.returned += qty;
}

// The clinical summary, filled page by page as far as the admission has got:
// a posted one completely, a draft partly.
void AdmissionWriter::writeSummary(const Admission& a)
{
    const UserId author = random_.pick(summaryAuthors);
    const QDateTime created = atMost(a.admitted.addSecs(60 * random_.between(30, 720)), now_);
    // A posted summary was last updated one minute before posting; a draft 10 to 900 minutes after
    // creation, but not after the stay's end.
    const QDateTime updated =
        a.wasPosted() ? a.posted.addSecs(-60)
                      : atMost(created.addSecs(60 * random_.between(10, 900)), stayEnd(a));
    // Every posted summary and any draft past stage 0 has its history taken.
    const bool historyTaken = a.wasPosted() || a.draftProgress > 0;
    // A new summary starts with the OB/GYN history marked as not applicable.
    const bool obHistory = historyTaken && a.condition->patient == Patient::Mother;
    std::vector<Value> row = {{"ID", ++ids_.summary},
                              {"HOSPITALRECORDID", a.hospitalRecordNumber()},
                              {"CREATEDBY", qint64(author)},
                              {"CREATEDDATETIME", created},
                              {"OBAPPLICABLE", yesNo(!obHistory)}};
    // Who updated it and the physician on it are set only once the history has been filled in.
    if (historyTaken) {
        const UserId physician = random_.pick(physicianUsers);
        row.insert(row.end(), {{"UPDATEDBY", qint64(author)},
                               {"UPDATEDDATETIME", updated},
                               {"KIVID", qint64(physician)},
                               {"KIVNAME", userName(physician)}});
        addHistory(a, row);
    }
    // Symptoms from stage 2, or on any posted summary.
    if (a.wasPosted() || a.draftProgress > 1)
        addSymptoms(a, row);
    if (a.isComplete())
        addExamination(a, row);
    // Newborns get no medicines: their summary says so on the drugs page.
    if (a.isComplete() && a.condition->medicines.isEmpty())
        row.push_back({"NB", "Y"});
    // Always reached with a summary other than None, since writeAll calls writeSummary only then.
    addPosting(a, author, updated, row);
    tables_.summaries.write(row);
    // Written after the summary row because it reuses the summary's id.
    if (a.isComplete())
        writeVitals(a, author, updated);
}

// Height and weight for the age, varied by the admission's number so that the
// rest of the hospital comes out as before. One complete summary in seventeen
// has none: the ward forgot to measure.
void AdmissionWriter::writeVitals(const Admission& a, UserId author, const QDateTime& updated) {
    // Admission ids divisible by 17 get no vitals.
    if (a.id % 17 == 0)
        return;
    // Taken from the id rather than from random_, so these values take no draw from the seed's
    // sequence.
    const int spread = int(a.id % 7); // 0 to 6
    double height = 0;
    double weight = 0;
    if (a.condition->patient == Patient::Newborn) {
        height = 47 + spread;
        weight = 2.6 + 0.2 * spread;
    } else if (a.age < 15) {
        // e.g. a child of 5 with spread 3: height 76+30+3 = 109, weight 10+13+1.5 = 24.5.
        height = 76 + 6 * a.age + spread;
        weight = 10 + 2.6 * a.age + spread / 2.0;
    } else {
        // e.g. a man with spread 2: height 165.0, weight 66.0.
        height = (a.female ? 150 : 160) + 2.5 * spread;
        weight = (a.female ? 48 : 58) + 4 * spread;
    }
    // ID equals the id just given to the summary, pairing the vitals with it.
    tables_.vitals.write({{"ID", ids_.summary},
                          {"HEIGHT", QString::number(height, 'f', 1)},
                          {"WEIGHT", QString::number(weight, 'f', 1)},
                          {"CREATEDBY", qint64(author)},
                          {"CREATEDDATETIME", updated}});
}

// Reason for admission: the history of present illness, the past history
// composed as the editor composes it, and the OB history of mothers.
void AdmissionWriter::addHistory(const Admission& a, std::vector<Value>& row)
{
    const Condition& c = *a.condition;
    row.push_back({"HISTORYOFPRESENTILLNESS", c.history});
    // The condition's own ticked items plus one per comorbidity.
    std::vector<const char*> ticked = c.pastHistory;
    for (const Comorbidity* extra : a.comorbidities)
        ticked.push_back(extra->pastHistory);
    QString composed;
    // Items are taken in pastHistoryItems() order; each ticked one sets its column to Y and adds
    // its text with a trailing "; ", e.g. two items give "A; B; ".
    for (const PastHistoryItem& item : pastHistoryItems())
        if (contains(ticked, item.column)) {
            row.push_back({item.column, "Y"});
            composed += QLatin1String(item.text) + QStringLiteral("; ");
        }
    // With nothing ticked, the others box carries NO KNOWN ILLNESS, and the pertinent history
    // repeats it.
    if (composed.isEmpty()) {
        composed = QStringLiteral("NO KNOWN ILLNESS");
        row.insert(row.end(), {{"PMH_OTHERS", "Y"}, {"PMH_OTHERSTEXT", composed}});
    }
    row.push_back({"PERTINENTMEDHISTORY", composed});

    if (c.patient == Patient::Mother) {
        // Gravidity 1 to 5; parity, full term and living children all equal the earlier
        // pregnancies, e.g. G3 gives 2 each, with no premature births or abortions.
        const int gravidity = random_.between(1, 5);
        const QString earlier = QString::number(gravidity - 1);
        // Last menstrual period 266 to 280 days before admission.
        const QDate lmp = a.admitted.date().addDays(-random_.between(266, 280));
        row.insert(row.end(), {{"GRAVIDITY", QString::number(gravidity)},
                               {"PARITY", earlier},
                               {"FULLTERM", earlier},
                               {"PREMATURE", "0"},
                               {"ABORTION", "0"},
                               {"LIVING", earlier},
                               {"LMP", wallClock(lmp)}});
    }
}

void AdmissionWriter::addSymptoms(const Admission& a, std::vector<Value>& row)
{
    const Condition& c = *a.condition;
    // Each of the condition's symptom columns is set to Y.
    for (const char* symptom : c.symptoms)
        row.push_back({symptom, "Y"});
    if (!c.painSite.isEmpty())
        row.insert(row.end(), {{"PAIN_SITE", c.painSite}, {"PAINOTH", c.painSite}});
    if (!c.otherSymptoms.isEmpty())
        row.push_back({"PERTINENT_OTHERS_STATE", c.otherSymptoms});
}

// Vital signs and the eight systems: the condition's finding in its system,
// the normal item in the others. A draft has examined the first page only.
void AdmissionWriter::addExamination(const Admission& a, std::vector<Value>& row)
{
    const Condition& c = *a.condition;
    const bool newborn = c.patient == Patient::Newborn;
    // Hypertension is read from the condition's own past history only, not from comorbidities.
    const bool hypertensive = contains(c.pastHistory, "PMH_HIGHBLOOD");
    // Pressures are multiples of 10: systolic 160 to 200 when hypertensive, 100 to 130 otherwise,
    // diastolic 90 to 110 or 60 to 80; newborns get 60 over 40 with no draw.
    const QString systolic = QString::number(
        newborn ? 60 : (hypertensive ? random_.between(16, 20) : random_.between(10, 13)) * 10);
    const QString diastolic = QString::number(
        newborn ? 40 : (hypertensive ? random_.between(9, 11) : random_.between(6, 8)) * 10);
    const int heartRate = newborn ? random_.between(120, 150) : random_.between(72, 110);
    const int breathing = newborn ? random_.between(40, 56) : random_.between(18, 26);
    // In tenths of a degree: 37.8 to 39.5 with fever, 36.3 to 37.4 without.
    const int temperature = c.fever ? random_.between(378, 395) : random_.between(363, 374);
    // Each pressure is written under two pairs of column names.
    row.insert(row.end(), {{"SYSTOLIC", systolic},
                           {"DIALOTIC", diastolic},
                           {"SYSTOLICBP", systolic},
                           {"DIASTOLICBP", diastolic},
                           {"VITALHR", QString::number(heartRate)},
                           {"VITALRR", QString::number(breathing)},
                           {"VITALTEMP", vitalTemperature(temperature)}});
    // A draft has the first half of the systems examined, in the form's order.
    const size_t examined = a.wasPosted() ? cf4SystemOrder.size() : cf4SystemOrder.size() / 2;
    for (size_t s = 0; s < examined; ++s) {
        const ExamSystem& system = examSystem(cf4SystemOrder[s]);
        // Only the system that holds the condition's finding box is abnormal; a condition without
        // a finding is normal everywhere.
        const bool abnormal = c.finding && system.hasBox(QLatin1StringView(c.finding));
        const QLatin1StringView normal = system.normal.column;
        // The column is either the finding or the system's normal box, the latter rebuilt as a
        // string_view from the Latin-1 view's data and size.
        row.push_back({abnormal ? std::string_view(c.finding)
                                : std::string_view(normal.data(), size_t(normal.size())),
                       "Y"});
    }
}

void AdmissionWriter::addPosting(const Admission& a, UserId author, const QDateTime& updated,
                                 std::vector<Value>& row)
{
    switch (a.summary) {
    case Summary::Posted:
        row.insert(row.end(), {{"CF4POSTED", "Y"},
                               {"CF4POSTEDBY", qint64(a.postedBy)},
                               {"CF4POSTEDDATETIME", a.posted}});
        break;
    case Summary::Unposted:
        // Unposting keeps who posted and when on the summary.
        row.insert(row.end(), {{"CF4POSTED", "N"},
                               {"CF4POSTEDBY", qint64(a.postedBy)},
                               {"CF4POSTEDDATETIME", a.posted},
                               {"UNPOSTREMARKS", random_.pick(unpostRemarks())}});
        break;
    case Summary::Draft:
        // The draft's CF4POSTED: "N" or null, as planned.
        row.push_back({"CF4POSTED", a.draftPosted});
        // A few drafts are open in someone's editor right now.
        if (!a.isDischarged() && random_.chance(10))
            row.insert(row.end(), {{"RECORDHOLDERID", qint64(author)},
                                   {"RECORDHOLDERNAME", userName(author)},
                                   {"RECORDHOLDERIP",
                                    QStringLiteral("192.168.10.%1").arg(random_.between(20, 90))},
                                   {"RECORDHOLDERTIME", updated}});
        break;
    case Summary::None:
        break;
    }
}

// The course in the ward: admitting orders, work-up, medicines and the
// discharge order. A draft has as many orders as its summary has pages.
void AdmissionWriter::writeOrders(const Admission& a)
{
    const Condition& c = *a.condition;
    // Only the part of the attending's listed name before the first comma.
    const QString attending = physicianName(a.attending).section(QLatin1Char(','), 0, 0);
    // The admitting order and the work-up are always there; a third text, the medicines one per
    // line, is added only when the condition has medicines.
    QStringList texts = {
        QStringLiteral("ADMIT TO WARD UNDER DR. %1\nSECURE CONSENT FOR ADMISSION AND MANAGEMENT\n"
                       "%2\nMONITOR VITAL SIGNS EVERY 4 HOURS AND RECORD")
            .arg(attending, c.diet),
        QStringLiteral("FOR ") + c.workup};
    QStringList medicineOrders;
    for (const QString& key : c.medicines) {
        const Medicine& m = medicines()[size_t(reference_.medicine(key))];
        // "generic dose route frequency", with simplified() collapsing the gaps that empty fields
        // leave.
        medicineOrders << QStringList{m.generic, m.dose, routeAbbreviation(m.route), m.frequency}
                              .join(QLatin1Char(' '))
                              .simplified();
    }
    if (!medicineOrders.isEmpty())
        texts << medicineOrders.join(QLatin1Char('\n'));
    // A complete summary gets every text; a draft at stage p gets p+1, e.g. stage 1 gives the
    // admitting and work-up orders.
    const int count =
        a.isComplete() ? int(texts.size()) : std::min(int(texts.size()), a.draftProgress + 1);
    const qint64 stayMinutes = a.admitted.secsTo(stayEnd(a)) / 60;
    // Order n falls 15 minutes plus n/(count+1) of the stay after admission, never after now_, so
    // the orders are spread evenly across the stay.
    for (int n = 0; n < count; ++n)
        writeOrder(a, atMost(a.admitted.addSecs(60 * (15 + stayMinutes * n / (count + 1))), now_),
                   texts[n]);

    // Only discharged, complete summaries get a discharge order, and none for expired or absconded
    // patients.
    if (!a.isDischarged() || !a.isComplete() || a.disposition == expired ||
        a.disposition == absconded)
        return;
    static const QHash<int, QString> dischargeOrders = {
        {hama, "DISCHARGE AGAINST MEDICAL ADVICE\nWAIVER SIGNED BY PATIENT AND RELATIVES"},
        {transferred,
         "FOR TRANSFER TO A TERTIARY HOSPITAL PER REQUEST OF RELATIVES\nSECURE REFERRAL FORM"}};
    // One hour before discharge; dispositions other than the two listed get the go-home order.
    writeOrder(a, a.discharged.addSecs(-3600),
               dischargeOrders.value(a.disposition, "MAY GO HOME\nHOME MEDICATIONS AS PRESCRIBED\n"
                                                    "FOLLOW UP AT THE OPD AFTER ONE WEEK"));
}

void AdmissionWriter::writeOrder(const Admission& a, const QDateTime& ordered, const QString& text)
{
    // Orders of a posted summary are all validated; a draft still waits for some.
    const bool validated = a.wasPosted() || random_.chance(70);
    // Only draft orders can be cancelled, 5% of them, by their writer ten minutes after entry.
    const bool cancelled = !a.wasPosted() && random_.chance(5);
    // A physician writes 60% of the orders; a nurse writes the rest.
    const UserId writer = random_.chance(60) ? random_.pick(physicianUsers) : Nurse;
    const QDateTime entered = atMost(ordered.addSecs(60 * random_.between(5, 90)), now_);
    // A validated order names a physician user as validator; otherwise null.
    const QVariant validator =
        validated ? QVariant(qint64(random_.pick(physicianUsers))) : QVariant();
    // ORDERVALIDATEDDATETIME is the order day's wall clock even when the order is not validated.
    tables_.orders.write(
        {{"ID", ++ids_.order},
         {"HOSPITALRECNO", a.hospitalRecordNumber()},
         {"CANCELLED", yesNo(cancelled)},
         {"CREATEDBY", qint64(writer)},
         {"CREATEDDATETIME", entered},
         {"CANCELLEDBY", cancelled ? QVariant(qint64(writer)) : QVariant()},
         {"CANCELLEDDATETIME", cancelled ? QVariant(entered.addSecs(600)) : QVariant()},
         {"ORDERTYPE", random_.chance(80) ? "D" : "P"},
         {"ORDERVALIDATEBY", validator},
         {"ORDERVALIDATEDDATETIME", wallClock(ordered.date())},
         {"DATEORDERED", ordered},
         {"ORDERREQUESTEDBY", a.attending},
         {"VALIDATE", yesNo(validated)},
         {"DOCTORSORDER", text},
         {"STATUS", "SAVED"},
         {"EXCLUDE", "N"}});
}

// The drug record as generation and the physician's completion leave it:
// sales less returns, with dosage, frequency and route filled in.
void AdmissionWriter::writeDrugRecord(const Admission& a, const std::vector<Dispensed>& dispensed)
{
    const UserId saver = random_.pick(drugRecordSavers);
    // The later of the discharge and 5 to 60 minutes before posting; a posted summary always has a
    // discharge.
    const QDateTime generated =
        std::max(a.discharged, a.posted.addSecs(-60 * random_.between(5, 60)));
    for (const Dispensed& d : dispensed) {
        // Net quantity; a medicine never sold, or fully returned, gets no row.
        const int qty = d.sold - d.returned;
        if (qty <= 0)
            continue;
        const Medicine& m = medicines()[size_t(d.medicine)];
        const StockItem& item = reference_.stock[size_t(d.medicine)];
        std::vector<Value> row = {
            {"ID", ++ids_.drug},
            {"HOSPID", a.hospitalRecordNumber()},
            {"QTY", qty},
            {"DOSSAGE", m.dose},
            {"FREQUENCYID", item.frequencyId},
            {"ROUTEID", item.routeId},
            {"FREQNAME", m.frequency},
            // The physician completes a route the item lacks.
            {"ROUTENAME", m.route.isEmpty() ? QStringLiteral("ORAL") : m.route},
            {"COST", m.price},
            {"INVID", item.descriptionId},
            {"DATEGENERATED", generated},
            {"GENERATEDBY", qint64(saver)},
            {"CANCELLED", "N"}};
        // Coded items carry their library fields; the others get DRUGCODE "0", the generic
        // prefixed with "*" and the item's unit as FORM.
        if (m.coded)
            row.insert(row.end(), {{"UNIT", item.unitDescription},
                                   {"STRENGTH", m.strength},
                                   {"FORM", m.form},
                                   {"PACKAGE", m.package},
                                   {"DRUGCODE", item.drugCode},
                                   {"GENERIC", m.generic},
                                   {"DRUGDESCRIPTION", item.drugDescription}});
        else
            row.insert(row.end(),
                       {{"DRUGCODE", "0"}, {"GENERIC", '*' + m.generic}, {"FORM", m.itemUnit}});
        tables_.drugs.write(row);
    }
}

QString AdmissionWriter::philHealthNumber()
{
    const QLatin1Char zero('0');
    // Two digits, nine digits and one digit, each zero-padded, joined with dashes.
    return QStringLiteral("%1-%2-%3")
        .arg(random_.between(1, 19), 2, 10, zero)
        .arg(random_.between(0, 999999999), 9, 10, zero)
        .arg(random_.between(0, 9));
}

void AdmissionWriter::writeHospitalRecord(const Admission& a, const QString& room)
{
    static const QStringList suffixes = {"JR.", "SR.", "II", "III"};
    const Condition& c = *a.condition;
    const Place& place = random_.pick(places());
    const QString firstName = c.patient == Patient::Newborn
                                  ? (a.female ? "BABY GIRL" : "BABY BOY")
                                  : random_.pick(a.female ? femaleFirstNames() : maleFirstNames());
    // Only adult males get a suffix, 6% of them.
    const bool hasSuffix = !a.female && a.age >= 18 && random_.chance(6);
    QStringList diagnosis{c.admittingDiagnosis};
    for (const Comorbidity* extra : a.comorbidities)
        diagnosis << extra->diagnosis;
    // The member number is always drawn, even without PhilHealth, so later draws do not depend on
    // the coverage.
    const bool philHealth = random_.chance(85);
    const QString memberPin = philHealthNumber();
    // Patients under 21 always have their own number; others 30% of the time, otherwise the
    // member's.
    const QString patientPin = a.age < 21 || random_.chance(30) ? philHealthNumber() : memberPin;
    const bool referred = random_.chance(5);
    // Every admission with a summary has a chief complaint; the rest 70% of the time.
    const bool complaintRecorded = a.summary != Summary::None || random_.chance(70);
    const QVariant none;

    // Draws in this braced list run in the order written, which C++ guarantees for braced
    // initialisers, so several draws here keep the sequence fixed.
    std::vector<Value> row = {
        {"ID", a.id},
        {"LASTNAME", random_.pick(lastNames())},
        {"FIRSTNAME", firstName},
        {"MIDDLENAME", random_.pick(lastNames())},
        {"SUFFIX", hasSuffix ? QVariant(random_.pick(suffixes)) : none},
        {"DATETIMEADMITTED", a.admitted},
        {"DATETIMEDISCHARGED", a.isDischarged() ? QVariant(a.discharged) : none},
        {"ADMISSIONTYPE", random_.pick(c.admissionTypes)},
        {"CASENO", QStringLiteral("%1-%2")
                       .arg(a.admitted.date().year())
                       .arg(a.id % 100000, 5, 10, QLatin1Char('0'))},
        {"ADMITINGDIAGNOSIS", diagnosis.join(QStringLiteral("; ")).left(255)},
        {"PRINCIPALDIAGNOSIS", a.isDischarged() ? QVariant(c.finalDiagnosis) : none},
        {"CHIEFCOMPLAINT", complaintRecorded ? QVariant(c.chiefComplaint) : none},
        {"ATNDGPHYSNAME", physicianName(a.attending)},
        {"NURSE", random_.chance(70) ? QVariant(random_.pick(nurses())) : none},
        {"AGE", QString::number(a.age)},
        {"AGEYY", a.age},
        {"DOB", wallClock(a.birth)},
        {"SEX", a.female ? "FEMALE" : "MALE"},
        {"OCCUPATION", a.age >= 18  ? QVariant(random_.pick(occupations()))
                       : a.age >= 5 ? QVariant("STUDENT")
                                    : none},
        {"NOSTREET", random_.pick(streets()).arg(random_.between(1, 20))},
        // Some clerks leave the barangay blank.
        {"BARANGAY", random_.chance(5) ? QString() : random_.pick(place.barangays)},
        {"CITY", place.city},
        {"PROVINCE", place.province},
        {"ZIPCODE", place.zipCode},
        {"DISPOSITIONID", a.disposition ? QVariant(a.disposition) : none},
        {"NAMEREFHCI", referred ? QVariant(random_.pick(referringFacilities())) : none},
        {"TRANSREASON", referred ? QVariant(random_.pick(referralReasons())) : none},
        {"PHICCLASSID", philHealth ? QVariant(reference_.caseIds.value(c.caseCode)) : none},
        {"PHICCLASSID2", philHealth && !a.comorbidities.empty()
                             ? QVariant(reference_.caseIds.value(a.comorbidities.front()->caseCode))
                             : none},
        {"PHICIDNO", philHealth ? QVariant(memberPin) : none},
        {"PHICPATIDNO", philHealth ? QVariant(patientPin) : none},
        {"ROOMNAME", room},
        {"CANCELLED", a.cancelled},
    };
    // The copy of the posting state that saving, posting and unposting leave
    // on the admission.
    switch (a.summary) {
    // No summary leaves the posting columns out of the admission row.
    case Summary::None:
        break;
    case Summary::Posted:
        row.insert(row.end(), {{"CF4POSTED", "Y"},
                               {"CF4POSTEDBY", qint64(a.postedBy)},
                               {"CF4POSTEDDATETIME", a.posted}});
        break;
    case Summary::Unposted:
        // An unposted summary leaves only CF4POSTED "N" here, not the poster or the time.
        row.push_back({"CF4POSTED", "N"});
        break;
    case Summary::Draft:
        // A draft copies its own CF4POSTED and writes poster 0.
        row.insert(row.end(), {{"CF4POSTED", a.draftPosted}, {"CF4POSTEDBY", 0}});
        break;
    }
    // Written last, after every other table for this admission.
    tables_.admissions.write(row);
}

} // namespace

// Writes options.admissions admissions, at least one, into db with the given reference data.
void writeAdmissions(Database& db, const Reference& reference, const DemoOptions& options)
{
    AdmissionWriter(db, reference, options).writeAll();
}

} // namespace kiv::demo
