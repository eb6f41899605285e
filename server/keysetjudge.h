#pragma once
// Judges the two proofs of STEP21 without any key that opens cards. A key set is
// registered with a fixed challenge; the registering device's answers to it (kept as
// digests) are the expected proofs. A device that proves the storage key but not the
// master key and brings a key set the server never retired has changed the master
// password: its set becomes the newest. A device holding a retired set fails both
// proofs, so that it asks its user once and fetches the newest set.

#include "server/storage.h"

#include <string>

enum KeyVerdict {
    KEYS_ACCEPTED = 0, // both proofs match the current set
    KEYS_REGISTER = 1, // no set yet, or a newer one: store it as current; both proofs accepted
    KEYS_SEND_SET = 2, // the device proved the current master key but holds another set: send it
    KEYS_REFUSED = 3,  // neither proof is good enough: send RS1 so the user can prove the password
};

struct KeyClaim
{
    std::string responseDigest;   // SHA-256 (Base64) of the storage-key proof
    std::string responseKkDigest; // SHA-256 (Base64) of the master-key proof
    std::string encDbrrk;         // Base64, as sent
    bool retired = false;         // encDbrrk is a set the server has replaced
};

KeyVerdict judgeKeys(const KeySetRow* current, const KeyClaim& claim);
