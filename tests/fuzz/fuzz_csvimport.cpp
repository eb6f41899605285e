// CSV files chosen for import, plain or encrypted, through the whole import into a scratch
// data folder: the result agrees with reading the text directly, and every card counted
// as imported is on disk and loads back.

#include "tests/fuzz/fuzz_common.h"

#include <QDir>
#include <QFile>

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "crypto/cryptobytes.h"

namespace {

// Encrypted seeds of the corpus use this key.
const QString kCsvKey = QStringLiteral("kivo fuzz csv key");

// The result the import must give for these file bytes, worked out without it.
int expectedResult(const QByteArray& bytes, bool encrypted, int* cardCount)
{
    *cardCount = 0;
    if (bytes.size() < kMinCsvFileSize)
        return CsvImportBadSize;
    QByteArray plain = bytes;
    if (encrypted) {
        const int nul = bytes.indexOf('\0');
        const QByteArray opened =
            nul < 0 ? QByteArray() : decryptBytes(bytes.mid(nul + 1), sha256Bytes(kCsvKey.toUtf8()));
        if (opened.isEmpty() || !opened.startsWith(kCsvPlainMarker))
            return CsvImportWrongKey;
        plain = opened.mid(int(qstrlen(kCsvPlainMarker)));
    }
    // A NUL byte refuses the file whole; text conversion would stop there.
    if (plain.contains('\0'))
        return CsvImportHoldsNul;
    QVector<Card> cards;
    const int rc = cardsFromCsv(QString::fromUtf8(plain), cards);
    *cardCount = cards.size();
    return rc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    static const QByteArray storageKey = sha256Bytes("kivo fuzz storage key");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QDir scratch(fuzzScratchDir());
    const QString fileName = scratch.filePath(QStringLiteral("import.csv"));
    const QString folder = scratch.filePath(QStringLiteral("cards"));
    QDir(folder).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(folder));
    {
        QFile f(fileName);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(bytes) == bytes.size());
    }

    bool encrypted = false;
    FUZZ_CHECK(isEncryptedCsv(fileName, &encrypted) == 0);
    FUZZ_CHECK(encrypted == bytes.startsWith(kCsvFileMagic));

    QVector<Card> cards;
    int imported = -1;
    const int rc = importCsv(fileName, folder, kCsvKey, cards, encrypted, storageKey, imported);
    int cardCount = 0;
    FUZZ_CHECK(rc == expectedResult(bytes, encrypted, &cardCount));
    if (rc != CsvImportOk) {
        FUZZ_CHECK(imported == 0 && cards.isEmpty());
        return 0;
    }
    // Cards that repeat an earlier one of the same file are skipped.
    FUZZ_CHECK(imported == cards.size() && imported <= cardCount);
    FUZZ_CHECK(QDir(folder).entryList({QStringLiteral("*.crd")}, QDir::Files).size() == imported);
    for (const Card& c : cards) {
        Card loaded;
        FUZZ_CHECK(loadCardById(loaded, c.id(), folder, storageKey) == 0);
        FUZZ_CHECK(loaded.sameStoredContent(c));
    }
    return 0;
}
