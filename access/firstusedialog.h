#pragma once
// First use: the user chooses the master password; the key material is made
// from it and from entropy collected with the mouse.

#include "crypto/keyhierarchy.h"

#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class PasswordChoiceRules;
class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QTextBrowser;

class FirstUseDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs the entropy collection; true with the collected bytes, false when cancelled.
    using EntropyCollector = std::function<bool(QWidget* parent, QByteArray* collected)>;

    explicit FirstUseDialog(QWidget* parent = nullptr);
    ~FirstUseDialog() override;

    // True when key-material generation failed or the entropy collection was cancelled.
    bool generationFailed() const { return m_generationFailed; }

    // The master key and the three key-file contents; valid after an accepted run.
    const CryptoObjects& cryptoObjects() const { return m_objects; }
    // Hands them over and leaves the dialog's copy empty.
    CryptoObjects takeCryptoObjects();

    // Replaces the mouse dialog (tests).
    void setEntropyCollector(EntropyCollector collector);

public slots:
    void passwordLineEdit_TextChanged(const QString& PasswordString);
    void repeatPasswordLineEdit_TextChanged(const QString& PasswordString);

private slots:
    void on_buttonBox_accepted();
    void on_showPasswordCheckbox_toggled(bool checked);

private:
    QElapsedTimer m_built;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_repeat = nullptr;
    QTextBrowser* m_strength = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    PasswordChoiceRules* m_rules = nullptr;
    EntropyCollector m_collector;
    CryptoObjects m_objects;
    bool m_generationFailed = false;
};
