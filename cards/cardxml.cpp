#include "cards/cardxml.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <cstring>

#include "cards/card.h"
#include "cards/fieldtemplate.h"

namespace {

// Characters an XML reader would refuse or change, and the backslash that starts our
// escapes, are written as "\uXXXX": the reader parses first and then unescapes each
// text, so every character but U+0000 (which a card never holds) reads back as itself.
bool needsEscape(const QString& text, int i)
{
    const ushort u = text.at(i).unicode();
    if (u == '\\')
        return true;
    if (u < 0x20)
        return u != '\t' && u != '\n' && u != '\r';
    if (u >= 0xFDD0 && u <= 0xFDEF) // older readers take raw ones for mapped control characters
        return true;
    if (u == 0xFFFE || u == 0xFFFF)
        return true;
    if (QChar::isHighSurrogate(u))
        return i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode());
    if (QChar::isLowSurrogate(u))
        return i == 0 || !QChar::isHighSurrogate(text.at(i - 1).unicode());
    return false;
}

QString protectText(const QString& text)
{
    int first = -1;
    for (int i = 0; i < text.size() && first < 0; ++i) {
        if (needsEscape(text, i))
            first = i;
    }
    if (first < 0)
        return text;
    QString out = text.left(first);
    out.reserve(text.size() + 16);
    for (int i = first; i < text.size(); ++i) {
        if (needsEscape(text, i))
            out += QStringLiteral("\\u%1").arg(text.at(i).unicode(), 4, 16, QLatin1Char('0'));
        else
            out += text.at(i);
    }
    return out;
}

void addTextElement(QDomDocument& doc, QDomElement& parent, const char* name, const QString& value)
{
    QDomElement e = doc.createElement(QLatin1String(name));
    e.appendChild(doc.createTextNode(protectText(value)));
    parent.appendChild(e);
}

QString dateText(const QDateTime& t)
{
    return t.isValid() ? t.toUTC().toString(QStringLiteral("yyyyMMddhhmmss")) : QString();
}

// Dates are written from the UTC clock and carry no zone: read them as UTC, so that the
// store's "previous + 1 s" comparison with the UTC clock is not shifted by the local zone.
QDateTime parseDate(const QString& text)
{
    // The form we write, parsed by hand: the toolkit's format parser is the slowest step of a load.
    if (text.size() == 14) {
        int v[6] = {};
        static const int widths[6] = {4, 2, 2, 2, 2, 2};
        bool digits = true;
        for (int i = 0, pos = 0; i < 6 && digits; pos += widths[i], ++i) {
            for (int k = 0; k < widths[i]; ++k) {
                const ushort c = text.at(pos + k).unicode();
                digits = digits && c >= '0' && c <= '9';
                v[i] = v[i] * 10 + (c - '0');
            }
        }
        if (digits) {
            const QDate d(v[0], v[1], v[2]);
            const QTime t(v[3], v[4], v[5]);
            if (d.isValid() && t.isValid())
                return QDateTime(d, t, Qt::UTC);
        }
    }
    if (text.size() < 14)
        return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
    static const char* const kForms[] = {"yyyyMMddhhmmss", "yyyy-MM-dd hh:mm:ss", "yyyy/MM/dd hh:mm:ss"};
    for (const char* form : kForms) {
        QDateTime t = QDateTime::fromString(text, QLatin1String(form));
        if (t.isValid()) {
            t.setTimeSpec(Qt::UTC);
            return t;
        }
    }
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
}

bool isXmlControl(ushort c)
{
    return c > 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The DOM serialiser writes control characters raw and the DOM parser takes them back;
// the stream parser refuses them, so they travel through the parse as noncharacters.
constexpr ushort kControlBase = 0xFDD0;

QString restoreControls(const QString& text)
{
    QString s = text;
    for (QChar& ch : s) {
        const ushort u = ch.unicode();
        if (u > kControlBase && u < kControlBase + 0x20)
            ch = QChar(u - kControlBase);
    }
    return s;
}

enum Scalar {
    SCategoryId,
    SType,
    SDescription,
    SIcon,
    STags,
    SLastUpdate,
    SLastSynced,
    SSyncStatus,
    SOpr,
    SOln,
    SOic,
    SEid,
    SLid,
    SEde,
    SUid,
    SExd,
    SSee,
    SBke,
    SCount
};
const char* const kScalarNames[SCount] = {"categoryId", "type",       "description", "icon", "tags", "lastUpdate",
                                          "lastSynced", "syncStatus", "opr",         "oln",  "oic",  "eid",
                                          "lid",        "ede",        "uid",         "exd",  "see",  "bke"};

enum FieldPart { FLabel, FIntLabel, FFieldType, FMinLength, FMaxLength, FDisplay, FContent, FUserDefined, FCount };
const char* const kFieldPartNames[FCount] = {"label",     "intLabel", "fieldType", "minLength",
                                             "maxLength", "display",  "content",   "userDefined"};

struct RawField
{
    QString parts[FCount];
    bool present[FCount] = {};
};

struct Frame
{
    enum Kind { Other, ScalarText, FieldElement, FieldPartText };
    Kind kind = Other;
    int index = -1;      // scalar, field or part index
    int fieldIndex = -1; // for FieldPartText: the field it belongs to
    QString text;
};

} // namespace

bool cardHoldsNul(const Card& card)
{
    const QChar nul(0);
    const QString texts[] = {card.description(), card.typeText(), card.iconName(), card.tags(), card.opr(), card.eid(),
                             card.lid(),         card.ede(),      card.uid(),      card.exd(),  card.see()};
    for (const QString& t : texts) {
        if (t.contains(nul))
            return true;
    }
    for (const CardField& f : card.fields()) {
        if (f.label().contains(nul) || f.internalLabel().contains(nul) || f.content().contains(nul))
            return true;
    }
    return false;
}

QString cardNulMessage()
{
    return QCoreApplication::translate("CardStore",
                                       "The card holds a NUL character (U+0000), which a card cannot hold");
}

int cardToXml(const Card& card, QString* out)
{
    if (!out)
        return CardXmlNoOutput;
    if (cardHoldsNul(card))
        return CardXmlHoldsNul;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("card"));
    doc.appendChild(root);
    addTextElement(doc, root, "categoryId", QString::number(card.categoryId()));
    addTextElement(doc, root, "description", card.description().left(Card::kMaxDescriptionLength));
    addTextElement(doc, root, "type", card.typeText());
    addTextElement(doc, root, "icon", card.iconName());
    addTextElement(doc, root, "tags", card.tags());
    QDomElement fields = doc.createElement(QStringLiteral("fields"));
    root.appendChild(fields);
    for (const CardField& f : card.fields()) {
        QDomElement fe = doc.createElement(QStringLiteral("field"));
        fields.appendChild(fe);
        addTextElement(doc, fe, "label", f.label());
        addTextElement(doc, fe, "intLabel", f.internalLabel());
        addTextElement(doc, fe, "fieldType", QString::number(f.fieldType()));
        addTextElement(doc, fe, "minLength", QString::number(f.minLength()));
        addTextElement(doc, fe, "maxLength", QString::number(f.maxLength()));
        addTextElement(doc, fe, "display", QString::number(f.displayMode()));
        addTextElement(doc, fe, "content", f.content().left(f.maxLength()));
        addTextElement(doc, fe, "userDefined", f.userDefined() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (card.isOtp()) {
        QDomElement otp = doc.createElement(QStringLiteral("otp"));
        root.appendChild(otp);
        addTextElement(doc, otp, "opr", card.opr());
        addTextElement(doc, otp, "oln", QString::number(card.oln()));
        addTextElement(doc, otp, "oic", QString::number(card.oic()));
        addTextElement(doc, otp, "eid", card.eid());
        addTextElement(doc, otp, "lid", card.lid());
        addTextElement(doc, otp, "ede", card.ede());
        addTextElement(doc, otp, "uid", card.uid());
        addTextElement(doc, otp, "exd", card.exd());
        addTextElement(doc, otp, "see", card.see());
        addTextElement(doc, otp, "bke", card.bke() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    addTextElement(doc, root, "lastUpdate", dateText(card.lastUpdate()));
    addTextElement(doc, root, "lastSynced", dateText(card.lastSynced()));
    addTextElement(doc, root, "syncStatus", QString(card.syncStatus()).toLower());
    *out = doc.toString(1);
    return CardXmlOk;
}

QString unescapeUnicode(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString s = text;
    s.replace(QLatin1String("\\n"), QLatin1String("\n"));
    QString out;
    out.reserve(s.size());
    const int n = s.size();
    const QChar* p = s.constData();
    for (int i = 0; i < n;) {
        if (p[i] == QLatin1Char('\\') && i + 5 < n && p[i + 1] == QLatin1Char('u')) {
            bool ok = true;
            ushort code = 0;
            for (int k = 2; k < 6 && ok; ++k) {
                const ushort d = p[i + k].unicode();
                int v = -1;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                ok = v >= 0;
                code = ushort(code * 16 + (v < 0 ? 0 : v));
            }
            if (ok) {
                out.append(QChar(code));
                i += 6;
                continue;
            }
        }
        out.append(p[i]);
        ++i;
    }
    return out;
}

namespace {

bool nameIs(const QStringRef& name, const char* wanted)
{
    return name == QLatin1String(wanted);
}

bool nameIs(QLatin1String name, const char* wanted)
{
    return name == QLatin1String(wanted);
}

QString nameText(const QStringRef& name)
{
    return name.toString();
}

QString nameText(QLatin1String name)
{
    return QString(name);
}

template <typename Name> int lookupName(const Name& name, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        if (nameIs(name, names[i]))
            return i;
    }
    return -1;
}

// Collects what a card needs from the element events of one document. Both the
// toolkit's stream reader and the fast reader below feed it the same events.
class CardDocBuilder
{
public:
    explicit CardDocBuilder(bool mapped) : m_mapped(mapped) {}

    // false when the document nests deeper than a card ever does.
    template <typename Name> bool startElement(const Name& name)
    {
        if (m_stack.size() >= kMaxCardXmlDepth)
            return false;
        Frame frame;
        if (m_stack.isEmpty()) {
            m_rootName = nameText(name);
        } else {
            const int s = lookupName(name, kScalarNames, SCount);
            if (s >= 0 && !m_haveScalar[s]) {
                m_haveScalar[s] = true;
                frame.kind = Frame::ScalarText;
                frame.index = s;
            } else if (nameIs(name, "field")) {
                frame.kind = Frame::FieldElement;
                frame.index = m_rawFields.size();
                m_rawFields.append(RawField());
            } else if (m_stack.last().kind == Frame::FieldElement) {
                const int part = lookupName(name, kFieldPartNames, FCount);
                if (part >= 0) {
                    frame.kind = Frame::FieldPartText;
                    frame.index = part;
                    frame.fieldIndex = m_stack.last().index;
                }
            }
        }
        if (frame.kind == Frame::ScalarText || frame.kind == Frame::FieldPartText)
            ++m_textFrames;
        m_stack.append(frame);
        return true;
    }

    // Text is wanted only inside elements whose text the card keeps (and their children).
    bool wantsText() const { return m_textFrames > 0; }

    template <typename Text> void characters(const Text& t)
    {
        for (Frame& f : m_stack) {
            if (f.kind == Frame::ScalarText || f.kind == Frame::FieldPartText)
                f.text.append(t);
        }
    }

    bool endElement()
    {
        if (m_stack.isEmpty())
            return false;
        Frame& f = m_stack.last();
        if (f.kind == Frame::ScalarText) {
            m_scalars[f.index] = readText(f.text);
            --m_textFrames;
        } else if (f.kind == Frame::FieldPartText) {
            RawField& rf = m_rawFields[f.fieldIndex];
            rf.parts[f.index] = readText(f.text);
            rf.present[f.index] = true;
            --m_textFrames;
        }
        m_stack.removeLast();
        return true;
    }

    bool hasRoot() const { return !m_rootName.isEmpty(); }

    // The element text as the card holds it: escapes are undone only now, after the
    // parse, so an escaped "<" stays text and cannot open an element.
    QString readText(const QString& parsed)
    {
        QString text = unescapeUnicode(m_mapped ? restoreControls(parsed) : parsed);
        if (text.contains(QChar(0)))
            m_holdsNul = true;
        return text;
    }

    // Fills the card from a well-formed document: 0 or 3.
    int finish(Card& card, const QString& fileId) const
    {
        const QString& rootName = m_rootName;
        const QString* scalars = m_scalars;
        const bool* haveScalar = m_haveScalar;
        const QVector<RawField>& rawFields = m_rawFields;
        if (rootName != QLatin1String("card"))
            return CardXmlUnacceptable;
        // A card never holds U+0000: the document was not written by us.
        if (m_holdsNul)
            return CardXmlUnacceptable;
        if (!fileId.isEmpty())
            card.setId(fileId);

        if (!haveScalar[SCategoryId])
            return CardXmlUnacceptable;
        card.setCategoryId(scalars[SCategoryId].toInt());
        if (!haveScalar[SType])
            return CardXmlUnacceptable;
        card.setTypeText(scalars[SType]);
        if (!haveScalar[SDescription])
            return CardXmlUnacceptable;
        card.setDescription(scalars[SDescription].left(Card::kMaxDescriptionLength));
        if (!haveScalar[SIcon])
            return CardXmlUnacceptable;
        card.setIconName(scalars[SIcon]);
        card.setTags(haveScalar[STags] ? scalars[STags] : QString());
        card.setLastUpdate(parseDate(scalars[SLastUpdate]));
        card.setLastSynced(parseDate(scalars[SLastSynced]));
        const QString status = scalars[SSyncStatus].trimmed();
        card.setSyncStatusRaw(status.isEmpty() ? QLatin1Char('N') : status.at(0));

        card.removeAllFields();
        for (const RawField& rf : rawFields) {
            CardField f;
            f.setLabel(rf.parts[FLabel]);
            f.setInternalLabel(rf.parts[FIntLabel]);
            f.setFieldType(rf.parts[FFieldType].toInt());
            f.setDisplayMode(rf.parts[FDisplay].toInt());
            f.setUserDefined(rf.parts[FUserDefined] == QLatin1String("true"));
            const int templateId = FieldTemplate::idFromInternalLabel(f.internalLabel());
            if (templateId < 0)
                return CardXmlUnacceptable;
            f.setTemplateId(templateId);
            const int minLength = rf.parts[FMinLength].toInt();
            const int maxLength = rf.parts[FMaxLength].toInt();
            f.setContent(rf.parts[FContent].left(qMax(0, maxLength)));
            f.setMinLength(minLength);
            f.setMaxLength(maxLength);
            card.appendField(f);
        }

        if (card.isOtp()) {
            for (int s = SOpr; s <= SSee; ++s) {
                if (!haveScalar[s])
                    return CardXmlUnacceptable;
            }
            bool ok = false;
            const bool bke = haveScalar[SBke] && scalars[SBke].toInt(&ok) == 1 && ok;
            card.setOtpData(scalars[SOpr], scalars[SOln].toInt(), scalars[SOic].toInt(), scalars[SEid], scalars[SLid],
                            scalars[SEde], scalars[SUid], scalars[SExd], scalars[SSee], bke);
        }
        return CardXmlOk;
    }

private:
    bool m_mapped;
    QString m_rootName;
    QString m_scalars[SCount];
    bool m_haveScalar[SCount] = {};
    QVector<RawField> m_rawFields;
    QVarLengthArray<Frame, kMaxCardXmlDepth + 1> m_stack;
    int m_textFrames = 0;
    bool m_holdsNul = false;
};

// The reference reader: the toolkit's stream reader over the whole document.
int parseCard(Card& card, QXmlStreamReader& xml, bool mapped, const QString& fileId)
{
    CardDocBuilder doc(mapped);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // No document type: it is where entity expansion attacks live.
            return CardXmlNotWellFormed;
        case QXmlStreamReader::StartElement:
            if (!doc.startElement(xml.name()))
                return CardXmlNotWellFormed;
            break;
        case QXmlStreamReader::Characters:
            if (doc.wantsText())
                doc.characters(xml.text());
            break;
        case QXmlStreamReader::EndElement:
            if (!doc.endElement())
                return CardXmlNotWellFormed;
            break;
        default:
            break;
        }
    }
    if (xml.hasError() || !doc.hasRoot())
        return CardXmlNotWellFormed;
    return doc.finish(card, fileId);
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void appendUtf8(QByteArray& out, uint cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// Decodes one character data run (between tags) the way an XML reader does: the five
// predefined entities, character references, and line ends normalised to LF. false for
// anything outside that plain subset; the caller then hands the document to the
// reference reader, which decides.
bool decodeText(const char* p, int n, QByteArray& out)
{
    out.clear();
    for (int i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\r') {
            out.append('\n');
            if (i + 1 < n && p[i + 1] == '\n')
                ++i;
        } else if (c == ']' && i + 2 < n && p[i + 1] == ']' && p[i + 2] == '>') {
            return false;
        } else if (c == '&') {
            const int semi = int(static_cast<const char*>(memchr(p + i, ';', size_t(qMin(n - i, 12)))) - p);
            if (semi <= i || semi >= n)
                return false;
            const QLatin1String ref(p + i + 1, semi - i - 1);
            if (ref == QLatin1String("lt"))
                out.append('<');
            else if (ref == QLatin1String("gt"))
                out.append('>');
            else if (ref == QLatin1String("amp"))
                out.append('&');
            else if (ref == QLatin1String("quot"))
                out.append('"');
            else if (ref == QLatin1String("apos"))
                out.append('\'');
            else if (ref.size() >= 2 && ref.at(0) == QLatin1Char('#')) {
                const bool hex = ref.at(1) == QLatin1Char('x');
                // Digits only: a number parser would skip blanks the reference reader refuses.
                uint cp = 0;
                bool ok = ref.size() > (hex ? 2 : 1);
                for (int d = hex ? 2 : 1; d < ref.size() && ok; ++d) {
                    const char ch = ref.at(d).toLatin1();
                    int v = -1;
                    if (ch >= '0' && ch <= '9')
                        v = ch - '0';
                    else if (hex && ch >= 'a' && ch <= 'f')
                        v = ch - 'a' + 10;
                    else if (hex && ch >= 'A' && ch <= 'F')
                        v = ch - 'A' + 10;
                    ok = v >= 0 && cp <= 0x10FFFF;
                    cp = cp * (hex ? 16 : 10) + uint(v < 0 ? 0 : v);
                }
                const bool valid = ok && (cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                                          (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF));
                if (!valid)
                    return false;
                appendUtf8(out, cp);
            } else {
                return false;
            }
            i = semi;
        } else if (c == '\xEF' && i + 2 < n && p[i + 1] == '\xBF' && (p[i + 2] == '\xBE' || p[i + 2] == '\xBF')) {
            return false; // U+FFFE and U+FFFF are not XML characters
        } else {
            out.append(c);
        }
    }
    return true;
}

// A strict reader for the plain XML that card files hold: elements without attributes,
// namespaces, comments, processing instructions or CDATA; ASCII names. It accepts only
// documents that are well-formed and reports the same events as the reference reader;
// anything else returns false before the card is touched.
bool parseCardFast(Card& card, const char* p, int n, const QString& fileId, int* result)
{
    CardDocBuilder doc(false);
    QVarLengthArray<QLatin1String, kMaxCardXmlDepth + 1> open;
    QByteArray buffer;
    bool rootClosed = false;
    int i = 0;
    while (i < n) {
        if (p[i] != '<') {
            const char* lt = static_cast<const char*>(memchr(p + i, '<', size_t(n - i)));
            const int end = lt ? int(lt - p) : n;
            if (open.isEmpty()) {
                for (int k = i; k < end; ++k) {
                    if (!isXmlSpace(p[k]))
                        return false;
                }
            } else if (end - i >= 3 && p[i] == '\xEF' && p[i + 1] == '\xBB' && p[i + 2] == '\xBF') {
                return false; // a text starting with U+FEFF: the UTF-8 decoder would drop it as a byte-order mark
            } else {
                bool plain = true;
                for (int k = i; k < end && plain; ++k) {
                    const char c = p[k];
                    plain = c != '&' && c != '\r' && c != ']' && c != '\xEF';
                }
                if (plain) {
                    if (doc.wantsText())
                        doc.characters(QString::fromUtf8(p + i, end - i));
                } else {
                    if (!decodeText(p + i, end - i, buffer) || buffer.startsWith("\xEF\xBB\xBF"))
                        return false;
                    if (doc.wantsText())
                        doc.characters(QString::fromUtf8(buffer));
                }
            }
            i = end;
            continue;
        }
        // A tag.
        if (rootClosed || i + 1 >= n)
            return false;
        const bool closing = p[i + 1] == '/';
        int k = i + (closing ? 2 : 1);
        if (k >= n || !isNameStart(p[k]))
            return false; // also "<!" and "<?"
        const int nameStart = k;
        while (k < n && isNameChar(p[k]))
            ++k;
        const QLatin1String name(p + nameStart, k - nameStart);
        while (k < n && isXmlSpace(p[k]))
            ++k;
        if (k >= n)
            return false;
        if (closing) {
            if (p[k] != '>' || open.isEmpty() || open.last() != name)
                return false;
            open.removeLast();
            doc.endElement();
            rootClosed = open.isEmpty();
        } else {
            const bool empty = p[k] == '/';
            if (empty) {
                ++k;
                if (k >= n)
                    return false;
            }
            if (p[k] != '>')
                return false; // attributes, or a character no name may hold
            if (!doc.startElement(name))
                return false;
            if (empty) {
                doc.endElement();
                rootClosed = open.isEmpty();
            } else {
                open.append(name);
            }
        }
        i = k + 1;
    }
    if (!rootClosed)
        return false;
    *result = doc.finish(card, fileId);
    return true;
}

} // namespace

int cardFromXml(Card& card, const QString& text, const QString& fileId)
{
    QString doc = text;
    bool mapped = false;
    for (const QChar ch : qAsConst(doc)) {
        if (isXmlControl(ch.unicode())) {
            mapped = true;
            break;
        }
    }
    if (mapped) {
        for (QChar& ch : doc) {
            if (isXmlControl(ch.unicode()))
                ch = QChar(ushort(kControlBase + ch.unicode()));
        }
    }
    QXmlStreamReader xml(doc);
    return parseCard(card, xml, mapped, fileId);
}

int cardFromXmlUtf8(Card& card, const QByteArray& utf8, const QString& fileId)
{
    const int zero = utf8.indexOf('\0');
    const int n = zero < 0 ? utf8.size() : zero;
    // The reader can take the bytes as they are when nothing has to be rewritten
    // before the parse (no control character) and the document starts with its root:
    // no declaration that could name another encoding, no byte-order mark.
    bool direct = n > 0 && utf8.at(0) == '<' && !(n > 1 && utf8.at(1) == '?');
    for (int i = 0; i < n && direct; ++i)
        direct = !isXmlControl(static_cast<uchar>(utf8.at(i)));
    if (!direct)
        return cardFromXml(card, QString::fromUtf8(utf8.constData(), n), fileId);
    int fast = CardXmlNotWellFormed;
    if (parseCardFast(card, utf8.constData(), n, fileId, &fast))
        return fast;
    // Everything the fast reader leaves goes to the text path. The stream reader over the
    // bytes would disagree with it on malformed UTF-8: it drops a sequence cut off at the
    // end unseen, where the text path reads a replacement character.
    return cardFromXml(card, QString::fromUtf8(utf8.constData(), n), fileId);
}
