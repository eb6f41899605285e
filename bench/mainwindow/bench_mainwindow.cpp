// Opening the main window on a 10,000-card vault, and typing into the search.
// Runs in temporary data and config folders; prints its figures.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/cardform.h"
#include "mainwindow/mainwindow.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Answers every question the window might ask with its negative choice (false, Quit, Abort, -1)
// and only prints messages, so an offscreen run never waits on a dialog.
class SilentPrompter : public Prompter
{
public:
    void message(QWidget*, const QString&, const QString& text) override
    {
        std::printf("  (message: %s)\n", qPrintable(text));
    }
    bool ask(QWidget*, const QString&, const QString&, bool) override { return false; }
    WrongPasswordAnswer askWrongPassword(QWidget*, const QString&, const QString&) override { return Quit; }
    ExistingCardChoice askExistingCard(QWidget*) override { return ExistingCardChoice::Abort; }
    void showOtpPage(QWidget*, const QString&, const QString&) override {}
    int chooseCode(QWidget*, const QStringList&) override { return -1; }
};

// Sixteen words, indexed modulo 16 below, make descriptions, tags and field values that repeat
// across cards, so one search term matches many rows.
const char* const kWords[] = {"alpha",  "harbour", "river",  "summit", "garden", "orbit",  "copper", "meadow",
                              "falcon", "lantern", "quartz", "willow", "ember",  "canyon", "violet", "tundra"};

// Writes the cards straight as files: the store's atomic save syncs every file,
// which would only slow the set-up.
bool makeVault(const QString& folder, const QByteArray& key, int count)
{
    for (int i = 0; i < count; ++i) {
        // Types cycle through 1 to 15; for i = 5 the card gets type 6, the description "orbit
        // alpha 5" and the tags "summit,tundra".
        const int type = 1 + i % 15;
        Card card(type);
        card.setDescription(QStringLiteral("%1 %2 %3")
                                .arg(QLatin1String(kWords[i % 16]))
                                .arg(QLatin1String(kWords[(i / 16) % 16]))
                                .arg(i));
        card.setTags(
            QStringLiteral("%1,%2").arg(QLatin1String(kWords[(i * 7) % 16])).arg(QLatin1String(kWords[(i * 3) % 16])));
        // Each card is one second older than the one before it, so no two update times are equal.
        card.setLastUpdate(QDateTime::currentDateTimeUtc().addSecs(-i));
        for (int f = 0; f < card.fieldCount(); ++f)
            card.fieldAt(f)->setContent(
                QStringLiteral("value-%1-%2-%3").arg(i).arg(f).arg(QLatin1String(kWords[(i + f) % 16])));
        QString xml;
        if (cardToXml(card, &xml) != 0)
            return false;
        // A failed encryption shows as an empty result and ends the set-up with false, as a failed
        // XML conversion, a failed open or a short write also do.
        const QByteArray enc = encryptBytes(xml.toUtf8(), key);
        QFile file(cardFilePath(folder, card.id()));
        if (enc.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(enc) != enc.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before QApplication exists, so the application's data and config locations fall inside
    // the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    // Offscreen only when the caller chose no platform, so a run can still ask for a visible one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setApplicationIdentity();
    SilentPrompter prompter;
    Prompter::setInstance(&prompter);

    // The first argument sets the card count; text that is not a number gives 0 and so an empty
    // vault.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const QString folder = home.path() + QStringLiteral("/vault/");
    QDir().mkpath(folder);
    setDataFolderOverride(folder);

    const QString password = QStringLiteral("Bench-Password-2024!");
    // Fixed entropy makes every run build its keys from the same input.
    QByteArray entropy(1024, '\x5a');
    CryptoObjects objects;
    if (createCryptoObjects(entropy, password, &objects) != 0)
        return 1;
    QString error;
    if (writeKeyFiles(folder, objects.dbkContent, objects.vkContent, objects.rs1Content, &error) != 0)
        return 1;
    // The cards are encrypted with the storage key made from the database key file content and the
    // master key; loadCardsFromStorage later decrypts them with the same key.
    const QByteArray storageKey = storageKeyFrom(objects.dbkContent, objects.masterKey);
    QElapsedTimer t;
    t.start();
    if (!makeVault(folder, storageKey, count))
        return 1;
    std::printf("vault: %d cards written in %.2f s\n", count, t.elapsed() / 1000.0);

    // Login as start-up does it, then the window up to the first card shown.
    t.restart();
    QByteArray masterKey;
    // The login figure starts here: the master key is unlocked from the password and the two key
    // files read back from disk.
    if (unlockMasterKey(password, readKeyFile(folder, kRsFileName), readKeyFile(folder, kVkFileName), &masterKey) != 0)
        return 1;
    const qint64 unlockMs = t.elapsed();
    t.restart();
    // Timed from construction through show() and one processEvents() pass; the output then reports
    // whether a card is in fact current.
    auto* w = new MainWindow(dataFolderPath(), QByteArray(), 3, masterKey, nullptr, QString());
    w->show();
    app.processEvents();
    const qint64 windowMs = t.elapsed();
    // Found by object name, so the window must keep the names CardsTree and SearchField for the
    // bench to run.
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    std::printf("login: unlockMasterKey %lld ms, window to first card %lld ms, total %lld ms (target < 800 ms)\n",
                unlockMs, windowMs, unlockMs + windowMs);
    std::printf("       %d rows listed, card shown: %s\n", cards->topLevelItemCount(),
                w->cardForm()->currentCard() ? "yes" : "no");

    // The card store's share: decrypting and parsing every card file.
    {
        QVector<Card> loaded;
        QElapsedTimer s;
        s.start();
        // Decryption and parsing of every card, timed on their own; the block frees the loaded
        // cards before the warm opening.
        const int rc = loadCardsFromStorage(folder, storageKey, loaded, nullptr);
        std::printf("       of which loadCardsFromStorage alone: %lld ms (rc %d, %d cards)\n", s.elapsed(), rc,
                    int(loaded.size()));
    }

    // A second, warm opening shows the window's own share without first-touch costs.
    delete w;
    // The first window was deleted before the timer restarts, so its teardown stays out of the
    // warm figure.
    t.restart();
    w = new MainWindow(dataFolderPath(), QByteArray(), 3, masterKey, nullptr, QString());
    w->show();
    app.processEvents();
    std::printf("login: window again (warm) %lld ms\n", t.elapsed());

    cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    auto* search = w->findChild<QLineEdit*>(QStringLiteral("SearchField"));
    const QString typed = QStringLiteral("meadow 12");
    QVector<double> perKey;
    // Each keystroke is one insert and one processEvents() call; work the window defers past that
    // pass is not in the figure.
    for (const QChar c : typed) {
        QElapsedTimer k;
        k.start();
        search->insert(QString(c));
        app.processEvents();
        perKey << k.nsecsElapsed() / 1e6;
        std::printf("search: \"%s\" -> %d rows in %.1f ms\n", qPrintable(search->text()), cards->topLevelItemCount(),
                    perKey.last());
    }
    // Deleting back to empty lists every card again.
    for (int i = 0; i < typed.size(); ++i) {
        QElapsedTimer k;
        k.start();
        // One backspace per typed character: nine more samples after the nine of "meadow 12",
        // eighteen in all.
        search->backspace();
        app.processEvents();
        perKey << k.nsecsElapsed() / 1e6;
    }
    // Sorted so the median is the element at size/2 and the maximum the last; with 18 samples the
    // median is the tenth smallest.
    std::sort(perKey.begin(), perKey.end());
    double sum = 0;
    for (double v : perKey)
        sum += v;
    std::printf("search: %d keystrokes, mean %.1f ms, median %.1f ms, max %.1f ms (target < 50 ms)\n",
                int(perKey.size()), sum / perKey.size(), perKey.at(perKey.size() / 2), perKey.last());
    delete w;
    return 0;
}
