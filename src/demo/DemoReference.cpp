/*
 * Writes the hospital's reference tables and returns a Reference that holds the ids the admissions
 * need. writeReference runs each writer once against the same Database. writeInventory reads the
 * drug codes and stock slots that writeMedicineLibrary leaves in reference.stock, so the library
 * must be written first. Ids count from 1 by entries written, using either a running counter or a
 * hash's size at insertion, so a given catalogue yields the same ids each time. Small lookup
 * tables such as generics, salts or item units get a row the first time a name comes up.
 */
#include "demo/DemoReference.h"

#include "demo/DemoIcd.h"
#include "demo/DemoSupport.h"

#include <stdexcept>

namespace kiv::demo {

namespace {

// Each part of the insurer's drug code has five characters.
constexpr int codeWidth = 5;

// The QVariant fields let an account carry a null (the default QVariant `none`), which is written
// as SQL NULL rather than 'N'.
struct User {
    UserId id;
    QString login, password, name;
    QVariant physicianId, pharmacy, administrator, unpost, cancelled;
};

// The order must match UserId, because userName indexes this list by id minus one.
const std::vector<User>& users()
{
    // These locals are built on every call, but only the first call uses them, to initialise the
    // static list below.
    const QVariant y = QStringLiteral("Y"), n = QStringLiteral("N"), none;
    static const std::vector<User> list = {
        {Admin, "ADMIN", "ADMIN123", "SYSTEM ADMINISTRATOR", 0, n, y, y, n},
        {Doctor, "DOCTOR", "DOCTOR123", "DR. JOSE MIGUEL P. RAMOS", 1, n, n, y, n},
        {Nurse, "NURSE", "NURSE123", "MAGBANUA, JOCELYN P., RN", none, n, n, n, n},
        {Pharma, "PHARMA", "PHARMA123", "ESPINOSA, RHEA C., RPH", 0, y, n, n, n},
        {WardNurse, "MOBENZA", "GRACE2020", "OBENZA, MARY GRACE L., RN", none, n, n, n, n},
        {Internist, "RGARCIA", "GARCIA2020", "DR. RODOLFO B. GARCIA", 5, n, n, n, n},
        {Obstetrician, "MVILLA", "OBGYN2020", "DR. MARIA CRISTINA L. VILLANUEVA", 2, n, n, y, n},
        {FormerClerk, "JREYES", "REYES123", "REYES, JOHN PAUL D.", none, n, n, n, y},
        {BillingClerk, "BILLING", "BILLING1", "TAMAYO, CHERRY ANN S.", none, none, none, none, n},
    };
    return list;
}

void writeCompany(Database& db)
{
    TableWriter(db, "SYS_COMPANYLIST",
                columns("ID NAME PHICACCREDITATIONNO NOSTREET BARANGAY CITY PROVINCE ZIPCODE"))
        .write({{"ID", 1},
                {"NAME", "TAGUM SAN ISIDRO MEDICAL CENTER, INC."},
                {"PHICACCREDITATIONNO", "H11004521"},
                {"NOSTREET", "APITONG ST., PRK. 4"},
                {"BARANGAY", "MAGUGPO POBLACION"},
                {"CITY", "TAGUM CITY"},
                {"PROVINCE", "DAVAO DEL NORTE"},
                {"ZIPCODE", "8100"}});
}

// Every account is recorded as created by Admin at setUp.
void writeUsers(Database& db, const QDateTime& setUp)
{
    TableWriter table(db, "USERADMIN",
                      columns("ID LOGINNAME LOGINPASSWORD NAME PFID PHARMACYACCESS ADMINISTRATOR "
                              "UNPOSTKIV CANCELLED CREATEDBY CREATEDDATETIME"));
    for (const User& u : users())
        table.write({{"ID", qint64(u.id)},
                     {"LOGINNAME", u.login},
                     {"LOGINPASSWORD", u.password},
                     {"NAME", u.name},
                     {"PFID", u.physicianId},
                     {"PHARMACYACCESS", u.pharmacy},
                     {"ADMINISTRATOR", u.administrator},
                     {"UNPOSTKIV", u.unpost},
                     {"CANCELLED", u.cancelled},
                     {"CREATEDBY", qint64(Admin)},
                     {"CREATEDDATETIME", setUp}});
}

// Ids follow catalogue order with cancelled physicians included, so each id is the physician's
// position plus one. Only active physicians go into activePhysicians, grouped by service and in id
// order.
void writePhysicians(Database& db, Reference& reference)
{
    TableWriter table(db, "HIS_PHYSICIANSLIST", columns("ID NAME CANCELLED"));
    qint64 id = 0;
    for (const Physician& p : physicians()) {
        table.write({{"ID", ++id}, {"NAME", p.name}, {"CANCELLED", yesNo(p.cancelled)}});
        if (!p.cancelled)
            reference.activePhysicians[p.service].push_back(id);
    }
}

void writeDispositionsAndCases(Database& db, Reference& reference)
{
    TableWriter dispositions(db, "HIS_DISPOSITION", columns("ID NAME"));
    // Each id is the name's position plus one, which the header's constants (transferred = 2,
    // expired = 7 and so on) depend on.
    for (qsizetype i = 0; i < dispositionNames().size(); ++i)
        dispositions.write({{"ID", int(i + 1)}, {"NAME", dispositionNames()[i]}});

    TableWriter cases(db, "HIS_PHICCASELIST", columns("ID ICDCODE"));
    // Each case code is written once. A code repeated across conditions and comorbidities keeps
    // the id of its first appearance.
    const auto addCase = [&](const QString& code) {
        if (!reference.caseIds.contains(code)) {
            // The size is read before the insert, so the first code gets id 1.
            reference.caseIds.insert(code, reference.caseIds.size() + 1);
            cases.write({{"ID", reference.caseIds.value(code)}, {"ICDCODE", code}});
        }
    };
    for (const Condition& c : conditions())
        addCase(c.caseCode);
    for (const Comorbidity& c : comorbidities())
        addCase(c.caseCode);
}

void writeRooms(Database& db, Reference& reference)
{
    TableWriter table(db, "HIS_ROOMLIST", columns("ID NAME"));
    // Room ids run on across every group because they come from the size of roomNames. The
    // returned id goes into the Rooms lists.
    const auto add = [&](const QString& name) {
        const qint64 id = reference.roomNames.size() + 1;
        reference.roomNames.insert(id, name);
        table.write({{"ID", id}, {"NAME", name}});
        return id;
    };
    // Both bounds are inclusive, so 1 to 8 writes eight beds, and the pattern's %1 takes the
    // number.
    const auto addNumbered = [&](const QString& pattern, int first, int last,
                                 std::vector<qint64>& into) {
        for (int n = first; n <= last; ++n)
            into.push_back(add(pattern.arg(n)));
    };
    Rooms& rooms = reference.rooms;
    // Emergency gets id 1 and the nursery 2, then male beds 3–10, female 11–18, pedia 19–24, OB
    // 25–30, private rooms 31–36 and semi-private rooms 37–40.
    rooms.emergency = add(QStringLiteral("EMERGENCY ROOM"));
    rooms.nursery = add(QStringLiteral("NURSERY"));
    addNumbered(QStringLiteral("MALE WARD BED %1"), 1, 8, rooms.male);
    addNumbered(QStringLiteral("FEMALE WARD BED %1"), 1, 8, rooms.female);
    addNumbered(QStringLiteral("PEDIA WARD BED %1"), 1, 6, rooms.pediatric);
    addNumbered(QStringLiteral("OB WARD BED %1"), 1, 6, rooms.obstetric);
    addNumbered(QStringLiteral("PRIVATE ROOM %1"), 201, 206, rooms.privateRooms);
    // Semi-private rooms join the private rooms in the same privateRooms list.
    addNumbered(QStringLiteral("SEMI-PRIVATE ROOM %1"), 301, 304, rooms.privateRooms);
}

// A pharmacy list of names, with one entry cancelled as a duplicate of another.
QHash<QString, qint64> writeNamedList(Database& db, const QString& table, const QStringList& names,
                                      const QString& duplicate, const QDateTime& setUp)
{
    TableWriter writer(db, table,
                       columns("ID NAME CANCELLED CREATEDBY CREATEDDATETIME CANCELLEDBY "
                               "CANCELLEDDATETIME"));
    QHash<QString, qint64> ids;
    for (const QString& name : names) {
        // While names are distinct, each id is the name's position plus one.
        ids.insert(name, ids.size() + 1);
        writer.write({{"ID", ids.value(name)},
                      {"NAME", name},
                      {"CANCELLED", "N"},
                      {"CREATEDBY", qint64(Admin)},
                      {"CREATEDDATETIME", setUp}});
    }
    // The cancelled duplicate takes the id after the last live name and is left out of the
    // returned hash, so no lookup through that hash reaches it. Pharma creates it 30 days after
    // setUp and Admin cancels it a day later.
    writer.write({{"ID", ids.size() + 1},
                  {"NAME", duplicate},
                  {"CANCELLED", "Y"},
                  {"CREATEDBY", qint64(Pharma)},
                  {"CREATEDDATETIME", setUp.addDays(30)},
                  {"CANCELLEDBY", qint64(Admin)},
                  {"CANCELLEDDATETIME", setUp.addDays(31)}});
    return ids;
}

// One of the library's code tables: each description gets the next code,
// five characters long as in the insurer's library.
class CodeTable {
public:
    CodeTable(Database& db, const QString& table, const char* codeColumn, const char* textColumn,
              const QString& prefix)
        : writer_(db, table, {codeColumn, textColumn})
        , codeColumn_(codeColumn)
        , textColumn_(textColumn)
        , prefix_(prefix)
    {
    }

    // Codes are handed out in order of first use, as the prefix plus the running count zero-padded
    // to five characters. For example, the third new description under G gets G0003. A description
    // seen before returns its earlier code and writes nothing.
    QString code(const QString& description)
    {
        if (!codes_.contains(description)) {
            // rightJustified does not truncate, so past 9999 entries a code grows longer than five
            // characters.
            const QString next =
                prefix_ + QString::number(codes_.size() + 1)
                              .rightJustified(codeWidth - prefix_.size(), QLatin1Char('0'));
            codes_.insert(description, next);
            writer_.write({{codeColumn_, next}, {textColumn_, description}});
        }
        return codes_.value(description);
    }

private:
    TableWriter writer_;
    // The column names are stored as pointers to the string literals the callers pass.
    const char* codeColumn_;
    const char* textColumn_;
    QString prefix_;
    QHash<QString, QString> codes_;
};

// Returns unit descriptions keyed by numeric unit code, which later fill
// StockItem.unitDescription.
QHash<int, QString> writeLibraryUnits(Database& db)
{
    TableWriter units(db, "LIB_UNIT", columns("UNITCODE UNITDESCRIPTION"));
    QHash<int, QString> names;
    for (const auto& [code, description] : libraryUnits()) {
        units.write({{"UNITCODE", code}, {"UNITDESCRIPTION", description}});
        names.insert(code, description);
    }
    return names;
}

// The medicine library keys its entries by codes; a medicine's code joins the
// five-character codes of its generic, salt, strength, form, unit and
// package, thirty characters as the insurer's codes are.
void writeMedicineLibrary(Database& db, Reference& reference)
{
    CodeTable generics(db, "LIB_GENERIC", "GENERICCODE", "GENERICDESCRIPTION", "G");
    CodeTable salts(db, "LIB_SALT", "SALTCODE", "SALTDESCRIPTION", "S");
    CodeTable strengths(db, "LIB_STRENGTH", "STRENGTHCODE", "STRENGTHDESCRIPTION", "T");
    CodeTable forms(db, "LIB_FORM", "FORMCODE", "FORMDESCRIPTION", "F");
    CodeTable packages(db, "LIB_PACKAGE", "PACKAGECODE", "PACKAGEDESCRIPTION", "P");
    const QHash<int, QString> units = writeLibraryUnits(db);
    TableWriter library(db, "LIB_MEDICINE",
                        columns("DRUGCODE DRUGDESCRIPTION GENCODE SALTCODE FORMCODE STRENGTHCODE "
                                "UNITCODE PACKAGECODE GENERICNAME ISMANUAL"));
    // There is one slot per catalogue medicine, uncoded ones included, so stock and medicineIndex
    // share positions and writeInventory can index both by position.
    reference.stock.resize(medicines().size());
    for (size_t i = 0; i < medicines().size(); ++i) {
        const Medicine& m = medicines()[i];
        reference.medicineIndex.insert(m.key, int(i));
        // An uncoded medicine keeps its index and an empty StockItem, but gets no library row and
        // no drug code.
        if (!m.coded)
            continue;
        const QString gen = generics.code(m.generic), salt = salts.code(m.salt),
                      strength = strengths.code(m.strength), form = forms.code(m.form),
                      package = packages.code(m.package);
        // Units have no code table; the numeric code is zero-padded to five digits, so 7 gives
        // 00007.
        const QString unit =
            QString::number(m.unitCode).rightJustified(codeWidth, QLatin1Char('0'));
        QStringList description{m.generic, m.salt, m.strength, m.form};
        // Null or empty parts, such as a missing salt, are dropped, so the join leaves no doubled
        // spaces.
        description.removeAll(QString());
        StockItem& item = reference.stock[i];
        // In the code, strength comes before form, although the row lists FORMCODE ahead of
        // STRENGTHCODE.
        item.drugCode = gen + salt + strength + form + unit + package;
        item.drugDescription = description.join(QLatin1Char(' '));
        item.unitDescription = units.value(m.unitCode);
        library.write({{"DRUGCODE", item.drugCode},
                       {"DRUGDESCRIPTION", item.drugDescription},
                       {"GENCODE", gen},
                       {"SALTCODE", salt},
                       {"FORMCODE", form},
                       {"STRENGTHCODE", strength},
                       {"UNITCODE", unit},
                       {"PACKAGECODE", package},
                       {"GENERICNAME", m.generic},
                       {"ISMANUAL", "N"}});
    }
}

// A small list of names keyed by a running id, written as names come up.
class NameList {
public:
    NameList(Database& db, const QString& table)
        : writer_(db, table, {"ID", "NAME"})
    {
    }

    // Returns the id for a name, writing a row with the next id the first time the name is seen.
    qint64 id(const QString& name)
    {
        if (!ids_.contains(name)) {
            ids_.insert(name, ids_.size() + 1);
            writer_.write({{"ID", ids_.value(name)}, {"NAME", name}});
        }
        return ids_.value(name);
    }

private:
    TableWriter writer_;
    QHash<QString, qint64> ids_;
};

// Stock items for the catalogue's medicines, then the supplies, which have
// neither a generic nor a library entry.
void writeInventory(Database& db, Reference& reference, const QDateTime& setUp)
{
    // Frequency and route ids come from the returned hashes, which leave out each list's cancelled
    // duplicate.
    const QHash<QString, qint64> frequencyIds =
        writeNamedList(db, "INV_FREQUENCY", frequencies(), QStringLiteral("EVERY 8 HOURS"), setUp);
    const QHash<QString, qint64> routeIds =
        writeNamedList(db, "INV_ROUTE", routes(), QStringLiteral("PER OREM"), setUp);
    // Units and generics are written lazily, in the order in which medicines and then supplies
    // first name them.
    NameList units(db, "INV_ITEMUNIT");
    NameList generics(db, "INV_GENERIC");
    TableWriter descriptions(db, "INV_DESCRIPTION",
                             {"ID", "DESCRIPTION", "MEDICINECODE", "GENERICID", "INVUNITID",
                              "ROUTEID", "PRICE1", "CANCELLED"});
    TableWriter inventory(db, "INV_INVENTORY", columns("ID INVDESCRIPTIONID"));
    qint64 descriptionId = 0, inventoryId = 0;
    for (size_t i = 0; i < medicines().size(); ++i) {
        const Medicine& m = medicines()[i];
        StockItem& item = reference.stock[i];
        // Description ids follow catalogue order, one per medicine, ahead of every supply.
        item.descriptionId = ++descriptionId;
        // A frequency that is not in the list gives 0, QHash's default value.
        item.frequencyId = frequencyIds.value(m.frequency);
        // A medicine without a route keeps routeId as a null QVariant, so ROUTEID is written as
        // null.
        if (!m.route.isEmpty())
            item.routeId = routeIds.value(m.route);
        descriptions.write({{"ID", item.descriptionId},
                            {"DESCRIPTION", m.description()},
                            {"MEDICINECODE", m.coded ? QVariant(item.drugCode) : QVariant()},
                            {"GENERICID", generics.id(m.generic)},
                            {"INVUNITID", units.id(m.itemUnit)},
                            {"ROUTEID", item.routeId},
                            {"PRICE1", m.price},
                            {"CANCELLED", "N"}});
        // The first few items are stocked in two lots, as deliveries arrive.
        for (int lot = 0; lot < (i < 3 ? 2 : 1); ++lot) {
            item.inventoryIds.push_back(++inventoryId);
            inventory.write({{"ID", inventoryId}, {"INVDESCRIPTIONID", item.descriptionId}});
        }
    }
    // Supplies carry on both id counters after the medicines. Each supply has one lot, the PIECE
    // unit, and no generic, medicine code or route.
    for (const Supply& s : supplies()) {
        descriptions.write({{"ID", ++descriptionId},
                            {"DESCRIPTION", s.description},
                            {"INVUNITID", units.id(QStringLiteral("PIECE"))},
                            {"PRICE1", s.price},
                            {"CANCELLED", "N"}});
        reference.supplyInventory.push_back(++inventoryId);
        inventory.write({{"ID", inventoryId}, {"INVDESCRIPTIONID", descriptionId}});
    }
    // A few coded items also keep the cancelled row of an older price, which
    // no price look-up may take.
    for (size_t i = 0, old = 0; i < medicines().size() && old < 3; ++i) {
        const Medicine& m = medicines()[i];
        if (!m.coded)
            continue;
        ++old;
        descriptions.write({{"ID", ++descriptionId},
                            {"DESCRIPTION", m.description()},
                            {"MEDICINECODE", reference.stock[i].drugCode},
                            {"GENERICID", generics.id(m.generic)},
                            {"INVUNITID", units.id(m.itemUnit)},
                            {"ROUTEID", reference.stock[i].routeId},
                            {"PRICE1", m.price * 0.8},
                            {"CANCELLED", "Y"}});
    }
}

} // namespace

const QString& userName(UserId id)
{
    // Relies on users() listing each account at position id minus one.
    return users()[size_t(id) - 1].name;
}

const QStringList& dispositionNames()
{
    // A name's position plus one is its HIS_DISPOSITION id.
    static const QStringList names = {"DISCHARGED", "TRANSFERRED", "HAMA",
                                      "ABSCONDED",  "UNIMPROVED",  "IMPROVED",
                                      "EXPIRED",    "WELL BABY",   "OTHERS"};
    return names;
}

// Gives a catalogue key's index into stock; an unknown key throws rather than falling back to a
// default index.
int Reference::medicine(const QString& key) const
{
    const auto found = medicineIndex.constFind(key);
    if (found == medicineIndex.constEnd())
        throw std::logic_error("demo condition names an unknown medicine " + key.toStdString());
    return found.value();
}

Reference writeReference(Database& db, const QDateTime& now, bool fullIcdList)
{
    // setUp is 08:00 wall-clock time on the date one year before now.
    const QDateTime setUp = wallClock(now.date().addYears(-1), QTime(8, 0));
    Reference reference;
    writeCompany(db);
    writeUsers(db, setUp);
    writePhysicians(db, reference);
    writeDispositionsAndCases(db, reference);
    writeRooms(db, reference);
    writeIcdCodes(db, fullIcdList);
    // Must run before writeInventory, which reads the drug codes this step stores in
    // reference.stock.
    writeMedicineLibrary(db, reference);
    writeInventory(db, reference, setUp);
    return reference;
}

} // namespace kiv::demo
