// End-to-end tests of the kivo-cli executable: every run is a real process with
// its own --data-dir inside a temporary folder and passwords on standard input.

#include "clitestbase.h"
#include "crypto/machinekey.h"
#include "vault/preflight.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("Orchard-Lamp-42!");
const QString kOtherPassword = QStringLiteral("Velvet-Canyon-77#");

// The type codes of the catalogue, by id.
const char* const kCodes[] = {"",      "WEB",        "MAIL",    "CC",        "BANK",    "OTP",
                              "NOTE",  "DEVICE",     "LICENSE", "PASSPORT",  "VEHICLE", "FLYER",
                              "BLANK", "MEMBERSHIP", "PORTAL",  "SMARTCARD", "BITCOIN", "ADES"};

// Gives the secret stored for a type, e.g. secretOf(9) is "Secret-PASSPORT-xyz". Tests look for it
// in output to tell masked values from revealed ones.
QString secretOf(int typeId)
{
    return QStringLiteral("Secret-%1-xyz").arg(QLatin1String(kCodes[typeId]));
}

// Description used for the card of each type, e.g. "Card 9". Tests find cards by it.
QString descriptionOf(int typeId)
{
    return QStringLiteral("Card %1").arg(typeId);
}

// Whole file contents, or an empty array when it cannot be opened. Used to check that key files
// did or did not change across a run.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest runs the slots in the order declared, and they share vault A. addEveryType adds the 17
// cards that later slots count, and later slots rename, remove and re-add cards.
// plainExportImportsIntoFreshVault creates vault B, which encryptedExport and
// passwdChangesPassword need, so the order must stay.
class TestCli : public CliTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void initRefusesExistingVault();
    void addEveryType_data();
    void addEveryType();
    void listShowsEveryTypeAsJson();
    void listFilters_data();
    void listFilters();
    void showMasksUnlessRevealed_data();
    void showMasksUnlessRevealed();
    void showTextNeverPrintsMaskedSecret();
    void search_data();
    void search();
    void usageErrors_data();
    void usageErrors();
    void globalOptionsAfterCommand_data();
    void globalOptionsAfterCommand();
    void unknownCardExits3_data();
    void unknownCardExits3();
    void ambiguousDescription();
    void editChangesCard();
    void removeLeavesTombstone();
    void missingVault();
    void plainExportImportsIntoFreshVault();
    void encryptedExport();
    void importOnFullDiskNamesWhatWasNotSaved();
    void unreadableCardIsNoMissingCard();
    void wrongPasswordCountedAcrossRuns_data();
    void wrongPasswordCountedAcrossRuns();
    void wipeAtLimit();
    void unlockOutcomes_data();
    void unlockOutcomes();
    void parallelGuessesWipe();
    void passwdChangesPassword();

private:
    Run run(const QString& dataDir, const QStringList& args, const QString& input = QString()) const;
    // Runs against vault A. By default it feeds the right password and a line end, as the unlock
    // prompt reads one line.
    Run runA(const QStringList& args, const QString& input = kPassword + QLatin1Char('\n')) const
    {
        return run(m_vaultA, args, input);
    }
    QString newVault(const QString& name, const QString& password) const;
    QString idOf(const QString& dataDir, const QString& description, const QString& password) const;
    QJsonArray listCards(const QString& dataDir, const QString& password) const;

    QString m_vaultA;
    QString m_vaultB;
};

// Uses the environment from setUpCli, so every child keeps its settings, data location and home
// inside the temporary root.
Run TestCli::run(const QString& dataDir, const QStringList& args, const QString& input) const
{
    return runCli(dataDir, args, input, m_env);
}

// Creates a vault in a subfolder of the temporary root. Returns an empty string and logs the
// child's error output if init fails; callers check for empty.
QString TestCli::newVault(const QString& name, const QString& password) const
{
    const QString dir = m_root.filePath(name);
    const Run r = run(dir, {QStringLiteral("init")}, password + QLatin1Char('\n'));
    if (r.code != 0)
        qWarning("init failed: %s", qPrintable(r.err));
    return r.code == 0 ? dir : QString();
}

// Text that is not a JSON object parses to an empty object, so a failed or locked run gives an
// empty array rather than an error.
QJsonArray TestCli::listCards(const QString& dataDir, const QString& password) const
{
    const Run r = run(dataDir, {QStringLiteral("--json"), QStringLiteral("ls")}, password + QLatin1Char('\n'));
    return r.json().value(QStringLiteral("cards")).toArray();
}

// Returns the id of the first listed card with this exact description, or an empty string when
// none matches. Tests rely on the empty string to check that a card is gone.
QString TestCli::idOf(const QString& dataDir, const QString& description, const QString& password) const
{
    for (const QJsonValue& v : listCards(dataDir, password)) {
        if (v.toObject().value(QStringLiteral("description")).toString() == description)
            return v.toObject().value(QStringLiteral("id")).toString();
    }
    return QString();
}

// QVERIFY inside setUpCli returns only from setUpCli, so the failure flag must be checked here
// before anything else runs.
void TestCli::initTestCase()
{
    setUpCli();
    if (QTest::currentTestFailed())
        return;

    m_vaultA = newVault(QStringLiteral("a"), kPassword);
    QVERIFY(!m_vaultA.isEmpty());
    // Files a new vault must have. The file name is the failure message, so a failure shows which
    // one is missing.
    for (const char* name : {"enc_dbrrk.key", "vk.key", "rs1.key", "kvosettings.xml", "kvopset"})
        QVERIFY2(QFile::exists(m_vaultA + QLatin1Char('/') + QLatin1String(name)), name);
}

// vk.key is read first so the check after the refused init can show that not one byte of it
// changed.
void TestCli::initRefusesExistingVault()
{
    const QByteArray vk = readBytes(m_vaultA + QStringLiteral("/vk.key"));
    const Run r = runA({QStringLiteral("init")}, kOtherPassword + QLatin1Char('\n'));
    QCOMPARE(r.code, 4);
    QCOMPARE(r.errLines().size(), 1);
    QCOMPARE(readBytes(m_vaultA + QStringLiteral("/vk.key")), vk);
    // The old password still opens the vault.
    QCOMPARE(runA({QStringLiteral("ls")}).code, 0);
}

// Every type id 1 to 17 gets a row named by its code, so each type is added once.
void TestCli::addEveryType_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("typeArg");
    for (int id = 1; id <= 17; ++id) {
        // Odd ids by number, even ids by code in lower case.
        const QString arg = id % 2 ? QString::number(id) : QString::fromLatin1(kCodes[id]).toLower();
        QTest::newRow(kCodes[id]) << id << arg;
    }
}

// Each run must print exactly one line of 32 upper-case hex digits, and that id must name a new
// .crd file in the vault.
void TestCli::addEveryType()
{
    QFETCH(int, typeId);
    QFETCH(QString, typeArg);
    // Types without a Password field get a user-defined one made from the Password template.
    const Run r = runA({QStringLiteral("add"), typeArg, descriptionOf(typeId), QStringLiteral("--field"),
                        QStringLiteral("Password=") + secretOf(typeId), QStringLiteral("--tags"),
                        QStringLiteral("Type%1; All").arg(typeId)});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}\n$")).match(r.out).hasMatch());
    QVERIFY(QFile::exists(m_vaultA + QLatin1Char('/') + r.out.trimmed() + QStringLiteral(".crd")));
}

// Needs the 17 cards from addEveryType. Added as "TypeN; All", the tags come back lower case as
// ["all", "typeN"]. The set size proves no type is missing or listed twice.
void TestCli::listShowsEveryTypeAsJson()
{
    const QJsonArray cards = listCards(m_vaultA, kPassword);
    QCOMPARE(cards.size(), 17);
    QSet<int> types;
    for (const QJsonValue& v : cards) {
        const QJsonObject o = v.toObject();
        const int type = o.value(QStringLiteral("type")).toInt();
        types.insert(type);
        QCOMPARE(o.value(QStringLiteral("description")).toString(), descriptionOf(type));
        QCOMPARE(o.value(QStringLiteral("typeCode")).toString(), QLatin1String(kCodes[type]));
        QCOMPARE(o.value(QStringLiteral("tags")).toArray(),
                 (QJsonArray{QStringLiteral("all"), QStringLiteral("type%1").arg(type)}));
    }
    QCOMPARE(types.size(), 17);
}

// Each row gives ls arguments and the descriptions expected in the text output.
void TestCli::listFilters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("type by code") << QStringList{QStringLiteral("--type"), QStringLiteral("PASSPORT")}
                                  << QStringList{descriptionOf(9)};
    QTest::newRow("type by id") << QStringList{QStringLiteral("--type=14")} << QStringList{descriptionOf(14)};
    QTest::newRow("tag any case") << QStringList{QStringLiteral("--tag"), QStringLiteral("TYPE3")}
                                  << QStringList{descriptionOf(3)};
    // The tag "type" is a prefix of every "typeN" tag, yet matches nothing: a tag filter matches
    // whole tags only, though in any case.
    QTest::newRow("no such tag") << QStringList{QStringLiteral("--tag"), QStringLiteral("type")} << QStringList{};
}

void TestCli::listFilters()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, descriptions);
    const Run r = runA(QStringList{QStringLiteral("ls")} + args);
    QCOMPARE(r.code, 0);
    QStringList shown;
    // A text line is tab-separated, and the description is its third column (section index 2).
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        shown.append(line.section(QLatin1Char('\t'), 2, 2));
    QCOMPARE(shown, descriptions);
}

// Each row names a card, optional edits to it, a field label, and the value shown without and with
// --reveal.
void TestCli::showMasksUnlessRevealed_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("revealed");
    QTest::newRow("secret password") << descriptionOf(1) << QStringList() << QStringLiteral("Password")
                                     << QStringLiteral("****") << secretOf(1);
    // A 16-digit number shows as 13 stars and its last 3 digits, so the masked value keeps the
    // length of "4111222233334444".
    QTest::newRow("card number shows its tail")
        << descriptionOf(3) << QStringList{QStringLiteral("Card Number=4111222233334444")}
        << QStringLiteral("Card Number") << QStringLiteral("*************444") << QStringLiteral("4111222233334444");
    // A nine-digit PIN still shows exactly four stars, so the mask gives no hint of the length.
    QTest::newRow("masked PIN of any length")
        << descriptionOf(4) << QStringList{QStringLiteral("PIN=123456789")} << QStringLiteral("PIN")
        << QStringLiteral("****") << QStringLiteral("123456789");
    // Same value both ways, so the masked flag must be false in both runs.
    QTest::newRow("plain user name") << descriptionOf(2) << QStringList{QStringLiteral("UserName=alice")}
                                     << QStringLiteral("UserName") << QStringLiteral("alice")
                                     << QStringLiteral("alice");
}

void TestCli::showMasksUnlessRevealed()
{
    QFETCH(QString, description);
    QFETCH(QStringList, setup);
    QFETCH(QString, label);
    QFETCH(QString, masked);
    QFETCH(QString, revealed);
    // The edits change vault A for good: Card 3's number, Card 4's PIN and Card 2's user name stay
    // for the slots that follow.
    if (!setup.isEmpty()) {
        QStringList args{QStringLiteral("edit"), description};
        for (const QString& f : setup)
            args << QStringLiteral("--field") << f;
        const Run e = runA(args);
        QVERIFY2(e.code == 0, qPrintable(e.err));
    }
    for (const bool reveal : {false, true}) {
        QStringList args{QStringLiteral("--json"), QStringLiteral("show"), description};
        if (reveal)
            args << QStringLiteral("--reveal");
        const Run r = runA(args);
        QCOMPARE(r.code, 0);
        QJsonObject field;
        for (const QJsonValue& v : r.json().value(QStringLiteral("fields")).toArray()) {
            if (v.toObject().value(QStringLiteral("label")).toString() == label)
                field = v.toObject();
        }
        QVERIFY2(!field.isEmpty(), qPrintable(r.out));
        const QString expected = reveal ? revealed : masked;
        QCOMPARE(field.value(QStringLiteral("value")).toString(), expected);
        // The flag must be true only when the shown value differs from the real one. For the user
        // name both are "alice", so it is false even without --reveal.
        QCOMPARE(field.value(QStringLiteral("masked")).toBool(), expected != revealed);
    }
}

// Card 12 has the Password field that addEveryType created from the template. In text form the
// label is padded with spaces before the four stars.
void TestCli::showTextNeverPrintsMaskedSecret()
{
    const Run masked = runA({QStringLiteral("show"), descriptionOf(12)});
    QCOMPARE(masked.code, 0);
    QVERIFY(!masked.out.contains(secretOf(12)));
    QVERIFY(masked.out.contains(QRegularExpression(QStringLiteral("\nPassword: +\\*\\*\\*\\*\n"))));
    const Run revealed = runA({QStringLiteral("show"), descriptionOf(12), QStringLiteral("--reveal")});
    QCOMPARE(revealed.code, 0);
    QVERIFY(revealed.out.contains(secretOf(12)));
}

// Each row gives a search text and the descriptions expected in the JSON result, in order.
void TestCli::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("descriptions");
    // "secret-passport-X" is a case-insensitive part of secretOf(9), so search looks inside masked
    // values. It also proves a search finds what show would hide.
    QTest::newRow("part of a masked password, other case")
        << QStringLiteral("secret-passport-X") << QStringList{descriptionOf(9)};
    QTest::newRow("tag") << QStringLiteral("type16") << QStringList{descriptionOf(16)};
    // Field labels and type names are not searched, so these texts, present on many cards, match
    // none.
    QTest::newRow("field label matches nothing") << QStringLiteral("Password") << QStringList{};
    QTest::newRow("type name matches nothing") << QStringLiteral("Vehicle Data") << QStringList{};
}

void TestCli::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, descriptions);
    const Run r = runA({QStringLiteral("--json"), QStringLiteral("search"), text});
    QCOMPARE(r.code, 0);
    QStringList found;
    for (const QJsonValue& v : r.json().value(QStringLiteral("cards")).toArray())
        found.append(v.toObject().value(QStringLiteral("description")).toString());
    QCOMPARE(found, descriptions);
}

// Every row must be refused with exit code 1. The errors run from bad syntax and bad values up to
// the rule of one card per description and type.
void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
    QTest::newRow("unknown global option") << QStringList{QStringLiteral("--verbose"), QStringLiteral("ls")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("ls"), QStringLiteral("--colour")};
    QTest::newRow("option without value") << QStringList{QStringLiteral("ls"), QStringLiteral("--type")};
    QTest::newRow("flag with value") << QStringList{QStringLiteral("show"), QStringLiteral("x"),
                                                    QStringLiteral("--reveal=yes")};
    QTest::newRow("bad type filter") << QStringList{QStringLiteral("ls"), QStringLiteral("--type"),
                                                    QStringLiteral("18")};
    // Type ids start at 1: the empty code at index 0 is no type, and "18" in the row above is past
    // the last one.
    QTest::newRow("type 0") << QStringList{QStringLiteral("add"), QStringLiteral("0"), QStringLiteral("x")};
    QTest::newRow("unknown type code") << QStringList{QStringLiteral("add"), QStringLiteral("CAR"),
                                                      QStringLiteral("x")};
    QTest::newRow("missing description") << QStringList{QStringLiteral("add"), QStringLiteral("WEB")};
    QTest::newRow("blank description") << QStringList{QStringLiteral("add"), QStringLiteral("WEB"),
                                                      QStringLiteral("   ")};
    QTest::newRow("extra argument") << QStringList{QStringLiteral("search"), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("field without =") << QStringList{QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("x"),
                                                    QStringLiteral("--field"), QStringLiteral("UserName")};
    QTest::newRow("letters in a numeric field")
        << QStringList{QStringLiteral("add"), QStringLiteral("CC"), QStringLiteral("x"), QStringLiteral("--field"),
                       QStringLiteral("PIN=12ab")};
    QTest::newRow("bad date") << QStringList{QStringLiteral("add"), QStringLiteral("CC"), QStringLiteral("x"),
                                             QStringLiteral("--field"), QStringLiteral("Expiry Date=31.12.2030")};
    QTest::newRow("hyphen in tags") << QStringList{QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("x"),
                                                   QStringLiteral("--tags"), QStringLiteral("a-b")};
    QTest::newRow("edit without change") << QStringList{QStringLiteral("edit"), descriptionOf(1)};
    // Values longer than the card keeps are refused, not cut.
    QTest::newRow("80-character password")
        << QStringList{QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("x"), QStringLiteral("--field"),
                       QStringLiteral("Password=") + QString(80, QLatin1Char('p'))};
    QTest::newRow("20000-character note")
        << QStringList{QStringLiteral("add"), QStringLiteral("NOTE"), QStringLiteral("x"), QStringLiteral("--field"),
                       QStringLiteral("Note=") + QString(20000, QLatin1Char('n'))};
    QTest::newRow("65-character description")
        << QStringList{QStringLiteral("add"), QStringLiteral("WEB"), QString(65, QLatin1Char('d'))};
    QTest::newRow("edit to a 65-character description") << QStringList{
        QStringLiteral("edit"), descriptionOf(1), QStringLiteral("--description"), QString(65, QLatin1Char('d'))};
    QTest::newRow("edit a note to 20000 characters")
        << QStringList{QStringLiteral("edit"), descriptionOf(1), QStringLiteral("--field"),
                       QStringLiteral("Note=") + QString(20000, QLatin1Char('n'))};
    // 100000 base32 characters carry 100000 × 5 / 8 = 62500 bytes, the 62 KB of the row name.
    QTest::newRow("62 KB secret in a Key URI")
        << QStringList{QStringLiteral("import-code"),
                       QStringLiteral("otpauth://totp/Big:me?secret=") + QString(100000, QLatin1Char('A'))};
    QTest::newRow("bad duplicates mode") << QStringList{QStringLiteral("import"), QStringLiteral("f.csv"),
                                                        QStringLiteral("--duplicates"), QStringLiteral("merge")};
    // Needs the vault: refused after unlocking.
    QTest::newRow("same description and type")
        << QStringList{QStringLiteral("add"), QStringLiteral("WEB"), descriptionOf(1)};
}

// A refusal must write exactly one line to standard error and nothing to standard output. It must
// also leave vault A's list of files as it was, so nothing is created or removed.
void TestCli::usageErrors()
{
    QFETCH(QStringList, args);
    const QStringList before = QDir(m_vaultA).entryList(QDir::Files);
    const Run r = runA(args);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(QDir(m_vaultA).entryList(QDir::Files), before);
}

// Rows place --json and --data-dir after the command. VAULT stands for vault A's path and is
// replaced in the test.
void TestCli::globalOptionsAfterCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("--json after") << QStringList{QStringLiteral("ls"), QStringLiteral("--json")};
    QTest::newRow("--json between options")
        << QStringList{QStringLiteral("ls"), QStringLiteral("--json"), QStringLiteral("--type"), QStringLiteral("WEB")};
    QTest::newRow("--data-dir after") << QStringList{QStringLiteral("ls"), QStringLiteral("--json"),
                                                     QStringLiteral("--data-dir"), QStringLiteral("VAULT")};
    QTest::newRow("--data-dir= after") << QStringList{QStringLiteral("--json"), QStringLiteral("ls"),
                                                      QStringLiteral("--data-dir=VAULT")};
}

void TestCli::globalOptionsAfterCommand()
{
    QFETCH(QStringList, args);
    args.replaceInStrings(QStringLiteral("VAULT"), m_vaultA);
    // The leading --data-dir points elsewhere: the last one given wins.
    const QString elsewhere = m_root.filePath(QStringLiteral("not-a-vault"));
    // When the row names vault A itself, the leading --data-dir points to a folder with no vault,
    // so success proves the later option wins. Otherwise the leading one is vault A.
    const Run r =
        run(args.join(QLatin1Char(' ')).contains(m_vaultA) ? elsewhere : m_vaultA, args, kPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.json().value(QStringLiteral("cards")).isArray());
    QVERIFY(!r.json().value(QStringLiteral("cards")).toArray().isEmpty());
    // After "--" the words are the command's own: --json is then a search text.
    const Run plain = runA({QStringLiteral("search"), QStringLiteral("--"), QStringLiteral("--json")});
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.json().isEmpty());
}

// Each row names a card that does not exist or cannot be found as asked, and must exit with 3.
void TestCli::unknownCardExits3_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("show") << QStringList{QStringLiteral("show"), QStringLiteral("No such card")};
    QTest::newRow("edit") << QStringList{QStringLiteral("edit"), QStringLiteral("No such card"),
                                         QStringLiteral("--tags"), QStringLiteral("x")};
    // Card 1 is a WEB card, so asking for it as MAIL finds nothing.
    QTest::newRow("rm wrong type") << QStringList{QStringLiteral("rm"), descriptionOf(1), QStringLiteral("--type"),
                                                  QStringLiteral("MAIL")};
}

void TestCli::unknownCardExits3()
{
    QFETCH(QStringList, args);
    const Run r = runA(args);
    QCOMPARE(r.code, 3);
    QCOMPARE(r.errLines().size(), 1);
    // Still 17 cards, so the refused rm removed nothing.
    QCOMPARE(listCards(m_vaultA, kPassword).size(), 17);
}

// Two cards may share a description if their types differ. A lookup by description alone is then
// ambiguous and exits 1, with one line of error output.
void TestCli::ambiguousDescription()
{
    const QString shared = QStringLiteral("Shared name");
    QCOMPARE(runA({QStringLiteral("add"), QStringLiteral("WEB"), shared}).code, 0);
    QCOMPARE(runA({QStringLiteral("add"), QStringLiteral("NOTE"), shared}).code, 0);

    const Run r = runA({QStringLiteral("show"), shared});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.errLines().size(), 1);

    // --type narrows the match; the lower-case "note" selects type 6.
    const Run note = runA(
        {QStringLiteral("--json"), QStringLiteral("show"), shared, QStringLiteral("--type"), QStringLiteral("note")});
    QCOMPARE(note.code, 0);
    QCOMPARE(note.json().value(QStringLiteral("type")).toInt(), 6);
    // The id always names one card.
    const QString id = note.json().value(QStringLiteral("id")).toString();
    // The id is given in lower case and still matches. After it is gone the description is unique
    // again, so the second rm succeeds and vault A is back to 17 cards.
    QCOMPARE(runA({QStringLiteral("rm"), id.toLower()}).code, 0);
    QCOMPARE(runA({QStringLiteral("rm"), shared}).code, 0);
}

// Renames Card 2 for good, so later slots see "Mail renamed" in vault A.
void TestCli::editChangesCard()
{
    const QString id = idOf(m_vaultA, descriptionOf(2), kPassword);
    QVERIFY(!id.isEmpty());
    // As long as the field takes (a longer one is refused, see usageErrors).
    const QString longName = QString(40, QLatin1Char('n'));
    // The label "password" in lower case still finds the Password field. The tag text mixes
    // separators, spaces and a repeated tag.
    const Run e =
        runA({QStringLiteral("edit"), descriptionOf(2), QStringLiteral("--description"), QStringLiteral("Mail renamed"),
              QStringLiteral("--tags"), QStringLiteral("Work;mail , Work"), QStringLiteral("--field"),
              QStringLiteral("password=changed-secret"), QStringLiteral("--field"),
              QStringLiteral("UserName=") + longName, QStringLiteral("--field"), QStringLiteral("Recovery code=R-1")});
    QVERIFY2(e.code == 0, qPrintable(e.err));
    QCOMPARE(e.out.trimmed(), id);

    const Run r = runA({QStringLiteral("--json"), QStringLiteral("show"), id, QStringLiteral("--reveal")});
    QCOMPARE(r.code, 0);
    const QJsonObject o = r.json();
    QCOMPARE(o.value(QStringLiteral("description")).toString(), QStringLiteral("Mail renamed"));
    // "Work;mail , Work" is stored as two trimmed, lower-case tags, without the repeat, in the
    // order ["mail", "work"].
    QCOMPARE(o.value(QStringLiteral("tags")).toArray(), (QJsonArray{QStringLiteral("mail"), QStringLiteral("work")}));
    QMap<QString, QString> values;
    for (const QJsonValue& v : o.value(QStringLiteral("fields")).toArray())
        values.insert(v.toObject().value(QStringLiteral("label")).toString(),
                      v.toObject().value(QStringLiteral("value")).toString());
    QCOMPARE(values.value(QStringLiteral("Password")), QStringLiteral("changed-secret"));
    QCOMPARE(values.value(QStringLiteral("UserName")), longName);
    QCOMPARE(values.value(QStringLiteral("Recovery code")), QStringLiteral("R-1"));

    // Renaming onto another card of the same type is refused.
    QCOMPARE(runA({QStringLiteral("add"), QStringLiteral("MAIL"), QStringLiteral("Second mail")}).code, 0);
    // "Mail renamed" is now taken by a MAIL card, so renaming the second MAIL card onto it must
    // exit 1. The card is then removed to keep the count at 17.
    const Run clash = runA({QStringLiteral("edit"), QStringLiteral("Second mail"), QStringLiteral("--description"),
                            QStringLiteral("Mail renamed")});
    QCOMPARE(clash.code, 1);
    QCOMPARE(runA({QStringLiteral("rm"), QStringLiteral("Second mail")}).code, 0);
}

// Removes Card 6, then checks that rm printed its id and that ls no longer shows it.
void TestCli::removeLeavesTombstone()
{
    const QString id = idOf(m_vaultA, descriptionOf(6), kPassword);
    QVERIFY(!id.isEmpty());
    const Run r = runA({QStringLiteral("rm"), descriptionOf(6)});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out.trimmed(), id);
    QVERIFY(idOf(m_vaultA, descriptionOf(6), kPassword).isEmpty());
    // A soft delete keeps the file for sync.
    QVERIFY(QFile::exists(m_vaultA + QLatin1Char('/') + id + QStringLiteral(".crd")));
    // Put the card back for the tests that follow.
    QCOMPARE(runA({QStringLiteral("add"), QStringLiteral("NOTE"), descriptionOf(6), QStringLiteral("--field"),
                   QStringLiteral("Password=") + secretOf(6), QStringLiteral("--tags"), QStringLiteral("type6,all")})
                 .code,
             0);
}

// A folder without a vault exits 3 with one line of error output, and the run does not create the
// folder.
void TestCli::missingVault()
{
    const QString empty = m_root.filePath(QStringLiteral("nothing-here"));
    const Run r = run(empty, {QStringLiteral("ls")}, kPassword + QLatin1Char('\n'));
    QCOMPARE(r.code, 3);
    QCOMPARE(r.errLines().size(), 1);
    QVERIFY(!QFile::exists(empty));
}

// Exports vault A as plain CSV, imports it into the new vault B, and compares both vaults. Vault B
// stays in place for encryptedExport and passwdChangesPassword.
void TestCli::plainExportImportsIntoFreshVault()
{
    const QString file = m_root.filePath(QStringLiteral("cards.csv"));
    const Run e = runA({QStringLiteral("export"), file});
    QVERIFY2(e.code == 0, qPrintable(e.err));
    // One-time-password cards are never exported.
    QCOMPARE(e.out.trimmed(), QStringLiteral("16 cards exported to ") + file);
    // The file now exists, so a second export to it is refused with 4 rather than writing over it.
    QCOMPARE(runA({QStringLiteral("export"), file}).code, 4);

    m_vaultB = newVault(QStringLiteral("b"), kOtherPassword);
    QVERIFY(!m_vaultB.isEmpty());
    const Run i =
        run(m_vaultB, {QStringLiteral("--json"), QStringLiteral("import"), file}, kOtherPassword + QLatin1Char('\n'));
    QVERIFY2(i.code == 0, qPrintable(i.err));
    QCOMPARE(i.json().value(QStringLiteral("imported")).toInt(), 16);

    // Compares cards by description, type code and tags, because ids differ between the two
    // vaults.
    auto key = [](const QJsonObject& o) {
        return o.value(QStringLiteral("description")).toString() + QLatin1Char('|') +
               o.value(QStringLiteral("typeCode")).toString() + QLatin1Char('|') +
               QJsonDocument(o.value(QStringLiteral("tags")).toArray()).toJson(QJsonDocument::Compact);
    };
    QStringList a, b;
    for (const QJsonValue& v : listCards(m_vaultA, kPassword)) {
        // The type 5 card is left out, matching the 17 − 1 = 16 cards exported.
        if (v.toObject().value(QStringLiteral("type")).toInt() != 5)
            a.append(key(v.toObject()));
    }
    for (const QJsonValue& v : listCards(m_vaultB, kOtherPassword))
        b.append(key(v.toObject()));
    QCOMPARE(b, a);

    const QStringList showArgs{QStringLiteral("--json"), QStringLiteral("show"), descriptionOf(3),
                               QStringLiteral("--reveal")};
    const QJsonValue fieldsA = runA(showArgs).json().value(QStringLiteral("fields"));
    const QJsonValue fieldsB =
        run(m_vaultB, showArgs, kOtherPassword + QLatin1Char('\n')).json().value(QStringLiteral("fields"));
    // More than three fields, so the equality below compares real values and cannot pass on two
    // empty arrays.
    QVERIFY(fieldsA.toArray().size() > 3);
    QCOMPARE(fieldsB, fieldsA);

    // A second import adds nothing and names every duplicate.
    const Run again =
        run(m_vaultB, {QStringLiteral("--json"), QStringLiteral("import"), file}, kOtherPassword + QLatin1Char('\n'));
    QCOMPARE(again.code, 0);
    QCOMPARE(again.json().value(QStringLiteral("imported")).toInt(), 0);
    QCOMPARE(again.json().value(QStringLiteral("skipped")).toArray().size(), 16);
    for (const QJsonValue& v : again.json().value(QStringLiteral("skipped")).toArray()) {
        QVERIFY(!v.toObject().value(QStringLiteral("description")).toString().isEmpty());
        QCOMPARE(v.toObject().value(QStringLiteral("reason")).toString(),
                 QStringLiteral("a card with this description and type already exists"));
    }
    QCOMPARE(listCards(m_vaultB, kOtherPassword).size(), 16);
}

// Needs a mount, so it runs only with the rights to mount a tmpfs and is skipped otherwise.
void TestCli::importOnFullDiskNamesWhatWasNotSaved()
{
    // A small file system of its own, filled up after the vault is made.
    const QString mountPoint = m_root.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=256k"), QStringLiteral("tmpfs"), mountPoint}) != 0)
        QSKIP("cannot mount a tmpfs here (not root?)");
    // The destructor also runs when a failed QVERIFY or QCOMPARE returns early, so the tmpfs is
    // always unmounted.
    struct Unmount
    {
        QString path;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {path}); }
    } unmount{mountPoint};

    const QString vault = mountPoint + QStringLiteral("/vault");
    // The vault is made while space is left, so only the later card writes run out of room.
    QCOMPARE(run(vault, {QStringLiteral("init")}, kPassword + QLatin1Char('\n')).code, 0);
    const QString csv = m_root.filePath(QStringLiteral("three.csv"));
    {
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"CardDescription\",\"CardType\",\"IconType\",\"Tags\",\"FieldType-00\",\"FieldDesc-00\","
                "\"FieldContent-00\"\n\r");
        for (const char* name : {"One", "Two", "Three"})
            f.write(QByteArray("\"") + name + "\",\"6\",\"icn_card_notes\",\"\",\"NOTE\",\"Note\",\"hello\",\n\r");
    }
    // Fill the disk to the last block.
    {
        QFile filler(mountPoint + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4 KB blocks until a write comes up short or a flush fails, leaving no free
        // blocks.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    const Run r = run(vault, {QStringLiteral("--json"), QStringLiteral("import"), csv}, kPassword + QLatin1Char('\n'));
    // All three cards must be listed as not saved, in file order, each with the system's "No space
    // left" reason. The run must exit 4, with a count on standard error.
    QCOMPARE(r.code, 4);
    QCOMPARE(r.json().value(QStringLiteral("imported")).toInt(), 0);
    const QJsonArray skipped = r.json().value(QStringLiteral("skipped")).toArray();
    QCOMPARE(skipped.size(), 3);
    QStringList names;
    for (const QJsonValue& v : skipped) {
        names << v.toObject().value(QStringLiteral("description")).toString();
        QVERIFY2(v.toObject().value(QStringLiteral("reason")).toString().contains(QLatin1String("No space left")),
                 qPrintable(v.toObject().value(QStringLiteral("reason")).toString()));
    }
    QCOMPARE(names, (QStringList{"One", "Two", "Three"}));
    QVERIFY2(r.err.contains(QLatin1String("3 card(s) of the file could not be saved")), qPrintable(r.err));

    // The text form names them too.
    const Run text = run(vault, {QStringLiteral("import"), csv}, kPassword + QLatin1Char('\n'));
    QCOMPARE(text.code, 4);
    QVERIFY2(text.out.contains(QLatin1String("Not imported: Two (NOTE): No space left")), qPrintable(text.out));
}

// One card file is overwritten with 100 bytes of "x", so it can no longer be read.
void TestCli::unreadableCardIsNoMissingCard()
{
    const QString vault = newVault(QStringLiteral("damaged"), kPassword);
    QVERIFY(!vault.isEmpty());
    const QString pw = kPassword + QLatin1Char('\n');
    QCOMPARE(run(vault, {QStringLiteral("add"), QStringLiteral("NOTE"), QStringLiteral("Kept")}, pw).code, 0);
    QCOMPARE(run(vault, {QStringLiteral("add"), QStringLiteral("NOTE"), QStringLiteral("Broken")}, pw).code, 0);
    const QString broken = idOf(vault, QStringLiteral("Broken"), kPassword);
    QVERIFY(!broken.isEmpty());
    {
        QFile f(vault + QLatin1Char('/') + broken + QStringLiteral(".crd"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(100, 'x'));
    }
    // By id, show, rm and otp must each exit 4 and name the file that cannot be read, rather than
    // exiting 3 as if the card did not exist.
    for (const QString& cmd : {QStringLiteral("show"), QStringLiteral("rm"), QStringLiteral("otp")}) {
        const Run r = run(vault, {cmd, broken}, pw);
        QCOMPARE(r.code, 4);
        QVERIFY2(r.err.contains(QStringLiteral("Card file %1 cannot be read").arg(broken)), qPrintable(r.err));
        // The window's log line is not kivo-cli's to print.
        QVERIFY2(!r.err.contains(QLatin1String("loadCardsFromStorage")), qPrintable(r.err));
    }
    const Run edit = run(vault, {QStringLiteral("edit"), broken, QStringLiteral("--tags"), QStringLiteral("x")}, pw);
    QCOMPARE(edit.code, 4);
    // By description the card cannot be told apart, but a file that cannot be read is said.
    const Run byName = run(vault, {QStringLiteral("show"), QStringLiteral("Broken")}, pw);
    QCOMPARE(byName.code, 4);
    QVERIFY2(byName.err.contains(QLatin1String("1 card file(s) cannot be read")), qPrintable(byName.err));
    QCOMPARE(run(vault, {QStringLiteral("show"), QStringLiteral("Kept")}, pw).code, 0);

    // The export writes what it can and names what it could not.
    const QString file = m_root.filePath(QStringLiteral("damaged.csv"));
    // Export writes the readable card, exits 4 and names the file it skipped.
    const Run e = run(vault, {QStringLiteral("export"), file}, pw);
    QCOMPARE(e.code, 4);
    QCOMPARE(e.out.trimmed(), QStringLiteral("1 cards exported to ") + file);
    QVERIFY2(e.err.contains(QStringLiteral("Not exported: card file %1 cannot be read").arg(broken)),
             qPrintable(e.err));
}

// Needs vault B from plainExportImportsIntoFreshVault.
void TestCli::encryptedExport()
{
    QVERIFY(!m_vaultB.isEmpty());
    const QString base = m_root.filePath(QStringLiteral("vault-a.csv"));
    const Run e = runA({QStringLiteral("export"), base, QStringLiteral("--encrypt")});
    QVERIFY2(e.code == 0, qPrintable(e.err));
    // --encrypt appends ".enc" to the given name.
    const QString file = base + QStringLiteral(".enc");
    const QByteArray bytes = readBytes(file);
    QVERIFY(bytes.startsWith("KIVOCARD CSV"));
    // Neither a secret nor a description appears in the bytes as plain text.
    QVERIFY(!bytes.contains(secretOf(1).toUtf8()));
    QVERIFY(!bytes.contains(descriptionOf(1).toUtf8()));

    // The same vault reads it back (all duplicates here).
    const Run same = runA({QStringLiteral("--json"), QStringLiteral("import"), file});
    QVERIFY2(same.code == 0, qPrintable(same.err));
    QCOMPARE(same.json().value(QStringLiteral("skipped")).toArray().size(), 16);

    // It is keyed with vault A's storage key: vault B cannot read it.
    const Run other = run(m_vaultB, {QStringLiteral("import"), file}, kOtherPassword + QLatin1Char('\n'));
    QCOMPARE(other.code, 4);
    QCOMPARE(other.err.trimmed(), QStringLiteral("Unsuccessful CSV decryption (wrong key?)"));

    // A typed key travels between vaults.
    const QString shared = m_root.filePath(QStringLiteral("shared.csv.enc"));
    // With --ask-key, the second line of input is the key, after the password line.
    QCOMPARE(runA({QStringLiteral("export"), shared, QStringLiteral("--ask-key")},
                  kPassword + QStringLiteral("\ntransfer key 9\n"))
                 .code,
             0);
    // Vault B already holds all 16 cards from the plain import, so with rename every card is
    // imported under a new name, e.g. "Card 1 (2)".
    const Run renamed = run(m_vaultB,
                            {QStringLiteral("--json"), QStringLiteral("import"), shared, QStringLiteral("--ask-key"),
                             QStringLiteral("--duplicates=rename")},
                            kOtherPassword + QStringLiteral("\ntransfer key 9\n"));
    QVERIFY2(renamed.code == 0, qPrintable(renamed.err));
    QCOMPARE(renamed.json().value(QStringLiteral("imported")).toInt(), 16);
    QVERIFY(!idOf(m_vaultB, descriptionOf(1) + QStringLiteral(" (2)"), kOtherPassword).isEmpty());
}

// Each row gives an input whose password line is wrong; an empty line counts as an attempt as
// well.
void TestCli::wrongPasswordCountedAcrossRuns_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("wrong password") << QStringLiteral("not the password\n");
    QTest::newRow("empty password") << QStringLiteral("\n");
}

void TestCli::wrongPasswordCountedAcrossRuns()
{
    QFETCH(QString, input);
    // The data tag goes into the folder name, so each row gets a fresh vault.
    const QString dir = newVault(QStringLiteral("count-%1").arg(QTest::currentDataTag()), kPassword);
    QVERIFY(!dir.isEmpty());
    const QString preflight = dir + QStringLiteral("/kvopset");
    const QByteArray machineKey = computeMachineKey();
    // Sets the limit to 5 and the count to 0, as the reads below confirm.
    QVERIFY(writePreflightTo(preflight, machineKey, 5, 0));

    // Each wrong run exits 2, raises the stored count by one and tells how many attempts are left,
    // e.g. 5 − 1 = 4 after the first.
    for (int expected = 1; expected <= 3; ++expected) {
        const Run r = run(dir, {QStringLiteral("ls")}, input);
        QCOMPARE(r.code, 2);
        QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), expected);
        QVERIFY2(r.err.contains(QStringLiteral("Only %1 attempts left").arg(5 - expected)), qPrintable(r.err));
    }
    // The right password resets the count to 0 and keeps the limit of 5.
    QCOMPARE(run(dir, {QStringLiteral("ls")}, kPassword + QLatin1Char('\n')).code, 0);
    QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), 0);
    QCOMPARE(readMaxFailedAttemptsFrom(preflight, machineKey), 5);
    // No input at all is not an attempt.
    QCOMPARE(run(dir, {QStringLiteral("ls")}, QString()).code, 1);
    QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), 0);
}

// Two of three attempts are used up, so the next wrong password wipes the vault.
void TestCli::wipeAtLimit()
{
    const QString dir = newVault(QStringLiteral("wipe"), kPassword);
    QVERIFY(!dir.isEmpty());
    QCOMPARE(run(dir, {QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("Doomed")},
                 kPassword + QLatin1Char('\n'))
                 .code,
             0);
    const QString preflight = dir + QStringLiteral("/kvopset");
    const QByteArray machineKey = computeMachineKey();
    QVERIFY(writePreflightTo(preflight, machineKey, 3, 2));

    const Run r = run(dir, {QStringLiteral("ls")}, QStringLiteral("guess\n"));
    QCOMPARE(r.code, 2);
    QCOMPARE(r.err.trimmed(), QStringLiteral("User data deleted after 3 failed attempts"));
    // After the wipe only kvolock and kvopset are left, in name order. The count is reset to 0 and
    // the limit of 3 is kept.
    QCOMPARE(QDir(dir).entryList(QDir::Files), (QStringList{QStringLiteral("kvolock"), QStringLiteral("kvopset")}));
    QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), 0);
    QCOMPARE(readMaxFailedAttemptsFrom(preflight, machineKey), 3);
    // The vault A in the same test run is untouched.
    QVERIFY(QFile::exists(m_vaultA + QStringLiteral("/vk.key")));
    // The folder takes a new vault.
    QVERIFY(!newVault(QStringLiteral("wipe"), kOtherPassword).isEmpty());
}

// A name starting with "-" means the file is deleted; any other name means the file is cut by one
// byte. An empty message is not checked.
void TestCli::unlockOutcomes_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged vk.key") << "vk.key" << 4 << "Error: the key files of this vault are damaged";
    QTest::newRow("missing rs1.key") << "-rs1.key" << 3 << "";
}

void TestCli::unlockOutcomes()
{
    QFETCH(QString, damage);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString dir = newVault(QStringLiteral("outcome-%1").arg(QTest::currentDataTag()), kPassword);
    QVERIFY(!dir.isEmpty());
    const QString preflight = dir + QStringLiteral("/kvopset");
    const QByteArray machineKey = computeMachineKey();
    // With 2 of 3 attempts used, a single counted attempt would wipe the vault. After both runs
    // the count is still 2 and kvosettings.xml is still there, so neither run was counted.
    QVERIFY(writePreflightTo(preflight, machineKey, 3, 2));
    if (damage.startsWith(QLatin1Char('-'))) {
        QVERIFY(QFile::remove(dir + QLatin1Char('/') + damage.mid(1)));
    } else {
        QFile f(dir + QLatin1Char('/') + damage);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Drops the file's last byte, so it is still present but damaged.
        QVERIFY(f.resize(f.size() - 1));
    }
    // The right password twice: neither counted nor wiped.
    for (int i = 0; i < 2; ++i) {
        const Run r = run(dir, {QStringLiteral("ls")}, kPassword + QLatin1Char('\n'));
        QCOMPARE(r.code, code);
        QCOMPARE(r.errLines().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(r.err.trimmed(), message);
    }
    QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), 2);
    QVERIFY(QFile::exists(dir + QStringLiteral("/kvosettings.xml")));
}

// Six runs race to guess the password of a vault allowed 3 failed attempts.
void TestCli::parallelGuessesWipe()
{
    const QString dir = newVault(QStringLiteral("parallel"), kPassword);
    QVERIFY(!dir.isEmpty());
    const QString preflight = dir + QStringLiteral("/kvopset");
    const QByteArray machineKey = computeMachineKey();
    QVERIFY(writePreflightTo(preflight, machineKey, 3, 0));
    std::vector<std::unique_ptr<QProcess>> processes;
    // Every process is started first and waits on its standard input, so no guess is read until
    // all six are running.
    for (int i = 0; i < 6; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->start(m_binary, {QStringLiteral("--data-dir"), dir, QStringLiteral("ls")});
        QVERIFY(p->waitForStarted(10000));
        processes.push_back(std::move(p));
    }
    // Six guesses released at once.
    for (auto& p : processes) {
        // The index comes from the element's position in the vector, 0 to 5, so each guess
        // differs.
        p->write(QStringLiteral("guess %1\n").arg(&p - &processes.front()).toUtf8());
        p->closeWriteChannel();
    }
    QMap<int, int> codes;
    for (auto& p : processes) {
        QVERIFY(p->waitForFinished(60000));
        ++codes[p->exitCode()];
    }
    // Counted 1, 2 and 3 at least (wrong, wrong, wiped); the rest find no vault.
    QVERIFY(codes.value(2) >= 3);
    QCOMPARE(codes.value(2) + codes.value(3), 6);
    QVERIFY(!QFile::exists(dir + QStringLiteral("/vk.key")));
    QCOMPARE(readFailedAttemptsFrom(preflight, machineKey), 0);
}

// Needs vault B. The input is the old password line, then the new password line.
void TestCli::passwdChangesPassword()
{
    QVERIFY(!m_vaultB.isEmpty());
    const int before = listCards(m_vaultB, kOtherPassword).size();
    QVERIFY(before > 0);
    const QByteArray dbk = readBytes(m_vaultB + QStringLiteral("/enc_dbrrk.key"));

    // A short new password changes nothing.
    const Run shortOne = run(m_vaultB, {QStringLiteral("passwd")}, kOtherPassword + QStringLiteral("\nabc\n"));
    // The three-character password is refused with 1, and the key file stays byte for byte the
    // same.
    QCOMPARE(shortOne.code, 1);
    QCOMPARE(readBytes(m_vaultB + QStringLiteral("/enc_dbrrk.key")), dbk);

    const QString newPassword = QStringLiteral("Brand-New-Pass-5$");
    const Run r =
        run(m_vaultB, {QStringLiteral("passwd")}, kOtherPassword + QLatin1Char('\n') + newPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(readBytes(m_vaultB + QStringLiteral("/enc_dbrrk.key")) != dbk);
    // After the change the old password is a wrong password (exit 2), and the new one lists the
    // same number of cards as before.
    QCOMPARE(run(m_vaultB, {QStringLiteral("ls")}, kOtherPassword + QLatin1Char('\n')).code, 2);
    QCOMPARE(listCards(m_vaultB, newPassword).size(), before);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
