/*
 * Tests how machine keys are derived from network interfaces and how text encrypted under one of
 * several machine keys is read back. Helper builders make NetInterface values for loopback,
 * virtual and physical interfaces. addresses_data feeds them to stableMachineAddresses, which
 * picks valid addresses of physical, non-virtual interfaces in a fixed order, and to
 * machineKeyAddresses, which lists the addresses whose keys are tried. machineKeyForAddress hashes
 * an address into a 32-byte key, and on the live system machineKeys must include the key of
 * legacyMachineAddress. decryptMachineText tries each key in turn and reports which one worked.
 */
#include "crypto/cryptobytes.h"
#include "crypto/machinekey.h"
#include "crypto/netinterfaces.h"

#include <QtTest>

// Registers NetInterface with Qt's meta-type system so a list of them can be a QTest data column.
Q_DECLARE_METATYPE(NetInterface)

namespace {

using Interfaces = QList<NetInterface>;

// An all-zero address with permanent origin; the rows expect loopback never to give a stable
// address.
NetInterface loopback()
{
    NetInterface i;
    i.name = QStringLiteral("lo");
    i.address = QStringLiteral("00:00:00:00:00:00");
    i.addressOrigin = NetInterface::OriginPermanent;
    i.loopback = true;
    return i;
}

// A bridge, veth, tun/tap or the like: no device behind it.
NetInterface virtualInterface(const QString& name, const QString& address, int origin = NetInterface::OriginRandom)
{
    NetInterface i;
    i.name = name;
    i.address = address;
    i.addressOrigin = origin;
    return i;
}

// A physical interface. permanent is a burned-in address that differs from the current one when
// set, and removable marks adapters such as USB ones.
NetInterface device(const QString& name, const QString& address, int origin = NetInterface::OriginPermanent,
                    const QString& permanent = QString(), bool removable = false)
{
    NetInterface i;
    i.name = name;
    i.address = address;
    i.permanentAddress = permanent;
    i.addressOrigin = origin;
    // This flag alone separates device() from virtualInterface(); the tap0 row shows a virtual
    // name still outranks it.
    i.physical = true;
    i.removable = removable;
    return i;
}

} // namespace

class TestMachineKey : public QObject
{
    Q_OBJECT

private slots:
    void keyOfAnAddress();
    void addresses_data();
    void addresses();
    void systemKeys();
    void textUnderOneOfSeveralKeys();
    void wrongKeyNeverGivesText();
};

void TestMachineKey::keyOfAnAddress()
{
    QString s = QStringLiteral("R-4K_Tr4vel Compass#9");
    std::reverse(s.begin(), s.end());
    // With no address the key is the SHA-256 of the UTF-8 of a fixed string reversed, so a machine
    // without a usable address still gets a fixed key.
    QCOMPARE(machineKeyForAddress(QString()), QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256));
    QVERIFY(machineKeyForAddress("52:54:00:12:34:56") != machineKeyForAddress(QString()));
}

void TestMachineKey::addresses_data()
{
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QStringList>("stable");
    QTest::addColumn<QStringList>("keyAddresses");

    // random and vmCard have the 0x02 bit of the first octet set (locally administered); card does
    // not (universally administered).
    const QString random = QStringLiteral("76:2B:FA:1E:58:6E");
    const QString card = QStringLiteral("00:1A:2B:3C:4D:5E");
    const QString vmCard = QStringLiteral("02:FC:00:00:00:01");

    // In every row machineKeyAddresses is the stable list followed by the current address of the
    // first non-loopback interface as written, added only when it is not already present, or an
    // empty string when there is none.
    QTest::newRow("physical card after a virtual one with a random address")
        << Interfaces{loopback(), virtualInterface("ifb0", random), device("eth0", card)} << QStringList{card}
        << QStringList{card, random};
    QTest::newRow("only virtual interfaces: the old choice")
        << Interfaces{loopback(), virtualInterface("docker0", "02:42:AC:11:00:01", NetInterface::OriginSet),
                      virtualInterface("veth1a2b", random)}
        << QStringList() << QStringList{"02:42:AC:11:00:01"};
    QTest::newRow("a virtual name with a device is still virtual")
        << Interfaces{loopback(), device("tap0", card)} << QStringList() << QStringList{card};
    // Both addresses are locally administered and were set or randomised at this boot, so neither
    // is stable.
    QTest::newRow("locally administered address made at this boot")
        << Interfaces{loopback(), device("wlp2s0", "3A:10:22:9C:01:7F", NetInterface::OriginSet),
                      device("enp1s0", "5E:00:11:22:33:44", NetInterface::OriginRandom)}
        << QStringList() << QStringList{"3A:10:22:9C:01:7F"};
    QTest::newRow("locally administered but permanent, as in a virtual machine")
        << Interfaces{loopback(), virtualInterface("ifb0", random), device("eth0", vmCard)} << QStringList{vmCard}
        << QStringList{vmCard, random};
    // Universally administered addresses sort ahead of locally administered ones, whatever the
    // interface names.
    QTest::newRow("universally administered first")
        << Interfaces{loopback(), device("enp0s3", vmCard), device("enp9s0", card)} << QStringList{card, vmCard}
        << QStringList{card, vmCard};
    // The burned-in address replaces the current one and is written in upper case, while the key
    // list keeps the current address as it stands.
    QTest::newRow("burned-in address over the one set at this connection")
        << Interfaces{loopback(), device("wlp3s0", "5E:A1:B2:C3:D4:E5", NetInterface::OriginSet, "00:21:6a:01:02:03")}
        << QStringList{"00:21:6A:01:02:03"} << QStringList{"00:21:6A:01:02:03", "5E:A1:B2:C3:D4:E5"};
    QTest::newRow("lowest name whatever the listing order")
        << Interfaces{loopback(), device("eth1", "00:1A:2B:3C:4D:02"), device("eth0", "00:1A:2B:3C:4D:01")}
        << QStringList{"00:1A:2B:3C:4D:01", "00:1A:2B:3C:4D:02"}
        << QStringList{"00:1A:2B:3C:4D:01", "00:1A:2B:3C:4D:02"};
    // A removable adapter sorts after a built-in one even though its name sorts first.
    QTest::newRow("built-in before a USB adapter")
        << Interfaces{loopback(),
                      device("enx00e04c680001", "00:E0:4C:68:00:01", NetInterface::OriginPermanent, QString(), true),
                      device("wlp2s0", "00:21:6A:01:02:03")}
        << QStringList{"00:21:6A:01:02:03", "00:E0:4C:68:00:01"}
        << QStringList{"00:21:6A:01:02:03", "00:E0:4C:68:00:01"};
    QTest::newRow("lower case written as the system writes it")
        << Interfaces{device("eth0", "00:1a:2b:3c:4d:5e")} << QStringList{card}
        << QStringList{card, "00:1a:2b:3c:4d:5e"};
    // Rejected because the first is all zero, the second has the multicast bit (0x01 of the first
    // octet) set and the third has 20 octets instead of 6.
    QTest::newRow("zero, multicast and malformed addresses")
        << Interfaces{loopback(), device("eth0", "00:00:00:00:00:00"), device("eth1", "01:00:5E:00:00:FB"),
                      device("ib0", "80:00:02:08:FE:80:00:00:00:00:00:00:00:00:00:00:00:00:00:01")}
        << QStringList() << QStringList{"00:00:00:00:00:00"};
    // With an unknown origin only a universally administered address is trusted to be stable.
    QTest::newRow("origin unknown: universally administered kept, locally administered not")
        << Interfaces{device("eth0", card, NetInterface::OriginUnknown),
                      device("eth1", vmCard, NetInterface::OriginUnknown)}
        << QStringList{card} << QStringList{card};
    QTest::newRow("loopback only") << Interfaces{loopback()} << QStringList() << QStringList{QString()};
    QTest::newRow("no interface") << Interfaces() << QStringList() << QStringList{QString()};
}

void TestMachineKey::addresses()
{
    QFETCH(Interfaces, interfaces);
    QFETCH(QStringList, stable);
    QFETCH(QStringList, keyAddresses);
    QCOMPARE(stableMachineAddresses(interfaces), stable);
    QCOMPARE(machineKeyAddresses(interfaces), keyAddresses);
}

void TestMachineKey::systemKeys()
{
    // Runs on the live machine's interfaces, so the rows above are not repeated here.
    const QList<QByteArray> keys = machineKeys();
    QVERIFY(!keys.isEmpty());
    QCOMPARE(keys.constFirst(), computeMachineKey());
    // Two calls must agree, since the key is derived from the machine and not from random data.
    QCOMPARE(computeMachineKey(), computeMachineKey());
    for (const QByteArray& key : keys)
        QCOMPARE(key.size(), 32);
    // Files of the old choice stay readable.
    QVERIFY(keys.contains(machineKeyForAddress(legacyMachineAddress(systemNetInterfaces()))));
}

void TestMachineKey::textUnderOneOfSeveralKeys()
{
    const QByteArray stable = sha256Bytes("stable");
    const QByteArray old = sha256Bytes("old");
    const QByteArray other = sha256Bytes("other computer");
    const QByteArray underOld = encryptBytes("6,2,en_EN", old);
    // Preset to -2 so the checks prove that decryptMachineText writes the index of the key that
    // worked, or -1 when none does.
    int index = -2;
    QCOMPARE(decryptMachineText(underOld, {stable, old}, &index), QStringLiteral("6,2,en_EN"));
    QCOMPARE(index, 1);
    QCOMPARE(decryptMachineText(encryptBytes("6,2,en_EN", stable), {stable, old}, &index), QStringLiteral("6,2,en_EN"));
    QCOMPARE(index, 0);
    QVERIFY(decryptMachineText(underOld, {stable, other}, &index).isEmpty());
    QCOMPARE(index, -1);
    // An empty key list fails with index -1.
    QVERIFY(decryptMachineText(underOld, {}, &index).isEmpty());
    QCOMPARE(index, -1);
    // Cut at a NUL, as older writers padded; nothing before it is not text.
    QCOMPARE(decryptMachineText(encryptBytes(QByteArray("4,1\0junk", 8), old), {old}), QStringLiteral("4,1"));
    // A NUL in first place leaves empty text, which counts as a failure.
    QVERIFY(decryptMachineText(encryptBytes(QByteArray("\0"
                                                       "4,1",
                                                       4),
                                            old),
                               {old})
                .isEmpty());
    // A control character such as 0x01 makes the text unacceptable.
    QVERIFY(decryptMachineText(encryptBytes("bad\x01text", old), {old}).isEmpty());
    // Bytes that are not valid UTF-8 are refused.
    QVERIFY(decryptMachineText(encryptBytes("\xff\xfe", old), {old}).isEmpty());
    // A tab and non-ASCII letters are accepted as text.
    QCOMPARE(decryptMachineText(encryptBytes("Grüße, tab\there", old), {old}), QStringLiteral("Grüße, tab\there"));
}

void TestMachineKey::wrongKeyNeverGivesText()
{
    // About one wrong key in 256 passes the padding check; those must not pass as text,
    // or a file under the old key would be taken as read under the new one. A NUL may
    // end the text of older writers, so a wrong key whose bytes happen to read as a few
    // characters and a NUL still gets through: about once in 100,000 keys, never near
    // the one in 256 that the padding alone lets through.
    const QByteArray right = sha256Bytes("right");
    // With 4000 wrong keys about 4000/256, near 16, pass the padding check, while at one in
    // 100,000 about 0.04 pass as text; the bound of 1 allows a single chance hit.
    int paddingPassed = 0;
    int textPassed = 0;
    for (int n = 0; n < 4000; ++n) {
        const QByteArray wrong = sha256Bytes(QByteArray::number(n));
        // Encrypted again on each pass, so every wrong key meets a fresh random first block.
        const QByteArray cipher = encryptBytes("6,0,en_EN", right);
        if (!decryptBytes(cipher, wrong).isEmpty())
            ++paddingPassed;
        if (!decryptMachineText(cipher, {wrong}).isEmpty())
            ++textPassed;
    }
    // Guards against a vacuous loop: if no key passes the padding, the text check has tested
    // nothing.
    QVERIFY2(paddingPassed > 0, "no wrong key passed the padding check: the loop shows nothing");
    QVERIFY2(textPassed <= 1,
             qPrintable(QStringLiteral("%1 of %2 wrong keys read as text").arg(textPassed).arg(paddingPassed)));
}

QTEST_GUILESS_MAIN(TestMachineKey)
#include "tst_machinekey.moc"
