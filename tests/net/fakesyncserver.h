#pragma once
// A sound sync server in a few lines, for the responder: it answers every step the
// way a working server does, and a test replaces the answer of any step it wants.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>

#include "httpsresponder.h"

struct ServerCard
{
    QString id;
    QString val;
    QString size;
    QString tm;
    QString command = QStringLiteral("C");
};

class FakeSyncServer
{
public:
    QString serverTime = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
    QList<ServerCard> cardsToSend;
    QMap<QString, std::function<ResponderReply(const Form&)>> overrides; // by oper
    bool keepUploads = false; // keep each uploaded card in stored, as a server would
    QList<ServerCard> stored;
    int ackResponse = 0;
    int ackResponseKk = 0;

    ResponderReply answer(const Form& form);
    static QByteArray xml(const QList<QPair<QString, QString>>& elements);
};
