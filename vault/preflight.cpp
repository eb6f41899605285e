#include "vault/preflight.h"

#include "crypto/atomicfile.h"
#include "crypto/cryptobytes.h"
#include "crypto/machinekey.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

namespace {

// The file is tiny; anything far larger is not ours.
constexpr qint64 kMaxPreflightSize = 4096;

// The decrypted fields, or an empty list when the file is missing, does not decrypt
// or holds fewer than 3 characters.
QStringList readFields(const QString& path, const QByteArray& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPreflightSize)
        return {};
    QByteArray plain = decryptBytes(f.readAll(), key);
    const int nul = plain.indexOf('\0');
    const QString text = QString::fromUtf8(nul >= 0 ? plain.left(nul) : plain).simplified();
    wipeBytes(plain);
    if (text.size() < 3)
        return {};
    return text.split(QLatin1Char(','));
}

bool acceptedMaximum(int value)
{
    return value == 0 || (value >= 3 && value <= 10);
}

bool writeText(const QString& path, const QByteArray& key, const QString& text)
{
    const QByteArray cipher = encryptBytes(text.toUtf8(), key);
    if (cipher.size() <= 2)
        return false;
    return writeFileAtomically(path, cipher);
}

// Runs f with the machine key and wipes the key afterwards.
template <typename F> auto withMachineKey(F f)
{
    QByteArray key = computeMachineKey();
    auto result = f(key);
    wipeBytes(key);
    return result;
}

} // namespace

QString preflightPath(const QString& folder)
{
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QLatin1String(kPreflightFileName);
}

int maxFailedAttemptsFromField(const QString& field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    // A field that is not a number would otherwise read as 0, "never wipe".
    if (!ok || !acceptedMaximum(value))
        return kDefaultMaxFailedAttempts;
    return value;
}

int readMaxFailedAttemptsFrom(const QString& path, const QByteArray& key)
{
    const QStringList fields = readFields(path, key);
    return fields.isEmpty() ? kDefaultMaxFailedAttempts : maxFailedAttemptsFromField(fields.at(0));
}

int readFailedAttemptsFrom(const QString& path, const QByteArray& key)
{
    const QStringList fields = readFields(path, key);
    if (fields.size() < 2 || fields.at(1).isEmpty())
        return kDefaultFailedAttempts;
    const int value = fields.at(1).toInt();
    return value < 0 ? 0 : value;
}

QString readPreflightLanguageFrom(const QString& path, const QByteArray& key)
{
    const QStringList fields = readFields(path, key);
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        return fields.at(2);
    const QString system = QLocale::system().name();
    if (system == QLatin1String("it_IT") || system == QLatin1String("en_EN"))
        return system;
    return QStringLiteral("en_EN");
}

bool writePreflightTo(const QString& path, const QByteArray& key, int maxFailed, int failedAttempts)
{
    return writeText(path, key, QString::number(maxFailed) + QLatin1Char(',') + QString::number(failedAttempts));
}

bool writeSettingsPreflightTo(const QString& path, const QByteArray& key, const QString& pwderrs,
                              const QString& language)
{
    return writeText(path, key, pwderrs + QLatin1String(",0,") + language);
}

int readMaxFailedAttempts(const QString& folder)
{
    return withMachineKey([&](const QByteArray& key) { return readMaxFailedAttemptsFrom(preflightPath(folder), key); });
}

int readFailedAttempts(const QString& folder)
{
    return withMachineKey([&](const QByteArray& key) { return readFailedAttemptsFrom(preflightPath(folder), key); });
}

QString readPreflightLanguage(const QString& folder)
{
    return withMachineKey([&](const QByteArray& key) { return readPreflightLanguageFrom(preflightPath(folder), key); });
}

bool writePreflight(const QString& folder, int maxFailed, int failedAttempts)
{
    return withMachineKey(
        [&](const QByteArray& key) { return writePreflightTo(preflightPath(folder), key, maxFailed, failedAttempts); });
}

bool writeSettingsPreflight(const QString& folder, const QString& pwderrs, const QString& language)
{
    return withMachineKey(
        [&](const QByteArray& key) { return writeSettingsPreflightTo(preflightPath(folder), key, pwderrs, language); });
}
