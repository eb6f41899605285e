#pragma once
// The sync protocol run: STEP11 to STEP52 against the server, one sync at a time.
// It owns the transport and the log; card files are left to the caller, which gets
// the records back by signalSyncOK (a key change stages re-encrypted cards that the
// caller writes together with the new key files).

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

#include "net/cardrecord.h"
#include "net/syncform.h"
#include "net/synclog.h"

class QTimer;
class SyncReply;
class SyncTransport;

// The three time-outs; tests shorten them, the code path stays the same.
struct SyncTimeouts
{
    int stepMs = 300000;
    int step31PerCardMs = 60000;
    int step31MinMs = 300000;
    int step31MaxMs = 6000000;
    int step41Ms = 900000;
};

// Asks for the master password in use on the other devices; false when the user cancelled.
using MasterPasswordPrompt = std::function<bool(QString* password)>;

class NetSync : public QObject
{
    Q_OBJECT
public:
    explicit NetSync(QObject* parent = nullptr);
    ~NetSync() override;

    void setSyncParameters(const QString& appId, const QString& user, const QString& password, const QString& lastSync,
                           const QUrl& serverUrl, const QByteArray& encDbrrk, const QByteArray& masterKey,
                           const QByteArray& rs1, const QString& dataFolder);
    void setClientInfo(const QString& version, const QString& platform);
    // PEM of the account's issuing CA; empty trusts the system's issuers only.
    void setCaCertificate(const QByteArray& pem);
    void setTimeouts(const SyncTimeouts& timeouts) { m_timeouts = timeouts; }
    void setClock(std::function<QDateTime()> clock);
    void setPasswordPrompt(MasterPasswordPrompt prompt) { m_prompt = std::move(prompt); }

    void startSync(const QList<CardRecord>& records);
    bool isRunning() const { return m_running; }
    // A request (the closing error report) is still on its way; a process that ends
    // now would leave the server's transaction open.
    bool requestsPending() const;

    // The arm time of the upload timer for n cards.
    int step31TimeoutFor(int cards) const;
    // Cards re-encrypted for the key set of the last signalKeyChanged, by id.
    const QHash<QString, QByteArray>& stagedCards() const { return m_staged; }
    int sentCount() const { return m_sentCount; }
    int ackedCount() const { return m_ackedCount; }
    int receivedCount() const { return m_receivedCount; }
    bool keysDiffer() const { return m_keysDiffer; }
    // Ids of the cards the server sent in the last sync.
    const QSet<QString>& receivedIds() const { return m_receivedIds; }
    QString logPath() const { return m_log.path(); }

signals:
    void signalSyncOK(QList<CardRecord> cardRecords, bool bPartialSyncOnly);
    void signalSyncFailed(int iErrorCode, QString ErrorString, int iServerErrorCode);
    void signalKeyChanged(QByteArray qbaEncDBRRKnew, QByteArray qbaKKnew, QByteArray qbaVKKnew, QByteArray qbaRS1new);

private slots:
    void onReply(int step, const QByteArray& body);
    void onTransportFailed(int step, int code, const QString& text);
    void stepTimeoutSlot();
    void step31TimeoutSlot();
    void step41TimeoutSlot();

private:
    void syncStep11RequestFinished(const QByteArray& body);
    void syncStep21RequestFinished(const QByteArray& body);
    void syncStep31RequestFinished(const QByteArray& body);
    void syncStep41RequestFinished(const QByteArray& body);
    void syncStep51RequestFinished(const QByteArray& body);

    void sendStep21(bool keyRetry);
    void startStep31();
    void sendStep41First();
    void sendStep51();
    void takeKeyChange(const SyncReply& reply);
    bool retryWithPassword(const SyncReply& reply);

    // Sends a step; a send failure is logged and signalled. false when nothing went out.
    bool send(int step, const FormFields& form);
    void sendErrorReport(int code, const QString& text);
    // true when the step goes on (err 92); otherwise the failure is done.
    bool handleServerError(const SyncReply& reply);
    void fail(int errorClass, const QString& text, int serverError);
    void finishOk(bool partial);
    void stopTimers();
    void endRun();
    QString nowText() const;

    SyncTransport* m_transport;
    SyncLog m_log;
    std::function<QDateTime()> m_clock;
    MasterPasswordPrompt m_prompt;
    SyncTimeouts m_timeouts;
    QTimer* m_stepTimer;
    QTimer* m_step31Timer;
    QTimer* m_step41Timer;

    QList<CardRecord> m_records;
    SyncIdentity m_id;
    QString m_lastSync;
    QString m_version = QStringLiteral("1.11");
    QString m_platform = QStringLiteral("Windows");
    QString m_dataFolder;
    QByteArray m_encDbrrk, m_kk, m_rs1;
    QByteArray m_newEncDbrrk, m_newKk, m_newVkk, m_newRs1;
    QHash<QString, QByteArray> m_staged;
    QSet<QString> m_receivedIds;
    QString m_serverTime;
    QString m_challenge;
    QString m_responseKk;
    int m_sentCount = 0;
    int m_ackedCount = 0;
    int m_receivedCount = 0;
    bool m_running = false;
    bool m_failureSignalled = false;
    bool m_keyRetryDone = false;
    bool m_passwordAsked = false; // once per program run
    bool m_keysDiffer = false;
    bool m_partial = false;
};
