#include "mainwindow/cardform.h"

#include "cards/cardfield.h"
#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"
#include "codes/ui/otprow.h"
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

namespace {

const char* const kFieldId = "FieldID";
// The text a content widget was given; equal at save, the stored content is kept
// as it was (a longer imported text, a date in the other format).
const char* const kShownText = "shownText";
constexpr int kUrlTemplate = 3;
constexpr int kNoteTemplate = 6;
constexpr int kIbanTemplate = 12;
constexpr int kEmailTemplate = 14;
constexpr int kPasswordTemplate = 2;
constexpr int kSharedKeyTemplate = 34;
// On a wide window fields stretched across the whole area read badly; the form
// stops at this width and the rest of the area stays free.
constexpr int kMaxFormWidth = 860;

bool isMaskable(const CardField& f)
{
    return f.displayMode() == Hidden || f.displayMode() == Masked || f.displayMode() == Secret ||
           f.displayMode() == TailVisible;
}

// Keeps a text edit as tall as its text (with a floor of `minLines`).
void followTextHeight(QTextEdit* edit, int minLines)
{
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto fit = [edit, minLines] {
        const int docHeight = int(edit->document()->size().height());
        const int floor = edit->fontMetrics().lineSpacing() * minLines + 2 * int(edit->document()->documentMargin());
        edit->setFixedHeight(qMax(docHeight, floor) + 2 * edit->frameWidth());
    };
    QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, edit, fit);
    fit();
}

// Keeps a plain text edit as tall as its wrapped text, on every edit and resize.
class NameHeightFitter : public QObject
{
public:
    explicit NameHeightFitter(QPlainTextEdit* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this] { fit(); });
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int margin = 2 * int(m_edit->document()->documentMargin());
        // The viewport follows the edit only after this event; take the edit's own width.
        const int width = qMax(50, m_edit->width() - 2 * m_edit->frameWidth() - margin - 4);
        const QString text = m_edit->toPlainText().isEmpty() ? QStringLiteral("X") : m_edit->toPlainText();
        const int textHeight =
            m_edit->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
        const int h = textHeight + margin + 2 * m_edit->frameWidth() + 2;
        if (m_edit->height() != h)
            m_edit->setFixedHeight(h);
    }

    QPlainTextEdit* m_edit;
};

QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QString& icon, int fieldId)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    b->setProperty(kFieldId, fieldId);
    return b;
}

void dropLayoutItems(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Buttons of the old form may be the sender of the signal that rebuilds it:
            // take them out of the tree now, free them once control returns to the loop.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout* child = item->layout()) {
            dropLayoutItems(child);
        }
        delete item;
    }
}

} // namespace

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
        if (mode == NewMode)
            m_hasCurrent = false;
    } else {
        const Card copy = *card;
        m_current = copy;
        m_hasCurrent = true;
        m_mode = ViewMode;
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
    m_maskButton = nullptr;
    // The row clears its field when it goes, so it must go before its widgets do.
    delete m_otpRow;
    dropLayoutItems(m_headerLayout);
    dropLayoutItems(m_bodyLayout);
    dropLayoutItems(m_footerLayout);
}

void CardForm::rebuild()
{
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
    if (m_mode != ViewMode) {
        if (auto* name = findChild<QPlainTextEdit*>(QStringLiteral("CardName"))) {
            name->setFocus();
            name->moveCursor(QTextCursor::End);
        }
    }
}

void CardForm::buildHeader(const Card& card)
{
    const bool editable = m_mode != ViewMode;

    QWidget* icon;
    if (editable) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CardIconButton"));
        b->setToolTip(tr("Change icon"));
        b->setIcon(QIcon(card.iconPath()));
        b->setIconSize(QSize(48, 48));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, &CardForm::chooseIcon);
        icon = b;
    } else {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("cardIconLabel"));
        l->setPixmap(QIcon(card.iconPath()).pixmap(48, 48));
        l->setFixedSize(56, 56);
        l->setAlignment(Qt::AlignCenter);
        icon = l;
    }
    m_headerLayout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);

    auto* name = new QPlainTextEdit(this);
    name->setObjectName(QStringLiteral("CardName"));
    name->setPlaceholderText(tr("Please insert a Card name"));
    name->setTabChangesFocus(true);
    QFont f = name->font();
    f.setPointSizeF(f.pointSizeF() * 1.35);
    f.setBold(true);
    name->setFont(f);
    name->setPlainText(card.description());
    name->setReadOnly(!editable);
    name->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    name->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line, or as many as a long description wraps into.
    new NameHeightFitter(name);
    if (!editable) {
        name->setFrameShape(QFrame::NoFrame);
        name->viewport()->setAutoFillBackground(false);
    }
    connect(name, &QPlainTextEdit::textChanged, this, &CardForm::descriptionChanged);
    m_headerLayout->addWidget(name, 0, 1, 1, 2);

    auto* type = new QLabel(card.typeText().isEmpty() ? card.categoryName() : tr(qPrintable(card.typeText())), this);
    type->setObjectName(QStringLiteral("cardTypeLabel"));
    type->setStyleSheet(QStringLiteral("color: palette(mid);"));
    m_headerLayout->addWidget(type, 0, 3, Qt::AlignRight | Qt::AlignTop);

    auto* tagsLabel = new QLabel(tr("Tags:"), this);
    tagsLabel->setObjectName(QStringLiteral("tagsLabel"));
    m_headerLayout->addWidget(tagsLabel, 1, 1, Qt::AlignTop);
    auto* tags = new QPlainTextEdit(this);
    tags->setObjectName(QStringLiteral("TagsTextEdit"));
    // The hint is for typing; a read-only box of one line would show half of it.
    if (editable)
        tags->setPlaceholderText(
            tr("Add your tags here (alphanumerical chars only)\nValid separators: comma, semicolon"));
    tags->setTabChangesFocus(true);
    tags->setPlainText(editable ? card.tags() : card.tagList().join(QStringLiteral(", ")));
    tags->setReadOnly(!editable);
    const int lines = editable ? 2 : 1;
    tags->setFixedHeight(tags->fontMetrics().lineSpacing() * lines + 12);
    if (!editable) {
        tags->setFrameShape(QFrame::NoFrame);
        tags->viewport()->setAutoFillBackground(false);
        tags->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(tags, &QPlainTextEdit::textChanged, this, &CardForm::tagsChanged);
    m_headerLayout->addWidget(tags, 1, 2, 1, editable ? 1 : 2);
    if (editable) {
        auto* b = makeToolButton(this, QStringLiteral("TagsButton"), tr("Add existing tags"),
                                 QStringLiteral(":/Icons/icn_sys_tag.png"), -1);
        connect(b, &QToolButton::clicked, this, &CardForm::chooseTags);
        m_headerLayout->addWidget(b, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    }
    m_headerLayout->setColumnStretch(2, 1);
}

QWidget* CardForm::makeContentWidget(const CardField& field, bool editable)
{
    const int tmpl = field.templateId();
    const QString content = field.content();
    QWidget* w = nullptr;

    if (tmpl == kNoteTemplate) {
        auto* e = new QTextEdit(this);
        e->setAcceptRichText(false);
        e->setTabChangesFocus(true);
        e->setPlainText(content);
        e->setProperty(kShownText, e->toPlainText());
        e->setReadOnly(!editable);
        followTextHeight(e, editable ? 3 : 1);
        if (editable) {
            // Notes have no line limit of their own; keep them within the field's maximum.
            const int max = field.maxLength();
            connect(e, &QTextEdit::textChanged, e, [e, max] {
                if (e->toPlainText().size() > max) {
                    const QSignalBlocker block(e);
                    e->setPlainText(e->toPlainText().left(max));
                    e->moveCursor(QTextCursor::End);
                }
            });
        }
        w = e;
    } else if (field.fieldType() == Date && (editable || DateField::parse(content).isValid())) {
        auto* d = new DateField(this);
        d->setCalendarPopup(editable);
        if (!d->setStoredText(content))
            m_host->showTooltip(tr("Error: existing date not valid: it is kept unless you choose a date"), kTooltipMs);
        d->setReadOnly(!editable);
        if (!editable)
            d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = d;
    } else if (!editable && (tmpl == kUrlTemplate || tmpl == kEmailTemplate) && !isMaskable(field)) {
        auto* l = new QLabel(this);
        if (!content.isEmpty()) {
            const QString target =
                tmpl == kUrlTemplate ? FieldRules::urlLinkTarget(content) : FieldRules::emailLinkTarget(content);
            l->setTextFormat(Qt::RichText);
            l->setText(FieldRules::linkHtml(target, content));
            l->setTextInteractionFlags(Qt::TextBrowserInteraction);
            l->setOpenExternalLinks(true);
            l->setToolTip(target);
        }
        l->setMinimumHeight(QLineEdit().sizeHint().height());
        l->setIndent(4);
        w = l;
    } else {
        QLineEdit* e;
        if (editable && field.fieldType() == Numeric) {
            auto* digits = new DigitsEdit(this);
            digits->setDigits(field.maxLength());
            e = digits;
        } else {
            e = new QLineEdit(this);
            e->setMaxLength(field.maxLength());
        }
        e->setText(content);
        e->setProperty(kShownText, e->text());
        e->setReadOnly(!editable);
        if (editable && (tmpl == kUrlTemplate || tmpl == kEmailTemplate || tmpl == kIbanTemplate)) {
            const int id = field.sequenceNumber();
            connect(e, &QLineEdit::editingFinished, this, [this, id, tmpl] { validate(id, tmpl); });
        }
        // Digit fields keep their mask: hidden, every blank of it would show as a dot.
        if (editable && isMaskable(field) && field.fieldType() != Numeric)
            addRevealAction(e);
        w = e;
    }
    w->setObjectName(QStringLiteral("CardFieldContent"));
    w->setProperty(kFieldId, field.sequenceNumber());
    return w;
}

void CardForm::addRevealAction(QLineEdit* edit)
{
    // Hidden while editing too; the eye shows what was typed on demand.
    edit->setEchoMode(QLineEdit::Password);
    QAction* reveal = edit->addAction(QIcon(QStringLiteral(":/Icons/icn_sys_eye.png")), QLineEdit::TrailingPosition);
    reveal->setObjectName(QStringLiteral("RevealFieldAction"));
    reveal->setCheckable(true);
    reveal->setToolTip(tr("Show"));
    connect(reveal, &QAction::toggled, edit, [edit, reveal](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setIcon(
            QIcon(shown ? QStringLiteral(":/Icons/icn_sys_eye_off.png") : QStringLiteral(":/Icons/icn_sys_eye.png")));
        reveal->setToolTip(shown ? tr("Hide") : tr("Show"));
    });
}

void CardForm::buildBody(const Card& card)
{
    const bool editable = m_mode != ViewMode;
    int row = 0;
    for (const CardField& field : card.fields()) {
        const int id = field.sequenceNumber();
        QWidget* label;
        if (editable) {
            auto* e = new QLineEdit(field.label(), this);
            e->setMaxLength(FieldRules::kLabelEditMax);
            e->setFrame(false);
            e->setMaximumWidth(200);
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
            label = e;
        } else {
            auto* l = new QLabel(field.label(), this);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setMaximumWidth(200);
            label = l;
        }
        label->setObjectName(QStringLiteral("CardFieldLabel"));
        label->setProperty(kFieldId, id);
        m_bodyLayout->addWidget(label, row, 0, Qt::AlignTop);

        QWidget* content = makeContentWidget(field, editable);
        m_bodyLayout->addWidget(content, row, 1);

        auto* copy = makeToolButton(this, QStringLiteral("ClipboardFieldButton"), tr("Copy to clipboard"),
                                    QStringLiteral(":/Icons/icn_sys_clipboard.png"), id);
        connect(copy, &QToolButton::clicked, this, [this, id, copy] { copyField(id, copy); });
        m_bodyLayout->addWidget(copy, row, 2, Qt::AlignTop);

        if (editable) {
            const int tmpl = field.templateId();
            if (tmpl == kPasswordTemplate || tmpl == kSharedKeyTemplate) {
                auto* gen =
                    makeToolButton(this, QStringLiteral("GeneratePasswordButton"),
                                   tmpl == kSharedKeyTemplate ? tr("Generate shared key") : tr("Generate password"),
                                   QStringLiteral(":/Icons/icn_sys_newpassword.png"), id);
                connect(gen, &QToolButton::clicked, this, [this, id] { generateFor(id); });
                m_bodyLayout->addWidget(gen, row, 3, Qt::AlignTop);
            }
            auto* del = makeToolButton(this, QStringLiteral("DeleteFieldButton"), tr("Delete field"),
                                       QStringLiteral(":/Icons/icn_sys_cancel.png"), id);
            connect(del, &QToolButton::clicked, this, [this, id] { deleteField(id); });
            m_bodyLayout->addWidget(del, row, 4, Qt::AlignTop);
        }
        ++row;
    }
    if (row == 0) {
        auto* empty = new QLabel(
            editable ? tr("This card has no fields yet: use \"Add Field\".") : tr("This card has no fields."), this);
        empty->setObjectName(QStringLiteral("noFieldsLabel"));
        empty->setStyleSheet(QStringLiteral("color: palette(mid);"));
        m_bodyLayout->addWidget(empty, 0, 0, 1, 3);
        ++row;
    }
    if (!editable && card.isOtp())
        addOtpRow(card, row);
    m_bodyLayout->setColumnStretch(1, 1);
    m_bodyLayout->setColumnMinimumWidth(0, 110);
}

void CardForm::addOtpRow(const Card& card, int row)
{
    if (!m_host)
        return;
    auto* otp = new OtpRow(this);
    otp->setCard(card);
    otp->setContext(m_host->otpContext());
    CardFormHost* host = m_host;
    otp->setClipboardWriter([host](const QString& text) { host->copyToClipboard(text); });
    otp->setTooltip([host](const QString& text, int ms) { host->showTooltip(text, ms); });
    otp->setCounterStore([host](Card& stored) { return host->storeOtpCounter(stored); });
    otp->addToGrid(m_bodyLayout, row);
    connect(otp, &OtpRow::counterAdvanced, this, &CardForm::otpPasswordShown);
    m_otpRow = otp;
}

void CardForm::otpPasswordShown(const Card& card)
{
    if (m_mode != ViewMode || !m_hasCurrent || card.id() != m_current.id())
        return;
    // The row saved a moved counter before showing its password; edit and save
    // start from the current card, which must carry it.
    m_current = card;
    if (auto* updated = findChild<QLabel*>(QStringLiteral("cardLastUpdateLabel"))) {
        const QDateTime t = card.lastUpdate();
        updated->setText(tr("Last update ") +
                         (t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString()));
    }
}

void CardForm::buildFooter(const Card& card)
{
    auto button = [this](const QString& name, const QString& tip, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        m_footerLayout->addWidget(b);
        return b;
    };
    if (m_mode == ViewMode) {
        m_maskButton = button(QStringLiteral("FieldMaskUnmaskButton"), tr("Hide/Reveal masked fields"),
                              m_masked ? tr("Unmask data") : tr("Mask data"));
        bool anyMaskable = false;
        for (const CardField& f : card.fields())
            anyMaskable = anyMaskable || isMaskable(f);
        m_maskButton->setEnabled(anyMaskable);
        connect(m_maskButton, &QPushButton::clicked, this, &CardForm::toggleMask);
        connect(button(QStringLiteral("CardEditButton"), tr("Modify card"), tr("Edit card")), &QPushButton::clicked,
                this, &CardForm::editCard);
        connect(button(QStringLiteral("CardDeleteButton"), tr("Delete card"), tr("Delete card")), &QPushButton::clicked,
                this, &CardForm::deleteCard);
        m_footerLayout->addStretch(1);
        const QDateTime t = card.lastUpdate();
        auto* updated =
            new QLabel(tr("Last update ") +
                           (t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString()),
                       this);
        updated->setObjectName(QStringLiteral("cardLastUpdateLabel"));
        updated->setStyleSheet(QStringLiteral("color: palette(mid);"));
        m_footerLayout->addWidget(updated);
        return;
    }
    connect(button(QStringLiteral("AddFieldButton"), tr("Add field"), tr("Add Field")), &QPushButton::clicked, this,
            &CardForm::addField);
    m_footerLayout->addStretch(1);
    if (m_mode == NewMode) {
        auto* save = button(QStringLiteral("CardSaveButton"), tr("Save card"), tr("Save"));
        save->setDefault(true);
        connect(save, &QPushButton::clicked, this, &CardForm::saveCard);
    } else {
        connect(button(QStringLiteral("CardAbortButton"), tr("Discard changes (do not save)"), tr("Abort")),
                &QPushButton::clicked, this, &CardForm::abortEdit);
        auto* update = button(QStringLiteral("CardUpdateButton"), tr("Save updated card"), tr("Save"));
        update->setDefault(true);
        connect(update, &QPushButton::clicked, this, &CardForm::saveCard);
    }
}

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
    if (field && text.size() > field->maxLength())
        text.truncate(field->maxLength());
    return text;
}

void CardForm::readWidgetsInto(Card& card) const
{
    if (auto* name = findChild<QPlainTextEdit*>(QStringLiteral("CardName")))
        card.setDescription(name->toPlainText());
    if (auto* tags = findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit")))
        card.setTags(tags->toPlainText());
    const auto labels = findChildren<QLineEdit*>(QStringLiteral("CardFieldLabel"));
    for (const QLineEdit* l : labels) {
        if (CardField* f = card.fieldBySequenceNumber(l->property(kFieldId).toInt()))
            f->setLabel(l->text());
    }
    const auto contents = findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    for (const QWidget* w : contents) {
        if (CardField* f = card.fieldBySequenceNumber(w->property(kFieldId).toInt()))
            f->setContent(widgetText(w, f));
    }
}

bool CardForm::unsavedCard(Card* card) const
{
    if (m_mode == ViewMode || !card)
        return false;
    *card = m_temp;
    readWidgetsInto(*card);
    return true;
}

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
    if (description.trimmed().isEmpty())
        return fail(tr("You must assign a card description before saving"));
    if (m_host && m_host->descriptionTaken(description, card->categoryId(), card->id()))
        return fail(tr("Description already assigned to another card of the same type"));
    auto* tags = findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit"));
    if (!tags)
        return fail(tr("Internal error (can't find Tags field)"));

    const auto labels = findChildren<QWidget*>(QStringLiteral("CardFieldLabel"));
    const auto contents = findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    if (contents.size() != card->fieldCount() || labels.size() != card->fieldCount())
        return fail(tr("Internal error: %1 field widgets for %2 fields").arg(contents.size()).arg(card->fieldCount()));

    card->setDescription(description);
    card->setTags(normalizeTags(tags->toPlainText()));
    for (const QWidget* l : labels) {
        CardField* f = card->fieldBySequenceNumber(l->property(kFieldId).toInt());
        if (!f)
            return fail(tr("Internal error: no field found!"));
        if (auto* e = qobject_cast<const QLineEdit*>(l))
            f->setLabel(e->text());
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
    const int rc = isNew ? m_host->storeNewCard(card) : m_host->storeUpdatedCard(card);
    if (rc != 0)
        return rc;
    viewEditCard(&card, ViewMode);
    return 0;
}

void CardForm::saveCard()
{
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
    const int pos = m_temp.fieldPosition(fieldId);
    if (pos < 0) {
        message(tr("Internal error: no field found!"));
        return;
    }
    m_temp.removeField(pos);
    rebuild();
}

void CardForm::toggleMask()
{
    if (!m_maskButton) {
        message(tr("Internal error: Mask/Unmask button not found"));
        return;
    }
    m_masked = !m_masked;
    m_maskButton->setText(m_masked ? tr("Unmask data") : tr("Mask data"));
    applyMask();
}

void CardForm::applyMask()
{
    for (const CardField& f : m_current.fields()) {
        if (!isMaskable(f))
            continue;
        QWidget* w = contentWidget(f.sequenceNumber());
        if (!w) {
            message(tr("Internal error looking for maskable field"));
            return;
        }
        QString text = f.content();
        // An empty secret shows empty: stars would claim there is one.
        if (m_masked && !text.isEmpty())
            f.maskText(text);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setPlainText(text);
    }
}

void CardForm::copyField(int fieldId, QWidget* button)
{
    QString text;
    if (m_mode == ViewMode) {
        const CardField* f = m_current.fieldBySequenceNumber(fieldId);
        if (!f) {
            message(tr("Internal error: no field found!"));
            return;
        }
        text = f->content(); // never the masked text
    } else {
        const CardField* f = m_temp.fieldBySequenceNumber(fieldId);
        const QWidget* w = contentWidget(fieldId);
        if (!f || !w) {
            message(tr("Internal error: no field found!"));
            return;
        }
        if (auto* d = qobject_cast<const DateField*>(w))
            text = d->shownText();
        else
            text = widgetText(w, nullptr);
    }
    m_host->copyToClipboard(text);
    // Where the user looks: at the button just pressed.
    if (button && button->isVisible())
        QToolTip::showText(button->mapToGlobal(QPoint(button->width() / 2, button->height())),
                           tr("Copied to clipboard"), button, QRect(), kTooltipMs);
    else
        m_host->showTooltip(tr("Copied to clipboard"), kTooltipMs);
}

void CardForm::generateFor(int fieldId)
{
    const CardField* f = m_temp.fieldBySequenceNumber(fieldId);
    auto* edit = qobject_cast<QLineEdit*>(contentWidget(fieldId));
    if (!f || !edit) {
        message(tr("Internal error: no field found!"));
        return;
    }
    if (!m_generator) {
        message(tr("This feature is not available yet"));
        return;
    }
    const bool sharedKey = f->templateId() == kSharedKeyTemplate;
    if (!edit->text().isEmpty()) {
        const bool yes = sharedKey ? Prompter::instance()->ask(window(), tr("Overwrite shared key"),
                                                               tr("Overwrite existing shared key?"), false)
                                   : Prompter::instance()->ask(window(), tr("Overwrite password"),
                                                               tr("Overwrite existing password?"), false);
        if (!yes)
            return;
    }
    const QString generated = m_generator(window());
    if (!generated.isEmpty())
        edit->setText(generated.left(f->maxLength()));
}

void CardForm::validate(int fieldId, int templateId)
{
    auto* edit = qobject_cast<QLineEdit*>(contentWidget(fieldId));
    if (!edit) {
        message(templateId == kEmailTemplate  ? tr("Internal error: unable to find email field")
                : templateId == kIbanTemplate ? tr("Internal error: unable to find IBAN field")
                                              : tr("Internal error: unable to find URL field"));
        return;
    }
    const QString value = edit->text();
    bool valid = true;
    QString warning;
    if (templateId == kEmailTemplate) {
        valid = FieldRules::isValidEmail(value);
        warning = tr("Warning: email is not valid");
    } else if (templateId == kIbanTemplate) {
        valid = FieldRules::isValidIban(value);
        warning = tr("Warning: IBAN is not valid");
    } else {
        valid = FieldRules::isValidUrl(value);
        warning = tr("Warning: URL is not valid");
    }
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, valid ? QColor(Qt::white) : QColor(255, 170, 170));
    edit->setPalette(p);
    edit->setToolTip(valid ? QString() : warning);
    edit->setProperty("invalid", !valid);
    if (!valid)
        m_host->showStatusMessage(warning);
}

void CardForm::chooseTags()
{
    auto* tags = findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit"));
    if (!tags || !m_host)
        return;
    TagsDialog dialog(m_host->existingTags(), window());
    dialog.selectTags(normalizeTags(tags->toPlainText()).split(QLatin1Char(','), Qt::SkipEmptyParts));
    if (dialog.exec() != QDialog::Accepted)
        return;
    tags->setPlainText(dialog.selectedTagsText());
}

void CardForm::chooseIcon()
{
    if (m_mode == ViewMode)
        return;
    const CardType* type = CardType::byId(m_temp.categoryId());
    IconDialog dialog(type ? type->iconName() : QString(), window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedIconName().isEmpty())
        return;
    m_temp.setIconName(dialog.selectedIconName());
    if (auto* b = findChild<QToolButton*>(QStringLiteral("CardIconButton")))
        b->setIcon(QIcon(m_temp.iconPath()));
}

void CardForm::descriptionChanged()
{
    auto* name = qobject_cast<QPlainTextEdit*>(sender());
    if (!name || m_inTextFix || name->isReadOnly())
        return;
    bool cut = false;
    const QString text = FieldRules::cutDescription(name->toPlainText(), &cut);
    if (!cut)
        return;
    m_inTextFix = true;
    name->setPlainText(text);
    name->moveCursor(QTextCursor::End);
    m_inTextFix = false;
    m_host->showTooltip(tr("Card description is too long"), kTooltipMs);
}

void CardForm::tagsChanged()
{
    auto* tags = qobject_cast<QPlainTextEdit*>(sender());
    if (!tags || m_inTextFix || tags->isReadOnly())
        return;
    const QString text = tags->toPlainText();
    if (FieldRules::tagsTextAllowed(text))
        return;
    // Drop only the refused characters, wherever they were typed or pasted.
    QString kept;
    for (const QChar c : text) {
        if (FieldRules::tagsTextAllowed(QString(c)))
            kept += c;
    }
    m_inTextFix = true;
    tags->setPlainText(kept);
    tags->moveCursor(QTextCursor::End);
    m_inTextFix = false;
    m_host->showTooltip(tr("Non-alphanumeric chars not allowed"), kTooltipMs);
}
