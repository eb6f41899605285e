/*
 * Converts cards to and from a flat CSV layout. Each row has four fixed columns (description,
 * type, icon, tags), then one FieldType/FieldDesc/FieldContent triple per field, padded so all
 * rows have the same width. Export skips OTP cards and escapes cells so that none holds a raw
 * comma, quote or line end. It can encrypt the UTF-8 text under a SHA-256 of the key text, behind
 * a magic line, and writes the file atomically. Import reads and, if asked, decrypts the file,
 * flattens it into one cell list, checks the header, rebuilds rows through cardFromCsvCells and
 * saves each non-duplicate card through saveCard, wiping plaintext buffers as it goes.
 */
#include "cards/cardcsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "cards/cardxml.h"
#include "cards/fieldtemplate.h"
#include "crypto/atomicfile.h"
#include "crypto/cryptobytes.h"

namespace {

QString quoted(const QString& cell)
{
    // Every cell, header cells included, ends in a comma. cardsToCsv drops only the last row's
    // final comma, and the importer folds a comma before a line end into a single separator.
    return QLatin1Char('"') + cell + QStringLiteral("\",");
}

const QLatin1String kRowEnd("\n\r");

QString stripCell(const QString& cell)
{
    QString s = cell.trimmed();
    return s.remove(QLatin1Char('"'));
}

} // namespace

QString cardsToCsv(const QVector<Card>& cards, int* exported)
{
    if (exported)
        *exported = 0;
    int maxFields = 0;
    int count = 0;
    // The first pass finds the widest non-OTP card, which sets how many triples each row is padded
    // to. The count it keeps lets the second pass recognise the last row.
    for (const Card& c : cards) {
        if (c.isOtp())
            continue;
        maxFields = qMax(maxFields, c.fieldCount());
        ++count;
    }
    if (count == 0)
        return QString();
    // At least one field triple: the importer refuses a header without one.
    maxFields = qMax(maxFields, 1);

    QString text = QStringLiteral("\"CardDescription\",\"CardType\",\"IconType\",\"Tags\",");
    for (int i = 0; i < maxFields; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        text += quoted(QStringLiteral("FieldType-") + n) + quoted(QStringLiteral("FieldDesc-") + n) +
                quoted(QStringLiteral("FieldContent-") + n);
    }
    text += kRowEnd;

    int written = 0;
    for (const Card& c : cards) {
        if (c.isOtp())
            continue;
        QString row = quoted(escapeDescription(c.description())) + quoted(QString::number(c.categoryId())) +
                      quoted(escapeLabel(c.iconName())) + quoted(escapeTags(c.tags()));
        for (const CardField& f : c.fields())
            row += quoted(escapeLabel(f.internalLabel())) + quoted(escapeLabel(f.label())) +
                   quoted(escapeContent(f.content()));
        // With maxFields 3, a card with one field gets two empty triples, so the importer's body
        // length stays a multiple of the column count.
        for (int i = c.fieldCount(); i < maxFields; ++i)
            row += QStringLiteral("\"\",\"\",\"\",");
        if (++written == count)
            row.chop(1);
        text += row + kRowEnd;
    }
    if (exported)
        *exported = written;
    return text;
}

int exportCsv(const QString& fileName, const QVector<Card>& cards, bool overwrite, bool encrypt, const QString& keyText,
              int& exported)
{
    exported = 0;
    if (fileName.isEmpty())
        return CsvExportNoFileName;
    if (cards.isEmpty())
        return CsvExportNoCards;
    if (!overwrite && QFileInfo::exists(fileName))
        return CsvExportFileExists;
    int count = 0;
    QString text = cardsToCsv(cards, &count);
    if (text.isEmpty())
        return CsvExportNoCards;

    QByteArray out;
    QByteArray plain = text.toUtf8();
    // Overwrites the string's characters before it goes out of scope. The UTF-8 copy in plain is
    // wiped separately.
    text.fill(QLatin1Char(' '));
    if (encrypt) {
        QByteArray keyUtf8 = keyText.toUtf8();
        QByteArray key = sha256Bytes(keyUtf8);
        wipeBytes(keyUtf8);
        // importCsv checks for this marker after decryption to tell a wrong key from a right one.
        plain.prepend(kCsvPlainMarker);
        const QByteArray cipher = encryptBytes(plain, key);
        wipeBytes(key);
        wipeBytes(plain);
        if (cipher.isEmpty())
            return CsvExportEncryptionFailed;
        // The file holds the magic line, one NUL byte, then the ciphertext. The importer splits at
        // the first NUL.
        out = QByteArray(kCsvMagicLine) + '\0' + cipher;
    } else {
        out = plain;
        wipeBytes(plain);
    }
    QString why;
    const bool ok = writeFileAtomically(fileName, out, &why);
    wipeBytes(out);
    if (!ok)
        return QFileInfo(fileName).absoluteDir().exists() ? CsvExportWriteFailed : CsvExportCannotOpen;
    exported = count;
    return CsvExportOk;
}

int isEncryptedCsv(const QString& fileName, bool* encrypted)
{
    // Returns 1 for a null out-pointer, 2 when the file cannot be opened, and 0 otherwise.
    // encrypted is true only when the first 12 bytes equal kCsvFileMagic.
    if (!encrypted)
        return 1;
    *encrypted = false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray head = f.read(12);
    *encrypted = head == QByteArray(kCsvFileMagic);
    return 0;
}

int cardsFromCsv(const QString& csv, QVector<Card>& out)
{
    if (csv.contains(QChar(0)))
        return CsvImportHoldsNul;
    QString text = csv;
    // Rows are not parsed as lines. After these replacements every line end is a comma, so the
    // text is one cell list and rows are recovered by column count. The quote-plus-line-end case
    // covers the last row, which has no trailing comma.
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1String(",\n"), QLatin1String(","));
    text.replace(QLatin1String("\"\n"), QLatin1String("\","));
    text.replace(QLatin1Char('\n'), QLatin1Char(','));

    if (text.size() < 10)
        return CsvImportBadHeader;
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    const QStringList cells = text.split(QLatin1Char(','));
    if (cells.size() <= 6)
        return CsvImportBadHeader;
    static const char* const kFixed[] = {"CardDescription", "CardType", "IconType", "Tags"};
    for (int i = 0; i < 4; ++i) {
        if (!stripCell(cells.at(i)).contains(QLatin1String(kFixed[i])))
            return CsvImportBadHeader;
    }
    int triples = 0;
    // Triples are counted until the first cells that are not header names, which are the first
    // data row.
    for (int i = 4; i + 2 < cells.size(); i += 3) {
        if (!stripCell(cells.at(i)).contains(QLatin1String("FieldType-")) ||
            !stripCell(cells.at(i + 1)).contains(QLatin1String("FieldDesc-")) ||
            !stripCell(cells.at(i + 2)).contains(QLatin1String("FieldContent-")))
            break;
        ++triples;
    }
    if (triples == 0)
        return CsvImportBadHeader;
    const int columns = 4 + 3 * triples;
    const int body = cells.size() - columns;
    // One triple gives 7 columns. Then 21 cells leave a body of 14, which is two rows, while 20
    // cells leave 13 and fail.
    if (body % columns != 0)
        return CsvImportBadCellCount;
    const int expected = body / columns;

    int found = 0;
    for (int row = 0; row < expected; ++row) {
        const QStringList rowCells = cells.mid(columns + row * columns, columns);
        Card card;
        if (!cardFromCsvCells(rowCells, card))
            return CsvImportCardError + row;
        // An escape that names U+0000: the file is no export of ours, and nothing of it is taken.
        if (cardHoldsNul(card)) {
            out.clear();
            return CsvImportHoldsNul;
        }
        out.append(card);
        ++found;
    }
    if (found != expected)
        return CsvImportBadCardCount;
    return CsvImportOk;
}

bool isDuplicateCard(const Card& card, const QVector<Card>& cards)
{
    for (const Card& c : cards) {
        if (c.description() == card.description() && c.categoryId() == card.categoryId())
            return true;
    }
    return false;
}

void CsvImportReport::skip(const Card& card, const QString& reason, bool failure)
{
    skipped.append(CsvSkippedCard{card.description(), card.categoryId(), reason});
    if (failure)
        ++failures;
}

QStringList CsvImportReport::lines() const
{
    QStringList out;
    for (const CsvSkippedCard& s : skipped)
        out << s.description + QStringLiteral(": ") + s.reason;
    return out;
}

QString csvDuplicateReason()
{
    return QCoreApplication::translate("CardCsv", "a card with this description and type already exists");
}

QString csvSaveFailedReason()
{
    return QCoreApplication::translate("CardCsv", "the card could not be saved");
}

QString csvHoldsNulMessage()
{
    return QCoreApplication::translate("CardCsv", "The CSV file holds a NUL character: nothing imported");
}

int importCsv(const QString& fileName, const QString& dataFolder, const QString& keyText, QVector<Card>& cards,
              bool encrypted, const QByteArray& storageKey, int& imported, const CsvDuplicateResolver& resolver,
              CsvImportReport* report)
{
    imported = 0;
    if (fileName.isEmpty() || dataFolder.isEmpty())
        return CsvImportNoInput;
    if (encrypted && keyText.isEmpty())
        return CsvImportNoKey;
    if (storageKey.isEmpty())
        return CsvImportInternal;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return CsvImportCannotOpen;
    const qint64 size = f.size();
    // The size is bounded before readAll, so an oversized file is never loaded. The bytes actually
    // read are checked again.
    if (size < kMinCsvFileSize || size > kMaxCsvFileSize)
        return CsvImportBadSize;
    QByteArray data = f.readAll();
    f.close();
    if (data.size() < kMinCsvFileSize)
        return CsvImportBadSize;

    if (encrypted) {
        const int nul = data.indexOf('\0');
        QByteArray keyUtf8 = keyText.toUtf8();
        QByteArray key = sha256Bytes(keyUtf8);
        wipeBytes(keyUtf8);
        // Without a NUL separator there is no ciphertext, and that is treated like a wrong key.
        QByteArray plain = nul < 0 ? QByteArray() : decryptBytes(data.mid(nul + 1), key);
        wipeBytes(key);
        const QByteArray marker(kCsvPlainMarker);
        if (plain.isEmpty() || !plain.startsWith(marker)) {
            wipeBytes(plain);
            return CsvImportWrongKey;
        }
        wipeBytes(data);
        data = plain.mid(marker.size());
        wipeBytes(plain);
    }

    // Text conversion would stop at a NUL byte and import the rows before it as the whole file.
    if (data.contains('\0')) {
        wipeBytes(data);
        return CsvImportHoldsNul;
    }
    QVector<Card> incoming;
    const int rc = cardsFromCsv(QString::fromUtf8(data), incoming);
    wipeBytes(data);
    if (rc != CsvImportOk)
        return rc;

    for (Card& card : incoming) {
        // The resolver may rename the card through name. The new name is cut to
        // kMaxDescriptionLength and tested again, so the loop ends once the name is free or the
        // resolver declines or is absent.
        while (isDuplicateCard(card, cards)) {
            QString name = card.description();
            if (!resolver || !resolver(card, name)) {
                name.clear();
                break;
            }
            card.setDescription(name.left(Card::kMaxDescriptionLength));
        }
        // A card that is still a duplicate is skipped. It is reported only when no resolver was
        // given, and it never counts as a failure.
        if (isDuplicateCard(card, cards)) {
            if (report && !resolver)
                report->skip(card, csvDuplicateReason(), false);
            continue;
        }
        QString error;
        if (saveCard(card, dataFolder, storageKey, CardSaveNew, &error) != 0) {
            if (report)
                report->skip(card, error.isEmpty() ? csvSaveFailedReason() : error, true);
            continue;
        }
        // Appending at once makes later rows of the same file duplicates of this card too.
        cards.append(card);
        ++imported;
    }
    return CsvImportOk;
}

QString cleanImportedText(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return s;
    s = unescapeUnicode(s);
    s.remove(QLatin1Char('"'));
    return s.trimmed();
}

namespace {

// The importer undoes "&#..;" and then "\uXXXX" escapes: a backslash and an "&#"
// the user typed are escaped so they read back as typed, and so are lone
// surrogates, which UTF-8 cannot carry.
QString escapeBackslash(const QString& text)
{
    QString s;
    s.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        bool escape = u == '\\' || (u == '&' && i + 1 < n && text.at(i + 1) == QLatin1Char('#'));
        // A surrogate is escaped only when it is not part of a high-low pair, so characters
        // outside the BMP pass through unchanged.
        if (c.isHighSurrogate())
            escape = i + 1 >= n || !text.at(i + 1).isLowSurrogate();
        else if (c.isLowSurrogate())
            escape = i == 0 || !text.at(i - 1).isHighSurrogate();
        if (escape)
            s += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            s += c;
    }
    return s;
}

} // namespace

QString escapeDescription(const QString& text)
{
    // Line ends too: a raw one would split the CSV row; the importer undoes &#10; and &#13;.
    return escapeContent(text);
}

QString escapeTags(const QString& text)
{
    QString s = escapeBackslash(text);
    // Commas become '|' because normalizeTags splits at '|', so the tags a,b come back as two
    // tags.
    return s.replace(QLatin1Char(','), QLatin1Char('|')).replace(QLatin1Char('"'), QLatin1String("&#34;"));
}

QString escapeLabel(const QString& text)
{
    // Line ends too: a raw one would split the row, and the importer undoes &#10; and &#13; in every cell.
    QString s = escapeBackslash(text);
    // Backslash escaping runs first, so the ampersands of the entities added here are not escaped
    // themselves.
    return s.replace(QLatin1Char('"'), QLatin1String("&#34;"))
        .replace(QLatin1Char(','), QLatin1String("&#44;"))
        .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
        .replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

QString escapeContent(const QString& text)
{
    return escapeLabel(text);
}

QString unescapeCsvText(const QString& text)
{
    QString s = text;
    return s.replace(QLatin1String("&#34;"), QLatin1String("\""))
        .replace(QLatin1String("&#44;"), QLatin1String(","))
        .replace(QLatin1String("&#10;"), QLatin1String("\n"))
        .replace(QLatin1String("&#13;"), QLatin1String("\r"));
}

QString csvCellText(const QString& cell)
{
    const QString t = cell.trimmed();
    // The enclosing quotes are taken off and any other quote is dropped, since a real quote
    // travels as &#34;.
    const bool quoted = t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'));
    QString inner = quoted ? t.mid(1, t.size() - 2) : t;
    inner.remove(QLatin1Char('"'));
    return unescapeUnicode(unescapeCsvText(inner));
}

bool cardFromCsvCells(const QStringList& cells, Card& card)
{
    if (cells.size() < 4)
        return false;

    QString description = csvCellText(cells.at(0)).left(Card::kMaxDescriptionLength);
    if (description.trimmed().isEmpty())
        description = QStringLiteral("Unnamed Card");

    QString category = cells.at(1);
    bool ok = false;
    // A non-numeric type cell gives 0, which falls through to the blank type below.
    int typeId = category.remove(QLatin1Char('"')).trimmed().toInt(&ok, 10);
    if (!ok)
        typeId = 0;
    // Rejecting an OTP row fails the whole import, because cardsFromCsv stops at the first row
    // refused here.
    if (typeId == CardType::kOtpTypeId)
        return false;
    if (typeId < 1 || typeId >= CardType::kCount)
        typeId = CardType::kBlankTypeId;

    Card c(typeId);
    c.setDescription(description);

    const QString icon = csvCellText(cells.at(2)).trimmed();
    // An empty icon cell keeps the icon the constructor set from the type, and an unknown name is
    // replaced by that type's icon.
    if (!icon.isEmpty())
        c.setIconName(CardType::isKnownIcon(icon) ? icon : CardType::byId(typeId)->iconName());

    c.setTags(normalizeTags(csvCellText(cells.at(3))));

    // Removes the type's default fields so only the file's fields remain. The sequence counter is
    // not reset, so imported fields are numbered after the defaults.
    c.removeAllFields();
    for (int i = 4; i < cells.size(); i += 3) {
        const QString rawInt = cells.at(i);
        const QString rawLabel = i + 1 < cells.size() ? cells.at(i + 1) : QString();
        const QString rawContent = i + 2 < cells.size() ? cells.at(i + 2) : QString();
        const QString intLabel = csvCellText(rawInt).trimmed();
        const QString label = csvCellText(rawLabel);
        const QString content = csvCellText(rawContent);
        // All-empty triples are the export's padding.
        if (intLabel.isEmpty() && label.isEmpty() && content.isEmpty())
            continue;
        int templateId = intLabel.isEmpty() ? -1 : FieldTemplate::idFromInternalLabel(intLabel);
        // An empty or unknown internal label makes the field a Note.
        if (templateId < 0)
            templateId = CardField::kNoteTemplateId;
        CardField f;
        f.setFromTemplate(templateId);
        f.setLabel(label);
        // Content longer than the template's maxLength is cut, not rejected.
        f.setContent(content.left(f.maxLength()));
        c.appendField(f);
    }
    card = c;
    return true;
}
