#include "net/synctransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

bool knownStep(int step)
{
    return step == 11 || step == 21 || step == 31 || step == 41 || step == 51 || step == 91;
}

} // namespace

SyncTransport::SyncTransport(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    // Connected once: a connection per send would report each TLS failure again per request.
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &SyncTransport::onSslError);
}

int SyncTransport::sendRequest(int step, const QByteArray& body, int* errorCode, QString* errorText)
{
    if (!errorCode || !errorText)
        return NoErrorBuffer;
    if (!knownStep(step))
        return BadStep;

    QNetworkRequest request;
    QSslConfiguration ssl = request.sslConfiguration();
    if (!m_caPem.isEmpty()) {
        const QList<QSslCertificate> certs = QSslCertificate::fromData(m_caPem, QSsl::Pem);
        if (certs.isEmpty() || certs.first().isNull()) {
            *errorCode = -400;
            *errorText = tr("Internal error: can't open CA certificate");
            return CaUnreadable;
        }
        QList<QSslCertificate> cas = ssl.caCertificates();
        cas.append(certs.first());
        ssl.setCaCertificates(cas);
    }
    // The peer must present a certificate for the host we asked for.
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    request.setUrl(m_url);
    request.setRawHeader("User-Agent", "KVO Desktop HTTP requestor");
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded;charset=utf-8"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* reply = m_manager->post(request, body);
    m_steps.insert(reply, step);
    connect(reply, &QNetworkReply::errorOccurred, this, &SyncTransport::onNetworkError);
    connect(reply, &QNetworkReply::finished, this, &SyncTransport::onFinished);
    return Sent;
}

void SyncTransport::abortAll()
{
    const QList<QNetworkReply*> replies = m_steps.keys();
    for (QNetworkReply* reply : replies) {
        if (m_steps.value(reply) == 91 || m_tlsFailed.contains(reply))
            continue;
        m_steps.remove(reply);
        reply->disconnect(this);
        // Deleting a reply stops its request. abort() would too, but a reply whose connection
        // has just closed may still have its error queued; Qt warns on stderr when that error
        // arrives after the abort (once per reply in flight, hundreds in an upload).
        reply->deleteLater();
    }
}

void SyncTransport::onFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply) {
        emit transportFailed(0, -200, tr("Sync error: no reply from server"));
        return;
    }
    if (!m_steps.contains(reply))
        return;
    const int step = m_steps.take(reply);
    m_tlsFailed.remove(reply);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit transportFailed(step, -200,
                             tr("Sync error: ") + reply->errorString() + tr(" after step ") + QString::number(step));
        return;
    }
    const QByteArray body = reply->readAll();
    if (step != 91)
        emit replyReceived(step, body);
}

void SyncTransport::onNetworkError(QNetworkReply::NetworkError code)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || !m_steps.contains(reply))
        return;
    emit transportFailed(m_steps.value(reply), -200, tr("Network error ") + QString::number(static_cast<int>(code)));
}

void SyncTransport::onSslError(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (!m_steps.contains(reply))
        return;
    QStringList texts;
    for (const QSslError& e : errors)
        texts << e.errorString();
    // Not ignored: the reply then ends with a network error too, which is only logged.
    m_tlsFailed.insert(reply);
    emit transportFailed(m_steps.value(reply), -250, tr("SSL error: ") + texts.join(QStringLiteral(", ")));
}
