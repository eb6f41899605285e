/*
 * Supplies kivo-cli's time-based passwords with their clock pieces: the SNTP servers to ask, a
 * drift store over the vault's settings, and the callbacks that decide what happens when the clock
 * cannot be confirmed. cliTimeServers starts from the built-in servers and, when the test variable
 * is set, points them all at the one address it names. VaultDriftStore reads the settings until
 * this run measures a drift, then answers from memory. CliOtpClock builds a CardOtpContext whose
 * callbacks run the check through that store and write warnings to err; a refusal sets the flag
 * that declined() reports afterwards.
 */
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
    // A host name fails setAddress, and an IPv6 literal parses but fails the protocol test, so
    // only a dotted IPv4 address passes.
    if (!portOk || port == 0 || port > 65535 || !parsed.setAddress(QString::fromLatin1(address)) ||
        parsed.protocol() != QAbstractSocket::IPv4Protocol) {
        *error = CliOtpClock::tr("%1 must be an IPv4 address and port such as 127.0.0.1:1123")
                     .arg(QLatin1String(kTestTimeServerVariable));
        return false;
    }
    // The built-in hosts, the second-attempt host and the fallback address all take the test
    // address, so each of these entries names it.
    for (QByteArray& host : servers->hosts)
        host = address;
    servers->secondAttemptHost = address;
    servers->fallbackAddress = address;
    servers->port = static_cast<quint16>(port);
    return true;
}

VaultDriftStore::VaultDriftStore(const QString& folder, Settings::Store store) : m_folder(folder), m_store(store) {}

// Reading leaves the files alone; only a new measurement writes the settings again.
int VaultDriftStore::lastTimeDrift() const
{
    // Once this run has measured, reads come from memory, so a later read in the same run sees the
    // new drift even when saving it failed.
    return m_measured ? m_drift : Settings::storedValue(m_folder, QStringLiteral("lasttimedrift")).toInt();
}

QString VaultDriftStore::lastDriftCheck() const
{
    return m_measured ? m_checkTime : Settings::storedValue(m_folder, QStringLiteral("lastdriftcheck"));
}

void VaultDriftStore::storeTimeDrift(int drift, const QString& checkTime)
{
    // This run uses the measurement even when it cannot be kept.
    m_measured = true;
    m_drift = drift;
    m_checkTime = checkTime;
    // The drift is plain text: no vault keys are needed to write it.
    Settings s(m_folder, QByteArray(), QByteArray(), m_store);
    const int loaded = s.load();
    // Any other load result leaves the file unwritten and keeps the reason for saveError(); the
    // values set above still serve this run.
    if (loaded != Settings::Loaded && loaded != Settings::DefaultsSaved) {
        m_saveError = s.lastError();
        return;
    }
    s.setValue(QStringLiteral("lasttimedrift"), QString::number(drift));
    s.setValue(QStringLiteral("lastdriftcheck"), checkTime);
    // saveError becomes empty only on a successful save; both exits set it, so it always describes
    // the latest call.
    m_saveError = s.save() == Settings::Saved ? QString() : s.lastError();
}

CliOtpClock::CliOtpClock(const NtpServers& servers, const QString& folder, Settings::Store store, bool noTimeCheck,
                         bool force, QTextStream& err)
    : m_store(folder, store), m_servers(servers), m_noTimeCheck(noTimeCheck), m_force(force), m_err(err)
{
}

// An unconfirmed clock stops the code unless --force says to go on.
bool CliOtpClock::generateAnyway()
{
    // Each call prints one line; with --force m_declined is never set, so declined() stays false.
    if (m_force) {
        m_err << tr("Generating anyway (--force)") << Qt::endl;
        return true;
    }
    m_err << tr("No password generated: give --force to generate anyway") << Qt::endl;
    m_declined = true;
    return false;
}

CardOtpContext CliOtpClock::context()
{
    CardOtpContext c;
    c.store = &m_store;
    // With --no-time-check runTimeCheck stays unset, which the header describes as a due check
    // counting as failed.
    if (!m_noTimeCheck)
        c.runTimeCheck = [this]() {
            // A failed check returns false at once and skips the save warning, since nothing was
            // measured.
            if (!checkTimeDrift(QString(), m_store, m_servers))
                return false;
            // The password is still right: the drift is used for this run all the same.
            if (!m_store.saveError().isEmpty())
                m_err << tr("Warning: the measured clock drift was not saved: %1").arg(m_store.saveError()) << Qt::endl;
            return true;
        };
    c.confirmUnvalidatedTime = [this]() {
        m_err << unvalidatedTimeTitle() << '\n' << unvalidatedTimeText() << '\n';
        return generateAnyway();
    };
    c.confirmAfterRecentFailure = [this](const QDateTime& failedAt) {
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
        // The second time is failedAt plus kTimeCheckRetrySecs, the earliest moment the check is
        // tried again.
        m_err << tr("Local time not confirmed: the time check failed at %1 UTC and is not tried again before %2 UTC")
                     .arg(failedAt.toString(format), failedAt.addSecs(kTimeCheckRetrySecs).toString(format))
              << '\n';
        return generateAnyway();
    };
    return c;
}
