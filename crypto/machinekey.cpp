/*
 * Derives the computer-bound key from a network hardware address and lists every address a stored
 * value may have been encrypted under. stableMachineAddresses filters interfaces through
 * candidateFor, ranks them with better and drops duplicates. machineKeyAddresses appends the first
 * non-loopback address as the legacy fallback, and machineKeys hashes each address with
 * machineKeyForAddress. decryptMachineText tries those keys in order and accepts the first that
 * yields readable text.
 */
#include "crypto/machinekey.h"

#include "crypto/cryptobytes.h"
#include "crypto/netinterfaces.h"

#include <QCryptographicHash>
#include <algorithm>

namespace {

// Name prefixes of interfaces that software creates; a device link alone would already
// exclude them, but some drivers of virtual devices register one.
const char* const kVirtualPrefixes[] = {"lo", "veth", "docker", "br-", "virbr", "vnet", "tun", "tap", "ifb", "dummy"};

// Matches by prefix only, so any name beginning with one of these counts, e.g. "tunnel0" matches
// "tun".
bool looksVirtual(const QString& name)
{
    for (const char* prefix : kVirtualPrefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// The six bytes of "AA:BB:CC:DD:EE:FF" (any case), or empty.
QByteArray eui48(const QString& text)
{
    // Accepts exactly six colon-separated groups of two hex digits each; "a:bb:cc:dd:ee:ff" fails
    // on its one-digit first group.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return QByteArray();
    QByteArray bytes;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 16);
        if (!ok || part.size() != 2)
            return QByteArray();
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

// A unicast address that is not all zeros.
bool usableAddress(const QByteArray& bytes)
{
    // Bit 0x01 of the first byte set means a multicast address; such addresses and the all-zero
    // address are rejected.
    return bytes.size() == 6 && !(bytes.at(0) & 0x01) && bytes != QByteArray(6, '\0');
}

struct Candidate
{
    QString address; // upper case, as QNetworkInterface writes it
    bool local = false;
    bool removable = false;
    QString name;
};

// Rejects text whose UTF-8 does not survive a round trip through QString, which is how invalid
// UTF-8 shows up after fromUtf8. Also rejects DEL and any code below 0x20 except tab, newline and
// carriage return.
bool readableText(const QString& text, const QByteArray& utf8)
{
    if (text.toUtf8() != utf8)
        return false;
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) ||
            c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Ordering for std::sort: universally administered first, then non-removable, then by name.
bool better(const Candidate& a, const Candidate& b)
{
    if (a.local != b.local)
        return !a.local;
    if (a.removable != b.removable)
        return !a.removable;
    return a.name < b.name;
}

// The address of interface i fit for the key, or empty.
bool candidateFor(const NetInterface& i, Candidate* out)
{
    if (i.loopback || !i.physical || looksVirtual(i.name))
        return false;
    // A burned-in address outlives whatever address software set at this boot.
    QByteArray bytes = eui48(i.permanentAddress);
    // Without a usable permanent address the current one is taken, unless the kernel calls it
    // random. It counts as permanent only when the kernel says its origin is permanent.
    bool permanent = usableAddress(bytes);
    if (!permanent) {
        bytes = eui48(i.address);
        if (!usableAddress(bytes) || i.addressOrigin == NetInterface::OriginRandom)
            return false;
        permanent = i.addressOrigin == NetInterface::OriginPermanent;
    }
    // Bit 0x02 of the first byte marks a locally administered address; e.g. 02:00:00:00:00:01 is
    // local, 00:11:22:33:44:55 is not.
    const bool local = (bytes.at(0) & 0x02) != 0;
    // A locally administered address is usually made up by software, at every boot or
    // every connection; only the kernel's word that it came with the device keeps it.
    if (local && !permanent)
        return false;
    // Rebuilt from the parsed bytes, so every candidate has one upper-case form, however its
    // source text was written.
    out->address = QString::fromLatin1(bytes.toHex(':').toUpper());
    out->local = local;
    out->removable = i.removable;
    out->name = i.name;
    return true;
}

} // namespace

QByteArray machineKeyForAddress(const QString& hardwareAddress)
{
    // The string is reversed per UTF-16 code unit before hashing. Changing either constant, the
    // order or the hash changes every key and leaves stored values undecryptable.
    QString s = QStringLiteral("R-4K_") + hardwareAddress + QStringLiteral("Tr4vel Compass#9");
    std::reverse(s.begin(), s.end());
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256);
}

// Only loopback is skipped; the address is returned whatever its form.
QString legacyMachineAddress(const QList<NetInterface>& interfaces)
{
    for (const NetInterface& i : interfaces) {
        if (!i.loopback)
            return i.address;
    }
    return QString();
}

QStringList stableMachineAddresses(const QList<NetInterface>& interfaces)
{
    QList<Candidate> candidates;
    for (const NetInterface& i : interfaces) {
        Candidate c;
        if (candidateFor(i, &c))
            candidates.append(c);
    }
    // Deduplicating after the sort keeps the best-ranked copy of an address shared by two
    // interfaces.
    std::sort(candidates.begin(), candidates.end(), better);
    QStringList addresses;
    for (const Candidate& c : candidates) {
        if (!addresses.contains(c.address))
            addresses.append(c.address);
    }
    return addresses;
}

QStringList machineKeyAddresses(const QList<NetInterface>& interfaces)
{
    QStringList addresses = stableMachineAddresses(interfaces);
    const QString legacy = legacyMachineAddress(interfaces);
    // The legacy address goes last unless a stable candidate already has it. When no candidate
    // qualifies, it is the only entry.
    if (!addresses.contains(legacy))
        addresses.append(legacy);
    return addresses;
}

QList<QByteArray> machineKeys()
{
    QList<QByteArray> keys;
    const QStringList addresses = machineKeyAddresses(systemNetInterfaces());
    for (const QString& address : addresses)
        keys.append(machineKeyForAddress(address));
    return keys;
}

QByteArray computeMachineKey()
{
    // constFirst needs a non-empty list; machineKeyAddresses always holds at least the legacy
    // entry.
    return machineKeyForAddress(machineKeyAddresses(systemNetInterfaces()).constFirst());
}

QString decryptMachineText(const QByteArray& cipher, const QList<QByteArray>& keys, int* keyIndex)
{
    if (keyIndex)
        *keyIndex = -1;
    for (int k = 0; k < keys.size(); ++k) {
        QByteArray plain = decryptBytes(cipher, keys.at(k));
        if (plain.isEmpty())
            continue;
        // Everything from the first NUL on is dropped before the text check.
        const int nul = plain.indexOf('\0');
        QByteArray utf8 = nul >= 0 ? plain.left(nul) : plain;
        wipeBytes(plain);
        QString text = QString::fromUtf8(utf8);
        // Empty text counts as failure, so a plaintext starting with NUL moves on to the next key.
        // The UTF-8 and plaintext copies are wiped before the next try, and a rejected QString is
        // overwritten with spaces.
        const bool readable = !utf8.isEmpty() && readableText(text, utf8);
        wipeBytes(utf8);
        if (readable) {
            if (keyIndex)
                *keyIndex = k;
            return text;
        }
        text.fill(QLatin1Char(' '));
    }
    return QString();
}

void wipeKeys(QList<QByteArray>& keys)
{
    for (QByteArray& key : keys)
        wipeBytes(key);
    keys.clear();
}
