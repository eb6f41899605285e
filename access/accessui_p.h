#pragma once
// Pieces shared by the access dialogs: the logo header, the common widgets and the
// password-choice rules. Visible texts come in already translated, so each dialog
// keeps its own translation context.

#include <QObject>
#include <QString>

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

namespace access_p {

// A row with the product logo and a rich-text welcome (links open in the browser).
QWidget* makeHeader(QWidget* parent, const QString& richText);

// Bold window-wide colours for a line edit's background.
void setLineEditBackground(QLineEdit* edit, bool mismatch);

// The dialog's outer column: margins 20, 20, 20, 16 and the given spacing.
QVBoxLayout* makeDialogLayout(QDialog* dialog, int spacing);

// A form whose fields take the spare width.
QFormLayout* makeForm();

// A field with hidden echo.
QLineEdit* makePasswordEdit(QWidget* parent, const QString& objectName);

// The "showPasswordCheckbox" that the dialogs' toggled slots listen to.
QCheckBox* makeShowPasswordCheckBox(QWidget* parent, const QString& text);

// The rows for choosing a new master password, in tab order: "passwordLineEdit",
// the "strengthTextEdit" rating, "repeatPasswordLineEdit" and the show check box.
struct PasswordChoiceWidgets
{
    QLineEdit* password;
    QTextBrowser* strength;
    QLineEdit* repeat;
};
PasswordChoiceWidgets addPasswordChoiceRows(QWidget* parent, QFormLayout* form, const QString& passwordLabel,
                                            const QString& repeatLabel, const QString& showText);

// A stretch, then Ok and Cancel ("buttonBox") at the foot of layout; Cancel rejects the dialog.
QDialogButtonBox* addOkCancelButtons(QDialog* dialog, QVBoxLayout* layout, const QString& okText,
                                     const QString& cancelText);

} // namespace access_p

// The typing rules for choosing a new master password: the repeat field opens only
// for a rating of 2 or 3, turns red when it stops being a prefix of the password,
// and OK opens only when both are equal.
class PasswordChoiceRules : public QObject
{
    Q_OBJECT
public:
    PasswordChoiceRules(QLineEdit* password, QLineEdit* repeat, QTextBrowser* strength, QDialogButtonBox* buttons,
                        QObject* parent);

    int rating() const { return m_rating; }

public slots:
    void passwordChanged(const QString& password);
    void repeatChanged(const QString& repeat);

private:
    void setOkEnabled(bool enabled);

    QLineEdit* m_password;
    QLineEdit* m_repeat;
    QTextBrowser* m_strength;
    QDialogButtonBox* m_buttons;
    int m_rating = 0;
};
