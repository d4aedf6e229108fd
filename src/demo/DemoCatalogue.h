#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The reference data of the demo hospital: a provincial hospital in Davao del
// Norte with its people, places, medicines and the illnesses it admits.
namespace kiv::demo {

struct Place {
    QString city;
    QString province;
    QString zipCode;
    QStringList barangays;
};

enum class Service { Medicine, Obstetrics, Surgery, Pediatrics, Anesthesia };

struct Physician {
    QString name;
    Service service;
    bool cancelled = false;
};

// A stock item of the pharmacy. Coded items have an entry in the medicine
// library; the others are known to the inventory only by a generic name.
struct Medicine {
    QString key;
    QString generic;
    QString strength;
    QString form;     // library form; coded items only
    QString salt;     // coded items only; empty for none
    QString package;  // coded items only
    int unitCode = 0; // LIB_UNIT code of the strength's unit; coded items only
    QString itemUnit; // unit of issue
    QString route;    // empty for an item without a route
    QString frequency;
    QString dose; // what the physician writes as the dosage
    double price = 0;
    int perDay = 1;
    bool coded = true;

    // Inventory description, as the pharmacy labels the item.
    QString description() const;
};

struct Supply {
    QString description;
    double price;
};

enum class Patient { Anyone, Adult, Elderly, Child, Mother, Newborn };

// An illness the hospital admits, with what the ward records about it. Every
// member has an initializer, so that an entry names only what it needs.
struct Condition {
    QString admittingDiagnosis{};
    QString finalDiagnosis{};
    QString caseCode{};
    QString chiefComplaint{};
    QString history{};
    std::vector<const char*> symptoms{}; // HIS_PHICCF4 sign-and-symptom columns
    QString painSite{};
    QString otherSymptoms{};                // when PERTINENT_OTHERS is among symptoms
    std::vector<const char*> pastHistory{}; // past-history columns always ticked
    const char* finding = nullptr;          // examination finding; null when all normal
    Patient patient = Patient::Anyone;
    QStringList admissionTypes{};
    Service service = Service::Medicine;
    QStringList medicines{}; // Medicine keys
    QString workup{};        // laboratory request of the first order
    QString diet = QStringLiteral("DIET AS TOLERATED");
    bool fever = false;
    int minStayHours = 48;
    int maxStayHours = 144;
    int weight = 1;
};

// A second illness that long admitting diagnoses carry.
struct Comorbidity {
    QString diagnosis;
    QString caseCode;
    const char* pastHistory;
};

// A past-history box: its column and the text the summary composes from it.
struct PastHistoryItem {
    const char* column;
    const char* text;
};

struct IcdCode {
    const char* code;
    const char* description;
};

const QStringList& lastNames();
const QStringList& maleFirstNames();
const QStringList& femaleFirstNames();
const QStringList& occupations();
const QStringList& streets();
const std::vector<Place>& places();
const std::vector<Physician>& physicians();
const QStringList& nurses();
const QStringList& referringFacilities();
const QStringList& referralReasons();
const QStringList& unpostRemarks();

const std::vector<Medicine>& medicines();
const std::vector<Supply>& supplies();
// LIB_UNIT rows: code and description.
const std::vector<std::pair<int, QString>>& libraryUnits();
const QStringList& frequencies();
const QStringList& routes();

const std::vector<Condition>& conditions();
const std::vector<Comorbidity>& comorbidities();

const std::vector<PastHistoryItem>& pastHistoryItems();
const std::vector<IcdCode>& icdCodes();

} // namespace kiv::demo
