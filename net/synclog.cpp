/*
 * Appends one pipe-separated line per call to the sync log in the set folder, led by the identity
 * fields and a UTC time. Before writing, write rotates: a log above kRotateAbove bytes replaces
 * the single .1 file, so at most two files exist. Until setFolder is given a folder, path() is
 * empty and write does nothing. The identity fields stay empty until setIdentity is called.
 */
#include "net/synclog.h"

#include <QDir>
#include <QFile>

void SyncLog::setIdentity(const QString& appId, const QString& trid, const QString& version, const QString& platform)
{
    m_appId = appId;
    m_trid = trid;
    m_version = version;
    m_platform = platform;
}

QString SyncLog::path() const
{
    if (m_folder.isEmpty())
        return QString();
    return QDir(m_folder).filePath(QLatin1String(kSyncLogFileName));
}

void SyncLog::write(const QString& text) const
{
    const QString logPath = path();
    if (logPath.isEmpty())
        return;
    const QString rotated = logPath + QStringLiteral(".1");
    // A missing log has size 0 and is never rotated.
    if (QFileInfo(logPath).size() > kRotateAbove) {
        QFile::remove(rotated);
        QFile::rename(logPath, rotated);
    }
    QFile file(logPath);
    const bool fresh = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || !file.isWritable())
        return;
    // Only a file this call created gets owner-only permissions; an existing log keeps its own.
    if (fresh)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A set clock replaces the system time, so the time field can be fixed from outside.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // A server's message could otherwise forge further log lines.
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString line = m_appId + QLatin1Char('|') + m_trid + QLatin1Char('|') + m_version + QLatin1Char('|') +
                         m_platform + QLatin1Char('|') + now.toUTC().toString(Qt::ISODate) + QLatin1Char('|') +
                         oneLine + QLatin1Char('\n');
    file.write(line.toUtf8());
    file.close();
}
