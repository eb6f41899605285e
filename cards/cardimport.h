#pragma once
// What an import does with a card whose description and type equal a stored card's:
// skip it, add it under a free name "Name (2)", overwrite the stored card's contents,
// or ask (the window's question). kivo-cli import and the window share it.

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardnameindex.h"

#include <QString>
#include <QVector>

#include <functional>

class CardStore;

class CardImportRule
{
public:
    enum Mode { Skip = 0, Rename = 1, Overwrite = 2, Ask = 3 };

    struct Outcome
    {
        enum Kind { Skipped = 0, Renamed = 1, Overwritten = 2, Failed = 3 };
        Kind kind = Skipped;
        QString description; // as imported
        int typeId = 0;
        QString renamedTo; // Renamed
        QString id;        // Overwritten: the stored card's id
        QString reason;    // Skipped and Failed: why the card was not imported
    };

    // Ask mode: true with a new description to try it, false to skip the card.
    using AskCallback = std::function<bool(const Card& incoming, QString& newDescription)>;

    // stored: the vault's cards, kept up to date as cards are overwritten; store saves them.
    CardImportRule(Mode mode, const CardStore& store, QVector<Card>& stored, AskCallback ask = AskCallback());

    // "skip", "rename" (or "keep") and "overwrite"; false for anything else.
    static bool parseMode(const QString& text, Mode* mode);

    // The first "description (n)", n from 2, that no stored card of the type has; the
    // description is cut so the whole stays within the description limit.
    static QString freeDescription(const Card& incoming, const QVector<Card>& stored);

    // The resolver for importCsv; it records an outcome for every duplicate.
    CsvDuplicateResolver resolver();

    const QVector<Outcome>& outcomes() const { return m_outcomes; }
    int failures() const;
    // "description: reason" for every duplicate left out or not saved.
    QStringList notImportedLines() const;

private:
    bool resolve(const Card& incoming, QString& newDescription);
    static QString freeDescription(const Card& incoming, const CardNameIndex& names);
    // Indexes the cards appended to the stored list since the last call.
    void catchUpIndex();

    Mode m_mode;
    const CardStore& m_store;
    QVector<Card>& m_stored;
    AskCallback m_ask;
    CardNameIndex m_names;
    int m_indexed = 0;
    QVector<Outcome> m_outcomes;
};
