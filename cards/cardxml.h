#pragma once
// The card XML document: the plain form of one card inside its file and in sync messages.

#include <QByteArray>
#include <QString>

class Card;

enum CardXmlResult {
    CardXmlOk = 0,
    CardXmlNoOutput = 1,
    CardXmlNotWellFormed = 2,
    CardXmlUnacceptable = 3,
    CardXmlHoldsNul = 4, // writing: a text of the card holds U+0000, which no card may hold
};

// 0 and the document text; 1 when out is null; 4 (and *out untouched) when a text
// holds U+0000. Every other character is written so that it reads back as itself:
// the backslash, control characters other than tab and line ends, U+FDD0 to U+FDEF,
// U+FFFE, U+FFFF and lone surrogates as "\uXXXX".
[[nodiscard]] int cardToXml(const Card& card, QString* out);

// true when a text of the card (description, type, icon, tags, field label,
// internal label or content, OTP data) holds U+0000.
bool cardHoldsNul(const Card& card);

// "The card holds a NUL character (U+0000), which a card cannot hold".
QString cardNulMessage();

// Fills card from the document: 0, 2 when not well-formed (also for a DTD or
// nesting deeper than kMaxCardXmlDepth), 3 when the content is unacceptable
// (a text holding U+0000 included). The document is parsed first; then each
// element text is unescaped, so an escape never becomes markup.
// A non-empty fileId becomes the card's id. A card that fails keeps what was set so far.
[[nodiscard]] int cardFromXml(Card& card, const QString& text, const QString& fileId);

// The same from the document's UTF-8 bytes (up to the first zero byte), as decrypted
// from a card file; it spares the text round trip when nothing needs rewriting.
[[nodiscard]] int cardFromXmlUtf8(Card& card, const QByteArray& utf8, const QString& fileId);

// "\n" (backslash, n) becomes a line feed, then every "\uXXXX" the character it names.
// The reader applies it to each element text after the parse.
QString unescapeUnicode(const QString& text);

constexpr int kMaxCardXmlDepth = 16;
