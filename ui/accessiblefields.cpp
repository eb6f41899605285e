#include "ui/accessiblefields.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace {

const char* const kSecretProperty = "kivoSecret";
const char* const kMaskedProperty = "kivoMasked";

// A line edit holding a secret: the usual editable text, but its value is "hidden" while
// the secret is not on screen, and it offers no text interface to read it through.
class SecretFieldAccessible : public QAccessibleWidget
{
public:
    explicit SecretFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return AccessibleFields::isHidden(edit()) ? AccessibleFields::hiddenText() : edit()->text();
        QString s = QAccessibleWidget::text(t);
        // Named like any line edit: by the label that is its buddy.
        if (t == QAccessible::Name && s.isEmpty())
            s = buddyText();
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.passwordEdit = AccessibleFields::isHidden(edit());
        s.focusable = true;
        return s;
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }

    QString buddyText() const
    {
        QWidget* parent = edit()->parentWidget();
        if (!parent)
            return QString();
        for (const QLabel* label : parent->findChildren<QLabel*>()) {
            if (label->buddy() == edit()) {
                QString text = label->text();
                text.remove(QLatin1Char('&'));
                if (text.endsWith(QLatin1Char(':')))
                    text.chop(1);
                return text;
            }
        }
        return QString();
    }
};

QAccessibleInterface* secretFieldFactory(const QString&, QObject* object)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && edit->property(kSecretProperty).toBool())
        return new SecretFieldAccessible(edit);
    return nullptr;
}

void installFactoryOnce()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(secretFieldFactory);
}

} // namespace

void AccessibleFields::describe(QWidget* widget, const QString& name, const QString& description)
{
    if (!widget)
        return;
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void AccessibleFields::markSecret(QLineEdit* edit)
{
    if (!edit)
        return;
    installFactoryOnce();
    edit->setProperty(kSecretProperty, true);
    // An interface made before (a text set sends an event that makes one) is the plain
    // line edit's: drop it, so the next query builds ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit)) {
        if (!dynamic_cast<SecretFieldAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void AccessibleFields::setMasked(QLineEdit* edit, bool masked)
{
    if (edit)
        edit->setProperty(kMaskedProperty, masked);
}

bool AccessibleFields::isHidden(const QLineEdit* edit)
{
    return edit->echoMode() != QLineEdit::Normal || edit->property(kMaskedProperty).toBool();
}

QString AccessibleFields::hiddenText()
{
    return QCoreApplication::translate("AccessibleFields", "hidden");
}
