#pragma once
// Proposes a random password of a chosen length over chosen character sets; the
// symbol set is editable. The caller reads password() and symbols() after OK and
// stores the symbols (see setSymbolStore).

#include <QDialog>

#include <functional>

#include "passwords/passwordgenerator.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SuggestPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // Where the symbol set is remembered: load gives the stored text (empty for
    // none), save receives the set after OK. Process-wide; the window installs its
    // settings once logged in. Without a store the default set is used.
    using SymbolsLoader = std::function<QString()>;
    using SymbolsSaver = std::function<void(const QString&)>;
    static void setSymbolStore(SymbolsLoader load, SymbolsSaver save);
    static QString storedSymbols();

    explicit SuggestPasswordDialog(QWidget* parent = nullptr);
    ~SuggestPasswordDialog() override;

    // The accepted proposal; empty before OK.
    QString password() const { return m_password; }
    QString symbols() const;
    int length() const { return m_length; }
    // Clears the proposal and the result.
    void clearPassword();

    // Replaces the CSPRNG (tests).
    void setRandom(PasswordGenerator::RandomBelow random);

    // The number of chosen sets, or -1 when the symbols field is missing.
    int buildPool();
    QString generate(int length);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void buttonPwdLen8_Clicked();
    void buttonPwdLen10_Clicked();
    void buttonPwdLen12_Clicked();
    void buttonPwdLen14_Clicked();
    void buttonPwdCustomLen_Clicked();
    void charsetCheckbox_toggled();
    void regeneratePwdButton_released();

private:
    void chooseLength(int length, QPushButton* button);
    bool propose(int length);
    void showProposal(const QString& text);
    void message(const QString& text);

    PasswordGenerator m_generator;
    QString m_password;
    int m_length = PasswordGenerator::kDefaultLength;

    QPushButton* m_lengthButtons[5] = {};
    QLineEdit* m_customLength = nullptr;
    QCheckBox* m_lower = nullptr;
    QCheckBox* m_upper = nullptr;
    QCheckBox* m_digits = nullptr;
    QCheckBox* m_useSymbols = nullptr;
    QLineEdit* m_symbols = nullptr;
    QLineEdit* m_proposal = nullptr;
    QLabel* m_strength = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
