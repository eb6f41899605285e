// kivo-cli encrypt, decrypt, generate and strength, and the key sources of export
// and import, through the real executable.

#include "tests/cli/clitestbase.h"

#include "clipboard/armor.h"

#include <QFile>
#include <QJsonArray>
#include <QUrl>

#include <cmath>

namespace {

const QString kPassword = QStringLiteral("Master-Pass-9!");

} // namespace

// Every test here runs the real executable through CliTestBase. Qt Test runs the private slots in
// the order they are declared. The slots share one vault, and csvWithKeyFileAndCard relies on the
// card "Friend" that keyFromCard adds.
class TestCliTools : public CliTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageRoundTrip_data();
    void messageRoundTrip();
    void decryptRefuses_data();
    void decryptRefuses();
    void keyFromCard();
    void generate_data();
    void generate();
    void generateUsesStoredSymbols();
    void generateLettersSpread();
    void strength_data();
    void strength();
    void csvWithKeyFileAndCard();
    void importCodeOfAuthenticatorExport();

private:
    // Without a data folder, commands run in a folder that holds no vault. That covers encrypt,
    // decrypt, generate and strength unless a test passes the vault.
    Run run(const QStringList& args, const QString& input, const QString& dataDir = QString()) const
    {
        return runCli(dataDir.isEmpty() ? m_empty : dataDir, args, input, m_env);
    }
    // Each call overwrites any earlier file of the same name under m_root. On a failed open or a
    // short write it returns an empty path, and that empty path then reaches the CLI as the
    // --key-file value.
    QString keyFile(const QString& name, const QByteArray& content) const
    {
        const QString path = m_root.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        return path;
    }

    QString m_empty; // a data folder without a vault
    // Made once in initTestCase and changed by later tests: keyFromCard adds a card,
    // generateUsesStoredSymbols rewrites its settings, and csvWithKeyFileAndCard exports from it.
    QString m_vault;
};

void TestCliTools::initTestCase()
{
    // setUpCli reports failure through QVERIFY, which returns only from setUpCli itself, so the
    // failure flag has to be checked here before the folders are used.
    setUpCli();
    if (QTest::currentTestFailed())
        return;
    m_empty = m_root.filePath(QStringLiteral("empty"));
    m_vault = m_root.filePath(QStringLiteral("vault"));
    // init reads the new master password from the first input line.
    const Run r = runCli(m_vault, {QStringLiteral("init")}, kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
}

void TestCliTools::messageRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("keyFileContent");
    QTest::addColumn<QString>("mangle"); // how the message travels
    QTest::newRow("plain") << "hello there\nsecond line\n" << QByteArray("k1\n") << "";
    // Decrypting uses the same file, so this row shows that a CRLF line end and extra lines give
    // the same key on both sides.
    QTest::newRow("key file with CRLF and more lines")
        << QStringLiteral("Grüße ✓") << QByteArray("k2\r\nignored\n") << "";
    QTest::newRow("key file without line end") << "x" << QByteArray("k3") << "";
    QTest::newRow("line breaks turned into spaces") << QString(500, QLatin1Char('m')) << QByteArray("k4\n") << "spaces";
    // Only the armor body survives, wrapped in unrelated prose before and after, to show that
    // decrypt finds the message inside surrounding text.
    QTest::newRow("armor lines lost, junk around") << "abc" << QByteArray("k5\n") << "bodyonly";
}

void TestCliTools::messageRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, keyFileContent);
    QFETCH(QString, mangle);
    const QString key = keyFile(QStringLiteral("key.txt"), keyFileContent);
    const Run enc = run({QStringLiteral("encrypt"), QStringLiteral("--key-file"), key}, text);
    QVERIFY2(enc.code == 0, qPrintable(enc.err));
    QVERIFY(enc.err.isEmpty());
    // Pins the exact start of the output, the begin line and a fixed Version line, not only the
    // fact that encryption succeeded.
    QVERIFY(enc.out.startsWith(QLatin1String("-----BEGIN KIVO MESSAGE-----\nVersion: 1.11 Windows - ")));
    QString message = enc.out;
    if (mangle == QLatin1String("spaces")) {
        // CRLF pairs are replaced first, so each pair becomes one space rather than two.
        message.replace(QLatin1String("\r\n"), QLatin1String(" "));
        message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    } else if (mangle == QLatin1String("bodyonly")) {
        const QStringList lines = message.split(QLatin1Char('\n'));
        // The output ends with a newline, so split leaves an empty last piece. mid(3, size - 5)
        // drops the first three and the last two pieces; for 8 pieces it keeps pieces 3 to 5.
        message = QStringLiteral("see below:\n") + lines.mid(3, lines.size() - 5).join(QLatin1Char('\n')) +
                  QStringLiteral("\n-- sent from my phone");
    }
    const Run dec = run({QStringLiteral("decrypt"), QStringLiteral("--key-file"), key}, message);
    QVERIFY2(dec.code == 0, qPrintable(dec.err));
    // The round trip must be exact, including trailing newlines and non-ASCII text.
    QCOMPARE(dec.out, text);
}

void TestCliTools::decryptRefuses_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("code");
    // The code column is the expected exit status: unreadable input and a bad checksum give 4,
    // while a wrong or empty key gives 1. An input starting with "@" is replaced by a fresh
    // encryption under right.txt.
    QTest::newRow("empty input") << "" << QByteArray("k\n") << 4;
    QTest::newRow("prose") << "just some words" << QByteArray("k\n") << 4;
    QTest::newRow("wrong key") << "@message" << QByteArray("wrong\n") << 1;
    QTest::newRow("changed checksum") << "@checksum" << QByteArray("right\n") << 4;
    QTest::newRow("empty key file") << "@message" << QByteArray("\n") << 1;
}

void TestCliTools::decryptRefuses()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, key);
    QFETCH(int, code);
    const QString right = keyFile(QStringLiteral("right.txt"), "right\n");
    if (input.startsWith(QLatin1Char('@'))) {
        const Run enc = run({QStringLiteral("encrypt"), QStringLiteral("--key-file"), right}, QStringLiteral("text"));
        QCOMPARE(enc.code, 0);
        input = enc.out;
        if (input == enc.out && QTest::currentDataTag() == QByteArray("changed checksum")) {
            // The character two places after the last '=' is changed. A becomes B and anything
            // else becomes A, so the character always differs from the original.
            const int at = input.lastIndexOf(QLatin1Char('=')) + 2;
            input[at] = input.at(at) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        }
    }
    // k.txt is rewritten for each row with that row's key before decrypt reads it.
    const Run r =
        run({QStringLiteral("decrypt"), QStringLiteral("--key-file"), keyFile(QStringLiteral("k.txt"), key)}, input);
    QCOMPARE(r.code, code);
    // A refusal prints nothing on stdout and exactly one error line.
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.errLines().size(), 1);
}

void TestCliTools::keyFromCard()
{
    // The card's "Shared Key" field value is later written into key files. A message made with the
    // card therefore decrypts with a file that holds the same line.
    Run r = runCli(m_vault,
                   {QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("Friend"), QStringLiteral("--field"),
                    QStringLiteral("Shared Key=card key")},
                   kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The master password is the first input line, the message the rest.
    const Run enc = run({QStringLiteral("encrypt"), QStringLiteral("--card"), QStringLiteral("Friend")},
                        kPassword + QStringLiteral("\nfrom the card\n"), m_vault);
    QVERIFY2(enc.code == 0, qPrintable(enc.err));
    const QString key = keyFile(QStringLiteral("card.txt"), "card key\n");
    const Run dec = run({QStringLiteral("decrypt"), QStringLiteral("--key-file"), key}, enc.out);
    QVERIFY2(dec.code == 0, qPrintable(dec.err));
    QCOMPARE(dec.out, QStringLiteral("from the card\n"));

    // A wrong master password exits 2, a card that does not exist exits 3, and giving both a card
    // and a key file exits 1.
    const Run wrong = run({QStringLiteral("decrypt"), QStringLiteral("--card"), QStringLiteral("Friend")},
                          QStringLiteral("wrong password\n") + enc.out, m_vault);
    QCOMPARE(wrong.code, 2);
    QVERIFY(wrong.out.isEmpty());
    const Run missing = run({QStringLiteral("decrypt"), QStringLiteral("--card"), QStringLiteral("Nobody")},
                            kPassword + QLatin1Char('\n') + enc.out, m_vault);
    QCOMPARE(missing.code, 3);
    const Run both = run({QStringLiteral("encrypt"), QStringLiteral("--card"), QStringLiteral("Friend"),
                          QStringLiteral("--key-file"), key},
                         kPassword + QStringLiteral("\nx\n"), m_vault);
    QCOMPARE(both.code, 1);
}

void TestCliTools::generate_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("lines");
    // Default length 12, drawn from lower-case letters, upper-case letters, digits and the symbols
    // in the character class.
    QTest::newRow("defaults") << QStringList() << 0 << "^[a-zA-Z0-9$.,!%^*]{12}$" << 1;
    QTest::newRow("digits only") << QStringList{"--sets", "0", "--length", "8", "--count", "20"} << 0 << "^[0-9]{8}$"
                                 << 20;
    QTest::newRow("letters, 64") << QStringList{"--sets", "aA", "--length", "64"} << 0 << "^[a-zA-Z]{64}$" << 1;
    // A length of 3 with the four default sets is refused with exit 1, like the other out-of-range
    // options below.
    QTest::newRow("length 3, four sets") << QStringList{"--length", "3"} << 1 << "" << 0;
    QTest::newRow("length 0") << QStringList{"--length", "0"} << 1 << "" << 0;
    QTest::newRow("length 65") << QStringList{"--length", "65"} << 1 << "" << 0;
    QTest::newRow("unknown set") << QStringList{"--sets", "aX"} << 1 << "" << 0;
    QTest::newRow("no set") << QStringList{"--sets", ""} << 1 << "" << 0;
    QTest::newRow("count 0") << QStringList{"--count", "0"} << 1 << "" << 0;
}

void TestCliTools::generate()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, pattern);
    QFETCH(int, lines);
    const Run r = run(QStringList{QStringLiteral("generate")} + args, QString());
    QCOMPARE(r.code, code);
    // SkipEmptyParts keeps the trailing newline from counting as a line. Refused runs print
    // nothing, so their empty pattern is never matched in the loop.
    const QStringList out = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(out.size(), lines);
    for (const QString& p : out)
        QVERIFY2(QRegularExpression(pattern).match(p).hasMatch(), qPrintable(p));
    if (code != 0)
        QCOMPARE(r.errLines().size(), 1);
}

void TestCliTools::generateUsesStoredSymbols()
{
    // The vault's settings file holds the symbols armored; no password is needed.
    const QString settings = m_vault + QStringLiteral("/kvosettings.xml");
    QFile f(settings);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(f.readAll());
    f.close();
    // The element must be found, because a replace that matches nothing would leave the default
    // symbols and the test would check the wrong thing.
    const QRegularExpression re(QStringLiteral("<pwdsymbols>[^<]*</pwdsymbols>"));
    QVERIFY(re.match(xml).hasMatch());
    // With the symbols stored as "#~#", set "s" can only produce '#' and '~', as the pattern below
    // requires.
    xml.replace(re, QStringLiteral("<pwdsymbols>") + armorEncode("#~#") + QStringLiteral("</pwdsymbols>"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml.toUtf8());
    f.close();
    const Run stored = run({QStringLiteral("generate"), QStringLiteral("--sets"), QStringLiteral("s"),
                            QStringLiteral("--count"), QStringLiteral("5")},
                           QString(), m_vault);
    QCOMPARE(stored.code, 0);
    const QStringList lines = stored.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    for (const QString& p : lines)
        QVERIFY2(QRegularExpression(QStringLiteral("^[#~]{12}$")).match(p).hasMatch(), qPrintable(p));
    // Without a vault the default set.
    const Run fallback = run({QStringLiteral("generate"), QStringLiteral("--sets"), QStringLiteral("s")}, QString());
    // The default symbol set and the default length of 12 apply when the folder holds no vault.
    QVERIFY2(QRegularExpression(QStringLiteral("^[$.,!%^*]{12}$")).match(fallback.out.trimmed()).hasMatch(),
             qPrintable(fallback.out));
}

void TestCliTools::generateLettersSpread()
{
    // 1000 passwords of 26 lower-case letters: every letter appears, none dominates.
    const Run r =
        run({QStringLiteral("generate"), QStringLiteral("--sets"), QStringLiteral("a"), QStringLiteral("--length"),
             QStringLiteral("26"), QStringLiteral("--count"), QStringLiteral("1000")},
            QString());
    QCOMPARE(r.code, 0);
    QVector<int> counts(26);
    // Counts every lower-case letter in the whole output. Newlines are not letters, so they do not
    // count.
    for (const QChar c : r.out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            ++counts[c.unicode() - 'a'];
    }
    // 26,000 draws, 1000 expected per letter; 3 standard deviations is about 95.
    for (int i = 0; i < 26; ++i)
        QVERIFY2(counts[i] > 850 && counts[i] < 1150,
                 qPrintable(QStringLiteral("%1: %2").arg(QChar('a' + i)).arg(counts[i])));
}

void TestCliTools::strength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bits");       // -1: null
    QTest::addColumn<double>("seconds"); // NaN: null
    const double none = std::nan("");
    // Seven characters gives level 0 with both bits and seconds null. A single character class
    // gives level -1, null bits and -1 seconds.
    QTest::newRow("seven characters") << "aB3$xyz" << 0 << -1 << none;
    QTest::newRow("one class") << "abcdefgh" << -1 << -1 << -1.0;
    // Eight characters from 36 symbols: 8 × log2(36) ≈ 41.4, so 41 bits. The expected time is 36^8
    // × 0.0005 seconds.
    QTest::newRow("seven letters and a digit") << "abcdefg1" << 3 << 41 << std::pow(36.0, 8) * 0.0005;
    // 8 × log2(33) ≈ 40.35, so 40 bits. The time uses 33^8 in place of 36^8.
    QTest::newRow("space counts as other") << "abcdefg " << 3 << 40 << std::pow(33.0, 8) * 0.0005;
    // 302 characters from 62 symbols: 302 × log2(62) ≈ 1798 bits. 62^302 is about 10^541, beyond
    // the range of a double, so seconds is null.
    QTest::newRow("too long for a finite time")
        << QString(300, QLatin1Char('a')) + QStringLiteral("B1") << 3 << int(302 * std::log2(62.0)) << none;
}

void TestCliTools::strength()
{
    QFETCH(QString, password);
    QFETCH(int, level);
    QFETCH(int, bits);
    QFETCH(double, seconds);
    const Run r = run({QStringLiteral("--json"), QStringLiteral("strength")}, password + QLatin1Char('\n'));
    QCOMPARE(r.code, 0);
    const QJsonObject o = r.json();
    // QJsonObject keys come back sorted, so this checks that exactly these three keys are present.
    QCOMPARE(o.keys(), (QStringList{"bits", "level", "seconds"}));
    // toInt(-99) makes a missing or non-integer value fail the comparison instead of reading as 0.
    QCOMPARE(o.value("level").toInt(-99), level);
    if (bits < 0)
        QVERIFY(o.value("bits").isNull());
    else
        QCOMPARE(o.value("bits").toInt(-99), bits);
    if (std::isnan(seconds))
        QVERIFY(o.value("seconds").isNull());
    else
        QVERIFY2(qAbs(o.value("seconds").toDouble() - seconds) <= qAbs(seconds) * 1e-12, qPrintable(r.out));
    const Run text = run({QStringLiteral("strength")}, password + QLatin1Char('\n'));
    QCOMPARE(text.code, 0);
    QVERIFY(text.out.startsWith(QStringLiteral("level %1 ").arg(level)));
    // No input at all exits 1 and prints nothing on stdout.
    const Run none = run({QStringLiteral("strength")}, QString());
    QCOMPARE(none.code, 1);
    QVERIFY(none.out.isEmpty());
}

void TestCliTools::csvWithKeyFileAndCard()
{
    const QString file = m_root.filePath(QStringLiteral("cards.csv.enc"));
    const QString key = keyFile(QStringLiteral("csv.txt"), "csv key\n");
    // --force lets the export overwrite the file. The second export below reuses the same path.
    Run r = runCli(m_vault,
                   {QStringLiteral("export"), file, QStringLiteral("--encrypt"), QStringLiteral("--key-file"), key,
                    QStringLiteral("--force")},
                   kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Another vault reads it with the same key file.
    const QString other = m_root.filePath(QStringLiteral("other"));
    r = runCli(other, {QStringLiteral("init")}, kPassword + QLatin1Char('\n'), m_env);
    QCOMPARE(r.code, 0);
    r = runCli(other, {QStringLiteral("--json"), QStringLiteral("import"), file, QStringLiteral("--key-file"), key},
               kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // At least one card, because the vault already holds cards from earlier tests, "Friend" among
    // them.
    QVERIFY(r.json().value(QStringLiteral("imported")).toInt() >= 1);
    // A wrong key file is refused; a card's shared key works as the key too.
    const QString wrong = keyFile(QStringLiteral("wrong.txt"), "nope\n");
    r = runCli(other, {QStringLiteral("import"), file, QStringLiteral("--key-file"), wrong},
               kPassword + QLatin1Char('\n'), m_env);
    QVERIFY(r.code != 0);
    // Encrypts with the Friend card's shared key, so this needs keyFromCard to have run first.
    r = runCli(m_vault,
               {QStringLiteral("export"), file, QStringLiteral("--encrypt"), QStringLiteral("--card"),
                QStringLiteral("Friend"), QStringLiteral("--force")},
               kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QString cardKey = keyFile(QStringLiteral("card2.txt"), "card key\n");
    // --duplicates skip, because the first import already added the same cards to this vault.
    r = runCli(other,
               {QStringLiteral("--json"), QStringLiteral("import"), file, QStringLiteral("--key-file"), cardKey,
                QStringLiteral("--duplicates"), QStringLiteral("skip")},
               kPassword + QLatin1Char('\n'), m_env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
}

void TestCliTools::importCodeOfAuthenticatorExport()
{
    // Two accounts of one export: SHA1 (imported) and SHA256 (named and refused).
    auto account = [](const QByteArray& name, int algorithm) {
        QByteArray a;
        auto field = [&a](int n, const QByteArray& v) {
            // Tag byte: field number shifted left three bits, with wire type 2 (length-delimited).
            a += char(n << 3 | 2);
            // The length takes one byte, so each value must stay under 128 bytes to remain a valid
            // single-byte varint.
            a += char(v.size());
            a += v;
        };
        field(1, QByteArray("12345678901234567890"));
        field(2, name);
        field(3, QByteArray("Shop"));
        a += char(4 << 3);
        a += char(algorithm);
        a += char(6 << 3);
        a += char(2);
        return a;
    };
    QByteArray payload;
    // Each account is written as field 1 of the outer message, again with a one-byte length.
    for (const QByteArray& acc : {account("anna", 1), account("bert", 2)}) {
        payload += char(1 << 3 | 2);
        payload += char(acc.size());
        payload += acc;
    }
    // Base64 can contain '+', '/' and '=', so it is percent-encoded before it goes into the URI
    // query.
    const QString uri = QStringLiteral("otpauth-migration://offline?data=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(payload.toBase64())));
    const QString dir = m_root.filePath(QStringLiteral("codes"));
    Run r = runCli(dir, {QStringLiteral("init")}, kPassword + QLatin1Char('\n'), m_env);
    QCOMPARE(r.code, 0);
    const QStringList args{QStringLiteral("--json"), QStringLiteral("import-code"), uri,
                           QStringLiteral("--no-time-check"), QStringLiteral("--force")};
    r = runCli(dir, args, kPassword + QLatin1Char('\n'), m_env);
    // Exit 1 even though anna was imported, because bert was refused. The JSON lists only anna.
    QCOMPARE(r.code, 1);
    QJsonObject o = r.json();
    QCOMPARE(o.value("accounts").toArray().size(), 1);
    QCOMPARE(o.value("accounts").toArray().at(0).toObject().value("userId").toString(), QStringLiteral("anna"));
    QCOMPARE(o.value("accounts").toArray().at(0).toObject().value("operation").toString(), QStringLiteral("add"));
    // After the clock warning that --force answers, one line per refused account.
    const QStringList named = r.errLines().filter(QRegularExpression(QStringLiteral("^Shop: ")));
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().startsWith(QLatin1String("Shop: bert: OTP authenticator: unsupported algorithm SHA256")),
             qPrintable(r.err));

    // Again: anna's card exists; --copy adds another one, "Shop (copy)".
    r = runCli(dir, args, kPassword + QLatin1Char('\n'), m_env);
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QLatin1String("Shop: anna: OTP auth card already exists")));
    r = runCli(dir, args + QStringList{QStringLiteral("--copy")}, kPassword + QLatin1Char('\n'), m_env);
    o = r.json();
    QCOMPARE(o.value("accounts").toArray().at(0).toObject().value("description").toString(),
             QStringLiteral("Shop (copy)"));

    // The same export as a QR image: anna copied once more, bert named.
    const QString image = m_root.filePath(QStringLiteral("export.png"));
    // Needs the qrencode tool on the PATH, and it must exit 0.
    QCOMPARE(QProcess::execute(QStringLiteral("qrencode"), {QStringLiteral("-o"), image, uri}), 0);
    r = runCli(dir,
               {QStringLiteral("import-code"), QStringLiteral("--qr"), image, QStringLiteral("--no-time-check"),
                QStringLiteral("--force"), QStringLiteral("--copy")},
               kPassword + QLatin1Char('\n'), m_env);
    QCOMPARE(r.code, 1);
    // "Shop (copy)" already exists from the previous run, so this copy is named "Shop (copy 2)".
    QVERIFY2(r.out.contains(QLatin1String("Card added: ")) && r.out.contains(QLatin1String("Shop (copy 2)")),
             qPrintable(r.out + r.err));
    QVERIFY(r.err.contains(QLatin1String("Shop: bert: OTP authenticator: unsupported algorithm SHA256")));

    // A damaged export changes nothing and asks for no password.
    r = runCli(dir, {QStringLiteral("import-code"), uri.left(uri.size() - 8)}, QString(), m_env);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.errLines().size(), 1);
}

// The tests only start processes and read files, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestCliTools)
#include "tst_cli_tools.moc"
