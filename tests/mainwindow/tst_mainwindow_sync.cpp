// The window's sync: the account dialog, the sync button against a local HTTPS
// responder, what the user is told, lastsync, and the cards a sync brings.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "cards/card.h"
#include "cards/cardstore.h"
#include "tests/net/fakesyncserver.h"
#include "tests/net/httpsresponder.h"
#include "tests/net/testpki.h"
#include "windowtestbase.h"

namespace {

// Runs the window's sync against an `HttpsResponder` on localhost, using a certificate from a test
// PKI made once in `initTestCase`. Each `init` writes that PKI's CA to `test-ca.pem` in the fresh
// data folder and resets `FakeSyncServer`. It also starts a new responder that passes every
// request form to the fake. `setAccount` fills the Sync account dialog through the window's dialog
// runner. The tests then click the sync or settings buttons and read the outcome from
// `m_prompter`, the status-bar label, the card store and `kvosettings.xml`. `cleanup` drops the
// responder before it closes the data folder.
const QString kPassword = QStringLiteral("Window sync password 9");

} // namespace

class TestMainWindowSync : public WindowTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void accountDialogChecksAndStores_data();
    void accountDialogChecksAndStores();
    void syncButtonSyncsAndReports();
    void failureIsShownAndLastSyncKept();
    void autoSyncWaitsWhileVaultHeld();
    void settingsDialogEditsAccount();

private:
    // Opens the account dialog from the File menu and fills it; the dialog's verdict.
    int setAccount(MainWindow* w, const QString& server, const QString& caFile, QString* error = nullptr);
    QString settingsText() const;

    TestPki m_pki;
    QString m_caFile;
    std::unique_ptr<HttpsResponder> m_server;
    // Holds the cards to send and per-step overrides; reset in `init` so each test starts with
    // neither.
    FakeSyncServer m_fake;
};

void TestMainWindowSync::initTestCase()
{
    createVault(kPassword, 7, 3);
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
}

void TestMainWindowSync::init()
{
    openDataFolder();
    m_caFile = m_dir->filePath(QStringLiteral("test-ca.pem"));
    QFile ca(m_caFile);
    QVERIFY(ca.open(QIODevice::WriteOnly));
    ca.write(m_pki.caPem());
    ca.close();
    m_fake = FakeSyncServer();
    m_server = std::make_unique<HttpsResponder>(m_pki.certPem("good"), m_pki.keyPem("good"));
    // The lambda captures `this`, so the handler always asks the current `m_fake`, including the
    // fresh one each `init` assigns.
    m_server->setHandler([this](const Form& f) { return m_fake.answer(f); });
    QVERIFY(m_server->listen(QHostAddress::LocalHost));
}

void TestMainWindowSync::cleanup()
{
    m_server.reset();
    closeDataFolder();
}

int TestMainWindowSync::setAccount(MainWindow* w, const QString& server, const QString& caFile, QString* error)
{
    int verdict = -1;
    w->setDialogRunner([&](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("serverLineEdit")->setText(server);
        dialog->findChild<QLineEdit*>("userLineEdit")->setText("alice");
        dialog->findChild<QLineEdit*>("passwordLineEdit")->setText("sync secret");
        dialog->findChild<QLineEdit*>("caFileLineEdit")->setText(caFile);
        // With bad input `accept()` leaves the result not Accepted and puts the reason in
        // `errorLabel`, which is read afterwards.
        dialog->accept();
        if (error)
            *error = dialog->findChild<QLabel*>("errorLabel")->text();
        verdict = dialog->result();
        return verdict;
    });
    w->findChild<QAction*>("actionSyncAccount")->trigger();
    w->setDialogRunner(nullptr);
    return verdict;
}

QString TestMainWindowSync::settingsText() const
{
    // Gives an empty string when the file is missing, so the `contains` checks then fail.
    QFile f(m_dir->filePath("kvosettings.xml"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TestMainWindowSync::accountDialogChecksAndStores_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("goodCa");
    QTest::addColumn<bool>("accepted");
    // Only an https address with host and port is accepted; plain http, a path, and a CA file that
    // holds no certificate are refused.
    QTest::newRow("host and port") << "https://127.0.0.1:8443" << true << true;
    QTest::newRow("plain http") << "http://127.0.0.1:8443" << true << false;
    QTest::newRow("with a path") << "https://127.0.0.1/sync" << true << false;
    QTest::newRow("CA file without a certificate") << "https://127.0.0.1" << false << false;
}

void TestMainWindowSync::accountDialogChecksAndStores()
{
    QFETCH(QString, server);
    QFETCH(bool, goodCa);
    QFETCH(bool, accepted);
    MainWindow w(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(&w);
    QString error;
    // A false `goodCa` points at the vault's `vk.key`, a file that exists but is not a
    // certificate.
    const int verdict = setAccount(&w, server, goodCa ? m_caFile : m_dir->filePath("vk.key"), &error);
    QCOMPARE(verdict == QDialog::Accepted, accepted);
    QCOMPARE(error.isEmpty(), accepted);
    const QString text = settingsText();
    // Every row, accepted or not, leaves a `syncserver` element, yet neither the host nor the sync
    // password appears there in plain text.
    QCOMPARE(text.contains("<syncserver>"), true);
    QVERIFY(!text.contains("127.0.0.1"));
    QVERIFY(!text.contains("sync secret"));
}

void TestMainWindowSync::syncButtonSyncsAndReports()
{
    // One card here, one from the other device (encrypted with the same storage key).
    Card mine(1);
    mine.setDescription("Here");
    QCOMPARE(saveCard(mine, m_dir->path(), m_storageKey, CardSaveNew), 0);
    QTemporaryDir other;
    Card theirs(6);
    theirs.setDescription("From the other device");
    QCOMPARE(saveCard(theirs, other.path(), m_storageKey, CardSaveNew), 0);
    // The other device's encrypted file is sent as is, base64-encoded with its byte size, so the
    // window must decrypt it with its own storage key.
    QFile theirFile(cardFilePath(other.path(), theirs.id()));
    QVERIFY(theirFile.open(QIODevice::ReadOnly));
    const QByteArray theirBytes = theirFile.readAll();
    m_fake.cardsToSend << ServerCard{theirs.id(), QString::fromLatin1(theirBytes.toBase64()),
                                     QString::number(theirBytes.size()), "20260101101010", "C"};

    MainWindow w(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(&w);
    QCOMPARE(setAccount(&w, QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort()), m_caFile),
             int(QDialog::Accepted));
    auto* button = w.findChild<QToolButton*>("SyncButton");
    QTest::mouseClick(button, Qt::LeftButton);
    // The sync runs in the background; up to 30 seconds are allowed for its message.
    QTRY_VERIFY_WITH_TIMEOUT(!m_prompter.messages.isEmpty(), 30000);
    QVERIFY2(m_prompter.messages.first().startsWith("Sync completed\nNew last sync timestamp = "),
             qPrintable(m_prompter.messages.first()));
    QVERIFY(button->isEnabled());
    QVERIFY(w.findChild<QLabel*>("statusbarSyncLabel")->text().startsWith("Last backup: "));
    // A successful sync replaces the initial `lastsync` value that a failure keeps.
    QVERIFY(!settingsText().contains("<lastsync>20000101000000</lastsync>"));
    // The password typed into the account dialog reaches the server in the `pwd` form field.
    QCOMPARE(m_server->requests.first().form.value("pwd"), QString("sync secret"));
    QTRY_VERIFY(listedDescriptions(&w).contains("From the other device"));
    Card stored;
    QCOMPARE(loadCardById(stored, mine.id(), m_dir->path(), m_storageKey), 0);
    // After the sync the local card's status reads S, compared without regard to case.
    QCOMPARE(stored.syncStatus().toUpper(), QChar('S'));
}

void TestMainWindowSync::failureIsShownAndLastSyncKept()
{
    // Only STEP11 is overridden: its reply names STEP12 with an error code, and all other steps
    // follow the fake's normal answers.
    m_fake.overrides.insert("STEP11", [](const Form&) {
        return ResponderReply{FakeSyncServer::xml({{"oper", "STEP12"}, {"err", "90"}})};
    });
    MainWindow w(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(&w);
    QCOMPARE(setAccount(&w, QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort()), m_caFile),
             int(QDialog::Accepted));
    QTest::mouseClick(w.findChild<QToolButton*>("SyncButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_prompter.messages.isEmpty(), 30000);
    QCOMPARE(m_prompter.messages.first(),
             QString("Error in sync/backup. Code = -3 , message = Sync error: bad sync user/password. Please check "
                     "the user name and password of your sync account Please retry later"));
    QCOMPARE(w.findChild<QLabel*>("statusbarSyncLabel")->text(), QString("Error during last sync"));
    // A failed sync leaves `lastsync` at the initial value that `syncButtonSyncsAndReports` checks
    // was replaced.
    QVERIFY(settingsText().contains("<lastsync>20000101000000</lastsync>"));
    // After this failure the automatic sync is stopped.
    QVERIFY(w.windowSync()->autoSyncStopped());
}

// kivo-cli holding the vault lock: the automatic sync skips its turn and writes nothing.
void TestMainWindowSync::autoSyncWaitsWhileVaultHeld()
{
    MainWindow w(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(&w);
    QCOMPARE(setAccount(&w, QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort()), m_caFile),
             int(QDialog::Accepted));
    // Another process's lock: its own open of the lock file.
    const int fd = ::open(QFile::encodeName(m_dir->filePath("kvolock")).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // Calls the slot by name at once, without waiting for the timer.
    QVERIFY(QMetaObject::invokeMethod(w.windowSync(), "autoSyncTick"));
    QVERIFY(!w.windowSync()->isRunning());
    // Gives a sync that wrongly started time to reach the responder before the check.
    QTest::qWait(300);
    QVERIFY(m_server->requests.isEmpty());
    ::close(fd);
    QVERIFY(QMetaObject::invokeMethod(w.windowSync(), "autoSyncTick"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_server->requests.isEmpty(), 30000);
    // Waits until the sync has finished, so `cleanup` does not drop the responder while requests
    // are in flight.
    QTRY_VERIFY_WITH_TIMEOUT(!w.windowSync()->isRunning(), 30000);
}

// The settings dialog hosts the account: its button opens the Sync account dialog and
// shows the new user at once.
void TestMainWindowSync::settingsDialogEditsAccount()
{
    MainWindow w(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(&w);
    QString shownUser;
    bool accountAsked = false;
    // One runner serves both dialogs: the account dialog opened from inside the settings dialog
    // passes through it too.
    w.setDialogRunner([&](QDialog* dialog) {
        if (dialog->objectName() == QLatin1String("SyncAccountDialog")) {
            accountAsked = true;
            dialog->findChild<QLineEdit*>("serverLineEdit")
                ->setText(QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort()));
            dialog->findChild<QLineEdit*>("userLineEdit")->setText("bob");
            dialog->findChild<QLineEdit*>("passwordLineEdit")->setText("sync secret");
            dialog->findChild<QLineEdit*>("caFileLineEdit")->setText(m_caFile);
            dialog->accept();
            return dialog->result();
        }
        // The click runs the account dialog through this same runner before `click` returns, so
        // `syncUser` already shows the new user.
        dialog->findChild<QPushButton*>("syncAccountButton")->click();
        shownUser = dialog->findChild<QLineEdit*>("syncUser")->text();
        dialog->reject();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(w.findChild<QToolButton*>("SettingsButton"), Qt::LeftButton);
    w.setDialogRunner(nullptr);
    QVERIFY(accountAsked);
    QCOMPARE(shownUser, QString("bob"));
    QVERIFY(settingsText().contains("<syncserver>"));
}

// Creates the application object and runs the private slots in order.
QTEST_MAIN(TestMainWindowSync)
#include "tst_mainwindow_sync.moc"
