// The main window's category and tag trees, the card list, search and moving between cards.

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

// Rebuilds the category list and keeps the previous selection by remembering its id; with no
// current item it falls back to kAllCards. Ids run from 1 up to kCount minus 1, skipping unlisted
// ones. Each row shows the category's icon, name and card count. A bold "All cards" row with the
// total is put on top.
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
        // A missing card type is reported and skipped, so the remaining categories are still
        // listed.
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
    // Sorting happens before "All cards" is prepended, so it stays first whatever its name. The
    // comparison ignores case, so "Address" sorts before "bank".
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
    // The count column is sized to its widest number and the name column stretches into the
    // remaining width.
    m_catTree->resizeColumnToContents(1);
    m_catTree->header()->setStretchLastSection(false);
    m_catTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // If the previously selected category is no longer listed, no row matches and the tree is left
    // without a current item, since clear removed it.
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, kIdRole).toInt() == selected)
            m_catTree->setCurrentItem(item);
    }
}

// Rebuilds the tag list in the order m_index.tags() returns, under a bold "All tags" row. That row
// carries no id, so reading its id gives an empty string. The earlier selection is restored by tag
// text.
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
    // "All tags" is made current first, so an empty or vanished earlier selection falls back to
    // it.
    m_tagsTree->setCurrentItem(all);
    for (QTreeWidgetItem* item : items) {
        if (!selected.isEmpty() && item->data(0, kIdRole).toString() == selected)
            m_tagsTree->setCurrentItem(item);
    }
}

// Only highlights the row. setCurrentItem does not emit itemClicked, so no click handler runs and
// the card list is untouched.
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

// Rebuilds the card list from the current source. The New Card row is offered only for a specific
// category; "All cards", tags and search pass 0, so none is shown.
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
        // The storage key is fetched only for the search and passed to wipeBytes once the
        // positions are computed.
        QByteArray key = storageKey();
        const QString text = m_search->text();
        // Search mode with empty text lists every card, like "All cards".
        fillCardList(text.isEmpty() ? m_index.positionsForCategory(CardIndex::kAllCards)
                                    : m_index.positionsForSearch(text, key),
                     0, selectId);
        wipeBytes(key);
        break;
    }
    }
}

// Fills the card list from positions into m_index.summaries(). When newCardCategory is positive, a
// New Card row is added on top; it is marked by kNewCardRole holding that category. The method
// then selects selectId's row, or else the first card, and shows it in the form. It also updates
// the last-update label for the listed cards.
void MainWindow::fillCardList(const QVector<int>& positions, int newCardCategory, const QString& selectId)
{
    // Painting is held off while every row is added, so the view redraws once instead of per row.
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
        // The full description goes into a tooltip only when it exceeds the list length limit.
        if (s.description().size() > FieldRules::kListDescriptionMax)
            item->setToolTip(0, s.description());
        item->setData(0, kIdRole, s.id());
        items << item;
        // first only ever points at a card row, never at the New Card row.
        if (!first)
            first = item;
        if (!selectId.isEmpty() && s.id() == selectId)
            wanted = item;
    }
    m_cardsTree->addTopLevelItems(items);
    m_cardsTree->setUpdatesEnabled(true);

    const QDateTime newest = m_index.newestUpdate(positions);
    // When no valid time comes back, the label keeps just its prefix.
    m_updateLabel->setText(tr("Last update: ") + (newest.isValid()
                                                      ? newest.toLocalTime().toString(QLatin1String(kDateTimeFormat))
                                                      : QString()));

    // When only the New Card row is present, there is no card to show and the form is cleared.
    // That happens for an empty category.
    QTreeWidgetItem* show = wanted ? wanted : first;
    if (show) {
        m_cardsTree->setCurrentItem(show);
        m_cardsTree->scrollToItem(show);
        showCardRow(show);
    } else if (m_listSource == ListSource::Search && !m_search->text().isEmpty()) {
        m_form->clearCard(tr("No card matches \"%1\".").arg(m_search->text()));
    } else {
        m_form->clearCard();
    }
}

// Shows a card after it is saved. If it is already in the current list, that list is kept and
// refreshed. Otherwise the view switches to the card's category on the Cards tab. An unknown id
// does nothing.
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
        // Blocking the tab widget's signals keeps on_leftTreeTabs_tabChanged from running. That
        // handler would ask about unsaved changes and reset m_listCategory from the tree's current
        // item.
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
    // The flag makes the next range change scroll to the top, and the direct setValue covers the
    // case where the range does not change.
    m_scrollToTop = true;
    m_form->viewEditCard(card, CardForm::ViewMode);
    m_scroll->verticalScrollBar()->setValue(0);
}

// Returns whether the caller may move away from the open card. True when not editing, when the
// user declines to save (the card is discarded), or when the save succeeds. False when the save is
// refused or a lock took over while the question was open.
bool MainWindow::confirmLeaveCard()
{
    if (!m_form->isEditing())
        return true;
    const bool save = Prompter::instance()->ask(this, tr("Unsaved changes"), tr("Save card?"), true);
    // A lock while the question was open has handed the card on already.
    if (m_leaving)
        return false;
    if (!save) {
        m_form->clearCard();
        return true;
    }
    // A non-zero commit result means the save was refused, so the caller stays on the card.
    if (m_form->commit() != 0)
        return false;
    showTooltip(tr("Card saved"), CardForm::kTooltipMs);
    return true;
}

void MainWindow::escapeEdit()
{
    // The editing check comes after the question, because the form may have changed while it was
    // open.
    const bool save = Prompter::instance()->ask(this, tr("Unsaved changes"), tr("Save card?"), true);
    if (m_leaving || !m_form->isEditing())
        return;
    if (!save) {
        m_form->abortEdit();
        return;
    }
    // A refused save (no description) has said why; the form stays open.
    const bool isNew = m_form->mode() == CardForm::NewMode;
    if (m_form->commit() == 0) {
        showTooltip(tr("Card saved"), CardForm::kTooltipMs);
        if (const Card* saved = m_form->currentCard())
            isNew ? showCardInList(saved->id()) : refreshCardList(saved->id());
    }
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
    // The row is highlighted again because the tree may have been rebuilt while saving.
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
    // Re-highlights the tag row by its text, as the tree may have been rebuilt during the save.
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
    // Clicking the card already shown in view mode does nothing, so no prompt or reload happens.
    if (newCategory <= 0 && m_form->mode() == CardForm::ViewMode && m_form->currentCard() &&
        m_form->currentCard()->id() == id)
        return; // already shown
    if (!confirmLeaveCard())
        return;
    if (newCategory > 0) {
        const Card card(newCategory);
        // The New Card row opens a blank card of its category in new mode.
        m_form->viewEditCard(&card, CardForm::NewMode);
        return;
    }
    if (const Card* card = m_index.cardById(id)) {
        // Unlike showCardRow, the scroll position is left to the flag and the next range change.
        m_scrollToTop = true;
        m_form->viewEditCard(card, CardForm::ViewMode);
    }
}

void MainWindow::on_leftTreeTabs_tabChanged(int index)
{
    if (!confirmLeaveCard())
        return;
    // Tab 0 is Cards and tab 1 is Tags; the list follows whichever row is current in that tree.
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

// Runs on every change of the search text. Non-empty text switches the source to Search, and
// refreshCardList reads the text from m_search itself. Typing "ba" and then "ban" rebuilds the
// list twice.
void MainWindow::searchAllCards(const QString& text)
{
    if (!confirmLeaveCard())
        return;
    if (text.isEmpty()) {
        // A cleared search lists every card.
        m_listSource = ListSource::Category;
        m_listCategory = CardIndex::kAllCards;
        if (m_leftTabs->currentIndex() != 0) {
            const QSignalBlocker block(m_leftTabs);
            m_leftTabs->setCurrentIndex(0);
        }
        selectCategoryItem(CardIndex::kAllCards);
        refreshCardList();
        return;
    }
    m_listSource = ListSource::Search;
    refreshCardList();
}

void MainWindow::newCardOfSelectedCategory()
{
    QTreeWidgetItem* item = m_catTree->currentItem();
    const int category = item ? item->data(0, kIdRole).toInt() : CardIndex::kAllCards;
    // Needs a current category whose id is positive and listed; otherwise a tooltip asks for a
    // category and nothing opens.
    if (category <= 0 || !CardCategory::isListed(category)) {
        showTooltip(tr("Select a category first"), CardForm::kTooltipMs);
        return;
    }
    if (!confirmLeaveCard())
        return;
    // Highlights the New Card row when the list has one, so the list matches the blank card in the
    // form.
    for (int i = 0; i < m_cardsTree->topLevelItemCount(); ++i) {
        if (m_cardsTree->topLevelItem(i)->data(0, kNewCardRole).toInt() > 0)
            m_cardsTree->setCurrentItem(m_cardsTree->topLevelItem(i));
    }
    const Card card(category);
    m_form->viewEditCard(&card, CardForm::NewMode);
}

// Keeps the form's scroll position right when its height changes. Say a card is shown and
// m_scrollToTop is set: the first range change scrolls to 0 and clears the flag. Later growth
// while editing, such as an added row, scrolls to max so the new row is visible. When not editing,
// it always goes to the top.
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
