/*
 * Performs the file side of a master-password change: it reads the wrapped storage key, unwraps it
 * with the old master key, wraps it again under the new one and passes it to writeKeyFiles along
 * with the new check value and mask. Its results separate a write that never happened, one that
 * finished, and one that stopped after the switch was recorded.
 */
#include "vault/passwordchange.h"

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"

#include <QCoreApplication>

namespace {

// The window showed these first; their translations live under its name.
QString windowText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

int commitPasswordChange(const QString& folder, const QByteArray& oldMasterKey, const CryptoObjects& changed,
                         QByteArray* newDbk, QString* error, QString* detail)
{
    // Every early failure sets the translated message and returns PasswordNotChanged; detail is
    // left untouched.
    auto fail = [error](const char* text) {
        if (error)
            *error = windowText(text);
        return PasswordNotChanged;
    };
    const QByteArray dbk = readKeyFile(folder, kDbkFileName);
    if (dbk.isEmpty())
        return fail(QT_TRANSLATE_NOOP("MainWindow",
                                      "Internal error reading cryptographic objects:\nMaster Password not changed"));
    QByteArray storage = storageKeyFrom(dbk, oldMasterKey);
    QByteArray wrapped = storage.isEmpty() ? QByteArray() : encryptBytes(storage, changed.masterKey);
    // The plain storage key is wiped as soon as it has been wrapped, whether wrapping worked or
    // not.
    wipeBytes(storage);
    if (wrapped.isEmpty())
        return fail(QT_TRANSLATE_NOOP("MainWindow",
                                      "Internal error generating cryptographic objects:\nMaster Password not changed"));
    QString writeError;
    if (writeKeyFiles(folder, wrapped, changed.vkContent, changed.rs1Content, &writeError) != 0) {
        if (detail)
            *detail = writeError;
        // Once the switch is recorded the new set wins at the next open: the change stands.
        if (!KeyFiles(folder).switchPending()) {
            wipeBytes(wrapped);
            return fail(
                QT_TRANSLATE_NOOP("MainWindow", "Internal saving cryptographic objects:\nMaster Password not changed"));
        }
        if (error)
            *error = windowText(QT_TRANSLATE_NOOP("MainWindow", "Master password changed, but the key files are "
                                                                "switched only when the vault is next opened"));
        // The caller still receives the new wrapped key, because the key files on disk will hold
        // it after the next open.
        if (newDbk)
            *newDbk = wrapped;
        wipeBytes(wrapped);
        return PasswordSwitchPending;
    }
    if (newDbk)
        *newDbk = wrapped;
    wipeBytes(wrapped);
    return PasswordCommitted;
}
