#pragma once
// Message boxes and questions of the access dialogs and the start-up loop go
// through here, so tests can answer them without timers.

#include <QString>

class QWidget;

class AccessPrompter
{
public:
    // Answers to the "Wrong password" question at login.
    enum WrongPasswordAnswer : int {
        TryAgain = 0,
        Quit = 1,
        ResetPassword = 2,
    };

    virtual ~AccessPrompter() = default;

    // A notice or error with an OK button (text may be rich text).
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes. Closing the box answers No.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) = 0;
    // Yes (try again, the default), No (quit) or "Reset password (and data)".
    virtual WrongPasswordAnswer askWrongPassword(QWidget* parent, const QString& title, const QString& text) = 0;

    // The process-wide prompter: real message boxes unless a test installed its own.
    static AccessPrompter* instance();
    // Installs p (not owned); nullptr restores the message boxes.
    static void setInstance(AccessPrompter* p);
};

class MessageBoxAccessPrompter : public AccessPrompter
{
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) override;
    WrongPasswordAnswer askWrongPassword(QWidget* parent, const QString& title, const QString& text) override;
};
