#pragma once
// Downloads the news page: one HTTPS GET whose body is written to a local file.
// Only https URLs with a host are fetched; anything else is refused before a
// request exists. Certificates are checked against the system's authorities.

#include <QNetworkReply>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

class NewsDownloader : public QObject
{
    Q_OBJECT
public:
    enum StartResult : int {
        Started = 0,
        RefusedUrl = 1, // not https, no host, or empty
        Busy = 2,       // a download is already running
    };

    // manager is shared with other network work (not owned); nullptr makes our own.
    explicit NewsDownloader(QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);
    ~NewsDownloader() override;

    static bool isAcceptableUrl(const QUrl& url);

    // GET url into localPath (empty: "downloaded.txt"); the outcome comes as a signal.
    [[nodiscard]] int downloadFile(const QUrl& url, const QString& localPath);
    bool isRunning() const { return m_reply != nullptr; }

    // Bodies of this many bytes or more are ignored (default 256 MiB).
    void setMaxBodySize(qint64 bytes) { m_maxBody = bytes; }
    // Replaces the TLS settings of the request (tests trust their own authority).
    void setSslConfiguration(const QSslConfiguration& config);
    // Gives up on a server that stops sending for this long.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

signals:
    void signalDownloadOK();
    void signalDownloadFailed(QString ErrorString);

private slots:
    void downloadreplyFinished();
    void onNewsError(QNetworkReply::NetworkError code);

private:
    void readAvailable();
    void finish();

    QNetworkAccessManager* m_manager;
    QNetworkReply* m_reply = nullptr;
    QString m_localPath;
    QByteArray m_body;
    qint64 m_maxBody = 268435456;
    bool m_oversized = false;
    bool m_haveSslConfig = false;
    QSslConfiguration m_sslConfig;
    int m_transferTimeout = 30000;
};
