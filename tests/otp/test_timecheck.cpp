// Time check against a scripted SNTP responder on 127.0.0.1.

#include <QElapsedTimer>
#include <QMutex>
#include <QStandardPaths>
#include <QtTest>
#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

#include "otp/timecheck.h"

namespace {

// Added to a Unix time to get NTP seconds; the responder sends the sum as the big-endian seconds
// of the transmit time-stamp, and ntpGetTime is expected to subtract it back out.
constexpr quint32 kNtpToUnix = 2208988800u;

// What the responder does with one request.
struct Reply
{
    // Answer replies from the bound socket; Silent sends nothing, so the client's receive times
    // out; AnswerFromOtherPort replies from a second socket with a different source port.
    enum Kind { Answer, Silent, AnswerFromOtherPort } kind = Answer;
    // Below 48 the reply is cut short; above 48 it is padded with zeros.
    int length = 48;
    int stratum = 2;
    quint32 unixTime = 1700000000u;
    // Mode 4 and leap 0 make an acceptable answer; rows change them to build replies that must be
    // refused.
    int mode = 4;
    int leap = 0;
    // Copies the request's transmit stamp (bytes 40-47) into the reply's origin field (bytes
    // 24-31), which the client must see before it accepts the reply.
    bool echoOrigin = true;
    bool zeroTransmit = false;
};

// Serves a script of Reply values over UDP on the loopback address from its own thread, one per
// request in arrival order, and records every request; once the script is used up, it stays
// silent.
class NtpResponder
{
public:
    explicit NtpResponder(const QList<Reply>& script) : m_script(script)
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        m_other = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        std::memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        // The memset leaves sin_port at 0, so the system picks a free port for each socket and the
        // two ports differ; the first socket's port is read back for the client.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::bind(m_other, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        // A 20 ms receive timeout wakes the loop regularly to check m_stop, so the destructor's
        // join cannot hang on a quiet socket.
        timeval tv{0, 20000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        m_thread = std::thread([this] { run(); });
    }
    ~NtpResponder()
    {
        // The thread is joined before the sockets close, so run never touches a closed descriptor.
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
        ::close(m_other);
    }
    quint16 port() const { return m_port; }
    // Returns a copy taken under the mutex, since the responder thread appends while the test
    // reads.
    QList<QByteArray> requests()
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void run()
    {
        while (!m_stop) {
            unsigned char buf[1024];
            sockaddr_in from;
            socklen_t fromLen = sizeof from;
            const ssize_t n = ::recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
            if (n < 0)
                continue;
            Reply r;
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(QByteArray(reinterpret_cast<char*>(buf), static_cast<int>(n)));
                // Every received datagram is recorded even when it gets no answer, so tests can
                // count retries.
                r = m_script.isEmpty() ? Reply{Reply::Silent} : m_script.takeFirst();
            }
            if (r.kind == Reply::Silent)
                continue;
            QByteArray out(qMax(r.length, 48), '\0');
            // Leap goes in the top two bits, version 3 in the next three and mode in the low
            // three.
            out[0] = static_cast<char>((r.leap << 6) | (3 << 3) | r.mode); // version 3
            out[1] = static_cast<char>(r.stratum);
            // Only a request of at least 48 bytes has a transmit stamp to echo.
            if (r.echoOrigin && n >= 48)
                std::memcpy(out.data() + 24, buf + 40, 8);
            const quint32 ntp = r.zeroTransmit ? 0u : r.unixTime + kNtpToUnix;
            out[40] = static_cast<char>(ntp >> 24);
            out[41] = static_cast<char>(ntp >> 16);
            out[42] = static_cast<char>(ntp >> 8);
            out[43] = static_cast<char>(ntp);
            out.truncate(r.length);
            // Either way the reply goes to the sender's address; AnswerFromOtherPort changes only
            // the source port.
            const int fd = r.kind == Reply::AnswerFromOtherPort ? m_other : m_fd;
            ::sendto(fd, out.constData(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
        }
    }

    int m_fd = -1;
    int m_other = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    QMutex m_mutex;
    QList<Reply> m_script;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};

NtpServers localServers(quint16 port, qint64 localNow = 1700000090)
{
    NtpServers s;
    for (auto& h : s.hosts)
        h = QByteArrayLiteral("127.0.0.1");
    s.secondAttemptHost = QByteArrayLiteral("127.0.0.1");
    s.fallbackAddress = QByteArrayLiteral("127.0.0.1");
    s.port = port;
    s.localClock = [localNow] { return localNow; };
    return s;
}

// An in-memory store that counts writes; the starting drift of 7 and the old stamp let failure
// tests prove that nothing was overwritten.
class MemoryStore : public TimeDriftStore
{
public:
    int lastTimeDrift() const override { return drift; }
    QString lastDriftCheck() const override { return checked; }
    void storeTimeDrift(int d, const QString& t) override
    {
        drift = d;
        checked = t;
        ++stores;
    }
    int drift = 7;
    QString checked = QStringLiteral("20200101000000");
    int stores = 0;
};

Reply answer(int length = 48, int stratum = 2, quint32 t = 1700000000u)
{
    Reply r;
    r.length = length;
    r.stratum = stratum;
    r.unixTime = t;
    return r;
}

Reply silent()
{
    Reply r;
    r.kind = Reply::Silent;
    return r;
}

// A full answer with one thing wrong.
Reply bad(void (*spoil)(Reply&))
{
    Reply r;
    spoil(r);
    return r;
}

Reply fromOtherPort()
{
    Reply r;
    r.kind = Reply::AnswerFromOtherPort;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(QList<Reply>)

class TestTimeCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void replies_data();
    void replies();
    void requestIsAClientPacket();
    void hostChoice_data();
    void hostChoice();
    void driftIsLocalMinusServer();
    void checkStoresDriftAndTime();
    void checkTriesTheSecondHost();
    void checkFailureKeepsStoredValues();
    void platformStoreRoundTrip();
    void defaultServersArePublicNames();
};

// Each row gives a script, the time ntpGetTime must return (0 when refused) and the number of
// requests the responder must see. A short, silent, other-port or unechoed reply leads to a second
// request. Stratum 0 or 16 and above, a wrong mode, leap 3 or a zero transmit time end the call
// after one request.
void TestTimeCheck::replies_data()
{
    QTest::addColumn<QList<Reply>>("script");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<int>("requests");
    const quint32 t = 1700000000u;
    QTest::newRow("48 bytes") << QList<Reply>{answer(48)} << t << 1;
    QTest::newRow("68 bytes") << QList<Reply>{answer(68)} << t << 1;
    QTest::newRow("stratum 0") << QList<Reply>{answer(48, 0)} << 0u << 1;
    QTest::newRow("47 bytes, then good") << QList<Reply>{answer(47), answer(48)} << t << 2;
    QTest::newRow("47 bytes twice") << QList<Reply>{answer(47), answer(47)} << 0u << 2;
    QTest::newRow("silence, then good") << QList<Reply>{silent(), answer(48)} << t << 2;
    QTest::newRow("silence twice") << QList<Reply>{silent(), silent()} << 0u << 2;
    QTest::newRow("47 bytes, then stratum 0") << QList<Reply>{answer(47), answer(48, 0)} << 0u << 2;
    QTest::newRow("answer from another port ignored") << QList<Reply>{fromOtherPort(), fromOtherPort()} << 0u << 2;
    QTest::newRow("answer from another port, then good") << QList<Reply>{fromOtherPort(), answer(48)} << t << 2;
    QTest::newRow("stratum 15") << QList<Reply>{answer(48, 15)} << t << 1;
    QTest::newRow("stratum 16") << QList<Reply>{answer(48, 16)} << 0u << 1;
    QTest::newRow("stratum 255") << QList<Reply>{answer(48, 255)} << 0u << 1;
    QTest::newRow("mode 1") << QList<Reply>{bad([](Reply& r) { r.mode = 1; })} << 0u << 1;
    QTest::newRow("mode 3 (a client's request)") << QList<Reply>{bad([](Reply& r) { r.mode = 3; })} << 0u << 1;
    QTest::newRow("mode 5 (broadcast)") << QList<Reply>{bad([](Reply& r) { r.mode = 5; })} << 0u << 1;
    QTest::newRow("leap indicator 3") << QList<Reply>{bad([](Reply& r) { r.leap = 3; })} << 0u << 1;
    QTest::newRow("leap indicator 1") << QList<Reply>{bad([](Reply& r) { r.leap = 1; })} << t << 1;
    QTest::newRow("transmit time zero") << QList<Reply>{bad([](Reply& r) { r.zeroTransmit = true; })} << 0u << 1;
    QTest::newRow("origin not echoed") << QList<Reply>{bad([](Reply& r) { r.echoOrigin = false; }),
                                                       bad([](Reply& r) { r.echoOrigin = false; })}
                                       << 0u << 2;
    QTest::newRow("origin not echoed, then good")
        << QList<Reply>{bad([](Reply& r) { r.echoOrigin = false; }), answer(48)} << t << 2;
}

void TestTimeCheck::replies()
{
    QFETCH(QList<Reply>, script);
    QFETCH(quint32, expected);
    QFETCH(int, requests);
    NtpResponder responder(script);
    QElapsedTimer timer;
    timer.start();
    // A good answer carries 1700000000 + kNtpToUnix, and the Unix value 1700000000 is what comes
    // back.
    QCOMPARE(ntpGetTime("127.0.0.1", localServers(responder.port())), expected);
    // Two receives of 500 ms at most.
    QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(responder.requests().size(), requests);
}

void TestTimeCheck::requestIsAClientPacket()
{
    NtpResponder responder({answer(), answer()});
    QVERIFY(ntpGetTime("127.0.0.1", localServers(responder.port())) != 0);
    QVERIFY(ntpGetTime("127.0.0.1", localServers(responder.port())) != 0);
    const QList<QByteArray> requests = responder.requests();
    QCOMPARE(requests.size(), 2);
    for (const QByteArray& request : requests) {
        QCOMPARE(request.size(), 48);
        // 0x1B is leap 0, version 3 and mode 3 in the bit layout the responder uses, the mode that
        // replies_data marks as a client's.
        QCOMPARE(request.at(0), char(0x1B));
        QCOMPARE(request.mid(1, 39), QByteArray(39, '\0'));
    }
    // The transmit time-stamp is random, so no two requests can be answered by one forged reply.
    QVERIFY(requests.at(0).mid(40) != QByteArray(8, '\0'));
    QVERIFY(requests.at(0).mid(40) != requests.at(1).mid(40));
}

void TestTimeCheck::hostChoice_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("fallback");
    QTest::addColumn<bool>("answered");
    // 127.0.0.2 has no responder, so only the named address can answer.
    QTest::newRow("numeric host") << QByteArray("127.0.0.1") << QByteArray("127.0.0.2") << true;
    QTest::newRow("resolved name") << QByteArray("localhost") << QByteArray("127.0.0.2") << true;
    // A one-character host is sent to fallbackAddress instead; a null host uses a built-in host,
    // which localServers points at 127.0.0.1.
    QTest::newRow("one character goes to the fallback") << QByteArray("x") << QByteArray("127.0.0.1") << true;
    QTest::newRow("one character, dead fallback") << QByteArray("x") << QByteArray("127.0.0.2") << false;
    QTest::newRow("no host: a built-in server") << QByteArray() << QByteArray("127.0.0.2") << true;
}

void TestTimeCheck::hostChoice()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, fallback);
    QFETCH(bool, answered);
    NtpResponder responder({answer(), answer()});
    NtpServers servers = localServers(responder.port());
    servers.fallbackAddress = fallback;
    // A null QByteArray is passed as nullptr to reach the no-host path.
    const quint32 t = ntpGetTime(host.isNull() ? nullptr : host.constData(), servers);
    QCOMPARE(t != 0, answered);
}

// 90 = 1700000090 - 1700000000 and -45 = 1699999955 - 1700000000; an empty name uses the built-in
// hosts, and a stratum-0 refusal gives kDriftFailed.
void TestTimeCheck::driftIsLocalMinusServer()
{
    {
        NtpResponder responder({answer(48, 2, 1700000000u)});
        QCOMPARE(measureTimeDrift(QStringLiteral("127.0.0.1"), localServers(responder.port(), 1700000090)), 90);
    }
    {
        NtpResponder responder({answer(48, 2, 1700000000u)});
        QCOMPARE(measureTimeDrift(QString(), localServers(responder.port(), 1699999955)), -45);
    }
    {
        NtpResponder responder({answer(48, 0)});
        QCOMPARE(measureTimeDrift(QStringLiteral("127.0.0.1"), localServers(responder.port())), kDriftFailed);
    }
}

void TestTimeCheck::checkStoresDriftAndTime()
{
    NtpResponder responder({answer(48, 2, 1700000000u)});
    MemoryStore store;
    QVERIFY(checkTimeDrift(QString(), store, localServers(responder.port(), 1700000090)));
    QCOMPARE(store.stores, 1);
    QCOMPARE(store.drift, 90);
    // The stamp is the local clock reading, 1700000090, formatted in UTC as yyyyMMddHHmmss, not
    // the server's time.
    QCOMPARE(store.checked, QDateTime::fromSecsSinceEpoch(1700000090, Qt::UTC).toString("yyyyMMddHHmmss"));
}

void TestTimeCheck::checkTriesTheSecondHost()
{
    // The first attempt meets stratum 0 (no fallback retry for that); the second host answers.
    NtpResponder responder({answer(48, 0), answer(48, 2, 1700000100u)});
    MemoryStore store;
    NtpServers servers = localServers(responder.port(), 1700000090);
    servers.secondAttemptHost = QByteArrayLiteral("localhost");
    QVERIFY(checkTimeDrift(QStringLiteral("127.0.0.1"), store, servers));
    // 1700000090 - 1700000100 = -10, from the second host's answer; two requests in all means one
    // per attempt.
    QCOMPARE(store.drift, -10);
    QCOMPARE(responder.requests().size(), 2);
}

void TestTimeCheck::checkFailureKeepsStoredValues()
{
    NtpResponder responder({});
    MemoryStore store;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!checkTimeDrift(QString(), store, localServers(responder.port())));
    // Two attempts of two 500 ms receives each.
    QVERIFY2(timer.elapsed() < 2800, qPrintable(QString::number(timer.elapsed())));
    // The empty script leaves every receive silent, and the store keeps its starting values.
    QCOMPARE(responder.requests().size(), 4);
    QCOMPARE(store.stores, 0);
    QCOMPARE(store.drift, 7);
    QCOMPARE(store.checked, QStringLiteral("20200101000000"));
}

// A second instance reads back what the first stored, so the values outlive a single object.
void TestTimeCheck::platformStoreRoundTrip()
{
    PlatformTimeDriftStore store;
    store.storeTimeDrift(-33, QStringLiteral("20240102030405"));
    PlatformTimeDriftStore again;
    QCOMPARE(again.lastTimeDrift(), -33);
    QCOMPARE(again.lastDriftCheck(), QStringLiteral("20240102030405"));
}

// Hosts must be names of at least two characters without spaces, since one-character hosts go to
// the fallback, and the fallback must parse as a dotted IPv4 address.
void TestTimeCheck::defaultServersArePublicNames()
{
    const NtpServers s = defaultNtpServers();
    QCOMPARE(s.port, quint16(123));
    QCOMPARE(s.timeoutMs, 500);
    for (const QByteArray& h : s.hosts)
        QVERIFY(h.size() >= 2 && !h.contains(' '));
    QVERIFY(!s.secondAttemptHost.isEmpty());
    sockaddr_in a;
    QCOMPARE(::inet_pton(AF_INET, s.fallbackAddress.constData(), &a.sin_addr), 1);
}

QTEST_GUILESS_MAIN(TestTimeCheck)
#include "test_timecheck.moc"
