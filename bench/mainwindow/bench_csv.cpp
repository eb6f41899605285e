// The window's CSV export and import of 10,000 cards, encrypted, through the real
// window and its dialogs (answered by the runner). Temporary folders only.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/mainwindow.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// Answers every prompt with no user present. Messages are printed, cut to 300 characters, and
// every question gets the negative answer: no, quit, abort, no code. The bench never waits for
// input.
class PrintingPrompter : public Prompter
{
public:
    void message(QWidget*, const QString&, const QString& text) override
    {
        std::printf("  (message: %s)\n", qPrintable(text.left(300)));
    }
    bool ask(QWidget*, const QString&, const QString&, bool) override { return false; }
    WrongPasswordAnswer askWrongPassword(QWidget*, const QString&, const QString&) override { return Quit; }
    ExistingCardChoice askExistingCard(QWidget*) override { return ExistingCardChoice::Abort; }
    void showOtpPage(QWidget*, const QString&, const QString&) override {}
    int chooseCode(QWidget*, const QStringList&) override { return -1; }
};

// Cards written straight as files: the set-up is not what is measured.
bool makeCards(const QString& folder, const QByteArray& key, int count)
{
    // OTP cards are never exported: only the other types are made.
    for (int i = 0, made = 0; made < count; ++i) {
        if (1 + i % 15 == 5)
            continue;
        ++made;
        Card card(1 + i % 15);
        // Descriptions hold a comma and double quotes, and each field holds a newline, so both
        // export and import have to handle CSV quoting.
        card.setDescription(QStringLiteral("card %1, \"quoted\"").arg(i));
        card.setTags(QStringLiteral("bench,t%1").arg(i % 7));
        for (int f = 0; f < card.fieldCount(); ++f)
            card.fieldAt(f)->setContent(QStringLiteral("value %1-%2\nsecond line").arg(i).arg(f));
        QString xml;
        if (cardToXml(card, &xml) != 0)
            return false;
        const QByteArray enc = encryptBytes(xml.toUtf8(), key);
        // Cards are written straight to files, with no saveCard and no sync per file; main syncs
        // once after all set-up.
        QFile file(cardFilePath(folder, card.id()));
        if (enc.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(enc) != enc.size())
            return false;
    }
    return true;
}

// Both vaults get the same key files from one set of objects, so the same master key opens the
// source and the target.
bool makeVault(const QString& folder, const CryptoObjects& objects)
{
    QDir().mkpath(folder);
    QString error;
    return writeKeyFiles(folder, objects.dbkContent, objects.vkContent, objects.rs1Content, &error) == 0;
}

// File dialogs get the file, key dialogs the key; a rename question is skipped.
int answer(QDialog* d, const QString& file, const QString& key)
{
    if (auto* f = qobject_cast<QFileDialog*>(d)) {
        f->setOption(QFileDialog::DontUseNativeDialog);
        f->selectFile(file);
        return QDialog::Accepted;
    }
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("PasswordLineEdit"))) {
        edit->setText(key);
        // Clicking OK runs the dialog's own accept path, and the function returns whatever result
        // the dialog set.
        d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return d->result();
    }
    return QDialog::Rejected;
}

// Counts the .crd files on disk, to check against the number of cards the window lists.
int cardFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.crd")}, QDir::Files).size();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // HOME and both XDG folders point into the temporary folder. The offscreen platform is used
    // unless one is already set, so the windows need no display.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setApplicationIdentity();
    PrintingPrompter prompter;
    Prompter::setInstance(&prompter);
    // Card count from the first argument, 10,000 by default; text that is not a number gives 0.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    CryptoObjects objects;
    // Fixed entropy makes the set-up repeatable, and the same master key opens every window below.
    if (createCryptoObjects(QByteArray(1024, '\x33'), QStringLiteral("Bench-Csv-Pass-1!"), &objects) != 0)
        return 1;
    const QByteArray storageKey = storageKeyFrom(objects.dbkContent, objects.masterKey);
    const QString source = home.path() + QStringLiteral("/source/");
    const QString target = home.path() + QStringLiteral("/target/");
    if (!makeVault(source, objects) || !makeVault(target, objects) || !makeCards(source, storageKey, count))
        return 1;
    // The set-up's files reach the disk before anything is timed.
    ::sync();
    const QString file = home.path() + QStringLiteral("/cards.csv.enc");
    const QString key = QStringLiteral("bench csv key");

    // The override sets the vault that dataFolderPath() gives each window; it is cleared at the
    // end.
    setDataFolderOverride(source);
    {
        // Each window is destroyed at the end of its own block, before the override changes or the
        // next window is built.
        MainWindow w(dataFolderPath(), QByteArray(), 3, objects.masterKey, nullptr, QString());
        // Every dialog the window opens goes through answer, so file and key are chosen with no
        // user input.
        w.setDialogRunner([&](QDialog* d) { return answer(d, file, key); });
        w.show();
        // Handles the events left pending by showing the window before timing starts.
        app.processEvents();
        QElapsedTimer t;
        t.start();
        // The slot is called directly, as a button release would call it. The time covers building
        // and encrypting the whole export.
        w.exportButton_released();
        std::printf("window CSV export, encrypted: %d cards in %.2f s (%lld bytes)\n",
                    int(w.cardIndex().cards().size()), t.elapsed() / 1000.0, QFileInfo(file).size());
    }
    setDataFolderOverride(target);
    {
        MainWindow w(dataFolderPath(), QByteArray(), 3, objects.masterKey, nullptr, QString());
        w.setDialogRunner([&](QDialog* d) { return answer(d, file, key); });
        w.show();
        app.processEvents();
        QElapsedTimer t;
        t.start();
        // Importing into the empty target writes card files. The printout sets the cards the
        // window lists against the files found on disk.
        w.importButton_released();
        std::printf("window CSV import, encrypted, into an empty vault: %d cards listed, %d card files, in %.2f s\n",
                    int(w.cardIndex().cards().size()), cardFiles(target), t.elapsed() / 1000.0);
    }
    {
        // The same file again: every card is a duplicate, the question skips each.
        MainWindow w(dataFolderPath(), QByteArray(), 3, objects.masterKey, nullptr, QString());
        w.setDialogRunner([&](QDialog* d) { return answer(d, file, key); });
        w.show();
        app.processEvents();
        QElapsedTimer t;
        t.start();
        // This window opens the target as the previous import left it; the rename question is
        // rejected by answer for each card.
        w.importButton_released();
        std::printf("window CSV import of the same file again (all duplicates, each skipped): %.2f s\n",
                    t.elapsed() / 1000.0);
    }
    // Clearing the override returns dataFolderPath() to its default.
    setDataFolderOverride(QString());
    return 0;
}
