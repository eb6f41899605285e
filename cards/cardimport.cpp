/*
 * Decides what an import does with a card that duplicates a stored one, and records one outcome
 * per decision. importCsv calls the closure from resolver(), which runs resolve; resolve first
 * brings a name index up to date with the shared stored list, then acts by mode. Rename picks a
 * free description, Ask defers to the callback, Overwrite saves the incoming contents over the
 * first stored match, and every other path is recorded as skipped. The stored list is held by
 * reference and the closure holds this, so neither may outlive the import.
 */
#include "cards/cardimport.h"

#include "cards/cardstore.h"

CardImportRule::CardImportRule(Mode mode, const CardStore& store, QVector<Card>& stored, AskCallback ask)
    : m_mode(mode), m_store(store), m_stored(stored), m_ask(std::move(ask))
{
}

bool CardImportRule::parseMode(const QString& text, Mode* mode)
{
    // "keep" is another spelling of rename; Ask has no text, and *mode is untouched when false is
    // returned.
    if (text == QLatin1String("skip"))
        *mode = Skip;
    else if (text == QLatin1String("rename") || text == QLatin1String("keep"))
        *mode = Rename;
    else if (text == QLatin1String("overwrite"))
        *mode = Overwrite;
    else
        return false;
    return true;
}

QString CardImportRule::freeDescription(const Card& incoming, const QVector<Card>& stored)
{
    return freeDescription(incoming, CardNameIndex(stored));
}

QString CardImportRule::freeDescription(const Card& incoming, const CardNameIndex& names)
{
    // Example: "Bank" with "Bank (2)" taken tries " (3)" next and returns "Bank (3)". The
    // description is cut by the suffix length first, so the result fits the limit; the loop ends
    // only on a free candidate.
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString candidate = incoming.description().left(Card::kMaxDescriptionLength - suffix.size()) + suffix;
        if (!names.contains(incoming.categoryId(), candidate))
            return candidate;
    }
}

void CardImportRule::catchUpIndex()
{
    // The import only appends while the rule is asked; anything else starts over.
    if (m_indexed > m_stored.size()) {
        m_names = CardNameIndex();
        m_indexed = 0;
    }
    // Only cards appended since the last call are inserted, so each card is indexed once over the
    // import.
    for (; m_indexed < m_stored.size(); ++m_indexed)
        m_names.insert(m_stored.at(m_indexed), m_indexed);
}

CsvDuplicateResolver CardImportRule::resolver()
{
    // The closure captures this, so the rule must stay alive as long as importCsv can call it.
    return [this](const Card& incoming, QString& newDescription) { return resolve(incoming, newDescription); };
}

int CardImportRule::failures() const
{
    int n = 0;
    for (const Outcome& o : m_outcomes)
        n += o.kind == Outcome::Failed ? 1 : 0;
    return n;
}

QStringList CardImportRule::notImportedLines() const
{
    QStringList out;
    for (const Outcome& o : m_outcomes) {
        if (o.kind == Outcome::Skipped || o.kind == Outcome::Failed)
            out << o.description + QStringLiteral(": ") + o.reason;
    }
    return out;
}

bool CardImportRule::resolve(const Card& incoming, QString& newDescription)
{
    catchUpIndex();
    Outcome outcome;
    outcome.description = incoming.description();
    outcome.typeId = incoming.categoryId();
    switch (m_mode) {
    case Rename:
        newDescription = freeDescription(incoming, m_names);
        outcome.kind = Outcome::Renamed;
        outcome.renamedTo = newDescription;
        m_outcomes.append(outcome);
        return true;
    // A true answer records no outcome; a false answer, or no callback at all, falls through to
    // Skipped.
    case Ask:
        // The question is asked again while the answer is still a duplicate.
        if (m_ask && m_ask(incoming, newDescription))
            return true;
        break;
    case Overwrite: {
        // Overwrite targets the first stored card with this type and description; when there is
        // none it falls through to Skipped.
        const int position = m_names.firstPosition(incoming.categoryId(), incoming.description());
        if (position >= 0) {
            Card& stored = m_stored[position];
            // A copy is changed so the stored list moves only after a successful save; id,
            // description and category stay the stored card's.
            Card updated = stored;
            updated.setIconName(incoming.iconName());
            updated.setTags(incoming.tags());
            updated.removeAllFields();
            for (const CardField& f : incoming.fields())
                updated.appendField(f);
            QString error;
            if (m_store.save(updated, CardSaveUpdate, &error) != 0) {
                outcome.kind = Outcome::Failed;
                outcome.reason = error.isEmpty() ? csvSaveFailedReason() : error;
                m_outcomes.append(outcome);
                return false;
            }
            stored = updated;
            outcome.kind = Outcome::Overwritten;
            outcome.id = stored.id();
            m_outcomes.append(outcome);
            // false tells importCsv not to add the card as a new one, since its contents already
            // went into the stored card.
            return false;
        }
        break;
    }
    case Skip:
        break;
    }
    outcome.kind = Outcome::Skipped;
    outcome.reason = csvDuplicateReason();
    m_outcomes.append(outcome);
    return false;
}
