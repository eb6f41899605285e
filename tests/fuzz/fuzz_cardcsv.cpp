// CSV text of an import: cards read from it export to CSV that reads back to the same cards.

#include "tests/fuzz/fuzz_common.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardxml.h"

namespace {

// The card's content as its document, with the parts an import makes fresh held fixed.
// trimmed: cells are trimmed on import, so white space at the ends of a value that an
// import cut to its maximum length is dropped by the next import.
QString content(Card card, bool trimmed)
{
    const QDateTime fixed(QDate(2000, 1, 1), QTime(0, 0, 0), Qt::UTC);
    card.setLastUpdate(fixed);
    card.setLastSynced(fixed);
    if (trimmed) {
        card.setDescription(card.description().trimmed());
        for (int i = 0; i < card.fieldCount(); ++i) {
            CardField* f = card.fieldAt(i);
            f->setLabel(f->label().trimmed());
            f->setContent(f->content().trimmed());
        }
    }
    QString xml;
    FUZZ_CHECK(cardToXml(card, &xml) == CardXmlOk);
    return xml;
}

QVector<Card> exportedAndImported(const QVector<Card>& cards)
{
    int exported = 0;
    const QString csv = cardsToCsv(cards, &exported);
    FUZZ_CHECK(exported == cards.size());
    QVector<Card> again;
    FUZZ_CHECK(cardsFromCsv(csv, again) == CsvImportOk);
    FUZZ_CHECK(again.size() == cards.size());
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    QVector<Card> cards;
    const int rc = cardsFromCsv(text, cards);
    FUZZ_CHECK(rc == CsvImportOk || rc == CsvImportBadHeader || rc == CsvImportBadCellCount ||
               rc == CsvImportBadCardCount || rc == CsvImportHoldsNul || rc >= CsvImportCardError);
    // A text holding U+0000, or a cell escaping to it, gives no card at all.
    if (rc == CsvImportHoldsNul)
        FUZZ_CHECK(cards.isEmpty());
    if (rc >= CsvImportCardError)
        FUZZ_CHECK(cards.size() == rc - CsvImportCardError);
    if (rc != CsvImportOk || cards.isEmpty())
        return 0;

    for (const Card& c : cards) {
        FUZZ_CHECK(!c.isOtp());
        FUZZ_CHECK(!c.description().isEmpty() && c.description().size() <= Card::kMaxDescriptionLength);
        for (const CardField& f : c.fields())
            FUZZ_CHECK(f.content().size() <= qMax(0, f.maxLength()));
    }

    const QVector<Card> again = exportedAndImported(cards);
    for (int i = 0; i < cards.size(); ++i)
        FUZZ_CHECK(content(again.at(i), true) == content(cards.at(i), true));
    // Once through export, cards come back exactly.
    const QVector<Card> third = exportedAndImported(again);
    for (int i = 0; i < cards.size(); ++i)
        FUZZ_CHECK(content(third.at(i), false) == content(again.at(i), false));
    return 0;
}
