#pragma once
// CSV export and import of cards, plain or encrypted (".csv.enc").

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Card;

// First 12 bytes of an encrypted file, and the marker that starts its plaintext.
constexpr const char* kCsvFileMagic = "KIVOCARD CSV";
constexpr const char* kCsvMagicLine = "KIVOCARD CSV Windows 1.0";
constexpr const char* kCsvPlainMarker = "KVCSVOK:";

constexpr qint64 kMinCsvFileSize = 32;
constexpr qint64 kMaxCsvFileSize = 67108864;

enum CsvExportResult {
    CsvExportOk = 0,
    CsvExportNoFileName = 1,
    CsvExportNoCards = 2,
    CsvExportFileExists = 3,
    CsvExportBadHeader = 4,
    CsvExportBadRow = 5,
    CsvExportCannotOpen = 6,
    CsvExportEncryptionFailed = 7, // "Unsuccessful encryption"
    CsvExportWriteFailed = 8,      // "Error writing file"
};

enum CsvImportResult {
    CsvImportInternal = -1,
    CsvImportOk = 0,
    CsvImportNoInput = 1, // empty file name or data folder
    CsvImportNoKey = 2,   // empty key for an encrypted file
    CsvImportCannotOpen = 3,
    CsvImportBadSize = 4, // under 32 bytes or over 64 MiB
    CsvImportBadHeader = 5,
    CsvImportBadCellCount = 6,
    CsvImportBadCardCount = 7,
    CsvImportWrongKey = 8,    // "Unsuccessful CSV decryption (wrong key?)"
    CsvImportHoldsNul = 9,    // a NUL byte, or a cell escaping to U+0000: nothing imported
    CsvImportCardError = 100, // + index of the card that cannot be parsed
};

// The CSV text of the cards (OTP cards left out); empty when none remain.
QString cardsToCsv(const QVector<Card>& cards, int* exported = nullptr);

// Writes the cards to fileName, encrypted with SHA-256(UTF-8 keyText) when encrypt is set.
[[nodiscard]] int exportCsv(const QString& fileName, const QVector<Card>& cards, bool overwrite, bool encrypt,
                            const QString& keyText, int& exported);

// 0 read (encrypted = the file starts with kCsvFileMagic), 1 no output flag, 2 cannot open.
[[nodiscard]] int isEncryptedCsv(const QString& fileName, bool* encrypted);

// Parses CSV text into cards; 0, or 5/6/7/9/100+n as importCsv.
[[nodiscard]] int cardsFromCsv(const QString& text, QVector<Card>& out);

// A card of the file that was not imported, and why.
struct CsvSkippedCard
{
    QString description;
    int typeId = 0;
    QString reason;
};

// What an import did not do, for the window's message and kivo-cli's report.
struct CsvImportReport
{
    QVector<CsvSkippedCard> skipped;
    int failures = 0; // skipped cards that were meant to be imported (a save failed)

    void skip(const Card& card, const QString& reason, bool failure);
    // One line per skipped card, "description: reason"; empty when none was skipped.
    QStringList lines() const;
};

// The reason given for a duplicate that was left out.
QString csvDuplicateReason();
// The reason given for a card the store refused without saying why.
QString csvSaveFailedReason();

// "The CSV file holds a NUL character: nothing imported".
QString csvHoldsNulMessage();

// Asked for an imported card whose description and category equal a stored card's. Return true
// with a new description to try it, false to skip the card. Asked again while still a duplicate.
using CsvDuplicateResolver = std::function<bool(const Card& incoming, QString& newDescription)>;

// Reads the whole of fileName and saves its cards to dataFolder with storageKey, appending them
// to cards (the stored cards, used for the duplicate rule). Without a resolver duplicates are
// skipped. A file holding a NUL byte is refused whole (9). Every card not saved goes to
// report: a failed save (with the store's reason) and, without a resolver, a duplicate; a
// resolver that leaves a card out records that itself.
[[nodiscard]] int importCsv(const QString& fileName, const QString& dataFolder, const QString& keyText,
                            QVector<Card>& cards, bool encrypted, const QByteArray& storageKey, int& imported,
                            const CsvDuplicateResolver& resolver = CsvDuplicateResolver(),
                            CsvImportReport* report = nullptr);

// "Card already exists" rule: same description and same category id.
bool isDuplicateCard(const Card& card, const QVector<Card>& cards);

// Trim; when not empty, unescapeUnicode, drop every double quote, trim again.
QString cleanImportedText(const QString& text);

// Escapes of CSV cells and their reverse.
QString escapeDescription(const QString& text); // " , LF CR
QString escapeTags(const QString& text);        // , -> |   " -> &#34;
QString escapeLabel(const QString& text);       // " , LF CR
QString escapeContent(const QString& text);     // " , LF CR
QString unescapeCsvText(const QString& text);   // &#34; &#44; &#10; &#13; back

// The text of one imported CSV cell: what stands between its quotes exactly (blanks
// included; a cell without quotes is trimmed), stray quotes dropped, then the
// "&#..;" escapes and the "\uXXXX" escapes undone.
QString csvCellText(const QString& cell);

// A new card from the cells of one CSV row (description, category, icon, tags, then
// triples internal label, label, content). false for OTP rows (category 5) or too few cells.
[[nodiscard]] bool cardFromCsvCells(const QStringList& cells, Card& card);
