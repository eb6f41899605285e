// HOTP/TOTP core: published vectors, the digits rule, failures, and a
// comparison with oathtool for random inputs.

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>
#include <cstring>

#include "otp/hotp.h"

namespace {

// The ASCII secret of the published HOTP and TOTP vectors; generators that take a string get it
// through b64, while hotpCompute gets the raw bytes.
const QByteArray kRfcSecret = QByteArrayLiteral("12345678901234567890");

// Base64 text is the secret form the generate* calls decode; an empty array gives an empty string.
QString b64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// The 31-bit truncated value, as RFC 4226 Appendix D lists it for the RFC secret.
const quint32 kRfcTruncated[10] = {1284755224u, 1094287082u, 137359152u, 1726969429u, 1640338314u,
                                   868254676u,  1918287922u, 82162583u,  673399871u,  645520489u};

// Returns oathtool's trimmed output, or an empty string if the process cannot start, runs past 10
// s or exits nonzero; every caller checks for empty, so a broken reference cannot produce a match.
QString runOathtool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("oathtool"), args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

// Each *_data slot fills the rows that QFETCH reads in the slot of the same name without the
// suffix.
class TestHotp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rfc4226_data();
    void rfc4226();
    void rfc6238_data();
    void rfc6238();
    void digitsRule_data();
    void digitsRule();
    void computeRefusesMissingBuffers();
    void printingStaysInsideOutSize();
    void hotpFailures_data();
    void hotpFailures();
    void totpFailures_data();
    void totpFailures();
    void driftIsSubtracted();
    void totpUsesThirtySecondSteps();
    void challengeCounterFromDigest();
    void challengeFailures_data();
    void challengeFailures();
    void matchesOathtool();
};

// Each six-digit code is the last six digits of the matching kRfcTruncated value, e.g. 1284755224
// at counter 0 gives 755224.
void TestHotp::rfc4226_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expected");
    const char* codes[] = {"755224", "287082", "359152", "969429", "338314",
                           "254676", "287922", "162583", "399871", "520489"};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("count %d", i) << i << QString::fromLatin1(codes[i]);
}

void TestHotp::rfc4226()
{
    QFETCH(int, counter);
    QFETCH(QString, expected);
    QCOMPARE(generateHOTP(6, b64(kRfcSecret), counter), expected);
}

// Eight-digit codes at fixed Unix times with drift 0; 20000000000 exceeds 32 bits, so any
// narrowing of the time shows up here.
void TestHotp::rfc6238_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("expected");
    // 59 / 30 = 1, so this is counter 1: the last eight digits of 1094287082.
    QTest::newRow("59") << qint64(59) << QStringLiteral("94287082");
    QTest::newRow("1111111109") << qint64(1111111109) << QStringLiteral("07081804");
    QTest::newRow("1111111111") << qint64(1111111111) << QStringLiteral("14050471");
    QTest::newRow("1234567890") << qint64(1234567890) << QStringLiteral("89005924");
    QTest::newRow("2000000000") << qint64(2000000000) << QStringLiteral("69279037");
    QTest::newRow("20000000000") << qint64(20000000000LL) << QStringLiteral("65353130");
}

void TestHotp::rfc6238()
{
    QFETCH(qint64, time);
    QFETCH(QString, expected);
    QCOMPARE(generateTOTPAt(8, b64(kRfcSecret), 0, time), expected);
}

// Expected text is derived from the truncated values of counters 2, 7 and 0. Ten or more digits
// give the whole value padded to ten, nine digits give the value mod 10^9, and 1, 0 or -5 digits
// give the value mod 10. Counter 2 (137359152) gives 0137359152, 137359152 and 2.
void TestHotp::digitsRule_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    for (int c : {2, 7, 0}) {
        const quint32 v = kRfcTruncated[c];
        const QString full = QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0'));
        QTest::addRow("count %d, 10 digits", c) << c << 10 << full;
        QTest::addRow("count %d, 12 digits", c) << c << 12 << full;
        QTest::addRow("count %d, 256 digits", c) << c << 256 << full;
        QTest::addRow("count %d, 9 digits", c)
            << c << 9 << QStringLiteral("%1").arg(v % 1000000000u, 9, 10, QLatin1Char('0'));
        QTest::addRow("count %d, 1 digit", c) << c << 1 << QString::number(v % 10);
        // hotpCompute prints one digit for counts below 1, while generateHOTP refuses them, so the
        // generateHOTP cross-check below runs only for digits >= 1.
        QTest::addRow("count %d, 0 digits", c) << c << 0 << QString::number(v % 10);
        QTest::addRow("count %d, -5 digits", c) << c << -5 << QString::number(v % 10);
    }
}

void TestHotp::digitsRule()
{
    QFETCH(int, counter);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    char out[kOtpBufferSize];
    std::memset(out, 0, sizeof out);
    // One byte per digit plus the terminator, or 2 bytes for counts below 1, where one digit is
    // printed; 256 digits need 257 bytes, which out must hold.
    const size_t outSize = digits >= 1 ? static_cast<size_t>(digits) + 1 : 2;
    QCOMPARE(hotpCompute(reinterpret_cast<const unsigned char*>(kRfcSecret.constData()), kRfcSecret.size(),
                         static_cast<quint64>(counter), digits, out, outSize),
             0);
    QCOMPARE(QString::fromLatin1(out), expected);
    if (digits >= 1)
        QCOMPARE(generateHOTP(digits, b64(kRfcSecret), counter), expected);
}

// A null key, a null output, an out size of 0 or a key length of 0 each return 1, and out[0] still
// being '\0' shows nothing was printed.
void TestHotp::computeRefusesMissingBuffers()
{
    char out[16] = {};
    const auto* key = reinterpret_cast<const unsigned char*>(kRfcSecret.constData());
    QCOMPARE(hotpCompute(nullptr, 20, 0, 6, out, sizeof out), 1);
    QCOMPARE(hotpCompute(key, 20, 0, 6, nullptr, sizeof out), 1);
    QCOMPARE(hotpCompute(key, 20, 0, 6, out, 0), 1);
    QCOMPARE(hotpCompute(key, 0, 0, 6, out, sizeof out), 1);
    QCOMPARE(out[0], '\0');
}

void TestHotp::printingStaysInsideOutSize()
{
    // A too small out size cuts the text; the bytes past it stay untouched.
    char out[32];
    std::memset(out, 'x', sizeof out);
    // Counter 0 at ten digits is 1284755224; outSize 5 leaves room for four digits and the
    // terminator, giving 1284.
    QCOMPARE(hotpCompute(reinterpret_cast<const unsigned char*>(kRfcSecret.constData()), 20, 0, 10, out, 5), 0);
    QCOMPARE(QByteArray(out), QByteArray("1284"));
    for (size_t i = 5; i < sizeof out; ++i)
        QCOMPARE(out[i], 'x');
}

// Rows generateHOTP must refuse with an empty string: digits 0, -1 or 257 (256 passes in
// digitsRule), a negative counter, an empty secret, and text that decodes to no bytes.
void TestHotp::hotpFailures_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("counter");
    const QString s = b64(kRfcSecret);
    QTest::newRow("zero digits") << 0 << s << 1;
    QTest::newRow("negative digits") << -1 << s << 1;
    QTest::newRow("257 digits") << 257 << s << 1;
    QTest::newRow("negative counter") << 6 << s << -1;
    QTest::newRow("empty secret") << 6 << QString() << 1;
    QTest::newRow("secret decodes to nothing") << 6 << QStringLiteral("!!!!") << 1;
}

void TestHotp::hotpFailures()
{
    QFETCH(int, digits);
    QFETCH(QString, secret);
    QFETCH(int, counter);
    QVERIFY(generateHOTP(digits, secret, counter).isEmpty());
}

// Refused: digits outside 1..256, a secret that is empty or one byte over 256, and a drift that
// brings now minus drift to zero or below.
void TestHotp::totpFailures_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("drift");
    QTest::addColumn<qint64>("now");
    const QString s = b64(kRfcSecret);
    QTest::newRow("zero digits") << 0 << s << 0 << qint64(1000);
    QTest::newRow("257 digits") << 257 << s << 0 << qint64(1000);
    QTest::newRow("empty secret") << 6 << QString() << 0 << qint64(1000);
    QTest::newRow("257-byte secret") << 6 << b64(QByteArray(257, 'k')) << 0 << qint64(1000);
    QTest::newRow("drift reaches epoch") << 6 << s << 1000 << qint64(1000);
    QTest::newRow("drift past epoch") << 6 << s << 5000 << qint64(1000);
}

void TestHotp::totpFailures()
{
    QFETCH(int, digits);
    QFETCH(QString, secret);
    QFETCH(int, drift);
    QFETCH(qint64, now);
    QVERIFY(generateTOTPAt(digits, secret, drift, now).isEmpty());
}

void TestHotp::driftIsSubtracted()
{
    // A clock 120 s fast with drift 120 gives the password of the true time.
    const QString s = b64(kRfcSecret);
    const qint64 trueTime = 1234567890;
    // Both calls give now minus drift = 1234567890, the vector time.
    QCOMPARE(generateTOTPAt(8, s, 120, trueTime + 120), QStringLiteral("89005924"));
    QCOMPARE(generateTOTPAt(8, s, -45, trueTime - 45), QStringLiteral("89005924"));
    // Without drift the step is 1234568010 / 30 = 41152267 rather than 41152263, so the code
    // changes.
    QVERIFY(generateTOTPAt(8, s, 0, trueTime + 120) != QStringLiteral("89005924"));
    // 256 bytes is the largest secret accepted.
    QVERIFY(!generateTOTPAt(6, b64(QByteArray(256, 'k')), 0, trueTime).isEmpty());
    // The clock-reading form agrees with the explicit one within a step.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The readings taken before and after bracket generateTOTP's own, so even if a 30 s boundary
    // falls between them, its code still equals one of the two.
    const QString live = generateTOTP(6, s, 0);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY(live == generateTOTPAt(6, s, 0, before) || live == generateTOTPAt(6, s, 0, after));
}

void TestHotp::totpUsesThirtySecondSteps()
{
    const QString s = b64(kRfcSecret);
    // t / 30 gives counters 1, 1, 2 and 37037036; 59 and 60 straddle a step boundary.
    for (qint64 t : {qint64(30), qint64(59), qint64(60), qint64(1111111109)})
        QCOMPARE(generateTOTPAt(8, s, 0, t), generateHOTP(8, s, static_cast<int>(t / 30)));
    QVERIFY(generateTOTPAt(8, s, 0, 59) != generateTOTPAt(8, s, 0, 60));
}

void TestHotp::challengeCounterFromDigest()
{
    if (QStandardPaths::findExecutable(QStringLiteral("oathtool")).isEmpty())
        QSKIP("oathtool is not installed");
    // The counter is built here from the digest independently and checked with oathtool.
    const QByteArray secret = QByteArrayLiteral("an enrolled secret");
    // Each expected counter comes from the SHA-256 digest of the response's UTF-8 bytes.
    const QStringList responses = {QStringLiteral("CHF:S:QW1vdW50,MTAw;"),
                                   QStringLiteral("CHF:A:UElO,MTIzNA==;CHF:H:,eA==;"),
                                   QString::fromUtf8("CHF:S:w6Q=,w7Y=;\xe2\x82\xac")};
    for (const QString& r : responses) {
        const QByteArray d = QCryptographicHash::hash(r.toUtf8(), QCryptographicHash::Sha256);
        quint64 counter = 0;
        // d[11] through d[5] are packed most significant first, then the shift by 8 leaves d[11]
        // in the top byte, d[5] in the second lowest byte and zero in the lowest.
        for (int i = 11; i >= 5; --i)
            counter = (counter << 8) | static_cast<unsigned char>(d[i]);
        counter <<= 8;
        const QString expected =
            runOathtool({QStringLiteral("--hotp"), QStringLiteral("-d"), QStringLiteral("8"), QStringLiteral("-c"),
                         QString::number(counter), QString::fromLatin1(secret.toHex())});
        // Without this check, two empty strings could compare equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(generateChallengeOTP(8, b64(secret), r), expected);
    }
    // Bytes after a zero byte do not count.
    QCOMPARE(generateChallengeOTP(6, b64(secret), QStringLiteral("abc") + QChar(0) + QStringLiteral("def")),
             generateChallengeOTP(6, b64(secret), QStringLiteral("abc")));
    // 8192 bytes is the longest response accepted.
    QVERIFY(!generateChallengeOTP(6, b64(secret), QString(8192, QLatin1Char('a'))).isEmpty());
}

// Refused: digits 0 or 257, an empty response, a response starting with a zero byte so that
// nothing before it counts, 8193 bytes (one over 8192), and secrets that are empty or over 256
// bytes.
void TestHotp::challengeFailures_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("response");
    const QString s = b64(kRfcSecret);
    const QString r = QStringLiteral("CHF:S:QW1vdW50,MTAw;");
    QTest::newRow("zero digits") << 0 << s << r;
    QTest::newRow("257 digits") << 257 << s << r;
    QTest::newRow("empty response") << 6 << s << QString();
    QTest::newRow("starts with a zero byte") << 6 << s << (QString(QChar(0)) + r);
    QTest::newRow("8193 bytes") << 6 << s << QString(8193, QLatin1Char('a'));
    QTest::newRow("empty secret") << 6 << QString() << r;
    QTest::newRow("257-byte secret") << 6 << b64(QByteArray(257, 'k')) << r;
}

void TestHotp::challengeFailures()
{
    QFETCH(int, digits);
    QFETCH(QString, secret);
    QFETCH(QString, response);
    QVERIFY(generateChallengeOTP(digits, secret, response).isEmpty());
}

// With a fixed seed, 40 reproducible rounds compare random keys and digit counts against oathtool,
// HOTP on even rounds and TOTP on odd ones.
void TestHotp::matchesOathtool()
{
    if (QStandardPaths::findExecutable(QStringLiteral("oathtool")).isEmpty())
        QSKIP("oathtool is not installed");
    QRandomGenerator rng(20240611);
    for (int round = 0; round < 40; ++round) {
        // bounded(64) gives 0..63, so keys are 1 to 64 bytes; digits are 6, 7 or 8.
        QByteArray key(1 + static_cast<int>(rng.bounded(64)), Qt::Uninitialized);
        for (char& c : key)
            c = static_cast<char>(rng.bounded(256));
        const int digits = 6 + static_cast<int>(rng.bounded(3));
        const QString hex = QString::fromLatin1(key.toHex());
        const QString d = QString::number(digits);
        if (round % 2 == 0) {
            // bounded(0x7fffffff) tops out at 0x7ffffffe, so the counter fits an int.
            const int counter = static_cast<int>(rng.bounded(0x7fffffff));
            const QString expected = runOathtool({QStringLiteral("--hotp"), QStringLiteral("-d"), d,
                                                  QStringLiteral("-c"), QString::number(counter), hex});
            QVERIFY2(!expected.isEmpty(), qPrintable(hex));
            QCOMPARE(generateHOTP(digits, b64(key), counter), expected);
        } else {
            // Times run from 1 to 4000000000, reaching past the signed 32-bit range; -N @t makes
            // oathtool use that Unix time as now.
            const qint64 t = 1 + static_cast<qint64>(rng.generate64() % 4000000000ULL);
            const QString expected = runOathtool({QStringLiteral("--totp"), QStringLiteral("-d"), d,
                                                  QStringLiteral("-N"), QStringLiteral("@%1").arg(t), hex});
            QVERIFY2(!expected.isEmpty(), qPrintable(hex));
            QCOMPARE(generateTOTPAt(digits, b64(key), 0, t), expected);
        }
    }
}

// Expands to a main that runs these tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHotp)
#include "test_hotp.moc"
