// kivo-cli against the real kivo-syncd over HTTPS on 127.0.0.1, with a test CA made at
// run time: two vaults with the same master password keep their cards in step, a
// vault with another master password and a wrong sync password are refused.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "clitestbase.h"
#include "tests/net/testpki.h"

namespace {

const QString kPassword = QStringLiteral("Shared master 42");
const QString kOtherPassword = QStringLiteral("Another master 43");
const QString kSyncPassword = QStringLiteral("sync pass+word");
const QString kHotpUri = QStringLiteral("otpauth://hotp/ACME:alice?secret=JBSWY3DPEHPK3PXP&counter=0&issuer=ACME");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCliSyncE2e : public CliTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoDevicesKeepInStep();
    void otherMasterPasswordIsRefused();
    void wrongSyncPasswordIsRefused();

private:
    QString vault(const QString& name, const QString& password);
    Run cli(const QString& dir, const QStringList& args, const QString& input);
    Run sync(const QString& dir, const QString& input);
    void setAccount(const QString& dir, const QString& password, const QString& syncPassword);
    QStringList descriptions(const QString& dir, const QString& password);

    TestPki m_pki;
    QString m_caFile;
    QProcess m_server;
    int m_port = 0;
};

void TestCliSyncE2e::initTestCase()
{
    setUpCli();
    const QString syncd = QStringLiteral(KIVO_BINARY_DIR "/server/kivo-syncd");
    QVERIFY2(QFileInfo(syncd).isExecutable(), qPrintable(syncd));
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    const QString certs = m_root.filePath(QStringLiteral("certs"));
    QDir().mkpath(certs);
    for (const char* name : {"ca.pem", "good.pem", "good.key"}) {
        QFile f(certs + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString n = QString::fromLatin1(name);
        f.write(n == "ca.pem" ? m_pki.caPem() : n.endsWith(".pem") ? m_pki.certPem("good") : m_pki.keyPem("good"));
    }
    m_caFile = certs + "/ca.pem";

    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("syncd")));
    env.remove(QStringLiteral("STATE_DIRECTORY"));
    const QString db = QStringLiteral("sqlite:") + m_root.filePath(QStringLiteral("syncd.db"));
    QProcess add;
    add.setProcessEnvironment(env);
    add.start(syncd, {QStringLiteral("adduser"), QStringLiteral("alice"), QStringLiteral("--db"), db});
    QVERIFY(add.waitForStarted());
    add.write((kSyncPassword + QLatin1Char('\n')).toUtf8());
    add.closeWriteChannel();
    QVERIFY(add.waitForFinished(60000));
    QVERIFY2(add.exitCode() == 0, add.readAllStandardError().constData());

    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_port = probe.serverPort();
    probe.close();
    m_server.setProcessEnvironment(env);
    // The server's log lines stay out of the test output.
    m_server.setStandardErrorFile(m_root.filePath(QStringLiteral("syncd.log")));
    m_server.start(syncd, {QStringLiteral("serve"), QStringLiteral("--listen"),
                           QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("--cert"), certs + "/good.pem",
                           QStringLiteral("--key"), certs + "/good.key", QStringLiteral("--db"), db});
    QVERIFY(m_server.waitForStarted());
    bool up = false;
    for (int i = 0; i < 300 && !up; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        up = s.waitForConnected(100);
        if (!up)
            QThread::msleep(100);
    }
    QVERIFY2(up, "kivo-syncd did not start listening");
}

void TestCliSyncE2e::cleanupTestCase()
{
    m_server.terminate();
    if (!m_server.waitForFinished(15000))
        m_server.kill();
}

QString TestCliSyncE2e::vault(const QString& name, const QString& password)
{
    const QString dir = m_root.filePath(name);
    QDir().mkpath(dir);
    const Run r = cli(dir, {QStringLiteral("init")}, password + QLatin1Char('\n'));
    if (r.code != 0)
        qWarning("init %s: %s", qPrintable(name), qPrintable(r.err));
    return dir;
}

Run TestCliSyncE2e::cli(const QString& dir, const QStringList& args, const QString& input)
{
    // Each vault its own home and per-user store: they stand for separate devices.
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("-config"));
    env.insert(QStringLiteral("HOME"), dir + QStringLiteral("-home"));
    return runCli(dir, args, input, env);
}

Run TestCliSyncE2e::sync(const QString& dir, const QString& input)
{
    return cli(dir, {QStringLiteral("sync"), QStringLiteral("--json")}, input);
}

void TestCliSyncE2e::setAccount(const QString& dir, const QString& password, const QString& syncPassword)
{
    const Run r = cli(dir,
                      {QStringLiteral("sync-account"), QStringLiteral("https://127.0.0.1:%1").arg(m_port),
                       QStringLiteral("alice"), QStringLiteral("--ca"), m_caFile},
                      password + QLatin1Char('\n') + syncPassword + QLatin1Char('\n'));
    QVERIFY2(r.code == 0, qPrintable(r.err));
}

QStringList TestCliSyncE2e::descriptions(const QString& dir, const QString& password)
{
    const Run r = cli(dir, {QStringLiteral("--json"), QStringLiteral("ls")}, password + QLatin1Char('\n'));
    QStringList out;
    const QJsonArray cards = QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("cards")).toArray();
    for (const QJsonValue& v : cards)
        out << v.toObject().value(QStringLiteral("description")).toString();
    out.sort();
    return out;
}

void TestCliSyncE2e::twoDevicesKeepInStep()
{
    const QString a = vault("deviceA", kPassword);
    const QString b = vault("deviceB", kPassword);
    QCOMPARE(cli(a, {"add", "WEB", "Alpha", "--field", "Password=first"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(a, {"import-code", kHotpUri, "--no-time-check"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(b, {"add", "NOTE", "Bravo"}, kPassword + "\n").code, 0);
    setAccount(a, kPassword, kSyncPassword);
    setAccount(b, kPassword, kSyncPassword);

    Run r = sync(a, kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.json().value("sent").toInt(), 1); // the HOTP card (bke false) stays local
    QCOMPARE(descriptions(a, kPassword).size(), 2);

    // B has its own key files: it asks once for the master password of the key set on
    // the server, takes that set over, and its own card still opens.
    r = sync(b, kPassword + "\n" + kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(r.json().value("received").toInt(), 1);
    QCOMPARE(r.json().value("sent").toInt(), 1);
    // The HOTP card with bke false stayed on A.
    QCOMPARE(descriptions(b, kPassword), QStringList({"Alpha", "Bravo"}));
    QCOMPARE(fileBytes(b + "/enc_dbrrk.key"), fileBytes(a + "/enc_dbrrk.key"));

    r = sync(a, kPassword + "\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.json().value("received").toInt(), 1);
    QVERIFY(descriptions(a, kPassword).contains("Bravo"));

    // An edit on B reaches A.
    QCOMPARE(cli(b, {"edit", "Alpha", "--field", "Password=second"}, kPassword + "\n").code, 0);
    QCOMPARE(sync(b, kPassword + "\n").code, 0);
    r = sync(a, kPassword + "\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.json().value("received").toInt(), 1);
    const Run shown = cli(a, {"--json", "show", "Alpha", "--reveal"}, kPassword + "\n");
    QVERIFY2(shown.out.contains("second"), qPrintable(shown.out));

    // A delete on A removes the card on B.
    QCOMPARE(cli(a, {"rm", "Alpha"}, kPassword + "\n").code, 0);
    QCOMPARE(sync(a, kPassword + "\n").code, 0);
    r = sync(b, kPassword + "\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.json().value("deleted").toInt(), 1);
    QCOMPARE(descriptions(b, kPassword), QStringList({"Bravo"}));
}

void TestCliSyncE2e::otherMasterPasswordIsRefused()
{
    const QString c = vault("deviceC", kOtherPassword);
    QCOMPARE(cli(c, {"add", "NOTE", "Charlie"}, kOtherPassword + "\n").code, 0);
    setAccount(c, kOtherPassword, kSyncPassword);
    const Run r = sync(c, kOtherPassword + "\n" + kOtherPassword + "\n");
    QCOMPARE(r.code, 2);
    QCOMPARE(r.json().value("class").toInt(), -10);
    QCOMPARE(r.json().value("text").toString(), QString("Sync error: MP different between devices"));
    QCOMPARE(descriptions(c, kOtherPassword), QStringList({"Charlie"}));
}

void TestCliSyncE2e::wrongSyncPasswordIsRefused()
{
    const QString d = vault("deviceD", kPassword);
    setAccount(d, kPassword, QStringLiteral("not the sync password"));
    const Run r = sync(d, kPassword + "\n");
    QCOMPARE(r.code, 4);
    QCOMPARE(r.json().value("class").toInt(), -3);
    QVERIFY(r.json().value("text").toString().startsWith("Sync error: bad sync user/password."));
    QCOMPARE(r.json().value("server").toInt(), 90);
}

QTEST_MAIN(TestCliSyncE2e)
#include "tst_cli_sync_e2e.moc"
