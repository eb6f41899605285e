// The main window's side of a sync: the button, the account and log dialogs, and what the
// sync controller asks of the window.
#include "access/insertpassworddialog.h"
#include "crypto/cryptobytes.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/syncaccountdialog.h"
#include "net/synclog.h"
#include "net/ui/logdialog.h"
#include "settings/settings.h"
#include "vault/folderlock.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

// m_windowSync may be null, and then the button does nothing; true marks the sync as started by
// the user, so WindowSync reports its outcome in a message.
void MainWindow::syncButton_released()
{
    if (m_windowSync)
        m_windowSync->syncNow(true);
}

void MainWindow::syncAccountChosen()
{
    editSyncAccount(this);
}

void MainWindow::editSyncAccount(QWidget* parent)
{
    SyncAccountDialog dialog(m_settings.get(), parent);
    // Only an accepted dialog has stored a new account, so only then are the marks that stopped
    // the automatic sync cleared.
    if (runDialog(&dialog) == QDialog::Accepted && m_windowSync)
        m_windowSync->accountChanged();
}

void MainWindow::syncLogChosen()
{
    // The log is read from the file named kSyncLogFileName directly inside the vault folder.
    LogDialog dialog(QDir(vaultFolder()).filePath(QLatin1String(kSyncLogFileName)), this);
    runDialog(&dialog);
}

QString MainWindow::vaultFolder() const
{
    return m_folder;
}

bool MainWindow::syncBusy() const
{
    // Busy while the form is editing a card or any modal widget is open; WindowSync then skips
    // automatic syncs and postpones the card reload.
    return (m_form && m_form->isEditing()) || QApplication::activeModalWidget() != nullptr;
}

bool MainWindow::vaultHeldElsewhere() const
{
    // kivo-cli at work on this vault: an automatic sync waits for its next turn.
    FolderLock probe(vaultFolder());
    // A zero timeout only probes the lock: Busy means something else holds it right now.
    return probe.acquire(0) == FolderLock::Busy;
}

void MainWindow::reloadCardsAfterSync()
{
    // The cards are loaded first so that the category tree, the tag tree and the card list are
    // rebuilt from the synced data.
    loadCards();
    refreshCategoryTree();
    refreshTagsTree();
    refreshCardList();
}

void MainWindow::useNewKeys(const QByteArray& dbk, const QByteArray& masterKey)
{
    // The old master key is wiped before it is replaced, so its bytes do not stay in the old
    // buffer.
    wipeBytes(m_masterKey);
    m_masterKey = masterKey;
    m_dbkContent = dbk;
}

void MainWindow::syncMessage(const QString& text)
{
    message(text);
}

bool MainWindow::askSyncMasterPassword(QString* password)
{
    InsertPasswordDialog dialog(this, vaultFolder());
    dialog.setWindowTitle(tr("KIVO Sync: Master Password needed"));
    dialog.setForOtherDevices(true);
    if (runDialog(&dialog) != QDialog::Accepted)
        return false;
    *password = dialog.takePassword();
    return true;
}

void MainWindow::syncStateChanged(bool running, const QString& statusText)
{
    // The button is looked up by object name; if it is absent only the label changes, and a null
    // m_syncLabel is skipped too.
    if (auto* button = findChild<QWidget*>(QStringLiteral("SyncButton")))
        button->setEnabled(!running);
    if (m_syncLabel)
        m_syncLabel->setText(statusText);
}
