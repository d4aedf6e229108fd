/*
 * Writes the ICD code table, either with the catalogue's own codes only or with a generated list
 * that spans every chapter's category range. The generated list is built once, on the first call
 * to fullIcdList, from the chapter, site and qualifier tables. A fixed integer mix of each
 * category's letter and number picks its site, its number of subcategories and its first
 * qualifier, so no random engine is involved. In the generated list, catalogue codes keep their
 * real descriptions. writeIcdCodes numbers the rows from 1 in list order.
 */
#include "demo/DemoIcd.h"

#include "demo/DemoCatalogue.h"
#include "demo/DemoSupport.h"

#include <QHash>

namespace kiv::demo {

namespace {

// A chapter's category range, the topic its generated descriptions name,
// and how many subcategories its categories have at most (external
// causes, V to Y, fewer).
struct Chapter {
    char letter;
    // Both bounds are inclusive. D and H each have two entries with a gap between them (D49 is
    // skipped); a catalogue code in such a gap is appended at the end of the list.
    int first, last;
    const char* topic;
    // The subcategory count is seed / 7 modulo this value, plus one. So 9 gives between one and
    // nine subcategories (.0 to .8), and 6 gives between one and six.
    int subcategories;
};

// The full list follows this order, so the HIS_ICDCODE ids follow it too.
const std::vector<Chapter>& chapters() {
    static const std::vector<Chapter> list = {
        {'A', 0, 99, "BACTERIAL INFECTION", 9},
        {'B', 0, 99, "VIRAL FEVER", 9},
        {'C', 0, 97, "MALIGNANT NEOPLASM", 9},
        {'D', 0, 48, "BENIGN NEOPLASM", 9},
        {'D', 50, 89, "ANAEMIA AND BLOOD DISORDER", 9},
        {'E', 0, 90, "METABOLIC DISORDER", 9},
        {'F', 0, 99, "MENTAL AND BEHAVIOURAL DISORDER", 9},
        {'G', 0, 99, "DISEASE OF THE NERVOUS SYSTEM", 9},
        {'H', 0, 59, "DISORDER OF THE EYE", 9},
        {'H', 60, 95, "DISEASE OF THE EAR", 9},
        {'I', 0, 99, "DISEASE OF THE CIRCULATORY SYSTEM", 9},
        {'J', 0, 99, "RESPIRATORY INFECTION", 9},
        {'K', 0, 93, "DISEASE OF THE DIGESTIVE SYSTEM", 9},
        {'L', 0, 99, "DISEASE OF THE SKIN", 9},
        {'M', 0, 99, "MUSCULOSKELETAL DISORDER", 9},
        {'N', 0, 99, "DISEASE OF THE GENITOURINARY SYSTEM", 9},
        {'O', 0, 99, "COMPLICATION OF PREGNANCY", 9},
        {'P', 0, 96, "PERINATAL CONDITION", 9},
        {'Q', 0, 99, "CONGENITAL MALFORMATION", 9},
        {'R', 0, 99, "SYMPTOM AND ABNORMAL FINDING", 9},
        {'S', 0, 99, "INJURY", 9},
        {'T', 0, 98, "POISONING AND BURN", 9},
        {'V', 1, 99, "TRANSPORT ACCIDENT", 6},
        {'W', 0, 99, "ACCIDENTAL INJURY", 6},
        {'X', 0, 99, "EXPOSURE TO FORCES OF NATURE", 6},
        {'Y', 0, 98, "COMPLICATION OF MEDICAL CARE", 6},
        {'Z', 0, 99, "FACTOR INFLUENCING HEALTH STATUS", 9},
    };
    return list;
}

// Indexed by the mixed seed modulo its size, so changing its length or order changes every
// generated description.
const QStringList& sites() {
    static const QStringList list = {
        "HEAD",
        "NECK",
        "THORAX",
        "ABDOMEN",
        "LOWER BACK",
        "PELVIS",
        "SHOULDER",
        "UPPER ARM",
        "ELBOW",
        "FOREARM",
        "WRIST AND HAND",
        "HIP",
        "THIGH",
        "KNEE",
        "LOWER LEG",
        "ANKLE AND FOOT",
        "LUNG",
        "LIVER",
        "KIDNEY",
        "BLADDER",
        "STOMACH",
        "COLON",
        "HEART",
        "BRAIN",
        "SPINAL CORD",
        "SKIN",
        "BONE",
        "BLOOD",
        "THYROID",
        "PANCREAS",
        "UTERUS",
        "OVARY",
        "PROSTATE",
        "BREAST",
        "EYE",
        "EAR",
        "NOSE",
        "THROAT",
        "MOUTH",
        "TEETH",
        "OESOPHAGUS",
        "SMALL INTESTINE",
    };
    return list;
}

// Indexed from seed % 3, stepping by one per subcategory and wrapping around its ten entries.
const QStringList& qualifiers() {
    static const QStringList list = {
        "UNSPECIFIED",
        "ACUTE",
        "CHRONIC",
        "WITH COMPLICATIONS",
        "WITHOUT COMPLICATIONS",
        "RECURRENT",
        "OTHER SPECIFIED",
        "DUE TO KNOWN CAUSE",
        "SEVERE",
        "MILD",
    };
    return list;
}

// A small deterministic mix of a category's number, for the spread of
// subcategories and sites.
quint32 mix(quint32 value) {
    // Unsigned multiplication wraps modulo 2^32, so a given input gives the same result on every
    // platform.
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

std::vector<IcdText> buildFullList() {
    // Catalogue descriptions by code, so that a generated code the catalogue also has takes the
    // catalogue's text.
    QHash<QString, QString> known;
    for (const IcdCode& icd : icdCodes())
        known.insert(QString::fromLatin1(icd.code), QString::fromLatin1(icd.description));
    std::vector<IcdText> list;
    for (const Chapter& chapter : chapters()) {
        for (int number = chapter.first; number <= chapter.last; ++number) {
            // The number is padded to two digits: chapter A with number 5 gives A05.
            const QString category = QLatin1Char(chapter.letter) +
                                     QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
            // Category numbers stay below 100, so letter times 1000 plus number gives each
            // category its own input: 'A' (65) with 5 gives 65005.
            const quint32 seed = mix(quint32(chapter.letter) * 1000U + quint32(number));
            const QString site = sites().at(int(seed % quint32(sites().size())));
            const QString base =
                QStringLiteral("%1 OF %2").arg(QString::fromLatin1(chapter.topic), site);
            // The category is written first, then its subcategories: A05, then A05.0, A05.1 and so
            // on.
            list.push_back({category, known.value(category, base)});
            // Dividing by 7 first takes a different part of the seed than the site's plain modulo
            // does.
            const int subcategories = int(seed / 7U % quint32(chapter.subcategories));
            for (int sub = 0; sub <= subcategories; ++sub) {
                const QString code = category + QStringLiteral(".%1").arg(sub);
                const QString generated =
                    base + QStringLiteral(", ") +
                    qualifiers().at((sub + int(seed % 3U)) % qualifiers().size());
                list.push_back({code, known.value(code, generated)});
            }
        }
    }
    // The demo's own codes outside the generated ranges keep their place too.
    QHash<QString, bool> listed;
    // Holds every generated code, so a catalogue code that falls inside a range is not added
    // twice.
    for (const IcdText& icd : list)
        listed.insert(icd.code, true);
    // Catalogue codes missing from the generated list are appended at the end, in catalogue order,
    // with their own descriptions.
    for (const IcdCode& icd : icdCodes())
        if (!listed.contains(QString::fromLatin1(icd.code)))
            list.push_back({QString::fromLatin1(icd.code), QString::fromLatin1(icd.description)});
    return list;
}

} // namespace

const std::vector<IcdText>& fullIcdList() {
    // Built on the first call through C++ static initialisation and kept for the life of the
    // program.
    static const std::vector<IcdText> list = buildFullList();
    return list;
}

void writeIcdCodes(Database& db, bool full) {
    TableWriter table(db, "HIS_ICDCODE", columns("ID CODE DESCRIPTION CANCELLED"));
    // The pre-increment in the lambda makes the first row's id 1, and ids restart at 1 on every
    // call.
    qint64 id = 0;
    const auto write = [&](const QString& code, const QString& description) {
        table.write(
            {{"ID", ++id}, {"CODE", code}, {"DESCRIPTION", description}, {"CANCELLED", "N"}});
    };
    // The full list already holds every catalogue code. Otherwise only the catalogue codes are
    // written, in catalogue order.
    if (full) {
        for (const IcdText& icd : fullIcdList())
            write(icd.code, icd.description);
        return;
    }
    for (const IcdCode& icd : icdCodes())
        write(QString::fromLatin1(icd.code), QString::fromLatin1(icd.description));
}

} // namespace kiv::demo
