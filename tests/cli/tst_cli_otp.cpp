// End-to-end tests of the authenticator commands of kivo-cli (otp, import-code):
// real processes on temporary vaults, passwords on standard input, and a local
// SNTP responder in place of the time servers.

#include "clitestbase.h"
#include "crypto/cryptobytes.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Every run gets this master password as its first input line, unless a test passes its own input.
const QString kPassword = QStringLiteral("Orchard-Lamp-42!");
// RFC 4226 Appendix D: the secret "12345678901234567890".
const QString kRfcBase32 = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");
// The same test secret in hex, the form passed to oathtool and into the enrollment plain text's
// SEE entry. The oathtool comparisons only agree if it names the same key as kRfcBase32.
const QString kRfcHex = QStringLiteral("3132333435363738393031323334353637383930");
// Passed through code32Decode before hashing, both by this test's encoder and, in the enrollment
// rows, on the second input line.
const QString kEnrollmentPassword = QStringLiteral("KVZ7TEST9QR");

// The label is "issuer:user" and no issuer parameter is added. The chained arg() calls fill %1 to
// %3 first, then %4 with the counter, then %5 with the digits. For example, hotpUri("Bank", "ann",
// 0) ends in "counter=0&digits=6".
QString hotpUri(const QString& issuer, const QString& user, int counter, int digits = 6)
{
    return QStringLiteral("otpauth://hotp/%1:%2?secret=%3&counter=%4&digits=%5")
        .arg(issuer, user, kRfcBase32)
        .arg(counter)
        .arg(digits);
}

// The issuer appears twice, in the label and as the issuer parameter (%1 used twice). No period or
// algorithm is given, so the URI asks for the defaults.
QString totpUri(const QString& issuer, const QString& user, int digits = 6)
{
    return QStringLiteral("otpauth://totp/%1:%2?secret=%3&issuer=%1&digits=%4")
        .arg(issuer, user, kRfcBase32)
        .arg(digits);
}

// "SQ:0200;" + Base64(encrypted plain || encrypted digest of the plain).
QString enrollmentCode(const QByteArray& plain, const QString& password)
{
    // The key is the SHA-256 of the decoded enrollment password. The plain text and its SHA-256
    // digest are each encrypted with that key and concatenated, in that order. The key buffer is
    // then passed to wipeBytes().
    QByteArray key = sha256Bytes(code32Decode(password));
    const QByteArray blob = encryptBytes(plain, key) + encryptBytes(sha256Bytes(plain), key);
    wipeBytes(key);
    return QStringLiteral("SQ:0200;") + QString::fromLatin1(blob.toBase64());
}

// The card files of a folder with their bytes, to show that no card changed.
// (A login rewrites the pre-flight file, so the other files do change.)
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Only *.crd files are compared, so other files a login rewrites cannot make an unchanged
    // vault look changed.
    for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.crd")}, QDir::Files)) {
        QFile f(fi.filePath());
        if (f.open(QIODevice::ReadOnly))
            files.insert(fi.fileName(), f.readAll());
    }
    return files;
}

// Every file under root with its bytes (symbolic links and folders by name), to show
// that a run changed nothing there.
QMap<QString, QByteArray> treeSnapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included, and subfolders are walked. A folder is recorded as
    // "<dir>", while a symbolic link or an unreadable file is recorded with empty content.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi = it.fileInfo();
        QByteArray content = fi.isDir() ? QByteArray("<dir>") : QByteArray();
        QFile f(path);
        if (fi.isFile() && f.open(QIODevice::ReadOnly))
            content = f.readAll();
        // Keys are relative to root, so two snapshots of the same folder compare equal regardless
        // of its absolute path.
        files.insert(QDir(root).relativeFilePath(path), content);
    }
    return files;
}

// The stored text of key in the settings file of a vault folder.
QString storedSetting(const QString& vault, const QString& key)
{
    // Reads the raw XML text rather than going through the program's settings code. A missing
    // file, a missing element or a self-closing element all give an empty string.
    QFile f(QDir(vault).filePath(QStringLiteral("kvosettings.xml")));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const auto m =
        QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(key)).match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// A minimal SNTP server on 127.0.0.1 that answers with its clock plus an
// offset, answers with stratum 0, or stays silent; it counts the requests.
class FakeTimeServer
{
public:
    enum Mode { Answer, Stratum0, Silent };

    // Setting m_stop makes serve() leave its loop within one 50 ms poll. The socket is closed only
    // after the thread has been joined, so the thread never reads a closed descriptor.
    ~FakeTimeServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Binds the loopback address with port 0 (left at zero by the memset), so the kernel picks a
    // free port, and getsockname() reads that port back. On failure it returns false with m_fd
    // possibly still open; the destructor closes it.
    bool start()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (m_fd < 0)
            return false;
        sockaddr_in addr;
        std::memset(&addr, 0, sizeof addr);
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return false;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
        return true;
    }

    quint16 port() const { return m_port; }
    // Resets the request counter, so requests() counts only what arrived since the last set(). The
    // fields are atomic because serve() reads them on its own thread.
    void set(Mode mode, qint64 offsetSeconds = 0)
    {
        m_mode = mode;
        m_offset = offsetSeconds;
        m_requests = 0;
    }
    int requests() const { return m_requests; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 50 ms timeout keeps the loop checking m_stop. A timeout or an error just loops
            // again.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            unsigned char request[1024];
            sockaddr_in from;
            socklen_t fromLen = sizeof from;
            const ssize_t n =
                ::recvfrom(m_fd, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
            if (n <= 0)
                continue;
            // Counted before the mode check, so a silent server still shows that the client asked.
            ++m_requests;
            if (m_mode == Silent)
                continue;
            unsigned char reply[48];
            std::memset(reply, 0, sizeof reply);
            reply[0] = 0x1C; // version 3, mode 4 (server)
            // Stratum 0 marks the answer as unusable. Stratum 2 is an ordinary answer.
            reply[1] = m_mode == Stratum0 ? 0 : 2;
            // The client's transmit timestamp (bytes 40 to 47) is echoed as the originate
            // timestamp (bytes 24 to 31) only when the request is a full 48-byte packet.
            if (n >= 48)
                std::memcpy(reply + 24, request + 40, 8); // the request's transmit time as origin
            // NTP seconds count from 1900, so the 1970-based Unix time plus the offset gets
            // 2208988800 added. The result is truncated to 32 bits and written big-endian into
            // bytes 40 to 43, with the fraction left zero. With offset -90 the reply is 90 s
            // behind the local clock.
            const quint32 t = static_cast<quint32>(QDateTime::currentSecsSinceEpoch() + m_offset + 2208988800LL);
            reply[40] = static_cast<unsigned char>(t >> 24);
            reply[41] = static_cast<unsigned char>(t >> 16);
            reply[42] = static_cast<unsigned char>(t >> 8);
            reply[43] = static_cast<unsigned char>(t);
            ::sendto(m_fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
        }
    }

    // -1 until start() opens the socket; the destructor tests for that before closing.
    int m_fd = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    // Holds a Mode as an int, so that it can be atomic.
    std::atomic<int> m_mode{Answer};
    std::atomic<qint64> m_offset{0};
    std::atomic<int> m_requests{0};
};

} // namespace

// Lets a data column of type FakeTimeServer::Mode be declared and fetched.
Q_DECLARE_METATYPE(FakeTimeServer::Mode)

class TestCliOtp : public CliTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hotpCounterMovesOnAcrossRuns_data();
    void hotpCounterMovesOnAcrossRuns();
    void totpMatchesOathtool_data();
    void totpMatchesOathtool();
    void totpSubtractsStoredDrift_data();
    void totpSubtractsStoredDrift();
    void clockRule_data();
    void clockRule();
    void importWithUnconfirmedClock_data();
    void importWithUnconfirmedClock();
    void failedCheckNotRetriedForAnHour();
    void sameUriAgain();
    void importFromQrImage_data();
    void importFromQrImage();
    void codeFromFirstInputLine();
    void refusedCodesChangeNothing_data();
    void refusedCodesChangeNothing();
    void enrollment_data();
    void enrollment();
    void enrollmentThenAuthentication();
    void otpRefusals_data();
    void otpRefusals();
    void dataDirTouchesNothingElse();
    void measuredDriftStaysWithTheVault();

private:
    // Defaults to the master password on one line and to the shared m_env environment.
    Run run(const QString& dataDir, const QStringList& args, const QString& input = kPassword + QLatin1Char('\n'),
            const QProcessEnvironment* env = nullptr) const;
    QString newVault(const QString& name) const;
    QJsonArray cards(const QString& dataDir) const;
    // The clock record in the settings file of a vault; an empty check time empties it
    // (read as never checked).
    void setClockRecord(const QString& vault, int drift, const QString& checkTime) const;
    // The per-user store, where a failed clock check is remembered.
    QString settingsPath() const { return m_root.filePath(QStringLiteral("config/Varnholt/KIVO.conf")); }
    static QString checkTimeDaysAgo(int days);
    QString oathtool(const QStringList& args) const;
    // The time-based passwords for every step between two moments (one or two).
    QStringList totpBetween(qint64 from, qint64 to, int digits, int drift) const;

    FakeTimeServer m_server;
    bool m_haveOathtool = false;
    // Counts vaults, so each test gets a fresh folder such as "hotp-3". It is mutable because
    // newVault() is const.
    mutable int m_vaults = 0;
};

// The base class setup must succeed first. After that the responder is started and every later run
// is pointed at its port through m_env.
void TestCliOtp::initTestCase()
{
    setUpCli();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_server.start());
    // Every clock check of every run goes to the local responder, never to a real server.
    m_env.insert(QStringLiteral("KIVO_TEST_TIME_SERVER"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
    // oathtool is optional; the time-based tests skip themselves when it is missing.
    m_haveOathtool = !QStandardPaths::findExecutable(QStringLiteral("oathtool")).isEmpty();
}

Run TestCliOtp::run(const QString& dataDir, const QStringList& args, const QString& input,
                    const QProcessEnvironment* env) const
{
    // A caller's environment replaces m_env entirely for that run.
    return runCli(dataDir, args, input, env ? *env : m_env);
}

QString TestCliOtp::newVault(const QString& name) const
{
    // Returns an empty string when init fails, so the callers' QVERIFY on the path stops the test.
    const QString dir = m_root.filePath(QStringLiteral("%1-%2").arg(name).arg(++m_vaults));
    const Run r = run(dir, {QStringLiteral("init")});
    if (r.code != 0)
        qWarning("init failed: %s", qPrintable(r.err));
    return r.code == 0 ? dir : QString();
}

QJsonArray TestCliOtp::cards(const QString& dataDir) const
{
    // The JSON listing puts the cards under the "cards" key. A failed run gives an empty array.
    const Run r = run(dataDir, {QStringLiteral("--json"), QStringLiteral("ls")});
    return r.json().value(QStringLiteral("cards")).toArray();
}

void TestCliOtp::setClockRecord(const QString& vault, int drift, const QString& checkTime) const
{
    // A failed check of an earlier test does not hold this one back.
    QSettings user(settingsPath(), QSettings::IniFormat);
    // Clears the per-user failure mark first. Without this, a failed clock check left by an
    // earlier test would stop this test's runs from asking the server.
    user.remove(QStringLiteral("lastdriftfailure"));
    user.sync();
    QFile f(QDir(vault).filePath(QStringLiteral("kvosettings.xml")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QList<QPair<QString, QString>> values{{QStringLiteral("lasttimedrift"), QString::number(drift)},
                                                {QStringLiteral("lastdriftcheck"), checkTime}};
    for (const auto& v : values) {
        // Matches both a filled element and a self-closing one, and always writes the filled form.
        // An empty checkTime therefore writes an empty element. Each key must already be in the
        // file, or the QVERIFY ends the test.
        const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(v.first));
        QVERIFY(text.contains(element));
        text.replace(element, QStringLiteral("<%1>%2</%1>").arg(v.first, v.second));
    }
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.write(text.toUtf8()) > 0);
}

QString TestCliOtp::checkTimeDaysAgo(int days)
{
    // Same UTC text form that the vault stores, so clockRule() can parse the stored value back
    // with the same pattern.
    return QDateTime::currentDateTimeUtc().addDays(-days).toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TestCliOtp::oathtool(const QStringList& args) const
{
    QProcess p;
    p.start(QStringLiteral("oathtool"), args);
    // A timeout or failure returns an empty string. The comparison then fails instead of the test
    // waiting without end.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

QStringList TestCliOtp::totpBetween(qint64 from, qint64 to, int digits, int drift) const
{
    QStringList codes;
    // Steps are 30 s long and counted from (time - drift). A run that crosses a step boundary
    // yields two codes. For example, from 59 to 61 with drift 0 gives steps 1 and 2, and oathtool
    // is asked for the moments @30 and @60. A drift of -300 shifts both ends 300 s later.
    for (qint64 step = (from - drift) / 30; step <= (to - drift) / 30; ++step)
        codes << oathtool({QStringLiteral("--totp"), QStringLiteral("-d"), QString::number(digits),
                           QStringLiteral("-N"), QStringLiteral("@%1").arg(step * 30), kRfcHex});
    return codes;
}

void TestCliOtp::hotpCounterMovesOnAcrossRuns_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("digits");
    // The import shows the password for the URI's counter; each otp run the next one.
    QTest::addColumn<QStringList>("expected");
    // Each list starts with the password for the URI's counter, shown by import-code. Each later
    // entry comes from one more otp run.
    QTest::newRow("6 digits from 0") << 0 << 6 << QStringList{"755224", "287082", "359152", "969429"};
    QTest::newRow("8 digits from 5") << 5 << 8 << QStringList{"68254676", "18287922", "82162583"};
    QTest::newRow("10 digits, zero-padded") << 8 << 10 << QStringList{"0673399871", "0645520489"};
}

void TestCliOtp::hotpCounterMovesOnAcrossRuns()
{
    QFETCH(int, counter);
    QFETCH(int, digits);
    QFETCH(QStringList, expected);
    const QString vault = newVault(QStringLiteral("hotp"));
    QVERIFY(!vault.isEmpty());

    Run r = run(vault, {QStringLiteral("import-code"),
                        hotpUri(QStringLiteral("Bank"), QStringLiteral("ann"), counter, digits)});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.pagePassword(), expected.at(0));
    QVERIFY(r.out.contains(QLatin1String("UserID: ann")));

    // One otp run per remaining entry, each expected to print just the password and a newline.
    for (int i = 1; i < expected.size(); ++i) {
        r = run(vault, {QStringLiteral("otp"), QStringLiteral("Bank")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, expected.at(i) + QLatin1Char('\n'));
    }
    // The JSON form reports the counter the next password will use.
    r = run(vault, {QStringLiteral("--json"), QStringLiteral("otp"), QStringLiteral("Bank")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.json().value(QStringLiteral("protocol")).toString(), QStringLiteral("hotp"));
    // The import used the counter c, the otp runs used c+1 to c+size-1, and this JSON run used
    // c+size. The next counter is therefore c+size+1. For the first row that is 0+4+1 = 5.
    QCOMPARE(r.json().value(QStringLiteral("counter")).toInt(), counter + expected.size() + 1);
    // The printed password has as many digits as the URI asked for, zero padding included.
    QCOMPARE(r.json().value(QStringLiteral("otp")).toString().size(), qMin(digits, 10));
}

void TestCliOtp::totpMatchesOathtool_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("checkTime");
    QTest::addColumn<QStringList>("options");
    // None of these rows may ask the responder: the first skips the check and forces, the second
    // has a check made today, and the third has an empty check time.
    QTest::newRow("check skipped, forced") << 6 << checkTimeDaysAgo(30) << QStringList{"--no-time-check", "--force"};
    QTest::newRow("clock confirmed today") << 8 << checkTimeDaysAgo(0) << QStringList();
    QTest::newRow("never checked") << 6 << QString() << QStringList();
}

void TestCliOtp::totpMatchesOathtool()
{
    if (!m_haveOathtool)
        QSKIP("oathtool is not installed");
    QFETCH(int, digits);
    QFETCH(QString, checkTime);
    QFETCH(QStringList, options);
    const QString vault = newVault(QStringLiteral("totp"));
    QVERIFY(!vault.isEmpty());
    setClockRecord(vault, 0, checkTime);
    // The responder would answer if asked; the set() also resets its counter for the final check.
    m_server.set(FakeTimeServer::Answer);

    // The before and after times bracket the run, so a step boundary crossed during it still
    // leaves the printed code among the accepted ones.
    qint64 before = QDateTime::currentSecsSinceEpoch();
    Run r = run(vault, QStringList{QStringLiteral("import-code"),
                                   totpUri(QStringLiteral("Mail"), QStringLiteral("bo"), digits)} +
                           options);
    qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(totpBetween(before, after, digits, 0).contains(r.pagePassword()), qPrintable(r.out));

    before = QDateTime::currentSecsSinceEpoch();
    r = run(vault, QStringList{QStringLiteral("otp"), QStringLiteral("Mail")} + options);
    after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(totpBetween(before, after, digits, 0).contains(r.out.trimmed()), qPrintable(r.out));
    QCOMPARE(m_server.requests(), 0);
}

void TestCliOtp::totpSubtractsStoredDrift_data()
{
    QTest::addColumn<int>("drift");
    QTest::newRow("clock 120 s fast") << 120;
    QTest::newRow("clock 5 min slow") << -300;
}

// The stored drift is subtracted from the local time. With drift 120 the expected code is the one
// for 120 s earlier, and with -300 the one for 300 s later. The import runs with drift 0 and a
// check made today. Only the otp run sees the drift, with a check one day old, so no new check
// replaces it.
void TestCliOtp::totpSubtractsStoredDrift()
{
    if (!m_haveOathtool)
        QSKIP("oathtool is not installed");
    QFETCH(int, drift);
    const QString vault = newVault(QStringLiteral("drift"));
    QVERIFY(!vault.isEmpty());
    setClockRecord(vault, 0, checkTimeDaysAgo(0));
    QCOMPARE(run(vault, {QStringLiteral("import-code"), totpUri(QStringLiteral("Shop"), QStringLiteral("cy"))}).code,
             0);

    setClockRecord(vault, drift, checkTimeDaysAgo(1));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Run r = run(vault, {QStringLiteral("otp"), QStringLiteral("Shop")});
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList expected = totpBetween(before, after, 6, drift);
    QVERIFY2(expected.contains(r.out.trimmed()), qPrintable(r.out + expected.join(QLatin1Char(' '))));
}

void TestCliOtp::clockRule_data()
{
    // An 8-day-old check makes otp ask the server and a 6-day-old one does not. Without a
    // confirmed clock the run exits 4 unless --force is given. --no-time-check skips the server
    // but still warns and still needs --force.
    QTest::addColumn<int>("checkAgeDays");
    QTest::addColumn<FakeTimeServer::Mode>("mode");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("serverAsked");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("driftAfter"); // what lasttimedrift holds afterwards; the password uses it

    const auto A = FakeTimeServer::Answer;
    const auto S = FakeTimeServer::Silent;
    const auto Z = FakeTimeServer::Stratum0;
    // The stored drift before every row is 7 s.
    QTest::newRow("8 days: server answers, clock 90 s ahead") << 8 << A << QStringList() << 0 << true << false << 90;
    QTest::newRow("8 days: no answer") << 8 << S << QStringList() << 4 << true << true << 7;
    QTest::newRow("8 days: stratum 0") << 8 << Z << QStringList() << 4 << true << true << 7;
    QTest::newRow("8 days: no answer, --force") << 8 << S << QStringList{"--force"} << 0 << true << true << 7;
    QTest::newRow("8 days: --no-time-check") << 8 << A << QStringList{"--no-time-check"} << 4 << false << true << 7;
    QTest::newRow("8 days: --no-time-check --force")
        << 8 << A << QStringList{"--no-time-check", "--force"} << 0 << false << true << 7;
    QTest::newRow("6 days: no check") << 6 << A << QStringList() << 0 << false << false << 7;
}

void TestCliOtp::clockRule()
{
    if (!m_haveOathtool)
        QSKIP("oathtool is not installed");
    QFETCH(int, checkAgeDays);
    QFETCH(FakeTimeServer::Mode, mode);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(bool, serverAsked);
    QFETCH(bool, warned);
    QFETCH(int, driftAfter);
    const QString vault = newVault(QStringLiteral("clock"));
    QVERIFY(!vault.isEmpty());
    // The drift is 7 with a check made today, so the import itself neither asks the server nor
    // fails.
    setClockRecord(vault, 7, checkTimeDaysAgo(0));
    QCOMPARE(run(vault, {QStringLiteral("import-code"), totpUri(QStringLiteral("Desk"), QStringLiteral("di"))}).code,
             0);

    const QString checkTime = checkTimeDaysAgo(checkAgeDays);
    setClockRecord(vault, 7, checkTime);
    // Set after the import, so requests() counts only the otp run.
    m_server.set(mode, -90);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Run r = run(vault, QStringList{QStringLiteral("otp"), QStringLiteral("Desk")} + options);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(r.code, exitCode);
    QCOMPARE(m_server.requests() > 0, serverAsked);
    QCOMPARE(r.err.contains(QLatin1String("Warning! Unable to validate local time")), warned);
    // The password must match the drift that ends up stored. A refused run prints nothing on
    // standard output.
    if (exitCode == 0)
        QVERIFY2(totpBetween(before, after, 6, driftAfter).contains(r.out.trimmed()), qPrintable(r.out));
    else
        QCOMPARE(r.out, QString());

    QCOMPARE(storedSetting(vault, QStringLiteral("lasttimedrift")).toInt(), driftAfter);
    const QString storedCheck = storedSetting(vault, QStringLiteral("lastdriftcheck"));
    // Only a successful measurement writes a new check time, and it must be close to now. In every
    // other row the old check time stays byte for byte.
    if (driftAfter == 90) {
        const QDateTime t = QDateTime::fromString(storedCheck, QStringLiteral("yyyyMMddHHmmss"));
        QVERIFY2(t.isValid(), qPrintable(storedCheck));
        // The stored text holds UTC without a zone, so it is rebuilt as UTC before comparing with
        // the current time.
        QVERIFY(qAbs(QDateTime::currentDateTimeUtc().toSecsSinceEpoch() -
                     QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch()) < 120);
    } else {
        QCOMPARE(storedCheck, checkTime);
    }
}

void TestCliOtp::importWithUnconfirmedClock_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("passwordShown");
    QTest::newRow("not forced") << QStringList() << false;
    QTest::newRow("forced") << QStringList{"--force"} << true;
}

// With a check 8 days old and a silent server, the card is still added and the run still exits 0.
// The JSON carries the password only with --force.
void TestCliOtp::importWithUnconfirmedClock()
{
    QFETCH(QStringList, options);
    QFETCH(bool, passwordShown);
    const QString vault = newVault(QStringLiteral("unconfirmed"));
    QVERIFY(!vault.isEmpty());
    setClockRecord(vault, 0, checkTimeDaysAgo(8));
    m_server.set(FakeTimeServer::Silent);
    // The card is imported either way; only the page's password waits for the answer.
    const Run r = run(vault, QStringList{QStringLiteral("--json"), QStringLiteral("import-code"),
                                         totpUri(QStringLiteral("Late"), QStringLiteral("jo"))} +
                                 options);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(m_server.requests() > 0);
    QVERIFY(r.err.contains(QLatin1String("Warning! Unable to validate local time")));
    QCOMPARE(r.json().value(QStringLiteral("operation")).toString(), QStringLiteral("add"));
    QCOMPARE(r.json().value(QStringLiteral("password")).isString(), passwordShown);
    QCOMPARE(cards(vault).size(), 1);
}

// After a failed check the per-user store remembers the failure. For the next hour runs ask no
// server, even one that would answer, and only --force gets a password out. Moving the failure
// mark 3601 s into the past lets the check run, and succeed, again.
void TestCliOtp::failedCheckNotRetriedForAnHour()
{
    if (!m_haveOathtool)
        QSKIP("oathtool is not installed");
    const QString vault = newVault(QStringLiteral("offline"));
    QVERIFY(!vault.isEmpty());
    setClockRecord(vault, 0, checkTimeDaysAgo(0));
    QCOMPARE(run(vault, {QStringLiteral("import-code"), totpUri(QStringLiteral("Away"), QStringLiteral("ol"))}).code,
             0);
    // An 8-day-old check makes the next otp run ask the server.
    setClockRecord(vault, 0, checkTimeDaysAgo(8));
    m_server.set(FakeTimeServer::Silent);
    const QStringList otp{QStringLiteral("otp"), QStringLiteral("Away")};

    Run r = run(vault, otp);
    QCOMPARE(r.code, 4);
    QVERIFY(m_server.requests() > 0);
    QVERIFY(r.err.contains(QLatin1String("Warning! Unable to validate local time")));

    // The next runs within the hour ask no server and say why the clock is unconfirmed.
    m_server.set(FakeTimeServer::Answer);
    r = run(vault, otp);
    QCOMPARE(r.code, 4);
    // The responder now answers, yet it must not be asked at all while the failure is remembered.
    QCOMPARE(m_server.requests(), 0);
    QVERIFY2(r.err.contains(QLatin1String("the time check failed at")), qPrintable(r.err));
    QVERIFY(!r.err.contains(QLatin1String("Warning! Unable to validate local time")));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    r = run(vault, otp + QStringList{QStringLiteral("--force")});
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(r.code, 0);
    QCOMPARE(m_server.requests(), 0);
    QVERIFY2(totpBetween(before, after, 6, 0).contains(r.out.trimmed()), qPrintable(r.out));

    // An hour later the check runs again (and now succeeds).
    QSettings s(settingsPath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("lastdriftfailure"),
               QDateTime::currentDateTimeUtc().addSecs(-3601).toString(QStringLiteral("yyyyMMddHHmmss")));
    s.sync();
    r = run(vault, otp);
    QCOMPARE(r.code, 0);
    QVERIFY(m_server.requests() > 0);
}

// Importing a URI that matches an existing card is refused unless --overwrite or --copy is given.
// --overwrite keeps the card's id and takes the URI's data. --copy adds cards named with " (copy)"
// and then " (copy N)". Giving both flags is refused.
void TestCliOtp::sameUriAgain()
{
    const QString vault = newVault(QStringLiteral("again"));
    QVERIFY(!vault.isEmpty());
    const QString uri = hotpUri(QStringLiteral("Forge"), QStringLiteral("eve"), 0);
    auto descriptions = [&]() {
        QStringList list;
        for (const QJsonValue& v : cards(vault))
            list << v.toObject().value(QStringLiteral("description")).toString();
        list.sort();
        return list;
    };

    Run r = run(vault, {QStringLiteral("--json"), QStringLiteral("import-code"), uri});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.json().value(QStringLiteral("operation")).toString(), QStringLiteral("add"));
    // The first password of this secret at counter 0 with 6 digits, the same value as the first
    // hotp row.
    QCOMPARE(r.json().value(QStringLiteral("password")).toString(), QStringLiteral("755224"));
    const QString id = r.json().value(QStringLiteral("id")).toString();
    QCOMPARE(descriptions(), QStringList{"Forge"});

    // No choice given: refused, nothing written.
    const auto before = snapshot(vault);
    r = run(vault, {QStringLiteral("import-code"), uri});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(QLatin1String("OTP auth card already exists")), qPrintable(r.err));
    QVERIFY(r.err.contains(id));
    QCOMPARE(r.out, QString());
    // A refused import must not have rewritten any card file.
    QCOMPARE(snapshot(vault), before);

    // Overwrite: the same card takes the URI's data (8 digits, counter 0 again).
    r = run(vault, {QStringLiteral("--json"), QStringLiteral("import-code"), QStringLiteral("--overwrite"),
                    hotpUri(QStringLiteral("Forge"), QStringLiteral("eve"), 0, 8)});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.json().value(QStringLiteral("operation")).toString(), QStringLiteral("update"));
    QCOMPARE(r.json().value(QStringLiteral("id")).toString(), id);
    // The 8-digit password ends in the 6-digit one for the same counter (84755224 and 755224),
    // because fewer digits keep only the low ones. The counter starts at 0 again.
    QCOMPARE(r.json().value(QStringLiteral("password")).toString(), QStringLiteral("84755224"));
    QCOMPARE(descriptions(), QStringList{"Forge"});
    r = run(vault, {QStringLiteral("otp"), id});
    // The next run uses counter 1, and 94287082 ends in 287082, the 6-digit value for counter 1.
    QCOMPARE(r.out, QStringLiteral("94287082\n"));

    // Copies: " (copy)" while fewer than two cards match, then " (copy N)".
    r = run(vault, {QStringLiteral("import-code"), QStringLiteral("--copy"), uri});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The copy takes the URI's counter 0, so it shows 755224 again.
    QCOMPARE(r.pagePassword(), QStringLiteral("755224"));
    r = run(vault, {QStringLiteral("import-code"), QStringLiteral("--copy"), uri});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QStringList expected{"Forge", "Forge (copy)", "Forge (copy 2)"};
    expected.sort();
    QCOMPARE(descriptions(), expected);

    // --copy with --overwrite exits 1 and leaves the set of cards as it was.
    r = run(vault, {QStringLiteral("import-code"), QStringLiteral("--copy"), QStringLiteral("--overwrite"), uri});
    QCOMPARE(r.code, 1);
    QCOMPARE(descriptions(), expected);
}

void TestCliOtp::importFromQrImage_data()
{
    // Each line of content becomes one QR code. Empty content with isImage true gives a blank
    // white PNG, and with isImage false a text file under the image's name.
    QTest::addColumn<QString>("content"); // for qrencode; empty: an image without a code
    QTest::addColumn<bool>("isImage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // the page password, or the start of the message
    QTest::newRow("key URI") << hotpUri(QStringLiteral("Qr"), QStringLiteral("fay"), 1) << true << 0
                             << QStringLiteral("287082");
    QTest::newRow("malformed URI") << QStringLiteral("otpauth://hotp/Qr:fay?counter=1") << true << 1
                                   << QStringLiteral("OTP authenticator: incorrect Key URI Format");
    QTest::newRow("image without a code") << QString() << true << 4 << QStringLiteral("No QR code found in");
    // Two codes side by side: which one is meant cannot be guessed.
    QTest::newRow("two codes") << hotpUri(QStringLiteral("Qr"), QStringLiteral("fay"), 1) + QLatin1Char('\n') +
                                      hotpUri(QStringLiteral("Qr2"), QStringLiteral("gil"), 1)
                               << true << 4 << QStringLiteral("holds 2 QR codes: give one code at a time");
    QTest::newRow("not an image") << QString() << false << 4 << QStringLiteral("Cannot read the image file");
}

void TestCliOtp::importFromQrImage()
{
    QFETCH(QString, content);
    QFETCH(bool, isImage);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // The file is named after the data tag, so rows never read another row's image.
    const QString image = m_root.filePath(QStringLiteral("code-%1.png").arg(QTest::currentDataTag()));
    if (!content.isEmpty()) {
        if (QStandardPaths::findExecutable(QStringLiteral("qrencode")).isEmpty())
            QSKIP("qrencode is not installed");
        // Every code is drawn to the same path and loaded before the next qrencode run overwrites
        // it.
        const QStringList codes = content.split(QLatin1Char('\n'));
        QList<QImage> parts;
        for (const QString& code : codes) {
            QCOMPARE(QProcess::execute(QStringLiteral("qrencode"),
                                       {QStringLiteral("-o"), image, QStringLiteral("-s"), QStringLiteral("6"), code}),
                     0);
            parts << QImage(image);
        }
        if (parts.size() > 1) {
            // The codes go side by side, with 20 white pixels around and between them. Two
            // 200-pixel codes make a 2*(200+20)+20 = 460 pixel wide picture.
            QImage all(parts.size() * (parts.first().width() + 20) + 20, parts.first().height() + 40,
                       QImage::Format_RGB32);
            all.fill(Qt::white);
            QPainter p(&all);
            for (int i = 0; i < parts.size(); ++i)
                p.drawImage(20 + i * (parts.first().width() + 20), 20, parts.at(i));
            p.end();
            QVERIFY(all.save(image));
        }
    } else if (isImage) {
        QImage blank(200, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(image));
    } else {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under a .png name, so reading it as an image must fail.
        f.write("not a picture");
    }
    const QString vault = newVault(QStringLiteral("qr"));
    QVERIFY(!vault.isEmpty());
    const auto before = snapshot(vault);
    const Run r = run(vault, {QStringLiteral("import-code"), QStringLiteral("--qr"), image});
    QCOMPARE(r.code, exitCode);
    if (exitCode == 0) {
        QCOMPARE(r.pagePassword(), output);
        QCOMPARE(cards(vault).size(), 1);
    } else {
        // Messages about the file may start with its path.
        QVERIFY2(r.err.startsWith(output) || r.err.startsWith(image + QLatin1Char(' ') + output), qPrintable(r.err));
        QCOMPARE(snapshot(vault), before);
    }
}

// "-" makes import-code read the code from the first input line; the master password follows on
// the second. Counter 3 gives 969429, the fourth entry of the first hotp row. With no input at all
// the run exits 1 and the vault still holds one card.
void TestCliOtp::codeFromFirstInputLine()
{
    const QString vault = newVault(QStringLiteral("stdin"));
    QVERIFY(!vault.isEmpty());
    const QString uri = hotpUri(QStringLiteral("Piped"), QStringLiteral("gus"), 3);
    Run r = run(vault, {QStringLiteral("import-code"), QStringLiteral("-")},
                uri + QLatin1Char('\n') + kPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.pagePassword(), QStringLiteral("969429"));
    // No input at all: nothing to import.
    r = run(vault, {QStringLiteral("import-code"), QStringLiteral("-")}, QString());
    QCOMPARE(r.code, 1);
    QCOMPARE(cards(vault).size(), 1);
}

// Format errors exit 1 and an authentication code without a matching card exits 3. Each row's
// message is the start of standard error, and no row may write to standard output or change a
// card.
void TestCliOtp::refusedCodesChangeNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the start of stderr
    const QString bad = QStringLiteral("OTP authenticator: incorrect Key URI Format");
    const QString refused = QStringLiteral("Please copy/paste or drag&drop a valid SQCode/QRAuth");
    QTest::newRow("no secret") << "otpauth://totp/Acme:hal?issuer=Acme" << 1 << bad;
    QTest::newRow("neither totp nor hotp") << "otpauth://motp/Acme:hal?secret=JBFHX9CSUMMI2IFV" << 1 << bad;
    QTest::newRow("no query") << "otpauth://totp/Acme:hal" << 1 << bad;
    QTest::newRow("empty user") << "otpauth://totp/Acme:?secret=JBFHX9CSUMMI2IFV" << 1 << bad;
    QTest::newRow("secret not base32") << "otpauth://totp/Acme:hal?secret=1!!!" << 1 << bad;
    QTest::newRow("hotp without counter") << "otpauth://hotp/Acme:hal?secret=JBFHX9CSUMMI2IFV" << 1 << bad;
    QTest::newRow("digits not a number") << "otpauth://totp/Acme:hal?secret=JBFHX9CSUMMI2IFV&digits=six" << 1 << bad;
    QTest::newRow("too short") << "otpauth://x" << 1 << "Code content is wrong or incomplete";
    QTest::newRow("SHA256") << "otpauth://totp/Acme:hal?secret=JBFHX9CSUMMI2IFV&algorithm=SHA256" << 1
                            << "OTP authenticator: unsupported algorithm SHA256";
    QTest::newRow("period 60") << "otpauth://totp/Acme:hal?secret=JBFHX9CSUMMI2IFV&period=60" << 1
                               << "OTP authenticator: unsupported TOTP period 60";
    QTest::newRow("no issuer, no description") << "otpauth://totp/ivy?secret=JBFHX9CSUMMI2IFV" << 1
                                               << "kivo-cli import-code: You must assign a card description";
    QTest::newRow("plain text") << "hello there" << 1 << refused;
    QTest::newRow("shorter than 6") << "SQ:02" << 1 << refused;
    QTest::newRow("refused SQ kind") << "SQ:0700;EID:e;LID:l" << 1 << refused;
    QTest::newRow("challenge") << "SQ:0500;EID:e;LID:l;UID:u;0123456789abcdef" << 1
                               << "kivo-cli import-code: challenge codes";
    QTest::newRow("authentication, missing keys") << "SQ:0201;EID:e;UID:u" << 1 << "Invalid authentication code";
    QTest::newRow("authentication, no card")
        << "SQ:0201;EID:e;LID:l;EDE:d;UID:u;OTS:1" << 3 << "No corresponding card. Please re-check authentication code";
}

void TestCliOtp::refusedCodesChangeNothing()
{
    QFETCH(QString, code);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Static, so the vault is made once for the first row and reused by the rest. Its one TOTP
    // card shares the secret and user of several refused URIs, so any accidental update or
    // duplicate would show in the snapshot.
    static QString vault;
    if (vault.isEmpty()) {
        vault = newVault(QStringLiteral("refused"));
        QVERIFY(!vault.isEmpty());
        setClockRecord(vault, 0, checkTimeDaysAgo(0));
        // One card the refused codes must leave alone, of the same secret and user as some of them.
        QCOMPARE(run(vault,
                     {QStringLiteral("import-code"), QStringLiteral("otpauth://totp/Acme:hal?secret=JBFHX9CSUMMI2IFV")})
                     .code,
                 0);
    }
    const auto before = snapshot(vault);
    const Run r = run(vault, {QStringLiteral("import-code"), code});
    QCOMPARE(r.code, exitCode);
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QCOMPARE(snapshot(vault), before);
}

// The enrollment password is read from the second input line and trimmed of surrounding spaces. A
// wrong password, an empty line and missing input are all refused without changing the vault.
void TestCliOtp::enrollment_data()
{
    QTest::addColumn<QString>("enrollmentPassword"); // the line after the master password
    QTest::addColumn<bool>("giveLine");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("right password") << kEnrollmentPassword << true << 0 << QString();
    QTest::newRow("password with spaces around")
        << QStringLiteral("  ") + kEnrollmentPassword + QStringLiteral(" ") << true << 0 << QString();
    QTest::newRow("wrong password") << QStringLiteral("KVZ7TEST9QS") << true << 1
                                    << QStringLiteral("Unsuccessful decoding: please check");
    QTest::newRow("empty line") << QString() << true << 1 << QStringLiteral("Please insert the enrollment password");
    QTest::newRow("input ends") << QString() << false << 1 << QStringLiteral("Please insert the enrollment password");
}

void TestCliOtp::enrollment()
{
    QFETCH(QString, enrollmentPassword);
    QFETCH(bool, giveLine);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString vault = newVault(QStringLiteral("enroll"));
    QVERIFY(!vault.isEmpty());
    // The expected JSON and passwords follow from this plain text: the description and title "My
    // Bank", the user "bob", and the counter-3 password 969429.
    const QByteArray plain =
        "SQ:0200;EID:e-1;LID:l-1;EDE:My Bank;UID:bob;EXD:20301231;OPR:00;OLN:6;OIC:3;SEE:" + kRfcHex.toLatin1() +
        ";BKE:1;URL:portal";
    const QString code = enrollmentCode(plain, kEnrollmentPassword);
    QString input = kPassword + QLatin1Char('\n');
    if (giveLine)
        input += enrollmentPassword + QLatin1Char('\n');

    const auto before = snapshot(vault);
    Run r = run(vault, {QStringLiteral("--json"), QStringLiteral("import-code"), code}, input);
    QCOMPARE(r.code, exitCode);
    if (exitCode != 0) {
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
        QCOMPARE(snapshot(vault), before);
        return;
    }
    const QJsonObject o = r.json();
    QCOMPARE(o.value(QStringLiteral("operation")).toString(), QStringLiteral("add"));
    QCOMPARE(o.value(QStringLiteral("description")).toString(), QStringLiteral("My Bank"));
    QCOMPARE(o.value(QStringLiteral("title")).toString(), QStringLiteral("My Bank"));
    QCOMPARE(o.value(QStringLiteral("userId")).toString(), QStringLiteral("bob"));
    QCOMPARE(o.value(QStringLiteral("password")).toString(), QStringLiteral("969429")); // counter 3
    r = run(vault, {QStringLiteral("otp"), QStringLiteral("My Bank")});
    // The next otp run gives the password of the following counter.
    QCOMPARE(r.out, QStringLiteral("338314\n"));

    // The same enrollment again updates the card and starts over at its counter.
    r = run(vault, {QStringLiteral("--json"), QStringLiteral("import-code"), code}, input);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.json().value(QStringLiteral("operation")).toString(), QStringLiteral("update"));
    QCOMPARE(r.json().value(QStringLiteral("id")).toString(), o.value(QStringLiteral("id")).toString());
    QCOMPARE(r.json().value(QStringLiteral("password")).toString(), QStringLiteral("969429"));
    QCOMPARE(cards(vault).size(), 1);
}

// An enrollment with counter 0 shows 755224. Each authentication code then uses the card and
// advances its counter for good: 287082 for counter 1, then 359152 for counter 2. A final otp run
// gives 969429 for counter 3.
void TestCliOtp::enrollmentThenAuthentication()
{
    const QString vault = newVault(QStringLiteral("auth"));
    QVERIFY(!vault.isEmpty());
    const QByteArray plain =
        "SQ:0200;EID:e-7;LID:l-7;EDE:Portal;UID:kim;EXD:20301231;OPR:00;OLN:6;OIC:0;SEE:" + kRfcHex.toLatin1() +
        ";BKE:1";
    Run r = run(vault, {QStringLiteral("import-code"), enrollmentCode(plain, kEnrollmentPassword)},
                kPassword + QLatin1Char('\n') + kEnrollmentPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.pagePassword(), QStringLiteral("755224"));

    // An authentication code uses the card and its counter moves on for good.
    const QString auth = QStringLiteral("SQ:0201;EID:e-7;LID:l-7;EDE:Portal;UID:kim;OTS:12");
    r = run(vault, {QStringLiteral("import-code"), auth});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.startsWith(QLatin1String("Card used: ")));
    QVERIFY(r.out.contains(QLatin1String("UserID: kim\n")));
    QCOMPARE(r.pagePassword(), QStringLiteral("287082"));
    r = run(vault, {QStringLiteral("import-code"), auth});
    QCOMPARE(r.pagePassword(), QStringLiteral("359152"));
    r = run(vault, {QStringLiteral("otp"), QStringLiteral("Portal")});
    QCOMPARE(r.out, QStringLiteral("969429\n"));
}

void TestCliOtp::otpRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    // A non-empty timeServer replaces KIVO_TEST_TIME_SERVER for that run. "localhost" has no port,
    // so it must be refused as malformed.
    QTest::addColumn<QString>("timeServer"); // empty: the test responder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("not an OTP card") << QStringList{"otp", "Notes"} << QString() << 1
                                     << "kivo-cli otp: 'Notes' is not an OTP card";
    QTest::newRow("no such card") << QStringList{"otp", "Nothing"} << QString() << 3 << "No card matches 'Nothing'";
    QTest::newRow("missing card") << QStringList{"otp"} << QString() << 1 << "kivo-cli otp: missing argument";
    QTest::newRow("text and --qr") << QStringList{"import-code", "otpauth://totp/a:b?secret=AA", "--qr", "x.png"}
                                   << QString() << 1 << "kivo-cli import-code: give the code as TEXT";
    QTest::newRow("neither text nor --qr")
        << QStringList{"import-code"} << QString() << 1 << "kivo-cli import-code: give the code as TEXT";
    QTest::newRow("malformed test time server") << QStringList{"otp", "Token"} << QStringLiteral("localhost") << 1
                                                << "kivo-cli otp: KIVO_TEST_TIME_SERVER must be";
}

void TestCliOtp::otpRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, timeServer);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Created on the first row: a NOTE card called "Notes" and a HOTP card called "Token", shared
    // by every row.
    static QString vault;
    if (vault.isEmpty()) {
        vault = newVault(QStringLiteral("refusals"));
        QVERIFY(!vault.isEmpty());
        QCOMPARE(run(vault, {QStringLiteral("add"), QStringLiteral("NOTE"), QStringLiteral("Notes")}).code, 0);
        QCOMPARE(
            run(vault, {QStringLiteral("import-code"), hotpUri(QStringLiteral("Token"), QStringLiteral("a"), 0)}).code,
            0);
    }
    // A copy, so a row's override does not reach m_env or the other tests.
    QProcessEnvironment env = m_env;
    if (!timeServer.isEmpty())
        env.insert(QStringLiteral("KIVO_TEST_TIME_SERVER"), timeServer);
    const auto before = snapshot(vault);
    const Run r = run(vault, args, kPassword + QLatin1Char('\n'), &env);
    QCOMPARE(r.code, exitCode);
    QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
    QCOMPARE(snapshot(vault), before);
}

// A --data-dir vault is read and written in its folder alone: the per-user store, the
// default data location and the home folder stay as they were through every command
// that writes settings (init, a clock check, passwd).
void TestCliOtp::dataDirTouchesNothingElse()
{
    // HOME, the XDG folders and TMPDIR all point to subfolders of a temporary folder, and that
    // whole tree is snapshotted before the runs.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QProcessEnvironment env = m_env;
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
        const QString dir = outside.filePath(QString::fromLatin1(name).toLower());
        QVERIFY(QDir().mkpath(dir));
        env.insert(QString::fromLatin1(name), dir);
    }
    const auto before = treeSnapshot(outside.path());
    // The vault lives under m_root, outside the watched tree; init creates the folder.
    const QString vault = m_root.filePath(QStringLiteral("own-%1").arg(++m_vaults));
    const QString newPassword = QStringLiteral("Second-Lamp-77!");
    // The first import finds the vault never checked, measures the drift against a responder 90 s
    // behind, and stores 90.
    m_server.set(FakeTimeServer::Answer, -90);
    const QList<QPair<QStringList, QString>> steps{
        {{QStringLiteral("init")}, kPassword},
        // A new vault has never checked the clock: this measures the drift.
        {{QStringLiteral("import-code"), totpUri(QStringLiteral("Desk"), QStringLiteral("di"))}, kPassword},
        {{QStringLiteral("otp"), QStringLiteral("Desk")}, kPassword},
        {{QStringLiteral("sync-account"), QStringLiteral("https://127.0.0.1:9"), QStringLiteral("alice")},
         kPassword + QLatin1Char('\n') + QStringLiteral("sync-pass")},
        {{QStringLiteral("passwd")}, kPassword + QLatin1Char('\n') + newPassword},
        {{QStringLiteral("--json"), QStringLiteral("ls")}, newPassword},
    };
    for (const auto& step : steps) {
        // Each step's input ends with a newline: the master password, then any second line the
        // command reads.
        const Run r = run(vault, step.first, step.second + QLatin1Char('\n'), &env);
        QVERIFY2(r.code == 0, qPrintable(step.first.first() + QStringLiteral(": ") + r.err));
    }
    // A sync that finds no server fails, and says so in the vault's own log.
    const Run sync = run(vault, {QStringLiteral("sync")}, newPassword + QLatin1Char('\n'), &env);
    QVERIFY2(sync.code != 0, qPrintable(sync.out));
    QVERIFY(QFile::exists(QDir(vault).filePath(QStringLiteral("kvosync.log"))));
    QVERIFY(m_server.requests() > 0);
    QCOMPARE(storedSetting(vault, QStringLiteral("lasttimedrift")), QStringLiteral("90"));
    // No file, folder or link under the redirected folders may differ after all the runs.
    QCOMPARE(treeSnapshot(outside.path()), before);
}

// Without --data-dir kivo-cli works on the window's own vault: the drift it measures is
// written to that vault's settings file, which the window loads at its next start, and
// to the per-user store the window reads while it runs.
void TestCliOtp::measuredDriftStaysWithTheVault()
{
    QTemporaryDir user;
    QVERIFY(user.isValid());
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("HOME"), user.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), user.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), user.filePath(QStringLiteral("data")));
    const QString input = kPassword + QLatin1Char('\n');
    // runProgram() is given no vault folder, so the program picks its default folder under
    // XDG_DATA_HOME.
    Run r = runProgram({QStringLiteral("init")}, input, env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    m_server.set(FakeTimeServer::Answer, -90);
    r = runProgram({QStringLiteral("import-code"), totpUri(QStringLiteral("Desk"), QStringLiteral("di"))}, input, env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(m_server.requests() > 0);

    // The default vault folder beneath XDG_DATA_HOME, where the measured drift must be stored.
    const QString folder = user.filePath(QStringLiteral("data/Varnholt/KIVO/KVOData"));
    QCOMPARE(storedSetting(folder, QStringLiteral("lasttimedrift")), QStringLiteral("90"));
    // The per-user store beneath XDG_CONFIG_HOME must carry the same drift of 90.
    const QSettings store(user.filePath(QStringLiteral("config/Varnholt/KIVO.conf")), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("lasttimedrift")).toString(), QStringLiteral("90"));
}

QTEST_GUILESS_MAIN(TestCliOtp)
#include "tst_cli_otp.moc"
