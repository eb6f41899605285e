#pragma once
// The sync log "kvosync.log" in the vault folder: one line per step error, failure
// and result. Above 16384 bytes it moves to "kvosync.log.1" before the next line.

#include <QDateTime>
#include <QString>

#include <functional>

inline const char* const kSyncLogFileName = "kvosync.log";

class SyncLog
{
public:
    static constexpr qint64 kRotateAbove = 16384;

    void setFolder(const QString& folder) { m_folder = folder; }
    // The fields that open every line.
    void setIdentity(const QString& appId, const QString& trid, const QString& version, const QString& platform);
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QString path() const;
    // Appends "appid|trid|version|platform|UTC time|text"; a log that cannot be
    // written drops the line silently. Line breaks in text become spaces.
    void write(const QString& text) const;

private:
    QString m_folder;
    QString m_appId;
    QString m_trid;
    QString m_version;
    QString m_platform;
    std::function<QDateTime()> m_clock;
};
