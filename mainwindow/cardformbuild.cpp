// The card form's widgets: header, one row per field, the OTP row and the footer.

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
#include "ui/accessiblefields.h"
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

void CardForm::buildHeader(const Card& card)
{
    const bool editable = m_mode != ViewMode;

    QWidget* icon;
    // In edit modes the icon is a button that opens chooseIcon. In view mode it is a plain label
    // with the same 48-pixel picture, centred in a fixed 56×56 box, which leaves 4 pixels on each
    // side.
    if (editable) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CardIconButton"));
        b->setToolTip(tr("Change icon"));
        AccessibleFields::describe(b, tr("Change icon"), tr("Chooses the picture the card is listed with"));
        b->setIcon(QIcon(card.iconPath()));
        b->setIconSize(QSize(48, 48));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, &CardForm::chooseIcon);
        // The icon takes row 0, column 0 and spans two rows, so it sits beside both the name and
        // the tags row.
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
    AccessibleFields::describe(name, tr("Card description"), tr("The name the card is listed under"));
    name->setPlaceholderText(tr("Please insert a Card name"));
    // Tab moves focus to the next widget instead of typing a tab character into the name, here and
    // in the tags box.
    name->setTabChangesFocus(true);
    QFont f = name->font();
    // The name is drawn 1.35 times the default size and bold: a 10 pt font becomes 13.5 pt.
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
    // This is connected in every mode, but descriptionChanged returns at once for a read-only box,
    // so view mode never trims the text.
    connect(name, &QPlainTextEdit::textChanged, this, &CardForm::descriptionChanged);
    // The name spans columns 1 and 2, and the type label takes column 3 of the same row.
    m_headerLayout->addWidget(name, 0, 1, 1, 2);

    // With no type text the category name is shown. Otherwise the type text goes through tr at run
    // time, so it is translated only when the translation catalog holds exactly that string.
    auto* type = new QLabel(card.typeText().isEmpty() ? card.categoryName() : tr(qPrintable(card.typeText())), this);
    type->setObjectName(QStringLiteral("cardTypeLabel"));
    // The colour comes from the current palette's mid role through the style sheet, so it follows
    // the palette in use.
    type->setStyleSheet(QStringLiteral("color: palette(mid);"));
    m_headerLayout->addWidget(type, 0, 3, Qt::AlignRight | Qt::AlignTop);

    auto* tagsLabel = new QLabel(tr("Tags:"), this);
    tagsLabel->setObjectName(QStringLiteral("tagsLabel"));
    m_headerLayout->addWidget(tagsLabel, 1, 1, Qt::AlignTop);
    auto* tags = new QPlainTextEdit(this);
    tags->setObjectName(QStringLiteral("TagsTextEdit"));
    AccessibleFields::describe(tags, tr("Tags"), tr("Words that group cards, separated by commas"));
    // The hint is for typing; a read-only box of one line would show half of it.
    if (editable)
        tags->setPlaceholderText(
            tr("Add your tags here (alphanumerical chars only)\nValid separators: comma, semicolon"));
    tags->setTabChangesFocus(true);
    // When editing, the box holds the stored tags text as it is. In view mode it shows tagList
    // joined with a comma and a space.
    tags->setPlainText(editable ? card.tags() : card.tagList().join(QStringLiteral(", ")));
    tags->setReadOnly(!editable);
    const int lines = editable ? 2 : 1;
    // The height is the line spacing times the line count plus 12. With a line spacing of 16 px,
    // the editable box gets 16×2+12 = 44 px and the view box gets 28 px.
    tags->setFixedHeight(tags->fontMetrics().lineSpacing() * lines + 12);
    if (!editable) {
        tags->setFrameShape(QFrame::NoFrame);
        tags->viewport()->setAutoFillBackground(false);
        tags->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(tags, &QPlainTextEdit::textChanged, this, &CardForm::tagsChanged);
    // In view mode the tags box also spans column 3, because no tags button is placed there.
    m_headerLayout->addWidget(tags, 1, 2, 1, editable ? 1 : 2);
    if (editable) {
        auto* b = makeToolButton(this, QStringLiteral("TagsButton"), tr("Add existing tags"),
                                 QStringLiteral(":/Icons/icn_sys_tag.png"), -1);
        AccessibleFields::describe(b, tr("Add existing tags"), tr("Picks tags already used by other cards"));
        connect(b, &QToolButton::clicked, this, &CardForm::chooseTags);
        m_headerLayout->addWidget(b, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    }
    // Only column 2 takes spare width, so the name and tags stretch while the icon, the type label
    // and the tags button keep their size.
    m_headerLayout->setColumnStretch(2, 1);
}

// Picks the field's widget by checking, in order: the note template gets a QTextEdit; a Date field
// gets a DateField when editing or when the stored text parses; a view-mode URL or email that is
// not maskable gets a link label; anything else gets a line edit. Every widget is then given the
// field's sequence number and an accessible description, and it is returned with the form as its
// parent.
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
        // kShownText records the text as the widget holds it after setPlainText, not the raw
        // stored content.
        e->setProperty(kShownText, e->toPlainText());
        e->setReadOnly(!editable);
        followTextHeight(e, editable ? 3 : 1);
        if (editable) {
            // Notes have no line limit of their own; keep them within the field's maximum.
            const int max = field.maxLength();
            // The handler keeps only the first max characters; with max 10, a paste that makes 14
            // characters is cut back to 10. The QSignalBlocker stops this setPlainText from
            // emitting textChanged again and re-entering the handler. The cursor is moved to the
            // end because setPlainText resets it.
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
        // A failed parse only raises the tooltip; the DateField is still used, and the stored text
        // stays unless a date is picked.
        if (!d->setStoredText(content))
            m_host->showTooltip(tr("Error: existing date not valid: it is kept unless you choose a date"), kTooltipMs);
        d->setReadOnly(!editable);
        if (!editable)
            d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        w = d;
    } else if (!editable && (tmpl == kUrlTemplate || tmpl == kEmailTemplate) && !isMaskable(field)) {
        auto* l = new QLabel(this);
        // Empty content leaves an empty label with no link and no tooltip.
        if (!content.isEmpty()) {
            const QString target =
                tmpl == kUrlTemplate ? FieldRules::urlLinkTarget(content) : FieldRules::emailLinkTarget(content);
            l->setTextFormat(Qt::RichText);
            l->setText(FieldRules::linkHtml(target, content));
            l->setTextInteractionFlags(Qt::TextBrowserInteraction);
            l->setOpenExternalLinks(true);
            l->setToolTip(target);
        }
        // The minimum height comes from a temporary QLineEdit's size hint, so link rows are as
        // tall as line-edit rows. The temporary widget is destroyed at the end of the statement.
        l->setMinimumHeight(QLineEdit().sizeHint().height());
        l->setIndent(4);
        w = l;
    } else {
        QLineEdit* e;
        // DigitsEdit is used only when editing, and it takes maxLength as its digit count; in view
        // mode numeric fields use a plain QLineEdit.
        if (editable && field.fieldType() == Numeric) {
            auto* digits = new DigitsEdit(this);
            digits->setDigits(field.maxLength());
            e = digits;
        } else {
            e = new QLineEdit(this);
            e->setMaxLength(field.maxLength());
        }
        // Before the text goes in: from then on it is read as "hidden", never as the secret.
        if (isMaskable(field))
            AccessibleFields::markSecret(e);
        // QLineEdit cuts the text to the maximum length already set, so kShownText holds the
        // possibly shortened text.
        e->setText(content);
        e->setProperty(kShownText, e->text());
        e->setReadOnly(!editable);
        // Editable URL, email and IBAN fields are checked when editing finishes. The slot captures
        // the id and template by value.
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
    // The sequence number set here is the same id the row's buttons pass to copyField,
    // generateFor, deleteField and validate.
    w->setProperty(kFieldId, field.sequenceNumber());
    const QString label = FieldTemplate::displayLabel(field.label(), field.userDefined());
    // Only line edits get the secret description; a maskable note in a QTextEdit gets the generic
    // field description.
    if (qobject_cast<QLineEdit*>(w) && isMaskable(field)) {
        AccessibleFields::describe(w, label,
                                   editable ? tr("Secret: typed behind dots, the eye shows it")
                                            : tr("Secret: masked until \"Unmask data\""));
    } else {
        AccessibleFields::describe(w, label, tr("Field of the card"));
    }
    return w;
}

// Puts the line edit in Password echo mode and adds a checkable eye action at its trailing end.
// The action starts unchecked, so the text starts hidden. Toggling it switches the echo mode,
// icon, text and tooltip together. The connection's context is the edit, so the connection ends
// when the edit is destroyed.
void CardForm::addRevealAction(QLineEdit* edit)
{
    // Hidden while editing too; the eye shows what was typed on demand.
    edit->setEchoMode(QLineEdit::Password);
    QAction* reveal = edit->addAction(QIcon(QStringLiteral(":/Icons/icn_sys_eye.png")), QLineEdit::TrailingPosition);
    reveal->setObjectName(QStringLiteral("RevealFieldAction"));
    reveal->setCheckable(true);
    reveal->setText(tr("Show"));
    reveal->setToolTip(tr("Show"));
    connect(reveal, &QAction::toggled, edit, [edit, reveal](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        reveal->setIcon(
            QIcon(shown ? QStringLiteral(":/Icons/icn_sys_eye_off.png") : QStringLiteral(":/Icons/icn_sys_eye.png")));
        reveal->setText(shown ? tr("Hide") : tr("Show"));
        reveal->setToolTip(shown ? tr("Hide") : tr("Show"));
    });
}

// Adds one grid row per field, in the order of card.fields(): label in column 0, content in 1,
// copy button in 2. In edit modes, password and shared-key fields also get a generate button in 3,
// and every field gets a delete button in 4. row counts the rows used, so the empty-card notice
// and the OTP row land below the fields.
void CardForm::buildBody(const Card& card)
{
    const bool editable = m_mode != ViewMode;
    int row = 0;
    for (const CardField& field : card.fields()) {
        const int id = field.sequenceNumber();
        QWidget* label;
        const QString shownLabel = FieldTemplate::displayLabel(field.label(), field.userDefined());
        if (editable) {
            auto* e = new QLineEdit(shownLabel, this);
            // An untouched template label stays stored in English.
            e->setProperty(kShownText, shownLabel);
            // The row number is shown 1-based, so the first field is announced as "Label of field
            // 1".
            AccessibleFields::describe(e, tr("Label of field %1").arg(row + 1), tr("The name shown before the field"));
            e->setMaxLength(FieldRules::kLabelEditMax);
            e->setFrame(false);
            e->setMaximumWidth(200);
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
            label = e;
        } else {
            auto* l = new QLabel(shownLabel, this);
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
        AccessibleFields::describe(copy, tr("Copy %1").arg(shownLabel), tr("Copy to clipboard"));
        // The button pointer is captured so that copyField can place its tooltip under that
        // button.
        connect(copy, &QToolButton::clicked, this, [this, id, copy] { copyField(id, copy); });
        m_bodyLayout->addWidget(copy, row, 2, Qt::AlignTop);

        if (editable) {
            const int tmpl = field.templateId();
            if (tmpl == kPasswordTemplate || tmpl == kSharedKeyTemplate) {
                auto* gen =
                    makeToolButton(this, QStringLiteral("GeneratePasswordButton"),
                                   tmpl == kSharedKeyTemplate ? tr("Generate shared key") : tr("Generate password"),
                                   QStringLiteral(":/Icons/icn_sys_newpassword.png"), id);
                AccessibleFields::describe(gen, gen->toolTip(), tr("Replaces the field with a new random one"));
                connect(gen, &QToolButton::clicked, this, [this, id] { generateFor(id); });
                m_bodyLayout->addWidget(gen, row, 3, Qt::AlignTop);
            }
            auto* del = makeToolButton(this, QStringLiteral("DeleteFieldButton"), tr("Delete field"),
                                       QStringLiteral(":/Icons/icn_sys_cancel.png"), id);
            AccessibleFields::describe(del, tr("Delete %1").arg(shownLabel), tr("Delete field"));
            connect(del, &QToolButton::clicked, this, [this, id] { deleteField(id); });
            m_bodyLayout->addWidget(del, row, 4, Qt::AlignTop);
        }
        ++row;
    }
    // With no fields, a notice fills row 0 across columns 0 to 2, and row moves to 1 so that an
    // OTP row goes under it.
    if (row == 0) {
        auto* empty = new QLabel(
            editable ? tr("This card has no fields yet: use \"Add Field\".") : tr("This card has no fields."), this);
        empty->setObjectName(QStringLiteral("noFieldsLabel"));
        empty->setStyleSheet(QStringLiteral("color: palette(mid);"));
        m_bodyLayout->addWidget(empty, 0, 0, 1, 3);
        ++row;
    }
    // The OTP row is added only in view mode and only for OTP cards.
    if (!editable && card.isOtp())
        addOtpRow(card, row);
    m_bodyLayout->setColumnStretch(1, 1);
    // The content column takes all spare width, and the label column is kept at least 110 px wide.
    m_bodyLayout->setColumnMinimumWidth(0, 110);
}

// Without a host nothing is added, since every callback of the row writes through it. The lambdas
// capture the host pointer itself rather than this. m_otpRow keeps the row, and counterAdvanced is
// routed to otpPasswordShown.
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
    // Ignored unless the form is in view mode with a current card whose id matches the card sent.
    if (m_mode != ViewMode || !m_hasCurrent || card.id() != m_current.id())
        return;
    // The row saved a moved counter before showing its password; edit and save
    // start from the current card, which must carry it.
    m_current = card;
    // The label is found by the object name buildFooter gives it; when no such label exists, only
    // m_current is updated.
    if (auto* updated = findChild<QLabel*>(QStringLiteral("cardLastUpdateLabel"))) {
        const QDateTime t = card.lastUpdate();
        updated->setText(tr("Last update ") +
                         (t.isValid() ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString()));
    }
}

// In view mode the footer holds the mask, edit and delete buttons, a stretch, then the last-update
// label. In edit modes it holds Add Field, a stretch, then Save in NewMode, or Abort and Save
// otherwise. The helper adds buttons left to right in creation order and turns off autoDefault.
// Only the Save button is made the default, so Enter saves and never presses another focused
// button.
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
        // The mask button is enabled only when at least one field is maskable. Its first text
        // follows the current m_masked.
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
        // Longer in other languages: it wraps before it widens the form past the window.
        updated->setWordWrap(true);
        updated->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_footerLayout->addWidget(updated);
        // View mode stops here, so none of the edit buttons below are added.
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
