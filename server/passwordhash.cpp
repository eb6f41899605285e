/*
 * Hashes and checks passwords with bcrypt through libxcrypt, feeding it the SHA-256 Base64 of the
 * password instead of the password itself. hashPassword draws a 16-byte random salt for a "$2b$"
 * setting. verifyPassword passes the stored hash as the setting, so its own salt and cost
 * reproduce it.
 */
#include "server/passwordhash.h"

#include "server/servercrypto.h"

#include <crypt.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <memory>

namespace {

std::string prehash(const std::string& password)
{
    return sha256Base64(password);
}

std::string cryptWith(const std::string& password, const std::string& setting)
{
    auto data = std::make_unique<crypt_data>();
    const std::string input = prehash(password);
    const char* out = crypt_rn(input.c_str(), setting.c_str(), data.get(), int(sizeof(crypt_data)));
    // A null or "*"-prefixed result counts as failure and becomes empty. verifyPassword can never
    // match that, since it needs a hash of 29 or more characters.
    std::string result = out && out[0] != '*' ? std::string(out) : std::string();
    // Wipes the scratch area, which held state derived from the password.
    OPENSSL_cleanse(data.get(), sizeof(crypt_data));
    return result;
}

} // namespace

std::string hashPassword(const std::string& password, int cost)
{
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof salt) != 1)
        return std::string();
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2b$", static_cast<unsigned long>(cost), reinterpret_cast<const char*>(salt), sizeof salt,
                          setting, sizeof setting))
        return std::string();
    return cryptWith(password, setting);
}

bool verifyPassword(const std::string& password, const std::string& hash)
{
    if (hash.size() < 29 || hash.compare(0, 4, "$2b$") != 0)
        return false;
    return constantTimeEquals(cryptWith(password, hash), hash);
}

void burnPasswordCheck(const std::string& password)
{
    // A fixed, valid setting at the same cost: the answer is thrown away.
    static const std::string setting = "$2b$11$abcdefghijklmnopqrstuu";
    (void)cryptWith(password, setting);
}
