#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "crypto/atomicfile.h"

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesWhole();
    void fullDiskKeepsOldFile();
    void unwritableFolderKeepsOldFile();
};

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestAtomicFile::replacesWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("file.key");
    QVERIFY(writeFileAtomically(path, "first"));
    QVERIFY(writeFileAtomically(path, "second version"));
    QCOMPARE(readAll(path), QByteArray("second version"));
    // No temporary is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.key"});
}

void TestAtomicFile::fullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kvosettings.xml");
    QVERIFY(writeFileAtomically(path, "old content"));

    // A file-size limit makes writes fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = writeFileAtomically(path, QByteArray(1 << 20, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old content"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kvosettings.xml"});
}

void TestAtomicFile::unwritableFolderKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/missing/file");
    QVERIFY(!writeFileAtomically(path, "x"));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
