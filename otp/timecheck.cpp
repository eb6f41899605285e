/*
 * Queries a time server with one SNTP client exchange over UDP and turns the answer into the clock
 * drift that time-based passwords use. ntpGetTime picks and resolves a host, binds an ephemeral
 * UDP socket, and sends one 48-byte request with a random transmit time-stamp. It filters incoming
 * datagrams through receiveReply and replyUsable before reading the server's seconds.
 * measureTimeDrift subtracts those seconds from the local clock, and checkTimeDrift tries a second
 * host and hands a good result to a TimeDriftStore, which PlatformTimeDriftStore keeps in per-user
 * QSettings. Failures surface as a zero time or kDriftFailed, never as exceptions.
 */
#include "otp/timecheck.h"

#include "crypto/randombytes.h"

#include <QSettings>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Host text is copied up to kHostSlot - 1 bytes, and only names of 2 to kHostSlot bytes are
// resolved.
constexpr int kHostSlot = 1024;
// An SNTP header is 48 bytes; the origin time-stamp starts at byte 24 and the transmit time-stamp
// at byte 40, each 8 bytes with the whole seconds in the first 4.
constexpr int kPacketSize = 48;
// Seconds between the start of the NTP era and the Unix epoch; subtracting it turns NTP seconds
// into Unix seconds.
constexpr quint32 kNtpToUnix = 2208988800u;
constexpr int kOriginOffset = 24;
constexpr int kTransmitOffset = 40;

// Closes the socket on every path out.
class UdpSocket
{
public:
    // m_fd is -1 when socket() fails; callers check fd(), and the destructor then does nothing.
    UdpSocket() : m_fd(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~UdpSocket()
    {
        if (m_fd >= 0) {
            ::shutdown(m_fd, SHUT_RDWR);
            ::close(m_fd);
        }
    }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Splits milliseconds into a timeval, so 1500 gives 1 second and 500000 microseconds; false when
// setsockopt rejects the option.
bool setTimeout(int fd, int option, int ms)
{
    timeval tv;
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return ::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv) == 0;
}

// First IPv4 address of the name as dotted text, or empty text.
QByteArray resolveIPv4(const QByteArray& host)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host.constData(), nullptr, &hints, &res) != 0 || !res)
        return QByteArray();
    QByteArray text;
    for (addrinfo* p = res; p; p = p->ai_next) {
        if (p->ai_family != AF_INET || !p->ai_addr)
            continue;
        char buf[32];
        const auto* sin = reinterpret_cast<const sockaddr_in*>(p->ai_addr);
        if (::inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf))
            text = QByteArray(buf);
        // Only the first IPv4 entry is considered; if inet_ntop fails on it, the loop still stops
        // and the text stays empty.
        break;
    }
    ::freeaddrinfo(res);
    return text;
}

// Zeroes the address and stores the port in network order; false when dotted is not valid
// dotted-quad text, which ntpGetTime treats as failure.
bool makeAddress(const QByteArray& dotted, quint16 port, sockaddr_in* addr)
{
    std::memset(addr, 0, sizeof *addr);
    addr->sin_family = AF_INET;
    addr->sin_port = htons(port);
    return ::inet_pton(AF_INET, dotted.constData(), &addr->sin_addr) == 1;
}

// Sends a client request whose transmit time-stamp is random; a genuine reply
// echoes it as its origin time-stamp, which a forged or stale datagram cannot.
bool sendRequest(int fd, const sockaddr_in& to, unsigned char nonce[8])
{
    unsigned char request[kPacketSize];
    std::memset(request, 0, sizeof request);
    request[0] = 0x1B; // leap indicator 0, version 3, mode 3 (client)
    const QByteArray origin = randomBytes(8);
    if (origin.size() != 8)
        return false;
    std::memcpy(request + kTransmitOffset, origin.constData(), 8);
    // The nonce is what receiveReply later compares with a reply's origin time-stamp; each call
    // overwrites it, so a resend makes replies to the earlier request unacceptable.
    std::memcpy(nonce, request + kTransmitOffset, 8);
    const ssize_t n = ::sendto(fd, request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return n == static_cast<ssize_t>(sizeof request);
}

// Receives one reply from the address the request went to, waiting at most
// timeoutMs in all; datagrams from anyone else, and replies that do not echo
// our transmit time-stamp, are dropped. Returns the length of the reply, or -1.
ssize_t receiveReply(int fd, const sockaddr_in& from, const unsigned char nonce[8], unsigned char* buf, size_t size,
                     int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The remaining time is recomputed on every pass, so dropped datagrams and EINTR retries
        // never stretch the total wait past timeoutMs.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return -1;
        setTimeout(fd, SO_RCVTIMEO, static_cast<int>(left));
        sockaddr_in sender;
        socklen_t senderLen = sizeof sender;
        const ssize_t n = ::recvfrom(fd, buf, size, 0, reinterpret_cast<sockaddr*>(&sender), &senderLen);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Only a datagram from exactly the queried address and port counts; anything else is read
        // and discarded.
        if (senderLen < sizeof sender || sender.sin_family != AF_INET ||
            sender.sin_addr.s_addr != from.sin_addr.s_addr || sender.sin_port != from.sin_port)
            continue;
        // A short reply is returned as such (the caller retries); a full one must be ours.
        if (n >= kPacketSize && std::memcmp(buf + kOriginOffset, nonce, 8) != 0)
            continue;
        return n;
    }
}

// The reply is from a synchronised server answering in server mode.
bool replyUsable(const unsigned char* reply)
{
    // Byte 0 packs the leap indicator in its top two bits, the version, and the mode in its low
    // three bits; for example 0x24 gives leap 0 and mode 4.
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 0x07;
    const int stratum = reply[1];
    if (mode != 4 || leap == 3) // leap indicator 3: the server's clock is not synchronised
        return false;
    if (stratum == 0 || stratum > 15) // 0: kiss-o'-death; 16 and up: unsynchronised or reserved
        return false;
    // Only the whole-seconds half of the transmit time-stamp is tested, because that is all
    // ntpGetTime reads.
    for (int i = kTransmitOffset; i < kTransmitOffset + 4; ++i)
        if (reply[i] != 0)
            return true;
    return false; // a transmit time of zero carries no time
}

qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

// Four host names for random choice, a separate host for checkTimeDrift's second attempt, and a
// literal address that needs no name lookup.
NtpServers defaultNtpServers()
{
    NtpServers s;
    s.hosts[0] = QByteArrayLiteral("0.pool.ntp.org");
    s.hosts[1] = QByteArrayLiteral("1.pool.ntp.org");
    s.hosts[2] = QByteArrayLiteral("2.pool.ntp.org");
    s.hosts[3] = QByteArrayLiteral("3.pool.ntp.org");
    s.secondAttemptHost = QByteArrayLiteral("time.nist.gov");
    s.fallbackAddress = QByteArrayLiteral("162.159.200.1"); // time.cloudflare.com
    s.port = 123;
    s.timeoutMs = 500;
    return s;
}

quint32 ntpGetTime(const char* host)
{
    return ntpGetTime(host, defaultNtpServers());
}

quint32 ntpGetTime(const char* host, const NtpServers& servers)
{
    QByteArray name;
    // With no host, one of the four configured hosts is chosen at random; otherwise the text ends
    // at its first zero byte or after kHostSlot - 1 bytes.
    if (!host)
        name = servers.hosts[randomBelow(4)];
    else
        name = QByteArray(host, static_cast<int>(qstrnlen(host, kHostSlot - 1)));

    QByteArray address;
    if (name.size() >= 2 && name.size() <= kHostSlot)
        address = resolveIPv4(name);
    // Seven characters is the shortest dotted IPv4 text, so anything shorter means resolution
    // failed and the fallback address is asked instead.
    if (address.size() < 7)
        address = servers.fallbackAddress;

    sockaddr_in fallback;
    // The fallback is parsed up front; when it is not valid dotted text, every retry path below
    // gives up instead of switching peers.
    const bool haveFallback = makeAddress(servers.fallbackAddress, servers.port, &fallback);
    sockaddr_in target;
    if (!makeAddress(address, servers.port, &target))
        return 0;

    UdpSocket sock;
    if (sock.fd() < 0)
        return 0;
    // Binding to any interface with port 0 lets the system choose an ephemeral local port.
    sockaddr_in local;
    std::memset(&local, 0, sizeof local);
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    if (::bind(sock.fd(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return 0;
    if (!setTimeout(sock.fd(), SO_SNDTIMEO, servers.timeoutMs) ||
        !setTimeout(sock.fd(), SO_RCVTIMEO, servers.timeoutMs))
        return 0;

    sockaddr_in peer = target;
    unsigned char nonce[8];
    // A failed send to the chosen server moves straight to the fallback, and the new request
    // refills the same nonce buffer.
    if (!sendRequest(sock.fd(), peer, nonce)) {
        if (!haveFallback)
            return 0;
        peer = fallback;
        if (!sendRequest(sock.fd(), peer, nonce))
            return 0;
    }

    unsigned char reply[1024];
    ssize_t n = receiveReply(sock.fd(), peer, nonce, reply, sizeof reply, servers.timeoutMs);
    // No reply, or a short one, triggers exactly one fresh request to the fallback, even when the
    // first peer already was the fallback.
    if (n < kPacketSize) {
        if (!haveFallback)
            return 0;
        peer = fallback;
        if (!sendRequest(sock.fd(), peer, nonce))
            return 0;
        n = receiveReply(sock.fd(), peer, nonce, reply, sizeof reply, servers.timeoutMs);
        if (n < kPacketSize)
            return 0;
    }

    // A full-length reply that fails replyUsable is not retried; the whole query returns 0.
    if (!replyUsable(reply))
        return 0;
    // The transmit seconds are read big-endian from bytes 40 to 43.
    const quint32 seconds = (static_cast<quint32>(reply[40]) << 24) | (static_cast<quint32>(reply[41]) << 16) |
                            (static_cast<quint32>(reply[42]) << 8) | static_cast<quint32>(reply[43]);
    return seconds - kNtpToUnix;
}

int measureTimeDrift(const QString& host)
{
    return measureTimeDrift(host, defaultNtpServers());
}

int measureTimeDrift(const QString& host, const NtpServers& servers)
{
    // The local time is read before the network round trip, so the measured drift also contains
    // the time the query took.
    const qint64 local = servers.localClock ? servers.localClock() : systemClock();
    if (local <= 0)
        return kDriftFailed;
    const QByteArray name = host.left(256).toUtf8();
    const quint32 server = ntpGetTime(name.isEmpty() ? nullptr : name.constData(), servers);
    if (server == 0)
        return kDriftFailed;
    // Positive when the local clock is ahead: a local time of 1000 and a server time of 990 give a
    // drift of 10.
    const qint64 drift = local - static_cast<qint64>(server);
    // A drift beyond the 32-bit range is no measurement we could use.
    if (drift < INT32_MIN || drift > INT32_MAX)
        return kDriftFailed;
    return static_cast<int>(drift);
}

bool checkTimeDrift(const QString& host, TimeDriftStore& store)
{
    return checkTimeDrift(host, store, defaultNtpServers());
}

bool checkTimeDrift(const QString& host, TimeDriftStore& store, const NtpServers& servers)
{
    // The check time is taken before measuring, from the injected clock when one is set, and is
    // later stored as 14 digits.
    const QDateTime started = servers.localClock ? QDateTime::fromSecsSinceEpoch(servers.localClock(), Qt::UTC)
                                                 : QDateTime::currentDateTimeUtc();
    int drift = measureTimeDrift(host, servers);
    // The second attempt asks secondAttemptHost; when that is empty, measureTimeDrift picks a
    // random configured host instead.
    if (drift == kDriftFailed)
        drift = measureTimeDrift(QString::fromUtf8(servers.secondAttemptHost), servers);
    if (drift == kDriftFailed)
        return false;
    store.storeTimeDrift(drift, started.toString(QStringLiteral("yyyyMMddHHmmss")));
    return true;
}

int PlatformTimeDriftStore::lastTimeDrift() const
{
    // Each accessor opens its own per-user QSettings object; a drift that was never stored reads
    // as 0.
    const QSettings s(QSettings::UserScope, QStringLiteral("Varnholt"), QStringLiteral("KIVO"));
    return s.value(QStringLiteral("lasttimedrift"), 0).toInt();
}

QString PlatformTimeDriftStore::lastDriftCheck() const
{
    const QSettings s(QSettings::UserScope, QStringLiteral("Varnholt"), QStringLiteral("KIVO"));
    return s.value(QStringLiteral("lastdriftcheck")).toString();
}

void PlatformTimeDriftStore::storeTimeDrift(int drift, const QString& checkTime)
{
    QSettings s(QSettings::UserScope, QStringLiteral("Varnholt"), QStringLiteral("KIVO"));
    // The drift is written as text and read back with toInt.
    s.setValue(QStringLiteral("lasttimedrift"), QString::number(drift));
    s.setValue(QStringLiteral("lastdriftcheck"), checkTime);
}

QString PlatformTimeDriftStore::lastDriftFailure() const
{
    const QSettings s(QSettings::UserScope, QStringLiteral("Varnholt"), QStringLiteral("KIVO"));
    return s.value(QStringLiteral("lastdriftfailure")).toString();
}

void PlatformTimeDriftStore::storeDriftFailure(const QString& failureTime)
{
    QSettings s(QSettings::UserScope, QStringLiteral("Varnholt"), QStringLiteral("KIVO"));
    s.setValue(QStringLiteral("lastdriftfailure"), failureTime);
}
