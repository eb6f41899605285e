/*
 * Tests Settings, which keeps a fixed list of keys in an XML settings file in the data folder,
 * mirrors them in the per-user QSettings store, keeps some values encrypted under the master key
 * or a machine key, and writes a separate pre-flight file with the wrong-password limit, the
 * failed count and the language. initTestCase points the data folder and the store into a
 * temporary home; init deletes the settings and pre-flight files and clears the store before each
 * test. Most tests write raw bytes or set values, then load or save and read the files back
 * directly, clearing the store in between to show what came from the file alone.
 */
#include "clipboard/armor.h"
#include "crypto/cryptobytes.h"
#include "settings/settings.h"
#include "vault/preflight.h"
#include "vault/vaultlocation.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// The keys in the order Settings::keys() must give them and the saved file must write them; names
// outside this list, such as newsnotread, are not saved.
const QStringList kKeys{"lastdriftcheck", "lasttimedrift", "language", "pwdsymbols", "syncPassword", "syncUser",
                        "lastsync", "autosyncinterval", "appid", "pwderrs", "autolocktimeout", "hint", "email",
                        "surname", "name",
                        // the sync server and its CA, after the fifteen
                        "syncserver", "syncca"};

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readRaw(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings file holding the given elements under the root.
QByteArray settingsFile(const QString& inner)
{
    // Gives the DOCTYPE and root element that a file written by Settings starts with, around the
    // given elements.
    return (QStringLiteral("<!DOCTYPE KVOSettings>\n<settings>") + inner + QStringLiteral("</settings>\n")).toUtf8();
}

// The language element inside levels - 1 wrappers, so that it sits at that depth counting the root.
QString nested(int levels)
{
    // For example nested(3) runs the loop once and gives one a wrapper around language, which then
    // sits at depth 3 counting settings; nested(2) or less gives the bare element.
    QString inner = QStringLiteral("<language>it_IT</language>");
    for (int i = 2; i < levels; ++i)
        inner = QStringLiteral("<a>") + inner + QStringLiteral("</a>");
    return inner;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keysAndDefaults();
    void appidDefaultsDiffer();
    void missingFileGivesDefaults();
    void unusableFileReplaced_data();
    void unusableFileReplaced();
    void elementValues_data();
    void elementValues();
    void missingPwderrsKeepsNoWipe_data();
    void missingPwderrsKeepsNoWipe();
    void storedPwderrsReachesPreflight();
    void saveResetsFailedCount();
    void savedFileIsWhole();
    void loadRoundTrip();
    void resetToDefaultsWithLanguage();
    void syncCredentialsProtected();
    void hintEncrypted();
    void oldMachineKeyReadThenReplaced();
    void passwordSymbols();
    void saveFailures();
    void vaultOnlyStoreLeavesTheUserStore();

private:
    std::unique_ptr<Settings> makeSettings(const QByteArray& machineKey = QByteArray()) const;
    void clearStore() const;

    QTemporaryDir m_home;
    // The data folder, which holds the settings file and the pre-flight file.
    QString m_data;
    QString m_file;
    QString m_preflight;
    QByteArray m_masterKey;
    // A storage key encrypted under the master key; both go to every Settings made here.
    QByteArray m_dbk;
    // The machine key override unless a test passes another.
    QByteArray m_machineKey;
};

void TestSettings::initTestCase()
{
    // Test mode keeps standard paths away from the real user's, and the QSettings path sends the
    // native user-scope store into the temporary home.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
    m_data = m_home.filePath(QStringLiteral("KVOData"));
    QVERIFY(QDir().mkpath(m_data));
    // The override is process-wide; makeSettings builds each Settings on dataFolderPath(), so
    // changing it moves where the next one reads and writes.
    setDataFolderOverride(m_data);
    m_file = m_data + QStringLiteral("/kvosettings.xml");
    m_preflight = m_data + QStringLiteral("/kvopset");
    m_masterKey = sha256Bytes("test master");
    m_dbk = encryptBytes(sha256Bytes("test storage"), m_masterKey);
    m_machineKey = sha256Bytes("test machine");
    QVERIFY(!m_dbk.isEmpty());
}

void TestSettings::init()
{
    // saveFailures moves the data folder elsewhere, so each test puts it back first.
    setDataFolderOverride(m_data);
    QFile::remove(m_file);
    QFile::remove(m_preflight);
    // saveFailures leaves a directory at the pre-flight path, which QFile::remove does not take
    // away.
    QDir(m_preflight).removeRecursively();
    clearStore();
}

std::unique_ptr<Settings> TestSettings::makeSettings(const QByteArray& machineKey) const
{
    auto s = std::make_unique<Settings>(dataFolderPath(), m_dbk, m_masterKey);
    // An empty argument means the default test machine key, so this helper cannot give a Settings
    // an empty key.
    s->setMachineKeyOverride(machineKey.isEmpty() ? m_machineKey : machineKey);
    return s;
}

void TestSettings::clearStore() const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, kOrganisationName, kApplicationName);
    // Cleared and synced so a later Settings finds no values left by an earlier one.
    store.clear();
    store.sync();
}

void TestSettings::keysAndDefaults()
{
    // The whole list is compared, so adding, removing or reordering a key breaks this check.
    QCOMPARE(Settings::keys(), kKeys);
    QCOMPARE(Settings::defaultValue(QStringLiteral("autolocktimeout")), QStringLiteral("300"));
    QCOMPARE(Settings::defaultValue(QStringLiteral("lastsync")), QStringLiteral("20000101000000"));
    QCOMPARE(Settings::defaultValue(QStringLiteral("pwderrs")), QStringLiteral("0"));
    // Keys outside the list, known to the program or not, have an empty default.
    QVERIFY(Settings::defaultValue(QStringLiteral("newsnotread")).isEmpty());
    QVERIFY(Settings::defaultValue(QStringLiteral("no such key")).isEmpty());
    QByteArray symbols;
    // The default symbols are stored armored; armorDecode returns 0 here and gives back the plain
    // characters.
    QCOMPARE(armorDecode(Settings::defaultValue(QStringLiteral("pwdsymbols")), symbols), 0);
    QCOMPARE(symbols, QByteArray("$.,!%^*"));
}

void TestSettings::appidDefaultsDiffer()
{
    const QString a = Settings::defaultValue(QStringLiteral("appid"));
    // Two calls give two different ids, each the base64 text of a braced UUID.
    const QString b = Settings::defaultValue(QStringLiteral("appid"));
    QVERIFY(a != b);
    for (const QString& id : {a, b}) {
        const QString text = QString::fromUtf8(QByteArray::fromBase64(id.toLatin1()));
        QVERIFY2(text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')), qPrintable(text));
        QVERIFY(!QUuid(text).isNull());
    }
}

void TestSettings::missingFileGivesDefaults()
{
    auto s = makeSettings();
    // With no file, load saves the defaults and so creates the file.
    QCOMPARE(s->load(), int(Settings::DefaultsSaved));
    QCOMPARE(Settings::loadResultMessage(Settings::DefaultsSaved),
             QStringLiteral("No existing settings: defaults used"));
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(s->language(), QStringLiteral("en"));
    QCOMPARE(s->autoLockTimeout(), 300);
    QCOMPARE(s->autoSyncInterval(), 0);
    QCOMPARE(s->pwdErrs(), 0);
    // pwdErrs() reads 0 while the stored text is not the plain digit, since the value is kept
    // encrypted.
    QVERIFY(s->value(QStringLiteral("pwderrs")) != QLatin1String("0"));
    QVERIFY(s->hint().isEmpty());
    QCOMPARE(s->passwordSymbols(), QStringLiteral("$.,!%^*"));
    QVERIFY(!s->value(QStringLiteral("appid")).isEmpty());
    const SyncCredentials c = s->syncCredentials();
    QVERIFY(c.user.isEmpty() && c.password.isEmpty());
    QCOMPARE(c.lastSync, QStringLiteral("20000101000000"));
    QCOMPARE(c.appId, s->value(QStringLiteral("appid")));

    // The first load also writes the pre-flight file: no limit, no failed attempts, English.
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 0);
    QCOMPARE(readFailedAttemptsFrom(m_preflight, m_machineKey), 0);
    QCOMPARE(readPreflightLanguageFrom(m_preflight, m_machineKey), QStringLiteral("en"));

    // The appid stored at first load stays.
    const QString appid = s->value(QStringLiteral("appid"));
    // A second Settings loads the file now there; the appid the first object made at its first
    // load has not changed.
    QCOMPARE(makeSettings()->load(), int(Settings::Loaded));
    QCOMPARE(s->value(QStringLiteral("appid")), appid);
}

void TestSettings::unusableFileReplaced_data()
{
    // Every row is a file that load must refuse, replacing it with the defaults.
    QTest::addColumn<QByteArray>("content");
    const QString it = QStringLiteral("<language>it_IT</language>");
    QTest::newRow("root not settings") << QByteArray("<!DOCTYPE KVOSettings>\n<options><language>it_IT</language>"
                                                     "</options>\n");
    QTest::newRow("not XML") << QByteArray("<settings><language>it_IT</language>");
    QTest::newRow("empty file") << QByteArray();
    // A DOCTYPE with an internal subset or an external identifier, or a second DOCTYPE, is refused
    // even where the rest would parse.
    QTest::newRow("internal DTD with entity")
        << QByteArray("<!DOCTYPE settings [<!ENTITY lang \"it_IT\">]>\n<settings><language>&lang;</language>"
                      "</settings>");
    QTest::newRow("internal DTD without entity")
        << QByteArray("<!DOCTYPE settings [<!ELEMENT settings ANY>]>\n<settings><language>it_IT</language>"
                      "</settings>");
    QTest::newRow("external DTD") << QByteArray("<!DOCTYPE settings SYSTEM \"file:///etc/hostname\">\n<settings>"
                                                "<language>it_IT</language></settings>");
    QTest::newRow("two doctypes") << QByteArray("<!DOCTYPE KVOSettings>\n<!DOCTYPE KVOSettings>\n<settings>"
                                                "<language>it_IT</language></settings>");
    // Our files are UTF-8; the DOCTYPE check would not see through another encoding.
    const QString text = QString::fromUtf8(settingsFile(it));
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16") << utf16;
    // One level deeper than the 16 that elementValues accepts.
    QTest::newRow("17 levels deep") << settingsFile(nested(17));
    // 980 KB, under the size cap: the document parser would run out of stack.
    QTest::newRow("140,000 levels deep") << settingsFile(QStringLiteral("<a>").repeated(140000) +
                                                         QStringLiteral("</a>").repeated(140000));
    // The email text alone is kMaxFileSize characters, so with the wrapper the file is over the
    // cap.
    QTest::newRow("absurd size") << settingsFile(it + QStringLiteral("<email>") +
                                                 QString(int(Settings::kMaxFileSize), QLatin1Char('x')) +
                                                 QStringLiteral("</email>"));
}

void TestSettings::unusableFileReplaced()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeRaw(m_file, content));
    auto s = makeSettings();
    s->setValue(QStringLiteral("newsnotread"), QStringLiteral("true"));
    // Whatever the content, load reports the defaults saved, and none of the file's values
    // survive.
    QCOMPARE(s->load(), int(Settings::DefaultsSaved));
    QCOMPARE(s->language(), QStringLiteral("en"));
    QVERIFY(s->value(QStringLiteral("email")).isEmpty());
    // The file written back is our own again.
    QCOMPARE(makeSettings()->load(), int(Settings::Loaded));
}

void TestSettings::elementValues_data()
{
    // Empty, self-closed and blank elements take the key's default, as does a missing one; other
    // elements keep their text, with runs of white space collapsed to one space.
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty element takes default") << "<autolocktimeout></autolocktimeout>"
                                                 << "autolocktimeout"
                                                 << "300";
    QTest::newRow("self-closed element takes default") << "<autolocktimeout/>"
                                                       << "autolocktimeout"
                                                       << "300";
    QTest::newRow("blank element takes default") << "<autolocktimeout>  \n </autolocktimeout>"
                                                 << "autolocktimeout"
                                                 << "300";
    QTest::newRow("missing element takes default") << "<email>a@b.c</email>"
                                                   << "language"
                                                   << "en";
    QTest::newRow("value kept") << "<autolocktimeout>90</autolocktimeout>"
                                << "autolocktimeout"
                                << "90";
    QTest::newRow("white space simplified") << "<surname>  van \n der   Berg </surname>"
                                            << "surname"
                                            << "van der Berg";
    // Elements are found at any depth below the root, and of two with one name the first in
    // document order wins.
    QTest::newRow("nested element found") << "<profile><name>Ada</name></profile>"
                                          << "name"
                                          << "Ada";
    QTest::newRow("16 levels deep") << nested(16) << "language"
                                    << "it_IT";
    QTest::newRow("first of two taken") << "<name>first</name><name>second</name>"
                                        << "name"
                                        << "first";
    // Entities are decoded, and non-ASCII text is read as UTF-8.
    QTest::newRow("escaped text") << "<email>a&amp;b&lt;c</email>"
                                  << "email"
                                  << "a&b<c";
    QTest::newRow("UTF-8 text") << "<name>Zoë 日本</name>"
                                << "name"
                                << "Zoë 日本";
    QTest::newRow("unknown elements ignored") << "<colour>red</colour><language>it_IT</language>"
                                              << "language"
                                              << "it_IT";
}

void TestSettings::elementValues()
{
    QFETCH(QString, inner);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QVERIFY(writeRaw(m_file, settingsFile(inner)));
    auto s = makeSettings();
    // Each of these files is accepted as it stands.
    QCOMPARE(s->load(), int(Settings::Loaded));
    QCOMPARE(s->value(key), expected);
    // Saved back: a second load sees the same.
    auto again = makeSettings();
    QCOMPARE(again->load(), int(Settings::Loaded));
    QCOMPARE(again->value(key), expected);
}

void TestSettings::missingPwderrsKeepsNoWipe_data()
{
    QTest::addColumn<QString>("inner");
    QTest::newRow("element missing") << "<language>en</language>";
    QTest::newRow("element empty") << "<language>en</language><pwderrs></pwderrs>";
}

void TestSettings::missingPwderrsKeepsNoWipe()
{
    QFETCH(QString, inner);
    QVERIFY(writeRaw(m_file, settingsFile(inner)));
    auto s = makeSettings();
    QCOMPARE(s->load(), int(Settings::Loaded));
    // The stored value is missing or empty, so the encrypted default is used and pwdErrs() reads
    // 0.
    QCOMPARE(s->pwdErrs(), 0);
    // The default went in encrypted, so the pre-flight file says "never wipe", not 6.
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 0);
}

void TestSettings::storedPwderrsReachesPreflight()
{
    // The limit in the form a valid file holds it: encrypted under the machine key, then base64.
    const QString five = QString::fromLatin1(encryptBytes("5", m_machineKey).toBase64());
    QVERIFY(
        writeRaw(m_file, settingsFile(QStringLiteral("<pwderrs>%1</pwderrs><language>it_IT</language>").arg(five))));
    auto s = makeSettings();
    QCOMPARE(s->load(), int(Settings::Loaded));
    QCOMPARE(s->pwdErrs(), 5);
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 5);
    QCOMPARE(readPreflightLanguageFrom(m_preflight, m_machineKey), QStringLiteral("it_IT"));

    // A value stored in the clear does not decrypt: no limit in the settings, 6 at start-up.
    QVERIFY(writeRaw(m_file, settingsFile(QStringLiteral("<pwderrs>5</pwderrs>"))));
    // The same object loads again from the rewritten file.
    QCOMPARE(s->load(), int(Settings::Loaded));
    QCOMPARE(s->pwdErrs(), 0);
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 6);
}

void TestSettings::saveResetsFailedCount()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QString()));
    // Plants a pre-flight file with a limit of 5 and a failed count of 4.
    QVERIFY(writePreflightTo(m_preflight, m_machineKey, 5, 4));
    QCOMPARE(readFailedAttemptsFrom(m_preflight, m_machineKey), 4);
    QVERIFY(s->setPwdErrs(5));
    QCOMPARE(s->save(), int(Settings::Saved));
    // Saving puts the failed count back to 0 and writes the limit from the settings.
    QCOMPARE(readFailedAttemptsFrom(m_preflight, m_machineKey), 0);
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 5);
    // Decrypted, the pre-flight file reads limit, failed count and language, comma-separated.
    QCOMPARE(decryptBytes(readRaw(m_preflight), m_machineKey), QByteArray("5,0,en"));
}

void TestSettings::savedFileIsWhole()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QStringLiteral("it_IT")));
    s->setValue(QStringLiteral("name"), QStringLiteral("Zoë"));
    s->setValue(QStringLiteral("newsnotread"), QStringLiteral("true"));
    QCOMPARE(s->save(), int(Settings::Saved));

    const QByteArray bytes = readRaw(m_file);
    QVERIFY(bytes.startsWith("<!DOCTYPE KVOSettings>"));
    // Non-ASCII text is written as UTF-8, and the key outside the list is left out.
    QVERIFY(bytes.contains(QStringLiteral("<name>Zoë</name>").toUtf8()));
    QVERIFY(!bytes.contains("newsnotread"));
    QDomDocument doc;
    // The saved bytes parse as XML with DOCTYPE KVOSettings and root element settings.
    QVERIFY(doc.setContent(bytes));
    QCOMPARE(doc.doctype().name(), QStringLiteral("KVOSettings"));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("settings"));
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        names << e.tagName();
        // Each element's text is the stored value, encrypted ones included, and the element names
        // come out in exactly the kKeys order.
        QCOMPARE(e.text(), s->value(e.tagName()));
    }
    QCOMPARE(names, kKeys);
    // No temporary left next to it; the folder's lock file stays.
    QCOMPARE(QDir(m_data).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("kvolock"), QStringLiteral("kvopset"), QStringLiteral("kvosettings.xml")}));
}

void TestSettings::loadRoundTrip()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QString()));
    s->setValue(QStringLiteral("email"), QStringLiteral("zoe@example.org"));
    s->setValue(QStringLiteral("autosyncinterval"), QStringLiteral("15"));
    // These go in as stored text through setValue; hint and pwderrs go through their setters,
    // which encrypt.
    s->setValue(QStringLiteral("lastdriftcheck"), QStringLiteral("20240102030405"));
    QVERIFY(s->setHint(QStringLiteral("the usual")));
    QVERIFY(s->setPwdErrs(3));
    QCOMPARE(s->save(), int(Settings::Saved));
    QHash<QString, QString> saved;
    for (const QString& key : kKeys)
        saved.insert(key, s->value(key));
    // Dropping s and clearing the store leaves the file as the only source for t.
    s.reset();

    clearStore();
    auto t = makeSettings();
    QCOMPARE(t->load(), int(Settings::Loaded));
    for (const QString& key : kKeys)
        QCOMPARE(t->value(key), saved.value(key));
    QCOMPARE(t->autoSyncInterval(), 15);
    QCOMPARE(t->hint(), QStringLiteral("the usual"));
    QCOMPARE(t->pwdErrs(), 3);
}

void TestSettings::resetToDefaultsWithLanguage()
{
    auto s = makeSettings();
    // Values set before the reset, a key outside the list and the sync user among them, must all
    // be gone after it.
    s->setValue(QStringLiteral("newsnotread"), QStringLiteral("true"));
    s->setValue(QStringLiteral("email"), QStringLiteral("old@example.org"));
    QVERIFY(s->setSyncCredentials(QStringLiteral("old"), QStringLiteral("pw")));
    QVERIFY(s->resetToDefaults(QStringLiteral("it_IT")));
    QVERIFY(s->lastError().isEmpty());
    QCOMPARE(s->language(), QStringLiteral("it_IT"));
    QVERIFY(s->value(QStringLiteral("newsnotread")).isEmpty());
    QVERIFY(s->value(QStringLiteral("email")).isEmpty());
    QVERIFY(s->value(QStringLiteral("syncUser")).isEmpty());
    QCOMPARE(s->pwdErrs(), 0);
    // The reset also rewrites the pre-flight file with the new language and no limit.
    QCOMPARE(readPreflightLanguageFrom(m_preflight, m_machineKey), QStringLiteral("it_IT"));
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 0);
}

void TestSettings::syncCredentialsProtected()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QString()));
    QVERIFY(s->setSyncCredentials(QStringLiteral("alice.sync"), QStringLiteral("s3cret-pässword")));
    SyncCredentials c = s->syncCredentials();
    QCOMPARE(c.user, QStringLiteral("alice.sync"));
    QCOMPARE(c.password, QStringLiteral("s3cret-pässword"));
    // The stored user differs from the plain name and the stored password is not empty: both are
    // kept encrypted.
    QVERIFY(s->value(QStringLiteral("syncUser")) != c.user);
    QVERIFY(!s->value(QStringLiteral("syncPassword")).isEmpty());
    QCOMPARE(s->save(), int(Settings::Saved));

    const QByteArray bytes = readRaw(m_file);
    // Neither the user name nor the password appears in the saved file.
    QVERIFY(!bytes.contains("alice"));
    QVERIFY(!bytes.contains(QStringLiteral("s3cret").toUtf8()));

    clearStore();
    auto t = makeSettings();
    QCOMPARE(t->load(), int(Settings::Loaded));
    c = t->syncCredentials();
    QCOMPARE(c.user, QStringLiteral("alice.sync"));
    QCOMPARE(c.password, QStringLiteral("s3cret-pässword"));

    // Without the right master key the values stay closed.
    Settings wrong(dataFolderPath(), m_dbk, sha256Bytes("another master"));
    // A Settings with another master key cannot read the values back or set new ones.
    QVERIFY(wrong.syncCredentials().user.isEmpty());
    QVERIFY(wrong.syncCredentials().password.isEmpty());
    QVERIFY(!wrong.setSyncCredentials(QStringLiteral("bob"), QStringLiteral("x")));
    // t still reads the old user after the refused set.
    QCOMPARE(t->syncCredentials().user, QStringLiteral("alice.sync"));

    // Clearing them stores empty values.
    QVERIFY(t->setSyncCredentials(QString(), QString()));
    QVERIFY(t->value(QStringLiteral("syncUser")).isEmpty());
    QVERIFY(t->value(QStringLiteral("syncPassword")).isEmpty());
}

void TestSettings::hintEncrypted()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QString()));
    QVERIFY(s->setHint(QStringLiteral("first pet, née Müller")));
    QCOMPARE(s->hint(), QStringLiteral("first pet, née Müller"));
    QCOMPARE(s->save(), int(Settings::Saved));
    // The hint text does not appear in the saved file.
    QVERIFY(!readRaw(m_file).contains("first pet"));

    clearStore();
    auto t = makeSettings();
    QCOMPARE(t->load(), int(Settings::Loaded));
    QCOMPARE(t->hint(), QStringLiteral("first pet, née Müller"));

    // On another computer the encrypted values read as empty and 0.
    QVERIFY(t->setPwdErrs(4));
    auto elsewhere = makeSettings(sha256Bytes("other machine"));
    QVERIFY(elsewhere->hint().isEmpty());
    QCOMPARE(elsewhere->pwdErrs(), 0);

    // Clearing the hint stores an empty value that reads back as empty.
    QVERIFY(t->setHint(QString()));
    QVERIFY(t->value(QStringLiteral("hint")).isEmpty());
    QVERIFY(t->hint().isEmpty());
}

void TestSettings::oldMachineKeyReadThenReplaced()
{
    // Written before a reboot changed the address the key was made from.
    const QByteArray oldKey = sha256Bytes("machine key of the first interface");
    // Everything is written under the old key alone.
    auto before = makeSettings(oldKey);
    QVERIFY(before->resetToDefaults(QString()));
    QVERIFY(before->setHint(QStringLiteral("first pet")));
    QVERIFY(before->setPwdErrs(4));
    QCOMPARE(before->save(), int(Settings::Saved));
    before.reset();

    clearStore();
    auto after = makeSettings();
    // The list puts the stable key first and the old key second.
    after->setMachineKeysOverride({m_machineKey, oldKey});
    // Before load, with the store cleared, there is nothing to read.
    QCOMPARE(after->hint(), QString());
    // Load opens the old values with the second key of the list.
    QCOMPARE(after->load(), int(Settings::Loaded));
    QCOMPARE(after->hint(), QStringLiteral("first pet"));
    QCOMPARE(after->pwdErrs(), 4);
    after.reset();

    // The file, the store and the pre-flight file are now under the stable key alone.
    clearStore();
    auto stableOnly = makeSettings();
    // A Settings given only the stable key still reads them, so load rewrote them under that key.
    QCOMPARE(stableOnly->load(), int(Settings::Loaded));
    QCOMPARE(stableOnly->hint(), QStringLiteral("first pet"));
    QCOMPARE(stableOnly->pwdErrs(), 4);
    // The pre-flight file was rewritten under the stable key too.
    QCOMPARE(readMaxFailedAttemptsFrom(m_preflight, m_machineKey), 4);
    auto oldOnly = makeSettings(oldKey);
    QVERIFY(oldOnly->hint().isEmpty());
    // No key of a list holding only the old key opens the pre-flight file, so keyIndex is -1.
    QCOMPARE(readPreflightFrom(m_preflight, {oldKey}).keyIndex, -1);
}

void TestSettings::passwordSymbols()
{
    auto s = makeSettings();
    QVERIFY(s->resetToDefaults(QString()));
    QVERIFY(s->setPasswordSymbols(QStringLiteral("#@!€")));
    QCOMPARE(s->passwordSymbols(), QStringLiteral("#@!€"));
    // The stored form is not the plain text.
    QVERIFY(s->value(QStringLiteral("pwdsymbols")) != QLatin1String("#@!€"));
    // An empty set of symbols is refused and the previous set kept.
    QVERIFY(!s->setPasswordSymbols(QString()));
    QCOMPARE(s->passwordSymbols(), QStringLiteral("#@!€"));

    // A stored value that does not decode makes passwordSymbols() return an empty string.
    s->setValue(QStringLiteral("pwdsymbols"), QStringLiteral("JC4sISVeKg===CSqx"));
    QVERIFY(s->passwordSymbols().isEmpty());
}

void TestSettings::saveFailures()
{
    // The data folder is gone: the settings file cannot be written.
    const QString gone = m_home.filePath(QStringLiteral("gone"));
    setDataFolderOverride(gone);
    auto s = makeSettings();
    // Nothing can be written into a folder that does not exist; lastError ends with the file name
    // it tried.
    QCOMPARE(s->save(), int(Settings::SettingsFileFailed));
    QVERIFY2(s->lastError().endsWith(QStringLiteral(" Filename: ") + gone + QStringLiteral("/kvosettings.xml")),
             qPrintable(s->lastError()));
    // Load finds no file, falls back to the defaults and cannot save them, so it reports NotSaved.
    QCOMPARE(s->load(), int(Settings::NotSaved));
    QCOMPARE(Settings::loadResultMessage(Settings::NotSaved),
             QStringLiteral("Internal error reading settings: defaults used (but not saved)"));
    // The defaults are in the store all the same.
    QCOMPARE(s->autoLockTimeout(), 300);

    // The pre-flight file cannot be replaced.
    setDataFolderOverride(m_data);
    s = makeSettings();
    // A directory at the pre-flight path makes that write fail.
    QVERIFY(QDir().mkpath(m_preflight));
    QCOMPARE(s->save(), int(Settings::PreflightFailed));
    QCOMPARE(s->lastError(), QStringLiteral("Unable to write pre-flight settings"));
    // The settings file was written before the pre-flight write failed.
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(s->load(), int(Settings::NotSaved));
}

// A vault kept apart from the user's own reads and writes its settings file only:
// the per-user store keeps its values, and the file carries everything, the protected
// sync values included.
void TestSettings::vaultOnlyStoreLeavesTheUserStore()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, kOrganisationName, kApplicationName);
    // A value in the normal store before the vault-only Settings runs, to show afterwards that it
    // was left alone.
    store.setValue(QStringLiteral("lasttimedrift"), QStringLiteral("5"));
    store.sync();
    const QString storeFile = store.fileName();
    const QByteArray storeBefore = readRaw(storeFile);
    QVERIFY(!storeBefore.isEmpty());

    auto makeVaultOnly = [this] {
        auto s = std::make_unique<Settings>(m_data, m_dbk, m_masterKey, Settings::Store::VaultOnly);
        s->setMachineKeyOverride(m_machineKey);
        return s;
    };
    auto s = makeVaultOnly();
    // The vault-only load finds no file in the data folder, since init removed it, and saves
    // defaults.
    QCOMPARE(s->load(), int(Settings::DefaultsSaved));
    s->setValue(QStringLiteral("lasttimedrift"), QStringLiteral("42"));
    QVERIFY(s->setSyncCredentials(QStringLiteral("alice"), QStringLiteral("sync-pass")));
    QVERIFY(s->setHint(QStringLiteral("the blue door")));
    QCOMPARE(s->save(), int(Settings::Saved));

    auto again = makeVaultOnly();
    QCOMPARE(again->load(), int(Settings::Loaded));
    QCOMPARE(again->value(QStringLiteral("lasttimedrift")), QStringLiteral("42"));
    QCOMPARE(again->syncCredentials().user, QStringLiteral("alice"));
    QCOMPARE(again->syncCredentials().password, QStringLiteral("sync-pass"));
    QCOMPARE(again->hint(), QStringLiteral("the blue door"));
    // storedValue reads the value from the file in the given folder.
    QCOMPARE(Settings::storedValue(m_data, QStringLiteral("lasttimedrift")), QStringLiteral("42"));

    // The store file is byte for byte as before, and an ordinary Settings still reads 5 from the
    // store.
    QCOMPARE(readRaw(storeFile), storeBefore);
    QCOMPARE(makeSettings()->value(QStringLiteral("lasttimedrift")), QStringLiteral("5"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
