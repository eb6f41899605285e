/*
 * Checks where vault data lives and what a wipe deletes. The default path is AppDataLocation plus
 * "/KVOData/", is unchanged by setApplicationIdentity, and always ends in a slash.
 * setDataFolderOverride replaces it, and an empty override brings the default back. The override
 * is process-wide state, so each test that sets one clears it again with an empty string.
 * vaultWipeList and wipeVaultFiles are run on a folder where every file meant to go has a dot in
 * its name and every file meant to stay has none.
 */
#include "vault/vaultlocation.h"
#include "vault/vaultwipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameFolderBeforeAndAfterIdentity();
    void overrideReplacesFolder();
    void wipeRemovesDottedFilesOnly();
};

void TestDataFolder::initTestCase()
{
    // Test mode points writable locations at test folders, so the expected default below is not
    // the user's real data folder.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDataFolder::sameFolderBeforeAndAfterIdentity()
{
    // Clears any override left behind, so the path read here is the default one.
    setDataFolderOverride(QString());
    const QString before = dataFolderPath();
    setApplicationIdentity();
    QCOMPARE(dataFolderPath(), before);
    QCOMPARE(before, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/KVOData/"));
    QVERIFY(before.endsWith(QLatin1Char('/')));
}

void TestDataFolder::overrideReplacesFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setDataFolderOverride(dir.path());
    QCOMPARE(dataFolderPath(), dir.path() + QLatin1Char('/'));
    setDataFolderOverride(QString());
    QVERIFY(dataFolderPath() != dir.path() + QLatin1Char('/'));
}

void TestDataFolder::wipeRemovesDottedFilesOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setDataFolderOverride(dir.path());
    QDir d(dir.path());
    // Each name here has a dot somewhere in it, including a leading and a trailing one. The two
    // kept names have no dot.
    const QStringList gone{QStringLiteral("0123456789ABCDEF0123456789ABCDEF.crd"),
                           QStringLiteral("enc_dbrrk.key"),
                           QStringLiteral("vk.key"),
                           QStringLiteral("rs1.key"),
                           QStringLiteral("kvosettings.xml"),
                           QStringLiteral(".hidden"),
                           QStringLiteral("trailingdot.")};
    const QStringList kept{QStringLiteral("kvopset"), QStringLiteral("README")};
    for (const QString& name : gone + kept) {
        QFile f(d.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A subfolder whose name has a dot, holding a dotted file, must survive the wipe along with
    // its contents.
    QVERIFY(d.mkpath(QStringLiteral("Languages.d")));
    QFile inner(d.filePath(QStringLiteral("Languages.d/kvo_en.qm")));
    QVERIFY(inner.open(QIODevice::WriteOnly));
    inner.close();

    // The list is taken before wiping, and it must hold exactly the seven dotted files: not the
    // subfolder, not its inner file, not the undotted names. wipeVaultFiles returns 0 when the
    // wipe succeeds.
    QCOMPARE(vaultWipeList(dir.path()).size(), gone.size());
    QCOMPARE(wipeVaultFiles(dir.path()), 0);

    for (const QString& name : gone)
        QVERIFY2(!QFile::exists(d.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(d.filePath(name)), qPrintable(name));
    QVERIFY(QFile::exists(d.filePath(QStringLiteral("Languages.d/kvo_en.qm"))));
    // The wipe removes files but leaves the folder itself in place.
    QVERIFY(d.exists());
    // Resets the override, so later tests do not resolve to this temporary folder once it is
    // deleted.
    setDataFolderOverride(QString());
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
