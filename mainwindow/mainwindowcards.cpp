// The main window as host of the card form: storing cards, OTP counters and codes read by the SQ button.

#include "mainwindow/mainwindow.h"

#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "codes/codeimport.h"
#include "codes/ui/otppage.h"
#include "codes/ui/otpresponsedialog.h"
#include "codes/ui/sqcodedialog.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/fieldrules.h"
#include "mainwindow/lockhandover.h"
#include "mainwindow/mainwindow_p.h"
#include "otp/timecheck.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "settings/settings.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"

#include "access/idlelock.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace mainwindow_p;

QStringList MainWindow::existingTags() const
{
    return m_index.tags();
}

bool MainWindow::descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const
{
    return m_index.descriptionTaken(description, categoryId, exceptId);
}

// Returns 0 on success or 1 on failure, and each failure has been shown before returning.
int MainWindow::storeNewCard(Card& card)
{
    QByteArray key = storageKey();
    if (key.isEmpty()) {
        message(tr("Internal error with storage key"));
        return 1;
    }
    QString error;
    // The error text from saveCard is preferred; when it is empty, a generic message is shown
    // instead.
    if (saveCard(card, m_folder, key, CardSaveNew, &error) != 0) {
        wipeBytes(key);
        message(error.isEmpty() ? tr("Internal error: could not save card") : error);
        return 1;
    }
    // The index learns of the card only after it has been written, and the trees are refilled from
    // the index.
    m_index.add(card, key);
    wipeBytes(key);
    refreshCategoryTree();
    refreshTagsTree();
    return 0;
}

int MainWindow::storeUpdatedCard(Card& card)
{
    QByteArray key = storageKey();
    if (key.isEmpty()) {
        message(tr("Internal error with storage key"));
        return 1;
    }
    QString error;
    if (saveCard(card, m_folder, key, CardSaveUpdate, &error) != 0) {
        wipeBytes(key);
        message(error.isEmpty() ? tr("Internal error: could not save card") : error);
        return 1;
    }
    // An unchanged update writes nothing; keep what is on disk in step with memory.
    Card stored;
    // If the read-back fails, the card is indexed as it was passed in.
    if (loadCardById(stored, card.id(), m_folder, key) == 0)
        card = stored;
    // When replace reports false, the card is added instead, so the index holds it either way.
    if (!m_index.replace(card, key))
        m_index.add(card, key);
    wipeBytes(key);
    refreshCategoryTree();
    refreshTagsTree();
    return 0;
}

int MainWindow::removeCard(Card& card)
{
    QByteArray key = storageKey();
    // An empty key counts as a failed delete, and the key is wiped on both paths before any
    // message.
    const bool ok = !key.isEmpty() && deleteCard(card, m_folder, key, CardDeleteSoft);
    wipeBytes(key);
    if (!ok) {
        message(tr("Unable to delete card ") + card.id());
        return 1;
    }
    m_index.remove(card.id());
    refreshCategoryTree();
    refreshTagsTree();
    return 0;
}

int MainWindow::storeOtpCounter(Card& card)
{
    // No message is shown on this path; a non-zero result is left for the caller to handle.
    QByteArray key = storageKey();
    if (key.isEmpty())
        return 1;
    // On success the store hands back the card as written (new date and status).
    int rc = saveCard(card, m_folder, key, CardSaveUpdate);
    // Unsaved, the password is not shown and memory keeps the counter on disk.
    if (rc == 0 && !m_index.replace(card, key))
        rc = 1;
    wipeBytes(key);
    return rc;
}

CardOtpContext MainWindow::otpContext()
{
    CardOtpContext context;
    context.store = m_driftStore.get();
    // The context captures this, so it must not outlive the window.
    context.runTimeCheck = [this] { return runTimeCheck(); };
    context.confirmUnvalidatedTime = unvalidatedTimeQuestion(this);
    return context;
}

void MainWindow::copyToClipboard(const QString& text)
{
    m_clipboard.copy(text);
}

void MainWindow::showStatusMessage(const QString& text)
{
    statusBar()->showMessage(text);
}

void MainWindow::showTooltip(const QString& text, int milliseconds)
{
    // The tooltip is anchored at the centre of the window's own rectangle.
    QToolTip::showText(mapToGlobal(rect().center()), text, this, QRect(), milliseconds);
}

bool MainWindow::runTimeCheck()
{
    if (!m_driftStore)
        return false;
    // An injected check replaces the network query. Otherwise checkTimeDrift runs with an empty
    // server argument.
    if (m_timeCheck)
        return m_timeCheck(*m_driftStore);
    return checkTimeDrift(QString(), *m_driftStore);
}

QString MainWindow::computeCardOTP(Card* card, bool advance)
{
    QString password;
    QString text;
    // The free function does the work. Any result other than CardOtpOk gives empty text, after
    // showing its message if there is one.
    if (::computeCardOTP(card, advance, otpContext(), &password, &text) != CardOtpOk) {
        if (!text.isEmpty())
            message(text);
        return QString();
    }
    return password;
}

int MainWindow::manageCard(Card& card, bool isNew)
{
    // The card goes through the form, so the form's own rules and save path apply, exactly as if
    // the user had typed it.
    m_form->viewEditCard(&card, isNew ? CardForm::NewMode : CardForm::EditMode);
    // A refusal of the form's rules (an empty or taken description) has been
    // shown; the card stays open for the user to correct and save.
    if (m_form->fillTempCard() != 0)
        return 0;
    // commit performs the save. A non-zero code is shown with its number and returned.
    const int rc = m_form->commit();
    if (rc != 0) {
        message(tr("Internal error %1 from manageCard").arg(rc));
        return rc;
    }
    // After a save, the list moves to the card's category with the card selected.
    if (const Card* saved = m_form->currentCard())
        showCardInList(saved->id());
    return 0;
}

void MainWindow::SQButton_released()
{
    // Any edit in progress is settled first; declining it cancels the command.
    if (!confirmLeaveCard())
        return;
    SQCodeDialog dialog(this);
    if (runDialog(&dialog) != QDialog::Accepted || dialog.failed())
        return;

    // A challenge looks up its card in a copy of the index's cards, with no prompt about existing
    // cards. The response dialog then answers it and copies through the clipboard guard.
    if (dialog.kind() == CodeKind::Challenge) {
        const CardOtpContext context = otpContext();
        QVector<Card> cards = m_index.cards();
        const CodeImport r = importCode(CodeKind::Challenge, dialog.check(), cards, nullptr, context);
        if (r.result != ImportOk) {
            if (!r.message.isEmpty())
                message(r.message);
            return;
        }
        OTPResponseDialog response(this, r.card, r.card.ede(), dialog.sqFields().value(QStringLiteral("UID")),
                                   dialog.challenge().fields);
        response.setClipboardWriter([this](const QString& text) { m_clipboard.copy(text); });
        runDialog(&response);
        return;
    }

    // A migration export holds several accounts, and each is imported on its own.
    if (dialog.kind() == CodeKind::Migration) {
        importExportedAccounts(dialog.check());
        return;
    }
    importCheckedCode(dialog.kind(), dialog.check());
}
