#pragma once
// The card XML document: the plain form of one card inside its file and in sync messages.

#include <QByteArray>
#include <QString>

class Card;

enum CardXmlResult { CardXmlOk = 0, CardXmlNoOutput = 1, CardXmlNotWellFormed = 2, CardXmlUnacceptable = 3 };

// 0 and the document text; 1 when out is null.
[[nodiscard]] int cardToXml(const Card& card, QString* out);

// Fills card from the document: 0, 2 when not well-formed (also for a DTD or
// nesting deeper than kMaxCardXmlDepth), 3 when the content is unacceptable.
// A non-empty fileId becomes the card's id. A card that fails keeps what was set so far.
[[nodiscard]] int cardFromXml(Card& card, const QString& text, const QString& fileId);

// The same from the document's UTF-8 bytes (up to the first zero byte), as decrypted
// from a card file; it spares the text round trip when nothing needs rewriting.
[[nodiscard]] int cardFromXmlUtf8(Card& card, const QByteArray& utf8, const QString& fileId);

// "\n" (backslash, n) becomes a line feed, then every "\uXXXX" the character it names.
QString unescapeUnicode(const QString& text);

constexpr int kMaxCardXmlDepth = 16;
