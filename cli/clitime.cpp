#include "cli/clitime.h"

#include <QHostAddress>
#include <QTextStream>

bool cliTimeServers(NtpServers* servers, QString* error)
{
    *servers = defaultNtpServers();
    const QByteArray value = qgetenv(kTestTimeServerVariable);
    if (value.isEmpty())
        return true;
    const int colon = value.lastIndexOf(':');
    const QByteArray address = value.left(colon);
    bool portOk = false;
    const uint port = colon > 0 ? value.mid(colon + 1).toUInt(&portOk) : 0;
    QHostAddress parsed;
    if (!portOk || port == 0 || port > 65535 || !parsed.setAddress(QString::fromLatin1(address)) ||
        parsed.protocol() != QAbstractSocket::IPv4Protocol) {
        *error = CliOtpClock::tr("%1 must be an IPv4 address and port such as 127.0.0.1:1123")
                     .arg(QLatin1String(kTestTimeServerVariable));
        return false;
    }
    for (QByteArray& host : servers->hosts)
        host = address;
    servers->secondAttemptHost = address;
    servers->fallbackAddress = address;
    servers->port = static_cast<quint16>(port);
    return true;
}

CliOtpClock::CliOtpClock(const NtpServers& servers, bool noTimeCheck, bool force, QTextStream& err)
    : m_servers(servers), m_noTimeCheck(noTimeCheck), m_force(force), m_err(err)
{
}

CardOtpContext CliOtpClock::context()
{
    CardOtpContext c;
    c.store = &m_store;
    if (!m_noTimeCheck)
        c.runTimeCheck = [this]() { return checkTimeDrift(QString(), m_store, m_servers); };
    c.confirmUnvalidatedTime = [this]() {
        m_err << unvalidatedTimeTitle() << '\n' << unvalidatedTimeText() << '\n';
        if (m_force) {
            m_err << tr("Generating anyway (--force)") << Qt::endl;
            return true;
        }
        m_err << tr("No password generated: give --force to generate anyway") << Qt::endl;
        m_declined = true;
        return false;
    };
    c.confirmAfterRecentFailure = [this](const QDateTime& failedAt) {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
        m_err << tr("Local time not confirmed: the time check failed at %1 UTC and is not tried again before %2 UTC")
                     .arg(failedAt.toString(format), failedAt.addSecs(kTimeCheckRetrySecs).toString(format))
              << '\n';
        if (m_force) {
            m_err << tr("Generating anyway (--force)") << Qt::endl;
            return true;
        }
        m_err << tr("No password generated: give --force to generate anyway") << Qt::endl;
        m_declined = true;
        return false;
    };
    return c;
}
