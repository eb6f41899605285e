#pragma once
// "Settings and preferences": personal data, the password hint, the idle lock and
// clipboard time-outs, the wrong-password limit, the master-password change, the
// automatic sync switch, the sync log and the licence. The values are written to
// the settings store only when the dialog is accepted; Cancel writes nothing.

#include "crypto/keyhierarchy.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class Settings;

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // settings is the window's settings object (not owned); folder is the vault's,
    // with the key files and the sync log.
    SettingsDialog(Settings* settings, QWidget* parent, const QString& folder);
    ~SettingsDialog() override;

    // Runs the dialogs opened from here (exec() unless replaced; tests answer them).
    using DialogRunner = std::function<int(QDialog* dialog)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // Edits the sync account (it stores the new credentials itself); without one
    // the account button is hidden.
    using SyncAccountEditor = std::function<void(QWidget* parent)>;
    void setSyncAccountEditor(SyncAccountEditor editor);

    // A new master password was chosen; its key material waits for the caller.
    bool masterPasswordChanged() const { return m_mpChanged; }
    // New master key, "vk.key" and "rs1.key" contents; empty unless changed.
    CryptoObjects takeNewCryptoObjects();

    // Working values that OK writes.
    int timeoutValue() const { return m_timeout; }
    int pwdErrorsValue() const { return m_pwdErrors; }

    // The vault's sync log, which "Show log" shows.
    QString syncLogPath() const;

public slots:
    void timeoutSlider_valueChanged(int position);
    void pwderrorsSlider_valueChanged(int position);
    void changeMPButton_released();
    void on_autosyncCheckbox_toggled(bool checked);
    void syncLogButton_released();
    void licenseButton_released();
    void accept() override;
    void reject() override;

private:
    QLabel* heading(const QString& text);
    void tell(const QString& text);
    int runDialog(QDialog* dialog);
    void refreshSyncUser();

    Settings* m_settings;
    QString m_folder;
    DialogRunner m_runDialog;
    SyncAccountEditor m_syncAccountEditor;

    int m_timeout = 0;
    int m_pwdErrors = 0;
    bool m_mpChanged = false;
    CryptoObjects m_newObjects;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_email = nullptr;
    QTextEdit* m_hint = nullptr;
    QSlider* m_timeoutSlider = nullptr;
    QLabel* m_timeoutLabel = nullptr;
    QSpinBox* m_clipboardTimeout = nullptr;
    QSlider* m_pwdErrorsSlider = nullptr;
    QLabel* m_pwdErrorsLabel = nullptr;
    QLineEdit* m_syncUser = nullptr;
    QPushButton* m_syncAccountButton = nullptr;
    QCheckBox* m_autoSync = nullptr;
    QPushButton* m_syncLogButton = nullptr;
};
