#include "mainwindow/mainwindow.h"

#include "access/insertpassworddialog.h"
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
#include "mainwindow/syncaccountdialog.h"
#include "net/synclog.h"
#include "net/ui/logdialog.h"
#include "otp/timecheck.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "settings/settings.h"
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
#include <QDir>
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

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kNewCardRole = Qt::UserRole + 1; // category id of a "New Card" row
const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kNeverSynced = "20000101000000";
// Lets the window paint before the clock check blocks the thread (up to about a second without network).
constexpr int kStartupTimeCheckDelayMs = 250;

struct Language
{
    const char* name;
    const char* tip;
    const char* code;
};

const Language kLanguages[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "English"), QT_TRANSLATE_NOOP("MainWindow", "English language"), "en_EN"},
    {QT_TRANSLATE_NOOP("MainWindow", "Italian"), QT_TRANSLATE_NOOP("MainWindow", "Italian language"), "it_IT"},
    {QT_TRANSLATE_NOOP("MainWindow", "French"), QT_TRANSLATE_NOOP("MainWindow", "French language"), "fr_FR"},
    {QT_TRANSLATE_NOOP("MainWindow", "Spanish"), QT_TRANSLATE_NOOP("MainWindow", "Spanish language"), "es_ES"},
    {QT_TRANSLATE_NOOP("MainWindow", "German"), QT_TRANSLATE_NOOP("MainWindow", "German language"), "de_DE"},
};

} // namespace

MainWindow::MainWindow(const QByteArray& masterKey, const QByteArray& vkContent, const QByteArray& dbkContent,
                       const QByteArray& rs1Content, QTranslator* translator, const QString& translationPath,
                       QWidget* parent)
    : QMainWindow(parent)
{
    QString error;
    if (writeKeyFiles(dataFolderPath(), dbkContent, vkContent, rs1Content, &error) != 0) {
        qDebug() << "MainWindow: writeKeyFiles failed:" << error;
        message(tr("Internal error storing cryptographic objects"));
        m_initFailed = true;
        return;
    }
    m_masterKey = masterKey;
    m_dbkContent = dbkContent;
    init(translator, translationPath);
}

MainWindow::MainWindow(const QByteArray& emptyArray, int passwordScore, const QByteArray& masterKey,
                       QTranslator* translator, const QString& translationPath, QWidget* parent)
    : QMainWindow(parent)
{
    Q_UNUSED(emptyArray)
    m_dbkContent = readKeyFile(dataFolderPath(), kDbkFileName);
    if (m_dbkContent.isEmpty()) {
        message(tr("Internal error with storage key"));
        m_initFailed = true;
        return;
    }
    m_masterKey = masterKey;
    init(translator, translationPath);
    if (!m_initFailed && passwordScore < 2) {
        Prompter::instance()->message(this, tr("Weak password"),
                                      tr("<p>Your master password is weak: it could be guessed in a short time.</p>"
                                         "<FONT SIZE=+1>We recommend to change your password (in Settings)</FONT>"));
    }
}

MainWindow::~MainWindow()
{
    if (m_idleLock)
        qApp->removeEventFilter(m_idleLock);
    if (m_settings) {
        const int rc = m_settings->save();
        if (rc != 0)
            qDebug() << "MainWindow: settings not saved:" << m_settings->lastError();
    }
    if (!m_initFailed)
        m_clipboard.clearAll();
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
    return storageKeyFrom(m_dbkContent, m_masterKey);
}

void MainWindow::init(QTranslator* translator, const QString& translationPath)
{
    m_driftStore = std::make_unique<PlatformTimeDriftStore>();
    if (translator && !translationPath.isEmpty()) {
        qApp->removeTranslator(translator);
        if (translator->load(translationPath, QCoreApplication::applicationDirPath()) ||
            translator->load(translationPath))
            qApp->installTranslator(translator);
    }
    loadSettings();
    buildUi();
    installPasswordTools();
    m_idleLock = new IdleLock(this);
    connect(m_idleLock, &IdleLock::lockRequested, this, &MainWindow::idleTimerTimeoutSlot);
    m_idleLock->setIdleTimeout(m_settings->autoLockTimeout());
    loadCards();
    refreshCategoryTree();
    refreshTagsTree();
    m_windowSync = new WindowSync(this, this);
    m_windowSync->applyAutoSyncSettings();
    selectCategory(CardIndex::kAllCards);
}

void MainWindow::loadSettings()
{
    m_settings = std::make_unique<Settings>(m_dbkContent, m_masterKey);
    const int rc = m_settings->load();
    const QString text = Settings::loadResultMessage(rc);
    if (!text.isEmpty())
        message(text);
    if (m_settings->value(QStringLiteral("language")).isEmpty())
        m_settings->setValue(QStringLiteral("language"), QLocale::system().name());
}

void MainWindow::loadCards()
{
    const QString folder = dataFolderPath();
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
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QIcon(path));
    return it.value();
}

// ---------------------------------------------------------------------------------------------
// Layout

void MainWindow::buildUi()
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("KIVO") + QStringLiteral(" v") + QStringLiteral("1.11"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize avail = screen->availableGeometry().size();
        setMaximumSize(avail);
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

    m_leftTabs = new QTabWidget(central);
    m_leftTabs->setObjectName(QStringLiteral("LeftTabs"));
    m_catTree = new QTreeWidget;
    m_catTree->setObjectName(QStringLiteral("CatTree"));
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
    m_leftTabs->setMinimumWidth(210);
    m_leftTabs->setMaximumWidth(280);
    hLayout->addWidget(m_leftTabs, 0);

    m_cardsTree = new QTreeWidget(central);
    m_cardsTree->setObjectName(QStringLiteral("CardsTree"));
    m_cardsTree->setMinimumWidth(190);
    m_cardsTree->setMaximumWidth(300);
    m_cardsTree->setHeaderHidden(true);
    m_cardsTree->setRootIsDecorated(false);
    m_cardsTree->setIconSize(QSize(20, 20));
    m_cardsTree->setUniformRowHeights(true);
    hLayout->addWidget(m_cardsTree, 1);

    m_scroll = new QScrollArea(central);
    m_scroll->setObjectName(QStringLiteral("CardScrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setMinimumWidth(420);
    m_form = new CardForm(this);
    m_scroll->setWidget(m_form);
    hLayout->addWidget(m_scroll, 3);
    setCentralWidget(central);

    connect(m_catTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeCategories_itemClicked);
    connect(m_tagsTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeTags_itemClicked);
    connect(m_cardsTree, &QTreeWidget::itemClicked, this, &MainWindow::on_treeCards_itemClicked);
    connect(m_leftTabs, &QTabWidget::currentChanged, this, &MainWindow::on_leftTreeTabs_tabChanged);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MainWindow::moveCardBodyScrollBarToBottom);
    connect(m_form, &CardForm::cardCommitted, this, [this](const QString& id, bool isNew) {
        if (isNew)
            showCardInList(id);
        else
            refreshCardList(id);
    });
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

    struct Button
    {
        const char* name;
        QString tip;
        const char* icon;
        void (MainWindow::*slot)();
    };
    const Button buttons[] = {
        {"CardImportButton", tr("Import Cards"), "icn_sys_import.png", &MainWindow::importButton_released},
        {"CardExportButton", tr("Export Cards"), "icn_sys_export.png", &MainWindow::exportButton_released},
        {"SQImportButton", tr("Read SQCode textual content"), "icn_sys_sqcode.png", &MainWindow::SQButton_released},
        {"SyncButton", tr("Synchronize with the KIVO server"), "icn_sys_sync.png", &MainWindow::syncButton_released},
        {"EncryptButton", tr("Encrypt clipboard text"), "icn_sys_lock.png",
         &MainWindow::clipboardEncryptButton_released},
        {"DecryptButton", tr("Decrypt clipboard text"), "icn_sys_unlock.png",
         &MainWindow::clipboardDecryptButton_released},
        {"SettingsButton", tr("Settings/Preferences"), "icn_sys_settings.png", &MainWindow::settingsButton_released},
        {"NewsButton", tr("KIVO News"), "icn_sys_news_off.png", &MainWindow::newsButton_released},
    };
    for (const Button& b : buttons) {
        auto* tb = new QToolButton(bar);
        tb->setObjectName(QLatin1String(b.name));
        tb->setToolTip(b.tip);
        tb->setIcon(QIcon(QStringLiteral(":/Icons/") + QLatin1String(b.icon)));
        tb->setAutoRaise(true);
        connect(tb, &QToolButton::released, this, b.slot);
        bar->addWidget(tb);
        if (qstrcmp(b.name, "CardExportButton") == 0 || qstrcmp(b.name, "DecryptButton") == 0)
            bar->addSeparator();
    }

    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    m_search = new QLineEdit(bar);
    m_search->setObjectName(QStringLiteral("SearchField"));
    m_search->setPlaceholderText(tr("Full-text real time search"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(260);
    m_search->setMaximumWidth(340);
    connect(m_search, &QLineEdit::textChanged, this, &MainWindow::searchAllCards);
    bar->addWidget(m_search);

    auto* logo = new QPushButton(bar);
    logo->setObjectName(QStringLiteral("logoButton"));
    logo->setFlat(true);
    logo->setIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));
    logo->setIconSize(QSize(36, 36));
    logo->setToolTip(QStringLiteral("https://") + QLatin1String(kOrganisationDomain));
    logo->setFocusPolicy(Qt::NoFocus);
    connect(logo, &QPushButton::released, this,
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + QLatin1String(kOrganisationDomain))); });
    bar->addWidget(logo);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    QAction* exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("actionExit"));
    exit->setToolTip(tr("Close and Exit"));
    exit->setStatusTip(tr("Close and Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);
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
    auto* group = new QActionGroup(this);
    const QString current = m_settings ? m_settings->value(QStringLiteral("language")) : QString();
    for (const Language& l : kLanguages) {
        QAction* a = lang->addAction(tr(l.name));
        a->setObjectName(QStringLiteral("actionLanguage_") + QLatin1String(l.code));
        a->setToolTip(tr(l.tip));
        a->setData(QLatin1String(l.code));
        a->setCheckable(true);
        a->setChecked(current.left(2) == QLatin1String(l.code).left(2));
        group->addAction(a);
        connect(a, &QAction::triggered, this, &MainWindow::languageChosen);
    }

    QAction* about = menuBar()->addAction(tr("About KIVO"));
    about->setObjectName(QStringLiteral("actionAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::aboutKivo);
}

void MainWindow::installShortcuts()
{
    auto add = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newCardOfSelectedCategory(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { m_form->editCard(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_form->isEditing())
            m_form->saveCard();
    });
    add(QKeySequence(Qt::Key_Escape), [this] {
        if (m_form->isEditing())
            m_form->abortEdit();
        else if (m_search->hasFocus() && !m_search->text().isEmpty())
            m_search->clear();
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { lockWindow(); });
}

// ---------------------------------------------------------------------------------------------
// Trees and list

void MainWindow::refreshCategoryTree()
{
    const int selected =
        m_catTree->currentItem() ? m_catTree->currentItem()->data(0, kIdRole).toInt() : CardIndex::kAllCards;
    m_catTree->clear();
    QList<QTreeWidgetItem*> items;
    for (int id = 1; id < CardType::kCount; ++id) {
        if (!CardCategory::isListed(id))
            continue;
        const CardType* type = CardType::byId(id);
        if (!type) {
            message(tr("Internal error: could not find card type"));
            continue;
        }
        auto* item = new QTreeWidgetItem;
        item->setIcon(0, cachedIcon(type->iconPath()));
        item->setText(0, CardCategory::displayName(id));
        item->setText(1, QString::number(m_index.categoryCount(id)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, kIdRole, id);
        items << item;
    }
    std::sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
    });
    auto* all = new QTreeWidgetItem;
    all->setIcon(0, cachedIcon(QStringLiteral(":/Icons/icn_card_multi.png")));
    all->setText(0, tr("All cards"));
    all->setText(1, QString::number(m_index.totalCount()));
    all->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    all->setData(0, kIdRole, CardIndex::kAllCards);
    QFont bold = all->font(0);
    bold.setBold(true);
    all->setFont(0, bold);
    items.prepend(all);
    m_catTree->addTopLevelItems(items);
    m_catTree->resizeColumnToContents(1);
    m_catTree->header()->setStretchLastSection(false);
    m_catTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, kIdRole).toInt() == selected)
            m_catTree->setCurrentItem(item);
    }
}

void MainWindow::refreshTagsTree()
{
    const QString selected =
        m_tagsTree->currentItem() ? m_tagsTree->currentItem()->data(0, kIdRole).toString() : QString();
    m_tagsTree->clear();
    auto* all = new QTreeWidgetItem;
    all->setIcon(0, cachedIcon(QStringLiteral(":/Icons/icn_card_multi.png")));
    all->setText(0, tr("All tags"));
    QFont bold = all->font(0);
    bold.setBold(true);
    all->setFont(0, bold);
    QList<QTreeWidgetItem*> items{all};
    const QIcon tagIcon = cachedIcon(QStringLiteral(":/Icons/tag.png"));
    for (const QString& tag : m_index.tags()) {
        auto* item = new QTreeWidgetItem;
        item->setIcon(0, tagIcon);
        item->setText(0, tag);
        item->setData(0, kIdRole, tag);
        items << item;
    }
    m_tagsTree->addTopLevelItems(items);
    m_tagsTree->setCurrentItem(all);
    for (QTreeWidgetItem* item : items) {
        if (!selected.isEmpty() && item->data(0, kIdRole).toString() == selected)
            m_tagsTree->setCurrentItem(item);
    }
}

void MainWindow::selectCategoryItem(int categoryId)
{
    for (int i = 0; i < m_catTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_catTree->topLevelItem(i);
        if (item->data(0, kIdRole).toInt() == categoryId) {
            m_catTree->setCurrentItem(item);
            break;
        }
    }
}

void MainWindow::selectCategory(int categoryId)
{
    selectCategoryItem(categoryId);
    m_listSource = ListSource::Category;
    m_listCategory = categoryId;
    refreshCardList();
}

void MainWindow::refreshCardList(const QString& selectId)
{
    switch (m_listSource) {
    case ListSource::Category:
        fillCardList(m_index.positionsForCategory(m_listCategory),
                     m_listCategory == CardIndex::kAllCards ? 0 : m_listCategory, selectId);
        break;
    case ListSource::Tag:
        fillCardList(m_index.positionsForTag(m_listTag), 0, selectId);
        break;
    case ListSource::Search: {
        QByteArray key = storageKey();
        const QString text = m_search->text();
        fillCardList(text.isEmpty() ? m_index.positionsForCategory(CardIndex::kAllCards)
                                    : m_index.positionsForSearch(text, key),
                     0, selectId);
        wipeBytes(key);
        break;
    }
    }
}

void MainWindow::fillCardList(const QVector<int>& positions, int newCardCategory, const QString& selectId)
{
    m_cardsTree->setUpdatesEnabled(false);
    m_cardsTree->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(positions.size() + 1);
    if (newCardCategory > 0) {
        auto* item = new QTreeWidgetItem;
        item->setIcon(0, cachedIcon(QStringLiteral(":/Icons/icn_sys_plus.png")));
        item->setText(0, tr("New Card"));
        item->setToolTip(0, tr("Create a new card of this category"));
        item->setData(0, kNewCardRole, newCardCategory);
        QFont italic = item->font(0);
        italic.setItalic(true);
        item->setFont(0, italic);
        items << item;
    }
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* wanted = nullptr;
    const QVector<CardSummary>& summaries = m_index.summaries();
    for (int pos : positions) {
        const CardSummary& s = summaries.at(pos);
        auto* item = new QTreeWidgetItem;
        item->setIcon(0, cachedIcon(s.iconPath()));
        item->setText(0, FieldRules::listDescription(s.description()));
        if (s.description().size() > FieldRules::kListDescriptionMax)
            item->setToolTip(0, s.description());
        item->setData(0, kIdRole, s.id());
        items << item;
        if (!first)
            first = item;
        if (!selectId.isEmpty() && s.id() == selectId)
            wanted = item;
    }
    m_cardsTree->addTopLevelItems(items);
    m_cardsTree->setUpdatesEnabled(true);

    const QDateTime newest = m_index.newestUpdate(positions);
    m_updateLabel->setText(tr("Last update: ") + (newest.isValid()
                                                      ? newest.toLocalTime().toString(QLatin1String(kDateTimeFormat))
                                                      : QString()));

    QTreeWidgetItem* show = wanted ? wanted : first;
    if (show) {
        m_cardsTree->setCurrentItem(show);
        m_cardsTree->scrollToItem(show);
        showCardRow(show);
    } else {
        m_form->clearCard();
    }
}

void MainWindow::showCardInList(const QString& id)
{
    const Card* c = m_index.cardById(id);
    if (!c)
        return;
    // Keep the list the user chose when the card is on it.
    for (int i = 0; i < m_cardsTree->topLevelItemCount(); ++i) {
        if (m_cardsTree->topLevelItem(i)->data(0, kIdRole).toString() == id) {
            refreshCardList(id);
            return;
        }
    }
    m_listSource = ListSource::Category;
    m_listCategory = c->categoryId();
    if (m_leftTabs->currentIndex() != 0) {
        const QSignalBlocker block(m_leftTabs);
        m_leftTabs->setCurrentIndex(0);
    }
    selectCategoryItem(m_listCategory);
    refreshCardList(id);
}

void MainWindow::showCardRow(QTreeWidgetItem* item)
{
    const Card* card = m_index.cardById(item->data(0, kIdRole).toString());
    if (!card)
        return;
    m_scrollToTop = true;
    m_form->viewEditCard(card, CardForm::ViewMode);
    m_scroll->verticalScrollBar()->setValue(0);
}

bool MainWindow::confirmLeaveCard()
{
    if (!m_form->isEditing())
        return true;
    if (!Prompter::instance()->ask(this, tr("Unsaved changes"), tr("Save card?"), true)) {
        m_form->clearCard();
        return true;
    }
    if (m_form->commit() != 0)
        return false;
    showTooltip(tr("Card saved"), CardForm::kTooltipMs);
    return true;
}

void MainWindow::on_treeCategories_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // Saving the open card rebuilds the trees, so read the item first.
    const int category = item->data(0, kIdRole).toInt();
    if (!confirmLeaveCard())
        return;
    m_listSource = ListSource::Category;
    m_listCategory = category;
    selectCategoryItem(category);
    refreshCardList();
}

void MainWindow::on_treeTags_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    const QString tag = item->data(0, kIdRole).toString();
    if (!confirmLeaveCard())
        return;
    m_listSource = ListSource::Tag;
    m_listTag = tag;
    for (int i = 0; i < m_tagsTree->topLevelItemCount(); ++i) {
        if (m_tagsTree->topLevelItem(i)->data(0, kIdRole).toString() == tag)
            m_tagsTree->setCurrentItem(m_tagsTree->topLevelItem(i));
    }
    refreshCardList();
}

void MainWindow::on_treeCards_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    const int newCategory = item->data(0, kNewCardRole).toInt();
    const QString id = item->data(0, kIdRole).toString();
    if (newCategory <= 0 && m_form->mode() == CardForm::ViewMode && m_form->currentCard() &&
        m_form->currentCard()->id() == id)
        return; // already shown
    if (!confirmLeaveCard())
        return;
    if (newCategory > 0) {
        const Card card(newCategory);
        m_form->viewEditCard(&card, CardForm::NewMode);
        return;
    }
    if (const Card* card = m_index.cardById(id)) {
        m_scrollToTop = true;
        m_form->viewEditCard(card, CardForm::ViewMode);
    }
}

void MainWindow::on_leftTreeTabs_tabChanged(int index)
{
    if (!confirmLeaveCard())
        return;
    if (index == 0) {
        m_listSource = ListSource::Category;
        QTreeWidgetItem* item = m_catTree->currentItem();
        m_listCategory = item ? item->data(0, kIdRole).toInt() : CardIndex::kAllCards;
    } else if (index == 1) {
        m_listSource = ListSource::Tag;
        QTreeWidgetItem* item = m_tagsTree->currentItem();
        m_listTag = item ? item->data(0, kIdRole).toString() : QString();
    } else {
        message(tr("Internal error (left tabs)"));
        return;
    }
    refreshCardList();
}

void MainWindow::searchAllCards(const QString& text)
{
    if (!confirmLeaveCard())
        return;
    m_listSource = ListSource::Search;
    if (text.isEmpty()) {
        // Back to what the left side shows.
        on_leftTreeTabs_tabChanged(m_leftTabs->currentIndex());
        return;
    }
    refreshCardList();
}

void MainWindow::newCardOfSelectedCategory()
{
    QTreeWidgetItem* item = m_catTree->currentItem();
    const int category = item ? item->data(0, kIdRole).toInt() : CardIndex::kAllCards;
    if (category <= 0 || !CardCategory::isListed(category)) {
        showTooltip(tr("Select a category first"), CardForm::kTooltipMs);
        return;
    }
    if (!confirmLeaveCard())
        return;
    for (int i = 0; i < m_cardsTree->topLevelItemCount(); ++i) {
        if (m_cardsTree->topLevelItem(i)->data(0, kNewCardRole).toInt() > 0)
            m_cardsTree->setCurrentItem(m_cardsTree->topLevelItem(i));
    }
    const Card card(category);
    m_form->viewEditCard(&card, CardForm::NewMode);
}

void MainWindow::moveCardBodyScrollBarToBottom(int min, int max)
{
    Q_UNUSED(min)
    // A freshly shown card starts at its top; while editing, new rows come into view.
    if (m_scrollToTop || !m_form->isEditing()) {
        m_scrollToTop = false;
        m_scroll->verticalScrollBar()->setValue(0);
        return;
    }
    m_scroll->verticalScrollBar()->setValue(max);
}

// ---------------------------------------------------------------------------------------------
// Form host

QStringList MainWindow::existingTags() const
{
    return m_index.tags();
}

bool MainWindow::descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const
{
    return m_index.descriptionTaken(description, categoryId, exceptId);
}

int MainWindow::storeNewCard(Card& card)
{
    QByteArray key = storageKey();
    if (key.isEmpty()) {
        message(tr("Internal error with storage key"));
        return 1;
    }
    QString error;
    if (saveCard(card, dataFolderPath(), key, CardSaveNew, &error) != 0) {
        wipeBytes(key);
        message(error.isEmpty() ? tr("Internal error: could not save card") : error);
        return 1;
    }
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
    if (saveCard(card, dataFolderPath(), key, CardSaveUpdate, &error) != 0) {
        wipeBytes(key);
        message(error.isEmpty() ? tr("Internal error: could not save card") : error);
        return 1;
    }
    // An unchanged update writes nothing; keep what is on disk in step with memory.
    Card stored;
    if (loadCardById(stored, card.id(), dataFolderPath(), key) == 0)
        card = stored;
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
    const bool ok = !key.isEmpty() && deleteCard(card, dataFolderPath(), key, CardDeleteSoft);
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
    QByteArray key = storageKey();
    if (key.isEmpty())
        return 1;
    // On success the store hands back the card as written (new date and status).
    int rc = saveCard(card, dataFolderPath(), key, CardSaveUpdate);
    // Even unsaved, the advanced counter stays in memory so that no password repeats
    // in this session and the next save of the card writes it.
    if (!m_index.replace(card, key))
        rc = rc == 0 ? 1 : rc;
    wipeBytes(key);
    return rc;
}

CardOtpContext MainWindow::otpContext()
{
    CardOtpContext context;
    context.store = m_driftStore.get();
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
    QToolTip::showText(mapToGlobal(rect().center()), text, this, QRect(), milliseconds);
}

// ---------------------------------------------------------------------------------------------
// Commands, language, leaving

void MainWindow::updateSyncLabel()
{
    const QString last = m_settings ? m_settings->value(QStringLiteral("lastsync")) : QString();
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

void MainWindow::syncButton_released()
{
    if (m_windowSync)
        m_windowSync->syncNow(true);
}

void MainWindow::syncAccountChosen()
{
    SyncAccountDialog dialog(m_settings.get(), this);
    if (runDialog(&dialog) == QDialog::Accepted && m_windowSync)
        m_windowSync->accountChanged();
}

void MainWindow::syncLogChosen()
{
    LogDialog dialog(QDir(vaultFolder()).filePath(QLatin1String(kSyncLogFileName)), this);
    runDialog(&dialog);
}

QString MainWindow::vaultFolder() const
{
    return dataFolderPath();
}

bool MainWindow::syncBusy() const
{
    return (m_form && m_form->isEditing()) || QApplication::activeModalWidget() != nullptr;
}

bool MainWindow::vaultHeldElsewhere() const
{
    return false;
}

void MainWindow::reloadCardsAfterSync()
{
    loadCards();
    refreshCategoryTree();
    refreshTagsTree();
    refreshCardList();
}

void MainWindow::useNewKeys(const QByteArray& dbk, const QByteArray& masterKey)
{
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
    if (auto* button = findChild<QWidget*>(QStringLiteral("SyncButton")))
        button->setEnabled(!running);
    if (m_syncLabel)
        m_syncLabel->setText(statusText);
}
void MainWindow::settingsButton_released()
{
    featureNotAvailable();
}
void MainWindow::newsButton_released()
{
    featureNotAvailable();
}

int MainWindow::runDialog(QDialog* dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog->exec();
}

// ---------------------------------------------------------------------------------------------
// Authenticator

bool MainWindow::runTimeCheck()
{
    if (!m_driftStore)
        return false;
    if (m_timeCheck)
        return m_timeCheck(*m_driftStore);
    return checkTimeDrift(QString(), *m_driftStore);
}

void MainWindow::startNetworkServices()
{
    if (m_initFailed)
        return;
    m_startupCheckPending = true;
    if (isVisible())
        QTimer::singleShot(kStartupTimeCheckDelayMs, this, &MainWindow::runStartupTimeCheck);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_startupCheckPending && !event->spontaneous())
        QTimer::singleShot(kStartupTimeCheckDelayMs, this, &MainWindow::runStartupTimeCheck);
}

void MainWindow::runStartupTimeCheck()
{
    if (!m_startupCheckPending)
        return;
    m_startupCheckPending = false;
    // A failure is not reported here; a time-based password asks later if the clock stays unconfirmed.
    runTimeCheck();
}

QString MainWindow::computeCardOTP(Card* card, bool advance)
{
    QString password;
    QString text;
    if (::computeCardOTP(card, advance, otpContext(), &password, &text) != CardOtpOk) {
        if (!text.isEmpty())
            message(text);
        return QString();
    }
    return password;
}

int MainWindow::manageCard(Card& card, bool isNew)
{
    m_form->viewEditCard(&card, isNew ? CardForm::NewMode : CardForm::EditMode);
    // A refusal of the form's rules (an empty or taken description) has been
    // shown; the card stays open for the user to correct and save.
    if (m_form->fillTempCard() != 0)
        return 0;
    const int rc = m_form->commit();
    if (rc != 0) {
        message(tr("Internal error %1 from manageCard").arg(rc));
        return rc;
    }
    if (const Card* saved = m_form->currentCard())
        showCardInList(saved->id());
    return 0;
}

void MainWindow::SQButton_released()
{
    if (!confirmLeaveCard())
        return;
    SQCodeDialog dialog(this);
    if (runDialog(&dialog) != QDialog::Accepted || dialog.failed())
        return;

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

    if (dialog.kind() == CodeKind::Migration) {
        importExportedAccounts(dialog.check());
        return;
    }
    importCheckedCode(dialog.kind(), dialog.check());
}

void MainWindow::languageChosen()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_settings)
        return;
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
    m_errorExit = code == kExitFatal;
    m_leaving = true;
    qApp->exit(code);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_leaving && m_form && m_form->isEditing() && !confirmLeaveCard()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_leaving)
        leave(kExitNormal);
}
