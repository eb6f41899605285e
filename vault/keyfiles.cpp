/*
 * Replaces a vault's three key files, plus any re-encrypted card files, as one set that survives a
 * crash, and repairs a replacement that was cut short. writeKeyFiles takes the folder lock and
 * runs recover() to settle any leftover staging. It then writes every new file under its staged
 * name, writes the switch marker, renames each staged file over its target and finally removes the
 * marker. KeyFiles reads the same naming rules back: recover() finishes the renames when the
 * marker exists and deletes the staged files when it does not. A process-wide fault hook lets
 * tests fail or stop at each step.
 */
#include "vault/keyfiles.h"

#include "crypto/atomicfile.h"
#include "vault/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The fixed order of the set: dropping, checking and recovery walk these three names in this
// order, the same order as the rows writeKeyFiles stages and switches.
const char* const kNames[] = {kDbkFileName, kVkFileName, kRsFileName};

// Shown by the KeyFiles: translated in its context.
struct KeyFilesText
{
    // Gives the struct a tr() that looks texts up in the KeyFiles context, the same context the
    // QT_TRANSLATE_NOOP messages in writeKeyFiles are marked with.
    Q_DECLARE_TR_FUNCTIONS(KeyFiles)
};

} // namespace

QByteArray readKeyFile(const QString& folder, const char* name)
{
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    // A missing or unreadable file and one over 4096 bytes all come back empty, so callers see
    // them the same way as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // Key files are tiny; anything large is not ours.
    if (f.size() > 4096)
        return QByteArray();
    return f.readAll();
}

namespace {

// A function-local static, so the hook exists on first use; one slot serves every KeyFiles object
// and every call of writeKeyFiles.
KeyFiles::FaultHook& faultHook()
{
    static KeyFiles::FaultHook hook;
    return hook;
}

// With no hook installed every step proceeds.
KeyFiles::FaultAction fault(KeyFiles::Step step)
{
    return faultHook() ? faultHook()(step) : KeyFiles::Proceed;
}

QString pathOf(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

QString stagedName(const char* name)
{
    return QString::fromLatin1(name) + QLatin1String(kStagedSuffix);
}

bool renameOver(const QString& from, const QString& to)
{
    // POSIX rename() replaces an existing target in one step, so a reader sees either the old or
    // the new file, never a half-written one.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void syncFolder(const QString& folder)
{
    // fsync on the directory makes the renames themselves durable, not only the file contents; a
    // folder that cannot be opened is skipped without an error.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Staged card files of a key switch: "<id>.crd.new".
QStringList stagedCardNames(const QString& folder)
{
    // QDir::Hidden also lists card files whose names start with a dot.
    return QDir(folder).entryList({QStringLiteral("*.crd") + QLatin1String(kStagedSuffix)}, QDir::Files | QDir::Hidden);
}

// Deletes every staged key and card file and leaves the live files alone; used for failures before
// the marker exists, so the old set stays in force.
void dropStaged(const QString& folder)
{
    for (const char* name : kNames)
        QFile::remove(pathOf(folder, stagedName(name)));
    for (const QString& name : stagedCardNames(folder))
        QFile::remove(pathOf(folder, name));
}

// Renames every staged card over its card; false when one cannot be.
bool switchStagedCards(const QString& folder)
{
    // Stripping the suffix turns "42.crd.new" (10 characters, suffix 4) back into "42.crd".
    const int suffix = int(qstrlen(kStagedSuffix));
    // Stops at the first failed rename; cards already renamed stay switched, and the rest keep
    // their staged files for a later recover().
    for (const QString& name : stagedCardNames(folder)) {
        if (!renameOver(pathOf(folder, name), pathOf(folder, name.left(name.size() - suffix))))
            return false;
    }
    return true;
}

} // namespace

void KeyFiles::setFaultHook(const FaultHook& hook)
{
    // An empty std::function here makes fault() report Proceed again.
    faultHook() = hook;
}

int writeKeyFiles(const QString& folder, const QByteArray& dbk, const QByteArray& vk, const QByteArray& rs1,
                  QString* error, const QHash<QString, QByteArray>& cards)
{
    // All three contents are required; an empty one returns 1 before the lock is taken or any file
    // is touched.
    if (dbk.isEmpty() || vk.isEmpty() || rs1.isEmpty()) {
        if (error)
            *error = KeyFilesText::tr("Internal error loading cryptographic objects");
        return 1;
    }
    // The window and kivo-cli never write one vault at once.
    FolderLock lock(folder);
    // Only Busy stops the write; on Unavailable it goes ahead without the lock.
    if (lock.acquire() == FolderLock::Busy) {
        if (error)
            *error = QCoreApplication::translate("FolderLock", "the vault is in use by %1").arg(lock.holder());
        return 1;
    }
    const KeyFiles files(folder);
    // Settles an earlier interrupted switch first, so the new staging never mixes with leftover
    // staged files; RolledBack and NothingPending let the write go on, and so does Finished.
    if (files.recover() == KeyFiles::RecoveryFailed) {
        if (error)
            *error = KeyFilesText::tr("Internal error: an earlier change of the key files cannot be finished");
        return 1;
    }
    // One row per key file ties its data, its error text and its two fault steps together, so
    // staging and switching walk the same table in the same order.
    const struct
    {
        const char* name;
        const QByteArray& data;
        const char* message;
        KeyFiles::Step stage;
        KeyFiles::Step change;
    } set[] = {
        {kDbkFileName, dbk, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing DBK"), KeyFiles::StageDbk,
         KeyFiles::SwitchDbk},
        {kVkFileName, vk, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing VK"), KeyFiles::StageVk,
         KeyFiles::SwitchVk},
        {kRsFileName, rs1, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing RS'"), KeyFiles::StageRs1,
         KeyFiles::SwitchRs1},
    };

    // Stage: nothing the vault reads changes yet.
    for (auto it = cards.constBegin(); it != cards.constEnd(); ++it) {
        // Stop returns at once without cleanup, leaving staged files as a dead process would; with
        // no marker yet, the next recover() drops them.
        const KeyFiles::FaultAction action = fault(KeyFiles::StageCard);
        if (action == KeyFiles::Stop)
            return 1;
        // Only plain names ending in ".crd" are staged, so no entry can point into a subfolder or
        // at a non-card file; any other name aborts the whole write.
        const bool isCard = it.key().endsWith(QLatin1String(".crd")) && !it.key().contains(QLatin1Char('/'));
        if (action == KeyFiles::Fail || !isCard ||
            !writeFileAtomically(pathOf(folder, it.key() + QLatin1String(kStagedSuffix)), it.value())) {
            dropStaged(folder);
            if (error)
                *error = KeyFilesText::tr("Internal error writing the card files");
            return 1;
        }
    }
    for (const auto& f : set) {
        const KeyFiles::FaultAction action = fault(f.stage);
        if (action == KeyFiles::Stop)
            return 1;
        // A target that a rename cannot replace (a folder) would break the switch half-way.
        const QFileInfo target(pathOf(folder, QString::fromLatin1(f.name)));
        const bool replaceable = !target.exists() || target.isFile();
        // Fail, a target that is not a regular file, or a failed write drops every staged file,
        // cards included, and reports this row's message.
        if (action == KeyFiles::Fail || !replaceable ||
            !writeFileAtomically(pathOf(folder, stagedName(f.name)), f.data)) {
            dropStaged(folder);
            if (error)
                *error = KeyFilesText::tr(f.message);
            return 1;
        }
    }
    // Record the switch: from here on the new set wins, at once or at the next open.
    const QString marker = pathOf(folder, QString::fromLatin1(kKeySwitchFileName));
    // The marker lists the three names, but recover() only checks whether the file exists.
    KeyFiles::FaultAction action = fault(KeyFiles::WriteMarker);
    if (action == KeyFiles::Stop)
        return 1;
    // The marker is not in place yet, so the old set still holds and the staging is dropped as in
    // the earlier steps.
    if (action == KeyFiles::Fail ||
        !writeFileAtomically(marker, QByteArray(kDbkFileName) + ' ' + kVkFileName + ' ' + kRsFileName + '\n')) {
        dropStaged(folder);
        if (error)
            *error = KeyFilesText::tr("Internal error writing the key files");
        return 1;
    }
    // From here on, failures never drop the staging: the marker makes the new set the valid one,
    // so the switch can only be finished, now or at the next open.
    for (const auto& f : set) {
        action = fault(f.change);
        if (action == KeyFiles::Stop)
            return 1;
        // A real rename failure gets one retry through recover(), which renames every remaining
        // staged file and card and removes the marker; a simulated Fail skips that retry, so tests
        // can leave the switch half done.
        if (action == KeyFiles::Fail ||
            !renameOver(pathOf(folder, stagedName(f.name)), pathOf(folder, QString::fromLatin1(f.name)))) {
            // One more try through the recovery path before giving up for this run.
            if (action != KeyFiles::Fail && files.recover() == KeyFiles::Finished)
                return 0;
            if (error)
                *error =
                    KeyFilesText::tr("Internal error switching the key files; the change is finished when the vault is "
                                     "next opened");
            return 1;
        }
    }
    // Cards are renamed only after all three key files; if this stops part-way, the marker is
    // still there and recover() renames the remaining staged cards.
    for (auto it = cards.constBegin(); it != cards.constEnd(); ++it) {
        action = fault(KeyFiles::SwitchCard);
        if (action == KeyFiles::Stop)
            return 1;
        if (action == KeyFiles::Fail ||
            !renameOver(pathOf(folder, it.key() + QLatin1String(kStagedSuffix)), pathOf(folder, it.key()))) {
            if (action != KeyFiles::Fail && files.recover() == KeyFiles::Finished)
                return 0;
            if (error)
                *error = KeyFilesText::tr(
                    "Internal error switching the card files; the change is finished when the vault is "
                    "next opened");
            return 1;
        }
    }
    // The sync comes before the marker is removed, so the renames are on disk before the record
    // that they are needed goes away.
    syncFolder(folder);
    action = fault(KeyFiles::RemoveMarker);
    // Stop still reports success because every rename is already done.
    if (action == KeyFiles::Stop)
        return 0;
    // A marker left behind only makes the next open remove it.
    if (action != KeyFiles::Fail)
        QFile::remove(marker);
    return 0;
}

KeyFiles::KeyFiles(const QString& folder) : m_folder(folder) {}

bool KeyFiles::allPresent() const
{
    for (const char* name : kNames) {
        // Only existence is checked: a folder of that name also counts as present.
        if (!QFileInfo::exists(QDir(m_folder).filePath(QString::fromLatin1(name))))
            return false;
    }
    return true;
}

bool KeyFiles::anyPresent() const
{
    for (const char* name : kNames) {
        // True when at least one of the three names exists, for example a set that lost one file.
        if (QFileInfo::exists(QDir(m_folder).filePath(QString::fromLatin1(name))))
            return true;
    }
    return false;
}

int KeyFiles::expectedSize(const char* name)
{
    // Storage key: a 32-byte key in an envelope (16 random bytes + key + one block
    // of padding); check value: SHA-256; mask: 24 bytes of derived key material.
    if (qstrcmp(name, kDbkFileName) == 0)
        return 64;
    if (qstrcmp(name, kVkFileName) == 0)
        return 32;
    if (qstrcmp(name, kRsFileName) == 0)
        return 24;
    return 0;
}

KeyFiles::State KeyFiles::check() const
{
    if (!allPresent())
        return Missing;
    for (const char* name : kNames) {
        const QFileInfo info(QDir(m_folder).filePath(QString::fromLatin1(name)));
        // Missing takes priority over Damaged because allPresent() ran first; each file must then
        // be a regular file of its exact size and open for reading.
        if (!info.isFile() || info.size() != expectedSize(name))
            return Damaged;
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return Damaged;
    }
    return Complete;
}

bool KeyFiles::switchPending() const
{
    // Any trace counts: the marker, a staged key file or a staged card, whether or not the marker
    // exists.
    if (QFileInfo::exists(pathOf(m_folder, QString::fromLatin1(kKeySwitchFileName))))
        return true;
    for (const char* name : kNames) {
        if (QFileInfo::exists(pathOf(m_folder, stagedName(name))))
            return true;
    }
    return !stagedCardNames(m_folder).isEmpty();
}

KeyFiles::Recovery KeyFiles::recover() const
{
    const QString marker = pathOf(m_folder, QString::fromLatin1(kKeySwitchFileName));
    // Without the marker the staging is incomplete or abandoned, so every staged file is deleted
    // and the live set is kept; RolledBack only tells that something was there to drop.
    if (!QFileInfo::exists(marker)) {
        bool dropped = false;
        for (const char* name : kNames) {
            const QString staged = pathOf(m_folder, stagedName(name));
            if (QFileInfo::exists(staged)) {
                QFile::remove(staged);
                dropped = true;
            }
        }
        for (const QString& name : stagedCardNames(m_folder)) {
            QFile::remove(pathOf(m_folder, name));
            dropped = true;
        }
        return dropped ? RolledBack : NothingPending;
    }
    // The marker is written only after every staged file: each one still there is complete.
    for (const char* name : kNames) {
        const QString staged = pathOf(m_folder, stagedName(name));
        // A staged file that is already gone was renamed by an earlier run and is skipped, so a
        // second recover() resumes where a partial one stopped.
        if (QFileInfo::exists(staged) && !renameOver(staged, pathOf(m_folder, QString::fromLatin1(name))))
            return RecoveryFailed;
    }
    if (!switchStagedCards(m_folder))
        return RecoveryFailed;
    // The marker is removed only after every rename and the directory sync, so a stop at any
    // earlier point leaves it for the next recover().
    syncFolder(m_folder);
    QFile::remove(marker);
    return Finished;
}
