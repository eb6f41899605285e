#pragma once
// The armored clipboard message: its lines, finding its body in pasted text, and
// encrypting and decrypting the text it carries. No widgets, no clipboard.

#include <QCoreApplication>
#include <QString>

inline const char* const kMessageBeginLine = "-----BEGIN KIVO MESSAGE-----";
inline const char* const kMessageEndLine = "-----END KIVO MESSAGE-----";
// The product tag that ends the version line (12 characters).
inline const char* const kMessageProductTag = "KIVO Desktop";
// Starts every plaintext, so a wrong key is recognised (8 characters).
inline const char* const kMessageMarker = "KVMSG01:";
// Characters per line of a broken body.
inline constexpr int kArmorLineLength = 76;

// The body inside text without armor lines, or empty: white space removed, cut 4
// characters after the last "=", then the rest from the first start that decodes.
QString findArmorBody(const QString& text);

// A body of at least 48 characters, one more than a multiple of 4, with its last "="
// at position 42 or later, that decodes to at least 32 bytes.
bool isValidArmorBody(const QString& body);

// "\r\n" after every 76 characters of a body longer than 76; a body that fills its
// last line (152 characters or more) ends with "\r\n" too.
QString breakArmorBody(const QString& body);

class ClipMessage
{
    Q_DECLARE_TR_FUNCTIONS(ClipMessage)

public:
    enum Result : int {
        Ok = 0,
        NoText = 1,           // "Empty or non-textual content: cannot decrypt"
        NotAMessage = 2,      // "The clipboard does not contain a valid KVO encoded message"
        EncryptionFailed = 3, // "Unsuccessful encryption"
        DecryptionFailed = 4, // "Unsuccessful decryption" (wrong key or not ours)
    };

    // The whole message: armor lines, version line, the broken body.
    static QString armoredMessage(const QString& body);

    // The armored message of text under SHA-256(UTF-8 keyText).
    [[nodiscard]] static int encrypt(const QString& text, const QString& keyText, QString* message);

    // The body of pasted text (armored or not), white space removed; Ok, NoText or
    // NotAMessage. Armor lines are found in any case.
    [[nodiscard]] static int extractBody(const QString& clipboardText, QString* body);

    // The text of a body under keyText; Ok, NotAMessage or DecryptionFailed.
    [[nodiscard]] static int decrypt(const QString& body, const QString& keyText, QString* text);

    // The user's words for a result; empty for Ok.
    static QString message(int result);
};
