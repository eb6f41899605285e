#pragma once
// The pre-flight file "kvopset": what start-up needs before any key is unlocked.
// Raw AES envelope under the computer-bound key of "max,failed[,language]".

#include <QByteArray>
#include <QList>
#include <QString>

inline const char* const kPreflightFileName = "kvopset";
// Start-up values when the file is missing or unreadable.
inline constexpr int kDefaultMaxFailedAttempts = 6;
inline constexpr int kDefaultFailedAttempts = 0;

// Field 1's rule: the value when it is a number and 0 or 3..10, else 6.
int maxFailedAttemptsFromField(const QString& field);

// folder + "kvopset".
QString preflightPath(const QString& folder);

struct PreflightValues
{
    int maxFailed = kDefaultMaxFailedAttempts;
    int failedAttempts = kDefaultFailedAttempts;
    QString language;
    int keyIndex = -1; // which key read the file; -1 when none did (the values are the defaults)
};

// All three fields under the first of keys that reads the file (the computer-bound key
// of files written before the current choice of address comes after the current one).
PreflightValues readPreflightFrom(const QString& path, const QList<QByteArray>& keys);

// With an explicit file and key.
// Field 1; 6 when missing/unreadable/empty/not a number, or not 0 or 3..10.
int readMaxFailedAttemptsFrom(const QString& path, const QByteArray& key);
// Field 2; 0 when missing/unreadable/empty; negative becomes 0.
int readFailedAttemptsFrom(const QString& path, const QByteArray& key);
// Field 3, else the system locale when its language is Italian, French, Spanish or German,
// else "en_EN".
QString readPreflightLanguageFrom(const QString& path, const QByteArray& key);
// Writes maxFailed + "," + failedAttempts, and the language field the file holds under key;
// the old file stays on failure.
[[nodiscard]] bool writePreflightTo(const QString& path, const QByteArray& key, int maxFailed, int failedAttempts);
// The settings save: pwderrs + ",0," + language.
[[nodiscard]] bool writeSettingsPreflightTo(const QString& path, const QByteArray& key, const QString& pwderrs,
                                            const QString& language);

// The same on the pre-flight file of a vault folder: read under machineKeys(), written
// under computeMachineKey().
PreflightValues readPreflight(const QString& folder);
int readMaxFailedAttempts(const QString& folder);
int readFailedAttempts(const QString& folder);
QString readPreflightLanguage(const QString& folder);
[[nodiscard]] bool writePreflight(const QString& folder, int maxFailed, int failedAttempts);
[[nodiscard]] bool writeSettingsPreflight(const QString& folder, const QString& pwderrs, const QString& language);
