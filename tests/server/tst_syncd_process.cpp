// The real kivo-syncd: its command line and account commands, sync over TLS with a
// test CA, TLS versions, a client cut off mid-body, SIGTERM and a restart, a port already
// in use, and the private CA it makes for itself.

#include "programversion.h"
#include "tests/server/httpstransport.h"
#include "tests/server/servicekit.h"
#include "tests/server/syncdprocess.h"

#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A TLS handshake to the port with the protocol versions limited; then sends payload
// (if any) and hangs up. Whether the handshake succeeded.
bool handshake(int port, const std::string& caFile, int maxVersion, const std::string& payload = std::string())
{
    // Each call builds its own client context and frees it at the end, so the version limits and
    // trusted CA of one probe never carry into the next.
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    // With the floor at TLS 1.0 and the ceiling at maxVersion, a probe given TLS1_1_VERSION offers
    // only 1.0 and 1.1, so a finished handshake means the server accepted one of those.
    SSL_CTX_set_min_proto_version(ctx, TLS1_VERSION);
    SSL_CTX_set_max_proto_version(ctx, maxVersion);
    // Let this client offer old versions at all; the server must be the one refusing.
    SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
    // Only caFile is trusted; together with SSL_VERIFY_PEER, SSL_connect fails when the server's
    // certificate does not chain to it, which is how a probe pinned to another CA reports false.
    SSL_CTX_load_verify_locations(ctx, caFile.c_str(), nullptr);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    // If nothing listens on the port the connect fails, no SSL object is made and the result stays
    // false.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        SSL* ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        // SSL_connect returns 1 only for a finished handshake; 0 or a negative value, from a
        // refused version or a failed certificate check, both count as failure.
        ok = SSL_connect(ssl) == 1;
        // The payload goes out only after a successful handshake, and the SSL object is freed
        // without SSL_shutdown, so the server sees the connection drop with no orderly TLS close.
        if (ok && !payload.empty())
            SSL_write(ssl, payload.data(), int(payload.size()));
        SSL_free(ssl);
    }
    // The socket is closed on every path, a failed connect included.
    close(fd);
    SSL_CTX_free(ctx);
    return ok;
}

} // namespace

// Runs the kivo-syncd binary as a child process through SyncdProcess; each server test starts its
// own server on a fresh port and terminates it before returning.
class TestSyncdProcess : public QObject
{
    Q_OBJECT

private:
    // Holds the test CA, the server certificate and key, and the databases of several tests; it is
    // shared by all tests.
    QTemporaryDir m_home;
    QString m_ca;
    // Appended to each serve command line that should use the test certificate rather than a CA
    // the server makes for itself.
    QStringList m_tlsArgs;

    // The driver logs in with a fixed user and password, so that account must first be made with
    // the same password in the database the server uses, as adduser does in
    // syncOverTlsSurvivesRestart.
    std::unique_ptr<SyncDriver> device(int port, const std::string& appId, const std::string& ca)
    {
        return std::make_unique<SyncDriver>(httpsTransport("127.0.0.1", port, ca), appId, "alice", "sync-pass");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QFile::exists(SyncdProcess::binary()));
        // The paths below are where later tests expect the certificates: ca.pem is trusted by
        // clients, server.pem and server.key go to serve.
        QVERIFY(SyncdProcess::makeTestCertificates(m_home.path()));
        m_ca = m_home.filePath("ca.pem");
        m_tlsArgs = QStringList{"--cert", m_home.filePath("server.pem"), "--key", m_home.filePath("server.key")};
    }

    void commandLine_data()
    {
        // Each row gives the arguments, the exit code expected and a piece of text that must
        // appear in standard output or standard error.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "adduser NAME";
        // The version row expects the exact line, built by string-literal concatenation with
        // KIVO_PROGRAM_VERSION, newline included.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "kivo-syncd " KIVO_PROGRAM_VERSION "\n";
        QTest::newRow("nothing") << QStringList{} << 2 << "Usage";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
        QTest::newRow("unknown option") << QStringList{"serve", "--bogus", "x"} << 2 << "unknown option";
        QTest::newRow("cert without key") << QStringList{"serve", "--cert", "x.pem"} << 2 << "go together";
        // Port 99999 is above the highest TCP port, 65535.
        QTest::newRow("bad port") << QStringList{"serve", "--listen", "127.0.0.1:99999"} << 2 << "listen";
        QTest::newRow("adduser without name") << QStringList{"adduser"} << 2 << "needs a user";
        QTest::newRow("missing config") << QStringList{"serve", "--config", "/nonexistent.ini"} << 2 << "config";
        // Unlike the usage errors above, which exit with 2, a database URL that is not accepted is
        // expected to exit with 1.
        QTest::newRow("bad db url") << QStringList{"deluser", "x", "--db", "mysql://x"} << 1 << "--db";
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        SyncdProcess p(m_home.path());
        QString out;
        QString err;
        // The empty QByteArray is the standard input; run returns the exit code.
        QCOMPARE(p.run(args, QByteArray(), &out, &err), code);
        // Output and error are searched together, so the test does not fix which stream a message
        // goes to; on failure the whole text is printed.
        QVERIFY2((out + err).contains(says), qPrintable(out + err));
    }

    void accountCommands()
    {
        SyncdProcess p(m_home.path());
        const QString db = "sqlite:" + m_home.filePath("accounts.db");
        QString err;
        // The password comes from standard input; the steps depend on their order, since passwd
        // and deluser below need this user to exist.
        QCOMPARE(p.run({"adduser", "carol", "--db", db}, "first pass\n"), 0);
        QCOMPARE(p.run({"adduser", "carol", "--db", db}, "again\n", nullptr, &err), 1);
        QVERIFY(err.contains("already exists"));
        // An empty standard input gives no password, so no account is made.
        QCOMPARE(p.run({"adduser", "dave", "--db", db}, ""), 1);
        QCOMPARE(p.run({"passwd", "nobody", "--db", db}, "x\n"), 1);
        // A password line ending in CR LF is accepted as well as one ending in LF.
        QCOMPARE(p.run({"passwd", "carol", "--db", db}, "second pass\r\n"), 0);
        QCOMPARE(p.run({"deluser", "nobody", "--db", db}), 1);
        QCOMPARE(p.run({"deluser", "carol", "--db", db}), 0);
        QCOMPARE(p.run({"deluser", "carol", "--db", db}), 1);
    }

    void syncOverTlsSurvivesRestart()
    {
        SyncdProcess p(m_home.path());
        const QString db = "sqlite:" + m_home.filePath("sync.db");
        // Makes the account device() logs in with, before the server starts on the same database.
        QCOMPARE(p.run({"adduser", "alice", "--db", db}, "sync-pass\n"), 0);
        const int port = SyncdProcess::freePort();
        const QStringList args = m_tlsArgs + QStringList{"--listen", QString("127.0.0.1:%1").arg(port), "--db", db};
        QVERIFY(p.start(args, port, m_ca));

        auto a = device(port, "APP-A", m_ca.toStdString());
        a->createVault("m");
        const std::string big = "BB000000000000000000000000000000";
        a->putCard(big, std::string(200000, 'b'), driverStamp(-5000)); // far over 8 KiB of form
        for (int i = 0; i < 10; ++i)
            a->putCard(randomCardId(), "card " + std::to_string(i), driverStamp(-5000));
        DriverResult r = a->sync();
        QCOMPARE(r.err, 0);
        // 11 is the large card plus the ten small ones.
        QCOMPARE(r.uploaded, 11);

        // A client that hangs up in the middle of a body: nothing happens, the server goes on.
        QVERIFY(handshake(port, m_ca.toStdString(), TLS1_3_VERSION,
                          "POST /KVOsync-dev/KVOsync.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\n\r\nprotover=2.3&oper=STEP11&"));
        // The probe above announced 100000 bytes of body, sent only a few and dropped the line;
        // the server still answers a health check.
        QCOMPARE(httpsGet("127.0.0.1", port, m_ca.toStdString(), "/healthz"), 200);
        std::string reply;
        // A post with only a protocol version is still HTTP 200; the protocol error, 100 here,
        // comes back inside the reply body.
        QCOMPARE(httpsPostRaw("127.0.0.1", port, m_ca.toStdString(), "protover=2.3", &reply), 200);
        QCOMPARE(parseReply(reply)["err"], std::string("100"));
        QCOMPARE(httpsGet("127.0.0.1", port, m_ca.toStdString(), "/nowhere"), 404);

        // terminate is expected to end the server with exit code 0; the restart then reuses the
        // same port and database.
        QCOMPARE(p.terminate(), 0);
        QVERIFY(p.start(args, port, m_ca));
        auto b = device(port, "APP-B", m_ca.toStdString());
        b->copyKeysFrom(*a);
        r = b->sync();
        QCOMPARE(r.err, 0);
        // All 11 cards reach a fresh device after the restart, so they were kept in sync.db and
        // not only in the first process.
        QCOMPARE(r.downloaded, 11);
        QCOMPARE(b->cardContent(big), std::string(200000, 'b'));
        QCOMPARE(p.terminate(), 0);
    }

    void refusesOldTlsAndIsRefusedByStrangers()
    {
        SyncdProcess p(m_home.path());
        const int port = SyncdProcess::freePort();
        QVERIFY(p.start(m_tlsArgs + QStringList{"--listen", QString("127.0.0.1:%1").arg(port), "--db",
                                                "sqlite:" + m_home.filePath("tls.db")},
                        port, m_ca));
        // A client capped at TLS 1.1 is refused while one capped at 1.2 gets through, so 1.2 is
        // the lowest version the server accepts.
        QVERIFY(!handshake(port, m_ca.toStdString(), TLS1_1_VERSION));
        QVERIFY(handshake(port, m_ca.toStdString(), TLS1_2_VERSION));
        // A client pinned to another CA does not get through.
        QTemporaryDir other;
        // A second CA made in another folder; the server's certificate was not issued by it, so
        // the verifying client fails.
        QVERIFY(SyncdProcess::makeTestCertificates(other.path()));
        QVERIFY(!handshake(port, other.filePath("ca.pem").toStdString(), TLS1_3_VERSION));
        QCOMPARE(p.terminate(), 0);
    }

    // A second server on a port in use fails to start instead of sharing the port, where
    // each new connection would reach either server and its database.
    void portInUseIsRefused()
    {
        SyncdProcess first(m_home.path());
        const int port = SyncdProcess::freePort();
        const QString listen = QString("127.0.0.1:%1").arg(port);
        QVERIFY(first.start(
            m_tlsArgs + QStringList{"--listen", listen, "--db", "sqlite:" + m_home.filePath("first.db")}, port, m_ca));
        // A plain QProcess is used because this server is expected to exit, not to come up; it
        // gets the first one's environment and the same listen address.
        QProcess second;
        second.setProcessEnvironment(first.environment());
        second.start(SyncdProcess::binary(),
                     QStringList{"serve"} + m_tlsArgs +
                         QStringList{"--listen", listen, "--db", "sqlite:" + m_home.filePath("second.db")});
        // Up to 15 seconds to exit; if it is still running it is stopped here so it does not
        // outlive the test, and the check below then fails.
        const bool ended = second.waitForFinished(15000);
        if (!ended) {
            second.terminate();
            second.waitForFinished(10000);
        }
        QVERIFY2(ended, "a second kivo-syncd started on a port in use");
        QCOMPARE(second.exitCode(), 1);
        const QByteArray err = second.readAllStandardError();
        QVERIFY2(err.contains("cannot listen"), err.constData());
        // The first server still answers on the port after the second one has given up.
        QCOMPARE(httpsGet("127.0.0.1", port, m_ca.toStdString(), "/healthz"), 200);
        QCOMPARE(first.terminate(), 0);
    }

    void makesItsOwnCaOnFirstStart_data()
    {
        QTest::addColumn<bool>("dbElsewhere");
        QTest::newRow("database in the data folder") << false;
        // Nothing has made the data folder when the database is elsewhere.
        QTest::newRow("database elsewhere") << true;
    }

    void makesItsOwnCaOnFirstStart()
    {
        QFETCH(bool, dbElsewhere);
        // A fresh home holds no CA, so the first start has to make one.
        QTemporaryDir home;
        SyncdProcess p(home.path());
        const int port = SyncdProcess::freePort();
        const QString ca = home.path() + "/data/kivo-syncd/ca.pem";
        // No --cert or --key is given, so the server serves with the CA and key it keeps under the
        // data folder.
        QStringList args{"--listen", QString("127.0.0.1:%1").arg(port)};
        if (dbElsewhere)
            args << "--db"
                 << "sqlite:" + home.path() + "/other.db";
        // start is given the CA path the server is expected to create; on failure the server's
        // output is printed.
        QVERIFY2(p.start(args, port, ca), qPrintable(p.output()));
        QVERIFY2(p.output().contains("Made the private CA") && p.output().contains(ca), qPrintable(p.output()));
        QVERIFY(
            QFile::exists(dbElsewhere ? home.path() + "/other.db" : home.path() + "/data/kivo-syncd/kivo-syncd.db"));
        // Masking the key file's permissions with the group and other read bits must leave
        // nothing.
        QCOMPARE(QFile::permissions(home.path() + "/data/kivo-syncd/server.key") &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(p.terminate(), 0);
        // The second start with the same home finds the CA already there and reports using it.
        QVERIFY(p.start(args, port, ca));
        QVERIFY(p.output().contains("Using the private CA"));
        QCOMPARE(p.terminate(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSyncdProcess)
#include "tst_syncd_process.moc"
