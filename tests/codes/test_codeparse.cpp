// Code kinds, SQ items, Key URIs and base32 secrets.

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtTest>

#include "codes/codekind.h"
#include "codes/keyuri.h"
#include "codes/sqfields.h"

using StringMap = QMap<QString, QString>;
// Registers CodeKind with the meta-type system so it can serve as a QTest column type and be read
// back with QFETCH.
Q_DECLARE_METATYPE(CodeKind)

class TestCodeParse : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test-specific locations, so the run does not touch the
    // user's real directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void kinds_data();
    void kinds();
    void sqFields_data();
    void sqFields();
    void keyUri_data();
    void keyUri();
    void keyUriRefused_data();
    void keyUriRefused();
    void base32_data();
    void base32();
};

// Rows fix the precedence rules: SQ:0201 and SQ:0500 beat SQ:0200, the 0600, 0601, 0700 and 0701
// markers give Other, and Other beats a Key URI. Markers are matched case-insensitively and
// anywhere in the text, while an unknown marker such as SQ:0202 gives None.
void TestCodeParse::kinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("authentication") << "SQ:0201;EID:x" << CodeKind::Authentication << "SQ Authentication Code";
    QTest::newRow("challenge, lower case") << "junk sq:0500;EID:x" << CodeKind::Challenge << "SQ Challenge Code";
    QTest::newRow("enrollment") << "SQ:0200;QUJD" << CodeKind::Enrollment << "SQ Enrollment Code";
    QTest::newRow("authentication wins over enrollment")
        << "SQ:0200;SQ:0201;" << CodeKind::Authentication << "SQ Authentication Code";
    QTest::newRow("challenge wins over enrollment")
        << "SQ:0200; SQ:0500;" << CodeKind::Challenge << "SQ Challenge Code";
    QTest::newRow("0700") << "SQ:0700;x" << CodeKind::Other << "";
    QTest::newRow("0701") << "SQ:0701;x" << CodeKind::Other << "";
    QTest::newRow("0600") << "SQ:0600;x" << CodeKind::Other << "";
    QTest::newRow("0601") << "SQ:0601;x" << CodeKind::Other << "";
    QTest::newRow("other kind wins over key URI") << "otpauth://totp/a?secret=A SQ:0601;" << CodeKind::Other << "";
    QTest::newRow("key URI") << "OTPAUTH://totp/a:b?secret=AAAA" << CodeKind::KeyUri << "QR Authenticator Code";
    QTest::newRow("no marker") << "SQ:0202;hello" << CodeKind::None << "";
    QTest::newRow("empty") << "" << CodeKind::None << "";
}

// Checks the title of the expected kind as well, so Other and None must map to an empty title.
void TestCodeParse::kinds()
{
    QFETCH(QString, text);
    QFETCH(CodeKind, kind);
    QFETCH(QString, title);
    QCOMPARE(detectCodeKind(text), kind);
    QCOMPARE(codeKindTitle(kind), title);
}

// The expect map lists only keys that must be present with those values; other keys in the result
// are not checked. Rows append further fields to enr, which ends in ';' so each addition starts a
// new item.
void TestCodeParse::sqFields_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<StringMap>("expect"); // keys that must hold these values
    const QByteArray enr = "SQ:0200;EID:e1;LID:l1;EDE:Bank;UID:bob;EXD:20301231;OPR:01;OLN:6;OIC:0;SEE:ABCD;";
    QTest::newRow("authentication") << QByteArray("SQ:0201;EID:e;LID:l;EDE:d;UID:u;OTS:123") << CodeKind::Authentication
                                    << true << StringMap{{"SQ", "0201"}, {"OTS", "123"}, {"UID", "u"}};
    // OTS is optional; when absent it is still stored, as an empty value.
    QTest::newRow("authentication without OTS")
        << QByteArray("SQ:0201;EID:e;LID:l;EDE:d;UID:u") << CodeKind::Authentication << true << StringMap{{"OTS", ""}};
    QTest::newRow("authentication without EDE")
        << QByteArray("SQ:0201;EID:e;LID:l;UID:u;OTS:1") << CodeKind::Authentication << false << StringMap{};
    // A key with no colon counts as an empty value, and an empty required UID refuses the whole
    // code.
    QTest::newRow("authentication, empty UID")
        << QByteArray("SQ:0201;EID:e;LID:l;EDE:d;UID;OTS:1") << CodeKind::Authentication << false << StringMap{};
    QTest::newRow("challenge") << QByteArray("SQ:0500;EID:e;LID:l;UID:u") << CodeKind::Challenge << true
                               << StringMap{{"EID", "e"}};
    QTest::newRow("challenge without LID")
        << QByteArray("SQ:0500;EID:e;UID:u") << CodeKind::Challenge << false << StringMap{};
    // Enrollment fills BKE with "0" and URL with an empty value when they are absent.
    QTest::newRow("enrollment with defaults")
        << enr << CodeKind::Enrollment << true << StringMap{{"BKE", "0"}, {"URL", ""}, {"SEE", "ABCD"}};
    QTest::newRow("enrollment with BKE and URL")
        << enr + "BKE:1;URL:portal" << CodeKind::Enrollment << true << StringMap{{"BKE", "1"}, {"URL", "portal"}};
    QTest::newRow("URL value cut at its colon")
        << enr + "URL:https://bank.example" << CodeKind::Enrollment << true << StringMap{{"URL", "https"}};
    // A present but empty BKE is refused rather than replaced by the default.
    QTest::newRow("empty BKE refused") << enr + "BKE" << CodeKind::Enrollment << false << StringMap{};
    // BKE appearing anywhere, even inside another key, suppresses the default, so BKE stays unset
    // and the parse fails.
    QTest::newRow("a key merely mentioning BKE stops the default")
        << enr + "XBKEX:1" << CodeKind::Enrollment << false << StringMap{};
    QTest::newRow("enrollment without SEE")
        << QByteArray("SQ:0200;EID:e1;LID:l1;EDE:Bank;UID:bob;EXD:20301231;OPR:01;OLN:6;OIC:0") << CodeKind::Enrollment
        << false << StringMap{};
    // Keys are matched case-sensitively, so none of the required fields are found.
    QTest::newRow("lower-case keys do not count")
        << QByteArray("SQ:0500;eid:e;lid:l;uid:u") << CodeKind::Challenge << false << StringMap{};
    // The explicit length 26 keeps the zero byte and the text after it; the parser stops at that
    // byte, never sees UID and refuses.
    QTest::newRow("stops at a zero byte")
        << QByteArray("SQ:0500;EID:e;LID:l\0;UID:u", 26) << CodeKind::Challenge << false << StringMap{};
    // The same text that passes as a challenge is refused under KeyUri, since the kind selects the
    // required field set.
    QTest::newRow("key URI is no SQ kind")
        << QByteArray("SQ:0500;EID:e;LID:l;UID:u") << CodeKind::KeyUri << false << StringMap{};
}

void TestCodeParse::sqFields()
{
    QFETCH(QByteArray, plain);
    QFETCH(CodeKind, kind);
    QFETCH(bool, ok);
    QFETCH(StringMap, expect);
    StringMap fields;
    QCOMPARE(parseSQFields(plain, kind, &fields), ok);
    for (auto it = expect.cbegin(); it != expect.cend(); ++it) {
        // Presence is checked separately because value() gives an empty string for an absent key
        // as well.
        QVERIFY2(fields.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(fields.value(it.key()), it.value());
    }
}

void TestCodeParse::keyUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<StringMap>("expect");
    // Valid base32 secret used by most rows.
    const QString s = QStringLiteral("JBSWY3DPEHPK3PXP");
    // The label splits at its first colon after percent-decoding into issuer and user; separators
    // that are percent-encoded elsewhere stay as data.
    QTest::newRow("full totp") << "otpauth://totp/ACME%20Co:john@example.com?secret=" + s +
                                      "&issuer=ACME%20Co&algorithm=SHA1&digits=8&period=30"
                               << StringMap{{"protocol", "totp"},  {"user", "john@example.com"},
                                            {"issuer", "ACME Co"}, {"secret", s},
                                            {"digits", "8"},       {"period", "30"},
                                            {"algorithm", "SHA1"}};
    // Digits and algorithm default to "6" and "SHA1"; no issuer is expected, and keyUri checks
    // that none is invented.
    QTest::newRow("defaults") << "otpauth://totp/alice?secret=" + s
                              << StringMap{
                                     {"protocol", "totp"}, {"user", "alice"}, {"digits", "6"}, {"algorithm", "SHA1"}};
    QTest::newRow("hotp with counter") << "otpauth://hotp/Svc:bob?secret=" + s + "&counter=42"
                                       << StringMap{{"protocol", "hotp"}, {"counter", "42"}, {"issuer", "Svc"}};
    // A hotp URI without a counter parameter is still accepted.
    QTest::newRow("hotp without counter")
        << "otpauth://hotp/Svc:bob?secret=" + s << StringMap{{"protocol", "hotp"}, {"user", "bob"}, {"issuer", "Svc"}};
    // Scheme, type and parameter names are matched case-insensitively, and the protocol is stored
    // in lower case.
    QTest::newRow("upper-case type and names")
        << "OTPAUTH://TOTP/Svc:bob?SECRET=" + s + "&Digits=7"
        << StringMap{{"protocol", "totp"}, {"secret", s}, {"digits", "7"}, {"issuer", "Svc"}};
    // "hotp" anywhere in the path wins over an earlier "totp", and issuer and user come from the
    // final "x:y" segment.
    QTest::newRow("hotp marker wins") << "otpauth://totp/hotp/x:y?secret=" + s
                                      << StringMap{{"protocol", "hotp"}, {"issuer", "x"}, {"user", "y"}};
    // A repeated parameter is not refused; the later value overwrites the earlier one.
    QTest::newRow("later parameter replaces") << "otpauth://totp/u?secret=AAAA&secret=" + s << StringMap{{"secret", s}};
    QTest::newRow("lower-case algorithm kept as given")
        << "otpauth://totp/u?secret=" + s + "&algorithm=sha1" << StringMap{{"algorithm", "sha1"}};
    // The percent-encoded colon still splits the label, and the escaped bytes are decoded as
    // UTF-8.
    QTest::newRow("percent-encoded label") << "otpauth://totp/B%C3%A4r%3Ajo?secret=" + s
                                           << StringMap{{"issuer", QString::fromUtf8("B\xc3\xa4r")}, {"user", "jo"}};
    QTest::newRow("encoded & in issuer") << "otpauth://totp/AT%26T:dave?secret=" + s + "&issuer=AT%26T"
                                         << StringMap{{"issuer", "AT&T"}, {"user", "dave"}, {"secret", s}};
    QTest::newRow("encoded ? in label and value") << "otpauth://totp/Why%3F:who%3F?secret=" + s + "&issuer=Why%3F"
                                                  << StringMap{{"issuer", "Why?"}, {"user", "who?"}, {"secret", s}};
    QTest::newRow("encoded = and & in a value")
        << "otpauth://totp/u?secret=" + s + "&image=a%3Db%26c" << StringMap{{"image", "a=b&c"}, {"secret", s}};
    // Only the first colon separates; the second, decoded from %3A, stays in the user.
    QTest::newRow("encoded colon inside the user")
        << "otpauth://totp/Svc:a%3Ab?secret=" + s << StringMap{{"issuer", "Svc"}, {"user", "a:b"}};
    QTest::newRow("spaces kept in names")
        << "otpauth://totp/ACME%20Co:Jane%20Doe?secret=" + s << StringMap{{"issuer", "ACME Co"}, {"user", "Jane Doe"}};
    // Leading whitespace after the separator is trimmed from the user, while inner spaces in names
    // are kept.
    QTest::newRow("space after the separator")
        << "otpauth://totp/ACME:%20jane?secret=" + s << StringMap{{"issuer", "ACME"}, {"user", "jane"}};
    // Raw spaces and an encoded tab are accepted; whitespace is removed from the secret only, so
    // the issuer keeps its inner space.
    QTest::newRow("spaces dropped from the secret only")
        << "otpauth://totp/Big Co:jo?secret=JBSW%20Y3DP EHPK%093PXP&issuer=Big Co"
        << StringMap{{"issuer", "Big Co"}, {"user", "jo"}, {"secret", s}};
    // Base32 padding is kept in the stored secret.
    QTest::newRow("padded secret") << "otpauth://totp/u?secret=MZXW6YQ%3D" << StringMap{{"secret", "MZXW6YQ="}};
    // Empty items between '&' signs are skipped, unlike a named parameter with no value, which is
    // refused.
    QTest::newRow("empty parameters skipped") << "otpauth://totp/u?&&secret=" + s + "&" << StringMap{{"secret", s}};
}

void TestCodeParse::keyUri()
{
    QFETCH(QString, uri);
    QFETCH(StringMap, expect);
    StringMap map;
    QVERIFY(parseKeyUri(uri, &map));
    for (auto it = expect.cbegin(); it != expect.cend(); ++it)
        QCOMPARE(map.value(it.key(), QStringLiteral("<absent>")), it.value());
    if (!expect.contains(QStringLiteral("issuer")))
        QVERIFY(!map.contains(QStringLiteral("issuer")));
}

void TestCodeParse::keyUriRefused_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("no secret") << "otpauth://totp/Svc:bob?issuer=Svc&digits=6";
    QTest::newRow("no query") << "otpauth://totp/Svc:bob";
    // motp is not an accepted type.
    QTest::newRow("no type") << "otpauth://motp/Svc:bob?secret=AAAA";
    QTest::newRow("empty user") << "otpauth://totp/Svc:?secret=AAAAAAAA";
    QTest::newRow("parameter without value") << "otpauth://totp/bob?secret=AAAA&digits";
    QTest::newRow("parameter with empty value") << "otpauth://totp/bob?secret=AAAA&digits=";
    QTest::newRow("too short") << "otpauth://t/?s=";
    QTest::newRow("percent garbage") << "otpauth://%%%%%ZZ%/%G0?%%=%";
    QTest::newRow("empty") << "";
    // The type must appear in the path; "totp/" inside the query does not count.
    QTest::newRow("type only in the query") << "otpauth://motp/u?secret=AAAA&x=totp/y";
    // The encoded & stays inside the issuer value, so no secret parameter exists.
    QTest::newRow("encoded & does not start a parameter") << "otpauth://totp/u?issuer=A%26secret=AAAA";
}

void TestCodeParse::keyUriRefused()
{
    QFETCH(QString, uri);
    // Pre-filled to show that a refused URI leaves the caller's map unchanged, neither cleared nor
    // partly written.
    StringMap map{{"kept", "yes"}};
    QVERIFY(!parseKeyUri(uri, &map));
    QCOMPARE(map, (StringMap{{"kept", "yes"}}));
}

void TestCodeParse::base32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("hex");
    // RFC 4648 section 10 vectors.
    QTest::newRow("f") << "MY======" << 0 << "66";
    QTest::newRow("foob") << "MZXW6YQ=" << 0 << "666F6F62";
    QTest::newRow("foobar") << "MZXW6YTBOI======" << 0 << "666F6F626172";
    // Lower-case letters and missing padding are accepted.
    QTest::newRow("lower case, no padding") << "mzxw6ytboi" << 0 << "666F6F626172";
    // Spaces between groups are skipped.
    QTest::newRow("spaced") << "MZXW 6YTB OI" << 0 << "666F6F626172";
    // Thirty-two characters of 5 bits each are 160 bits, which is 20 bytes or 40 hex digits.
    QTest::newRow("RFC secret") << "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ" << 0
                                << "3132333435363738393031323334353637383930";
    QTest::newRow("empty") << "" << 3 << "";
    QTest::newRow("nothing of the alphabet") << "!!!!0189" << 5 << "";
    // Three characters carry 15 bits, a length no whole number of bytes encodes to in base32, so
    // it is refused.
    QTest::newRow("impossible length") << "MZX" << 5 << "";
}

void TestCodeParse::base32()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, hex);
    // Preset so a failing call can be seen to leave the output unchanged; on success it holds
    // upper-case hex.
    QString out = QStringLiteral("untouched");
    QCOMPARE(base32ToHex(text, &out), result);
    QCOMPARE(out, result == 0 ? hex : QStringLiteral("untouched"));
}

// Runs with QCoreApplication, so no GUI is needed; the moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCodeParse)
#include "test_codeparse.moc"
