#include "cards/cardxml.h"

#include <QDomDocument>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include "cards/card.h"
#include "cards/fieldtemplate.h"

namespace {

// Backslashes in element text are written as "\u005c": unescapeUnicode, which every
// reader applies before parsing, turns them back, so "\n" or "\u0041" typed by the
// user survive instead of being taken for escapes.
QString protectBackslashes(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString s = text;
    return s.replace(QLatin1Char('\\'), QLatin1String("\\u005c"));
}

void addTextElement(QDomDocument& doc, QDomElement& parent, const char* name, const QString& value)
{
    QDomElement e = doc.createElement(QLatin1String(name));
    e.appendChild(doc.createTextNode(protectBackslashes(value)));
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
    SCategoryId, SType, SDescription, SIcon, STags, SLastUpdate, SLastSynced, SSyncStatus,
    SOpr, SOln, SOic, SEid, SLid, SEde, SUid, SExd, SSee, SBke, SCount
};
const char* const kScalarNames[SCount] = {"categoryId", "type", "description", "icon", "tags", "lastUpdate",
                                          "lastSynced", "syncStatus", "opr", "oln", "oic", "eid", "lid", "ede",
                                          "uid", "exd", "see", "bke"};

enum FieldPart { FLabel, FIntLabel, FFieldType, FMinLength, FMaxLength, FDisplay, FContent, FUserDefined, FCount };
const char* const kFieldPartNames[FCount] = {"label", "intLabel", "fieldType", "minLength",
                                             "maxLength", "display", "content", "userDefined"};

struct RawField {
    QString parts[FCount];
    bool present[FCount] = {};
};

struct Frame {
    enum Kind { Other, ScalarText, FieldElement, FieldPartText };
    Kind kind = Other;
    int index = -1;  // scalar, field or part index
    int fieldIndex = -1;  // for FieldPartText: the field it belongs to
    QString text;
};

int lookup(const QStringRef& name, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        if (name == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

} // namespace

int cardToXml(const Card& card, QString* out)
{
    if (!out)
        return CardXmlNoOutput;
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

// Reads the document from an open reader into card. mapped: control characters were
// moved to noncharacters before the parse and must be moved back.
int parseCard(Card& card, QXmlStreamReader& xml, bool mapped, const QString& fileId)
{
    QString rootName;
    QString scalars[SCount];
    bool haveScalar[SCount] = {};
    QVector<RawField> rawFields;
    QVarLengthArray<Frame, kMaxCardXmlDepth + 1> stack;
    int textFrames = 0;  // frames collecting text: usually none, or the innermost one

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // No document type: it is where entity expansion attacks live.
            return CardXmlNotWellFormed;
        case QXmlStreamReader::StartElement: {
            if (stack.size() >= kMaxCardXmlDepth)
                return CardXmlNotWellFormed;
            const QStringRef name = xml.name();
            Frame frame;
            if (stack.isEmpty()) {
                rootName = name.toString();
            } else {
                const int s = lookup(name, kScalarNames, SCount);
                if (s >= 0 && !haveScalar[s]) {
                    haveScalar[s] = true;
                    frame.kind = Frame::ScalarText;
                    frame.index = s;
                } else if (name == QLatin1String("field")) {
                    frame.kind = Frame::FieldElement;
                    frame.index = rawFields.size();
                    rawFields.append(RawField());
                } else if (stack.last().kind == Frame::FieldElement) {
                    const int part = lookup(name, kFieldPartNames, FCount);
                    if (part >= 0) {
                        frame.kind = Frame::FieldPartText;
                        frame.index = part;
                        frame.fieldIndex = stack.last().index;
                    }
                }
            }
            if (frame.kind == Frame::ScalarText || frame.kind == Frame::FieldPartText)
                ++textFrames;
            stack.append(frame);
            break;
        }
        case QXmlStreamReader::Characters: {
            if (textFrames == 0)
                break;  // indentation between elements
            const QStringRef t = xml.text();
            for (Frame& f : stack) {
                if (f.kind == Frame::ScalarText || f.kind == Frame::FieldPartText)
                    f.text.append(t);
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (stack.isEmpty())
                return CardXmlNotWellFormed;
            Frame& f = stack.last();
            if (f.kind == Frame::ScalarText) {
                scalars[f.index] = mapped ? restoreControls(f.text) : f.text;
                --textFrames;
            } else if (f.kind == Frame::FieldPartText) {
                RawField& rf = rawFields[f.fieldIndex];
                rf.parts[f.index] = mapped ? restoreControls(f.text) : f.text;
                rf.present[f.index] = true;
                --textFrames;
            }
            stack.removeLast();
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError() || rootName.isEmpty())
        return CardXmlNotWellFormed;

    if (rootName != QLatin1String("card"))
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

} // namespace

int cardFromXml(Card& card, const QString& text, const QString& fileId)
{
    QString doc = unescapeUnicode(text);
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
    // before the parse (no backslash, no control character) and the document starts
    // with its root: no declaration that could name another encoding, no byte-order mark.
    bool direct = n > 0 && utf8.at(0) == '<' && !(n > 1 && utf8.at(1) == '?');
    for (int i = 0; i < n && direct; ++i) {
        const uchar c = static_cast<uchar>(utf8.at(i));
        direct = c != '\\' && !isXmlControl(c);
    }
    if (!direct)
        return cardFromXml(card, QString::fromUtf8(utf8.constData(), n), fileId);
    QXmlStreamReader xml(zero < 0 ? utf8 : utf8.left(n));
    const int rc = parseCard(card, xml, false, fileId);
    // The reader refuses malformed UTF-8 that the text path reads with replacement
    // characters; give such a document the text path's answer.
    if (rc == CardXmlNotWellFormed)
        return cardFromXml(card, QString::fromUtf8(utf8.constData(), n), fileId);
    return rc;
}
