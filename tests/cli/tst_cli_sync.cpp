// kivo-cli sync-account and sync against a local HTTPS responder, with the exit codes
// and JSON that scripts rely on.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "clitestbase.h"
#include "tests/net/fakesyncserver.h"
#include "tests/net/httpsresponder.h"
#include "tests/net/testpki.h"

namespace {

const QString kPassword = QStringLiteral("Vault password 77");
const QString kSyncPassword = QStringLiteral("sync+secret");

} // namespace

class TestCliSync : public CliTestBase
{
    Q_OBJECT

private slots:
    // Runs once for all rows and writes the test CA to ca.pem under m_root, so every sync-account
    // call can pass it with --ca.
    void initTestCase();
    void init();
    void accountIsCheckedAndStored_data();
    void accountIsCheckedAndStored();
    void completeSync();
    void failures_data();
    void failures();

private:
    // Runs kivo-cli while this process's responder keeps answering.
    Run runLive(const QStringList& args, const QString& input);
    // Uses the port the responder bound in init, so it is only meaningful after listen has
    // succeeded.
    QString server() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort()); }
    void setUpAccount();

    TestPki m_pki;
    QString m_caFile;
    // Recreated for each test function and data row, so every case starts from a newly initialised
    // vault.
    std::unique_ptr<QTemporaryDir> m_vault;
    std::unique_ptr<HttpsResponder> m_server;
    // Reset in init, so answers overridden by one failures row do not leak into the next.
    FakeSyncServer m_fake;
};

void TestCliSync::initTestCase()
{
    setUpCli();
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    m_caFile = m_root.filePath(QStringLiteral("ca.pem"));
    QFile ca(m_caFile);
    QVERIFY(ca.open(QIODevice::WriteOnly));
    ca.write(m_pki.caPem());
}

// Order matters: the responder must be listening before init, because runLive pumps this process's
// event loop while kivo-cli runs.
void TestCliSync::init()
{
    m_vault = std::make_unique<QTemporaryDir>();
    m_fake = FakeSyncServer();
    m_server =
        std::make_unique<HttpsResponder>(m_pki.certPem(QStringLiteral("good")), m_pki.keyPem(QStringLiteral("good")));
    // The lambda reads m_fake when each request arrives, so overrides inserted later in a test
    // still take effect.
    m_server->setHandler([this](const Form& f) { return m_fake.answer(f); });
    QVERIFY(m_server->listen(QHostAddress::LocalHost));
    // kivo-cli reads the vault password from stdin, one line per prompt, hence the trailing
    // newline.
    QCOMPARE(runLive({QStringLiteral("init")}, kPassword + QLatin1Char('\n')).code, 0);
}

Run TestCliSync::runLive(const QStringList& args, const QString& input)
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(m_binary, QStringList{QStringLiteral("--data-dir"), m_vault->path()} + args);
    Run r;
    // If the process never starts, an untouched Run is returned and the caller's code comparison
    // fails.
    if (!p.waitForStarted(10000))
        return r;
    p.write(input.toUtf8());
    p.closeWriteChannel();
    QElapsedTimer t;
    t.start();
    // A blocking waitForFinished would stall the event loop that serves the in-process HTTPS
    // responder; qWait keeps it answering in 20 ms slices for up to 120 s.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 120000)
        QTest::qWait(20);
    // On timeout the child is killed and an untouched Run is returned, with no output collected.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // An abnormal exit is reported as -2 so a crash cannot pass as a real exit code.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void TestCliSync::setUpAccount()
{
    // stdin supplies the vault password first and then the sync password, in prompt order.
    const Run r =
        runLive({QStringLiteral("sync-account"), server(), QStringLiteral("alice"), QStringLiteral("--ca"), m_caFile},
                kPassword + QLatin1Char('\n') + kSyncPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
}

void TestCliSync::accountIsCheckedAndStored_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withCa");
    QTest::addColumn<int>("code");
    // Only an https URL with host and port is accepted; every other row expects exit code 1.
    QTest::newRow("https host and port") << "https://127.0.0.1:%1" << true << 0;
    QTest::newRow("plain http") << "http://127.0.0.1:%1" << true << 1;
    QTest::newRow("a path") << "https://127.0.0.1:%1/other/path.php" << true << 1;
    QTest::newRow("user in the URL") << "https://bob@127.0.0.1:%1" << true << 1;
    // With withCa false, the settings file itself is passed as the CA, which is not a certificate.
    QTest::newRow("CA file that is not a certificate") << "https://127.0.0.1:%1" << false << 1;
}

void TestCliSync::accountIsCheckedAndStored()
{
    QFETCH(QString, url);
    QFETCH(bool, withCa);
    QFETCH(int, code);
    // The settings file already exists here because init created the vault.
    const QString caFile = withCa ? m_caFile : m_vault->filePath(QStringLiteral("kvosettings.xml"));
    const Run r = runLive({QStringLiteral("sync-account"), url.arg(m_server->serverPort()), QStringLiteral("alice"),
                           QStringLiteral("--ca"), caFile},
                          kPassword + QLatin1Char('\n') + kSyncPassword + QLatin1Char('\n'));
    QCOMPARE(r.code, code);
    // Checked on every row, including rejected ones, so a failed check must not leave credentials
    // readable in the file either.
    QFile settings(m_vault->filePath(QStringLiteral("kvosettings.xml")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    // Kept protected: neither the user, the password nor the server in the clear.
    QVERIFY(!text.contains("alice"));
    QVERIFY(!text.contains("sync+secret"));
    QVERIFY(!text.contains("127.0.0.1"));
    QCOMPARE(text.contains("<syncserver>"), true);
}

void TestCliSync::completeSync()
{
    // Adding exactly one card makes the first sync report sent == 1.
    QCOMPARE(runLive({QStringLiteral("add"), QStringLiteral("WEB"), QStringLiteral("Mail login"),
                      QStringLiteral("--field"), QStringLiteral("Password=abc")},
                     kPassword + QLatin1Char('\n'))
                 .code,
             0);
    setUpAccount();
    const Run r = runLive({QStringLiteral("sync"), QStringLiteral("--json")}, kPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QJsonObject j = r.json();
    // QJsonObject::keys returns the keys sorted, so this pins the exact key set rather than just
    // its members.
    QCOMPARE(j.keys(), QStringList({"deleted", "partial", "received", "sent"}));
    QCOMPARE(j.value("sent").toInt(), 1);
    QCOMPARE(j.value("received").toInt(), 0);
    QCOMPARE(j.value("deleted").toInt(), 0);
    QCOMPARE(j.value("partial").toBool(), false);
    // The first request carries the account credentials as form fields and must go to the sync
    // script path over POST.
    const RecordedRequest first = m_server->requests.first();
    QCOMPARE(first.form.value("user"), QString("alice"));
    QCOMPARE(first.form.value("pwd"), kSyncPassword);
    QVERIFY(first.head.contains("POST /KVOsync-dev/KVOsync.php "));

    // The card is now marked synced: the next sync sends it as unchanged, with no content.
    const Run again = runLive({QStringLiteral("sync"), QStringLiteral("--json")}, kPassword + QLatin1Char('\n'));
    QCOMPARE(again.code, 0);
    QString lastUpload;
    // Keeps only the last STEP31 upload; "+val" is appended when content was sent, so "S" means
    // command S with no cardval.
    for (const RecordedRequest& req : m_server->requests) {
        if (req.form.value("oper") == "STEP31")
            lastUpload = req.form.value("cardcommand") + (req.form.contains("cardval") ? "+val" : "");
    }
    QCOMPARE(lastUpload, QString("S"));
    // The lambda runs immediately and yields an empty log if the file cannot be opened, which then
    // fails the contains checks.
    const QString log = QString::fromUtf8([this] {
        QFile f(m_vault->filePath(QStringLiteral("kvosync.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    QVERIFY(log.contains("Sync OK: 1 cards synced"));
    // The log records the outcome but must not contain the user name or any part of the sync
    // password.
    QVERIFY(!log.contains("alice") && !log.contains("secret"));
}

void TestCliSync::failures_data()
{
    QTest::addColumn<QString>("oper");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("errorClass");
    QTest::addColumn<int>("serverError");

    // Each row replaces the fake's answer to one oper step and gives the expected exit code, JSON
    // class and server error.
    QTest::newRow("wrong sync password") << "STEP11" << FakeSyncServer::xml({{"oper", "STEP12"}, {"err", "90"}})
                                         << kPassword + "\n"
                                         << 4 << -3 << 90;
    // The second input line answers the prompt for the key set's master password with a wrong one.
    QTest::newRow("other master password") << "STEP21"
                                           << FakeSyncServer::xml({{"oper", "STEP22"},
                                                                   {"ackresponse", "1"},
                                                                   {"ackresponsekk", "1"},
                                                                   {"RS1", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX"}})
                                           << kPassword + "\nNot the right one 5\n"
                                           << 2 << -10 << -400;
    // Only the vault password is given, so the key-set password prompt reads end of input.
    QTest::newRow("no master password for the key set")
        << "STEP21"
        << FakeSyncServer::xml({{"oper", "STEP22"},
                                {"ackresponse", "1"},
                                {"ackresponsekk", "1"},
                                {"RS1", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX"}})
        << kPassword + "\n"
        << 2 << -8 << -400;
}

void TestCliSync::failures()
{
    QFETCH(QString, oper);
    QFETCH(QByteArray, reply);
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(int, errorClass);
    QFETCH(int, serverError);
    // The account is set up before the override is inserted, so sync-account is checked against
    // the fake's normal answers.
    setUpAccount();
    m_fake.overrides.insert(oper, [reply](const Form&) { return ResponderReply{reply}; });
    const Run r = runLive({QStringLiteral("sync"), QStringLiteral("--json")}, input);
    QCOMPARE(r.code, code);
    const QJsonObject j = r.json();
    QCOMPARE(j.keys(), QStringList({"class", "server", "text"}));
    QCOMPARE(j.value("class").toInt(), errorClass);
    QCOMPARE(j.value("server").toInt(), serverError);
    // The JSON text must also appear on stderr, and the following ls confirms the failed sync left
    // the vault intact.
    QVERIFY(r.err.contains(j.value("text").toString()));
    // The vault still opens with its own password.
    QCOMPARE(runLive({QStringLiteral("ls")}, kPassword + QLatin1Char('\n')).code, 0);
}

// QTEST_MAIN creates a QApplication-type object, which the event loop pumped by runLive needs.
QTEST_MAIN(TestCliSync)
#include "tst_cli_sync.moc"
