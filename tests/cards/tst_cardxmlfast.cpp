// Card files are read by a fast reader for plain documents and by the toolkit's stream
// reader for everything else. Whatever the bytes, both must give the same answer.
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardxml.h"

namespace {

struct Outcome
{
    int code = -1;
    QString xml; // the card written back, when it was read
};

// Reads through cardFromXmlUtf8, which is handed the raw bytes unchanged, including bytes that are
// not valid UTF-8.
Outcome viaBytes(const QByteArray& bytes)
{
    Card c;
    Outcome o;
    o.code = cardFromXmlUtf8(c, bytes, QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    // A card that reads but cannot be written back gets a fixed marker, so two readers that both
    // fail to write still compare equal without matching any real output. After a failed read, xml
    // stays empty.
    if (o.code == CardXmlOk && cardToXml(c, &o.xml) != CardXmlOk)
        o.xml = QStringLiteral("<write failed>");
    return o;
}

// Reads through cardFromXml, which takes decoded text. The identifier string is the same one
// viaBytes passes, so the reader is the only difference between the two paths.
Outcome viaText(const QByteArray& bytes)
{
    Card c;
    Outcome o;
    // Only the bytes before the first NUL are decoded: for "ab\0cd" the text reader gets "ab".
    // With no NUL, indexOf gives -1 and every byte is decoded.
    const int zero = bytes.indexOf('\0');
    o.code = cardFromXml(c, QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero),
                         QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    if (o.code == CardXmlOk && cardToXml(c, &o.xml) != CardXmlOk)
        o.xml = QStringLiteral("<write failed>");
    return o;
}

// Returns the card as UTF-8 XML, or an empty array if writing fails. Reading an empty array back
// does not give CardXmlOk, so the round-trip check then fails.
QByteArray written(const Card& card)
{
    QString xml;
    return cardToXml(card, &xml) == CardXmlOk ? xml.toUtf8() : QByteArray();
}

// Builds a card of the given type whose texts hold the characters a writer must escape or keep
// exactly.
Card richCard(int type)
{
    Card c(type);
    // One description holds an ampersand, both angle brackets, both quote kinds and the "]]>"
    // sequence.
    c.setDescription(QStringLiteral("Caf\u00e9 & <Bar> \"quoted\" 'single' ]]> end"));
    c.setTags(QStringLiteral("home,work"));
    for (int i = 0; i < c.fieldCount(); ++i)
        c.fieldAt(i)->setContent(QStringLiteral("v%1 \u20ac\r\nline\rCR\ttab &amp; ]]>").arg(i));
    if (c.isOtp())
        c.setOtpData("00", 6, 7, "e", "l", "d", "u", "x", "3132", true);
    // Fixed times in UTC, so the written card is the same on every run.
    c.setLastUpdate(QDateTime(QDate(2025, 5, 6), QTime(7, 8, 9), Qt::UTC));
    c.setLastSynced(QDateTime(QDate(2025, 4, 1), QTime(0, 0, 1), Qt::UTC));
    return c;
}

// Opening of a card up to the description. The rows below add a description and the closing tag.
const char* const kHead = "<card><categoryId>1</categoryId><type>Web Login Card</type><icon>i</icon>";

} // namespace

class TestCardXmlFast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sameAnswer_data();
    void sameAnswer();
    void writtenCardsRoundTrip();
    void mutatedDocumentsAgree();
};

void TestCardXmlFast::sameAnswer_data()
{
    QTest::addColumn<QByteArray>("doc");
    const QByteArray head(kHead);
    const QByteArray tail("</card>");
    // Wraps a description in the fixed head and tail: d("Bank") gives kHead +
    // "<description>Bank</description></card>".
    auto d = [&](const char* description) { return head + "<description>" + description + "</description>" + tail; };
    QTest::newRow("plain") << d("Bank");
    QTest::newRow("predefined entities") << d("a&lt;b&gt;c&amp;d&quot;e&apos;f");
    QTest::newRow("character references") << d("&#65;&#x42;&#xe9;&#x20AC;&#x1F600;");
    QTest::newRow("reference to CR kept") << d("a&#xd;b&#13;c");
    QTest::newRow("literal CR LF normalised") << d("a\r\nb\rc");
    QTest::newRow("whitespace only") << d(" \t ");
    QTest::newRow("empty element") << head + "<description/>" + tail;
    QTest::newRow("spaces inside tags") << head + "<description >x</description\n>" + tail;
    QTest::newRow("nested text kept") << d("a<b>inner</b>c");
    QTest::newRow("unknown elements") << head + "<description>x</description><extra><deep>y</deep></extra>" + tail;
    QTest::newRow("blank inside reference") << d("&#x d;");
    QTest::newRow("line end inside reference") << d("&#x\rd;");
    QTest::newRow("sign inside reference") << d("&#+65;");
    QTest::newRow("reference to NUL") << d("a&#0;b");
    QTest::newRow("reference out of range") << d("&#x110000;");
    QTest::newRow("reference to surrogate") << d("&#xD800;");
    QTest::newRow("unknown entity") << d("&nbsp;");
    QTest::newRow("bare ampersand") << d("a & b");
    QTest::newRow("unterminated reference") << d("&amp");
    QTest::newRow("cdata end in text") << d("a]]>b");
    QTest::newRow("cdata section") << d("<![CDATA[x<y]]>");
    QTest::newRow("comment") << d("a<!-- c -->b");
    QTest::newRow("processing instruction") << d("a<?pi x?>b");
    QTest::newRow("attribute") << head + "<description lang=\"en\">x</description>" + tail;
    QTest::newRow("namespace prefix") << head + "<x:description xmlns:x=\"urn:a\">x</x:description>" + tail;
    QTest::newRow("mismatched end") << head + "<description>x</descriptio>" + tail;
    QTest::newRow("unclosed root") << head + "<description>x</description>";
    QTest::newRow("text after root") << d("x") + "junk";
    QTest::newRow("second root") << d("x") + "<card/>";
    QTest::newRow("whitespace after root") << d("x") + "\n \n";
    QTest::newRow("not a card root") << QByteArray("<notcard><description>x</description></notcard>");
    QTest::newRow("invalid UTF-8") << d("a\xff\xfe b");
    QTest::newRow("truncated UTF-8") << d("a\xc3");
    QTest::newRow("U+FFFE") << d("a\xef\xbf\xbe");
    QTest::newRow("non-ASCII element name") << head + "<descripti\xc3\xb6n>x</descripti\xc3\xb6n>" + tail;
    QTest::newRow("name with colon-free digits") << head + "<a1.b-c_d>x</a1.b-c_d>" + tail;
    QTest::newRow("lt in text") << d("a < b");
    QTest::newRow("gt in text") << d("a > b");
    // Zero bytes: both readers must fail with the same code.
    QTest::newRow("empty") << QByteArray();
    // Forty nested n elements after the head, none of them closed.
    QByteArray deep = head;
    for (int i = 0; i < 40; ++i)
        deep += "<n>";
    QTest::newRow("too deep") << deep;
}

// Both the code and the rewritten card must match. When both reads fail, both xml texts are empty,
// so only the codes can differ.
void TestCardXmlFast::sameAnswer()
{
    QFETCH(QByteArray, doc);
    const Outcome fast = viaBytes(doc);
    const Outcome reference = viaText(doc);
    QCOMPARE(fast.code, reference.code);
    QCOMPARE(fast.xml, reference.xml);
}

// For types 1 to 17, a fast read of the written bytes must write back exactly those bytes, and the
// text reader must produce the same rewrite.
void TestCardXmlFast::writtenCardsRoundTrip()
{
    for (int type = 1; type <= 17; ++type) {
        const Card card = richCard(type);
        const QByteArray bytes = written(card);
        const Outcome fast = viaBytes(bytes);
        QCOMPARE(fast.code, int(CardXmlOk));
        QCOMPARE(fast.xml.toUtf8(), bytes);
        QCOMPARE(viaText(bytes).xml, fast.xml);
    }
}

void TestCardXmlFast::mutatedDocumentsAgree()
{
    // Single-byte changes and cuts of real documents: the readers must agree on each.
    QRandomGenerator rng(20261212);
    // Markup characters, line ends, letters and digits, plus the two bytes of é and the byte 0xff.
    // A single-byte edit can insert only one byte of é, which leaves invalid UTF-8.
    const QByteArray alphabet("<>/&;#x!?]- \r\n\tabcdeflmnoprstuy0123456789\"'=\xc3\xa9\xff");
    int checked = 0;
    // The fixed seed above gives the same sequence of edits on every run, so a failure can be
    // repeated.
    for (int type : {1, 3, 5, 6}) {
        const QByteArray base = written(richCard(type));
        for (int round = 0; round < 600; ++round) {
            QByteArray doc = base;
            // bounded(3) gives 0 to 2, so each round makes 1 to 3 edits.
            const int edits = 1 + int(rng.bounded(3));
            for (int e = 0; e < edits; ++e) {
                // The position is drawn from the current size, which shrinks after removals and
                // grows after insertions.
                const int pos = int(rng.bounded(doc.size()));
                switch (rng.bounded(3)) {
                case 0:
                    doc[pos] = alphabet.at(int(rng.bounded(alphabet.size())));
                    break;
                case 1:
                    // A removal that runs past the end stops there, so near the end it just cuts
                    // the document short.
                    doc.remove(pos, 1 + int(rng.bounded(8)));
                    break;
                default:
                    doc.insert(pos, alphabet.at(int(rng.bounded(alphabet.size()))));
                    break;
                }
            }
            const Outcome fast = viaBytes(doc);
            const Outcome reference = viaText(doc);
            // The disagreeing document is saved to the temporary folder before QFAIL ends the
            // test, so it can be replayed later.
            if (fast.code != reference.code || fast.xml != reference.xml) {
                QFile dump(QDir::temp().filePath("kivo_xml_disagree.bin"));
                if (dump.open(QIODevice::WriteOnly))
                    dump.write(doc);
            }
            if (fast.code != reference.code || fast.xml != reference.xml)
                QFAIL(qPrintable(QStringLiteral("readers disagree (%1 vs %2) on: %3")
                                     .arg(fast.code)
                                     .arg(reference.code)
                                     .arg(QString::fromUtf8(doc))));
            ++checked;
        }
    }
    // 4 types times 600 rounds gives 2400. The count is reached only when no round failed.
    QCOMPARE(checked, 2400);
}

QTEST_GUILESS_MAIN(TestCardXmlFast)
#include "tst_cardxmlfast.moc"
