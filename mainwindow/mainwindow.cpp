/*
 * Builds and runs the window that follows login, working on one vault folder. Each constructor
 * first secures the storage-key content. On first use it writes the key files; at login it reads
 * the encrypted storage key. Then init loads the settings, builds the UI, loads the cards into the
 * index and arms the idle and screen locks. Every way out goes through leave, which saves the
 * settings once, hands the layout and any card being edited to the LockHandover singleton, and
 * exits the event loop with a code the caller acts on. The master key and storage-key content live
 * in members and are wiped whenever they are replaced and in the destructor.
 */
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
#include "mainwindow/newscontroller.h"
#include "otp/timecheck.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "resources/translationloader.h"
#include "settings/settings.h"
#include "settings/ui/settingsdialog.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"
#include "vault/passwordchange.h"

#include "access/changepassworddialog.h"
#include "access/idlelock.h"
#include "access/screenlockwatch.h"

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

MainWindow::MainWindow(const QString& folder, const QByteArray& masterKey, const QByteArray& vkContent,
                       const QByteArray& dbkContent, const QByteArray& rs1Content, QTranslator* translator,
                       const QString& translationPath, QWidget* parent)
    : QMainWindow(parent), m_folder(folder)
{
    QString error;
    // The key files are written before anything else. On failure init never runs, so the window
    // has no widgets, settings or index, and initFailed() reports this.
    if (writeKeyFiles(m_folder, dbkContent, vkContent, rs1Content, &error) != 0) {
        qDebug() << "MainWindow: writeKeyFiles failed:" << error;
        message(tr("Internal error storing cryptographic objects"));
        m_initFailed = true;
        return;
    }
    // The keys are kept only after the files were written, so a failed first use leaves both
    // members empty.
    m_masterKey = masterKey;
    m_dbkContent = dbkContent;
    init(translator, translationPath);
}

MainWindow::MainWindow(const QString& folder, const QByteArray& emptyArray, int passwordScore,
                       const QByteArray& masterKey, QTranslator* translator, const QString& translationPath,
                       QWidget* parent)
    : QMainWindow(parent), m_folder(folder)
{
    Q_UNUSED(emptyArray)
    m_dbkContent = readKeyFile(m_folder, kDbkFileName);
    // An empty read stops construction before init, with initFailed set.
    if (m_dbkContent.isEmpty()) {
        message(tr("Internal error with storage key"));
        m_initFailed = true;
        return;
    }
    m_masterKey = masterKey;
    init(translator, translationPath);
    // Only scores below 2 give the advice: a score of 1 asks, a score of 2 does not. A failed init
    // skips it, since there are no settings to open.
    if (!m_initFailed && passwordScore < 2) {
        const bool openSettings =
            Prompter::instance()->ask(this, tr("Weak password"),
                                      tr("<p>Your master password is weak: it could be guessed in a short time.</p>"
                                         "<FONT SIZE=+1>We recommend to change your password (in Settings)</FONT>"
                                         "<p>Open the settings now?</p>"),
                                      true);
        // Once the event loop runs, so the window is on screen under the dialog.
        if (openSettings)
            QTimer::singleShot(0, this, &MainWindow::settingsButton_released);
    }
}

MainWindow::~MainWindow()
{
    // The filter is taken off the application before the IdleLock child is destroyed with the
    // window.
    if (m_idleLock)
        qApp->removeEventFilter(m_idleLock);
    // Leaving through the event loop saved them already and said so on failure.
    if (m_settings && !m_settingsSaved) {
        const int rc = m_settings->save();
        if (rc != 0)
            qDebug() << "MainWindow: settings not saved:" << m_settings->lastError();
    }
    // The clipboard guard is cleared only for a window that was fully built.
    if (!m_initFailed)
        m_clipboard.clearAll();
    // The symbol-store callbacks capture this, so they are detached before the window goes.
    SuggestPasswordDialog::setSymbolStore(nullptr, nullptr);
    wipeBytes(m_masterKey);
    wipeBytes(m_dbkContent);
}

void MainWindow::message(const QString& text)
{
    Prompter::instance()->message(this, tr("KIVO"), text);
}

QByteArray MainWindow::storageKey() const
{
    // Each call decrypts afresh from the stored content and the master key. The callers in these
    // files wipe the returned copy once they are done with it.
    return storageKeyFrom(m_dbkContent, m_masterKey);
}

void MainWindow::init(QTranslator* translator, const QString& translationPath)
{
    // Created first; runTimeCheck returns false while no drift store exists.
    m_driftStore = std::make_unique<PlatformTimeDriftStore>();
    // Both a translator and a path are needed, and the language is taken from the path.
    if (translator && !translationPath.isEmpty())
        TranslationLoader::install(translator, TranslationLoader::languageFromPath(translationPath));
    // Settings must exist before the news controller, the idle lock and the password tools, all of
    // which read them through m_settings.
    loadSettings();
    buildUi();
    // Sets the generator on m_form, so it has to run after buildUi.
    installPasswordTools();
    // The controller reaches the settings, dialogs and messages through callbacks into this
    // window, so a replaced dialog runner applies to the news dialogs too.
    m_news = new NewsController(
        this, m_folder, [this] { return m_settings.get(); }, [this](QDialog* d) { return runDialog(d); },
        [this](const QString& text) { message(text); }, this);
    m_news->refresh();
    m_idleLock = new IdleLock(this);
    connect(m_idleLock, &IdleLock::lockRequested, this, &MainWindow::idleTimerTimeoutSlot);
    // The stored value is passed as it stands here. applyIdleTimeout, by contrast, disarms below
    // IdleLock::kMinimumSeconds.
    m_idleLock->setIdleTimeout(m_settings->autoLockTimeout());
    // Locking the screen or suspending the machine locks the vault too.
    auto* screenLock = new ScreenLockWatch(this);
    connect(screenLock, &ScreenLockWatch::lockRequested, this, &MainWindow::lockWindow);
    // Cards load before the trees are filled and the all-cards category is selected, because both
    // of those list from m_index.
    loadCards();
    refreshCategoryTree();
    refreshTagsTree();
    m_windowSync = new WindowSync(this, this);
    m_windowSync->applyAutoSyncSettings();
    selectCategory(CardIndex::kAllCards);
    // The window of the last login, as the user left it.
    const LockHandover& handover = LockHandover::instance();
    // Empty handover values leave the default geometry and splitter sizes.
    if (!handover.geometry().isEmpty())
        restoreGeometry(handover.geometry());
    if (!handover.splitterState().isEmpty())
        m_splitter->restoreState(handover.splitterState());
    // Only a flag is set here. The held card is decrypted and offered after showEvent, once the
    // window is on screen.
    m_offerHeldCard = handover.holdsCard();
}

void MainWindow::loadSettings()
{
    // A load result that carries a message is shown, but it does not stop start-up.
    m_settings = std::make_unique<Settings>(m_folder, m_dbkContent, m_masterKey);
    const int rc = m_settings->load();
    const QString text = Settings::loadResultMessage(rc);
    if (!text.isEmpty())
        message(text);
    // An unset language is filled with the system locale name, for example de_DE.
    if (m_settings->value(QStringLiteral("language")).isEmpty())
        m_settings->setValue(QStringLiteral("language"), QLocale::system().name());
}

void MainWindow::loadCards()
{
    const QString folder = m_folder;
    cleanCardFolder(folder);
    QByteArray key = storageKey();
    if (key.isEmpty()) {
        message(tr("Internal error with storage key"));
        m_index.clear();
        return;
    }
    QVector<Card> cards;
    // The store logs each card that fails to load.
    if (loadCardsFromStorage(folder, key, cards) != 0) {
        message(tr("Internal error with storage key"));
        wipeBytes(key);
        return;
    }
    m_index.reset(cards, key);
    wipeBytes(key);
}

QIcon MainWindow::cachedIcon(const QString& path)
{
    // Each path is built into a QIcon only once and then reused from the hash.
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QIcon(path));
    return it.value();
}

// ---------------------------------------------------------------------------------------------
// Commands, language, leaving

void MainWindow::updateSyncLabel()
{
    const QString last = m_settings ? m_settings->value(QStringLiteral("lastsync")) : QString();
    // The stored value is read as UTC in yyyyMMddHHmmss. An unparsable value or the never-synced
    // marker shows "never". Any other value is converted to local time and printed in
    // kDateTimeFormat.
    QDateTime t = QDateTime::fromString(last, QStringLiteral("yyyyMMddHHmmss"));
    t.setTimeSpec(Qt::UTC);
    if (!t.isValid() || last == QLatin1String(kNeverSynced))
        m_syncLabel->setText(tr("Last sync: never"));
    else
        m_syncLabel->setText(tr("Last sync: ") + t.toLocalTime().toString(QLatin1String(kDateTimeFormat)));
}

void MainWindow::featureNotAvailable()
{
    message(tr("This feature is not available yet"));
}

void MainWindow::settingsButton_released()
{
    SettingsDialog dialog(m_settings.get(), this, m_folder);
    // The dialog gets the same runner, so a replaced runner also covers its sub-dialogs.
    dialog.setDialogRunner(m_runDialog);
    dialog.setSyncAccountEditor([this](QWidget* parent) { editSyncAccount(parent); });
    // Only an accepted dialog with a changed master password yields new crypto objects. They are
    // wiped after applyPasswordChange has taken what it keeps.
    if (runDialog(&dialog) == QDialog::Accepted && dialog.masterPasswordChanged()) {
        CryptoObjects changed = dialog.takeNewCryptoObjects();
        applyPasswordChange(changed);
        changed.wipe();
    }
    // Runs after every close of the dialog, accepted or not, so changed auto-lock or sync settings
    // take effect at once.
    applyIdleTimeout();
    if (m_windowSync)
        m_windowSync->applyAutoSyncSettings();
}

void MainWindow::applyPasswordChange(const CryptoObjects& changed)
{
    QByteArray newDbk;
    QString error;
    const int rc = commitPasswordChange(m_folder, m_masterKey, changed, &newDbk, &error);
    if (rc != PasswordCommitted)
        message(error);
    // Only PasswordNotChanged keeps the current keys. Any other result, whether reported or not,
    // switches the window to the new master key and storage-key content.
    if (rc == PasswordNotChanged)
        return;
    wipeBytes(m_masterKey);
    wipeBytes(m_dbkContent);
    m_masterKey = changed.masterKey;
    m_dbkContent = newDbk;
    wipeBytes(newDbk);
    // A settings object under the new keys writes the protected sync values again.
    m_settings = std::make_unique<Settings>(m_folder, m_dbkContent, m_masterKey);
    if (m_settings->save() != Settings::Saved)
        message(tr("Internal error: cannot save settings"));
}

void MainWindow::applyIdleTimeout()
{
    if (!m_idleLock || !m_settings)
        return;
    const int seconds = m_settings->autoLockTimeout();
    // "No timeout" chosen while the window runs turns the armed lock off too.
    if (seconds < IdleLock::kMinimumSeconds)
        m_idleLock->disarm();
    else
        m_idleLock->setIdleTimeout(seconds);
}
void MainWindow::newsButton_released()
{
    if (m_news)
        m_news->showNews();
}

int MainWindow::runDialog(QDialog* dialog)
{
    // Every modal dialog of the window runs through here, so setDialogRunner can stand in for
    // exec().
    return m_runDialog ? m_runDialog(dialog) : dialog->exec();
}

// ---------------------------------------------------------------------------------------------
// Authenticator

void MainWindow::startNetworkServices()
{
    if (m_initFailed)
        return;
    // If the window is not visible yet, the check waits for showEvent, which queues it while this
    // flag is set.
    m_startupCheckPending = true;
    if (m_news)
        m_news->start();
    if (isVisible())
        QTimer::singleShot(kStartupTimeCheckDelayMs, this, &MainWindow::runStartupTimeCheck);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only shows caused by show() count. A spontaneous show from the window system, such as
    // restoring a minimized window, does not repeat these steps.
    if (!event->spontaneous() && (m_offerHeldCard || LockHandover::instance().hasPendingMessage()))
        QTimer::singleShot(0, this, &MainWindow::offerHeldCard);
    // This call and startNetworkServices may both queue the check; the pending flag lets only the
    // first one run it.
    if (m_startupCheckPending && !event->spontaneous())
        QTimer::singleShot(kStartupTimeCheckDelayMs, this, &MainWindow::runStartupTimeCheck);
}

void MainWindow::runStartupTimeCheck()
{
    if (!m_startupCheckPending)
        return;
    // The flag is cleared before running, so a second queued call returns at once.
    m_startupCheckPending = false;
    // A failure is not reported here; a time-based password asks later if the clock stays unconfirmed.
    runTimeCheck();
}

void MainWindow::languageChosen()
{
    // Each language action carries its locale code as data. A call that does not come from a
    // QAction does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_settings)
        return;
    // The choice is stored even when the restart is declined, and it applies at the next start.
    m_settings->setValue(QStringLiteral("language"), action->data().toString());
    if (Prompter::instance()->ask(this, tr("Changes need restarting"),
                                  tr("Application needs to be restarted for changes to take effect. Restart?"), false))
        leave(kExitRestart);
}

void MainWindow::aboutKivo()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::idleTimerTimeoutSlot()
{
    // The lock object only signals while its interval is positive.
    leave(kExitLock);
}

void MainWindow::lockWindow()
{
    leave(kExitLock);
}

void MainWindow::leave(int code)
{
    // The idle lock, the screen lock and closeEvent can all call this while an exit is under way;
    // only the first call and its code count.
    if (m_leaving)
        return;
    // A secret left on the clipboard goes with the lock, not only when the window closes.
    if (code == kExitLock)
        m_clipboard.clearIfOurs();
    m_leaving = true;
    // Only kExitFatal marks an error exit for errorExit().
    m_errorExit = code == kExitFatal;
    LockHandover& handover = LockHandover::instance();
    if (m_splitter)
        handover.keepLayout(saveGeometry(), m_splitter->saveState());
    // Only a lock hands the card being edited over to the next login.
    if (code == kExitLock)
        holdUnsavedCard();
    QString unsaved;
    if (m_settings) {
        // The settings are marked saved before the attempt, so the destructor does not try again
        // after a failure that has already been reported.
        m_settingsSaved = true;
        if (m_settings->save() != 0)
            unsaved = tr("The settings could not be saved: %1").arg(m_settings->lastError());
    }
    // A lock must not wait for a click with the cards on screen: the next login says it.
    if (!unsaved.isEmpty()) {
        if (code == kExitLock)
            handover.setPendingMessage(unsaved);
        else
            message(unsaved);
    }
    // This only leaves the event loop. The window and its destructor are torn down later by the
    // caller.
    qApp->exit(code);
}

void MainWindow::holdUnsavedCard()
{
    Card card;
    // Nothing is held when there is no form or the form has no unsaved card.
    if (!m_form || !m_form->unsavedCard(&card))
        return;
    const int mode = m_form->mode();
    QByteArray key = storageKey();
    if (!LockHandover::instance().holdCard(card, mode, key))
        qDebug() << "MainWindow: the card being edited could not be held over the lock";
    wipeBytes(key);
    // The form is emptied once the card has been handed over.
    m_form->clearCard();
}

void MainWindow::offerHeldCard()
{
    LockHandover& handover = LockHandover::instance();
    // A message left by a lock is shown first, even when no card was held.
    const QString pending = handover.takePendingMessage();
    if (!pending.isEmpty())
        message(pending);
    if (!m_offerHeldCard)
        return;
    // The flag is cleared before the take, so the offer is made at most once per window.
    m_offerHeldCard = false;
    Card card;
    int mode = CardForm::NewMode;
    QByteArray key = storageKey();
    const bool taken = handover.takeCard(key, &card, &mode);
    wipeBytes(key);
    if (!taken)
        return;
    const QString name = card.description().trimmed().isEmpty() ? tr("(no description)") : card.description();
    if (!Prompter::instance()->ask(this, tr("Unsaved changes"),
                                   tr("The card \"%1\" was not saved when the window locked. Open it again?").arg(name),
                                   true))
        return;
    // A card being edited that still exists reopens in edit mode, selected in its list. Otherwise
    // the card reopens as new.
    const Card* stored = mode == CardForm::EditMode ? m_index.cardById(card.id()) : nullptr;
    if (stored) {
        showCardInList(stored->id());
        m_form->viewEditCard(&card, CardForm::EditMode);
        return;
    }
    // A new card, or one deleted meanwhile: it can still be saved as new.
    if (CardCategory::isListed(card.categoryId()))
        selectCategory(card.categoryId());
    // The "New Card" rows are those whose kNewCardRole holds a positive category id; if several
    // match, the last one becomes current.
    for (int i = 0; i < m_cardsTree->topLevelItemCount(); ++i) {
        if (m_cardsTree->topLevelItem(i)->data(0, kNewCardRole).toInt() > 0)
            m_cardsTree->setCurrentItem(m_cardsTree->topLevelItem(i));
    }
    m_form->viewEditCard(&card, CardForm::NewMode);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An edit the user does not confirm cancels the close. A close that arrives after leave skips
    // the question, because m_leaving is already set.
    if (!m_leaving && m_form && m_form->isEditing() && !confirmLeaveCard()) {
        event->ignore();
        return;
    }
    event->accept();
    // A close by the user leaves with kExitNormal, which saves the settings through leave.
    if (!m_leaving)
        leave(kExitNormal);
}
