#pragma once
// Byte-array wrappers over the raw layer: any failure gives an empty result.

#include "crypto/randombytes.h"

#include <QByteArray>
#include <QString>

QString cryptoLibraryVersion();

// AES envelope; empty when data is empty or over 64 MiB, the key is not 32 bytes, or on any failure.
QByteArray encryptBytes(const QByteArray& data, const QByteArray& key);
// Empty also when the plaintext itself is empty.
QByteArray decryptBytes(const QByteArray& data, const QByteArray& key);

QByteArray sha256Bytes(const QByteArray& data);
QByteArray passwordKey(const QByteArray& data);
QByteArray swapHalves(const QByteArray& data);
QByteArray xorBytes(const QByteArray& a, const QByteArray& b);
QByteArray base32Decode(const QString& text);
QByteArray code32Decode(const QString& text);
// -1 for empty input.
int checksum24(const QByteArray& data);
// 0 when sig is a valid signature of data; keyFile empty selects the built-in key.
int verifySignature(const QByteArray& data, const QByteArray& sig, const QString& keyFile = QString());

// Base64 text may hold only the standard alphabet and "=".
bool isValidBase64(const QString& text);

// Base64 of SHA-256("|Zq7m_Lun4rX!|" + UTF-8(text) + key); empty on bad input.
QString challengeDigest(const QString& text, const QByteArray& key);

// Sync credentials kept in the settings, protected with the storage key that
// dbkContent ("enc_dbrrk.key") wraps under masterKey. Empty values stay empty.
QString protectSyncValue(const QString& value, const QByteArray& dbkContent, const QByteArray& masterKey);
QString unprotectSyncValue(const QString& stored, const QByteArray& dbkContent, const QByteArray& masterKey);

// Zeroes the bytes of a (detached) array and empties it.
void wipeBytes(QByteArray& data);
