/*
 * Holds the vault's settings as stored-form strings, either in a QSettings store or in an
 * in-memory hash, and moves them to and from the vault's XML settings file. load() refuses
 * oversized, entity-bearing or deeply nested files before parsing, copies each known key's text
 * into the run-time copy and then calls save(). save() first rewrites values read under an older
 * machine key, then writes the file atomically under a folder lock, then writes the pre-flight
 * file. keys() and defaultList() are parallel lists that must stay the same length.
 */
#include "settings/settings.h"

#include "clipboard/armor.h"
#include "crypto/atomicfile.h"
#include "crypto/cryptobytes.h"
#include "crypto/machinekey.h"
#include "vault/folderlock.h"
#include "vault/preflight.h"
#include "vault/vaultlocation.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>
#include <QXmlStreamReader>

namespace {

const QString kAppId = QStringLiteral("appid");
const QString kPwdErrs = QStringLiteral("pwderrs");
const QString kHint = QStringLiteral("hint");
const QString kLanguage = QStringLiteral("language");
const QString kPwdSymbols = QStringLiteral("pwdsymbols");
const QString kSyncUser = QStringLiteral("syncUser");
const QString kSyncPassword = QStringLiteral("syncPassword");
const QString kLastSync = QStringLiteral("lastsync");
const QString kAutoLockTimeout = QStringLiteral("autolocktimeout");
const QString kAutoSyncInterval = QStringLiteral("autosyncinterval");
const QString kSyncServer = QStringLiteral("syncserver");
const QString kSyncCa = QStringLiteral("syncca");

// Parallel to keys(): entry i is the plain default of keys().at(i), seventeen entries for
// seventeen keys, and applyDefaults() refuses to run when the lengths differ. storedDefault()
// converts the defaults of encrypted or protected keys, so pwderrs starts as an encrypted 0.
const QStringList& defaultList()
{
    // Same order as Settings::keys(); appid's entry is never used (made fresh).
    static const QStringList list{
        QStringLiteral("20000101000000"),
        QStringLiteral("0"),
        QStringLiteral("en"),
        QStringLiteral("JC4sISVeKg===CSqw"),
        QString(),
        QString(),
        QStringLiteral("20000101000000"),
        QStringLiteral("0"),
        QString(),
        QStringLiteral("0"),
        QStringLiteral("300"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    return list;
}

// Only these two keys are encrypted with the machine key; toStoredForm() checks this before the
// sync test.
bool isEncryptedKey(const QString& key)
{
    return key == kHint || key == kPwdErrs;
}

// Matches syncUser, syncPassword, syncserver and syncca in keys(); autosyncinterval and lastsync
// do not start with sync and stay plain.
bool isProtectedKey(const QString& key)
{
    return key.startsWith(QLatin1String("sync"));
}

// The settings file is outside input: only our own plain shape is parsed. A DOCTYPE
// other than a bare name (internal subset, external id) or any entity declaration
// is refused, so the parser never expands or fetches anything.
bool looksSafeToParse(const QByteArray& data)
{
    if (data.contains('\0'))
        return false;
    const QString text = QString::fromUtf8(data);
    if (text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
        return false;
    const int count = text.count(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive);
    if (count == 0)
        return true;
    if (count > 1)
        return false;
    // Accepts only a DOCTYPE holding a single name with no brackets, quotes or angle brackets,
    // such as the KVOSettings type save() declares.
    static const QRegularExpression bare(QStringLiteral("<!DOCTYPE\\s+[^\\s\\[\\]<>\"']+\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    return text.contains(bare);
}

// The document parser recurses per element, so a deeply nested file would
// exhaust the stack; our own files are two levels deep.
bool nestingWithinLimit(const QByteArray& data)
{
    // Counts start and end tags on a stream reader, which builds no tree. Malformed input ends the
    // loop with the reader at its end, so this returns true and leaves the error to setContent().
    QXmlStreamReader xml(data);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > Settings::kMaxDepth)
                return false;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return true;
}

} // namespace

Settings::Settings(const QString& folder, const QByteArray& dbkContent, const QByteArray& masterKey, Store store)
    : m_folder(folder), m_dbkContent(dbkContent), m_masterKey(masterKey)
{
    // Only PerUser creates the QSettings store; VaultOnly leaves m_store null, so value() and
    // setValue() use m_memory instead.
    if (store == Store::PerUser)
        m_store =
            std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        QString::fromLatin1(kOrganisationName), QString::fromLatin1(kApplicationName));
}

Settings::~Settings()
{
    wipeBytes(m_dbkContent);
    wipeBytes(m_masterKey);
    wipeKeys(m_machineKeysOverride);
}

const QStringList& Settings::keys()
{
    // The order here is the element order of the written file and the index into defaultList().
    static const QStringList list{
        QStringLiteral("lastdriftcheck"),
        QStringLiteral("lasttimedrift"),
        kLanguage,
        kPwdSymbols,
        kSyncPassword,
        kSyncUser,
        kLastSync,
        kAutoSyncInterval,
        kAppId,
        kPwdErrs,
        kAutoLockTimeout,
        kHint,
        QStringLiteral("email"),
        QStringLiteral("surname"),
        QStringLiteral("name"),
        // Ours, after the fifteen: the vault folder keeps its whole sync set-up.
        kSyncServer,
        kSyncCa,
    };
    return list;
}

QString Settings::defaultValue(const QString& key)
{
    // A braced UUID turned to Base64, new on each call, so every reset or missing appid gives a
    // different one.
    if (key == kAppId)
        return QString::fromLatin1(QUuid::createUuid().toString(QUuid::WithBraces).toUtf8().toBase64());
    const int i = keys().indexOf(key);
    if (i < 0 || i >= defaultList().size())
        return QString();
    return defaultList().at(i);
}

QString Settings::storedDefault(const QString& key) const
{
    return toStoredForm(key, defaultValue(key));
}

QString Settings::toStoredForm(const QString& key, const QString& plain) const
{
    if (isEncryptedKey(key))
        return encryptValue(plain);
    if (isProtectedKey(key))
        return protectSyncValue(plain, m_dbkContent, m_masterKey);
    return plain;
}

QString Settings::value(const QString& key) const
{
    return m_store ? m_store->value(key).toString() : m_memory.value(key);
}

void Settings::setValue(const QString& key, const QString& value)
{
    if (m_store)
        m_store->setValue(key, value);
    else
        m_memory.insert(key, value);
}

QString Settings::settingsFilePath() const
{
    return QDir(m_folder).filePath(QLatin1String(kSettingsFileName));
}

void Settings::setMachineKeyOverride(const QByteArray& key)
{
    // An empty key clears the override, so machineKeys() goes back to ::machineKeys().
    setMachineKeysOverride(key.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{key});
}

void Settings::setMachineKeysOverride(const QList<QByteArray>& keys)
{
    wipeKeys(m_machineKeysOverride);
    m_machineKeysOverride = keys;
}

QList<QByteArray> Settings::machineKeys() const
{
    return m_machineKeysOverride.isEmpty() ? ::machineKeys() : m_machineKeysOverride;
}

QString Settings::encryptValue(const QString& plain) const
{
    // An empty value stays empty rather than being encrypted, which is how an empty hint is
    // stored.
    if (plain.isEmpty())
        return QString();
    QList<QByteArray> keys = machineKeys();
    QByteArray utf8 = plain.toUtf8();
    // New values are always written under the first key of the list; the UTF-8 copy and the key
    // list are wiped once the ciphertext exists.
    const QByteArray cipher = encryptBytes(utf8, keys.constFirst());
    wipeBytes(utf8);
    wipeKeys(keys);
    return QString::fromLatin1(cipher.toBase64());
}

QString Settings::decryptValue(const QString& stored, int* keyIndex) const
{
    if (keyIndex)
        *keyIndex = -1;
    // keyIndex is reset first, so empty or non-Base64 input reports -1 along with an empty result.
    if (stored.isEmpty() || !isValidBase64(stored))
        return QString();
    QList<QByteArray> keys = machineKeys();
    const QString text = decryptMachineText(QByteArray::fromBase64(stored.toLatin1()), keys, keyIndex);
    wipeKeys(keys);
    return text;
}

// keyIndex 0 means the current key already reads the value, and -1 means no key does. Only values
// read by a later key in the list are rewritten, and an empty result is never stored over them.
void Settings::reencryptOldValues()
{
    for (const QString& key : keys()) {
        if (!isEncryptedKey(key))
            continue;
        int keyIndex = -1;
        const QString plain = decryptValue(value(key), &keyIndex);
        if (keyIndex > 0) {
            const QString stored = encryptValue(plain);
            if (!stored.isEmpty())
                setValue(key, stored);
        }
    }
}

bool Settings::applyDefaults(const QString& language)
{
    // Guards the index pairing between keys() and defaultList(); nothing is stored when it fails.
    if (keys().size() != defaultList().size()) {
        m_lastError = tr("Internal error: settings keys/values mismatch");
        return false;
    }
    for (const QString& key : keys()) {
        // The language argument wins only when non-empty; every other key, appid included, gets
        // its stored default.
        if (key == kLanguage && !language.isEmpty())
            setValue(key, language);
        else
            setValue(key, storedDefault(key));
    }
    return true;
}

bool Settings::resetToDefaults(const QString& language)
{
    m_lastError.clear();
    // Both run-time copies are cleared, so per-user-only keys such as autosync are dropped too.
    if (m_store)
        m_store->clear();
    m_memory.clear();
    if (!applyDefaults(language))
        return false;
    return save() == Saved;
}

int Settings::resetAfterLoadFailure()
{
    // When the reset fails, defaults are applied once more without saving. The result is
    // DefaultsFailed only if that also fails (the lists disagree); otherwise it is NotSaved, with
    // the failed reset's message kept in m_lastError.
    if (resetToDefaults(QString()))
        return DefaultsSaved;
    const QString saveError = m_lastError;
    if (!applyDefaults(QString()))
        return DefaultsFailed;
    m_lastError = saveError;
    return NotSaved;
}

int Settings::load()
{
    m_lastError.clear();
    QFile file(settingsFilePath());
    // A file that cannot be opened, including a first run with none, counts as no settings and is
    // replaced by saved defaults.
    if (!file.open(QIODevice::ReadOnly))
        return resetToDefaults(QString()) ? DefaultsSaved : NotSaved;

    QDomDocument doc;
    bool parsed = false;
    // Size is checked both before and after reading, and one byte more than the limit is read, so
    // a file that grows past 1 MiB in between is still caught.
    if (file.size() <= kMaxFileSize) {
        const QByteArray data = file.read(kMaxFileSize + 1);
        // Each check short-circuits the next: the text and nesting checks run before QDomDocument
        // sees the data, and namespaces are not processed.
        parsed = data.size() <= kMaxFileSize && looksSafeToParse(data) && nestingWithinLimit(data) &&
                 doc.setContent(data, false);
    }
    file.close();
    // A parse failure or a different root element is handled like a corrupt file: defaults replace
    // everything.
    if (!parsed || doc.documentElement().tagName() != QLatin1String("settings"))
        return resetAfterLoadFailure();

    const QDomElement root = doc.documentElement();
    for (const QString& key : keys()) {
        // elementsByTagName() searches the whole tree and only the first match is used;
        // simplified() trims and collapses whitespace. The text is copied as the stored form,
        // unconverted.
        const QString text = root.elementsByTagName(key).item(0).toElement().text().simplified();
        // A missing or empty value takes its default in stored form, as a reset
        // would; a plain "0" under pwderrs would not decrypt and read as 6.
        setValue(key, text.isEmpty() ? storedDefault(key) : text);
    }
    // Saving straight away re-encrypts old values and rewrites the pre-flight file; a failed save
    // reports NotSaved even though the values are loaded.
    return save() == Saved ? Loaded : NotSaved;
}

int Settings::save()
{
    m_lastError.clear();
    // Runs before the file is built, so the file holds only current-key ciphertexts.
    reencryptOldValues();
    if (m_store)
        m_store->sync();

    QDomImplementation impl;
    // Declares the bare KVOSettings DOCTYPE with no public or system id, the one form
    // looksSafeToParse() accepts.
    const QDomDocumentType type = impl.createDocumentType(QStringLiteral("KVOSettings"), QString(), QString());
    QDomDocument doc = impl.createDocument(QString(), QStringLiteral("settings"), type);
    QDomElement root = doc.documentElement();
    for (const QString& key : keys()) {
        QDomElement e = doc.createElement(key);
        e.appendChild(doc.createTextNode(value(key)));
        root.appendChild(e);
    }
    const QByteArray data = doc.toString().toUtf8();

    const QString path = settingsFilePath();
    // The window and kivo-cli never write one vault at once.
    FolderLock lock(m_folder);
    if (lock.acquire() == FolderLock::Busy) {
        m_lastError = tr("the vault is in use by %1").arg(lock.holder());
        return SettingsFileFailed;
    }
    QString error;
    // The file is written atomically with the vault lock held; on failure the path is appended to
    // the writer's message.
    if (!writeFileAtomically(path, data, &error)) {
        m_lastError = error + tr(" Filename: ") + path;
        return SettingsFileFailed;
    }

    // The pre-flight file receives pwderrs decrypted to plain text, the first machine key and the
    // language. It is written only after the settings file succeeded, so PreflightFailed leaves
    // the settings file already written.
    const QString pwderrs = decryptValue(value(kPwdErrs));
    QList<QByteArray> machine = machineKeys();
    const bool written =
        writeSettingsPreflightTo(preflightPath(m_folder), machine.constFirst(), pwderrs, value(kLanguage));
    wipeKeys(machine);
    if (!written) {
        m_lastError = tr("Unable to write pre-flight settings");
        return PreflightFailed;
    }
    return Saved;
}

QString Settings::loadResultMessage(int result)
{
    if (result == Loaded)
        return QString();
    if (result == DefaultsSaved)
        return tr("No existing settings: defaults used");
    return tr("Internal error reading settings: defaults used (but not saved)");
}

SyncCredentials Settings::syncCredentials() const
{
    SyncCredentials c;
    // appid and lastsync are plain; the other four are unprotected with the storage keys this
    // object holds, and caPem is turned back into bytes.
    c.appId = value(kAppId);
    c.user = unprotectSyncValue(value(kSyncUser), m_dbkContent, m_masterKey);
    c.password = unprotectSyncValue(value(kSyncPassword), m_dbkContent, m_masterKey);
    c.lastSync = value(kLastSync);
    c.server = unprotectSyncValue(value(kSyncServer), m_dbkContent, m_masterKey);
    c.caPem = unprotectSyncValue(value(kSyncCa), m_dbkContent, m_masterKey).toUtf8();
    return c;
}

bool Settings::setSyncCredentials(const QString& user, const QString& password)
{
    // Both values are protected before either is stored, so a failure leaves the old pair
    // untouched. An empty input stores empty and does not count as a failure.
    const QString u = protectSyncValue(user, m_dbkContent, m_masterKey);
    const QString p = protectSyncValue(password, m_dbkContent, m_masterKey);
    if ((u.isEmpty() && !user.isEmpty()) || (p.isEmpty() && !password.isEmpty()))
        return false;
    setValue(kSyncUser, u);
    setValue(kSyncPassword, p);
    return true;
}

bool Settings::setSyncServer(const QString& server, const QByteArray& caPem)
{
    const QString ca = QString::fromUtf8(caPem);
    const QString storedServer = protectSyncValue(server, m_dbkContent, m_masterKey);
    const QString storedCa = protectSyncValue(ca, m_dbkContent, m_masterKey);
    if ((storedServer.isEmpty() && !server.isEmpty()) || (storedCa.isEmpty() && !ca.isEmpty()))
        return false;
    setValue(kSyncServer, storedServer);
    setValue(kSyncCa, storedCa);
    return true;
}

bool Settings::reprotectSyncValues(const QByteArray& dbkContent, const QByteArray& masterKey)
{
    // The first pass decodes every sync key under the old keys and protects it under the new ones
    // into again. Any failure returns before anything is written; only the second pass stores the
    // values and switches the keys.
    QHash<QString, QString> again;
    for (const QString& key : keys()) {
        if (!isProtectedKey(key))
            continue;
        const QString stored = value(key);
        const QString plain = unprotectSyncValue(stored, m_dbkContent, m_masterKey);
        // An empty stored value stays empty; a non-empty one that decodes to nothing counts as
        // failure.
        if (plain.isEmpty() && !stored.isEmpty())
            return false;
        const QString next = protectSyncValue(plain, dbkContent, masterKey);
        if (next.isEmpty() && !plain.isEmpty())
            return false;
        again.insert(key, next);
    }
    for (auto it = again.constBegin(); it != again.constEnd(); ++it)
        setValue(it.key(), it.value());
    m_dbkContent = dbkContent;
    m_masterKey = masterKey;
    return true;
}

QString Settings::hint() const
{
    return decryptValue(value(kHint));
}

bool Settings::setHint(const QString& hint)
{
    const QString stored = encryptValue(hint);
    // An empty hint stores empty; a non-empty hint that fails to encrypt leaves the old value in
    // place.
    if (stored.isEmpty() && !hint.isEmpty())
        return false;
    setValue(kHint, stored);
    return true;
}

int Settings::pwdErrs() const
{
    // An undecryptable value decrypts to empty, which toInt() reads as 0.
    return decryptValue(value(kPwdErrs)).toInt();
}

bool Settings::setPwdErrs(int maxFailed)
{
    const QString stored = encryptValue(QString::number(maxFailed));
    if (stored.isEmpty())
        return false;
    setValue(kPwdErrs, stored);
    return true;
}

int Settings::autoLockTimeout() const
{
    return value(kAutoLockTimeout).toInt();
}

int Settings::autoSyncInterval() const
{
    return value(kAutoSyncInterval).toInt();
}

QString Settings::language() const
{
    return value(kLanguage);
}

QString Settings::passwordSymbols() const
{
    QByteArray bytes;
    if (armorDecode(value(kPwdSymbols), bytes) != ArmorOk)
        return QString();
    return QString::fromUtf8(bytes);
}

QString Settings::storedValue(const QString& folder, const QString& key)
{
    QFile file(QDir(folder).filePath(QLatin1String(kSettingsFileName)));
    // Static and read-only: no folder lock, no machine or storage keys, and the run-time copy is
    // not touched. The same size limit and DOCTYPE and entity check as load() apply.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return QString();
    const QByteArray data = file.read(kMaxFileSize + 1);
    QDomDocument doc;
    if (data.size() > kMaxFileSize || !looksSafeToParse(data) || !doc.setContent(data, false) ||
        doc.documentElement().tagName() != QLatin1String("settings"))
        return QString();
    // Returns the raw stored form, so encrypted or protected keys come back as ciphertext.
    return doc.documentElement().elementsByTagName(key).item(0).toElement().text().simplified();
}

QString Settings::storedPasswordSymbols(const QString& folder)
{
    // pwdsymbols is only armored, not encrypted, so it can be decoded straight from the file.
    const QString stored = storedValue(folder, kPwdSymbols);
    QByteArray bytes;
    if (armorDecode(stored, bytes) != ArmorOk)
        return QString();
    return QString::fromUtf8(bytes);
}

bool Settings::setPasswordSymbols(const QString& symbols)
{
    const QString stored = armorEncode(symbols.toUtf8());
    if (stored.isEmpty())
        return false;
    setValue(kPwdSymbols, stored);
    return true;
}

int Settings::clipboardClearTimeout() const
{
    bool ok = false;
    const int seconds = value(QLatin1String(kClipboardClearTimeoutKey)).toInt(&ok);
    // Unset or non-numeric values fail toInt() and negative values are refused, both giving 30; 0
    // is kept and means the clipboard is not cleared.
    return ok && seconds >= 0 ? seconds : kDefaultClipboardClearTimeout;
}
