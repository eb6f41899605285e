#pragma once
// What the key-choosing dialogs share: a key typed into "PasswordLineEdit",
// proposed by the password generator, or, with "CardsCheckbox" ticked, taken from
// a shared-key field of a card.

#include <QDialog>
#include <QVector>

#include "cards/card.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class KeyDialog : public QDialog
{
    Q_OBJECT
public:
    // Mode letters: "E"/"e" encrypt, "D"/"d" decrypt.
    static bool isEncryptMode(QChar mode) { return mode.toUpper() == QLatin1Char('E'); }

    // The typed or selected key; the caller clears it with clearKey() after use.
    QString keyText() const;
    void clearKey();

    // The shared-key fields a card can give (template 34).
    static QVector<const CardField*> sharedKeyFields(const Card& card);

public slots:
    void generatePassword_released();
    void cardCheckbox_Changed(int state);
    void cardTree_itemClicked(QTreeWidgetItem* item, int column);
    void passwordFieldTree_itemClicked(QTreeWidgetItem* item, int column);

protected:
    // cards may be null (no card source: the check box is left out).
    KeyDialog(QWidget* parent, QChar mode, const QVector<Card>* cards);
    ~KeyDialog() override;

    // Builds the key rows into layout: the key label and line edit, the generate
    // button and, with cards, the check box row.
    void buildKeyArea(QVBoxLayout* layout, const QString& keyLabel, const QString& cardsLabel);
    QDialogButtonBox* buildButtons(QVBoxLayout* layout);

    // OK's key checks; false after a refusal (shown). noKeyText is the message for an
    // empty typed key. closeOnInternal is set for the internal errors that close.
    bool checkKey(const QString& noKeyText, bool* internalError);

    void message(const QString& text);
    // Shows an internal error and closes the dialog.
    void internalError(const QString& text);

    QChar m_mode;
    bool m_encrypt;
    const QVector<Card>* m_cards;
    QString m_selectedKey;
    QString m_acceptedKey;

private:
    void fillCardTree();
    const Card* cardById(const QString& id) const;

    QVBoxLayout* m_keyLayout = nullptr;
    QLabel* m_keyLabel = nullptr;
    QLineEdit* m_keyEdit = nullptr;
    QPushButton* m_generate = nullptr;
    QCheckBox* m_cardsCheck = nullptr;
    QLabel* m_cardsLabel = nullptr;
    QLabel* m_selectLabel = nullptr;
    QTreeWidget* m_cardTree = nullptr;
    QTreeWidget* m_fieldTree = nullptr;
    QString m_selectedCardId;
};
