#pragma once
// The request forms of the sync steps: which fields, in which order, and how a
// form becomes the POST body. Pure functions; nothing here touches the network.

#include <QByteArray>
#include <QChar>
#include <QPair>
#include <QString>
#include <QVector>

class CardRecord;

using FormFields = QVector<QPair<QString, QString>>;

// What every request after STEP11 names: the account, the installation and the proof.
struct SyncIdentity
{
    QString appId;
    QString user;
    QString password;
    QString trid;
    QString response; // storage-key proof of STEP21, repeated by later steps
};

// key=value pairs joined by "&"; keys and values percent-encoded in full, so "+"
// travels as "%2B" and a "%" in a value can never be read as an escape.
QByteArray encodeForm(const FormFields& fields);

// Milliseconds since the epoch followed by four numbers 0..254 taken from random
// bytes (at least 8 are used); empty when fewer are given.
QString makeTransactionId(qint64 msecsSinceEpoch, const QByteArray& random);

FormFields step11Form(const SyncIdentity& id, const QString& lastSync, const QString& nowUtc);
FormFields step21Form(const SyncIdentity& id, const QString& responseKk, const QByteArray& encDbrrk,
                      const QByteArray& rs1);
// record null: the form that says no card is coming.
FormFields step31Form(const SyncIdentity& id, const CardRecord* record, int remcards);
FormFields step41FirstForm(const SyncIdentity& id);
FormFields step41AckForm(const SyncIdentity& id, QChar ackCommand, const QString& cardId);
FormFields step51Form(const SyncIdentity& id);
FormFields step91Form(const SyncIdentity& id, int code, const QString& text);
