/*
 * Checks how cards are written to and read from their XML document. cardToXml's exact layout is
 * pinned down, and values are round-tripped through cardFromXml. Written documents are also read
 * by a plain unescape-then-DOM reader, so both readers must agree. Further tests cover the
 * unescapeUnicode rules, date parsing, per-field and OTP-block reading, and which occurrence of a
 * repeated element wins. The result codes on malformed and hostile input are checked too: in these
 * rows, 0 is a read card, 2 is a document refused as XML, and 3 is well-formed XML that is not an
 * acceptable card.
 */
#include <QDomDocument>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardxml.h"

namespace {

// A reader done the plain way (unescape the whole text, then a DOM parse): what we
// write must read back the same there too.
QString domReadFirst(const QString& xml, const QString& element)
{
    // Unescapes the whole text first, then parses, and returns the first matching element at any
    // depth under the root. Parse failure and absence come back as marker strings, so a mismatch
    // shows up in the QCOMPARE output.
    QDomDocument doc;
    if (!doc.setContent(unescapeUnicode(xml)))
        return QStringLiteral("<parse error>");
    const QDomNodeList list = doc.documentElement().elementsByTagName(element);
    return list.isEmpty() ? QStringLiteral("<missing>") : list.at(0).toElement().text();
}

// Category 5 card with OTP data, both dates in UTC and sync status 'C'. roundTripOtpCard shows the
// status is written and read back as 'c'.
Card sampleOtpCard()
{
    Card c(5);
    c.setDescription("Bank OTP");
    c.setTags("bank,otp");
    c.fieldAt(0)->setContent("user");
    c.setOtpData("00", 6, 41, "eid1", "lid1", "Bank OTP", "user", "20380101", "3132333435", true);
    c.setLastUpdate(QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30), Qt::UTC));
    c.setLastSynced(QDateTime(QDate(2024, 2, 1), QTime(1, 2, 3), Qt::UTC));
    c.setSyncStatus('C');
    return c;
}

// Holds the four elements that rejections shows are required, with category 1. Inner text goes
// after <icon>, and callers change the category by replacing ">1<".
QString minimalCard(const QString& inner)
{
    return "<card><categoryId>1</categoryId><description>d</description><type>Web Login Card</type>"
           "<icon>icn_card_weblogin</icon>" +
           inner + "</card>";
}

} // namespace

class TestCardXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void writerLayout();
    void noOutputGivesOne();
    void roundTripOtpCard();
    void textRoundTrip_data();
    void textRoundTrip();
    void whitespaceOnlyContentKept();
    void oldEscapesStillRead_data();
    void oldEscapesStillRead();
    void unescapeUnicodeRules_data();
    void unescapeUnicodeRules();
    void dates_data();
    void dates();
    void rejections_data();
    void rejections();
    void fieldReading_data();
    void fieldReading();
    void otpBlock_data();
    void otpBlock();
    void scalarsFirstOccurrenceAnywhere();
    void escapesNeverBecomeElements();
    void fileIdAndStatus();
    void hostile_data();
    void hostile();
    void hugeTextNodeIsCut();
};

void TestCardXml::writerLayout()
{
    Card c(6);
    c.setDescription("Note <1> & \"q\"");
    c.setTags("a,b");
    c.fieldAt(0)->setContent("line1\nline2");
    c.setLastUpdate(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 58), Qt::UTC));
    c.setSyncStatus('C');
    QString xml;
    QCOMPARE(cardToXml(c, &xml), 0);
    // Shows the writer's rules: one space of indent per level, '<' and '&' escaped while '>' and
    // '"' are not, and a newline kept raw inside content. lastUpdate is written as yyyyMMddhhmmss
    // digits, an unset lastSynced as an empty element, and the sync status in lower case.
    const QString expected = "<card>\n"
                             " <categoryId>6</categoryId>\n"
                             " <description>Note &lt;1> &amp; \"q\"</description>\n"
                             " <type>Annotation Card</type>\n"
                             " <icon>icn_card_notes</icon>\n"
                             " <tags>a,b</tags>\n"
                             " <fields>\n"
                             "  <field>\n"
                             "   <label>Note</label>\n"
                             "   <intLabel>NOTE</intLabel>\n"
                             "   <fieldType>1</fieldType>\n"
                             "   <minLength>0</minLength>\n"
                             "   <maxLength>8192</maxLength>\n"
                             "   <display>4</display>\n"
                             "   <content>line1\nline2</content>\n"
                             "   <userDefined>false</userDefined>\n"
                             "  </field>\n"
                             " </fields>\n"
                             " <lastUpdate>20240131235958</lastUpdate>\n"
                             " <lastSynced></lastSynced>\n"
                             " <syncStatus>c</syncStatus>\n"
                             "</card>\n";
    QCOMPARE(xml, expected);
}

void TestCardXml::noOutputGivesOne()
{
    // A null output pointer gives result 1, not 0.
    QCOMPARE(cardToXml(Card(1), nullptr), 1);
}

void TestCardXml::roundTripOtpCard()
{
    const Card c = sampleOtpCard();
    QString xml;
    QCOMPARE(cardToXml(c, &xml), 0);
    Card r;
    // A non-empty id argument becomes the read card's id.
    QCOMPARE(cardFromXml(r, xml, "ABC"), 0);
    QCOMPARE(r.id(), QString("ABC"));
    QVERIFY(r.sameStoredContent(c));
    QCOMPARE(r.typeText(), c.typeText());
    QCOMPARE(r.lastUpdate(), c.lastUpdate());
    QCOMPARE(r.lastSynced(), c.lastSynced());
    QCOMPARE(r.syncStatus(), QChar('c')); // kept as read
    QCOMPARE(r.oic(), 41);
    QVERIFY(r.bke());
    for (int i = 0; i < c.fieldCount(); ++i) {
        QCOMPARE(r.fieldAt(i)->templateId(), c.fieldAt(i)->templateId());
        QCOMPARE(r.fieldAt(i)->userDefined(), c.fieldAt(i)->userDefined());
        // Sequence numbers are given by position in the document: 0, 1, 2 and so on.
        QCOMPARE(r.fieldAt(i)->sequenceNumber(), i);
    }
}

void TestCardXml::textRoundTrip_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");

    QString ascii;
    for (int c = 0x20; c < 0x7f; ++c)
        ascii += QChar(c);
    QStringList pieces;
    // The 95 printable characters are cut into pieces of 30 characters, each wrapped in '<' and
    // '>'. That gives four pieces of 30, 30, 30 and 5 characters.
    for (int i = 0; i < ascii.size(); i += 30)
        pieces << "<" + ascii.mid(i, 30) + ">";
    // Eight more pieces cover tab, mixed line ends, non-ASCII text, literal backslash sequences,
    // entity-like and CDATA-end text, and control characters. With the four ASCII pieces, that
    // makes 12 pieces per element.
    pieces << "tab\there"
           << "lf\nand crlf\r\nand cr\rend"
           << "Grüße €, 日本語 😀"
           << "ab\\ncd"
           << "\\u003c/content>"
           << "\\u005c\\\\u0041\\"
           << "&amp;&lt;]]>"
           << "ctl\x01\x1b"
              "x";

    const char* const elements[] = {"description", "type", "icon", "tags", "label", "content", "opr",
                                    "eid",         "lid",  "ede",  "uid",  "exd",   "see"};
    // Thirteen elements times 12 pieces gives 156 rows.
    for (const char* e : elements) {
        for (int i = 0; i < pieces.size(); ++i)
            QTest::addRow("%s %d", e, i) << QString(e) << pieces[i];
    }
}

void TestCardXml::textRoundTrip()
{
    QFETCH(QString, element);
    QFETCH(QString, value);
    Card c = sampleOtpCard();
    // Field 3 is edited rather than field 0, so the checked label or content is not the first of
    // its name in the document.
    CardField* f = c.fieldAt(3);
    if (element == "description")
        c.setDescription(value);
    if (element == "type")
        c.setTypeText(value);
    if (element == "icon")
        c.setIconName(value);
    if (element == "tags")
        c.setTags(value);
    if (element == "label")
        f->setLabel(value);
    if (element == "content")
        f->setContent(value);
    // The OTP elements are exactly the three-letter names in the list. setOtpData sets all of them
    // at once, so every value but the one under test is passed back unchanged.
    const bool otp = element.size() == 3;
    if (otp) {
        c.setOtpData(element == "opr" ? value : c.opr(), c.oln(), c.oic(), element == "eid" ? value : c.eid(),
                     element == "lid" ? value : c.lid(), element == "ede" ? value : c.ede(),
                     element == "uid" ? value : c.uid(), element == "exd" ? value : c.exd(),
                     element == "see" ? value : c.see(), c.bke());
    }
    QString xml;
    QCOMPARE(cardToXml(c, &xml), 0);
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), 0);
    QString got;
    if (element == "description")
        got = r.description();
    if (element == "type")
        got = r.typeText();
    if (element == "icon")
        got = r.iconName();
    if (element == "tags")
        got = r.tags();
    if (element == "label")
        got = r.fieldAt(3)->label();
    if (element == "content")
        got = r.fieldAt(3)->content();
    if (element == "opr")
        got = r.opr();
    if (element == "eid")
        got = r.eid();
    if (element == "lid")
        got = r.lid();
    if (element == "ede")
        got = r.ede();
    if (element == "uid")
        got = r.uid();
    if (element == "exd")
        got = r.exd();
    if (element == "see")
        got = r.see();
    QCOMPARE(got, value);
    // The first "content" in the document is field 0's; give the DOM reader a unique element.
    if (element != "content" && element != "label" && element != "ede")
        QCOMPARE(domReadFirst(xml, element), value);
    if (element == "content" || element == "label") {
        QDomDocument doc;
        QVERIFY(doc.setContent(unescapeUnicode(xml)));
        // The fourth <field> in document order is the one behind fieldAt(3).
        const QDomElement field = doc.documentElement().elementsByTagName("field").at(3).toElement();
        QCOMPARE(field.firstChildElement(element).text(), value);
    }
}

void TestCardXml::whitespaceOnlyContentKept()
{
    Card c(6);
    // Whitespace-only values must not be trimmed or dropped, either in content or in the
    // description.
    c.fieldAt(0)->setContent("  \n ");
    c.setDescription(" ");
    QString xml;
    QCOMPARE(cardToXml(c, &xml), 0);
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), 0);
    QCOMPARE(r.fieldAt(0)->content(), QString("  \n "));
    QCOMPARE(r.description(), QString(" "));
}

void TestCardXml::oldEscapesStillRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("read");
    QTest::newRow("unicode escape") << "x\\u0041y"
                                    << "xAy";
    QTest::newRow("backslash n") << "a\\nb"
                                 << "a\nb";
    QTest::newRow("escaped markup stays text") << "\\u003cb/>"
                                               << "<b/>";
    QTest::newRow("escaped end tag stays text")
        << "x\\u003c/content>\\u003cmaxLength>1\\u003c/maxLength>\\u003ccontent>y"
        << "x</content><maxLength>1</maxLength><content>y";
    QTest::newRow("escaped entity stays text") << "\\u0026lt;"
                                               << "&lt;";
    QTest::newRow("short escape kept") << "\\u12"
                                       << "\\u12";
}

void TestCardXml::oldEscapesStillRead()
{
    QFETCH(QString, content);
    QFETCH(QString, read);
    // maxLength is given because a field without one has its content emptied (see fieldReading).
    const QString xml = minimalCard("<fields><field><intLabel>NOTE</intLabel><maxLength>100</maxLength><content>" +
                                    content + "</content></field></fields>");
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), 0);
    QCOMPARE(r.fieldAt(0)->content(), read);
}

void TestCardXml::unescapeUnicodeRules_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("upper hex") << "\\u00C9"
                               << "É";
    QTest::newRow("escaped backslash then n is not a line feed") << "\\u005cn"
                                                                 << "\\n";
    QTest::newRow("no rescan after replacement") << "\\u005cu0041"
                                                 << "\\u0041";
    // The input is backslash, backslash, n. The second backslash and the n become a line feed, and
    // the first backslash is kept.
    QTest::newRow("line feed first") << "\\\\n"
                                     << "\\\n";
    QTest::newRow("bad hex") << "\\u00g1"
                             << "\\u00g1";
    // Only three hex digits remain before the end, so the text is kept as is.
    QTest::newRow("at end") << "x\\u004"
                            << "x\\u004";
}

void TestCardXml::unescapeUnicodeRules()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(unescapeUnicode(in), out);
}

void TestCardXml::dates_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime t(QDate(2023, 12, 24), QTime(18, 5, 9), Qt::UTC);
    // 2000-01-01 00:00 UTC is what an unreadable or missing date reads as.
    const QDateTime never(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("digits") << "<lastUpdate>20231224180509</lastUpdate>" << t;
    QTest::newRow("dashes") << "<lastUpdate>2023-12-24 18:05:09</lastUpdate>" << t;
    QTest::newRow("slashes") << "<lastUpdate>2023/12/24 18:05:09</lastUpdate>" << t;
    QTest::newRow("letters") << "<lastUpdate>yesterday</lastUpdate>" << never;
    QTest::newRow("empty") << "<lastUpdate></lastUpdate>" << never;
    QTest::newRow("missing") << "" << never;
    // Month 13 fails the date check, so the 14 digits fall back to the default.
    QTest::newRow("bad month") << "<lastUpdate>20231324180509</lastUpdate>" << never;
}

void TestCardXml::dates()
{
    QFETCH(QString, element);
    QFETCH(QDateTime, expected);
    Card r;
    QCOMPARE(cardFromXml(r, minimalCard(element), QString()), 0);
    QCOMPARE(r.lastUpdate(), expected);
    QCOMPARE(r.lastUpdate().timeSpec(), Qt::UTC);
    // minimalCard has no lastSynced, so it always takes the default here.
    QCOMPARE(r.lastSynced(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
}

void TestCardXml::rejections_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("result");
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("not xml") << "hello world, this is not a card" << 2;
    // Cut to 60 characters, the document ends inside an element and fails to parse (2).
    QTest::newRow("truncated") << minimalCard("").left(60) << 2;
    QTest::newRow("two roots") << minimalCard("") + "<card/>" << 2;
    QTest::newRow("escape stays text") << minimalCard("<tags>\\u003c</tags>") << 0;
    // The root name is matched with case, so <Card> is not a card.
    QTest::newRow("wrong root") << "<Card><categoryId>1</categoryId></Card>" << 3;
    QTest::newRow("no categoryId") << "<card><description>d</description><type>t</type><icon>i</icon></card>" << 3;
    QTest::newRow("no type") << "<card><categoryId>1</categoryId><description>d</description><icon>i</icon></card>"
                             << 3;
    QTest::newRow("no description") << "<card><categoryId>1</categoryId><type>t</type><icon>i</icon></card>" << 3;
    QTest::newRow("no icon") << "<card><categoryId>1</categoryId><type>t</type><description>d</description></card>"
                             << 3;
    // A field whose intLabel matches no known label makes the whole card unacceptable (3).
    QTest::newRow("unknown internal label")
        << minimalCard("<fields><field><intLabel>NOPE</intLabel><maxLength>9</maxLength></field></fields>") << 3;
    QTest::newRow("field without internal label") << minimalCard("<fields><field/></fields>") << 3;
    QTest::newRow("minimal") << minimalCard("") << 0;
    // A non-numeric categoryId is still accepted (0).
    QTest::newRow("non-numeric category") << minimalCard("").replace(">1<", ">x<") << 0;
}

void TestCardXml::rejections()
{
    QFETCH(QString, xml);
    QFETCH(int, result);
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), result);
}

void TestCardXml::fieldReading_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("minLength");
    // Content longer than maxLength is cut: "123456" with a maximum of 4 reads as "1234".
    QTest::newRow("content cut to max") << "<intLabel>PIN</intLabel><maxLength>4</maxLength><content>123456</content>"
                                        << 9 << "1234" << 4 << 0;
    // Without maxLength, the maximum becomes 1 and the content is emptied rather than cut to "g".
    QTest::newRow("missing max empties content")
        << "<intLabel>NOTE</intLabel><content>gone</content>" << 6 << "" << 1 << 0;
    // intLabel is matched ignoring case and surrounding spaces.
    QTest::newRow("serial any case and spaces")
        << "<intLabel>  Serial </intLabel><maxLength>40</maxLength>" << 19 << "" << 40 << 0;
    // A minLength of -3 is raised to 0, and a maxLength of 0 is raised to 1.
    QTest::newRow("negative min clamped")
        << "<intLabel>URL</intLabel><minLength>-3</minLength><maxLength>0</maxLength>" << 3 << "" << 1 << 0;
    QTest::newRow("unknown children ignored")
        << "<intLabel>URL</intLabel><colour>red</colour><maxLength>9</maxLength><content>x</content>" << 3 << "x" << 9
        << 0;
}

void TestCardXml::fieldReading()
{
    QFETCH(QString, field);
    QFETCH(int, templateId);
    QFETCH(QString, content);
    QFETCH(int, maxLength);
    QFETCH(int, minLength);
    // Card(1) starts with its own fields; reading must replace them with exactly the one field in
    // the document.
    Card r(1); // default fields must be replaced
    QCOMPARE(cardFromXml(r, minimalCard("<fields><field>" + field + "</field></fields>"), QString()), 0);
    QCOMPARE(r.fieldCount(), 1);
    QCOMPARE(r.fieldAt(0)->templateId(), templateId);
    QCOMPARE(r.fieldAt(0)->content(), content);
    QCOMPARE(r.fieldAt(0)->maxLength(), maxLength);
    QCOMPARE(r.fieldAt(0)->minLength(), minLength);
}

void TestCardXml::otpBlock_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("otp");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("bke");
    // Every OTP element except bke, which each row appends or leaves out.
    const QString full = "<otp><opr>00</opr><oln>6</oln><oic>7</oic><eid/><lid/><ede/><uid/><exd/><see>31</see>";
    QTest::newRow("complete, bke 1") << "5" << full + "<bke>1</bke></otp>" << 0 << true;
    QTest::newRow("bke missing") << "5" << full + "</otp>" << 0 << false;
    QTest::newRow("bke not a number") << "5" << full + "<bke>yes</bke></otp>" << 0 << false;
    // A category 5 card without <see> (or without any OTP block) is unacceptable (3).
    QTest::newRow("no see") << "5" << QString(full).replace("<see>31</see>", "") + "</otp>" << 3 << false;
    QTest::newRow("no otp block") << "5"
                                  << "" << 3 << false;
    // On a category 1 card the block is not read, so its bke 0 is ignored and bke stays true.
    QTest::newRow("non-otp card ignores block") << "1" << full + "<bke>0</bke></otp>" << 0 << true;
}

void TestCardXml::otpBlock()
{
    QFETCH(QString, category);
    QFETCH(QString, otp);
    QFETCH(int, result);
    QFETCH(bool, bke);
    Card r;
    QCOMPARE(cardFromXml(r, minimalCard(otp).replace("<categoryId>1<", "<categoryId>" + category + "<"), QString()),
             result);
    // Rejected rows have nothing more to check.
    if (result != 0)
        return;
    QCOMPARE(r.bke(), bke);
    // oic and see come from the block only for OTP cards; otherwise they are 0 and empty.
    QCOMPARE(r.oic(), r.isOtp() ? 7 : 0);
    QCOMPARE(r.see(), r.isOtp() ? QString("31") : QString());
}

void TestCardXml::scalarsFirstOccurrenceAnywhere()
{
    // The first description sits inside the unknown <extra> element, and tags appear twice. The
    // first occurrence in document order wins at any depth.
    const QString xml = "<card><extra><description>first</description></extra><description>second</description>"
                        "<categoryId>2</categoryId><type>T</type><icon>i</icon><tags>a</tags><tags>b</tags></card>";
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), 0);
    QCOMPARE(r.description(), QString("first"));
    QCOMPARE(r.tags(), QString("a"));
    QCOMPARE(r.categoryId(), 2);
}

void TestCardXml::escapesNeverBecomeElements()
{
    // A foreign document (sync brings them) hiding a field and OTP data in escaped text.
    const QString hidden = "\\u003c/tags>\\u003cfields>\\u003cfield>\\u003cintLabel>NOTE\\u003c/intLabel>"
                           "\\u003cmaxLength>9\\u003c/maxLength>\\u003ccontent>planted\\u003c/content>"
                           "\\u003c/field>\\u003c/fields>\\u003ctags>";
    const QString xml = minimalCard("<tags>" + hidden + "</tags><fields></fields>");
    Card text, bytes;
    QCOMPARE(cardFromXml(text, xml, QString()), 0);
    QCOMPARE(cardFromXmlUtf8(bytes, xml.toUtf8(), QString()), 0);
    for (const Card* r : {&text, &bytes}) {
        // Escapes are turned into text only after parsing, so no field appears and the tags hold
        // the markup as plain characters.
        QCOMPARE(r->fieldCount(), 0);
        QVERIFY(r->tags().startsWith(QLatin1String("</tags><fields><field><intLabel>NOTE")));
    }
    // What we write for such a card reads back as the same text.
    QString again;
    QCOMPARE(cardToXml(text, &again), 0);
    Card back;
    QCOMPARE(cardFromXml(back, again, QString()), 0);
    QCOMPARE(back.tags(), text.tags());
    QCOMPARE(back.fieldCount(), 0);
}

void TestCardXml::fileIdAndStatus()
{
    Card r;
    r.setId("KEEP");
    // With an empty id argument the existing id is kept. The status is trimmed to 'd' and its case
    // kept.
    QCOMPARE(cardFromXml(r, minimalCard("<syncStatus>  d </syncStatus>"), QString()), 0);
    QCOMPARE(r.id(), QString("KEEP"));
    QCOMPARE(r.syncStatus(), QChar('d'));
    // A whitespace-only status reads as 'N', and the non-empty id argument replaces "KEEP".
    QCOMPARE(cardFromXml(r, minimalCard("<syncStatus> </syncStatus>"), "NEW"), 0);
    QCOMPARE(r.id(), QString("NEW"));
    QCOMPARE(r.syncStatus(), QChar('N'));
    // minimalCard already holds <description>d</description>, and the 100-character one comes
    // after it.
    QCOMPARE(cardFromXml(r, minimalCard("<description>" + QString(100, 'x') + "</description>"), QString()), 0);
    QCOMPARE(r.description(), QString("d")); // first occurrence wins
}

void TestCardXml::hostile_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("result");
    // 50,000 levels of nesting inside <card> must be refused (2), not exhaust the stack.
    QString deep = QString("<a>").repeated(50000) + QString("</a>").repeated(50000);
    QTest::newRow("50000 nested") << "<card>" + deep + "</card>" << 2;
    // <card> plus 16 <a> levels is 17 levels and is refused; with 15 <a> levels, 16 levels in all,
    // it is read (0).
    QTest::newRow("17 levels") << minimalCard(QString("<a>").repeated(16) + QString("</a>").repeated(16)) << 2;
    QTest::newRow("16 levels") << minimalCard(QString("<a>").repeated(15) + QString("</a>").repeated(15)) << 0;
    // Entity a is 10 characters, and each e_i holds ten references to the one before. e0 is
    // therefore 100 characters and e9 is 10^11, which a reader expanding entities could not
    // finish.
    QString laughs = "<!DOCTYPE card [<!ENTITY a \"aaaaaaaaaa\">";
    QString prev = "a";
    for (int i = 0; i < 10; ++i) {
        const QString name = QString("e%1").arg(i);
        laughs += QString("<!ENTITY %1 \"%2\">").arg(name, QString("&%1;").arg(prev).repeated(10));
        prev = name;
    }
    laughs += "]>" + minimalCard("<tags>&" + prev + ";</tags>");
    QTest::newRow("billion laughs") << laughs << 2;
    // Any DOCTYPE is refused, even one that declares nothing.
    QTest::newRow("plain doctype") << "<!DOCTYPE card>" + minimalCard("") << 2;
    QTest::newRow("external entity") << "<!DOCTYPE card [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                                            minimalCard("<tags>&x;</tags>")
                                     << 2;
    QTest::newRow("undefined entity") << minimalCard("<tags>&x;</tags>") << 2;
    // An escape that yields U+0000 parses but makes the card unacceptable (3).
    QTest::newRow("nul character") << minimalCard("<tags>\\u0000</tags>") << 3;
}

void TestCardXml::hostile()
{
    QFETCH(QString, xml);
    QFETCH(int, result);
    // Each hostile row must also finish within 5 seconds, so a reader that does the work slowly
    // before refusing still fails.
    QElapsedTimer timer;
    timer.start();
    Card r;
    QCOMPARE(cardFromXml(r, xml, QString()), result);
    QVERIFY2(timer.elapsed() < 5000, "hostile document took too long");
}

void TestCardXml::hugeTextNodeIsCut()
{
    // A 10 MiB text node must be read and cut to the field's maxLength of 8192.
    const QString big(10 * 1024 * 1024, 'x');
    Card r;
    const QString xml = minimalCard("<fields><field><intLabel>NOTE</intLabel><maxLength>8192</maxLength><content>" +
                                    big + "</content></field></fields>");
    QCOMPARE(cardFromXml(r, xml, QString()), 0);
    QCOMPARE(r.fieldAt(0)->content().size(), 8192);
}

QTEST_GUILESS_MAIN(TestCardXml)
#include "tst_cardxml.moc"
