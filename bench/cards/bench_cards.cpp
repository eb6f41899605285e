// Figures for a 10,000-card vault in a temporary folder: open, search, save, peak memory.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"

namespace {

// Card count of the generated vault; the average XML size printed later and the search hit counts
// depend on it.
constexpr int kCards = 10000;

// Returns the text after the "VmHWM:" label of the Linux /proc status file as it stands, a number
// and its unit such as "85432 kB", or "?" when the file cannot be opened or has no such line.
QString vmHwm()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return "?";
}

// Builds card i from i alone. The type cycles through the nine listed ids, one card in seven (i %
// 7 == 0) is described as "office" and one in three is tagged "work". Each field is padded with
// letters up to the smaller of its maximum length and 60 characters.
Card makeCard(int i)
{
    static const int types[] = {1, 2, 3, 4, 6, 7, 9, 13, 14};
    Card c(types[i % 9]);
    c.setDescription(QString("Card %1 %2").arg(i).arg(i % 7 ? "home" : "office"));
    c.setTags(i % 3 ? "home,private" : "work");
    for (int f = 0; f < c.fieldCount(); ++f) {
        CardField* field = c.fieldAt(f);
        QString v = QString("value-%1-%2-").arg(i).arg(f);
        // For i = 12 and f = 0 the prefix "value-12-0-" has 11 characters, so with a limit of 60
        // letters are added until the string is 60 long; each letter depends on i, f and the
        // current length, so field texts differ.
        while (v.size() < qMin(field->maxLength(), 60))
            v += QChar('a' + (i + f + v.size()) % 26);
        // left() also cuts the prefix itself when the field's maximum length is shorter than the
        // prefix.
        field->setContent(v.left(field->maxLength()));
    }
    // Types with fewer than five fields get an extra field from template 6 holding a phrase
    // repeated 12 times, so small cards still carry a body; the later query "notes for card 777"
    // can only match this text.
    if (c.fieldCount() < 5) {
        CardField note = CardField::fromTemplate(6, "Extra", true);
        note.setContent(QString("notes for card %1 ").arg(i).repeated(12));
        c.appendField(note);
    }
    c.setLastUpdate(QDateTime::currentDateTimeUtc());
    return c;
}

} // namespace

// Runs the four measurements in order: (a) open against a floor, (b) search, (c) save and (d) peak
// memory. Any failing write, load or save ends the process with 1.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Data and config folders point into a temporary home, so nothing read or written under those
    // paths touches the user's real folders.
    qputenv("XDG_DATA_HOME", home.path().toUtf8() + "/data");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8() + "/config");
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // A fixed key from a constant phrase: no key files are made, and cards only need the same key
    // for writing and for reading.
    const QByteArray key = sha256Bytes("bench storage key");

    // Generation writes the files directly: 10,000 synced atomic saves would only time the disk.
    qint64 xmlBytes = 0;
    QString sampleId;
    for (int i = 0; i < kCards; ++i) {
        Card c = makeCard(i);
        QString xml;
        if (cardToXml(c, &xml) != 0)
            return 1;
        const QByteArray plain = xml.toUtf8();
        xmlBytes += plain.size();
        QFile f(cardFilePath(folder, c.id()));
        if (!f.open(QIODevice::WriteOnly) || f.write(encryptBytes(plain, key)) <= 0)
            return 1;
        // The middle card's id is kept for the save test in (c).
        if (i == kCards / 2)
            sampleId = c.id();
    }
    std::printf("vault: %d cards, average XML %lld bytes\n", kCards, xmlBytes / kCards);

    // Floor: read + decrypt + stream scan of the same files.
    auto floorPass = [&] {
        QElapsedTimer t;
        t.start();
        qint64 elements = 0;
        for (const QString& name : QDir(folder).entryList({"*.crd"}, QDir::Files)) {
            QFile f(folder + name);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray plain = decryptBytes(f.readAll(), key);
            QXmlStreamReader xml(QString::fromUtf8(plain));
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    ++elements;
        }
        return std::make_pair(t.nsecsElapsed() / 1e6, elements);
    };
    floorPass(); // warm the file cache
    // The second, warm pass is the one compared, so both sides of the ratio read from the file
    // cache.
    const auto floor = floorPass();

    QVector<Card> cards;
    QVector<CardSummary> summaries;
    QElapsedTimer t;
    t.start();
    // loadMs covers load and parse only; openMs, read from the same timer without a restart, adds
    // one summary per card, so the printed summary time is their difference.
    if (loadCardsFromStorage(folder, key, cards) != 0)
        return 1;
    const double loadMs = t.nsecsElapsed() / 1e6;
    summaries.reserve(cards.size());
    for (const Card& c : cards)
        summaries.append(CardSummary(c, key));
    const double openMs = t.nsecsElapsed() / 1e6;
    std::printf("    of which load + parse %.1f ms, summaries %.1f ms\n", loadMs, openMs - loadMs);
    std::printf("(a) open (load + parse + summaries): %.1f ms for %d cards; floor (read + decrypt + scan): %.1f ms "
                "(%lld elements); ratio %.2f (target <= 1.5)\n",
                openMs, cards.size(), floor.first, static_cast<long long>(floor.second), openMs / floor.first);

    // Each query is run 10 times and the time averaged, and hits keeps the last round's count; the
    // queries go from a single letter to a phrase the generator never writes.
    const QStringList queries{"a", "office", "notes for card 777", "nothing-matches-this"};
    for (const QString& q : queries) {
        const int rounds = 10;
        int hits = 0;
        t.restart();
        for (int r = 0; r < rounds; ++r)
            hits = searchSummaries(summaries, q, key).size();
        std::printf("(b) search \"%s\": %.2f ms per keystroke, %d hits (target < 30 ms)\n", qPrintable(q),
                    t.nsecsElapsed() / 1e6 / rounds, hits);
    }

    // The sample card is loaded again on its own by id, so the save loop changes that copy and not
    // an element of the bulk vector.
    Card one;
    if (loadCardById(one, sampleId, folder, key) != 0)
        return 1;
    const int saves = 50;
    t.restart();
    // Each round writes different text into the first field, so every save carries a real change;
    // CardSaveUpdate writes over the card's existing file.
    for (int i = 0; i < saves; ++i) {
        one.fieldAt(0)->setContent(QString("changed %1").arg(i));
        if (saveCard(one, folder, key, CardSaveUpdate) != 0)
            return 1;
    }
    std::printf("(c) save one changed card: %.2f ms per save, fsync included (target < 5 ms)\n",
                t.nsecsElapsed() / 1e6 / saves);

    // VmHWM is read last because it is the process's peak across generation, loading, summaries
    // and search, not its current use.
    std::printf("(d) peak memory with %d cards and summaries loaded: VmHWM %s (target < 100 MiB)\n", cards.size(),
                qPrintable(vmHwm()));
    return 0;
}
