#pragma once
// "otpauth-migration://offline?data=..." exports of phone authenticators: a Base64
// protocol-buffer list of accounts. Each account becomes the map a Key URI gives.

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QVector>

inline const char* const kMigrationScheme = "otpauth-migration://";

// Most accounts one export may list; one QR code holds a few dozen at most.
inline constexpr int kMaxMigrationAccounts = 1000;
// Longest text read.
inline constexpr int kMaxMigrationText = 1024 * 1024;

class MigrationReader
{
    Q_DECLARE_TR_FUNCTIONS(MigrationReader)

public:
    enum Result : int {
        Ok = 0,
        NotMigration = 1, // no "otpauth-migration://" with a data parameter
        BadBase64 = 2,    // the data is not Base64
        Damaged = 3,      // truncated or malformed payload
        TooManyAccounts = 4,
        NoAccounts = 5,
        TooLong = 6,
    };

    // Reads every account of text into *accounts, each as parseKeyUri would map its
    // Key URI: protocol, user, issuer (when any), secret (base32), digits, algorithm,
    // and counter for "hotp". *accounts is untouched unless the result is Ok.
    [[nodiscard]] static int read(const QString& text, QVector<QMap<QString, QString>>* accounts);

    // The payload bytes of the data parameter, or empty (exposed for the fuzz target).
    static QByteArray payload(const QString& text, int* result);
    // Accounts from payload bytes; a Result.
    [[nodiscard]] static int readPayload(const QByteArray& bytes, QVector<QMap<QString, QString>>* accounts);

    // Base32 (RFC 4648, upper case, no padding).
    static QString base32(const QByteArray& bytes);

    // How an account is named in messages: "issuer: user" or the user.
    static QString accountName(const QMap<QString, QString>& account);

    // The user's words for a result; empty for Ok.
    static QString message(int result);
};
