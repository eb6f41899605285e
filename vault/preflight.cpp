/*
 * Reads and writes the small encrypted pre-flight file that start-up checks before any vault key
 * is unlocked: a comma-separated maximum of failed attempts, the current failed count and an
 * optional language. Each reader decrypts once through readFields, and three helpers then apply
 * each field's defaults, so a missing or unreadable file gives default values instead of an error.
 * The folder-level functions fetch the machine keys, read under any of them or write under the
 * computed key, and wipe the keys afterwards.
 */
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

// The decrypted fields under the first key that reads the file, or an empty list when
// the file is missing, no key reads it or it holds fewer than 3 characters.
QStringList readFields(const QString& path, const QList<QByteArray>& keys, int* keyIndex = nullptr)
{
    // Set to -1 first, so every early return reports that no key read the file.
    if (keyIndex)
        *keyIndex = -1;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPreflightSize)
        return {};
    const QString text = decryptMachineText(f.readAll(), keys, keyIndex).simplified();
    // Under 3 characters the text cannot hold even "6,0", so it is treated as unreadable.
    if (text.size() < 3)
        return {};
    return text.split(QLatin1Char(','));
}

bool acceptedMaximum(int value)
{
    // 0 means no limit; 1, 2 and anything above 10 are rejected, so 2 becomes the default 6.
    return value == 0 || (value >= 3 && value <= 10);
}

bool writeText(const QString& path, const QByteArray& key, const QString& text)
{
    const QByteArray cipher = encryptBytes(text.toUtf8(), key);
    // A cipher of 2 bytes or fewer counts as a failed encryption, and nothing is written.
    if (cipher.size() <= 2)
        return false;
    return writeFileAtomically(path, cipher);
}

// Runs f with the machine keys and wipes them afterwards.
template <typename F> auto withMachineKeys(F f)
{
    QList<QByteArray> keys = machineKeys();
    auto result = f(keys);
    wipeKeys(keys);
    return result;
}

int maxFromFields(const QStringList& fields)
{
    return fields.isEmpty() ? kDefaultMaxFailedAttempts : maxFailedAttemptsFromField(fields.at(0));
}

int failedFromFields(const QStringList& fields)
{
    if (fields.size() < 2 || fields.at(1).isEmpty())
        return kDefaultFailedAttempts;
    // toInt gives 0 for a field that is not a number; a negative count is clamped to 0.
    const int value = fields.at(1).toInt();
    return value < 0 ? 0 : value;
}

QString languageFromFields(const QStringList& fields)
{
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        return fields.at(2);
    // Without a stored choice, the system's language when the program speaks it.
    const QString system = QLocale::system().name();
    for (const char* language : {"it", "fr", "es", "de"}) {
        // Only the language part is compared, so "de_AT" matches "de" and is returned whole.
        if (system.section(QLatin1Char('_'), 0, 0) == QLatin1String(language))
            return system;
    }
    return QStringLiteral("en_EN");
}

} // namespace

QString preflightPath(const QString& folder)
{
    QString path = folder;
    // The separator is added only when missing, so "/v" and "/v/" give the same path; an empty
    // folder gives the bare file name.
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

PreflightValues readPreflightFrom(const QString& path, const QList<QByteArray>& keys)
{
    PreflightValues v;
    const QStringList fields = readFields(path, keys, &v.keyIndex);
    v.maxFailed = maxFromFields(fields);
    v.failedAttempts = failedFromFields(fields);
    v.language = languageFromFields(fields);
    return v;
}

int readMaxFailedAttemptsFrom(const QString& path, const QByteArray& key)
{
    return maxFromFields(readFields(path, {key}));
}

int readFailedAttemptsFrom(const QString& path, const QByteArray& key)
{
    return failedFromFields(readFields(path, {key}));
}

QString readPreflightLanguageFrom(const QString& path, const QByteArray& key)
{
    return languageFromFields(readFields(path, {key}));
}

bool writePreflightTo(const QString& path, const QByteArray& key, int maxFailed, int failedAttempts)
{
    QString text = QString::number(maxFailed) + QLatin1Char(',') + QString::number(failedAttempts);
    // The language chosen in the settings must survive a login; only they change it.
    const QStringList fields = readFields(path, {key});
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        text += QLatin1Char(',') + fields.at(2);
    return writeText(path, key, text);
}

bool writeSettingsPreflightTo(const QString& path, const QByteArray& key, const QString& pwderrs,
                              const QString& language)
{
    // The failed count is always reset to 0; pwderrs is stored as given, and readers apply
    // maxFailedAttemptsFromField's rule when they read it back.
    return writeText(path, key, pwderrs + QLatin1String(",0,") + language);
}

PreflightValues readPreflight(const QString& folder)
{
    return withMachineKeys(
        [&](const QList<QByteArray>& keys) { return readPreflightFrom(preflightPath(folder), keys); });
}

int readMaxFailedAttempts(const QString& folder)
{
    return readPreflight(folder).maxFailed;
}

int readFailedAttempts(const QString& folder)
{
    return readPreflight(folder).failedAttempts;
}

QString readPreflightLanguage(const QString& folder)
{
    return readPreflight(folder).language;
}

bool writePreflight(const QString& folder, int maxFailed, int failedAttempts)
{
    // Writes always use the computed key, while reads try every machine key, so a file last
    // written under an older key is rewritten under the current one.
    QByteArray key = computeMachineKey();
    const bool written = writePreflightTo(preflightPath(folder), key, maxFailed, failedAttempts);
    wipeBytes(key);
    return written;
}

bool writeSettingsPreflight(const QString& folder, const QString& pwderrs, const QString& language)
{
    QByteArray key = computeMachineKey();
    const bool written = writeSettingsPreflightTo(preflightPath(folder), key, pwderrs, language);
    wipeBytes(key);
    return written;
}
