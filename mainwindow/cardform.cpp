/*
 * Drives the card form through view, new and edit modes. viewEditCard copies the card into
 * m_current (view) or m_temp (new, edit), and rebuild empties the three sub-layouts and rebuilds
 * them from shownCard(). Widgets are found again by object name (CardName, TagsTextEdit,
 * CardFieldLabel, CardFieldContent) and their kFieldId property, which readWidgetsInto and
 * fillCardFromGUI use to write them back into a card. Saving runs saveCard, commit, fillTempCard,
 * fillCardFromGUI, then the host's store call, then view mode; adding or deleting a field first
 * reads the widgets into m_temp so the rebuild keeps what was typed.
 */
#include "mainwindow/cardform.h"

#include "cards/cardfield.h"
#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"
#include "codes/ui/otprow.h"
#include "mainwindow/cardform_p.h"
#include "mainwindow/datefield.h"
#include "mainwindow/digitsedit.h"
#include "mainwindow/fielddialog.h"
#include "mainwindow/fieldrules.h"
#include "mainwindow/icondialog.h"
#include "mainwindow/tagsdialog.h"
#include "ui/prompter.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace cardform_p;

// The header line is added straight to the main layout, not to a sub-layout, so clearLayouts never
// drops it and the findChild calls in clearCard and rebuild can rely on it; it stays hidden until
// a card is built.
CardForm::CardForm(CardFormHost* host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("CardScrollViewport"));
    setMaximumWidth(kMaxFormWidth);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("CardMainLayout"));
    m_mainLayout->setContentsMargins(16, 14, 16, 12);
    m_mainLayout->setSpacing(10);
    m_headerLayout = new QGridLayout;
    m_headerLayout->setObjectName(QStringLiteral("CardHeaderLayout"));
    m_headerLayout->setHorizontalSpacing(10);
    m_bodyLayout = new QGridLayout;
    m_bodyLayout->setObjectName(QStringLiteral("CardBodyLayout"));
    m_bodyLayout->setHorizontalSpacing(8);
    m_bodyLayout->setVerticalSpacing(6);
    m_footerLayout = new QHBoxLayout;
    m_footerLayout->setObjectName(QStringLiteral("CardFooterLayout"));
    m_mainLayout->addLayout(m_headerLayout);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("cardHeaderLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_mainLayout->addWidget(line);
    m_mainLayout->addLayout(m_bodyLayout);
    m_mainLayout->addStretch(1);
    m_mainLayout->addLayout(m_footerLayout);
    line->hide();
}

void CardForm::message(const QString& text)
{
    Prompter::instance()->message(window(), tr("KIVO"), text);
}

void CardForm::viewEditCard(const Card* card, int mode)
{
    if (!card) {
        message(tr("Internal error: NULL card passed to viewEditCard"));
        return;
    }
    if (mode == NewMode || mode == EditMode) {
        const Card copy = *card; // card may point at m_temp or m_current
        m_temp = copy;
        m_mode = mode;
        // Edit mode keeps m_hasCurrent so abortEdit can go back to m_current; a new card has no
        // current one.
        if (mode == NewMode)
            m_hasCurrent = false;
    } else {
        const Card copy = *card;
        m_current = copy;
        m_hasCurrent = true;
        m_mode = ViewMode;
        // Every switch to view mode starts with secrets masked again.
        m_masked = true;
    }
    rebuild();
}

void CardForm::clearCard(const QString& hint)
{
    m_hasCurrent = false;
    m_mode = ViewMode;
    m_current = Card();
    m_temp = Card();
    clearLayouts();
    // The hint replaces the whole form body and is spread over all columns of the body grid.
    findChild<QFrame*>(QStringLiteral("cardHeaderLine"))->hide();
    // An empty area reads as broken; say what to do instead.
    auto* label = new QLabel(
        hint.isEmpty() ? tr("No card selected.\nChoose a category on the left, then \"New Card\" to add one.") : hint);
    label->setObjectName(QStringLiteral("emptyCardHint"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setEnabled(false);
    m_bodyLayout->addWidget(label, 0, 0, 1, -1);
}

void CardForm::clearLayouts()
{
    // The mask button is freed along with the layout items, so its pointer is reset here rather
    // than left dangling.
    m_maskButton = nullptr;
    // The row clears its field when it goes, so it must go before its widgets do.
    delete m_otpRow;
    dropLayoutItems(m_headerLayout);
    dropLayoutItems(m_bodyLayout);
    dropLayoutItems(m_footerLayout);
}

void CardForm::rebuild()
{
    // Updates stay off while the layouts are empty and being refilled, so the half-built form is
    // never painted.
    setUpdatesEnabled(false);
    clearLayouts();
    const Card& card = shownCard();
    buildHeader(card);
    buildBody(card);
    buildFooter(card);
    findChild<QFrame*>(QStringLiteral("cardHeaderLine"))->show();
    if (m_mode == ViewMode)
        applyMask();
    setUpdatesEnabled(true);
    // In new and edit mode the description gets focus with the cursor at its end, ready for
    // typing.
    if (m_mode != ViewMode) {
        if (auto* name = findChild<QPlainTextEdit*>(QStringLiteral("CardName"))) {
            name->setFocus();
            name->moveCursor(QTextCursor::End);
        }
    }
}

// Linear search over all content widgets; the first one with a matching field id wins, and nullptr
// means the field has no row.
QWidget* CardForm::contentWidget(int fieldId) const
{
    const auto widgets = findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    for (QWidget* w : widgets) {
        if (w->property(kFieldId).toInt() == fieldId)
            return w;
    }
    return nullptr;
}

QString CardForm::widgetText(const QWidget* w, const CardField* field) const
{
    QString text;
    // A date field is tested first and gives its stored text as is; the shown-text and length
    // rules below do not apply to it.
    if (auto* d = qobject_cast<const DateField*>(w))
        return d->storedText();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    else if (auto* t = qobject_cast<const QTextEdit*>(w))
        text = t->toPlainText();
    else if (field)
        return field->content(); // a link label shows the stored text
    // Untouched: what is stored stays as it is, byte for byte.
    if (field && w->property(kShownText).isValid() && text == w->property(kShownText).toString())
        return field->content();
    // Typed text is cut to the field's maximum; with a limit of 10, 12 typed characters keep the
    // first 10. An untouched text returned above skips this cut, so a longer stored content
    // survives.
    if (field && text.size() > field->maxLength())
        text.truncate(field->maxLength());
    return text;
}

QString CardForm::labelText(const QLineEdit* edit, const CardField& field)
{
    // A translated template label left as shown keeps the stored one.
    const QVariant shown = edit->property(kShownText);
    if (shown.isValid() && edit->text() == shown.toString())
        return field.label();
    return edit->text();
}

// Labels and contents whose field id matches no field are skipped silently, and tags are taken as
// typed, unlike fillCardFromGUI, which normalizes them.
void CardForm::readWidgetsInto(Card& card) const
{
    if (auto* name = findChild<QPlainTextEdit*>(QStringLiteral("CardName")))
        card.setDescription(name->toPlainText());
    if (auto* tags = findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit")))
        card.setTags(tags->toPlainText());
    const auto labels = findChildren<QLineEdit*>(QStringLiteral("CardFieldLabel"));
    for (const QLineEdit* l : labels) {
        if (CardField* f = card.fieldBySequenceNumber(l->property(kFieldId).toInt()))
            f->setLabel(labelText(l, *f));
    }
    const auto contents = findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    for (const QWidget* w : contents) {
        if (CardField* f = card.fieldBySequenceNumber(w->property(kFieldId).toInt()))
            f->setContent(widgetText(w, f));
    }
}

// m_temp itself is not changed: the widgets are read into a copy of it in *card.
bool CardForm::unsavedCard(Card* card) const
{
    if (m_mode == ViewMode || !card)
        return false;
    *card = m_temp;
    readWidgetsInto(*card);
    return true;
}

// Returns 1 at the first failure. A missing field can be found after the description, tags and
// earlier fields were written, so card may come back partly filled; fillTempCard passes a copy for
// this reason.
int CardForm::fillCardFromGUI(Card* card, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return 1;
    };
    if (!card)
        return fail(tr("Internal error: NULL card in fillCardFromGUI"));
    auto* name = findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    if (!name)
        return fail(tr("Internal error (can't find CardName field)"));
    const QString description = FieldRules::cutDescription(name->toPlainText());
    // The description is cut by the field rules first, then rejected if nothing but whitespace is
    // left.
    if (description.trimmed().isEmpty())
        return fail(tr("You must assign a card description before saving"));
    // The uniqueness check is per category and excludes the card's own id, so saving an edited
    // card under its old description passes.
    if (m_host && m_host->descriptionTaken(description, card->categoryId(), card->id()))
        return fail(tr("Description already assigned to another card of the same type"));
    auto* tags = findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit"));
    if (!tags)
        return fail(tr("Internal error (can't find Tags field)"));

    const auto labels = findChildren<QWidget*>(QStringLiteral("CardFieldLabel"));
    const auto contents = findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    // Each field must have exactly one label widget and one content widget; any other count means
    // the form and the card have drifted apart.
    if (contents.size() != card->fieldCount() || labels.size() != card->fieldCount())
        return fail(tr("Internal error: %1 field widgets for %2 fields").arg(contents.size()).arg(card->fieldCount()));

    card->setDescription(description);
    card->setTags(normalizeTags(tags->toPlainText()));
    for (const QWidget* l : labels) {
        CardField* f = card->fieldBySequenceNumber(l->property(kFieldId).toInt());
        if (!f)
            return fail(tr("Internal error: no field found!"));
        if (auto* e = qobject_cast<const QLineEdit*>(l))
            f->setLabel(labelText(e, *f));
    }
    for (const QWidget* w : contents) {
        CardField* f = card->fieldBySequenceNumber(w->property(kFieldId).toInt());
        if (!f)
            return fail(tr("Internal error: no field found!"));
        f->setContent(widgetText(w, f));
    }
    return 0;
}

int CardForm::fillTempCard()
{
    if (m_mode == ViewMode) {
        message(tr("Internal error: mpTempCard is NULL in fillTempCard"));
        return 1;
    }
    // Filling a copy leaves m_temp unchanged when a check fails, so the user can correct the form
    // and try again.
    Card filled = m_temp;
    QString error;
    if (fillCardFromGUI(&filled, &error) != 0) {
        message(error.isEmpty() ? tr("Internal error from fillCardFromGUI") : error);
        return 1;
    }
    m_temp = filled;
    return 0;
}

int CardForm::commit()
{
    if (m_mode == ViewMode || !m_host)
        return 1;
    if (fillTempCard() != 0)
        return 1;
    Card card = m_temp;
    const bool isNew = m_mode == NewMode;
    // The host gets the card by reference and may change it, for example by giving it an id; that
    // stored copy is what the form then views.
    const int rc = isNew ? m_host->storeNewCard(card) : m_host->storeUpdatedCard(card);
    if (rc != 0)
        return rc;
    viewEditCard(&card, ViewMode);
    return 0;
}

void CardForm::saveCard()
{
    // The mode is read before commit, which switches the form to view mode; the id comes from
    // m_current, which commit has just set to the stored card.
    const bool isNew = m_mode == NewMode;
    if (commit() == 0)
        emit cardCommitted(m_current.id(), isNew);
}

void CardForm::editCard()
{
    if (m_mode != ViewMode || !m_hasCurrent)
        return;
    viewEditCard(&m_current, EditMode);
}

void CardForm::abortEdit()
{
    // An edit with no current card, or any view mode, leaves the form as it is.
    if (m_mode == EditMode && m_hasCurrent) {
        viewEditCard(&m_current, ViewMode);
    } else if (m_mode == NewMode) {
        clearCard();
        emit newCardAbandoned();
    }
}

void CardForm::deleteCard()
{
    if (m_mode != ViewMode || !m_hasCurrent || !m_host)
        return;
    if (!Prompter::instance()->ask(window(), tr("Delete card"),
                                   tr("Delete the card \"%1\"?").arg(m_current.description()), false))
        return;
    Card card = m_current;
    // If the host fails, the form keeps showing the card and no signal is sent.
    if (m_host->removeCard(card) != 0)
        return;
    const QString id = card.id();
    clearCard();
    emit cardDeleted(id);
}

void CardForm::addField()
{
    if (m_mode == ViewMode)
        return;
    FieldDialog dialog(window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The widgets are read into m_temp before the field is appended, so the rebuild keeps what was
    // typed in the other rows.
    readWidgetsInto(m_temp);
    m_temp.appendField(CardField::fromTemplate(dialog.templateId(), dialog.label(), true));
    rebuild();
}

void CardForm::deleteField(int fieldId)
{
    if (m_mode == ViewMode)
        return;
    if (!Prompter::instance()->ask(window(), tr("Delete field"), tr("Are you sure?"), false))
        return;
    // Keep what was typed into the other rows across the rebuild.
    readWidgetsInto(m_temp);
    // The lookup comes after the widgets were read, so even on this error m_temp already holds the
    // typed text.
    const int pos = m_temp.fieldPosition(fieldId);
    if (pos < 0) {
        message(tr("Internal error: no field found!"));
        return;
    }
    m_temp.removeField(pos);
    rebuild();
}
