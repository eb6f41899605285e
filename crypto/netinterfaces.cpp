/*
 * Lists the system's network interfaces through QNetworkInterface. On Linux it adds what the
 * machine key needs from /sys/class/net and an ethtool ioctl: whether a device backs the
 * interface, whether it sits on USB, how the kernel says its current address was assigned, and the
 * burned-in address. On other systems those fields keep their defaults.
 */
#include "crypto/netinterfaces.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

#ifdef Q_OS_LINUX
#include <cstring>
#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX

QString sysPath(const QString& name, const char* entry)
{
    return QStringLiteral("/sys/class/net/") + name + QLatin1Char('/') + QLatin1String(entry);
}

// The burned-in address the driver reports (any user may ask), or empty.
QString permanentAddressOf(const QString& name)
{
    // The name must fit in ifr_name with its terminating NUL, hence the strict IFNAMSIZ bound. The
    // memset leaves that terminator in place.
    const QByteArray n = name.toLocal8Bit();
    if (n.isEmpty() || n.size() >= IFNAMSIZ)
        return QString();
    constexpr unsigned kMaxAddress = 32;
    // The driver writes the address right after the ethtool_perm_addr header. size goes in as the
    // room available and comes back as the address length, so 0 or more than 32 means no usable
    // answer.
    alignas(ethtool_perm_addr) unsigned char buffer[sizeof(ethtool_perm_addr) + kMaxAddress] = {};
    auto* request = reinterpret_cast<ethtool_perm_addr*>(buffer);
    request->cmd = ETHTOOL_GPERMADDR;
    request->size = kMaxAddress;
    ifreq ifr;
    std::memset(&ifr, 0, sizeof ifr);
    std::memcpy(ifr.ifr_name, n.constData(), static_cast<size_t>(n.size()));
    ifr.ifr_data = reinterpret_cast<char*>(buffer);
    // The socket only serves as a handle for SIOCETHTOOL and is closed before the result is
    // examined.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString();
    const int rc = ::ioctl(fd, SIOCETHTOOL, &ifr);
    ::close(fd);
    if (rc != 0 || request->size == 0 || request->size > kMaxAddress)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char*>(buffer + sizeof(ethtool_perm_addr)),
                           static_cast<int>(request->size));
    return QString::fromLatin1(bytes.toHex(':').toUpper());
}

int addressOriginOf(const QString& name)
{
    QFile f(sysPath(name, "addr_assign_type"));
    if (!f.open(QIODevice::ReadOnly))
        return NetInterface::OriginUnknown;
    bool ok = false;
    // Unreadable content or a value outside 0..3 maps to OriginUnknown.
    const int value = f.read(16).trimmed().toInt(&ok);
    return ok && value >= NetInterface::OriginPermanent && value <= NetInterface::OriginSet
               ? value
               : NetInterface::OriginUnknown;
}

void describeDevice(NetInterface* i)
{
    // Kernel names never hold these, but the name ends up in a path.
    if (i->name.isEmpty() || i->name.contains(QLatin1Char('/')) || i->name.startsWith(QLatin1Char('.')))
        return;
    // A device entry marks hardware behind the interface. Without one, removable, origin and
    // permanent address keep their defaults.
    const QFileInfo device(sysPath(i->name, "device"));
    i->physical = device.exists();
    if (!i->physical)
        return;
    // canonicalFilePath resolves the subsystem link to the bus directory; a path ending in /usb
    // marks the device removable.
    i->removable = QFileInfo(sysPath(i->name, "device/subsystem")).canonicalFilePath().endsWith(QLatin1String("/usb"));
    i->addressOrigin = addressOriginOf(i->name);
    i->permanentAddress = permanentAddressOf(i->name);
}

#endif

} // namespace

QList<NetInterface> systemNetInterfaces()
{
    QList<NetInterface> list;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& q : interfaces) {
        NetInterface i;
        i.name = q.name();
        i.address = q.hardwareAddress();
        i.loopback = (q.flags() & QNetworkInterface::IsLoopBack) != 0;
#ifdef Q_OS_LINUX
        describeDevice(&i);
#endif
        list.append(i);
    }
    return list;
}
