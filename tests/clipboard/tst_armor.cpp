/*
 * Checks the armor helpers. armorEncode turns bytes into a Base64 body, one '=' separator and four
 * Base64 characters carrying checksum24 of the data. armorDecode reverses this, returns an Armor*
 * status code and fills its output only on ArmorOk. A fixed vector pins the exact text, and
 * data-driven rows cover round trips, refused input and tolerated input. A seeded loop checks that
 * changing one character of any full body group stops decoding. decodeRefuses and decodeTolerates
 * reuse the vector's text, so their rows expect its payload.
 */
#include "clipboard/armor.h"
#include "crypto/cryptobytes.h"

#include <QRandomGenerator>
#include <QtTest>

class TestArmor : public QObject
{
    Q_OBJECT

private slots:
    void defaultSymbolsVector();
    void roundTrip_data();
    void roundTrip();
    void encodeRefusesEmptyAndOversized();
    void decodeRefuses_data();
    void decodeRefuses();
    void decodeTolerates_data();
    void decodeTolerates();
    void everyBodyTamperRefused();
};

void TestArmor::defaultSymbolsVector()
{
    // The body "JC4sISVeKg==" holds the seven bytes compared below, two '=' of them padding. Then
    // come the separator '=' and the checksum group "CSqw", so three '=' stand in a row.
    const QString stored = QStringLiteral("JC4sISVeKg===CSqw");
    QByteArray out;
    QCOMPARE(armorDecode(stored, out), int(ArmorOk));
    QCOMPARE(out, QByteArray("$.,!%^*"));
    QCOMPARE(armorEncode(QByteArrayLiteral("$.,!%^*")), stored);
    // The checksum travels least significant byte first.
    const int crc = checksum24(QByteArrayLiteral("$.,!%^*"));
    QCOMPARE(QByteArray::fromBase64("CSqw"),
             QByteArray() + char(crc & 0xFF) + char((crc >> 8) & 0xFF) + char((crc >> 16) & 0xFF));
}

void TestArmor::roundTrip_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("two bytes, body padded twice") << QByteArray("xy");
    QTest::newRow("three bytes, no padding") << QByteArray("xyz");
    QTest::newRow("NUL and high bytes") << QByteArray("\x00\xff\x80\x00\x01", 5);
    QTest::newRow("only NULs") << QByteArray(7, '\0');
    QTest::newRow("UTF-8 text") << QStringLiteral("€ ü 日本 \U0001F600").toUtf8();
    QTest::newRow("equals signs inside") << QByteArray("a=b==c===");
    QTest::newRow("long, several lines of body") << QByteArray(1000, 'q');
}

void TestArmor::roundTrip()
{
    QFETCH(QByteArray, data);
    const QString body = armorEncode(data);
    QVERIFY(!body.isEmpty());
    // Base64 of three bytes is always four characters after the separator.
    QCOMPARE(body.at(body.size() - 5), QLatin1Char('='));
    QByteArray out;
    QCOMPARE(armorDecode(body, out), int(ArmorOk));
    QCOMPARE(out, data);
}

void TestArmor::encodeRefusesEmptyAndOversized()
{
    QVERIFY(armorEncode(QByteArray()).isEmpty());
    QVERIFY(!armorEncode(QByteArray(1, 'a')).isEmpty());
    // kArmorMaxSize is the largest input accepted; one byte more gives an empty string, the same
    // as empty input.
    QVERIFY(armorEncode(QByteArray(kArmorMaxSize + 1, 'a')).isEmpty());
}

void TestArmor::decodeRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << int(ArmorNoSeparator);
    QTest::newRow("no separator") << QStringLiteral("JC4sISVeKg") << int(ArmorNoSeparator);
    // A '=' at index 0 is not taken as the separator, so at least one body character must come
    // before it.
    QTest::newRow("separator only at start") << QStringLiteral("=CSqw") << int(ArmorNoSeparator);
    QTest::newRow("bad character in checksum") << QStringLiteral("JC4sISVeKg===CS*w") << int(ArmorBadChecksumText);
    QTest::newRow("bad character in body") << QStringLiteral("JC4s!SVeKg===CSqw") << int(ArmorBadBody);
    QTest::newRow("space inside body") << QStringLiteral("JC4s ISVeKg===CSqw") << int(ArmorBadBody);
    QTest::newRow("checksum too short") << QStringLiteral("JC4sISVeKg===CS") << int(ArmorShortChecksum);
    QTest::newRow("checksum missing") << QStringLiteral("JC4sISVeKg===") << int(ArmorShortChecksum);
    QTest::newRow("checksum changed") << QStringLiteral("JC4sISVeKg===CSqx") << int(ArmorChecksumMismatch);
    QTest::newRow("body changed") << QStringLiteral("JC4tISVeKg===CSqw") << int(ArmorChecksumMismatch);
    QTest::newRow("body shortened") << QStringLiteral("ISVeKg===CSqw") << int(ArmorChecksumMismatch);
    // A lone 'A' decodes to no bytes, yet the text passes the separator and checksum-text checks
    // and fails only when the checksums are compared.
    QTest::newRow("body decodes to nothing") << QStringLiteral("A=CSqw") << int(ArmorChecksumMismatch);
    // The NUL ends the text before the separator is reached, so this reads as a body with no
    // separator.
    QTest::newRow("cut at NUL") << QStringLiteral("JC4sISVeKg") + QChar(0) + QStringLiteral("==CSqw")
                                << int(ArmorNoSeparator);
}

void TestArmor::decodeRefuses()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // out starts non-empty to show that each refusal row clears it instead of leaving old
    // contents.
    QByteArray out("stale");
    QCOMPARE(armorDecode(text, out), expected);
    QVERIFY(out.isEmpty());
}

void TestArmor::decodeTolerates_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("surrounding white space") << QStringLiteral("  \tJC4sISVeKg===CSqw \n");
    QTest::newRow("line break inside body") << QStringLiteral("JC4sIS\r\nVeKg===CSqw");
    // Anything after a NUL, and anything after the four checksum characters, is ignored.
    QTest::newRow("trailing NUL and junk") << QStringLiteral("JC4sISVeKg===CSqw") + QChar(0) + QStringLiteral("junk");
    QTest::newRow("junk after checksum") << QStringLiteral("JC4sISVeKg===CSqwjunk");
}

void TestArmor::decodeTolerates()
{
    QFETCH(QString, text);
    QByteArray out;
    QCOMPARE(armorDecode(text, out), int(ArmorOk));
    QCOMPARE(out, QByteArray("$.,!%^*"));
}

void TestArmor::everyBodyTamperRefused()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QRandomGenerator rng(20240611);
    for (int len = 1; len <= 200; len += 7) {
        QByteArray data(len, '\0');
        for (char& c : data)
            c = char(rng.bounded(256));
        const QString body = armorEncode(data);
        QByteArray out;
        QCOMPARE(armorDecode(body, out), int(ArmorOk));
        QCOMPARE(out, data);

        // Change one character of a full Base64 group (the last group may carry
        // ignored bits, so it is left alone).
        const int bodyEnd = body.lastIndexOf(QLatin1Char('=')) - 4;
        for (int pos = 0; pos < bodyEnd; pos += 3) {
            QString tampered = body;
            const QChar old = tampered.at(pos);
            // The shift 1 + pos % 63 runs from 1 to 63, so modulo 64 the new character always
            // differs from the old one. At pos 0 an 'A' becomes 'B'; at pos 3 it becomes 'E'.
            tampered[pos] = QLatin1Char(alphabet[(QByteArray(alphabet).indexOf(old.toLatin1()) + 1 + pos % 63) % 64]);
            QVERIFY2(armorDecode(tampered, out) != ArmorOk, qPrintable(tampered));
        }
    }
}

QTEST_GUILESS_MAIN(TestArmor)
#include "tst_armor.moc"
