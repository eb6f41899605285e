// Challenge codes: integrity tag, field parsing, preparation and the response string.

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QtTest>

#include "otp/challenge.h"
#include "otp/hotp.h"
#include "otp/sqitems.h"

namespace {

QString b64(const QString& text)
{
    // Base64 of the text's UTF-8 bytes, the encoding used for field labels and values.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString field(char kind, const QString& label, const QString& value)
{
    // Builds "CHF:kind:label,value" with each part in Base64. An empty part stays empty, so one or
    // both sides can be blank.
    return QStringLiteral("CHF:%1:%2,%3")
        .arg(QString(QLatin1Char(kind)), label.isEmpty() ? QString() : b64(label),
             value.isEmpty() ? QString() : b64(value));
}

// A challenge code with a correct tag over "SQ:0500;" + items.
QString makeChallenge(const QStringList& items)
{
    const QString body = QStringLiteral("SQ:0500;") + items.join(QLatin1Char(';'));
    // The tag is the Base64 SHA-256 of the whole body as UTF-8, including the marker, and it
    // follows one final semicolon.
    const QByteArray tag = QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toBase64();
    return body + QLatin1Char(';') + QString::fromLatin1(tag);
}

// The enrolment, licence and user ids that a prepared challenge must contain.
const QStringList kIds = {QStringLiteral("EID:enr-7"), QStringLiteral("LID:lic-3"), QStringLiteral("UID:alice")};

} // namespace

class TestChallenge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void verifyAcceptsItsOwnTag();
    void verifyRefuses_data();
    void verifyRefuses();
    void anyChangedCharacterIsRefused();
    void fieldParse_data();
    void fieldParse();
    void itemGrammar_data();
    void itemGrammar();
    void prepareEveryKind();
    void prepareRefuses_data();
    void prepareRefuses();
    void responseString();
    void responseNeedsInput();
    void responsesDependOnContent();
};

void TestChallenge::verifyAcceptsItsOwnTag()
{
    const QString code = makeChallenge(kIds + QStringList{field('S', "Amount", "100")});
    // verifyChallenge returns the body with the tag and its semicolon removed, that is, the text
    // before the last semicolon.
    QCOMPARE(verifyChallenge(code), code.left(code.lastIndexOf(QLatin1Char(';'))));
}

void TestChallenge::verifyRefuses_data()
{
    QTest::addColumn<QString>("code");
    const QString good = makeChallenge(kIds);
    // Replacing the tag's last two characters breaks the match.
    QTest::newRow("tag changed") << good.left(good.size() - 2) + QStringLiteral("AA");
    // The code ends in a semicolon with nothing after it, so the tag is empty.
    QTest::newRow("tag missing") << good.left(good.lastIndexOf(QLatin1Char(';')) + 1);
    QTest::newRow("no semicolon after the marker") << QStringLiteral("SQ:0500") + QString(40, QLatin1Char('x'));
    // Any code under 32 characters is refused before the tag is looked at.
    QTest::newRow("shorter than 32") << makeChallenge({QStringLiteral("A")}).left(31);
    const QString shortBody = QStringLiteral("SQ:0500");
    // "SQ:0500" is 7 characters, so its semicolon sits at index 7. The tag is correct, yet the
    // code is refused because the last semicolon must come at index 8 or later.
    QTest::newRow("last semicolon before index 8")
        << shortBody + QLatin1Char(';') +
               QString::fromLatin1(QCryptographicHash::hash(shortBody.toUtf8(), QCryptographicHash::Sha256).toBase64());
    QTest::newRow("empty") << QString();
}

void TestChallenge::verifyRefuses()
{
    QFETCH(QString, code);
    QVERIFY(verifyChallenge(code).isEmpty());
}

void TestChallenge::anyChangedCharacterIsRefused()
{
    const QString code = makeChallenge(kIds + QStringList{field('S', "Amount", "100"), field('A', "PIN", "")});
    const int last = code.lastIndexOf(QLatin1Char(';'));
    PreparedChallenge ok;
    QVERIFY(prepareChallenge(code, &ok));
    // Each character before the tag's semicolon is replaced in turn by Z, or Y where it already is
    // Z. The SHA-256 tag no longer matches, so both functions must refuse every variant.
    for (int i = 0; i < last; ++i) {
        QString changed = code;
        changed[i] = changed.at(i) == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
        QVERIFY2(verifyChallenge(changed).isEmpty(), qPrintable(changed));
        PreparedChallenge out;
        QVERIFY(!prepareChallenge(changed, &out));
    }
}

void TestChallenge::fieldParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    // Columns: the field text, whether it parses, and the kind, label and value expected after
    // decoding.
    QTest::newRow("alphanumeric") << field('A', "Code", "") << true << "A"
                                  << "Code"
                                  << "";
    QTest::newRow("numeric") << field('N', "PIN", "") << true << "N"
                             << "PIN"
                             << "";
    QTest::newRow("shown") << field('S', "Amount", "100 EUR") << true << "S"
                           << "Amount"
                           << "100 EUR";
    QTest::newRow("hidden") << field('H', "Ref", "x-42") << true << "H"
                            << "Ref"
                            << "x-42";
    // A kind letter in lower case is accepted and stored in upper case.
    QTest::newRow("lower-case kind") << field('s', "Amount", "5") << true << "S"
                                     << "Amount"
                                     << "5";
    // The CHF prefix is also matched without regard to case.
    QTest::newRow("lower-case prefix") << QStringLiteral("chf:S:%1,%2").arg(b64("L"), b64("V")) << true << "S"
                                       << "L"
                                       << "V";
    QTest::newRow("utf-8 label") << field('S', QString::fromUtf8("Betrag \xe2\x82\xac"), "9") << true << "S"
                                 << QString::fromUtf8("Betrag \xe2\x82\xac") << "9";
    // Either the label or the value may be empty, but not both.
    QTest::newRow("empty label, value") << field('H', "", "v") << true << "H"
                                        << ""
                                        << "v";
    QTest::newRow("empty label and value") << QStringLiteral("CHF:S:,") << false << ""
                                           << ""
                                           << "";
    QTest::newRow("unknown kind") << field('X', "L", "V") << false << ""
                                  << ""
                                  << "";
    QTest::newRow("wrong prefix") << QStringLiteral("CHG:S:%1,%2").arg(b64("L"), b64("V")) << false << ""
                                  << ""
                                  << "";
    QTest::newRow("no comma") << QStringLiteral("CHF:S:%1").arg(b64("L")) << false << ""
                              << ""
                              << "";
    // A field must hold exactly one comma.
    QTest::newRow("two commas") << QStringLiteral("CHF:S:%1,%2,").arg(b64("L"), b64("V")) << false << ""
                                << ""
                                << "";
    // Each part must be valid Base64.
    QTest::newRow("label outside Base64") << QStringLiteral("CHF:S:L*bel,%1").arg(b64("V")) << false << ""
                                          << ""
                                          << "";
    // A part whose decoded bytes hold a zero byte is refused.
    QTest::newRow("label decodes to a zero byte") << QStringLiteral("CHF:S:AA==,%1").arg(b64("V")) << false << ""
                                                  << ""
                                                  << "";
    QTest::newRow("too short") << QStringLiteral("CHF:") << false << ""
                               << ""
                               << "";
}

void TestChallenge::fieldParse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    ChallengeField f;
    // parse returns whether it succeeded and also sets failed to the opposite.
    QCOMPARE(f.parse(text), ok);
    QCOMPARE(f.failed, !ok);
    if (!ok)
        return;
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QCOMPARE(QString(f.kind), kind);
    QCOMPARE(f.label, label);
    QCOMPARE(f.value, value);
    // Skipping six characters drops the "CHF:X:" prefix. rawLabel and rawValue keep the Base64
    // text exactly as it appeared, before decoding.
    const QStringList parts = text.mid(6).split(QLatin1Char(','));
    QCOMPARE(f.rawLabel, parts.at(0));
    QCOMPARE(f.rawValue, parts.at(1));
}

void TestChallenge::itemGrammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    // Columns: the text, a key, whether the key is present, and its value.
    QTest::newRow("plain") << "SQ:0500;EID:abc;"
                           << "EID" << true << "abc";
    // Colons split an item too: the key is its first part and the value only the second, so "cd"
    // is dropped.
    QTest::newRow("value with a colon keeps its first part") << "EID:ab:cd"
                                                             << "EID" << true << "ab";
    // When a key repeats, the later item's value wins.
    QTest::newRow("later item replaces") << "EID:one;EID:two"
                                         << "EID" << true << "two";
    QTest::newRow("item without value") << "URL;EID:x"
                                        << "URL" << true << "";
    // Empty parts between semicolons or colons are skipped, so "EID::x" still gives the value x.
    QTest::newRow("empty parts skipped") << ";;EID::x;;"
                                         << "EID" << true << "x";
    QTest::newRow("keys are case-sensitive") << "eid:x"
                                             << "EID" << false << "";
    // Nothing special is done with the SQ marker: text before it simply becomes part of the first
    // key.
    QTest::newRow("marker item") << "junk SQ:0500;EID:x"
                                 << "junk SQ" << true << "0500";
}

void TestChallenge::itemGrammar()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    // splitSQItems splits the text into items and sqItemMap turns them into a key-to-value map.
    const QMap<QString, QString> map = sqItemMap(splitSQItems(text));
    QCOMPARE(map.contains(key), present);
    QCOMPARE(map.value(key), value);
}

void TestChallenge::prepareEveryKind()
{
    // Fields of all four kinds are mixed with items that only look similar; XCHF and OTHER:1 must
    // not become fields.
    const QString code =
        makeChallenge(kIds + QStringList{field('S', "Amount", "100"), field('A', "Code", ""), field('N', "PIN", ""),
                                         field('H', "", "ref-1"), QStringLiteral("XCHF"), QStringLiteral("OTHER:1")});
    PreparedChallenge c;
    QVERIFY(prepareChallenge(code, &c));
    QCOMPARE(c.items.value("EID"), QStringLiteral("enr-7"));
    QCOMPARE(c.items.value("LID"), QStringLiteral("lic-3"));
    QCOMPARE(c.items.value("UID"), QStringLiteral("alice"));
    // Only the four CHF items become fields, and they keep their order in the code.
    QCOMPARE(c.fields.size(), 4);
    QCOMPARE(QString(c.fields.at(0).kind), QStringLiteral("S"));
    QCOMPARE(c.fields.at(0).value, QStringLiteral("100"));
    QCOMPARE(QString(c.fields.at(1).kind), QStringLiteral("A"));
    QCOMPARE(QString(c.fields.at(2).kind), QStringLiteral("N"));
    QCOMPARE(QString(c.fields.at(3).kind), QStringLiteral("H"));
    QCOMPARE(c.fields.at(3).rawValue, b64("ref-1"));
    // A hidden field keeps its value for the response, but it is not shown to the user.
    QVERIFY(!c.fields.at(3).isShown());
}

void TestChallenge::prepareRefuses_data()
{
    QTest::addColumn<QString>("code");
    // All three ids must be present with a non-empty value, and every CHF item must parse.
    QTest::newRow("no UID") << makeChallenge({kIds.at(0), kIds.at(1), field('S', "A", "B")});
    QTest::newRow("empty EID") << makeChallenge({QStringLiteral("EID"), kIds.at(1), kIds.at(2)});
    QTest::newRow("bad field") << makeChallenge(kIds + QStringList{QStringLiteral("CHF:Q:%1,").arg(b64("L"))});
    QTest::newRow("field with both parts empty") << makeChallenge(kIds + QStringList{QStringLiteral("CHF:S:,")});
    QTest::newRow("no tag") << QStringLiteral("SQ:0500;") + kIds.join(QLatin1Char(';'));
    QTest::newRow("short") << QStringLiteral("SQ:0500;");
}

void TestChallenge::prepareRefuses()
{
    QFETCH(QString, code);
    PreparedChallenge c;
    // An item placed in the output beforehand shows that a refused code leaves the output
    // untouched.
    c.items.insert(QStringLiteral("kept"), QStringLiteral("yes"));
    QVERIFY(!prepareChallenge(code, &c));
    QCOMPARE(c.items.value(QStringLiteral("kept")), QStringLiteral("yes"));
}

void TestChallenge::responseString()
{
    PreparedChallenge c;
    QVERIFY(prepareChallenge(makeChallenge(kIds + QStringList{field('S', "Amount", "100"), field('A', "Code", ""),
                                                              field('H', "", "ref-1"), field('N', "PIN", "")}),
                             &c));
    // Inputs are indexed by field position. Shown and hidden fields use their own values, so their
    // slots are left empty; the A and N fields take "ab12" and "0042".
    const QString r =
        challengeResponseString(c.fields, {QString(), QStringLiteral("ab12"), QString(), QStringLiteral("0042")});
    // Each field is written back as CHF:kind:label,value followed by a semicolon. The hidden field
    // keeps its empty label, which gives "CHF:H:,".
    const QString expected =
        QStringLiteral("CHF:S:%1,%2;CHF:A:%3,%4;CHF:H:,%5;CHF:N:%6,%7;")
            .arg(b64("Amount"), b64("100"), b64("Code"), b64("ab12"), b64("ref-1"), b64("PIN"), b64("0042"));
    QCOMPARE(r, expected);
}

void TestChallenge::responseNeedsInput()
{
    PreparedChallenge c;
    QVERIFY(prepareChallenge(
        makeChallenge(kIds + QStringList{field('S', "Amount", "1"), field('N', "PIN", ""), field('A', "Code", "")}),
        &c));
    int missing = -1;
    // The fields are S, N and A. The list is too short to reach the A field at index 2, so the
    // result is empty and missing names index 2.
    QVERIFY(challengeResponseString(c.fields, {QString(), QStringLiteral("12")}, &missing).isEmpty());
    QCOMPARE(missing, 2);
    missing = -1;
    // An empty N input is caught at index 1. The text given for the shown field at index 0 is
    // ignored.
    QVERIFY(challengeResponseString(c.fields, {QStringLiteral("ignored"), QString(), QStringLiteral("x")}, &missing)
                .isEmpty());
    QCOMPARE(missing, 1);
}

void TestChallenge::responsesDependOnContent()
{
    const QString secret = QString::fromLatin1(QByteArray("0123456789abcdef0123").toBase64());
    // Builds a challenge for one amount and PIN and returns the 8-digit OTP over its response
    // string. It returns an empty string if preparation fails, so the non-empty check below also
    // shows the challenge was accepted.
    auto respond = [&](const QString& amount, const QString& pin) {
        PreparedChallenge c;
        if (!prepareChallenge(makeChallenge(kIds + QStringList{field('S', "Amount", amount), field('N', "PIN", "")}),
                              &c))
            return QString();
        return generateChallengeOTP(8, secret, challengeResponseString(c.fields, {QString(), pin}));
    };
    const QString a = respond(QStringLiteral("100"), QStringLiteral("1234"));
    QVERIFY(!a.isEmpty());
    QCOMPARE(a.size(), 8);
    // The same content always gives the same password, and changing the amount or the PIN by one
    // digit changes it.
    QCOMPARE(respond(QStringLiteral("100"), QStringLiteral("1234")), a);
    QVERIFY(respond(QStringLiteral("101"), QStringLiteral("1234")) != a);
    QVERIFY(respond(QStringLiteral("100"), QStringLiteral("1235")) != a);
}

QTEST_GUILESS_MAIN(TestChallenge)
#include "test_challenge.moc"
