#pragma once
// The computer-bound key: SHA-256 of the reversed "R-4K_" + a hardware address +
// "Tr4vel Compass#9". Never stored; rebuilt on every use.
//
// The address is the permanent one of a physical network device, chosen the same way
// at every boot. Files written before that choice used the first non-loopback
// interface, often a virtual one whose address is random at every boot; readers try
// that key too, writers use only the first key.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct NetInterface
{
    // How the kernel says the current address came about.
    enum AddressOrigin { OriginUnknown = -1, OriginPermanent = 0, OriginRandom = 1, OriginStolen = 2, OriginSet = 3 };

    QString name;
    QString address;          // current hardware address, "AA:BB:CC:DD:EE:FF"
    QString permanentAddress; // burned-in address when the device tells it, else empty
    int addressOrigin = OriginUnknown;
    bool loopback = false;
    bool physical = false;  // backed by a device (not a bridge, veth, tun/tap, ...)
    bool removable = false; // on a USB bus: may be absent at the next start
};

QByteArray computeMachineKey();
// Every key a stored value may be under, the one computeMachineKey() gives first.
QList<QByteArray> machineKeys();

// The key for a given hardware-address text (empty when no interface qualifies).
QByteArray machineKeyForAddress(const QString& hardwareAddress);

// The old choice: the address of the first non-loopback interface, in the system's order.
QString legacyMachineAddress(const QList<NetInterface>& interfaces);
// The addresses of the physical interfaces fit for the key, best first: universally
// administered before locally administered (kept only when the kernel calls it
// permanent, as a virtual machine's network card has), built-in before USB, then by
// name. Empty when none qualifies.
QStringList stableMachineAddresses(const QList<NetInterface>& interfaces);
// The addresses whose keys machineKeys() gives, in the same order: the best stable one
// (or the old choice when there is none), the other stable ones, then the old choice.
QStringList machineKeyAddresses(const QList<NetInterface>& interfaces);

// The text of an AES envelope under the first of keys that gives readable text (UTF-8
// with no control characters but white space), cut at a NUL and not empty. A wrong key passes the
// padding check about once in 256 tries, but then yields no such text. keyIndex tells
// which key did; empty text and -1 when none did.
QString decryptMachineText(const QByteArray& cipher, const QList<QByteArray>& keys, int* keyIndex = nullptr);

// Zeroes and drops every key.
void wipeKeys(QList<QByteArray>& keys);
