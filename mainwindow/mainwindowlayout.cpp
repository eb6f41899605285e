// The main window's widgets, toolbar, menus and shortcuts.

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
#include "ui/accessiblefields.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"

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

// Builds the whole window in a fixed order, and the order matters. The central area is a
// three-pane splitter: the left tabs holding the category and tag trees, then the card list, then
// the card form inside a scroll area. The signals between them are wired next, then the toolbar
// and menus. The status-bar labels come after that, and the shortcuts come last. buildToolbar
// creates m_search, which the shortcut lambdas use. updateSyncLabel can only run once m_syncLabel
// exists.
void MainWindow::buildUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("KIVO") + QStringLiteral(" v") + QStringLiteral("1.11"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));
    // primaryScreen can return null when no screen is known; the window then keeps Qt's default
    // size and has no maximum.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize avail = screen->availableGeometry().size();
        setMaximumSize(avail);
        // boundedTo takes the smaller value of each dimension. On a 1366x728 work area the window
        // opens at 1120x720; on 1024x700 it opens at 1024x700.
        resize(QSize(1120, 720).boundedTo(avail));
    }

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* mainLayout = new QVBoxLayout(central);
    mainLayout->setObjectName(QStringLiteral("MainLayout"));
    mainLayout->setContentsMargins(6, 6, 6, 6);
    auto* hLayout = new QHBoxLayout;
    hLayout->setObjectName(QStringLiteral("CentralHLayout"));
    mainLayout->addLayout(hLayout);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("CentralSplitter"));
    // With collapsing off, dragging a handle stops each pane at its minimum width (210, 190 and
    // 420 here) instead of hiding it.
    m_splitter->setChildrenCollapsible(false);
    hLayout->addWidget(m_splitter);

    m_leftTabs = new QTabWidget(central);
    m_leftTabs->setObjectName(QStringLiteral("LeftTabs"));
    m_catTree = new QTreeWidget;
    m_catTree->setObjectName(QStringLiteral("CatTree"));
    // Column 0 holds the category name and column 1 its card count; refreshCategoryTree fills
    // both.
    m_catTree->setColumnCount(2);
    m_catTree->setHeaderHidden(true);
    m_catTree->setRootIsDecorated(false);
    m_catTree->setIconSize(QSize(20, 20));
    m_tagsTree = new QTreeWidget;
    m_tagsTree->setObjectName(QStringLiteral("TagsTree"));
    m_tagsTree->setHeaderHidden(true);
    m_tagsTree->setItemsExpandable(false);
    m_tagsTree->setRootIsDecorated(false);
    m_tagsTree->setIconSize(QSize(18, 18));
    m_leftTabs->addTab(m_catTree, tr("Cards"));
    m_leftTabs->addTab(m_tagsTree, tr("Tags"));
    AccessibleFields::describe(m_leftTabs, tr("Card lists"), tr("Lists the cards by category or by tag"));
    AccessibleFields::describe(m_catTree, tr("Categories"), tr("Choose a category to list its cards"));
    AccessibleFields::describe(m_tagsTree, tr("Tags"), tr("Choose a tag to list its cards"));
    m_leftTabs->setMinimumWidth(210);
    m_leftTabs->setMaximumWidth(420);
    m_splitter->addWidget(m_leftTabs);

    m_cardsTree = new QTreeWidget(central);
    m_cardsTree->setObjectName(QStringLiteral("CardsTree"));
    AccessibleFields::describe(m_cardsTree, tr("Cards"), tr("Choose a card to show it"));
    m_cardsTree->setMinimumWidth(190);
    m_cardsTree->setMaximumWidth(480);
    m_cardsTree->setHeaderHidden(true);
    m_cardsTree->setRootIsDecorated(false);
    m_cardsTree->setIconSize(QSize(20, 20));
    m_cardsTree->setUniformRowHeights(true);
    m_splitter->addWidget(m_cardsTree);

    m_scroll = new QScrollArea(central);
    m_scroll->setObjectName(QStringLiteral("CardScrollArea"));
    // A resizable scroll area stretches the form to the viewport width, so only vertical scrolling
    // is needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setMinimumWidth(420);
    m_form = new CardForm(this);
    m_scroll->setWidget(m_form);
    m_splitter->addWidget(m_scroll);
    // Only the form pane takes extra width when the window grows; the two lists keep theirs. The
    // starting sizes add up to the default width of 1120.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setStretchFactor(2, 1);
    m_splitter->setSizes({240, 260, 620});
    setCentralWidget(central);

    connect(m_catTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeCategories_itemClicked);
    connect(m_tagsTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeTags_itemClicked);
    connect(m_cardsTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeCards_itemClicked);
    connect(m_leftTabs, &QTabWidget::currentChanged, this, &MainWindow::on_leftTreeTabs_tabChanged);
    // The range changes whenever the form's content height changes, for example when a card is
    // shown or a row is added. The slot then decides between scrolling to the top and scrolling to
    // the bottom.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MainWindow::moveCardBodyScrollBarToBottom);
    // A new card may belong to a category the current list does not show, so showCardInList may
    // switch lists. An edited card is already listed, so the list is rebuilt in place with that
    // card reselected.
    connect(m_form, &CardForm::cardCommitted, this, [this](const QString& id, bool isNew) {
        if (isNew)
            showCardInList(id);
        else
            refreshCardList(id);
    });
    // Refreshing with no id selects the first card of the list, because the deleted card's row is
    // gone.
    connect(m_form, &CardForm::cardDeleted, this, [this] { refreshCardList(); });
    connect(m_form, &CardForm::newCardAbandoned, this, [this] { refreshCardList(); });

    buildToolbar();
    buildMenus();

    m_syncLabel = new QLabel(this);
    m_syncLabel->setObjectName(QStringLiteral("statusbarSyncLabel"));
    m_updateLabel = new QLabel(this);
    m_updateLabel->setObjectName(QStringLiteral("statusbarUpdateLabel"));
    statusBar()->addPermanentWidget(m_syncLabel);
    statusBar()->addPermanentWidget(m_updateLabel);
    updateSyncLabel();
    installShortcuts();
}

void MainWindow::buildToolbar()
{
    auto* bar = new QToolBar(tr("Toolbar"), this);
    bar->setObjectName(QStringLiteral("MainToolbar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, bar);

    // One row per toolbar button: object name, tooltip, accessible description, icon file under
    // :/Icons/, and the slot run when the button is released.
    struct Button
    {
        const char* name;
        QString tip;
        QString description; // what assistive technology reads after the tip
        const char* icon;
        void (MainWindow::*slot)();
    };
    // The array order is the order on the toolbar.
    const Button buttons[] = {
        {"CardImportButton", tr("Import Cards"), tr("Adds the cards of a CSV file"), "icn_sys_import.png",
         &MainWindow::importButton_released},
        {"CardExportButton", tr("Export Cards"), tr("Writes the cards to a CSV file, encrypted if you wish"),
         "icn_sys_export.png", &MainWindow::exportButton_released},
        {"SQImportButton", tr("Read SQCode textual content"),
         tr("Reads an authentication, challenge or enrollment code"), "icn_sys_sqcode.png",
         &MainWindow::SQButton_released},
        {"SyncButton", tr("Synchronize with the KIVO server"), tr("Exchanges the cards with your sync server"),
         "icn_sys_sync.png", &MainWindow::syncButton_released},
        {"EncryptButton", tr("Encrypt clipboard text"), tr("Replaces the clipboard text with an encrypted message"),
         "icn_sys_lock.png", &MainWindow::clipboardEncryptButton_released},
        {"DecryptButton", tr("Decrypt clipboard text"), tr("Decrypts the message on the clipboard"),
         "icn_sys_unlock.png", &MainWindow::clipboardDecryptButton_released},
        {"SettingsButton", tr("Settings/Preferences"), tr("Opens the settings"), "icn_sys_settings.png",
         &MainWindow::settingsButton_released},
        {"NewsButton", tr("KIVO News"), tr("Shows the latest news"), "icn_sys_news_off.png",
         &MainWindow::newsButton_released},
    };
    for (const Button& b : buttons) {
        auto* tb = new QToolButton(bar);
        tb->setObjectName(QLatin1String(b.name));
        tb->setToolTip(b.tip);
        AccessibleFields::describe(tb, b.tip, b.description);
        tb->setIcon(QIcon(QStringLiteral(":/Icons/") + QLatin1String(b.icon)));
        tb->setAutoRaise(true);
        // Connecting to released means the action runs when the mouse button is let go, not when
        // it is pressed.
        connect(tb, &QToolButton::released, this, b.slot);
        bar->addWidget(tb);
        // Separators after Export and Decrypt split the bar into three groups: import/export,
        // SQCode through decrypt, and settings/news.
        if (qstrcmp(b.name, "CardExportButton") == 0 || qstrcmp(b.name, "DecryptButton") == 0)
            bar->addSeparator();
    }

    // The expanding spacer pushes the search field and the logo to the right end of the bar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    m_search = new QLineEdit(bar);
    m_search->setObjectName(QStringLiteral("SearchField"));
    m_search->setPlaceholderText(tr("Full-text real time search"));
    m_search->setClearButtonEnabled(true);
    AccessibleFields::describe(m_search, tr("Search"), tr("Full-text real time search"));
    // The clear button is an action of the line edit; it needs a name of its own.
    if (auto* clear = m_search->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Clear search"));
    m_search->setMinimumWidth(260);
    m_search->setMaximumWidth(340);
    // Each keystroke and each clear triggers searchAllCards, so the list follows the typed text
    // live.
    connect(m_search, &QLineEdit::textChanged, this, &MainWindow::searchAllCards);
    bar->addWidget(m_search);

    auto* logo = new QPushButton(bar);
    logo->setObjectName(QStringLiteral("logoButton"));
    logo->setFlat(true);
    logo->setIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));
    logo->setIconSize(QSize(36, 36));
    logo->setToolTip(QStringLiteral("https://") + QLatin1String(kOrganisationDomain));
    // NoFocus keeps the logo out of the tab order.
    logo->setFocusPolicy(Qt::NoFocus);
    AccessibleFields::describe(logo, tr("KIVO web site"), logo->toolTip());
    // Opens the same address that the tooltip shows, in the desktop's default handler.
    connect(logo, &QPushButton::released, this,
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kOrganisationDomain))); });
    bar->addWidget(logo);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    QAction* lock = file->addAction(tr("&Lock"));
    lock->setObjectName(QStringLiteral("actionLock"));
    lock->setToolTip(tr("Lock: the master password opens the cards again"));
    lock->setStatusTip(tr("Lock: the master password opens the cards again"));
    lock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // With WindowShortcut context, Ctrl+L works from any widget in this window, but not from other
    // top-level windows.
    lock->setShortcutContext(Qt::WindowShortcut);
    connect(lock, &QAction::triggered, this, &MainWindow::lockWindow);
    file->addSeparator();
    QAction* exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("actionExit"));
    exit->setToolTip(tr("Close and Exit"));
    exit->setStatusTip(tr("Close and Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Exit goes through QWidget::close, so the window's close-event handling still runs instead of
    // the application quitting directly.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // These two actions are made separately and inserted before Exit. The resulting menu reads
    // Lock, separator, Sync account, Sync log, separator, Exit.
    auto* account = new QAction(tr("Sync account..."), this);
    account->setObjectName(QStringLiteral("actionSyncAccount"));
    connect(account, &QAction::triggered, this, &MainWindow::syncAccountChosen);
    auto* log = new QAction(tr("Sync log..."), this);
    log->setObjectName(QStringLiteral("actionSyncLog"));
    connect(log, &QAction::triggered, this, &MainWindow::syncLogChosen);
    file->insertAction(exit, account);
    file->insertAction(exit, log);
    file->insertSeparator(exit);

    QMenu* lang = menuBar()->addMenu(tr("Language"));
    lang->setObjectName(QStringLiteral("menuLanguage"));
    lang->setToolTipsVisible(true);
    // A QActionGroup is exclusive by default, so checking one language unchecks the others.
    auto* group = new QActionGroup(this);
    // Without settings, no stored language is read.
    const QString current = m_settings ? m_settings->value(QStringLiteral("language")) : QString();
    for (const Language& l : kLanguages) {
        QAction* a = lang->addAction(tr(l.name));
        a->setObjectName(QStringLiteral("actionLanguage_") + QLatin1String(l.code));
        a->setToolTip(tr(l.tip));
        // The language code rides on the action as its data.
        a->setData(QLatin1String(l.code));
        a->setCheckable(true);
        // Only the first two characters are compared, so a stored "de_CH" checks the action whose
        // code starts with "de". If two codes share that prefix, the exclusive group leaves the
        // later one checked.
        a->setChecked(current.left(2) == QLatin1String(l.code).left(2));
        group->addAction(a);
        connect(a, &QAction::triggered, this, &MainWindow::languageChosen);
    }

    // About sits directly on the menu bar as an action, not inside a menu.
    QAction* about = menuBar()->addAction(tr("About KIVO"));
    about->setObjectName(QStringLiteral("actionAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::aboutKivo);
}

void MainWindow::installShortcuts()
{
    // The slot is a generic parameter so each lambda below can be passed as is. Every shortcut is
    // owned by the window and works only while this window is active.
    auto add = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    // Selecting the existing text lets new typing replace the old query.
    add(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newCardOfSelectedCategory(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { m_form->editCard(); });
    // Ctrl+S does nothing unless a card is being edited.
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_form->isEditing())
            m_form->saveCard();
    });
    // Outside editing, clearing a non-empty search emits textChanged with empty text.
    // searchAllCards then lists all cards on the Cards tab.
    add(QKeySequence(Qt::Key_Escape), [this] {
        if (m_form->isEditing())
            escapeEdit();
        else if (m_search->hasFocus() && !m_search->text().isEmpty())
            m_search->clear();
    });
}
