#pragma once
// The 7-day clock rule of time-based passwords for a run that cannot ask Yes or
// No: a due clock check runs against the time servers (unless --no-time-check),
// and when it fails the warning goes to stderr and the password is made only
// with --force.

#include "otp/cardotp.h"
#include "otp/timecheck.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QString>

class QTextStream;

// Names the one SNTP server every query goes to, as "a.b.c.d:port". Only the
// tests set it, so that no run of theirs reaches a real time server.
constexpr const char* kTestTimeServerVariable = "KIVO_TEST_TIME_SERVER";

// The built-in servers, or the one named by kTestTimeServerVariable. false with
// a one-line reason when the variable is set but malformed.
[[nodiscard]] bool cliTimeServers(NtpServers* servers, QString* error);

// The last clock check in the vault's own settings (for the user's own vault also in
// the per-user store), so the window's next start reads what kivo-cli measured.
class VaultDriftStore : public TimeDriftStore
{
public:
    VaultDriftStore(const QString& folder, Settings::Store store);

    int lastTimeDrift() const override;
    QString lastDriftCheck() const override;
    void storeTimeDrift(int drift, const QString& checkTime) override;
    // A failed check belongs to this computer's network, not to the vault: kept per user.
    QString lastDriftFailure() const override { return m_failures.lastDriftFailure(); }
    void storeDriftFailure(const QString& failureTime) override { m_failures.storeDriftFailure(failureTime); }

    // Why the last storeTimeDrift() did not reach the settings file; empty when it did.
    QString saveError() const { return m_saveError; }

private:
    QString m_folder;
    Settings::Store m_store;
    bool m_measured = false;
    int m_drift = 0;
    QString m_checkTime;
    QString m_saveError;
    PlatformTimeDriftStore m_failures;
};

class CliOtpClock
{
    Q_DECLARE_TR_FUNCTIONS(CliOtpClock)

public:
    // folder and store: where the vault keeps its last clock check.
    // noTimeCheck: never contact a server; a due check counts as failed.
    // force: generate anyway when the clock could not be confirmed.
    CliOtpClock(const NtpServers& servers, const QString& folder, Settings::Store store, bool noTimeCheck, bool force,
                QTextStream& err);

    // For computeCardOTP; valid as long as this object lives.
    CardOtpContext context();

    // The clock could not be confirmed and --force was not given.
    bool declined() const { return m_declined; }

private:
    bool generateAnyway();

    VaultDriftStore m_store;
    NtpServers m_servers;
    bool m_noTimeCheck;
    bool m_force;
    bool m_declined = false;
    QTextStream& m_err;
};
