// Every kind of character a card may hold reads back as itself through each way a card
// is stored or carried: the card document, the encrypted bytes sync carries, the card
// file and the CSV export. U+0000 is the one character a card never holds.

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"

namespace {

// Builds the string of every UTF-16 unit from `from` to `to`, both ends included. The counter is a
// uint, so a `to` of 0xFFFF ends the loop instead of wrapping. For example, range(0x20, 0x7e)
// gives the 95 printable ASCII characters.
QString range(ushort from, ushort to)
{
    QString s;
    for (uint u = from; u <= to; ++u)
        s += QChar(ushort(u));
    return s;
}

// Appends each code unit as it is, with no decoding or checking. This lets a row hold lone or
// reversed surrogates and noncharacters, which decoding from UTF-8 would not produce.
QString utf16(std::initializer_list<ushort> units)
{
    QString s;
    for (ushort u : units)
        s += QChar(u);
    return s;
}

// A note card whose description and content hold the text (the description as far as it may go).
Card cardWith(const QString& text)
{
    Card c(6);
    // The "d " prefix plus text cut to kMaxDescriptionLength - 2 keeps the whole description
    // within the limit, however long the row's text is.
    c.setDescription(QStringLiteral("d ") + text.left(Card::kMaxDescriptionLength - 2));
    c.fieldAt(0)->setContent(text);
    return c;
}

// Only the description and field 0's content are compared, because those are the two places
// cardWith put the row's text.
void compareText(const Card& read, const Card& written)
{
    QCOMPARE(read.description(), written.description());
    QCOMPARE(read.fieldAt(0)->content(), written.fieldAt(0)->content());
}

const QByteArray& key()
{
    // The key is derived once from a fixed phrase and kept in a static. Every call returns the
    // same bytes, so what is encrypted or saved with it can be read back with it.
    static const QByteArray k = sha256Bytes("card text test key");
    return k;
}

} // namespace

class TestCardText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void nulNeverStored_data();
    void nulNeverStored();

private:
    // One temporary directory serves every row of both tests, so card files saved by earlier rows
    // are still there when later rows run.
    QTemporaryDir m_dir;
};

void TestCardText::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything resolved through it stays out
    // of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestCardText::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("printable ASCII") << range(0x20, 0x7e);
    // Mixes CRLF, a lone CR and a trailing CR. A reader that normalized line ends would change
    // this row.
    QTest::newRow("tab, line feed, carriage return") << QStringLiteral("a\tb\nc\r\nd\re\r");
    // Starts at 0x01 because U+0000 is refused on writing and is checked separately in
    // nulNeverStored.
    QTest::newRow("control characters") << range(0x01, 0x1f);
    QTest::newRow("control characters at both ends") << utf16({0x01, 'x', 0x1f});
    QTest::newRow("DEL and C1 controls") << range(0x7f, 0x9f);
    QTest::newRow("U+FDD0 to U+FDEF") << range(0xfdd0, 0xfdef);
    QTest::newRow("a real U+FDD1") << utf16({'a', 0xfdd1, 'b'});
    QTest::newRow("U+FDD1 beside a control character") << utf16({0xfdd1, 0x01, 0xfdef, 0x1f});
    QTest::newRow("U+FFFE and U+FFFF") << utf16({0xfffe, 'x', 0xffff});
    // Two valid surrogate pairs: 0xD83F 0xDFFE is U+1FFFE, and 0xDBFF 0xDFFF is U+10FFFF (0x10000
    // + (0x3FF << 10) + 0x3FF).
    QTest::newRow("supplementary noncharacters") << utf16({0xd83f, 0xdffe, 0xdbff, 0xdfff});
    QTest::newRow("lone high surrogate") << utf16({'a', 0xd800, 'b'});
    QTest::newRow("lone low surrogate") << utf16({'a', 0xdc00, 'b'});
    QTest::newRow("lone surrogates at the ends") << utf16({0xdbff, 'x', 0xdfff});
    QTest::newRow("reversed pair") << utf16({0xdc00, 0xd800});
    QTest::newRow("valid pair") << QString::fromUtf8("\xf0\x9f\x98\x80 \xf0\x90\x8d\x88");
    QTest::newRow("byte-order mark first") << utf16({0xfeff, 'x'});
    QTest::newRow("private use") << utf16({0xe000, 0xf8ff});
    QTest::newRow("line and paragraph separators, NEL") << utf16({0x2028, 0x2029, 0x85});
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                            "e \xe2\x82\xac \xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("markup") << QStringLiteral("<a href=\"x\">&amp;</a> ]]> 'q'");
    QTest::newRow("escape look-alikes") << QStringLiteral("\\u0041 \\n \\ \\u003c/content><x> \\u0000 \\uFDD1");
    QTest::newRow("CSV look-alikes") << QStringLiteral("a,b \"q\" &#34; &#44; &#10; &#13; | ;");
    QTest::newRow("blanks at both ends") << QStringLiteral("  \t padded \t  ");
    QTest::newRow("only blanks") << QStringLiteral("   ");
}

void TestCardText::roundTrip()
{
    QFETCH(QString, text);
    Card c = cardWith(text);
    c.setTags(QStringLiteral("t"));

    // The card document, read as text and from its UTF-8 bytes.
    QString xml;
    QCOMPARE(cardToXml(c, &xml), int(CardXmlOk));
    Card fromText;
    QCOMPARE(cardFromXml(fromText, xml, QString()), int(CardXmlOk));
    compareText(fromText, c);
    Card fromBytes;
    QCOMPARE(cardFromXmlUtf8(fromBytes, xml.toUtf8(), QString()), int(CardXmlOk));
    compareText(fromBytes, c);

    // The encrypted bytes sync carries.
    Card synced;
    // The document's UTF-8 bytes are encrypted with the test key, and cardFromEncryptedBlob must
    // decrypt them with the same key before parsing.
    QCOMPARE(cardFromEncryptedBlob(synced, encryptBytes(xml.toUtf8(), key()), key()), int(CardXmlOk));
    compareText(synced, c);

    // The card file.
    Card stored = c;
    QString error;
    QCOMPARE(saveCard(stored, m_dir.path(), key(), CardSaveNew, &error), 0);
    Card loaded;
    QCOMPARE(loadCardById(loaded, stored.id(), m_dir.path(), key()), 0);
    compareText(loaded, c);

    // The CSV export read back.
    QVector<Card> read;
    // A one-card export must read back as exactly one card.
    QCOMPARE(cardsFromCsv(cardsToCsv({c}), read), int(CsvImportOk));
    QCOMPARE(read.size(), 1);
    compareText(read.first(), c);
}

void TestCardText::nulNeverStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("alone") << QString(QChar(0));
    QTest::newRow("inside") << utf16({'a', 0, 'b'});
    QTest::newRow("at the end") << utf16({'a', 'b', 0});
}

void TestCardText::nulNeverStored()
{
    QFETCH(QString, text);
    // Snapshot of the directory before the rejected saves; the check at the end proves they left
    // no file behind.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // Pass 0 puts the row's text in the description, and pass 1 puts it in field 0's content. The
    // other place holds "plain", so each place is rejected on its own.
    for (int where = 0; where < 2; ++where) {
        Card c(6);
        c.setDescription(where == 0 ? text : QStringLiteral("plain"));
        c.fieldAt(0)->setContent(where == 1 ? text : QStringLiteral("plain"));
        // The sentinel shows that a refused cardToXml leaves its output string untouched.
        QString xml = QStringLiteral("unchanged");
        QCOMPARE(cardToXml(c, &xml), int(CardXmlHoldsNul));
        QCOMPARE(xml, QStringLiteral("unchanged"));
        QString error;
        // saveCard returns 1 for a card holding U+0000, and its error text must name the
        // character.
        QCOMPARE(saveCard(c, m_dir.path(), key(), CardSaveNew, &error), 1);
        QVERIFY2(error.contains(QLatin1String("U+0000")), qPrintable(error));
    }
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);

    // A document whose text escapes to U+0000 is not a card of ours.
    Card c(6);
    c.setDescription(QStringLiteral("x"));
    QString xml;
    QCOMPARE(cardToXml(c, &xml), int(CardXmlOk));
    xml.replace(QStringLiteral("<description>x</description>"), QStringLiteral("<description>\\u0000</description>"));
    Card r;
    // Both readers must call this document unacceptable, not a parse failure: the XML itself is
    // well formed.
    QCOMPARE(cardFromXml(r, xml, QString()), int(CardXmlUnacceptable));
    QCOMPARE(cardFromXmlUtf8(r, xml.toUtf8(), QString()), int(CardXmlUnacceptable));
}

QTEST_GUILESS_MAIN(TestCardText)
#include "tst_cardtext.moc"
