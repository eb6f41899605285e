/*
 * Serves one fixed page over HTTPS on a local port, using a certificate chain it builds at run
 * time by running the openssl command-line tool into a temporary folder. makeCertificates must
 * succeed before any connection arrives, because incomingConnection gives each socket the server
 * certificate and key loaded there; clients are expected to trust authority(). serve sets the
 * status and body for every later request. Each request that completes its headers bumps a
 * counter, records its request line, gets one reply and has its connection closed.
 */
#pragma once
// A one-page HTTPS server on 127.0.0.1 for the news tests, with a certificate
// authority made by openssl when the test starts (nothing is stored in the tree).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

class NewsTestServer : public QTcpServer
{
public:
    // Makes the authority and the server certificate for 127.0.0.1 and localhost.
    bool makeCertificates(QString* error)
    {
        // The temporary folder is created with the object; if that failed, none of the files below
        // can be written.
        if (!m_certDir.isValid())
            return fail(error, QStringLiteral("no temporary folder"));
        const QString d = m_certDir.path() + QLatin1Char('/');
        QFile ext(d + QStringLiteral("server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return fail(error, QStringLiteral("cannot write server.ext"));
        // The extension file gives the server certificate the names a client checks, both the
        // loopback IP and localhost, and marks it as a non-authority server certificate; the
        // signing step reads it through -extfile.
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
        ext.close();
        // Shared key options: each req step makes a new P-256 EC key, and -nodes leaves it
        // unencrypted so it can be loaded below without a passphrase.
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        // Three openssl runs, in order: a self-signed authority with CA constraints, a key and
        // signing request for the server, then the authority signs that request into server.pem
        // with the extension file. Each step reads files written by an earlier one, so the order
        // cannot change. Both certificates last two days.
        const QList<QStringList> steps{
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                QStringList{QStringLiteral("-keyout"), d + QStringLiteral("ca.key"), QStringLiteral("-out"),
                            d + QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=News Test Authority"),
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
            QStringList{QStringLiteral("req")} + ec +
                QStringList{QStringLiteral("-keyout"), d + QStringLiteral("server.key"), QStringLiteral("-out"),
                            d + QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
            QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        d + QStringLiteral("server.csr"), QStringLiteral("-CA"), d + QStringLiteral("ca.pem"),
                        QStringLiteral("-CAkey"), d + QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-out"), d + QStringLiteral("server.pem"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-extfile"), d + QStringLiteral("server.ext")},
        };
        // Stops at the first step that runs over 60 seconds, crashes or exits non-zero, and
        // reports that step's subcommand with its standard error; if openssl cannot start,
        // waitForFinished returns false and the same path is taken.
        for (const QStringList& args : steps) {
            QProcess p;
            p.start(QStringLiteral("openssl"), args);
            if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                return fail(error, QStringLiteral("openssl ") + args.first() + QStringLiteral(": ") +
                                       QString::fromLocal8Bit(p.readAllStandardError()));
        }
        // A missing or unreadable file gives a null certificate or key here, and the check below
        // turns any of these into one failure.
        m_ca = readCert(d + QStringLiteral("ca.pem"));
        m_cert = readCert(d + QStringLiteral("server.pem"));
        QFile keyFile(d + QStringLiteral("server.key"));
        if (keyFile.open(QIODevice::ReadOnly))
            m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
        if (m_ca.isNull() || m_cert.isNull() || m_key.isNull())
            return fail(error, QStringLiteral("certificates do not load"));
        return true;
    }

    QSslCertificate authority() const { return m_ca; }

    // What the next requests get: a status line and a body.
    void serve(const QByteArray& body, const QByteArray& status = QByteArrayLiteral("200 OK"))
    {
        // Only stored; each later request builds its reply from these values when its headers are
        // complete.
        m_body = body;
        m_status = status;
    }
    // Counts requests whose headers were fully received, across all connections.
    int requests() const { return m_requests; }
    QByteArray lastRequestLine() const { return m_lastRequestLine; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The socket is parented to the server, so it is freed with the server even if it never
        // disconnects; if the descriptor cannot be taken it is deleted at once.
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_cert);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Per-connection buffer shared by the lambdas below and freed when the socket disconnects.
        auto* request = new QByteArray;
        // Bytes can arrive in several chunks, so nothing is answered until the blank line ending
        // the headers is seen; a request body is not waited for.
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            ++m_requests;
            // The request line is everything before the first CRLF, for example "GET /news
            // HTTP/1.1".
            m_lastRequestLine = request->left(request->indexOf("\r\n"));
            request->clear();
            // Content-Length is the byte size of m_body, and Connection: close matches the
            // disconnect that follows the write.
            QByteArray reply = "HTTP/1.1 " + m_status +
                               "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                               "\r\nConnection: close\r\n\r\n" + m_body;
            socket->write(reply);
            // disconnectFromHost lets pending writes flush before the connection closes.
            socket->disconnectFromHost();
        });
        // deleteLater defers the deletion, because the socket is the one emitting this signal.
        connect(socket, &QSslSocket::disconnected, socket, [socket, request] {
            delete request;
            socket->deleteLater();
        });
        // Any TLS errors reported on the server side are ignored so the handshake can finish;
        // client certificates are not checked.
        connect(socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError>&) { socket->ignoreSslErrors(); });
        socket->startServerEncryption();
    }

private:
    // Sets error only when a pointer was given and always returns false, so callers can return its
    // result directly.
    static bool fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }
    static QSslCertificate readCert(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QSslCertificate();
        return QSslCertificate(f.readAll(), QSsl::Pem);
    }

    // Holds the generated keys and certificates; QTemporaryDir removes the folder and its files
    // when the server is destroyed.
    QTemporaryDir m_certDir;
    QSslCertificate m_ca;
    QSslCertificate m_cert;
    QSslKey m_key;
    QByteArray m_body;
    // Status used when serve was never called or was called without one.
    QByteArray m_status = QByteArrayLiteral("200 OK");
    QByteArray m_lastRequestLine;
    int m_requests = 0;
};
