/*
 * Tests ClipMessage end to end. encrypt wraps text into a message with begin, version and end
 * lines around a body broken by breakArmorBody. extractBody finds that body in whatever was
 * pasted, and decrypt turns it back into text under the same key. Results are int codes compared
 * with ClipMessage::Ok. The helpers below fold the two receiving steps into one string, so each
 * row expects either the text or "#code". Other rows pin the line layout, tolerated pasted forms,
 * refused input, wrong keys, a missing marker and how quickly a search through long junk ends.
 */
#include "clipboard/armor.h"
#include "clipboard/clipmessage.h"
#include "crypto/cryptobytes.h"

#include <QtTest>

class TestClipMessage : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layout();
    void lineBreaking_data();
    void lineBreaking();
    void pastedForms_data();
    void pastedForms();
    void refused_data();
    void refused();
    void wrongKey();
    void foreignPlaintextRefused();
    void hugeJunkEndsQuickly();
};

namespace {

const QString kKey = QStringLiteral("correct horse battery");

// Returns an empty string when encryption fails, which the callers' isEmpty checks catch.
QString makeMessage(const QString& text, const QString& key = kKey)
{
    QString message;
    if (ClipMessage::encrypt(text, key, &message) != ClipMessage::Ok)
        return QString();
    return message;
}

// What a receiver gets back from pasted text, or the failing result as text.
QString decryptPasted(const QString& pasted, const QString& key = kKey)
{
    // extractBody runs first and refuses text without a body. decrypt runs only on a found body,
    // so codes such as DecryptionFailed appear only for text that has one.
    QString body;
    int rc = ClipMessage::extractBody(pasted, &body);
    if (rc != ClipMessage::Ok)
        return QStringLiteral("#%1").arg(rc);
    QString text;
    rc = ClipMessage::decrypt(body, key, &text);
    return rc == ClipMessage::Ok ? text : QStringLiteral("#%1").arg(rc);
}

// Rebuilds the one-line body from a whole message using the layout that layout() checks. Pieces 0
// to 2 are the begin, version and empty lines. The last two are the end line and the empty piece
// after the final newline. A message with two body lines splits into seven pieces, so i runs over
// 3 and 4.
QString bodyOf(const QString& message)
{
    const QStringList lines = message.split(QLatin1Char('\n'));
    QString body;
    for (int i = 3; i < lines.size() - 2; ++i)
        body += lines.at(i);
    // Body lines end in "\r\n", so splitting on '\n' leaves a '\r' on each of them.
    body.remove(QLatin1Char('\r'));
    return body;
}

} // namespace

void TestClipMessage::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("short") << "hello" << kKey;
    QTest::newRow("empty text still carries the marker") << "" << kKey;
    QTest::newRow("unicode both sides") << QStringLiteral("Grüße, 日本 \U0001F600") << QStringLiteral("ключ");
    QTest::newRow("lines and tabs kept") << "a\nb\r\n\tc  " << kKey;
    QTest::newRow("long") << QString(5000, QLatin1Char('x')) << QStringLiteral("k");
    // Plaintext equal to the end armor line is carried inside the encrypted body and comes back
    // unchanged.
    QTest::newRow("looks like armor") << QString::fromLatin1(kMessageEndLine) << kKey;
}

void TestClipMessage::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    const QString message = makeMessage(text, key);
    QVERIFY(!message.isEmpty());
    QCOMPARE(decryptPasted(message, key), text);
    // Two encryptions of one text differ: the envelope starts with random bytes.
    QVERIFY(makeMessage(text, key) != message);
}

void TestClipMessage::layout()
{
    const QString message = makeMessage(QString(300, QLatin1Char('m')));
    const QStringList lines = message.split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("-----BEGIN KIVO MESSAGE-----"));
    QCOMPARE(lines.at(1), QStringLiteral("Version: 1.11 Windows - KIVO Desktop"));
    // Only the lengths of these constants are pinned. The marker's eight characters match the
    // length of the "NOTOURS!" prefix used in foreignPlaintextRefused.
    QCOMPARE(QString::fromLatin1(kMessageProductTag).size(), 12);
    QCOMPARE(QString::fromLatin1(kMessageMarker).size(), 8);
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("-----END KIVO MESSAGE-----"));
    QCOMPARE(lines.last(), QString());
    // Body lines end with "\r\n", are 76 characters but the last, and the body decodes.
    for (int i = 3; i < lines.size() - 2; ++i) {
        QVERIFY2(lines.at(i).endsWith(QLatin1Char('\r')), qPrintable(lines.at(i)));
        // The last body line, at index size - 3, may be shorter, so only earlier lines must be 76
        // characters plus '\r'.
        if (i < lines.size() - 3)
            QCOMPARE(lines.at(i).size(), 77);
    }
    QByteArray cipher;
    QCOMPARE(armorDecode(bodyOf(message), cipher), int(ArmorOk));
    QVERIFY(isValidArmorBody(bodyOf(message)));
}

void TestClipMessage::lineBreaking_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expectedLines"); // line lengths without "\r\n"
    QTest::addColumn<bool>("trailingBreak");
    // A break follows each full 76 characters except when the body is exactly 76 long. So 152 and
    // 228 end in "\r\n" while 76 does not.
    QTest::newRow("75") << 75 << "75" << false;
    QTest::newRow("exactly 76: not broken") << 76 << "76" << false;
    QTest::newRow("77") << 77 << "76,1" << false;
    QTest::newRow("151") << 151 << "76,75" << false;
    QTest::newRow("152: ends with a break") << 152 << "76,76" << true;
    QTest::newRow("153") << 153 << "76,76,1" << false;
    QTest::newRow("228: ends with a break") << 228 << "76,76,76" << true;
}

void TestClipMessage::lineBreaking()
{
    QFETCH(int, length);
    QFETCH(QString, expectedLines);
    QFETCH(bool, trailingBreak);
    QString body;
    for (int i = 0; i < length; ++i)
        body += QLatin1Char('A' + i % 26);
    QString broken = breakArmorBody(body);
    QCOMPARE(broken.endsWith(QLatin1String("\r\n")), trailingBreak);
    // The trailing "\r\n" is cut so that split does not add an empty last piece to the lengths.
    if (trailingBreak)
        broken.chop(2);
    QStringList lengths;
    for (const QString& line : broken.split(QLatin1String("\r\n")))
        lengths << QString::number(line.size());
    QCOMPARE(lengths.join(QLatin1Char(',')), expectedLines);
    // Every '\n' belongs to a "\r\n": the body letters hold neither character, so the two counts
    // must match.
    QVERIFY(!broken.contains(QLatin1Char('\n')) || broken.count(QLatin1Char('\n')) == broken.count(QLatin1Char('\r')));
}

void TestClipMessage::pastedForms_data()
{
    const QString text = QStringLiteral("meet at noon, bring the key");
    const QString message = makeMessage(text);
    QVERIFY(!message.isEmpty());
    const QString body = bodyOf(message);

    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as made") << message << text;
    // Joining the lines with spaces leaves the body as 76-character pieces split by spaces, which
    // extractBody must still accept.
    QTest::newRow("line breaks turned into spaces")
        << QString(message).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), ' ') << text;
    QTest::newRow("armor lines lost") << breakArmorBody(body) << text;
    QTest::newRow("armor lines lost, one line") << body << text;
    QTest::newRow("junk around the body") << "Here it is:" + body + "  regards" << text;
    // No space separates the prose from the body and these letters are all Base64, so extractBody
    // has to try starts inside a run of Base64 letters, not only after white space.
    QTest::newRow("letters right before the body") << "Hereitis" + body << text;
    QStringList lower = message.split(QLatin1Char('\n'));
    // Lower-cases the begin, version and end lines. The end line is at size - 2 because the
    // message ends with a newline.
    for (const int i : {0, 1, int(lower.size()) - 2})
        lower[i] = lower.at(i).toLower();
    QTest::newRow("armor lines in lower case") << lower.join(QLatin1Char('\n')) << text;
    QTest::newRow("armor lines in lower case, body broken")
        << QStringLiteral("-----begin kivo message-----\nversion: 1.11 windows - kivo desktop\n\n") +
               breakArmorBody(body) + QStringLiteral("\r\n-----end kivo message-----\n")
        << text;
    QTest::newRow("no version line") << QStringLiteral("-----BEGIN KIVO MESSAGE-----\n") + body +
                                            QStringLiteral("\n-----END KIVO MESSAGE-----")
                                     << text;
}

void TestClipMessage::pastedForms()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QCOMPARE(decryptPasted(pasted), expected);
}

void TestClipMessage::refused_data()
{
    const QString message = makeMessage(QStringLiteral("secret text"));
    const QString body = bodyOf(message);
    // The second checksum character changed (stays Base64).
    QString badSum = body;
    // lastIndexOf finds the separator, so + 1 is the first checksum character and + 2 the second.
    // Swapping 'A' and 'B' keeps the text valid Base64.
    const int sumAt = badSum.lastIndexOf(QLatin1Char('=')) + 2;
    badSum[sumAt] = badSum.at(sumAt) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QString badBody = body;
    badBody[10] = badBody.at(10) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const QString noText = QStringLiteral("#%1").arg(ClipMessage::NoText);
    const QString invalid = QStringLiteral("#%1").arg(ClipMessage::NotAMessage);

    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << noText;
    QTest::newRow("white space") << " \r\n\t " << noText;
    QTest::newRow("plain prose") << "Hello, see you tomorrow" << invalid;
    QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff\x00\x7f=AAAA", 9) << invalid;
    QTest::newRow("checksum character changed") << QString(message).replace(body, badSum) << invalid;
    QTest::newRow("checksum character changed, no armor") << badSum << invalid;
    QTest::newRow("body character changed") << badBody << invalid;
    // Sixteen bytes armor correctly and pass the checksum, but are still refused as too short to
    // be a message.
    QTest::newRow("body too short to be a message") << armorEncode(QByteArray(16, 'x')) << invalid;
    QTest::newRow("armor lines without a body")
        << QStringLiteral("-----BEGIN KIVO MESSAGE-----\n-----END KIVO MESSAGE-----") << invalid;
    // Armor lines in the wrong order do not stop the body from being found, so this row expects
    // the decrypted text.
    QTest::newRow("end line before begin line")
        << QStringLiteral("-----END KIVO MESSAGE-----\n") + body + QStringLiteral("\n-----BEGIN KIVO MESSAGE-----")
        << QStringLiteral("secret text");
}

void TestClipMessage::refused()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QCOMPARE(decryptPasted(pasted), expected);
}

void TestClipMessage::wrongKey()
{
    const QString message = makeMessage(QStringLiteral("for your eyes"));
    QCOMPARE(decryptPasted(message, QStringLiteral("wrong key")),
             QStringLiteral("#%1").arg(ClipMessage::DecryptionFailed));
    // An empty key gets DecryptionFailed, the same code as a wrong key.
    QCOMPARE(decryptPasted(message, QString()), QStringLiteral("#%1").arg(ClipMessage::DecryptionFailed));
    QCOMPARE(ClipMessage::message(ClipMessage::DecryptionFailed), QStringLiteral("Unsuccessful decryption"));
}

void TestClipMessage::foreignPlaintextRefused()
{
    // A message of the right form under the right key but without our marker.
    const QByteArray key = sha256Bytes(kKey.toUtf8());
    // The key is made as sha256Bytes of the UTF-8 key, and an eight-byte prefix sits where the
    // marker would be. decrypt still refuses the result and leaves text empty.
    const QString body = armorEncode(encryptBytes(QByteArray("NOTOURS!some text"), key));
    QString text;
    QCOMPARE(ClipMessage::decrypt(body, kKey, &text), int(ClipMessage::DecryptionFailed));
    QVERIFY(text.isEmpty());
}

void TestClipMessage::hugeJunkEndsQuickly()
{
    // 64 MiB of Base64 letters ending in a separator: no start decodes.
    QString junk(64 * 1024 * 1024 - 8, QLatin1Char('A'));
    // The letters plus "=AAAA" make 64 MiB - 3 characters shaped like armor, so only the checksum
    // or message checks can refuse a start.
    junk += QStringLiteral("=AAAA");
    QElapsedTimer t;
    t.start();
    QString body;
    QCOMPARE(ClipMessage::extractBody(junk, &body), int(ClipMessage::NotAMessage));
    QVERIFY(body.isEmpty());
    QVERIFY2(t.elapsed() < 120000, "search did not end");
}

QTEST_GUILESS_MAIN(TestClipMessage)
#include "tst_clipmessage.moc"
