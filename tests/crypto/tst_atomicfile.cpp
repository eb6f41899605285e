/*
 * Tests writeFileAtomically, which replaces one file whole, and AtomicFileBatch, whose add()
 * writes new content to a temporary beside each target and whose commit() renames those
 * temporaries over their targets. Failures are forced with a lowered RLIMIT_FSIZE, which makes
 * writes fail as on a full disk, with a missing folder, and with a non-empty folder sitting at a
 * target's name. After each case the test checks that old content survives and that the folder
 * holds only the expected files. A batch that is destroyed or cancelled without a commit must
 * leave no new or temporary files.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "crypto/atomicfile.h"
#include "crypto/atomicfilebatch.h"

#include <sys/stat.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesWhole();
    void fullDiskKeepsOldFile();
    void unwritableFolderKeepsOldFile();
    void batchReplacesOnlyAtCommit();
    void batchFullDiskLeavesThatFileOut();
    void batchRenameFailureNamesTheFile();
    void batchDroppedLeavesNothing();
};

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares equal to empty
// content.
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
    // Saves the current limits so they can be restored right after the write.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // A 4096-byte soft limit means the 1 << 20 = 1,048,576-byte write cannot fit. With SIGXFSZ
    // ignored, the write fails with an error instead of the process being killed.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = writeFileAtomically(path, QByteArray(1 << 20, 'n'), &error);
    // Restored before any check, because a failing QVERIFY returns from the test and would leave
    // the limit on for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), QByteArray("old content"));
    // QDir::Hidden is included so that dot-file temporaries would also show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kvosettings.xml"});
}

void TestAtomicFile::unwritableFolderKeepsOldFile()
{
    QTemporaryDir dir;
    // Two folder levels are missing; the write is expected to fail rather than create them.
    const QString path = dir.filePath("sub/missing/file");
    QVERIFY(!writeFileAtomically(path, "x"));
    QVERIFY(!QFile::exists(path));
}

void TestAtomicFile::batchReplacesOnlyAtCommit()
{
    QTemporaryDir dir;
    const QString old = dir.filePath("a.crd");
    QVERIFY(writeFileAtomically(old, "old a"));
    AtomicFileBatch batch;
    QVERIFY(batch.add(old, "new a"));
    QVERIFY(batch.add(dir.filePath("b.crd"), "new b"));
    QCOMPARE(batch.pending(), 2);
    // Until the commit only temporaries exist beside the old file.
    QCOMPARE(readAll(old), QByteArray("old a"));
    QVERIFY(!QFile::exists(dir.filePath("b.crd")));
    QCOMPARE(QDir(dir.path()).entryList({"*.crd.??????"}, QDir::Files).size(), 2);

    QVERIFY(batch.commit().isEmpty());
    QCOMPARE(batch.pending(), 0);
    QCOMPARE(readAll(old), QByteArray("new a"));
    QCOMPARE(readAll(dir.filePath("b.crd")), QByteArray("new b"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.crd", "b.crd"}));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath("b.crd")).constData(), &st), 0);
    // The 0777 mask keeps only the permission bits; a file created by a batch is expected to be
    // readable and writable by its owner only.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    // Nothing added, nothing to do.
    QVERIFY(batch.commit().isEmpty());
}

void TestAtomicFile::batchFullDiskLeavesThatFileOut()
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.crd");
    QVERIFY(writeFileAtomically(big, "old big"));
    AtomicFileBatch batch;
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    // Four bytes fit under the 4096-byte limit, so only the 1 MiB add fails.
    const bool smallAdded = batch.add(dir.filePath("small.crd"), "fits");
    const bool bigAdded = batch.add(big, QByteArray(1 << 20, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(smallAdded);
    QVERIFY(!bigAdded);
    QVERIFY(!error.isEmpty());
    // The failed add is not counted, so commit touches only small.crd and big.crd keeps its old
    // content.
    QCOMPARE(batch.pending(), 1);
    QVERIFY(batch.commit().isEmpty());
    QCOMPARE(readAll(big), QByteArray("old big"));
    QCOMPARE(readAll(dir.filePath("small.crd")), QByteArray("fits"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"big.crd", "small.crd"}));
    // A missing folder is reported by add() itself, not later at commit().
    QVERIFY(!batch.add(dir.filePath("no/such/folder/x.crd"), "x", &error));
    QVERIFY(!error.isEmpty());
}

void TestAtomicFile::batchRenameFailureNamesTheFile()
{
    QTemporaryDir dir;
    // A non-empty folder where the file should go: the rename cannot replace it.
    QVERIFY(QDir(dir.path()).mkpath("taken.crd/inside"));
    AtomicFileBatch batch;
    QVERIFY(batch.add(dir.filePath("taken.crd"), "lost"));
    QVERIFY(batch.add(dir.filePath("free.crd"), "kept"));
    // Each file that cannot be renamed into place is reported with its path and error, while the
    // other files in the batch are still committed.
    const QVector<AtomicFileBatch::Failure> failures = batch.commit();
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.at(0).path, dir.filePath("taken.crd"));
    QVERIFY(!failures.at(0).error.isEmpty());
    QCOMPARE(readAll(dir.filePath("free.crd")), QByteArray("kept"));
    // QDir::Files leaves out the taken.crd folder, so this shows that no stray temporary remains
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"free.crd"});
}

void TestAtomicFile::batchDroppedLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.crd");
    QVERIFY(writeFileAtomically(path, "old"));
    {
        // Destroyed at the end of this block without a commit, so neither file may change.
        AtomicFileBatch batch;
        QVERIFY(batch.add(path, "never"));
        QVERIFY(batch.add(dir.filePath("b.crd"), "never"));
    }
    AtomicFileBatch cancelled;
    QVERIFY(cancelled.add(path, "never"));
    // After cancel(), commit() has nothing left to do and reports no failures.
    cancelled.cancel();
    QVERIFY(cancelled.commit().isEmpty());
    QCOMPARE(readAll(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.crd"});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
