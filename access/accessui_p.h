#pragma once
// Pieces shared by the access dialogs: the logo header and the password-choice rules.

#include <QObject>
#include <QString>

class QDialogButtonBox;
class QLineEdit;
class QTextBrowser;
class QWidget;

namespace access_p {

// A row with the product logo and a rich-text welcome (links open in the browser).
QWidget* makeHeader(QWidget* parent, const QString& richText);

// Bold window-wide colours for a line edit's background.
void setLineEditBackground(QLineEdit* edit, bool mismatch);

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
