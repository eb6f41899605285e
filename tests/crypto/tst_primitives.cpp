/*
 * Tests the low-level crypto layer: C functions prefixed uc_ that return status codes and hand
 * back buffers the caller releases with std::free, and Qt wrappers that turn any failure into an
 * empty result. The envelope is AES-256-CBC whose random first block is dropped on decryption, and
 * it is checked both ways against the openssl command with an all-zero IV when that command is
 * installed. Digests, HMAC-SHA1 and base32 are checked against fixed vectors. Other slots pin
 * sizes, ranges and refusal codes for the remaining helpers and the library version.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "crypto/cryptobytes.h"
#include "crypto/ucrypto.h"

namespace {

// A 32-byte AES-256 key made of one repeated byte; each fill gives a different key.
QByteArray key32(char fill = 'k')
{
    return QByteArray(32, fill);
}

// Tests that need the openssl command skip when it is not on PATH.
bool haveOpenssl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

} // namespace

class TestPrimitives : public QObject
{
    Q_OBJECT

private slots:
    void envelopeSizes_data();
    void envelopeSizes();
    void envelopeRandomFirstBlock();
    void envelopeWrongKey();
    void envelopeBadArguments();
    void envelopeTamperedCiphertext();
    void envelopeDecryptsWithOpensslCommand();
    void opensslCommandOutputDecrypts();
    void sha256Vector();
    void passwordKey();
    void swapHalves_data();
    void swapHalves();
    void xorShorterLength();
    void base32Rfc4648_data();
    void base32Rfc4648();
    void base32IgnoresSpacesAndCase();
    void base32BadLengths_data();
    void base32BadLengths();
    void code32_data();
    void code32();
    void checksum24();
    void signature();
    void challengeDigestValue();
    void syncProtection();
    void hmacSha1Rfc2202_data();
    void hmacSha1Rfc2202();
    void version();
};

// Cipher length is 16 bytes of random first block plus the plaintext padded to the next multiple
// of 16, with at least one pad byte: 15 gives 16+16=32, 16 gives 32+16=48, 1500 gives
// 1504+16=1520.
void TestPrimitives::envelopeSizes_data()
{
    QTest::addColumn<int>("plainLen");
    QTest::addColumn<int>("cipherLen");
    QTest::newRow("1 byte") << 1 << 32;
    QTest::newRow("15 bytes") << 15 << 32;
    QTest::newRow("16 bytes") << 16 << 48;
    QTest::newRow("31 bytes") << 31 << 48;
    QTest::newRow("32 bytes") << 32 << 64;
    QTest::newRow("1500 bytes") << 1500 << 1520;
}

void TestPrimitives::envelopeSizes()
{
    QFETCH(int, plainLen);
    QFETCH(int, cipherLen);
    QByteArray plain(plainLen, '\0');
    // Varied bytes, so padding or block errors cannot hide behind uniform content.
    for (int i = 0; i < plainLen; ++i)
        plain[i] = char(i * 7 + 3);
    const QByteArray enc = encryptBytes(plain, key32());
    QCOMPARE(enc.size(), cipherLen);
    QCOMPARE(decryptBytes(enc, key32()), plain);
}

void TestPrimitives::envelopeRandomFirstBlock()
{
    const QByteArray plain("the same plaintext");
    const QByteArray a = encryptBytes(plain, key32());
    const QByteArray b = encryptBytes(plain, key32());
    QVERIFY(!a.isEmpty());
    // The random first block makes two encryptions of the same plaintext differ.
    QVERIFY(a != b);
    QCOMPARE(decryptBytes(a, key32()), plain);
    QCOMPARE(decryptBytes(b, key32()), plain);
}

void TestPrimitives::envelopeWrongKey()
{
    const QByteArray enc = encryptBytes("secret card", key32('a'));
    // Padding catches a wrong key almost always; try several keys so a lucky pad cannot pass silently.
    int failures = 0;
    // Tries 20 keys, 'b' through 'u'. A wrong key yields valid padding about once in 256, so at
    // least 18 must fail with UC_CHECK_FAILED, and each failure must leave out null.
    for (char c = 'b'; c < 'b' + 20; ++c) {
        unsigned char* out = nullptr;
        size_t n = 0;
        const QByteArray k = key32(c);
        const unsigned rc = uc_aes_decrypt(reinterpret_cast<const unsigned char*>(enc.constData()), enc.size(),
                                           reinterpret_cast<const unsigned char*>(k.constData()), 32, &out, &n);
        if (rc == UC_CHECK_FAILED) {
            QVERIFY(out == nullptr);
            ++failures;
        }
        // Frees any buffer a lucky wrong key produced; on failure out is null.
        std::free(out);
    }
    QVERIFY(failures >= 18);
    // A key of 'z' must either fail or give text other than the original.
    QVERIFY(decryptBytes(enc, key32('z')).isEmpty() || decryptBytes(enc, key32('z')) != "secret card");
}

void TestPrimitives::envelopeBadArguments()
{
    const QByteArray k = key32();
    QVERIFY(encryptBytes("data", QByteArray(31, 'k')).isEmpty());
    QVERIFY(encryptBytes("data", QByteArray(33, 'k')).isEmpty());
    QVERIFY(encryptBytes(QByteArray(), k).isEmpty());
    QVERIFY(decryptBytes(QByteArray(), k).isEmpty());
    QVERIFY(decryptBytes(QByteArray(31, 'x'), k).isEmpty());

    // Preset to a non-null junk value so the check below shows that the failing call resets out to
    // null.
    unsigned char* out = reinterpret_cast<unsigned char*>(0x1);
    size_t n = 99;
    const unsigned char* kp = reinterpret_cast<const unsigned char*>(k.constData());
    QCOMPARE(uc_aes_encrypt(nullptr, 4, kp, 32, &out, &n), unsigned(UC_BAD_ARG));
    QCOMPARE(uc_aes_encrypt(kp, 4, nullptr, 32, &out, &n), unsigned(UC_BAD_ARG));
    // A 31-byte key is a range error, while the missing pointers above are argument errors.
    QCOMPARE(uc_aes_encrypt(kp, 4, kp, 31, &out, &n), unsigned(UC_RANGE));
    QVERIFY(out == nullptr);
    // A zero-length ciphertext is an argument error.
    QCOMPARE(uc_aes_decrypt(kp, 0, kp, 32, &out, &n), unsigned(UC_BAD_ARG));

    // 64 MiB + 1 is refused without touching the cipher; the wrappers return empty.
    const QByteArray big(int(UC_MAX_LEN) + 1, 'x');
    QCOMPARE(uc_aes_encrypt(reinterpret_cast<const unsigned char*>(big.constData()), big.size(), kp, 32, &out, &n),
             unsigned(UC_RANGE));
    QVERIFY(encryptBytes(big, k).isEmpty());
    QVERIFY(decryptBytes(big, k).isEmpty());
    QVERIFY(sha256Bytes(big).isEmpty());
    unsigned char* digest = nullptr;
    QCOMPARE(uc_sha256(reinterpret_cast<const unsigned char*>(big.constData()), big.size(), &digest),
             unsigned(UC_RANGE));
    QCOMPARE(uc_sha256(nullptr, 3, &digest), unsigned(UC_BAD_ARG));
}

void TestPrimitives::envelopeTamperedCiphertext()
{
    const QByteArray plain(100, 'p');
    const QByteArray enc = encryptBytes(plain, key32());
    // A flipped bit in the last block breaks the padding. The envelope has no MAC: a flip in
    // the first block garbles the discarded block and flips the same bit of the plaintext.
    QByteArray last = enc;
    last[last.size() - 1] = char(last[last.size() - 1] ^ 0x01);
    QVERIFY(decryptBytes(last, key32()) != plain);
    QByteArray first = enc;
    first[0] = char(first[0] ^ 0x80);
    QByteArray flipped = plain;
    flipped[0] = char(flipped[0] ^ 0x80);
    QCOMPARE(decryptBytes(first, key32()), flipped);
    QVERIFY(decryptBytes(enc.left(enc.size() - 16), key32()) != plain);
}

void TestPrimitives::envelopeDecryptsWithOpensslCommand()
{
    if (!haveOpenssl())
        QSKIP("openssl command not installed");
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray plain = "Interoperability check: \xc3\xa9\xe2\x82\xac and binary \x01\x02\xff";
    const QByteArray enc = encryptBytes(plain, key);
    QTemporaryDir dir;
    QFile f(dir.filePath("enc.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(enc);
    f.close();
    QProcess p;
    // The envelope's random first block acts as the IV, so openssl with a zero IV turns it into 16
    // junk bytes and then outputs the real plaintext.
    p.start("openssl", {"enc", "-d", "-aes-256-cbc", "-K", QString::fromLatin1(key.toHex()), "-iv", QString(32, '0'),
                        "-in", f.fileName()});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray out = p.readAllStandardOutput();
    QCOMPARE(out.size(), plain.size() + 16);
    QCOMPARE(out.mid(16), plain);
}

void TestPrimitives::opensslCommandOutputDecrypts()
{
    if (!haveOpenssl())
        QSKIP("openssl command not installed");
    const QByteArray key = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f00112233445566778899aabbccddeeff");
    // The first 16 plaintext bytes (exactly "sixteen leading!") become the block decryptBytes
    // discards, so only the rest comes back.
    const QByteArray plain = QByteArray("sixteen leading!") + "payload made by another implementation";
    QProcess p;
    p.start("openssl", {"enc", "-aes-256-cbc", "-K", QString::fromLatin1(key.toHex()), "-iv", QString(32, '0')});
    QVERIFY(p.waitForStarted());
    p.write(plain);
    // Closing the write channel sends end of input, without which openssl would keep waiting.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray enc = p.readAllStandardOutput();
    QCOMPARE(decryptBytes(enc, key), plain.mid(16));
}

void TestPrimitives::sha256Vector()
{
    QCOMPARE(sha256Bytes("abc").toHex(),
             QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Empty input gives an empty result, not the digest of nothing.
    QVERIFY(sha256Bytes(QByteArray()).isEmpty());
}

void TestPrimitives::passwordKey()
{
    const QByteArray a = ::passwordKey("correct horse");
    const QByteArray b = ::passwordKey("correct horse");
    // The password key is 24 bytes, the same size as rs1Content, and a one-letter change gives a
    // different key.
    QCOMPARE(a.size(), 24);
    QCOMPARE(a, b);
    // The last of the 24 bytes is expected to be NUL.
    QCOMPARE(a.at(23), '\0');
    QVERIFY(a != ::passwordKey("correct horsf"));
    QVERIFY(::passwordKey(QByteArray()).isEmpty());
    unsigned char* out = nullptr;
    QCOMPARE(uc_password_key(nullptr, 4, &out), unsigned(UC_BAD_ARG));
    // Binary input (key bytes) works as well as text.
    QCOMPARE(::passwordKey(QByteArray("\x00\xff\x10", 3)).size(), 24);
}

void TestPrimitives::swapHalves_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("even") << QByteArray::fromHex("01020304") << QByteArray::fromHex("03040102");
    // Odd: the bit string (LSB first) rotates by 4n bits, so nibbles move across the middle byte.
    QTest::newRow("one byte") << QByteArray::fromHex("a5") << QByteArray::fromHex("5a");
    QTest::newRow("three bytes") << QByteArray::fromHex("123456") << QByteArray::fromHex("632541");
}

void TestPrimitives::swapHalves()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const QByteArray once = ::swapHalves(input);
    QCOMPARE(once.toHex(), expected.toHex());
    // Swapping twice restores the input, checked for odd lengths 5, 31 and 33 as well as even
    // ones.
    QCOMPARE(::swapHalves(once), input);
    for (int n : {5, 24, 31, 32, 33}) {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i)
            b[i] = char(i * 37 + 11);
        QCOMPARE(::swapHalves(::swapHalves(b)), b);
    }
}

void TestPrimitives::xorShorterLength()
{
    // The result has the length of the shorter operand: ff^0f and 00^0f give f00f, and the third
    // byte is dropped.
    QCOMPARE(xorBytes(QByteArray::fromHex("ff00ff"), QByteArray::fromHex("0f0f")).toHex(), QByteArray("f00f"));
    QVERIFY(xorBytes(QByteArray(), "a").isEmpty());
    unsigned char* out = nullptr;
    size_t n = 0;
    const unsigned char a = 1;
    // A zero-length first operand is a range error.
    QCOMPARE(uc_xor(&a, 0, &a, 1, &out, &n), unsigned(UC_RANGE));
}

void TestPrimitives::base32Rfc4648_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("f") << "MY======" << QByteArray("f");
    QTest::newRow("fo") << "MZXQ====" << QByteArray("fo");
    QTest::newRow("foo") << "MZXW6===" << QByteArray("foo");
    QTest::newRow("foob") << "MZXW6YQ=" << QByteArray("foob");
    QTest::newRow("fooba") << "MZXW6YTB" << QByteArray("fooba");
    QTest::newRow("foobar") << "MZXW6YTBOI======" << QByteArray("foobar");
    // 20 bytes encode to exactly 32 characters, so no padding is needed.
    QTest::newRow("rfc4226 secret") << "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ" << QByteArray("12345678901234567890");
}

void TestPrimitives::base32Rfc4648()
{
    QFETCH(QString, encoded);
    QFETCH(QByteArray, decoded);
    QCOMPARE(base32Decode(encoded), decoded);
}

void TestPrimitives::base32IgnoresSpacesAndCase()
{
    // Spaces and lower case are ignored.
    QCOMPARE(base32Decode("gezd gnbv gy3t qojq"), base32Decode("GEZDGNBVGY3TQOJQ"));
    // Padding may be left off.
    QCOMPARE(base32Decode("mzxw6ytboi"), QByteArray("foobar"));
}

void TestPrimitives::base32BadLengths_data()
{
    QTest::addColumn<QString>("text");
    // One, three or six characters cannot end on a whole byte, so they are refused.
    QTest::newRow("one char") << "M";
    QTest::newRow("three chars") << "MZX";
    QTest::newRow("six chars") << "MZXW6Y";
    // None of these characters is in the alphabet, so nothing decodes.
    QTest::newRow("nothing in the alphabet") << "1 8 9 0 !";
    QTest::newRow("empty") << "";
}

void TestPrimitives::base32BadLengths()
{
    QFETCH(QString, text);
    QVERIFY(base32Decode(text).isEmpty());
}

void TestPrimitives::code32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // empty: must fail
    // A=0, B=1: 5 bits each, LSB first: 00000 10000 -> 0x00, 0x00 (bit 5 set -> 0x20)
    QTest::newRow("AB") << "AB" << QByteArray::fromHex("2000");
    QTest::newRow("lower case") << "ab" << QByteArray::fromHex("2000");
    // '9' carries the value 31: 31 + (31 << 5) = 1023 = 0x3ff, written LSB first as ff 03.
    QTest::newRow("9 9") << "99" << QByteArray::fromHex("ff03");
    // I, L, O and 0 are outside the alphabet, so any of them fails the whole decode.
    QTest::newRow("has I") << "ABI" << QByteArray();
    QTest::newRow("has L") << "LAB" << QByteArray();
    QTest::newRow("has O") << "AOB" << QByteArray();
    QTest::newRow("has 0") << "AB0" << QByteArray();
    // One character or 257 characters are both outside the accepted length.
    QTest::newRow("too short") << "A" << QByteArray();
    QTest::newRow("too long") << QString(257, 'A') << QByteArray();
}

void TestPrimitives::code32()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(code32Decode(text).toHex(), expected.toHex());
    if (!expected.isEmpty())
        QCOMPARE(code32Decode(text).size(), (5 * text.size() + 7) / 8);
}

void TestPrimitives::checksum24()
{
    // Empty input gives -1, outside the 24-bit range of real checksums.
    QCOMPARE(::checksum24(QByteArray()), -1);
    const int a = ::checksum24("$.,!%^*");
    QVERIFY(a >= 0 && a <= 0xFFFFFF);
    QCOMPARE(a, ::checksum24("$.,!%^*"));
    QVERIFY(a != ::checksum24("$.,!%^+"));
    // Table entry for 128 is the generator itself: one byte 0x80 ^ 0xFF from start 0xFFFF.
    const int expected = (0xFFFF >> 8) ^ 0xAD85DD;
    QCOMPARE(::checksum24(QByteArray(1, char(0xFF ^ 0x80))), expected);
}

void TestPrimitives::signature()
{
    if (!haveOpenssl())
        QSKIP("openssl command not installed");
    QTemporaryDir dir;
    const QString priv = dir.filePath("priv.pem"), pub = dir.filePath("pub.pem"), data = dir.filePath("data"),
                  sig = dir.filePath("sig");
    // Makes a fresh 2048-bit RSA key pair and a SHA-256 signature with openssl, then checks
    // verifySignature against the public key file.
    QCOMPARE(QProcess::execute("openssl", {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out",
                                           priv, "-quiet"}),
             0);
    QCOMPARE(QProcess::execute("openssl", {"pkey", "-in", priv, "-pubout", "-out", pub}), 0);
    QFile d(data);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write("SQ:0200;signed payload");
    d.close();
    QCOMPARE(QProcess::execute("openssl", {"dgst", "-sha256", "-sign", priv, "-out", sig, data}), 0);
    QFile s(sig);
    QVERIFY(s.open(QIODevice::ReadOnly));
    const QByteArray signature = s.readAll();

    QCOMPARE(verifySignature("SQ:0200;signed payload", signature, pub), 0);
    // One changed byte of data gives UC_CHECK_FAILED, not a generic error.
    QCOMPARE(verifySignature("SQ:0200;signed payloae", signature, pub), int(UC_CHECK_FAILED));
    // The built-in key did not make this signature.
    QVERIFY(verifySignature("SQ:0200;signed payload", signature) != 0);
    // A missing key file and empty data are both refused with a nonzero code.
    QVERIFY(verifySignature("x", signature, dir.filePath("missing.pem")) != 0);
    QVERIFY(verifySignature(QByteArray(), signature, pub) != 0);
}

void TestPrimitives::challengeDigestValue()
{
    const QByteArray key("k3y");
    const QString d = challengeDigest("challenge", key);
    // The digest is the Base64 of the SHA-256 of a fixed prefix, the challenge and the key joined
    // in that order.
    QCOMPARE(d, QString::fromLatin1(sha256Bytes("|Zq7m_Lun4rX!|challengek3y").toBase64()));
    // An empty challenge, an empty key, a key over 256 bytes or a challenge over 8192 characters
    // gives an empty digest.
    QVERIFY(challengeDigest(QString(), key).isEmpty());
    QVERIFY(challengeDigest("x", QByteArray()).isEmpty());
    QVERIFY(challengeDigest("x", QByteArray(257, 'k')).isEmpty());
    QVERIFY(challengeDigest(QString(8193, 'x'), key).isEmpty());
}

void TestPrimitives::syncProtection()
{
    const QByteArray master(32, 'm'), storage(32, 's');
    // dbk wraps a storage key under the master key, as in the key hierarchy.
    const QByteArray dbk = encryptBytes(storage, master);
    const QString p = protectSyncValue("alice@example.org", dbk, master);
    QVERIFY(!p.isEmpty());
    QVERIFY(isValidBase64(p));
    // The protected value must not contain the plain text once Base64 is decoded.
    QVERIFY(!QByteArray::fromBase64(p.toLatin1()).contains("alice"));
    QCOMPARE(unprotectSyncValue(p, dbk, master), QStringLiteral("alice@example.org"));
    // Each protection is randomised, so equal inputs give different outputs.
    QVERIFY(protectSyncValue("alice", dbk, master) != protectSyncValue("alice", dbk, master));
    // A different master key cannot recover the value.
    QVERIFY(unprotectSyncValue(p, dbk, QByteArray(32, 'n')).isEmpty());
    // Same cipher key, different tag: a value made under another storage key is refused.
    const QByteArray otherDbk = encryptBytes(QByteArray(32, 't'), master);
    QVERIFY(unprotectSyncValue(p, otherDbk, master).isEmpty());
    QVERIFY(protectSyncValue(QString(), dbk, master).isEmpty());
    // Input that is not Base64 gives an empty result.
    QVERIFY(unprotectSyncValue("not base64 !", dbk, master).isEmpty());
}

void TestPrimitives::hmacSha1Rfc2202_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("mac");
    QTest::newRow("case 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                            << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
    QTest::newRow("case 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                            << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // This key is longer than SHA-1's 64-byte block, so it is hashed down before use.
    QTest::newRow("case 6: key longer than a block")
        << QByteArray(80, '\xaa') << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

void TestPrimitives::hmacSha1Rfc2202()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, mac);
    // A 20-byte caller-owned buffer, the SHA-1 output size; nothing here needs freeing.
    unsigned char out[20];
    QCOMPARE(uc_hmac_sha1(reinterpret_cast<const unsigned char*>(key.constData()), key.size(),
                          reinterpret_cast<const unsigned char*>(data.constData()), data.size(), out),
             unsigned(UC_OK));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 20).toHex(), mac);
}

void TestPrimitives::version()
{
    // Pinned to an exact string, so this slot fails whenever the library's version string changes.
    QCOMPARE(cryptoLibraryVersion(), QStringLiteral("1.4.7"));
}

QTEST_GUILESS_MAIN(TestPrimitives)
#include "tst_primitives.moc"
