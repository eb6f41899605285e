#pragma once
// Clock check against public time servers: a minimal SNTP client over UDP and
// the drift that time-based passwords subtract.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>

// Stands for a failed drift measurement.
constexpr int kDriftFailed = -32768;

// Where the queries go. The program uses defaultNtpServers(); tests point
// every entry at a responder on 127.0.0.1.
struct NtpServers
{
    QByteArray hosts[4];          // a random one is asked when no host is given
    QByteArray secondAttemptHost; // asked when the first attempt fails
    QByteArray fallbackAddress;   // dotted IPv4, asked when a name does not resolve or a reply is short
    quint16 port = 123;
    int timeoutMs = 500; // per send and per receive
    // Local Unix time in seconds; the system clock when unset.
    std::function<qint64()> localClock;
};

NtpServers defaultNtpServers();

// Server time as Unix seconds, or 0 on any failure: no reply, a short reply, or
// one that is not a synchronised server's answer to this request (mode other
// than server, leap indicator 3, stratum 0 or above 15, transmit time zero).
// Replies that do not echo the request's random transmit time-stamp as their
// origin are ignored. A null host picks one of the four built-in servers at random.
quint32 ntpGetTime(const char* host);
quint32 ntpGetTime(const char* host, const NtpServers& servers);

// Local Unix seconds minus the server's, or kDriftFailed. The host is cut to
// 256 characters; empty text asks a random built-in server.
int measureTimeDrift(const QString& host);
int measureTimeDrift(const QString& host, const NtpServers& servers);

// Where the last good measurement is kept (the settings keys lasttimedrift and lastdriftcheck).
class TimeDriftStore
{
public:
    virtual ~TimeDriftStore() = default;
    virtual int lastTimeDrift() const = 0;
    // "yyyyMMddHHmmss", UTC.
    virtual QString lastDriftCheck() const = 0;
    virtual void storeTimeDrift(int drift, const QString& checkTime) = 0;
    // When a due check last failed ("yyyyMMddHHmmss", UTC), so that a computer
    // offline is not asked again at every password. Stores that do not keep it
    // retry every time.
    virtual QString lastDriftFailure() const { return QString(); }
    virtual void storeDriftFailure(const QString& failureTime) { Q_UNUSED(failureTime) }
};

// Keeps the values in the per-user platform settings (organisation "Varnholt", application "KIVO").
class PlatformTimeDriftStore : public TimeDriftStore
{
public:
    int lastTimeDrift() const override;
    QString lastDriftCheck() const override;
    void storeTimeDrift(int drift, const QString& checkTime) override;
    QString lastDriftFailure() const override;
    void storeDriftFailure(const QString& failureTime) override;
};

// Measures the drift (host empty: a random built-in server), trying the second
// host once on failure. On success stores the drift and the UTC time taken just
// before the measurement and returns true; on failure the store is untouched.
bool checkTimeDrift(const QString& host, TimeDriftStore& store);
bool checkTimeDrift(const QString& host, TimeDriftStore& store, const NtpServers& servers);
