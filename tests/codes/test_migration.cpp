/*
 * Builds otpauth-migration export URIs in memory with a small hand-written protocol-buffer
 * encoder, then checks MigrationReader, detectCodeKind, checkCode and checkMigrationAccount
 * against them. The helpers nest: Acc describes one account, account() serialises it as a message,
 * payload() wraps each account as field 1 of a batch and appends four batch fields, and uri()
 * Base64-encodes and percent-encodes the batch into the data parameter. Tests cover well-formed
 * exports, damaged or oversized input and unsupported accounts. A refused read must leave the
 * caller's output vector exactly as passed in. The base32 encoder and decoder are checked against
 * fixed vectors.
 */
#include "codes/codecheck.h"
#include "codes/codekind.h"
#include "codes/keyuri.h"
#include "codes/migration.h"
#include "crypto/cryptobytes.h"

#include <QUrl>
#include <QtTest>

using StringMap = QMap<QString, QString>;

namespace {

// A small protocol-buffer writer for the export's two messages.
QByteArray varint(quint64 v)
{
    // Emits 7 bits per byte, lowest first, setting the high bit while more bits remain; 300
    // becomes 0xAC 0x02. The do-while makes 0 encode as one 0x00 byte rather than nothing.
    QByteArray out;
    do {
        char b = char(v & 0x7F);
        v >>= 7;
        if (v)
            b = char(b | 0x80);
        out += b;
    } while (v);
    return out;
}

// Key is the field number shifted left 3 with wire type 2 (length-delimited), then the length and
// the bytes; field 1 holding 3 bytes starts 0x0A 0x03.
QByteArray field(int number, const QByteArray& bytes)
{
    return varint(quint64(number) << 3 | 2) + varint(quint64(bytes.size())) + bytes;
}

// Wire type 0 (varint) leaves the low three key bits zero, so field(2, 1) is 0x10 0x01.
QByteArray field(int number, quint64 value)
{
    return varint(quint64(number) << 3) + varint(value);
}

// Defaults form an account the reader accepts as TOTP; the rows show algorithm 1 read as SHA1,
// digits 1 as "6" and 2 as "8", and type 2 as totp and 1 as hotp. extra is appended raw after the
// known fields.
struct Acc
{
    QByteArray secret = QByteArray("12345678901234567890");
    QString name = QStringLiteral("alice@example.com");
    QString issuer = QStringLiteral("Example");
    int algorithm = 1;
    int digits = 1;
    int type = 2;
    quint64 counter = 0;
    QByteArray extra;
};

QByteArray account(const Acc& a)
{
    // The counter field 7 is written only for type 1, matching the hotp rows that expect a
    // counter.
    return field(1, a.secret) + field(2, a.name.toUtf8()) + field(3, a.issuer.toUtf8()) + field(4, a.algorithm) +
           field(5, a.digits) + field(6, a.type) + (a.type == 1 ? field(7, a.counter) : QByteArray()) + a.extra;
}

QByteArray payload(const QVector<Acc>& accounts)
{
    QByteArray p;
    for (const Acc& a : accounts)
        p += field(1, account(a));
    // Batch fields 2 to 5 follow the accounts with fixed values; only the accounts reach the
    // reader's output.
    return p + field(2, 1) + field(3, 1) + field(4, 0) + field(5, 12345);
}

QString uri(const QByteArray& bytes)
{
    // Percent-encoding is needed because Base64 output may hold '+', '/' and '=', which would
    // otherwise be read as query syntax.
    return QStringLiteral("otpauth-migration://offline?data=") +
           QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(bytes.toBase64())));
}

} // namespace

class TestMigration : public QObject
{
    Q_OBJECT

private slots:
    void detected();
    void accounts_data();
    void accounts();
    void sameAsItsKeyUri();
    void refused_data();
    void refused();
    void manyAccounts();
    void accountChecks_data();
    void accountChecks();
    void base32Vectors_data();
    void base32Vectors();
};

// The scheme is matched case-insensitively, and a plain otpauth URI stays KeyUri, so the migration
// prefix does not swallow it.
void TestMigration::detected()
{
    QCOMPARE(detectCodeKind(uri(payload({Acc()}))), CodeKind::Migration);
    QCOMPARE(detectCodeKind(QStringLiteral("OTPAUTH-MIGRATION://offline?data=x")), CodeKind::Migration);
    QCOMPARE(detectCodeKind(QStringLiteral("otpauth://totp/a?secret=A")), CodeKind::KeyUri);
    QVERIFY(!codeKindTitle(CodeKind::Migration).isEmpty());
}

void TestMigration::accounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<StringMap>("expected");
    // The expected secret comes from MigrationReader::base32 itself, so these rows check the
    // mapping; the encoder is checked separately in base32Vectors.
    const QString secret = MigrationReader::base32(QByteArray("12345678901234567890"));
    QTest::newRow("totp, issuer field") << payload({Acc()})
                                        << StringMap{{"protocol", "totp"},  {"user", "alice@example.com"},
                                                     {"issuer", "Example"}, {"secret", secret},
                                                     {"algorithm", "SHA1"}, {"digits", "6"}};
    Acc hotp;
    hotp.type = 1;
    hotp.counter = 42;
    hotp.digits = 2;
    hotp.issuer.clear();
    // With the issuer field empty, the issuer is taken from the name before its colon and the
    // space after the colon is dropped, giving "Bank" and "bob".
    hotp.name = QStringLiteral("Bank: bob");
    QTest::newRow("hotp, issuer in the name, eight digits")
        << payload({hotp}) << StringMap{{"protocol", "hotp"},  {"user", "bob"}, {"issuer", "Bank"}, {"secret", secret},
                                        {"algorithm", "SHA1"}, {"digits", "8"}, {"counter", "42"}};
    Acc unspecified;
    unspecified.algorithm = 0;
    unspecified.digits = 0;
    unspecified.issuer.clear();
    // Algorithm and digits 0 fall back to SHA1 and "6"; because whole maps are compared, no issuer
    // key may appear.
    QTest::newRow("unspecified algorithm and digits: defaults") << payload({unspecified})
                                                                << StringMap{{"protocol", "totp"},
                                                                             {"user", "alice@example.com"},
                                                                             {"secret", secret},
                                                                             {"algorithm", "SHA1"},
                                                                             {"digits", "6"}};
    Acc unknownField;
    // Unknown fields of both wire types inside the account, plus field 9 at batch level, must be
    // skipped rather than refused.
    unknownField.extra = field(15, 7) + field(16, QByteArray("future"));
    QTest::newRow("unknown fields skipped")
        << payload({unknownField}) + field(9, QByteArray("batch note"))
        << StringMap{{"protocol", "totp"}, {"user", "alice@example.com"}, {"issuer", "Example"},
                     {"secret", secret},   {"algorithm", "SHA1"},         {"digits", "6"}};
}

void TestMigration::accounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(StringMap, expected);
    QVector<StringMap> accounts;
    QCOMPARE(MigrationReader::read(uri(bytes), &accounts), int(MigrationReader::Ok));
    QCOMPARE(accounts.size(), 1);
    // Whole-map comparison, so the reader may add no keys beyond the expected ones.
    QCOMPARE(accounts.first(), expected);
    const CodeCheck check = checkCode(CodeKind::Migration, uri(bytes));
    QVERIFY(!check.failed);
    QCOMPARE(check.accounts.size(), 1);
}

void TestMigration::sameAsItsKeyUri()
{
    // The export of an account and the account's own Key URI give the same map.
    Acc a;
    // Both the name prefix and the issuer field say "Shop"; the result must match a Key URI whose
    // label encodes the space as %20.
    a.name = QStringLiteral("Shop:carol smith");
    a.issuer = QStringLiteral("Shop");
    QVector<StringMap> accounts;
    QCOMPARE(MigrationReader::read(uri(payload({a})), &accounts), int(MigrationReader::Ok));
    StringMap fromUri;
    QVERIFY(parseKeyUri(QStringLiteral("otpauth://totp/Shop:carol%20smith?secret=") +
                            MigrationReader::base32(a.secret) + QStringLiteral("&issuer=Shop"),
                        &fromUri));
    QCOMPARE(accounts.first(), fromUri);
}

void TestMigration::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    const QByteArray good = payload({Acc(), Acc()});
    QTest::newRow("no data parameter") << "otpauth-migration://offline?x=1" << int(MigrationReader::NotMigration);
    QTest::newRow("no query") << "otpauth-migration://offline" << int(MigrationReader::NotMigration);
    // An empty data value counts as no migration at all, not as bad Base64.
    QTest::newRow("empty data") << "otpauth-migration://offline?data=" << int(MigrationReader::NotMigration);
    QTest::newRow("not Base64") << "otpauth-migration://offline?data=%%%%" << int(MigrationReader::BadBase64);
    // Cuts range from one byte to one short of the end, landing inside keys, lengths and values;
    // every one must be Damaged.
    for (const int cut : {1, 3, 10, int(good.size()) / 2, int(good.size()) - 1})
        QTest::newRow(qPrintable(QStringLiteral("truncated to %1").arg(cut)))
            << uri(good.left(cut)) << int(MigrationReader::Damaged);
    // 1 << 3 | 3 is 0x0B, field 1 with the group wire type, which the reader refuses.
    QTest::newRow("group wire type") << uri(QByteArray(1, char(1 << 3 | 3)) + good) << int(MigrationReader::Damaged);
    // A zero key byte means field number 0, which is refused.
    QTest::newRow("field 0") << uri(QByteArray(1, char(0)) + good) << int(MigrationReader::Damaged);
    // Field 1 sent as a varint instead of a length-delimited message is refused.
    QTest::newRow("account of the wrong wire type") << uri(field(1, 5)) << int(MigrationReader::Damaged);
    // Twelve bytes all carry the continuation bit, so the varint never ends and exceeds the ten
    // bytes a 64-bit value can take.
    QTest::newRow("runaway varint") << uri(QByteArray(12, char(0xFF))) << int(MigrationReader::Damaged);
    // Declares a length of 1,000,000 with only 3 bytes after it.
    QTest::newRow("length past the end") << uri(varint(1 << 3 | 2) + varint(1000000) + "abc")
                                         << int(MigrationReader::Damaged);
    QTest::newRow("only the batch fields") << uri(field(2, 1) + field(3, 1)) << int(MigrationReader::NoAccounts);
    // Two MiB of data text must be refused as TooLong.
    QTest::newRow("too long") << "otpauth-migration://offline?data=" + QString(2 * 1024 * 1024, QLatin1Char('A'))
                              << int(MigrationReader::TooLong);
}

void TestMigration::refused()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    // Pre-filled so the test can show that a refusal neither clears the vector nor appends to it.
    QVector<StringMap> accounts{StringMap{{"untouched", "yes"}}};
    QCOMPARE(MigrationReader::read(text, &accounts), result);
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts.first().value("untouched"), QStringLiteral("yes"));
    const CodeCheck check = checkCode(CodeKind::Migration, text);
    QVERIFY(check.failed);
    QVERIFY(check.accounts.isEmpty());
    // checkCode must report the same text MigrationReader::message gives for that result.
    QCOMPARE(check.message, MigrationReader::message(result));
}

void TestMigration::manyAccounts()
{
    QVector<Acc> list(kMaxMigrationAccounts);
    QVector<StringMap> accounts;
    // Exactly kMaxMigrationAccounts accounts are accepted; readPayload takes the raw bytes,
    // skipping the URI and Base64 layer.
    QCOMPARE(MigrationReader::readPayload(payload(list), &accounts), int(MigrationReader::Ok));
    QCOMPARE(accounts.size(), kMaxMigrationAccounts);

    // 10,000 accounts: refused whole, with nothing read.
    list.resize(10000);
    accounts.clear();
    QCOMPARE(MigrationReader::read(uri(payload(list)), &accounts), int(MigrationReader::TooManyAccounts));
    QVERIFY(accounts.isEmpty());
    QVERIFY(MigrationReader::message(MigrationReader::TooManyAccounts).contains(QLatin1String("nothing")));
}

void TestMigration::accountChecks_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("type");
    // Messages start with issuer, then name, then the reason.
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("SHA1 totp") << 1 << 2 << "";
    QTest::newRow("SHA1 hotp") << 1 << 1 << "";
    QTest::newRow("SHA256 named") << 2 << 2
                                  << "Example: alice@example.com: OTP authenticator: unsupported algorithm SHA256";
    QTest::newRow("MD5 named") << 4 << 2 << "Example: alice@example.com: OTP authenticator: unsupported algorithm MD5";
    QTest::newRow("unknown type named") << 1 << 0
                                        << "Example: alice@example.com: OTP authenticator: unsupported code type 0";
    // An empty name leaves nothing between the two colons of the prefix.
    QTest::newRow("no account name") << 1 << -1 << "Example: : OTP authenticator: incorrect Key URI Format";
    QTest::newRow("no secret") << 1 << -2 << "Example: alice@example.com: OTP authenticator: incorrect Key URI Format";
}

void TestMigration::accountChecks()
{
    QFETCH(int, algorithm);
    QFETCH(int, type);
    QFETCH(QString, message);
    Acc a;
    a.algorithm = algorithm;
    a.type = type;
    // -1: a TOTP account without a name, -2: one without a secret.
    if (type == -1)
        a.name.clear();
    if (type == -2)
        a.secret.clear();
    // The sentinel rows switch back to TOTP so only the missing name or secret differs from an
    // accepted account.
    if (type < 0)
        a.type = 2;
    QVector<StringMap> accounts;
    // The reader accepts unsupported algorithms and types; rejection happens only in
    // checkMigrationAccount.
    QCOMPARE(MigrationReader::read(uri(payload({a})), &accounts), int(MigrationReader::Ok));
    const CodeCheck c = checkMigrationAccount(accounts.first());
    QCOMPARE(c.failed, !message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(c.keyUri, accounts.first());
    else
        QVERIFY2(c.message.startsWith(message), qPrintable(c.message));
}

void TestMigration::base32Vectors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // RFC 4648 section 10, without padding.
    QTest::newRow("f") << QByteArray("f") << "MY";
    QTest::newRow("fo") << QByteArray("fo") << "MZXQ";
    QTest::newRow("foo") << QByteArray("foo") << "MZXW6";
    QTest::newRow("foob") << QByteArray("foob") << "MZXW6YQ";
    QTest::newRow("fooba") << QByteArray("fooba") << "MZXW6YTB";
    QTest::newRow("foobar") << QByteArray("foobar") << "MZXW6YTBOI";
}

void TestMigration::base32Vectors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(MigrationReader::base32(bytes), text);
    // base32Decode must invert the encoder exactly, so each unpadded text maps back to its
    // original bytes.
    QCOMPARE(base32Decode(text), bytes);
}

QTEST_GUILESS_MAIN(TestMigration)
#include "test_migration.moc"
