/*
 * Keeps a folder's news page in two files and a marker file. checkNews reads the download and
 * stores it as the kept page when there is no kept page yet or the bytes differ. It sets the
 * unread marker only after a full write, and it deletes the download in every case. hasUnreadNews,
 * markRead and latestPage use only the kept page and the marker, so they see a new page only after
 * checkNews has run.
 */
#include "net/newsfiles.h"

#include "crypto/atomicfile.h"

#include <QDir>
#include <QFile>

namespace {

// Whole file, or a null array when it is missing, unreadable or too large.
QByteArray readPage(const QString& path)
{
    QFile f(path);
    // The size is checked after opening, so a file of exactly kMaxPageSize bytes is already
    // refused.
    if (!f.open(QIODevice::ReadOnly) || f.size() >= NewsFiles::kMaxPageSize)
        return QByteArray();
    return f.readAll();
}

} // namespace

NewsFiles::NewsFiles(const QString& folder) : m_folder(folder) {}

QString NewsFiles::downloadPath() const
{
    return QDir(m_folder).filePath(QLatin1String(kDownloadName));
}

QString NewsFiles::latestPath() const
{
    return QDir(m_folder).filePath(QLatin1String(kLatestName));
}

QString NewsFiles::notReadPath() const
{
    return QDir(m_folder).filePath(QLatin1String(kNotReadName));
}

bool NewsFiles::hasUnreadNews() const
{
    return QFile::exists(notReadPath());
}

bool NewsFiles::mark()
{
    QFile f(notReadPath());
    // Opening WriteOnly creates the marker empty or truncates it, and the QFile closes on return,
    // so the mark is only the file's presence.
    return f.open(QIODevice::WriteOnly);
}

bool NewsFiles::checkNews()
{
    const QByteArray page = readPage(downloadPath());
    if (page.size() >= 2) {
        const bool haveLatest = QFile::exists(latestPath());
        // With no kept file the page is stored without a read; otherwise a byte-for-byte
        // difference decides, so an identical download leaves the marker as it was.
        if (!haveLatest || readPage(latestPath()) != page) {
            // Kept only when written whole; the mark follows the page.
            if (writeFileAtomically(latestPath(), page))
                mark();
        }
    }
    // The download is removed whether or not it was kept, so a refused or one-byte download is not
    // examined again.
    QFile::remove(downloadPath());
    return hasUnreadNews();
}

bool NewsFiles::markRead()
{
    // A marker that is already absent counts as success.
    return !QFile::exists(notReadPath()) || QFile::remove(notReadPath());
}

QString NewsFiles::latestPage() const
{
    const QByteArray page = readPage(latestPath());
    if (page.size() <= 1)
        return QString();
    const int nul = page.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? page : page.left(nul));
}
