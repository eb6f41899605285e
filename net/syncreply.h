#pragma once
// Reading the XML replies of the sync server. Pure functions over the reply body.

#include <QByteArray>
#include <QHash>
#include <QString>

enum class SyncReplyKind { Step12, Step22, Step32, Step52 }; // STEP42 replies are read as STEP32

class SyncReply
{
public:
    // Parsed as XML with the root "KVOsync"; for STEP12 and STEP52 also an "err"
    // element, and either err non-zero or the expected oper.
    bool wellFormed = false;

    // Text of the first child element of that name; empty when missing.
    QString value(const QString& name) const { return m_values.value(name); }
    bool has(const QString& name) const { return m_values.contains(name); }
    // err as a number; 0 when missing.
    int err() const { return m_err; }

private:
    friend SyncReply parseSyncReply(SyncReplyKind kind, const QByteArray& body);
    QHash<QString, QString> m_values;
    int m_err = 0;
};

// The body's text: UTF-8 up to the first NUL byte.
QString replyText(const QByteArray& body);

// A reply holding a document type declaration (entities) or an err that is not a
// number is not well formed.
SyncReply parseSyncReply(SyncReplyKind kind, const QByteArray& body);
