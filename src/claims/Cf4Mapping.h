#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kiv {

class Cf4Case;

// What a CF4 file takes from outside the admission.
struct Cf4Header {
    QString certificationId; // config.txt "certificationid:"
    QString accreditation;   // the hospital's PhilHealth accreditation number
    QString claimId;         // assigned by the eClaims system; empty unless given
    QString transmittalId;
    QString createdBy; // the user who writes the file
    QDate today;
};

// One element being written: the admission, the header, and which of its
// repeated elements this is (the order, the drug, the round of findings);
// -1 for the no-medicine record.
struct Cf4Item {
    const Cf4Case& c;
    const Cf4Header& header;
    int index = 0;
};

// One attribute of the document: its element, its name and where its value
// comes from.
struct Cf4Attribute {
    QString element;
    QString attribute;
    std::function<QString(const Cf4Item&)> value;
};

// Every attribute of the document, element by element, in the order the
// document type lists them.
const std::vector<Cf4Attribute>& cf4Attributes();
// The attributes of one element, in that order.
std::vector<const Cf4Attribute*> cf4AttributesOf(const QString& element);

// How many PEMISC elements the admission needs: one finding of each system
// per element, at least one element.
int cf4FindingRounds(const Cf4Case& c);

// The patient's sex as the document takes it, "M" or "F"; empty when the
// admission records neither.
QString cf4Sex(const Cf4Case& c);

// The PIN the document sends for the patient: digits only.
QString cf4PatientPin(const Cf4Case& c);

// Both blood pressure values are filled; otherwise the document sends 1/1.
bool cf4BloodPressurePair(const Cf4Case& c);

// The saved drug `row` travels with its library codes; else by its name.
bool cf4InLibrary(const Cf4Case& c, int row);
// The name the document gives the saved drug `row`.
QString cf4DrugName(const Cf4Case& c, int row);

} // namespace kiv
