#include "crypto/machinekey.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <algorithm>

QByteArray machineKeyForAddress(const QString& hardwareAddress)
{
    QString s = QStringLiteral("R-4K_") + hardwareAddress + QStringLiteral("Tr4vel Compass#9");
    std::reverse(s.begin(), s.end());
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray computeMachineKey()
{
    QString address;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        if (!(i.flags() & QNetworkInterface::IsLoopBack)) {
            address = i.hardwareAddress();
            break;
        }
    }
    return machineKeyForAddress(address);
}
