#pragma once
// The one window after login: category, tag and card lists, full-text search,
// the toolbar and the card form. It owns the master key and "enc_dbrrk.key"
// for its run of the event loop and leaves the loop with 0 (closed), 1 (fatal),
// 2 (lock) or 42 (restart).

#include "clipboard/ui/clipboardcommands.h"
#include "codes/codecheck.h"
#include "codes/codekind.h"
#include "mainwindow/cardform.h"
#include "mainwindow/cardindex.h"
#include "mainwindow/clipboardguard.h"
#include "mainwindow/windowsync.h"

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTranslator;
class QTreeWidget;
class QTreeWidgetItem;
class IdleLock;
class NewsController;
struct CryptoObjects;
class Settings;
class TimeDriftStore;

class MainWindow : public QMainWindow, private CardFormHost, private SyncHost
{
    Q_OBJECT
public:
    static constexpr int kExitNormal = 0;
    static constexpr int kExitFatal = 1;
    static constexpr int kExitLock = 2;
    static constexpr int kExitRestart = 42;

    // folder is the vault the window works on, with its key files, cards and settings.
    // First use: writes the three key files before anything else.
    MainWindow(const QString& folder, const QByteArray& masterKey, const QByteArray& vkContent,
               const QByteArray& dbkContent, const QByteArray& rs1Content, QTranslator* translator,
               const QString& translationPath, QWidget* parent = nullptr);
    // Login: reads "enc_dbrrk.key"; advises a stronger password below score 2.
    MainWindow(const QString& folder, const QByteArray& emptyArray, int passwordScore, const QByteArray& masterKey,
               QTranslator* translator, const QString& translationPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool initFailed() const { return m_initFailed; }
    bool errorExit() const { return m_errorExit; }

    // The storage key, decrypted on demand; empty when it cannot be.
    QByteArray storageKey() const;

    const CardIndex& cardIndex() const { return m_index; }
    // The sync button's and the automatic sync's controller.
    WindowSync* windowSync() const { return m_windowSync; }
    CardForm* cardForm() const { return m_form; }

    // Shows text as a tooltip at the centre of the window for ms milliseconds.
    void showTooltip(const QString& text, int milliseconds) override;

    // Measures the clock against time servers and stores the drift; true on success.
    using TimeCheck = std::function<bool(TimeDriftStore& store)>;
    // Replaces the time-server query (tests answer from 127.0.0.1 or not at all).
    void setTimeCheck(TimeCheck check) { m_timeCheck = std::move(check); }
    // Runs a modal dialog of a command and returns its result; exec() unless replaced.
    using DialogRunner = std::function<int(QDialog* dialog)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // Starts what needs the network once the window is on screen: the news
    // download (when a news address is set) and one clock check, whose result
    // is only stored. Start-up calls this; tests need not.
    void startNetworkServices();

    // The next password of an OTP card (the counter of a counter-based card
    // moves on with advance); empty text with any message already shown.
    QString computeCardOTP(Card* card, bool advance);

public slots:
    void searchAllCards(const QString& text);
    void lockWindow();
    void newCardOfSelectedCategory();

    // Toolbar commands.
    void importButton_released();
    void exportButton_released();
    void SQButton_released();
    void syncButton_released();
    void clipboardEncryptButton_released();
    void clipboardDecryptButton_released();
    void settingsButton_released();
    void newsButton_released();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_treeCategories_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeCards_itemClicked(QTreeWidgetItem* item, int column);
    void on_treeTags_itemClicked(QTreeWidgetItem* item, int column);
    void on_leftTreeTabs_tabChanged(int index);
    void moveCardBodyScrollBarToBottom(int min, int max);
    void languageChosen();
    void aboutKivo();
    void idleTimerTimeoutSlot();
    void syncAccountChosen();
    void syncLogChosen();

private:
    enum class ListSource { Category, Tag, Search };

    void init(QTranslator* translator, const QString& translationPath);
    void buildUi();
    void buildToolbar();
    void buildMenus();
    void installShortcuts();
    void loadSettings();
    void loadCards();
    void refreshCategoryTree();
    void refreshTagsTree();
    void refreshCardList(const QString& selectId = QString());
    void fillCardList(const QVector<int>& positions, int newCardCategory, const QString& selectId);
    void showCardRow(QTreeWidgetItem* item);
    // Asks "Save card?" when a card is being edited or created; false keeps the user here.
    bool confirmLeaveCard();
    // Esc while editing: "Save card?", then save or drop the edit.
    void escapeEdit();
    // Before a lock: the card being edited goes to the next login, encrypted.
    void holdUnsavedCard();
    // After the next login: offers that card back, and says what the lock could not.
    void offerHeldCard();
    void selectCategory(int categoryId);
    void selectCategoryItem(int categoryId);
    void updateSyncLabel();
    void leave(int code);
    void message(const QString& text);
    void featureNotAvailable();
    int runDialog(QDialog* dialog);
    // Re-wraps the storage key under the new master key, writes the key files and
    // keeps the new keys; every failure is reported and changes nothing.
    void applyPasswordChange(const CryptoObjects& changed);
    // Re-arms the idle lock from the stored time-out (after the settings dialog).
    void applyIdleTimeout();
    bool runTimeCheck();
    void runStartupTimeCheck();
    // Lists the card's category with the card selected and shown.
    void showCardInList(const QString& id);
    // Stores an imported card through the card form's save path; 0, or a failure already reported.
    int manageCard(Card& card, bool isNew);
    // Acts on a validated code: finds, creates or updates the card and shows the OTP page.
    void importCheckedCode(CodeKind kind, const CodeCheck& check);
    // Every account of a phone authenticator's export, each as its Key URI.
    void importExportedAccounts(const CodeCheck& check);
    // The generator behind the card form's generate buttons and the key dialogs.
    void installPasswordTools();
    ClipboardIo clipboardIo();
    QIcon cachedIcon(const QString& path);

    // CardFormHost
    QStringList existingTags() const override;
    bool descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const override;
    int storeNewCard(Card& card) override;
    int storeUpdatedCard(Card& card) override;
    int removeCard(Card& card) override;
    void copyToClipboard(const QString& text) override;
    void showStatusMessage(const QString& text) override;
    CardOtpContext otpContext() override;
    int storeOtpCounter(Card& card) override;

    // The Sync account dialog over parent; a new account clears the automatic sync's marks.
    void editSyncAccount(QWidget* parent);

    // SyncHost
    QString vaultFolder() const override;
    QByteArray dbkContent() const override { return m_dbkContent; }
    QByteArray masterKey() const override { return m_masterKey; }
    Settings* syncSettings() override { return m_settings.get(); }
    bool syncBusy() const override;
    bool vaultHeldElsewhere() const override;
    void reloadCardsAfterSync() override;
    void useNewKeys(const QByteArray& dbk, const QByteArray& masterKey) override;
    void syncMessage(const QString& text) override;
    bool askSyncMasterPassword(QString* password) override;
    void syncStateChanged(bool running, const QString& statusText) override;

    QString m_folder;

    QByteArray m_masterKey;
    QByteArray m_dbkContent;
    bool m_initFailed = false;
    bool m_errorExit = false;
    bool m_leaving = false;
    bool m_settingsSaved = false;
    bool m_offerHeldCard = false;
    std::unique_ptr<Settings> m_settings;
    CardIndex m_index;
    ClipboardGuard m_clipboard;
    IdleLock* m_idleLock = nullptr;
    NewsController* m_news = nullptr;
    QHash<QString, QIcon> m_icons;
    std::unique_ptr<TimeDriftStore> m_driftStore;
    TimeCheck m_timeCheck;
    DialogRunner m_runDialog;
    bool m_startupCheckPending = false;

    QTabWidget* m_leftTabs = nullptr;
    QTreeWidget* m_catTree = nullptr;
    QTreeWidget* m_tagsTree = nullptr;
    QTreeWidget* m_cardsTree = nullptr;
    QScrollArea* m_scroll = nullptr;
    QSplitter* m_splitter = nullptr;
    CardForm* m_form = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_syncLabel = nullptr;
    WindowSync* m_windowSync = nullptr;
    QLabel* m_updateLabel = nullptr;

    ListSource m_listSource = ListSource::Category;
    int m_listCategory = CardIndex::kAllCards;
    QString m_listTag;
    bool m_scrollToTop = false;
};
