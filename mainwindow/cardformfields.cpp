// What the card form's rows do: masks, copy, generated passwords, checks, tags and icon.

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

void CardForm::toggleMask()
{
    // With no mask button, m_masked is left unchanged and only an error message is shown.
    if (!m_maskButton) {
        message(tr("Internal error: Mask/Unmask button not found"));
        return;
    }
    m_masked = !m_masked;
    m_maskButton->setText(m_masked ? tr("Unmask data") : tr("Mask data"));
    applyMask();
}

// Rewrites each maskable field of m_current from its stored content, masked through maskText when
// m_masked is set and the content is not empty. The first field without a widget stops the loop,
// leaving later fields as they were. Widgets that are neither a line edit nor a text edit are left
// untouched.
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
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The masked state is set before the text, the same order makeContentWidget uses with
            // markSecret.
            AccessibleFields::setMasked(e, m_masked);
            e->setText(text);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->setPlainText(text);
        }
    }
}

void CardForm::copyField(int fieldId, QWidget* button)
{
    QString text;
    // View mode copies m_current's stored content, so the mask has no effect. Edit modes copy what
    // the widget holds now, after checking the field still exists in m_temp. A DateField is read
    // through shownText.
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
    // This works on m_temp and needs a line edit, so it is meant for edit modes only.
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
    // An empty field is filled without asking. A non-empty one is overwritten only after a yes;
    // the question defaults to no.
    if (!edit->text().isEmpty()) {
        const bool yes = sharedKey ? Prompter::instance()->ask(window(), tr("Overwrite shared key"),
                                                               tr("Overwrite existing shared key?"), false)
                                   : Prompter::instance()->ask(window(), tr("Overwrite password"),
                                                               tr("Overwrite existing password?"), false);
        if (!yes)
            return;
    }
    const QString generated = m_generator(window());
    // An empty result leaves the field as it was. Otherwise it is cut to the field's maximum: a
    // 32-character result with a maximum of 20 keeps the first 20.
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
    // Any template other than email or IBAN is checked as a URL.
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
    // An invalid value tints the field pink, sets the warning as its tooltip and marks the
    // "invalid" property; a valid one sets the background to white, clears the tooltip and clears
    // the property.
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
    // The dialog starts with the box's current tags selected, normalized and split at commas with
    // empty pieces skipped. Cancel leaves the box unchanged.
    dialog.selectTags(normalizeTags(tags->toPlainText()).split(QLatin1Char(','), Qt::SkipEmptyParts));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // setPlainText emits textChanged, so the picked text also passes through tagsChanged.
    tags->setPlainText(dialog.selectedTagsText());
}

void CardForm::chooseIcon()
{
    // Only m_temp's icon changes. The dialog starts from the category's icon name, or from nothing
    // when the category id is unknown. An empty selection is ignored.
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
    // m_inTextFix stops the textChanged that setPlainText emits from running this check again. The
    // cursor goes to the end because setPlainText resets it.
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
    // The whole text is checked first, so text that is allowed costs no per-character pass.
    if (FieldRules::tagsTextAllowed(text))
        return;
    // Drop only the refused characters, wherever they were typed or pasted.
    QString kept;
    // Each character is tested on its own, and the refused ones are dropped wherever they are.
    for (const QChar c : text) {
        if (FieldRules::tagsTextAllowed(QString(c)))
            kept += c;
    }
    // The same guard as in descriptionChanged keeps the rewrite from re-entering this handler.
    m_inTextFix = true;
    tags->setPlainText(kept);
    tags->moveCursor(QTextCursor::End);
    m_inTextFix = false;
    m_host->showTooltip(tr("Non-alphanumeric chars not allowed"), kTooltipMs);
}
