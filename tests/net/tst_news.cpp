// News: which downloaded pages light the button, and the download itself
// against a local HTTPS server whose authority is made at test time.

#include "net/newsdownloader.h"
#include "net/newsfiles.h"
#include "newstestserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns true only when the file opened and every byte was written, so a short write fails the
// caller's QVERIFY.
bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Returns a null array when the file cannot be opened, so callers can compare against a null
// expected page to assert that no file is there.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The two pages have the same length and differ in one digit, so a change must be found by content
// rather than by size.
const QByteArray kPageA = "<html><body><h1>News</h1><p>Version 1.12 is out.</p></body></html>";
const QByteArray kPageB = "<html><body><h1>News</h1><p>Version 1.13 is out.</p></body></html>";

} // namespace

class TestNews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checkNews_data();
    void checkNews();
    void latestPageStopsAtNul();
    void refusedUrls_data();
    void refusedUrls();
    void samePageTwiceStaysRead();
    void unusableReplies_data();
    void unusableReplies();
    void untrustedServerFails();

private:
    // Runs one download from the test server; true for signalDownloadOK, else *error.
    bool download(NewsDownloader& d, QString* error);
    QUrl pageUrl() const;

    // Started once in initTestCase and shared by every test, so its served body and its request
    // count carry over from test to test.
    NewsTestServer m_server;
    // Replaced in init before each test, so each test starts with an empty directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The default configuration with the test server's authority as its only CA list;
    // setCaCertificates replaces the list rather than adding to it.
    QSslConfiguration m_trusting;
};

void TestNews::initTestCase()
{
    QString error;
    // A failure here stops the whole test case and shows the server's own error text.
    QVERIFY2(m_server.makeCertificates(&error), qPrintable(error));
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    m_trusting = QSslConfiguration::defaultConfiguration();
    m_trusting.setCaCertificates({m_server.authority()});
}

void TestNews::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QUrl TestNews::pageUrl() const
{
    // Reads the port at each call, so the URL follows whatever port listen got.
    return QUrl(QStringLiteral("https://127.0.0.1:%1/kvo_lastupdates.html").arg(m_server.serverPort()));
}

bool TestNews::download(NewsDownloader& d, QString* error)
{
    // Both spies are attached before downloadFile, so a signal emitted during that call is still
    // counted.
    QSignalSpy ok(&d, &NewsDownloader::signalDownloadOK);
    QSignalSpy failed(&d, &NewsDownloader::signalDownloadFailed);
    NewsFiles files(m_dir->path());
    // Any return other than Started means nothing was requested, so waiting for a signal would
    // only time out.
    if (d.downloadFile(pageUrl(), files.downloadPath()) != NewsDownloader::Started) {
        *error = QStringLiteral("not started");
        return false;
    }
    // Runs the event loop for up to 20000 ms until either signal has fired.
    if (!QTest::qWaitFor([&] { return ok.count() + failed.count() > 0; }, 20000)) {
        *error = QStringLiteral("no answer");
        return false;
    }
    // On success *error is left untouched; on failure it gets the first argument of the first
    // failure signal.
    if (!failed.isEmpty())
        *error = failed.first().first().toString();
    // Success also needs the downloader to be idle again, so it can be reused for the next
    // download.
    return !ok.isEmpty() && failed.isEmpty() && !d.isRunning();
}

// What a download leaves: columns are the kept page and mark before, the page
// downloaded, whether unread news waits after, and the kept page after.
void TestNews::checkNews_data()
{
    QTest::addColumn<QByteArray>("latest");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QByteArray>("downloaded");
    QTest::addColumn<bool>("unread");
    QTest::addColumn<QByteArray>("latestAfter");
    const QByteArray none; // null: the file does not exist
    QTest::newRow("first page") << none << false << kPageA << true << kPageA;
    QTest::newRow("same page") << kPageA << false << kPageA << false << kPageA;
    QTest::newRow("changed page") << kPageA << false << kPageB << true << kPageB;
    // A one-byte download is thrown away: the kept page is neither replaced nor, in the next row,
    // created.
    QTest::newRow("one byte is no page") << kPageA << false << QByteArray("x") << false << kPageA;
    QTest::newRow("one byte, nothing kept") << none << false << QByteArray("x") << false << none;
    // QByteArray("") is not null, so this row writes an empty download file, while the next row
    // writes none.
    QTest::newRow("empty download") << kPageA << false << QByteArray("") << false << kPageA;
    QTest::newRow("no download") << kPageA << false << none << false << kPageA;
    // An existing mark keeps news unread even when nothing new arrives; checkNews does not only
    // report changes.
    QTest::newRow("unread mark stays without a new page") << kPageA << true << none << true << kPageA;
    QTest::newRow("unread mark stays for the same page") << kPageA << true << kPageA << true << kPageA;
}

void TestNews::checkNews()
{
    QFETCH(QByteArray, latest);
    QFETCH(bool, marked);
    QFETCH(QByteArray, downloaded);
    QFETCH(bool, unread);
    QFETCH(QByteArray, latestAfter);
    NewsFiles files(m_dir->path());
    // A null array leaves the file absent; an empty but non-null one still creates an empty file.
    if (!latest.isNull())
        QVERIFY(writeRaw(files.latestPath(), latest));
    // The mark is an empty file; only its existence matters.
    if (marked)
        QVERIFY(writeRaw(files.notReadPath(), QByteArray()));
    if (!downloaded.isNull())
        QVERIFY(writeRaw(files.downloadPath(), downloaded));

    // In every row the download file is gone after checkNews, whether or not it was taken as news.
    QCOMPARE(files.checkNews(), unread);
    QCOMPARE(files.hasUnreadNews(), unread);
    QVERIFY(!QFile::exists(files.downloadPath()));
    // Existence is checked on its own because readRaw gives a null array both for a missing file
    // and for an empty one.
    QCOMPARE(QFile::exists(files.latestPath()), !latestAfter.isNull());
    QCOMPARE(readRaw(files.latestPath()), latestAfter);
    // After markRead the flag is cleared, but the kept page can still be read back as UTF-8 text.
    if (unread) {
        QVERIFY(files.markRead());
        QVERIFY(!files.hasUnreadNews());
        QCOMPARE(files.latestPage(), QString::fromUtf8(latestAfter));
    }
}

void TestNews::latestPageStopsAtNul()
{
    NewsFiles files(m_dir->path());
    QVERIFY(files.latestPage().isEmpty());
    // The explicit length of 26 (13 bytes, one NUL, 12 bytes) keeps the NUL; the plain
    // char-pointer constructor would stop at it.
    QVERIFY(writeRaw(files.latestPath(), QByteArray("<p>before</p>\0<p>after</p>", 26)));
    QCOMPARE(files.latestPage(), QStringLiteral("<p>before</p>"));
    // A one-byte kept page reads as empty, in line with checkNews treating one byte as no page.
    QVERIFY(writeRaw(files.latestPath(), "x"));
    QVERIFY(files.latestPage().isEmpty());
}

void TestNews::refusedUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << "";
    // Rows with %1 point at the live server, so no request arriving shows that the scheme was
    // refused, not that the address could not be reached.
    QTest::newRow("http") << "http://127.0.0.1:%1/kvo_lastupdates.html";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("ftp") << "ftp://127.0.0.1:%1/news.html";
    QTest::newRow("no host") << "https:///kvo_lastupdates.html";
    QTest::newRow("relative") << "kvo_lastupdates.html";
    QTest::newRow("javascript") << "javascript:alert(1)";
}

void TestNews::refusedUrls()
{
    QFETCH(QString, url);
    const QString text = url.contains(QLatin1String("%1")) ? url.arg(m_server.serverPort()) : url;
    // A request count taken beforehand shows any request the downloader made, even one made after
    // the refusal.
    const int before = m_server.requests();
    NewsDownloader d;
    QSignalSpy ok(&d, &NewsDownloader::signalDownloadOK);
    QSignalSpy failed(&d, &NewsDownloader::signalDownloadFailed);
    QCOMPARE(d.downloadFile(QUrl(text), NewsFiles(m_dir->path()).downloadPath()), int(NewsDownloader::RefusedUrl));
    QVERIFY(!d.isRunning());
    // Gives late signals or a stray connection 100 ms to show up before checking that none did.
    QTest::qWait(100);
    QCOMPARE(m_server.requests(), before);
    QVERIFY(ok.isEmpty() && failed.isEmpty());
    // Not even an empty download file may be created.
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

// The same page fetched at two starts: read once, it does not light the button again.
void TestNews::samePageTwiceStaysRead()
{
    // One downloader serves all three downloads, which relies on it becoming idle after each.
    NewsDownloader d;
    d.setSslConfiguration(m_trusting);
    NewsFiles files(m_dir->path());
    QString error;

    m_server.serve(kPageA);
    QVERIFY2(download(d, &error), qPrintable(error));
    // Confirms the path taken from the URL and the protocol version of the request.
    QCOMPARE(m_server.lastRequestLine(), QByteArray("GET /kvo_lastupdates.html HTTP/1.1"));
    QCOMPARE(readRaw(files.downloadPath()), kPageA);
    QVERIFY(files.checkNews());
    QVERIFY(files.markRead());

    // The same body again: the kept page matches it, and the earlier markRead keeps the button
    // off.
    QVERIFY2(download(d, &error), qPrintable(error));
    QVERIFY(!files.checkNews());
    QVERIFY(!files.hasUnreadNews());

    m_server.serve(kPageB);
    QVERIFY2(download(d, &error), qPrintable(error));
    // Only the new body lights the button again, and it replaces the kept page.
    QVERIFY(files.checkNews());
    QCOMPARE(files.latestPage(), QString::fromUtf8(kPageB));
}

// Replies that bring no news: the failure names why and the kept files stay.
void TestNews::unusableReplies_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("maxBody");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<bool>("news");
    // An empty body fails with the zero-length message and leaves no download file.
    QTest::newRow("empty body") << QByteArray("200 OK") << QByteArray() << qint64(0) << "Zero-length news file" << false
                                << false;
    // A body of exactly 4096 bytes with a 4096 limit is rejected with the same message, while 4095
    // bytes pass, so the limit is exclusive.
    QTest::newRow("at the size limit") << QByteArray("200 OK") << QByteArray(4096, 'n') << qint64(4096)
                                       << "Zero-length news file" << false << false;
    QTest::newRow("one byte under the limit")
        << QByteArray("200 OK") << QByteArray(4095, 'n') << qint64(4096) << QString() << true << true;
    // One byte downloads without error, yet checkNews does not count it as news.
    QTest::newRow("one byte") << QByteArray("200 OK") << QByteArray("x") << qint64(0) << QString() << true << false;
    // A 404 fails with a message that starts with this prefix; the rest is not checked.
    QTest::newRow("not found") << QByteArray("404 Not Found") << QByteArray("gone") << qint64(0)
                               << "Network error: " << false << false;
}

void TestNews::unusableReplies()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, maxBody);
    QFETCH(QString, error);
    QFETCH(bool, downloaded);
    QFETCH(bool, news);
    NewsFiles files(m_dir->path());
    QVERIFY(writeRaw(files.latestPath(), kPageA));

    NewsDownloader d;
    d.setSslConfiguration(m_trusting);
    // Zero keeps the downloader's own size limit.
    if (maxBody > 0)
        d.setMaxBodySize(maxBody);
    m_server.serve(body, status);
    QString got;
    // A null expected message means success is expected; startsWith with an empty prefix always
    // passes.
    QCOMPARE(download(d, &got), error.isEmpty());
    QVERIFY2(got.startsWith(error), qPrintable(got));
    QCOMPARE(QFile::exists(files.downloadPath()), downloaded);
    // Only a whole page under the limit is news; otherwise the kept page stays unmarked.
    QCOMPARE(files.checkNews(), news);
    QCOMPARE(readRaw(files.latestPath()), news ? body : kPageA);
}

// Without m_trusting the server's authority, made at test time, is unknown, so the download fails
// before any file is written.
void TestNews::untrustedServerFails()
{
    NewsDownloader d; // the system's authorities only
    m_server.serve(kPageA);
    QString error;
    QVERIFY(!download(d, &error));
    QVERIFY2(error.startsWith(QLatin1String("Network error: ")), qPrintable(error));
    QVERIFY(!QFile::exists(NewsFiles(m_dir->path()).downloadPath()));
}

QTEST_GUILESS_MAIN(TestNews)
#include "tst_news.moc"
