/*
 * Unit tests for the random byte source, the bounded random draw and the reusable envelope
 * decryptor. The first two slots check lengths and a rough evenness of draws. The decryptor slots
 * compare one EnvelopeDecryptor against encryptBytes and decryptBytes over envelopes of several
 * lengths. They also check that it refuses a short key or a cut envelope and can still decrypt
 * afterwards. QtTest runs the _data slot first and then the refusal slot once per row.
 */
#include "crypto/cryptobytes.h"
#include "crypto/envelopedecryptor.h"
#include "crypto/randombytes.h"

#include <QtTest>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void bytesHaveTheAskedLength();
    void belowStaysInRangeAndCoversIt();
    void decryptorMatchesDecryptBytes();
    void decryptorRefusesBadInput_data();
    void decryptorRefusesBadInput();
};

void TestRandom::bytesHaveTheAskedLength()
{
    // Zero and negative lengths both give an empty array.
    QCOMPARE(randomBytes(0).size(), 0);
    QVERIFY(randomBytes(-1).isEmpty());
    const QByteArray a = randomBytes(32);
    const QByteArray b = randomBytes(32);
    QCOMPARE(a.size(), 32);
    // Two independent 32-byte draws match only by a vanishing chance.
    QVERIFY(a != b);
}

void TestRandom::belowStaysInRangeAndCoversIt()
{
    // Bounds 0 and 1 both yield 0, so no division by an empty range happens.
    QCOMPARE(randomBelow(0), 0u);
    QCOMPARE(randomBelow(1), 0u);
    // Seven buckets, 7000 draws: every bucket is hit and none is far off its share.
    int counts[7] = {};
    for (int i = 0; i < 7000; ++i) {
        bool ok = false;
        const std::uint32_t v = randomBelow(7, &ok);
        QVERIFY(ok);
        QVERIFY(v < 7);
        ++counts[v];
    }
    // Each bucket expects 1000 draws; the 700 to 1300 band allows wide chance swings.
    for (int c : counts)
        QVERIFY2(c > 700 && c < 1300, qPrintable(QString::number(c)));
}

void TestRandom::decryptorMatchesDecryptBytes()
{
    const QByteArray key = randomBytes(32);
    EnvelopeDecryptor decryptor(key);
    QVERIFY(decryptor.isValid());
    // One context reused over envelopes of different lengths.
    for (const QString& text :
         {QStringLiteral("a"), QStringLiteral("Bank Ünïcode 1234567890abcdef"), QString(200, QLatin1Char('x'))}) {
        const QByteArray envelope = encryptBytes(text.toUtf8(), key);
        QCOMPARE(decryptor.decryptText(envelope), text);
        // The reusable context and the one-shot call must agree on every envelope.
        QCOMPARE(QString::fromUtf8(decryptBytes(envelope, key)), text);
    }
    // The text ends at the first NUL, as the summaries store it.
    QCOMPARE(decryptor.decryptText(encryptBytes(QByteArray("abc\0def", 7), key)), QStringLiteral("abc"));
}

void TestRandom::decryptorRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("envelope");
    const QByteArray key(32, 'k');
    const QByteArray good = encryptBytes("secret text", key);
    QTest::newRow("short key") << QByteArray(16, 'k') << good;
    QTest::newRow("empty") << key << QByteArray();
    // Cutting 3 bytes leaves a size that is not a whole number of 16-byte blocks.
    QTest::newRow("not whole blocks") << key << good.left(good.size() - 3);
    // A lone block holds no data after the random block, so it cannot be a full envelope.
    QTest::newRow("one block") << key << good.left(16);
}

void TestRandom::decryptorRefusesBadInput()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, envelope);
    EnvelopeDecryptor decryptor(key);
    // Every refusal shows up as empty text.
    QVERIFY(decryptor.decryptText(envelope).isEmpty());
    // A failure leaves the decryptor usable.
    if (key == QByteArray(32, 'k'))
        QCOMPARE(decryptor.decryptText(encryptBytes("again", key)), QStringLiteral("again"));
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
