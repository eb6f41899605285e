// kivo-cli against the real kivo-syncd over HTTPS on 127.0.0.1, with a test CA made at
// run time: two vaults with the same master password keep their cards in step, a
// vault with another master password and a wrong sync password are refused, a master
// password changed on one device reaches the others, and a restart of the server loses
// nothing. The server keeps its data in SQLite, or in the throwaway PostgreSQL cluster
// of tests/server/pgcluster.sh when $KIVO_TEST_PG_STATE names it ($KIVO_TEST_PG_DB: the
// database).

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
const QString kNewPassword = QStringLiteral("Changed master 44");
const QString kSyncPassword = QStringLiteral("sync pass+word");
const QString kHotpUri = QStringLiteral("otpauth://hotp/ACME:alice?secret=JBSWY3DPEHPK3PXP&counter=0&issuer=ACME");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The card files of a vault folder by name, with their bytes.
QMap<QString, QByteArray> cardFiles(const QString& dir)
{
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(dir).entryList({QStringLiteral("*.crd")}, QDir::Files);
    for (const QString& name : names)
        files.insert(name, fileBytes(dir + QLatin1Char('/') + name));
    return files;
}

// The server's database: the test cluster's when the suite runs on PostgreSQL, else a
// SQLite file in folder.
QString databaseUrl(const QString& folder)
{
    const QByteArray state = qgetenv("KIVO_TEST_PG_STATE");
    if (state.isEmpty())
        return QStringLiteral("sqlite:") + folder + QStringLiteral("/syncd.db");
    // pgcluster.sh wrote "DIR PORT".
    const QList<QByteArray> parts = fileBytes(QString::fromLocal8Bit(state)).trimmed().split(' ');
    if (parts.size() != 2 || qgetenv("KIVO_TEST_PG_DB").isEmpty())
        return QString();
    return QStringLiteral("postgresql://kivo@127.0.0.1:%1/%2")
        .arg(QString::fromLatin1(parts[1]), QString::fromLocal8Bit(qgetenv("KIVO_TEST_PG_DB")));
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
    void masterPasswordChangeReachesEveryDevice();
    void restartLosesNothing();

private:
    QString vault(const QString& name, const QString& password);
    Run cli(const QString& dir, const QStringList& args, const QString& input);
    Run sync(const QString& dir, const QString& input);
    void setAccount(const QString& dir, const QString& password, const QString& syncPassword,
                    const QString& user = QStringLiteral("alice"));
    QStringList descriptions(const QString& dir, const QString& password);
    void addUser(const QString& name);
    void startServer();
    void stopServer();

    TestPki m_pki;
    QString m_caFile;
    QString m_certs;
    QString m_syncd;
    QString m_db;
    QProcessEnvironment m_serverEnv;
    QProcess m_server;
    int m_port = 0;
};

void TestCliSyncE2e::initTestCase()
{
    setUpCli();
    m_syncd = QStringLiteral(KIVO_BINARY_DIR "/server/kivo-syncd");
    QVERIFY2(QFileInfo(m_syncd).isExecutable(), qPrintable(m_syncd));
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    m_certs = m_root.filePath(QStringLiteral("certs"));
    QDir().mkpath(m_certs);
    for (const char* name : {"ca.pem", "good.pem", "good.key"}) {
        QFile f(m_certs + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString n = QString::fromLatin1(name);
        f.write(n == "ca.pem" ? m_pki.caPem() : n.endsWith(".pem") ? m_pki.certPem("good") : m_pki.keyPem("good"));
    }
    m_caFile = m_certs + "/ca.pem";
    m_db = databaseUrl(m_root.path());
    QVERIFY2(!m_db.isEmpty(), "KIVO_TEST_PG_STATE is set but names no running cluster and database");
    if (qEnvironmentVariableIsSet("KIVO_TEST_PG_STATE"))
        qInfo("kivo-syncd on %s", qPrintable(m_db));

    m_serverEnv = m_env;
    m_serverEnv.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("syncd")));
    m_serverEnv.remove(QStringLiteral("STATE_DIRECTORY"));
    // Each test function that needs a fresh key set has an account of its own.
    for (const char* user : {"alice", "bob", "carol"}) {
        addUser(QString::fromLatin1(user));
        if (QTest::currentTestFailed())
            return;
    }

    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    m_port = probe.serverPort();
    probe.close();
    startServer();
}

void TestCliSyncE2e::cleanupTestCase()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(15000))
        m_server.kill();
}

void TestCliSyncE2e::addUser(const QString& name)
{
    // A PostgreSQL database may hold the accounts of an earlier run.
    if (m_db.startsWith(QStringLiteral("postgresql:"))) {
        QProcess del;
        del.setProcessEnvironment(m_serverEnv);
        del.start(m_syncd, {QStringLiteral("deluser"), name, QStringLiteral("--db"), m_db});
        QVERIFY(del.waitForFinished(60000));
    }
    QProcess add;
    add.setProcessEnvironment(m_serverEnv);
    add.start(m_syncd, {QStringLiteral("adduser"), name, QStringLiteral("--db"), m_db});
    QVERIFY(add.waitForStarted());
    add.write((kSyncPassword + QLatin1Char('\n')).toUtf8());
    add.closeWriteChannel();
    QVERIFY(add.waitForFinished(60000));
    QVERIFY2(add.exitCode() == 0, add.readAllStandardError().constData());
}

void TestCliSyncE2e::startServer()
{
    m_server.setProcessEnvironment(m_serverEnv);
    // The server's log lines stay out of the test output.
    m_server.setStandardErrorFile(m_root.filePath(QStringLiteral("syncd.log")), QIODevice::Append);
    m_server.start(m_syncd,
                   {QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                    QStringLiteral("--cert"), m_certs + "/good.pem", QStringLiteral("--key"), m_certs + "/good.key",
                    QStringLiteral("--db"), m_db});
    QVERIFY(m_server.waitForStarted());
    bool up = false;
    for (int i = 0; i < 300 && !up && m_server.state() == QProcess::Running; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        up = s.waitForConnected(100);
        if (!up)
            QThread::msleep(100);
    }
    QVERIFY2(up, "kivo-syncd did not start listening");
}

// SIGTERM: the server finishes what runs and exits 0.
void TestCliSyncE2e::stopServer()
{
    m_server.terminate();
    QVERIFY(m_server.waitForFinished(15000));
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server.exitCode(), 0);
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

void TestCliSyncE2e::setAccount(const QString& dir, const QString& password, const QString& syncPassword,
                                const QString& user)
{
    const Run r = cli(dir,
                      {QStringLiteral("sync-account"), QStringLiteral("https://127.0.0.1:%1").arg(m_port), user,
                       QStringLiteral("--ca"), m_caFile},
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

// The password changed on A; B, still on the old one, asks once for the password in use
// on the other devices, takes over A's key set and afterwards opens only with it.
void TestCliSyncE2e::masterPasswordChangeReachesEveryDevice()
{
    const QString bob = QStringLiteral("bob");
    const QString a = vault("changeA", kPassword);
    const QString b = vault("changeB", kPassword);
    QCOMPARE(cli(a, {"add", "WEB", "Mail", "--field", "Password=m41l secret"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(b, {"add", "NOTE", "Diary", "--field", "Note=dear diary"}, kPassword + "\n").code, 0);
    setAccount(a, kPassword, kSyncPassword, bob);
    setAccount(b, kPassword, kSyncPassword, bob);
    QCOMPARE(sync(a, kPassword + "\n").code, 0);
    Run r = sync(b, kPassword + "\n" + kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(sync(a, kPassword + "\n").code, 0);
    QCOMPARE(descriptions(a, kPassword), QStringList({"Diary", "Mail"}));

    // The change re-encrypts the storage key only, never a card.
    const QByteArray oldDbk = fileBytes(a + "/enc_dbrrk.key");
    const QMap<QString, QByteArray> cardsBefore = cardFiles(a);
    QCOMPARE(cardsBefore.size(), 2);
    r = cli(a, {"passwd"}, kPassword + "\n" + kNewPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(fileBytes(a + "/enc_dbrrk.key") != oldDbk);
    QCOMPARE(cardFiles(a), cardsBefore);
    r = sync(a, kNewPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));

    // A card made on B under the old password goes up after the takeover.
    QCOMPARE(cli(b, {"add", "WEB", "Late", "--field", "Password=l4te"}, kPassword + "\n").code, 0);
    const QByteArray bDbk = fileBytes(b + "/enc_dbrrk.key");

    // Answering the question with the old password again is refused; B keeps its keys.
    r = sync(b, kPassword + "\n" + kPassword + "\n");
    QCOMPARE(r.code, 2);
    QCOMPARE(r.json().value("text").toString(), QString("Sync error: MP different between devices"));
    QCOMPARE(fileBytes(b + "/enc_dbrrk.key"), bDbk);
    QCOMPARE(descriptions(b, kPassword), QStringList({"Diary", "Late", "Mail"}));

    // One line for the question: a second question would find none and fail the sync.
    r = sync(b, kPassword + "\n" + kNewPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(r.json().value("sent").toInt(), 3); // every card of B is listed and acknowledged
    QCOMPARE(fileBytes(b + "/enc_dbrrk.key"), fileBytes(a + "/enc_dbrrk.key"));

    // B opens only with the new password, and every card of it is intact.
    const Run old = cli(b, {"ls"}, kPassword + "\n");
    QCOMPARE(old.code, 2);
    QCOMPARE(descriptions(b, kNewPassword), QStringList({"Diary", "Late", "Mail"}));
    const struct
    {
        const char* card;
        const char* content;
    } expected[] = {{"Mail", "m41l secret"}, {"Diary", "dear diary"}, {"Late", "l4te"}};
    for (const auto& e : expected) {
        const Run shown = cli(b, {"--json", "show", e.card, "--reveal"}, kNewPassword + "\n");
        QVERIFY2(shown.code == 0 && shown.out.contains(e.content), qPrintable(e.card + (": " + shown.out)));
    }
    // B syncs without a question now, and A receives what B sent.
    QCOMPARE(sync(b, kNewPassword + "\n").code, 0);
    r = sync(a, kNewPassword + "\n");
    QCOMPARE(r.code, 0);
    QCOMPARE(r.json().value("received").toInt(), 1);
    const Run late = cli(a, {"--json", "show", "Late", "--reveal"}, kNewPassword + "\n");
    QVERIFY2(late.out.contains("l4te"), qPrintable(late.out + late.err));
}

// Cards, edits and tombstones stored before a graceful stop are all there after a start
// on the same database.
void TestCliSyncE2e::restartLosesNothing()
{
    const QString carol = QStringLiteral("carol");
    const QString a = vault("restartA", kPassword);
    QCOMPARE(cli(a, {"add", "WEB", "One", "--field", "Password=uno"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(a, {"add", "NOTE", "Two"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(a, {"add", "WEB", "Three", "--field", "Password=tres"}, kPassword + "\n").code, 0);
    setAccount(a, kPassword, kSyncPassword, carol);
    Run r = sync(a, kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(r.json().value("sent").toInt(), 3);
    QCOMPARE(cli(a, {"rm", "Two"}, kPassword + "\n").code, 0);
    QCOMPARE(cli(a, {"edit", "Three", "--field", "Password=drei"}, kPassword + "\n").code, 0);
    QCOMPARE(sync(a, kPassword + "\n").code, 0);
    const QMap<QString, QByteArray> cardsOfA = cardFiles(a);

    stopServer();
    if (QTest::currentTestFailed())
        return;
    startServer();
    if (QTest::currentTestFailed())
        return;

    // A is still in step: its two cards are acknowledged, nothing comes down.
    r = sync(a, kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(r.json().value("sent").toInt(), 2);
    QCOMPARE(r.json().value("received").toInt(), 0);
    QCOMPARE(r.json().value("deleted").toInt(), 0);
    QCOMPARE(cardFiles(a), cardsOfA);

    // A fresh device takes over the key set and receives every live card, the edit included.
    const QString c = vault("restartC", kPassword);
    setAccount(c, kPassword, kSyncPassword, carol);
    r = sync(c, kPassword + "\n" + kPassword + "\n");
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QCOMPARE(r.json().value("received").toInt(), 2);
    QCOMPARE(descriptions(c, kPassword), QStringList({"One", "Three"}));
    const Run three = cli(c, {"--json", "show", "Three", "--reveal"}, kPassword + "\n");
    QVERIFY2(three.out.contains("drei"), qPrintable(three.out + three.err));
    QCOMPARE(cardFiles(c).keys(), cardsOfA.keys());
}

QTEST_MAIN(TestCliSyncE2e)
#include "tst_cli_sync_e2e.moc"
