#pragma once
// The pre-flight file "kvopset": what start-up needs before any key is unlocked.
// Raw AES envelope under the machine key of "max,failed[,language]".

#include <QByteArray>
#include <QString>

inline const char* const kPreflightFileName = "kvopset";
// Start-up values when the file is missing or unreadable.
inline constexpr int kDefaultMaxFailedAttempts = 6;
inline constexpr int kDefaultFailedAttempts = 0;

// dataFolderPath() + "kvopset".
QString preflightFilePath();

// The process-wide maximum of failed attempts that writePreflight writes. Until it
// is set it is read once from the pre-flight file.
int maxFailedAttempts();
void setMaxFailedAttempts(int value);

// Field 1's rule: the value when it is a number and 0 or 3..10, else 6.
int maxFailedAttemptsFromField(const QString& field);

// Program-facing forms: data folder and computeMachineKey().
// Field 1; 6 when missing/unreadable/empty/not a number, or not 0 or 3..10.
int readMaxFailedAttempts();
// Field 2; 0 when missing/unreadable/empty; negative becomes 0.
int readFailedAttempts();
// Field 3, else the system locale when it is "it_IT" or "en_EN", else "en_EN".
QString readPreflightLanguage();
// Writes maxFailedAttempts() + "," + failedAttempts; the old file stays on failure.
[[nodiscard]] bool writePreflight(int failedAttempts);
// The settings save: pwderrs + ",0," + language. Also makes the accepted maximum
// the process-wide one, so a later writePreflight keeps the new limit.
[[nodiscard]] bool writeSettingsPreflight(const QString& pwderrs, const QString& language);

// The same with an explicit file and key (tests, tools).
int readMaxFailedAttemptsFrom(const QString& path, const QByteArray& key);
int readFailedAttemptsFrom(const QString& path, const QByteArray& key);
QString readPreflightLanguageFrom(const QString& path, const QByteArray& key);
[[nodiscard]] bool writePreflightTo(const QString& path, const QByteArray& key, int maxFailed, int failedAttempts);
[[nodiscard]] bool writeSettingsPreflightTo(const QString& path, const QByteArray& key, const QString& pwderrs,
                                            const QString& language);
