#include "vault/keyfiles.h"

#include "crypto/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const kNames[] = {kDbkFileName, kVkFileName, kRsFileName};

QString tr(const char* text)
{
    return QCoreApplication::translate("KeyFiles", text);
}

} // namespace

QByteArray readKeyFile(const QString& folder, const char* name)
{
    QFile f(QDir(folder).filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // Key files are tiny; anything large is not ours.
    if (f.size() > 4096)
        return QByteArray();
    return f.readAll();
}

int writeKeyFiles(const QString& folder, const QByteArray& dbk, const QByteArray& vk, const QByteArray& rs1,
                  QString* error)
{
    if (dbk.isEmpty() || vk.isEmpty() || rs1.isEmpty()) {
        if (error)
            *error = tr("Internal error loading cryptographic objects");
        return 1;
    }
    const QDir dir(folder);
    const struct
    {
        const char* name;
        const QByteArray& data;
        const char* message;
    } files[] = {
        {kDbkFileName, dbk, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing DBK")},
        {kVkFileName, vk, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing VK")},
        {kRsFileName, rs1, QT_TRANSLATE_NOOP("KeyFiles", "Internal error writing RS'")},
    };
    for (const auto& f : files) {
        if (!writeFileAtomically(dir.filePath(QString::fromLatin1(f.name)), f.data)) {
            if (error)
                *error = tr(f.message);
            return 1;
        }
    }
    return 0;
}

KeyFiles::KeyFiles(const QString& folder) : m_folder(folder) {}

bool KeyFiles::allPresent() const
{
    for (const char* name : kNames) {
        if (!QFileInfo::exists(QDir(m_folder).filePath(QString::fromLatin1(name))))
            return false;
    }
    return true;
}

bool KeyFiles::anyPresent() const
{
    for (const char* name : kNames) {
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
        if (!info.isFile() || info.size() != expectedSize(name))
            return Damaged;
        QFile f(info.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return Damaged;
    }
    return Complete;
}
