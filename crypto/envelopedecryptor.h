#pragma once
// Decrypts many AES envelopes under one key with one cipher context: a search over
// thousands of summaries would otherwise set up the cipher once per summary.

#include <QByteArray>
#include <QString>

#include <memory>

class EnvelopeDecryptor
{
public:
    // key must be 32 bytes; otherwise every decrypt fails.
    explicit EnvelopeDecryptor(const QByteArray& key);
    ~EnvelopeDecryptor();
    EnvelopeDecryptor(const EnvelopeDecryptor&) = delete;
    EnvelopeDecryptor& operator=(const EnvelopeDecryptor&) = delete;

    bool isValid() const;
    // The plaintext up to its first NUL as UTF-8 text; empty on any failure.
    // The working buffer is erased after each call.
    QString decryptText(const QByteArray& envelope);

private:
    struct Context;
    std::unique_ptr<Context> m_ctx;
    QByteArray m_buffer;
};
