// The window's commands over codes, clipboard messages and CSV files; the
// dialogs and rules live in their own libraries, these connect them to the window.

#include "mainwindow/mainwindow.h"

#include "cards/card.h"
#include "clipboard/ui/clipboardcommands.h"
#include "codes/codecheck.h"
#include "codes/codeimport.h"
#include "codes/migration.h"
#include "codes/ui/otppage.h"
#include "crypto/cryptobytes.h"
#include "mainwindow/csvcommands.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "settings/settings.h"

#include <QDebug>
#include <QScrollArea>
#include <QToolTip>

void MainWindow::importCheckedCode(CodeKind kind, const CodeCheck& check)
{
    // The prompt is wrapped so that the card the question is about is selected first. An index
    // outside the copy skips the selection.
    const CardOtpContext context = otpContext();
    QVector<Card> cards = m_index.cards();
    const ExistingCardPrompt ask = existingCardPrompt(this);
    const ExistingCardPrompt selectThenAsk = [this, &cards, &ask](int index) {
        if (index >= 0 && index < cards.size())
            showCardInList(cards.at(index).id());
        return ask(index);
    };
    // importCode works on a copy of the index's cards, so r.existingIndex points into that copy.
    CodeImport r = importCode(kind, check, cards, selectThenAsk, context);
    if (r.result != ImportOk) {
        if (!r.message.isEmpty())
            message(r.message);
        return;
    }
    // An existing card the import matched is shown in the list before the page or the form opens.
    const QString existingId =
        r.existingIndex >= 0 && r.existingIndex < cards.size() ? cards.at(r.existingIndex).id() : QString();
    if (!existingId.isEmpty())
        showCardInList(existingId);

    // The OTP page is shown when the import produced one. Otherwise its message, if any, is shown.
    if (r.page.shown)
        showOtpPage(this, r.page);
    else if (!r.page.otpMessage.isEmpty())
        message(r.page.otpMessage);

    switch (r.operation) {
    case CardOperation::Add:
        manageCard(r.card, true);
        break;
    case CardOperation::Update:
        manageCard(r.card, false);
        break;
    case CardOperation::None: {
        // The page used the counter; write the advanced one now, so that a
        // restart cannot hand out the same password again.
        const Card* stored = m_index.cardById(r.card.id());
        // Nothing is written when the card is no longer in the index or when its oic() matches the
        // stored value.
        if (!stored || stored->oic() == r.card.oic())
            break;
        if (storeOtpCounter(r.card) != 0)
            message(tr("Internal error: could not update OTP counter"));
        showCardInList(r.card.id());
        break;
    }
    }
}

void MainWindow::importExportedAccounts(const CodeCheck& check)
{
    // Each account as if its own Key URI had been given; refusals are named per
    // account and told together at the end.
    QStringList refused;
    // Each account is checked separately, so one refused account does not stop the rest.
    for (const QMap<QString, QString>& account : check.accounts) {
        const CodeCheck one = checkMigrationAccount(account);
        if (one.failed) {
            refused << one.message;
            continue;
        }
        importCheckedCode(CodeKind::KeyUri, one);
    }
    // For example, two refused accounts give one message holding both texts separated by a blank
    // line.
    if (!refused.isEmpty())
        message(refused.join(QLatin1String("\n\n")));
}

void MainWindow::installPasswordTools()
{
    // Without settings, the getter returns empty text and the setter does nothing.
    SuggestPasswordDialog::setSymbolStore([this] { return m_settings ? m_settings->passwordSymbols() : QString(); },
                                          [this](const QString& symbols) {
                                              if (m_settings && !m_settings->setPasswordSymbols(symbols))
                                                  qDebug("MainWindow: symbols not stored");
                                          });
    // The dialog's password is cleared whether it was accepted or not, and the caller receives the
    // text only on accept.
    m_form->setPasswordGenerator([this](QWidget* parent) {
        SuggestPasswordDialog dialog(parent);
        QString password;
        if (runDialog(&dialog) == QDialog::Accepted)
            password = dialog.password();
        dialog.clearPassword();
        return password;
    });
}

ClipboardIo MainWindow::clipboardIo()
{
    ClipboardIo io;
    // The commands get the window's dialog runner, and their tips are placed over the card area.
    io.runDialog = [this](QDialog* d) { return runDialog(d); };
    io.showTip = [this](const QString& text) {
        // The tip is centred on the card scroll area and stays for 3000 ms.
        QToolTip::showText(m_scroll->mapToGlobal(m_scroll->rect().center()), text, m_scroll, QRect(), 3000);
    };
    return io;
}

void MainWindow::clipboardEncryptButton_released()
{
    // The commands work on a local list of the cards rather than on the index.
    const QVector<Card> cards = m_index.cards();
    ClipboardCommands::encryptClipboard(this, &cards, clipboardIo());
}

void MainWindow::clipboardDecryptButton_released()
{
    const QVector<Card> cards = m_index.cards();
    ClipboardCommands::decryptClipboard(this, &cards, clipboardIo());
}

void MainWindow::exportButton_released()
{
    // An edit in progress is settled before the export; declining it cancels the command.
    if (!confirmLeaveCard())
        return;
    QVector<Card> cards = m_index.cards();
    CsvCommandContext ctx;
    ctx.parent = this;
    ctx.cards = &cards;
    // The storage key is decrypted for the command and wiped after it returns, whatever the
    // command did.
    ctx.storageKey = storageKey();
    ctx.dataFolder = m_folder;
    ctx.runDialog = [this](QDialog* d) { return runDialog(d); };
    CsvCommands::exportCards(ctx);
    wipeBytes(ctx.storageKey);
}

void MainWindow::importButton_released()
{
    if (!confirmLeaveCard())
        return;
    QVector<Card> cards = m_index.cards();
    CsvCommandContext ctx;
    ctx.parent = this;
    ctx.cards = &cards;
    ctx.storageKey = storageKey();
    ctx.dataFolder = m_folder;
    ctx.runDialog = [this](QDialog* d) { return runDialog(d); };
    const int imported = CsvCommands::importCards(ctx);
    // Only a positive count rebuilds the index, from the list the import updated, and then
    // refreshes the trees and the card list. A count of 0 leaves the index as it was.
    if (imported > 0) {
        // The list in hand holds every card as the import saved it: reading back every
        // card file would only cost time.
        m_index.reset(cards, ctx.storageKey);
        refreshCategoryTree();
        refreshTagsTree();
        refreshCardList();
    }
    wipeBytes(ctx.storageKey);
}
