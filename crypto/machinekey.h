#pragma once
// The computer-bound key: SHA-256 of the reversed "R-4K_" + first non-loopback
// hardware address + "Tr4vel Compass#9". Never stored; rebuilt on every use.

#include <QByteArray>
#include <QString>

QByteArray computeMachineKey();

// The key for a given hardware-address text (empty when no interface qualifies).
QByteArray machineKeyForAddress(const QString& hardwareAddress);
