#include "vault/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct Entry
{
    int fd = -1;
    int count = 0;
};

// Per thread: flock() conflicts between separate opens even in one process, so
// threads exclude each other while nested locks of one thread are counted.
thread_local QHash<QString, Entry> t_locks;

QString lockPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kLockFileName));
}

int openLockFile(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    return fd;
}

QString readHolder(int fd)
{
    char buf[256];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    if (n <= 0)
        return QString();
    return QString::fromUtf8(buf, static_cast<int>(n)).trimmed();
}

void writeHolder(int fd)
{
    const QByteArray text = FolderLock::ownerText().toUtf8() + '\n';
    // Best effort: a read-only lock file still locks, it just cannot say who holds it.
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t n = ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0);
        Q_UNUSED(n)
    }
}

} // namespace

FolderLock::FolderLock(const QString& folder) : m_folder(QDir(folder).absolutePath()) {}

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::ownerText()
{
    QString program;
    if (QCoreApplication::instance())
        program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (program.isEmpty())
        program = QStringLiteral("KIVO");
    return QCoreApplication::translate("FolderLock", "%1, process %2").arg(program).arg(::getpid());
}

FolderLock::Result FolderLock::acquire(int waitMs)
{
    if (m_held)
        return Acquired;
    m_holder.clear();
    auto it = t_locks.find(m_folder);
    if (it != t_locks.end()) {
        ++it->count;
        m_held = true;
        return Acquired;
    }
    const int fd = openLockFile(lockPath(m_folder));
    if (fd < 0)
        return Unavailable;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return Unavailable;
        }
        if (timer.elapsed() >= waitMs) {
            m_holder = readHolder(fd);
            if (m_holder.isEmpty())
                m_holder = QCoreApplication::translate("FolderLock", "another program");
            ::close(fd);
            return Busy;
        }
        QThread::msleep(20);
    }
    writeHolder(fd);
    t_locks.insert(m_folder, Entry{fd, 1});
    m_held = true;
    return Acquired;
}

void FolderLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    auto it = t_locks.find(m_folder);
    if (it == t_locks.end())
        return;
    if (--it->count > 0)
        return;
    const int fd = it->fd;
    t_locks.erase(it);
    // The holder text goes before the lock does, so nobody reads a stale name.
    if (::ftruncate(fd, 0) != 0) {
        // Read-only lock file: nothing was written either.
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
}
