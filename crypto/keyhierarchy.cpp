/*
 * Builds and reopens the master-password key hierarchy from four byte strings: a master key, its
 * check value, the storage key encrypted under the master key, and the "rs1.key" content that ties
 * the password to a key secret. createCryptoObjects derives a key secret and a storage key from
 * entropy and then binds the key secret to the password. unlockMasterKey and changeCryptoObjects
 * call recoverKeySecret to get the key secret back from a password and rs1. All three then feed
 * deriveMasterKey. Intermediate arrays are erased by a Scrub when each function returns; the
 * arrays copied into the output are not.
 */
#include "crypto/keyhierarchy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <vector>

#include "crypto/atomicfile.h"
#include "crypto/cryptobytes.h"
#include "crypto/ucrypto.h"

namespace {

// Wipes every array it is given when it goes out of scope.
class Scrub
{
public:
    // Holds pointers only, so each listed array must outlive the Scrub. Declaring the arrays
    // before it gives that, because locals are destroyed in reverse order.
    Scrub(std::initializer_list<QByteArray*> items) : m_items(items.begin(), items.end()) {}
    ~Scrub()
    {
        for (QByteArray* a : m_items)
            wipeBytes(*a);
    }

private:
    std::vector<QByteArray*> m_items;
};

// master key = H((P(keySecret) XOR pkm) || (P(pkm) XOR keySecret)); check value = H(master key).
int deriveMasterKey(const QByteArray& keySecret, const QByteArray& pkm, QByteArray* masterKey, QByteArray* checkValue)
{
    QByteArray pSecret = passwordKey(keySecret);
    QByteArray pPkm = passwordKey(pkm);
    QByteArray left, right, joined;
    // Registered before the first early return, so the transformed values and the joined buffer
    // are erased on every path, failures included.
    Scrub scrub{&pSecret, &pPkm, &left, &right, &joined};
    if (pSecret.isEmpty() || pPkm.isEmpty())
        return UC_LIB_FAILURE;
    left = xorBytes(pSecret, pkm);
    right = xorBytes(pPkm, keySecret);
    if (left.isEmpty() || right.isEmpty())
        return UC_CHECK_FAILED;
    // The check value is a hash of the master key, so comparing it against the stored one shows a
    // wrong password without the master key ever being stored.
    joined = left + right;
    *masterKey = sha256Bytes(joined);
    *checkValue = sha256Bytes(*masterKey);
    if (masterKey->size() != 32 || checkValue->size() != 32)
        return UC_CHECK_FAILED;
    return UC_OK;
}

// Steps shared by login and password change: key secret from the password and "rs1.key".
int recoverKeySecret(const QString& password, const QByteArray& rs1Content, QByteArray* pkm, QByteArray* keySecret)
{
    // The UTF-8 copy of the password is erased as soon as passwordKey has consumed it.
    QByteArray utf8 = password.toUtf8();
    *pkm = passwordKey(utf8);
    wipeBytes(utf8);
    if (pkm->size() != 24)
        return UC_LIB_FAILURE;
    // Undoes createCryptoObjects' rs1 = swapHalves(pkm) XOR keySecret. XOR with the stored rs1
    // cancels the swapped pkm and leaves keySecret, provided the password gives the same pkm.
    QByteArray swapped = swapHalves(*pkm);
    *keySecret = xorBytes(swapped, rs1Content);
    wipeBytes(swapped);
    return keySecret->isEmpty() ? UC_CHECK_FAILED : UC_OK;
}

} // namespace

// Erases all four members in place.
void CryptoObjects::wipe()
{
    wipeBytes(masterKey);
    wipeBytes(vkContent);
    wipeBytes(dbkContent);
    wipeBytes(rs1Content);
}

int createCryptoObjects(const QByteArray& entropy, const QString& password, CryptoObjects* out)
{
    if (!out || entropy.isEmpty())
        return UC_BAD_ARG;
    // Limits are in UTF-16 code units, so a 256-unit password can reach 768 UTF-8 bytes.
    if (password.size() < 4 || password.size() > 256 || static_cast<size_t>(entropy.size()) > UC_MAX_LEN)
        return UC_BAD_ARG;
    QByteArray pwUtf8 = password.toUtf8();
    if (entropy.size() < 4 || pwUtf8.size() < 4) {
        wipeBytes(pwUtf8);
        return UC_BAD_ARG;
    }

    // masterKey, vk, dbk and rs1 stay out of the Scrub because they are copied into out on
    // success. masterKey is erased by hand when the storage-key encryption or rs1 fails.
    QByteArray h, keySecret, x, a, b, pa, pb, l, r, lr, storageKey, pkm, masterKey, vk, dbk, swapped, rs1;
    Scrub scrub{&pwUtf8, &h, &keySecret, &x, &a, &b, &pa, &pb, &l, &r, &lr, &storageKey, &pkm, &swapped};

    // Only the first 1024 bytes of entropy count; anything past that changes nothing.
    h = sha256Bytes(entropy.left(1024));
    if (h.size() != 32)
        return UC_CHECK_FAILED;
    // The 32-byte hash splits into two 16-byte halves. The first becomes the key secret, and the
    // second becomes the seed x of the storage key.
    keySecret = passwordKey(h.left(16));
    x = passwordKey(h.mid(16, 16));
    if (keySecret.size() != 24 || x.size() != 24)
        return UC_LIB_FAILURE;
    // x is cut into 12-byte halves a and b, which are crossed the way deriveMasterKey crosses its
    // inputs: l = P(a) XOR b and r = P(b) XOR a. Each is checked to be 12 bytes, and together they
    // are hashed into the 32-byte storage key.
    a = x.left(12);
    b = x.mid(12, 12);
    pa = passwordKey(a);
    pb = passwordKey(b);
    if (pa.isEmpty() || pb.isEmpty())
        return UC_LIB_FAILURE;
    l = xorBytes(pa, b);
    r = xorBytes(pb, a);
    lr = l + r;
    storageKey = sha256Bytes(lr);
    if (l.size() != 12 || r.size() != 12 || storageKey.size() != 32)
        return UC_CHECK_FAILED;

    pkm = passwordKey(pwUtf8);
    if (pkm.size() != 24)
        return UC_LIB_FAILURE;
    const int rc = deriveMasterKey(keySecret, pkm, &masterKey, &vk);
    if (rc != UC_OK)
        return rc;
    // dbk is the storage key encrypted under the master key; storageKeyFrom reverses this.
    dbk = encryptBytes(storageKey, masterKey);
    // rs1 binds the password to the key secret: recoverKeySecret XORs it with swapHalves of the
    // same password's pkm to get keySecret back.
    swapped = swapHalves(pkm);
    rs1 = xorBytes(swapped, keySecret);
    if (dbk.isEmpty() || rs1.size() != 24) {
        wipeBytes(masterKey);
        return UC_CHECK_FAILED;
    }
    out->masterKey = masterKey;
    out->vkContent = vk;
    out->dbkContent = dbk;
    out->rs1Content = rs1;
    return UC_OK;
}

int unlockMasterKey(const QString& password, const QByteArray& rs1Content, const QByteArray& vkContent,
                    QByteArray* masterKey)
{
    // Missing input or a check value other than 32 bytes gives UC_BAD_ARG; lengths out of range
    // give UC_RANGE.
    if (!masterKey || rs1Content.isNull() || password.isEmpty() || vkContent.size() != 32)
        return UC_BAD_ARG;
    if (password.size() < 4 || password.size() > 256)
        return UC_RANGE;
    if (rs1Content.size() < 4 || static_cast<size_t>(rs1Content.size()) > UC_MAX_LEN)
        return UC_RANGE;

    QByteArray pkm, keySecret, mk, vk;
    Scrub scrub{&pkm, &keySecret, &mk, &vk};
    int rc = recoverKeySecret(password, rs1Content, &pkm, &keySecret);
    if (rc != UC_OK)
        return rc;
    rc = deriveMasterKey(keySecret, pkm, &mk, &vk);
    if (rc != UC_OK)
        return rc;
    // Only the check value is compared, so a wrong password is reported only after the full
    // derivation.
    if (vk != vkContent)
        return UC_WRONG_PASSWORD;
    *masterKey = mk;
    // Detaching gives mk its own buffer, so the scrub at return works on mk's copy and not on the
    // one handed to the caller.
    mk.detach();
    return UC_OK;
}

int changeCryptoObjects(const QString& oldPassword, const QString& newPassword, const QByteArray& rs1Content,
                        CryptoObjects* out)
{
    if (!out || rs1Content.isNull() || oldPassword.isEmpty() || newPassword.isEmpty())
        return UC_BAD_ARG;
    if (oldPassword.size() < 4 || oldPassword.size() > 256 || newPassword.size() < 4 || newPassword.size() > 256)
        return UC_RANGE;
    if (rs1Content.size() < 4 || static_cast<size_t>(rs1Content.size()) > UC_MAX_LEN)
        return UC_RANGE;

    // mk, vk and rs1 are kept out of the Scrub because they go into out.
    QByteArray oldPkm, keySecret, newUtf8, newPkm, mk, vk, swapped;
    Scrub scrub{&oldPkm, &keySecret, &newUtf8, &newPkm, &swapped};
    int rc = recoverKeySecret(oldPassword, rs1Content, &oldPkm, &keySecret);
    if (rc != UC_OK)
        return rc;
    newUtf8 = newPassword.toUtf8();
    newPkm = passwordKey(newUtf8);
    if (newPkm.size() != 24)
        return UC_LIB_FAILURE;
    // The recovered key secret is bound to the new password, so only the master key, check value
    // and rs1 change. dbkContent is cleared for the caller to fill.
    rc = deriveMasterKey(keySecret, newPkm, &mk, &vk);
    if (rc != UC_OK)
        return rc;
    swapped = swapHalves(newPkm);
    const QByteArray rs1 = xorBytes(swapped, keySecret);
    if (rs1.isEmpty()) {
        wipeBytes(mk);
        return UC_CHECK_FAILED;
    }
    out->masterKey = mk;
    out->vkContent = vk;
    out->dbkContent.clear();
    out->rs1Content = rs1;
    return UC_OK;
}

// Any plaintext that is not exactly 32 bytes is erased and reported as empty.
QByteArray storageKeyFrom(const QByteArray& dbkContent, const QByteArray& masterKey)
{
    if (dbkContent.isEmpty() || masterKey.size() != 32)
        return QByteArray();
    QByteArray key = decryptBytes(dbkContent, masterKey);
    if (key.size() != 32) {
        wipeBytes(key);
        return QByteArray();
    }
    return key;
}
