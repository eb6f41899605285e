#include "server/keysetjudge.h"

#include "server/servercrypto.h"

KeyVerdict judgeKeys(const KeySetRow* current, const KeyClaim& claim)
{
    if (!current)
        return KEYS_REGISTER;
    const bool storageOk = constantTimeEquals(claim.responseDigest, current->responseDigest);
    const bool masterOk = constantTimeEquals(claim.responseKkDigest, current->responseKkDigest);
    const bool sameSet = claim.encDbrrk == current->encDbrrk;
    if (masterOk)
        return storageOk && sameSet ? KEYS_ACCEPTED : KEYS_SEND_SET;
    // The storage-key proof alone: a password change made on this device, unless its set is one the
    // server already replaced (or is the current one, whose master-key proof just failed).
    if (storageOk && !sameSet && !claim.retired)
        return KEYS_REGISTER;
    return KEYS_REFUSED;
}
