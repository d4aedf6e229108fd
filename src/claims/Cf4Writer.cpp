/*
 * Writes one admission's CF4 XML by walking a fixed tree of elements, and can walk the same tree
 * without a device just to collect the characters XML cannot carry. Document drives the walk.
 * write() opens the root, then each section through container, and open() fills each element's
 * attributes from the mapping table for that element's name, passing every value through xmlSafe.
 * Every writer call checks xml_, so writeCf4 and cf4LeftOut share one walk and report left-out
 * characters in the same document order. cf4LeftOut first scans the case's texts with carriesAll
 * and skips the walk when nothing would be dropped.
 */
#include "claims/Cf4Writer.h"

#include "claims/Cf4Case.h"
#include "claims/Cf4Mapping.h"

#include <QXmlStreamWriter>
#include <optional>

namespace kiv {

namespace {

// XML 1.0 carries no control character but tab and line ends, no U+FFFE or
// U+FFFF and no half of a surrogate pair; one pasted into a text would make
// the whole file unwritable.
bool carried(QChar c) {
    const char16_t u = c.unicode();
    // Tab, LF and CR are kept: U+0009 passes, U+0007 is dropped.
    const bool control = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
    // A lone surrogate fails here; a well-formed pair never reaches this test, because pairAt
    // claims both halves first.
    return !control && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF;
}

// True only for a high surrogate followed by a low one within bounds; a high surrogate as the last
// character gives false and is then refused by carried.
bool pairAt(QStringView text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

// Whether the file can carry every character of `text`.
bool carriesAll(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A pair moves i past both halves: for "a" followed by a pair, i goes 0, 1, then 3 and the
        // loop ends.
        if (pairAt(text, i))
            ++i;
        else if (!carried(text.at(i)))
            return false;
    }
    return true;
}

// `text` without what XML cannot carry, each character left out reported to
// `leftOut`.
template <typename LeftOut> QString xmlSafe(const QString& text, LeftOut leftOut) {
    QString safe;
    // The result is never longer than the input, so one reservation suffices.
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (pairAt(text, i)) {
            safe += c;
            safe += text.at(++i);
        } else if (carried(c)) {
            safe += c;
        } else {
            // Reported once per character, so a value with three bad characters gives three
            // entries.
            leftOut(c.unicode());
        }
    }
    return safe;
}

class Document {
public:
    // Without a device the document is only walked, for what it leaves out.
    Document(QIODevice* device, const Cf4Case& c, const Cf4Header& header,
             QList<Cf4LeftOut>* leftOut)
        : c_(c)
        , header_(header)
        , leftOut_(leftOut) {
        // With no device xml_ stays empty, but the walk still computes every attribute value,
        // which is what cf4LeftOut needs.
        if (!device)
            return;
        xml_.emplace(device);
        xml_->setAutoFormatting(true);
        xml_->setAutoFormattingIndent(1);
    }

    bool write() {
        if (xml_)
            xml_->writeStartDocument();
        // The root is closed by the end() after the last section.
        open("EPCB");
        container("ENLISTMENTS", [this] { empty("ENLISTMENT"); });
        container("PROFILING", [this] { profile(); });
        container("SOAPS", [this] { consultation(); });
        // Course-in-the-ward rows use index 0 when there are no orders, the same index as the
        // first row; medicines use -1, so their mapping can tell no rows from the first row.
        container("COURSEWARDS",
                  [this] { repeat("COURSEWARD", int(c_.validatedOrders().size()), 0); });
        container("LABRESULTS", [this] { laboratory(); });
        container("MEDICINES", [this] { repeat("MEDICINE", int(c_.drugRows.size()), -1); });
        end();
        // A walk without a device has no output that could fail.
        if (!xml_)
            return true;
        xml_->writeEndDocument();
        // hasError turns true when the device refused bytes.
        return !xml_->hasError();
    }

private:
    void start(const char* element) {
        if (xml_)
            xml_->writeStartElement(QLatin1String(element));
    }
    void end() {
        if (xml_)
            xml_->writeEndElement();
    }
    void open(const char* element, int index = 0) {
        start(element);
        const Cf4Item item{c_, header_, index};
        // An element with no entries in the mapping table is written with no attributes.
        for (const Cf4Attribute* attribute : cf4AttributesOf(QLatin1String(element))) {
            const auto report = [&](char16_t character) {
                if (leftOut_)
                    leftOut_->append({attribute->element, attribute->attribute, character});
            };
            // The cleaned value is computed even without a device, so what is reported matches
            // what would be written.
            const QString value = xmlSafe(attribute->value(item), report);
            if (xml_)
                xml_->writeAttribute(attribute->attribute, value);
        }
    }
    void empty(const char* element, int index = 0) {
        open(element, index);
        end();
    }
    template <typename Body> void container(const char* element, Body body) {
        start(element);
        body();
        end();
    }
    // One element per row; without rows one element of index `none`.
    void repeat(const char* element, int rows, int none) {
        // No rows gives exactly one element, of index `none`; otherwise the loop writes indices 0
        // to rows - 1.
        if (rows == 0)
            empty(element, none);
        for (int row = 0; row < rows; ++row)
            empty(element, row);
    }
    void findings() {
        // Zero rounds writes no PEMISC; both the profile and the consultation sections call this,
        // so the rounds appear twice in the file.
        for (int round = 0; round < cf4FindingRounds(c_); ++round)
            empty("PEMISC", round);
        empty("PESPECIFIC");
    }
    void profile() {
        open("PROFILE");
        for (const char* element :
             {"OINFO", "MEDHIST", "MHSPECIFIC", "SURGHIST", "FAMHIST", "FHSPECIFIC", "SOCHIST",
              "IMMUNIZATION", "MENSHIST", "PREGHIST", "PEPERT", "BLOODTYPE", "PEGENSURVEY"})
            empty(element);
        findings();
        for (const char* element : {"DIAGNOSTIC", "MANAGEMENT", "ADVICE", "NCDQANS"})
            empty(element);
        end();
    }
    void consultation() {
        open("SOAP");
        empty("SUBJECTIVE");
        empty("PEPERT");
        findings();
        for (const char* element : {"ICDS", "DIAGNOSTIC", "MANAGEMENT", "ADVICE"})
            empty(element);
        end();
    }
    void laboratory() {
        open("LABRESULT");
        for (const char* element : {"CBC", "URINALYSIS", "CHESTXRAY", "SPUTUM", "LIPIDPROF", "FBS",
                                    "ECG", "FECALYSIS", "PAPSSMEAR", "OGTT"})
            empty(element);
        end();
    }

    std::optional<QXmlStreamWriter> xml_;
    // References only: the case and header must outlive the Document, which holds for the
    // temporaries built below because each ends with its statement.
    const Cf4Case& c_;
    const Cf4Header& header_;
    QList<Cf4LeftOut>* leftOut_;
};

} // namespace

bool writeCf4(QIODevice& device, const Cf4Case& c, const Cf4Header& header,
              QList<Cf4LeftOut>* leftOut) {
    return Document(&device, c, header, leftOut).write();
}

QList<Cf4LeftOut> cf4LeftOut(const Cf4Case& c) {
    QList<Cf4LeftOut> leftOut;
    // Every value comes from these texts: only a case holding such a
    // character is walked, attribute by attribute.
    if (!c.anyText([](QStringView text) { return !carriesAll(text); }))
        return leftOut;
    // A default header is enough because nothing is written; the temporary header and Document
    // both end with this statement.
    Document(nullptr, c, Cf4Header{}, &leftOut).write();
    return leftOut;
}

} // namespace kiv
