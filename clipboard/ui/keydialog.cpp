/*
 * Base of the key dialogs: a subclass constructor calls buildKeyArea and then buildButtons. The
 * key is either typed in m_keyEdit or, with the cards check box ticked, chosen in two steps: a
 * card in the card tree, then one of its fields in the field tree, whose content goes to
 * m_selectedKey. The subclass's accept() calls checkKey, which copies the chosen key into
 * m_acceptedKey for keyText(). clearKey zeros both key strings, and internalError shows a message,
 * clears and rejects.
 */
#include "clipboard/ui/keydialog.h"

#include "cards/cardfield.h"
#include "cards/cardtype.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Template id that marks a field as a shared-key field.
constexpr int kSharedKeyTemplate = 34;
// Hidden third tree column: a card's id in the card tree, a field's sequence number in the field
// tree, read back on click.
constexpr int kIdColumn = 2;

} // namespace

KeyDialog::KeyDialog(QWidget* parent, QChar mode, const QVector<Card>* cards)
    : QDialog(parent), m_mode(mode), m_encrypt(isEncryptMode(mode)), m_cards(cards)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

KeyDialog::~KeyDialog()
{
    clearKey();
}

// Walks the fields by index, skipping null entries, and keeps those of the shared-key template in
// card order; an empty result means the card cannot give a key.
QVector<const CardField*> KeyDialog::sharedKeyFields(const Card& card)
{
    QVector<const CardField*> fields;
    for (int i = 0; i < card.fieldCount(); ++i) {
        const CardField* f = card.fieldAt(i);
        if (f && f->templateId() == kSharedKeyTemplate)
            fields.append(f);
    }
    return fields;
}

void KeyDialog::buildKeyArea(QVBoxLayout* layout, const QString& keyLabel, const QString& cardsLabel)
{
    // The key rows get their own layout so cardCheckbox_Changed and cardTree_itemClicked can
    // append the trees beneath them later.
    m_keyLayout = new QVBoxLayout;
    m_keyLabel = new QLabel(keyLabel, this);
    m_keyLabel->setObjectName(QStringLiteral("keyLabel"));
    m_keyEdit = new QLineEdit(this);
    m_keyEdit->setObjectName(QStringLiteral("PasswordLineEdit"));
    m_keyEdit->setEchoMode(QLineEdit::Password);
    m_keyLabel->setBuddy(m_keyEdit);
    m_generate = new QPushButton(tr("Generate"), this);
    m_generate->setObjectName(QStringLiteral("GeneratePasswordButton"));
    // Not auto-default, so Enter does not press Generate when it has focus.
    m_generate->setAutoDefault(false);
    auto* show = new QCheckBox(tr("Show"), this);
    show->setObjectName(QStringLiteral("showKeyCheckBox"));
    connect(show, &QCheckBox::toggled, this,
            [this](bool on) { m_keyEdit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_keyEdit, 1);
    keyRow->addWidget(show);
    keyRow->addWidget(m_generate);
    m_keyLayout->addWidget(m_keyLabel);
    m_keyLayout->addLayout(keyRow);
    layout->addLayout(m_keyLayout);
    connect(m_generate, &QPushButton::released, this, &KeyDialog::generatePassword_released);

    // Without cards no check box is made; m_cardsCheck stays null and checkKey reads only the
    // typed key.
    if (m_cards) {
        auto* row = new QHBoxLayout;
        m_cardsCheck = new QCheckBox(this);
        m_cardsCheck->setObjectName(QStringLiteral("CardsCheckbox"));
        m_cardsLabel = new QLabel(cardsLabel, this);
        m_cardsLabel->setObjectName(QStringLiteral("CardsLabel"));
        m_cardsLabel->setBuddy(m_cardsCheck);
        row->addWidget(m_cardsCheck);
        row->addWidget(m_cardsLabel, 1);
        layout->addLayout(row);
        // Only cards holding a shared key can give one.
        bool any = false;
        // Once one card has a key, the short-circuit skips the remaining scans; with none, the row
        // is disabled and the trees cannot be opened.
        for (const Card& c : *m_cards)
            any = any || !sharedKeyFields(c).isEmpty();
        m_cardsCheck->setEnabled(any);
        m_cardsLabel->setEnabled(any);
        connect(m_cardsCheck, &QCheckBox::stateChanged, this, &KeyDialog::cardCheckbox_Changed);
    }
    m_keyEdit->setFocus();
}

QDialogButtonBox* KeyDialog::buildButtons(QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

QString KeyDialog::keyText() const
{
    return m_acceptedKey;
}

void KeyDialog::clearKey()
{
    // Each key string is overwritten with zeros before it is released; the line edit is cleared
    // only when buildKeyArea made it.
    m_acceptedKey.fill(QChar(0));
    m_acceptedKey.clear();
    m_selectedKey.fill(QChar(0));
    m_selectedKey.clear();
    if (m_keyEdit)
        m_keyEdit->clear();
}

void KeyDialog::generatePassword_released()
{
    // clearPassword runs whatever exec returns, so a proposed password is wiped even on Cancel.
    SuggestPasswordDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && m_keyEdit) {
        m_keyEdit->setText(dialog.password());
        m_keyEdit->setFocus();
    }
    dialog.clearPassword();
}

// Runs on each state change, and any missing key widget closes the dialog. Both ticking and
// unticking drop the selected card and key and delete the trees (deleting null does nothing), so
// every tick starts from a freshly filled card tree.
void KeyDialog::cardCheckbox_Changed(int state)
{
    if (!m_keyLabel) {
        internalError(tr("Internal error: no key label"));
        return;
    }
    if (!m_keyEdit) {
        internalError(tr("Internal error: no key box"));
        return;
    }
    if (!m_generate) {
        internalError(tr("Internal error: missing button"));
        return;
    }
    if (!m_keyLayout) {
        internalError(tr("Internal error: missing layout"));
        return;
    }
    m_selectedKey.fill(QChar(0));
    m_selectedKey.clear();
    m_selectedCardId.clear();
    delete m_cardTree;
    delete m_fieldTree;
    delete m_selectLabel;
    m_cardTree = nullptr;
    m_fieldTree = nullptr;
    m_selectLabel = nullptr;

    const bool ticked = state != Qt::Unchecked;
    // Partially checked counts as ticked. While ticked, the typed-key row is hidden; its text is
    // kept, but checkKey ignores it.
    m_keyLabel->setVisible(!ticked);
    m_keyEdit->setVisible(!ticked);
    m_generate->setVisible(!ticked);
    if (auto* show = findChild<QCheckBox*>(QStringLiteral("showKeyCheckBox")))
        show->setVisible(!ticked);
    if (!ticked) {
        m_keyEdit->setFocus();
        return;
    }
    m_selectLabel = new QLabel(tr("Select shared key field from cards:"), this);
    m_selectLabel->setObjectName(QStringLiteral("SelectPasswordLabel"));
    m_cardTree = new QTreeWidget(this);
    m_cardTree->setObjectName(QStringLiteral("CardTree"));
    m_cardTree->setHeaderHidden(true);
    // Column 0 shows the description, column 1 is left empty and column 2 holds the hidden id.
    m_cardTree->setColumnCount(3);
    m_cardTree->setColumnHidden(kIdColumn, true);
    m_cardTree->setColumnWidth(kIdColumn, 0);
    m_cardTree->header()->setStretchLastSection(false);
    m_cardTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_cardTree->setMinimumHeight(140);
    m_keyLayout->addWidget(m_selectLabel);
    m_keyLayout->addWidget(m_cardTree);
    fillCardTree();
    connect(m_cardTree, &QTreeWidget::itemClicked, this, &KeyDialog::cardTree_itemClicked);
}

// Cards with a shared-key field are sorted case-insensitively by description and hung under one
// item per category, which the QMap hands out by ascending id. For example, "beta" and "Alpha" in
// category 2 and "gamma" in category 1 give category 1 with gamma, then category 2 with Alpha and
// beta.
void KeyDialog::fillCardTree()
{
    // By type, in catalogue order, then by description, as the window's tree.
    QMap<int, QTreeWidgetItem*> types;
    QVector<const Card*> listed;
    for (const Card& c : *m_cards) {
        if (!sharedKeyFields(c).isEmpty())
            listed.append(&c);
    }
    // Stable, so cards with equal descriptions keep their order in the vector.
    std::stable_sort(listed.begin(), listed.end(), [](const Card* a, const Card* b) {
        return a->description().compare(b->description(), Qt::CaseInsensitive) < 0;
    });
    for (const Card* c : listed) {
        // The first card of a category inserts a null pointer through this reference, so the type
        // item is made once per category.
        QTreeWidgetItem*& typeItem = types[c->categoryId()];
        if (!typeItem) {
            typeItem = new QTreeWidgetItem(QStringList{c->categoryName()});
            typeItem->setIcon(0, QIcon(c->typeIconPath()));
            typeItem->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = new QTreeWidgetItem(typeItem, QStringList{c->description(), QString(), c->id()});
        item->setIcon(0, QIcon(c->iconPath()));
    }
    for (QTreeWidgetItem* item : types)
        m_cardTree->addTopLevelItem(item);
    m_cardTree->expandAll();
}

// Linear search: null with no cards or an empty id, and the first match wins if ids repeat.
const Card* KeyDialog::cardById(const QString& id) const
{
    if (!m_cards || id.isEmpty())
        return nullptr;
    for (const Card& c : *m_cards) {
        if (c.id() == id)
            return &c;
    }
    return nullptr;
}

void KeyDialog::cardTree_itemClicked(QTreeWidgetItem* item, int)
{
    if (!item || item->text(kIdColumn).isEmpty())
        return; // a type row
    const Card* card = cardById(item->text(kIdColumn));
    if (!card) {
        internalError(tr("Internal error while retrieving card"));
        return;
    }
    const QVector<const CardField*> fields = sharedKeyFields(*card);
    if (fields.isEmpty()) {
        internalError(tr("Internal error: no key in selected Card"));
        return;
    }
    m_selectedCardId = card->id();
    // Choosing another card drops the key of the previous one, so OK refuses until one of this
    // card's fields is clicked.
    m_selectedKey.fill(QChar(0));
    m_selectedKey.clear();
    // The field tree is made on the first card click and reused; unticking the check box deletes
    // it.
    if (!m_fieldTree) {
        m_fieldTree = new QTreeWidget(this);
        m_fieldTree->setObjectName(QStringLiteral("PasswordFieldTree"));
        m_fieldTree->setHeaderHidden(true);
        m_fieldTree->setColumnCount(3);
        m_fieldTree->setColumnHidden(kIdColumn, true);
        m_fieldTree->setMaximumHeight(90);
        m_fieldTree->header()->setStretchLastSection(false);
        m_fieldTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_keyLayout->addWidget(m_fieldTree);
        connect(m_fieldTree, &QTreeWidget::itemClicked, this, &KeyDialog::passwordFieldTree_itemClicked);
    }
    m_fieldTree->clear();
    for (const CardField* f : fields) {
        auto* fieldItem = new QTreeWidgetItem(QStringList{f->label(), QString(), QString::number(f->sequenceNumber())});
        // An empty shared-key field cannot give a key.
        if (f->content().isEmpty()) {
            // No flags means not enabled, so passwordFieldTree_itemClicked ignores a click on it.
            fieldItem->setFlags(Qt::NoItemFlags);
            fieldItem->setText(1, tr("(empty)"));
        }
        m_fieldTree->addTopLevelItem(fieldItem);
    }
}

void KeyDialog::passwordFieldTree_itemClicked(QTreeWidgetItem* item, int)
{
    // Empty fields are listed greyed out; a click on one does nothing.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // The card and field are found again, and their template and content are rechecked before the
    // content is kept.
    const Card* card = cardById(m_selectedCardId);
    if (!card) {
        internalError(tr("Internal error while retrieving card"));
        return;
    }
    bool ok = false;
    // A non-numeric id leaves ok false and the field null, which ends in the internal error.
    const int sequence = item->text(kIdColumn).toInt(&ok);
    const CardField* field = ok ? card->fieldBySequenceNumber(sequence) : nullptr;
    if (!field || field->templateId() != kSharedKeyTemplate) {
        internalError(tr("Internal error: not a shared key field"));
        return;
    }
    if (field->content().isEmpty()) {
        internalError(tr("Internal error: selected field does not contain a key"));
        return;
    }
    // Held until checkKey copies it on OK, or until a new tick or card click clears it.
    m_selectedKey = field->content();
}

bool KeyDialog::checkKey(const QString& noKeyText, bool* internal)
{
    *internal = false;
    // A ticked check box takes only the key chosen from a card, whatever is typed. *internal
    // becomes true only when the key box is missing.
    if (m_cardsCheck && m_cardsCheck->isChecked()) {
        if (m_selectedKey.isEmpty()) {
            message(tr("No key selected: unable to proceed"));
            return false;
        }
        m_acceptedKey = m_selectedKey;
        return true;
    }
    if (!m_keyEdit) {
        *internal = true;
        internalError(tr("Internal error: key box not found"));
        return false;
    }
    // The typed key is not trimmed: only a completely empty box is refused, and spaces stay part
    // of the key.
    if (m_keyEdit->text().isEmpty()) {
        message(noKeyText);
        return false;
    }
    m_acceptedKey = m_keyEdit->text();
    return true;
}

void KeyDialog::message(const QString& text)
{
    Prompter::instance()->message(this, windowTitle(), text);
}

void KeyDialog::internalError(const QString& text)
{
    // The message comes first, then the key is wiped and reject() makes exec() return Rejected.
    message(text);
    clearKey();
    reject();
}
