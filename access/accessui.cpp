/*
 * Builds the widgets and layouts that the access dialogs share, and enforces the rules for typing
 * a new master password. The access_p helpers only create and arrange widgets, giving them the
 * object names that each dialog's connectSlotsByName call depends on. PasswordChoiceRules then
 * keeps pointers to the password, repeat, strength and button-box widgets. Each dialog drives it
 * by forwarding every textChanged signal to passwordChanged or repeatChanged.
 */
#include "access/accessui_p.h"

#include "passwords/pwdstrength.h"
#include "ui/accessiblefields.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace access_p {

QWidget* makeHeader(QWidget* parent, const QString& richText)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("headerWidget"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("logoLabel"));
    QPixmap pixmap(QStringLiteral(":/Icons/kivo_logo.png"));
    // A missing resource leaves the label empty, but the fixed 72×72 size below keeps the header's
    // layout the same either way.
    if (!pixmap.isNull())
        logo->setPixmap(pixmap.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setFixedSize(72, 72);
    logo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(logo, 0, Qt::AlignTop);

    auto* text = new QLabel(richText, header);
    text->setObjectName(QStringLiteral("welcomeLabel"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setOpenExternalLinks(true);
    text->setMinimumWidth(300);
    row->addWidget(text, 1);
    return header;
}

void setLineEditBackground(QLineEdit* edit, bool mismatch)
{
    // Only the Base role changes, so the rest of the palette the edit inherited stays as it was.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, mismatch ? QColor(Qt::red) : QColor(Qt::white));
    edit->setPalette(p);
}

QVBoxLayout* makeDialogLayout(QDialog* dialog, int spacing)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(spacing);
    return layout;
}

QFormLayout* makeForm()
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return form;
}

QLineEdit* makePasswordEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    AccessibleFields::markSecret(edit);
    return edit;
}

QCheckBox* makeShowPasswordCheckBox(QWidget* parent, const QString& text)
{
    auto* show = new QCheckBox(text, parent);
    show->setObjectName(QStringLiteral("showPasswordCheckbox"));
    return show;
}

PasswordChoiceWidgets addPasswordChoiceRows(QWidget* parent, QFormLayout* form, const QString& passwordLabel,
                                            const QString& repeatLabel, const QString& showText)
{
    PasswordChoiceWidgets w;
    w.password = makePasswordEdit(parent, QStringLiteral("passwordLineEdit"));
    w.password->setMaxLength(256);
    form->addRow(passwordLabel, w.password);

    w.strength = new QTextBrowser(parent);
    w.strength->setObjectName(QStringLiteral("strengthTextEdit"));
    w.strength->setOpenExternalLinks(true);
    w.strength->setFixedHeight(104);
    // Kept out of the focus chain, so Tab moves straight from the password field to the repeat
    // field.
    w.strength->setFocusPolicy(Qt::NoFocus);
    form->addRow(QString(), w.strength);

    w.repeat = makePasswordEdit(parent, QStringLiteral("repeatPasswordLineEdit"));
    w.repeat->setMaxLength(256);
    form->addRow(repeatLabel, w.repeat);

    form->addRow(QString(), makeShowPasswordCheckBox(parent, showText));
    return w;
}

QDialogButtonBox* addOkCancelButtons(QDialog* dialog, QVBoxLayout* layout, const QString& okText,
                                     const QString& cancelText)
{
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(cancelText);
    // Only rejected is connected here. A press on Ok reaches the dialog's on_buttonBox_accepted
    // slot through the "buttonBox" object name and connectSlotsByName, so the dialog can check and
    // compute before it accepts.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

} // namespace access_p

PasswordChoiceRules::PasswordChoiceRules(QLineEdit* password, QLineEdit* repeat, QTextBrowser* strength,
                                         QDialogButtonBox* buttons, QObject* parent)
    : QObject(parent), m_password(password), m_repeat(repeat), m_strength(strength), m_buttons(buttons)
{
    // Nothing can be confirmed before a password has been rated, so both the repeat field and OK
    // start disabled.
    m_repeat->setEnabled(false);
    setOkEnabled(false);
}

void PasswordChoiceRules::setOkEnabled(bool enabled)
{
    if (QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok))
        ok->setEnabled(enabled);
}

void PasswordChoiceRules::passwordChanged(const QString& password)
{
    // Every edit of the password first closes the repeat field and OK, then reopens the repeat
    // field only for an Average or Ok rating. Text already in the repeat field stays, and OK
    // remains off until the repeat field changes again.
    setOkEnabled(false);
    m_repeat->setEnabled(false);
    double seconds = 0.0;
    m_rating = PwdStrength::evaluate(password, &seconds);
    m_strength->setHtml(PwdStrength::strengthText(m_rating, seconds));
    if (m_rating == PwdStrength::Average || m_rating == PwdStrength::Ok)
        m_repeat->setEnabled(true);
}

void PasswordChoiceRules::repeatChanged(const QString& repeat)
{
    const QString password = m_password->text();
    // A partial or empty repeat that still matches the start is not flagged. With password
    // "abc12", "abc" stays white, while "abx" turns red and gets the warning tooltip.
    if (password.startsWith(repeat)) {
        access_p::setLineEditBackground(m_repeat, false);
        m_repeat->setToolTip(QString());
    } else {
        access_p::setLineEditBackground(m_repeat, true);
        m_repeat->setToolTip(tr("Warning: passwords do not match"));
    }
    // Equality alone is not enough: the repeat field must also be enabled, which ties OK to an
    // acceptable rating.
    setOkEnabled(repeat == password && m_repeat->isEnabled());
}
