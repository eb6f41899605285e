/*
 * Fetches one HTTPS resource at a time into a local file. downloadFile checks the URL and starts a
 * GET; readAvailable gathers chunks in m_body up to the size cap. downloadreplyFinished turns the
 * finished reply into one signal, writing the body with writeFileAtomically on success. m_reply is
 * non-null only while a download runs: that refuses a second start and lets the finish handler
 * ignore other replies.
 */
#include "net/newsdownloader.h"

#include "crypto/atomicfile.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

NewsDownloader::NewsDownloader(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager ? manager : new QNetworkAccessManager(this))
{
}

NewsDownloader::~NewsDownloader()
{
    if (m_reply) {
        // Disconnecting first keeps the abort's finished signal from reaching an object being
        // destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool NewsDownloader::isAcceptableUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void NewsDownloader::setSslConfiguration(const QSslConfiguration& config)
{
    m_sslConfig = config;
    m_haveSslConfig = true;
}

int NewsDownloader::downloadFile(const QUrl& url, const QString& localPath)
{
    if (m_reply)
        return Busy;
    if (!isAcceptableUrl(url))
        return RefusedUrl;
    m_localPath = localPath.isEmpty() ? QStringLiteral("downloaded.txt") : localPath;
    m_body.clear();
    m_oversized = false;

    QNetworkRequest request(url);
    // Redirects may move the page but never off https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_transferTimeout);
    if (m_haveSslConfig)
        request.setSslConfiguration(m_sslConfig);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &NewsDownloader::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &NewsDownloader::downloadreplyFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &NewsDownloader::onNewsError);
    return Started;
}

void NewsDownloader::readAvailable()
{
    if (!m_reply || m_oversized)
        return;
    const QByteArray chunk = m_reply->readAll();
    // The test is >=, so a body of exactly the cap is already refused. The abort then finishes the
    // reply, which reports an empty body.
    if (m_body.size() + chunk.size() >= m_maxBody) {
        // Not a news page: stop fetching rather than hold it in memory.
        m_oversized = true;
        m_body.clear();
        m_reply->abort();
        return;
    }
    m_body.append(chunk);
}

void NewsDownloader::onNewsError(QNetworkReply::NetworkError code)
{
    // The failure is reported once, when the reply finishes.
    Q_UNUSED(code)
}

void NewsDownloader::downloadreplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_reply)
        return;
    // Drains data that arrived after the last readyRead.
    if (!m_oversized && reply->error() == QNetworkReply::NoError)
        readAvailable();
    const bool oversized = m_oversized;
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    // m_reply is cleared before any signal, so a slot may start the next download.
    m_reply = nullptr;
    reply->deleteLater();
    QByteArray body;
    body.swap(m_body);

    // An oversized body's abort sets an error, but the flag skips this branch so it is reported as
    // zero-length instead.
    if (!oversized && error != QNetworkReply::NoError) {
        emit signalDownloadFailed(tr("Network error: ") + errorText);
        return;
    }
    // An oversized body counts as no body at all.
    if (body.isEmpty()) {
        emit signalDownloadFailed(tr("Zero-length news file"));
        return;
    }
    if (!writeFileAtomically(m_localPath, body)) {
        emit signalDownloadFailed(tr("Unable to write news file"));
        return;
    }
    emit signalDownloadOK();
}
