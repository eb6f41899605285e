// Secrets copied by the card form leave the clipboard again, unless the user
// has copied something else meanwhile.

#include "mainwindow/clipboardguard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class TestClipboardGuard : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points QSettings and QStandardPaths at test locations, so the timeout written
    // below never reaches the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Removing the key after each row means the next row starts with the setting unset, which the
    // "unset: 30 s" row of timeoutSetting relies on.
    void cleanup() { QSettings().remove(QLatin1String(ClipboardGuard::kTimeoutKey)); }
    void clearing_data();
    void clearing();
    void timeoutSetting_data();
    void timeoutSetting();
};

void TestClipboardGuard::clearing_data()
{
    QTest::addColumn<bool>("userCopiesOther");
    QTest::addColumn<QString>("remaining");
    QTest::newRow("still ours: cleared") << false << QString();
    QTest::newRow("user copied something else: kept") << true << QStringLiteral("shopping list");
}

void TestClipboardGuard::clearing()
{
    QFETCH(bool, userCopiesOther);
    QFETCH(QString, remaining);
    // A one-second timeout lets the guard fire well inside the 3000 ms that
    // QTRY_VERIFY_WITH_TIMEOUT waits below.
    QSettings().setValue(QLatin1String(ClipboardGuard::kTimeoutKey), 1);
    ClipboardGuard guard;
    guard.copy(QStringLiteral("s3cret-PIN"));
    QClipboard* cb = QGuiApplication::clipboard();
    QCOMPARE(cb->text(), QStringLiteral("s3cret-PIN"));
    // Beside the plain text, the copy carries a password-manager hint format whose value is
    // "secret".
    QCOMPARE(cb->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    QVERIFY(guard.pending());
    if (userCopiesOther)
        cb->setText(QStringLiteral("shopping list"));
    // pending() turns false once the timer has fired, whether the guard emptied the clipboard or
    // found other text there and left it alone.
    QTRY_VERIFY_WITH_TIMEOUT(!guard.pending(), 3000);
    QCOMPARE(cb->text(), remaining);
}

void TestClipboardGuard::timeoutSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("armed");
    QTest::newRow("unset: 30 s") << QVariant() << 30 << true;
    QTest::newRow("0: never") << QVariant(0) << 0 << false;
    QTest::newRow("negative: default") << QVariant(-5) << 30 << true;
    QTest::newRow("not a number: default") << QVariant(QStringLiteral("soon")) << 30 << true;
    QTest::newRow("120") << QVariant(QStringLiteral("120")) << 120 << true;
}

void TestClipboardGuard::timeoutSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, seconds);
    QFETCH(bool, armed);
    if (stored.isValid())
        QSettings().setValue(QLatin1String(ClipboardGuard::kTimeoutKey), stored);
    ClipboardGuard guard;
    QCOMPARE(guard.timeoutSeconds(), seconds);
    guard.copy(QStringLiteral("x"));
    QCOMPARE(guard.pending(), armed);
    // The clipboard ends up empty after clearAll in every row, including the "0: never" row where
    // the guard was never armed.
    guard.clearAll();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

QTEST_MAIN(TestClipboardGuard)
#include "tst_clipboardguard.moc"
