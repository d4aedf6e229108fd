#include "claims/Cf4Writer.h"

#include "claims/Cf4Case.h"
#include "claims/Cf4Mapping.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace kiv {

namespace {

// XML 1.0 carries no control character but tab and line ends, no U+FFFE or
// U+FFFF and no half of a surrogate pair; one pasted into a text would make
// the whole file unwritable. They are left out, each reported to `leftOut`.
template <typename LeftOut> QString xmlSafe(const QString& text, LeftOut leftOut) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        const bool control = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
        if (control || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            leftOut(u);
        else
            safe += c;
    }
    return safe;
}

class Document {
public:
    Document(QIODevice& device, const Cf4Case& c, const Cf4Header& header,
             QList<Cf4LeftOut>* leftOut)
        : xml_(&device)
        , c_(c)
        , header_(header)
        , leftOut_(leftOut) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
    }

    bool write() {
        xml_.writeStartDocument();
        open("EPCB");
        container("ENLISTMENTS", [this] { empty("ENLISTMENT"); });
        container("PROFILING", [this] { profile(); });
        container("SOAPS", [this] { consultation(); });
        container("COURSEWARDS",
                  [this] { repeat("COURSEWARD", int(c_.validatedOrders().size()), 0); });
        container("LABRESULTS", [this] { laboratory(); });
        container("MEDICINES", [this] { repeat("MEDICINE", int(c_.drugRows.size()), -1); });
        xml_.writeEndElement();
        xml_.writeEndDocument();
        return !xml_.hasError();
    }

private:
    void open(const char* element, int index = 0) {
        xml_.writeStartElement(QLatin1String(element));
        const Cf4Item item{c_, header_, index};
        for (const Cf4Attribute* attribute : cf4AttributesOf(QLatin1String(element))) {
            const auto report = [&](char16_t character) {
                if (leftOut_)
                    leftOut_->append({attribute->element, attribute->attribute, character});
            };
            xml_.writeAttribute(attribute->attribute, xmlSafe(attribute->value(item), report));
        }
    }
    void empty(const char* element, int index = 0) {
        open(element, index);
        xml_.writeEndElement();
    }
    template <typename Body> void container(const char* element, Body body) {
        xml_.writeStartElement(QLatin1String(element));
        body();
        xml_.writeEndElement();
    }
    // One element per row; without rows one element of index `none`.
    void repeat(const char* element, int rows, int none) {
        if (rows == 0)
            empty(element, none);
        for (int row = 0; row < rows; ++row)
            empty(element, row);
    }
    void findings() {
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
        xml_.writeEndElement();
    }
    void consultation() {
        open("SOAP");
        empty("SUBJECTIVE");
        empty("PEPERT");
        findings();
        for (const char* element : {"ICDS", "DIAGNOSTIC", "MANAGEMENT", "ADVICE"})
            empty(element);
        xml_.writeEndElement();
    }
    void laboratory() {
        open("LABRESULT");
        for (const char* element : {"CBC", "URINALYSIS", "CHESTXRAY", "SPUTUM", "LIPIDPROF", "FBS",
                                    "ECG", "FECALYSIS", "PAPSSMEAR", "OGTT"})
            empty(element);
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    const Cf4Case& c_;
    const Cf4Header& header_;
    QList<Cf4LeftOut>* leftOut_;
};

} // namespace

bool writeCf4(QIODevice& device, const Cf4Case& c, const Cf4Header& header,
              QList<Cf4LeftOut>* leftOut) {
    return Document(device, c, header, leftOut).write();
}

QList<Cf4LeftOut> cf4LeftOut(const Cf4Case& c) {
    QBuffer discarded;
    discarded.open(QIODevice::WriteOnly);
    QList<Cf4LeftOut> leftOut;
    writeCf4(discarded, c, Cf4Header{}, &leftOut);
    return leftOut;
}

} // namespace kiv
