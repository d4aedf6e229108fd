#pragma once

#include "demo/DemoCatalogue.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>
#include <map>
#include <vector>

namespace kiv {
class Database;
}

// The demo hospital's lists: its particulars, users, physicians, rooms,
// dispositions, case codes, ICD codes, medicine library and inventory.
namespace kiv::demo {

// The demo's user accounts; the first four are the documented logins.
enum UserId : qint64 {
    Admin = 1,
    Doctor = 2,
    Nurse = 3,
    Pharma = 4,
    WardNurse = 5,
    Internist = 6,
    Obstetrician = 7,
    FormerClerk = 8,
    BillingClerk = 9,
};

const QString& userName(UserId id);

const QStringList& dispositionNames();
constexpr int transferred = 2;
constexpr int hama = 3;
constexpr int absconded = 4;
constexpr int expired = 7;
constexpr int wellBaby = 8;

// The pharmacy's stock item of one catalogue medicine.
struct StockItem {
    qint64 descriptionId = 0;
    std::vector<qint64> inventoryIds; // stock lots of the item
    QVariant routeId;
    qint64 frequencyId = 0;
    QString drugCode;        // coded items only
    QString drugDescription; // coded items only
    QString unitDescription; // coded items only
};

struct Rooms {
    qint64 emergency = 0;
    qint64 nursery = 0;
    std::vector<qint64> male, female, pediatric, obstetric, privateRooms;
};

// The ids under which the lists were written, for the admissions to use.
struct Reference {
    std::map<Service, std::vector<qint64>> activePhysicians;
    QHash<QString, qint64> caseIds;
    QHash<QString, int> medicineIndex;
    std::vector<StockItem> stock; // one per catalogue medicine
    std::vector<qint64> supplyInventory;
    Rooms rooms;
    QHash<qint64, QString> roomNames;

    int medicine(const QString& key) const;
};

// `now` dates the setting-up of the lists, a year before. `fullIcdList`
// writes the ICD-10 list of the full list's size in place of the demo's own
// codes.
Reference writeReference(Database& db, const QDateTime& now, bool fullIcdList);

} // namespace kiv::demo
