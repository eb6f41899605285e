#pragma once
// HTTPS POST of one sync step to the server and the reply back, on the GUI thread.
// The peer is verified like any TLS client does: a trusted issuer and the host name.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSet>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

class SyncTransport : public QObject
{
    Q_OBJECT
public:
    enum SendResult { Sent = 0, CaUnreadable = 1, BadStep = 3, NoErrorBuffer = -1 };

    explicit SyncTransport(QObject* parent = nullptr);

    void setServerUrl(const QUrl& url) { m_url = url; }
    // PEM text of the issuer to trust besides the system's; empty: the system's only.
    void setCaCertificate(const QByteArray& pem) { m_caPem = pem; }

    // step is 11, 21, 31, 41, 51 or 91. CaUnreadable sets -400 and its text.
    [[nodiscard]] int sendRequest(int step, const QByteArray& body, int* errorCode, QString* errorText);
    // Drops every outstanding reply except STEP91's; nothing more is reported for them.
    void abortAll();
    int outstanding() const { return m_steps.size(); }

signals:
    void replyReceived(int step, const QByteArray& body);
    // code -200 (network) or -250 (TLS), with the text to log and signal.
    void transportFailed(int step, int code, const QString& text);

private slots:
    void onFinished();
    void onNetworkError(QNetworkReply::NetworkError code);
    void onSslError(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    QNetworkAccessManager* m_manager;
    QUrl m_url;
    QByteArray m_caPem;
    QHash<QNetworkReply*, int> m_steps;
    QSet<QNetworkReply*> m_tlsFailed; // left to end on their own, so their error is logged too
};
