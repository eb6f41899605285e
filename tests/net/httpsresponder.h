#pragma once
// A small scriptable HTTPS server for the sync tests: every POST is parsed as a form
// and answered by a handler, which may also delay the answer, close the connection
// or never answer.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <functional>

using Form = QMap<QString, QString>;

struct ResponderReply
{
    QByteArray body;
    int delayMs = 0;
    bool close = false; // drop the connection instead of answering
    bool never = false; // keep the connection open and say nothing
};

struct RecordedRequest
{
    QByteArray head; // request line and headers
    QByteArray body; // raw form body
    Form form;
};

class HttpsResponder : public QTcpServer
{
    Q_OBJECT
public:
    using Handler = std::function<ResponderReply(const Form& form)>;

    HttpsResponder(const QByteArray& certPem, const QByteArray& keyPem, QObject* parent = nullptr);
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    QList<RecordedRequest> requests;

    // Form fields by the standard rules ("+" is a space, "%XX" a byte).
    static Form decodeForm(const QByteArray& body);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QSslCertificate m_cert;
    QSslKey m_key;
    Handler m_handler;
};
