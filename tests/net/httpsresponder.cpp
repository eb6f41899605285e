/*
 * A TLS test server that cuts HTTP requests out of each connection's byte stream, records them in
 * requests and answers each with the handler's reply. Requests are framed by the blank line after
 * the header and by Content-Length. Their url-encoded bodies are decoded into a Form before the
 * handler sees them. A reply can be withheld, delayed, or replaced by dropping the connection.
 */
#include "httpsresponder.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

HttpsResponder::HttpsResponder(const QByteArray& certPem, const QByteArray& keyPem, QObject* parent)
    : QTcpServer(parent), m_cert(certPem, QSsl::Pem), m_key(keyPem, QSsl::Ec, QSsl::Pem)
{
}

Form HttpsResponder::decodeForm(const QByteArray& body)
{
    Form form;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // '+' becomes a space before percent-decoding, so a literal plus must arrive as %2B:
        // a+b%2Bc decodes to "a b+c".
        key.replace('+', ' ');
        value.replace('+', ' ');
        form.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return form;
}

void HttpsResponder::incomingConnection(qintptr socketDescriptor)
{
    // Parented to the server, so the socket is freed with it even if it never disconnects.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setLocalCertificate(m_cert);
    socket->setPrivateKey(m_key);
    // Shared with the lambda so that a partial request is kept between readyRead calls.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer]() {
        buffer->append(socket->readAll());
        // Loops so that several requests arriving in one read are each answered, in order.
        for (;;) {
            const int headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = buffer->left(headEnd);
            int length = 0;
            for (const QByteArray& line : head.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            }
            // Waits for more data until the whole body has arrived.
            if (buffer->size() < headEnd + 4 + length)
                return;
            RecordedRequest request;
            request.head = head;
            request.body = buffer->mid(headEnd + 4, length);
            request.form = decodeForm(request.body);
            buffer->remove(0, headEnd + 4 + length);
            requests.append(request);
            const ResponderReply reply = m_handler ? m_handler(request.form) : ResponderReply();
            // The request stays recorded but gets no answer; later requests still in the buffer
            // are handled.
            if (reply.never)
                continue;
            // A delayed answer may fire after the socket was deleted on disconnect, and the guard
            // then turns it into a no-op.
            QPointer<QSslSocket> guard(socket);
            auto answer = [guard, reply]() {
                if (!guard)
                    return;
                if (reply.close) {
                    guard->abort();
                    return;
                }
                QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: ";
                out += QByteArray::number(reply.body.size());
                out += "\r\nConnection: keep-alive\r\n\r\n";
                out += reply.body;
                guard->write(out);
            };
            if (reply.delayMs > 0)
                QTimer::singleShot(reply.delayMs, socket, answer);
            else
                answer();
        }
    });
    // The handshake starts only after the handlers are connected, so no decrypted data is missed.
    socket->startServerEncryption();
}
