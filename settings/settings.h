#pragma once
// The settings object: the run-time copy lives in the per-user QSettings store
// ("Varnholt"/"KIVO", user scope); "kvosettings.xml" in the vault folder is the
// persistent copy, and every save also rewrites the pre-flight file. A vault kept
// apart from the user's own (kivo-cli --data-dir) keeps its run-time copy in memory,
// so nothing outside its folder is read or written.
//
// Values in the store are kept in their stored form: hint and pwderrs encrypted with
// the machine key, keys starting "sync" protected with the storage key, pwdsymbols
// armored, the rest plain. value()/setValue() see the stored form; the typed
// readers and setters below convert.

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

inline const char* const kSettingsFileName = "kvosettings.xml";

struct SyncCredentials
{
    QString appId;
    QString user;     // decoded
    QString password; // decoded
    QString lastSync;
    QString server;   // syncserver: "https://HOST[:PORT]"
    QByteArray caPem; // syncca: the issuing CA of a self-hosted server, PEM
};

class Settings
{
    Q_DECLARE_TR_FUNCTIONS(Settings)

public:
    // load() results.
    enum LoadResult : int {
        Loaded = 0,         // file read into the store and saved back
        DefaultsSaved = 10, // no usable file: defaults applied and saved
        NotSaved = 11,      // values or defaults applied but saving failed
        DefaultsFailed = 1, // storing even the defaults failed
    };
    // save() results.
    enum SaveResult : int {
        Saved = 0,
        SettingsFileFailed = 1,
        PreflightFailed = 2,
    };

    // Where the run-time copy lives.
    enum class Store {
        PerUser,   // the per-user store, shared with every other program run of this user
        VaultOnly, // memory; the settings file is the only copy
    };

    // folder is the vault's, holding "kvosettings.xml" and the pre-flight file;
    // dbkContent is the content of "enc_dbrrk.key", masterKey the 32-byte master key;
    // both are needed for the protected sync values.
    Settings(const QString& folder, const QByteArray& dbkContent, const QByteArray& masterKey,
             Store store = Store::PerUser);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The keys of the settings file, in file order.
    static const QStringList& keys();
    // For appid a fresh Base64 braced UUID on every call; for pwdsymbols the armored
    // form; otherwise the plain default. Unknown key: empty.
    static QString defaultValue(const QString& key);
    // The default in the form the store keeps (hint and pwderrs encrypted, sync keys protected).
    QString storedDefault(const QString& key) const;

    // Raw access to the run-time copy (stored forms). Also used for keys kept only
    // in the per-user store ("newsnotread", "autosync").
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

    [[nodiscard]] int load();
    [[nodiscard]] int save();
    // Clears the store, stores every default (language overridden when not empty),
    // then save(). True when both storing and saving worked.
    [[nodiscard]] bool resetToDefaults(const QString& language);

    // The message of the last failure of load/save/reset, empty after a success.
    QString lastError() const { return m_lastError; }
    // What the main window tells the user about a load() result; empty for 0.
    static QString loadResultMessage(int result);

    QString settingsFilePath() const;

    // Sync credentials (appid, decoded syncUser and syncPassword, lastsync).
    SyncCredentials syncCredentials() const;
    // Stores user and password in protected form; false when protection failed
    // (the old values stay).
    [[nodiscard]] bool setSyncCredentials(const QString& user, const QString& password);
    // Stores the sync server and its CA (both kept protected, like the credentials).
    [[nodiscard]] bool setSyncServer(const QString& server, const QByteArray& caPem);
    // After a new key set: every protected value is stored again under the new keys,
    // which this object uses from then on. false (nothing changed) when one fails.
    [[nodiscard]] bool reprotectSyncValues(const QByteArray& dbkContent, const QByteArray& masterKey);

    // Typed readers and setters.
    QString hint() const; // empty when it does not decrypt
    [[nodiscard]] bool setHint(const QString& hint);
    int pwdErrs() const; // 0 when it does not decrypt or is not a number
    [[nodiscard]] bool setPwdErrs(int maxFailed);
    int autoLockTimeout() const;  // seconds; below 60 means no lock
    int autoSyncInterval() const; // 0 = off
    QString language() const;
    QString passwordSymbols() const; // empty when the armor does not decode
    [[nodiscard]] bool setPasswordSymbols(const QString& symbols);

    // The stored form of key in the settings file of folder, read without the keys and
    // without touching the run-time copy; empty when there is no file or no such value.
    static QString storedValue(const QString& folder, const QString& key);
    // The password symbols stored in the settings file of folder (readable without the
    // master password); empty when there is no file or no valid value.
    static QString storedPasswordSymbols(const QString& folder);

    // Keys kept only in the per-user store, never copied to the settings file.
    static constexpr const char* kAutoSyncKey = "autosync";                           // "true" or "false"
    static constexpr const char* kNewsNotReadKey = "newsnotread";                     // mirrors the marker file
    static constexpr const char* kNewsUrlKey = "newsurl";                             // https only; empty = no news
    static constexpr const char* kClipboardClearTimeoutKey = "clipboardcleartimeout"; // seconds, 0 = keep
    static constexpr int kDefaultClipboardClearTimeout = 30;
    // Seconds before a copied secret leaves the clipboard; the default when unset or unreadable.
    int clipboardClearTimeout() const;

    // Replaces machineKeys() for this object (tests): values are read under the first
    // key that reads them and written under the first. Empty restores it.
    void setMachineKeyOverride(const QByteArray& key);
    void setMachineKeysOverride(const QList<QByteArray>& keys);

    // The settings file with an internal DTD subset, an entity declaration or an
    // absurd size is refused before parsing.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;
    // Deepest element nesting a settings file may have, as for card documents.
    static constexpr int kMaxDepth = 16;

private:
    QList<QByteArray> machineKeys() const;
    QString encryptValue(const QString& plain) const;
    // keyIndex: which machine key read it (-1: none).
    QString decryptValue(const QString& stored, int* keyIndex = nullptr) const;
    // Values read under an older machine key are written under the current one.
    void reencryptOldValues();
    QString toStoredForm(const QString& key, const QString& plain) const;
    bool applyDefaults(const QString& language);
    int resetAfterLoadFailure();

    QString m_folder;
    std::unique_ptr<QSettings> m_store; // null for Store::VaultOnly
    QHash<QString, QString> m_memory;   // the run-time copy of Store::VaultOnly
    QByteArray m_dbkContent;
    QByteArray m_masterKey;
    QList<QByteArray> m_machineKeysOverride;
    QString m_lastError;
};
