/*
 * Implements the batch with POSIX calls. add writes each file's data into a unique temporary file
 * beside it. commit flushes those temporaries to disk, renames each over its path, and syncs every
 * folder involved. On Linux one syncfs per folder replaces a per-file fdatasync; elsewhere, or
 * when a syncfs fails, each temporary is synced on its own. commit either renames or unlinks every
 * temporary, and cancel, which the destructor also runs, unlinks any temporary not yet committed.
 */
#include "crypto/atomicfilebatch.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool writeAll(int fd, const QByteArray& data, int* code)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        // A write interrupted by a signal is retried. A write of zero bytes sets no errno, so it
        // is reported as ENOSPC.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *code = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

int syncPath(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // A folder needs fsync for its entries to persist; for a file, fdatasync is enough and skips
    // metadata such as times.
    const int rc = (flags & O_DIRECTORY) ? ::fsync(fd) : ::fdatasync(fd);
    const int code = rc == 0 ? 0 : errno;
    ::close(fd);
    return code;
}

#ifdef Q_OS_LINUX
// One flush of the whole file system holding folder: far cheaper than one per file.
bool syncFileSystem(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}
#endif

QByteArray folderOf(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absolutePath());
}

} // namespace

AtomicFileBatch::~AtomicFileBatch()
{
    cancel();
}

bool AtomicFileBatch::add(const QString& path, const QByteArray& data, QString* error)
{
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    // mkostemp replaces the six X characters in place with a unique suffix, so temporary then
    // holds the real file name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    int code = 0;
    bool ok = writeAll(fd, data, &code);
    // A close error counts only when the writes succeeded; otherwise the write's error code is
    // kept.
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        if (error)
            *error = systemError(code);
        return false;
    }
    m_entries.append(Entry{path, temporary});
    return true;
}

QVector<AtomicFileBatch::Failure> AtomicFileBatch::commit()
{
    QVector<Failure> failures;
    QVector<QByteArray> folders;
    // Folders are de-duplicated but kept in first-seen order, so each one is synced only once.
    QSet<QByteArray> seen;
    for (const Entry& e : qAsConst(m_entries)) {
        const QByteArray folder = folderOf(e.path);
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.append(folder);
        }
    }

    // The data first: a temporary renamed before its data is on disk could become
    // an empty file after a crash.
    bool flushed = !m_entries.isEmpty();
#ifdef Q_OS_LINUX
    for (const QByteArray& folder : qAsConst(folders))
        flushed = flushed && syncFileSystem(folder);
#else
    flushed = false;
#endif
    QVector<Entry> ready;
    ready.reserve(m_entries.size());
    for (const Entry& e : qAsConst(m_entries)) {
        // Without the one flush (or when it reported an error) each file says for itself.
        const int code = flushed ? 0 : syncPath(e.temporary, O_RDONLY);
        if (code != 0) {
            ::unlink(e.temporary.constData());
            failures.append(Failure{e.path, systemError(code)});
            continue;
        }
        ready.append(e);
    }
    // The list is cleared before renaming: from here on, this function either renames or unlinks
    // every entry, so cancel has nothing left to remove.
    m_entries.clear();

    for (const Entry& e : qAsConst(ready)) {
        // A failed rename leaves the old file in place; only the temporary is removed.
        if (::rename(e.temporary.constData(), QFile::encodeName(e.path).constData()) != 0) {
            const int code = errno;
            ::unlink(e.temporary.constData());
            failures.append(Failure{e.path, systemError(code)});
        }
    }
    // Makes the renames themselves durable, as writeFileAtomically does: best effort.
    for (const QByteArray& folder : qAsConst(folders))
        syncPath(folder, O_RDONLY | O_DIRECTORY);
    return failures;
}

void AtomicFileBatch::cancel()
{
    for (const Entry& e : qAsConst(m_entries))
        ::unlink(e.temporary.constData());
    m_entries.clear();
}
