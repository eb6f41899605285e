#pragma once
// Every message box and question of the dialogs, the main window and the start-up
// goes through one prompter, so tests answer them with one double and no timers.

#include "codes/codeimport.h"

#include <QString>
#include <QStringList>

class QWidget;

class Prompter
{
public:
    // Answers to the "Wrong password" question at login.
    enum WrongPasswordAnswer : int {
        TryAgain = 0,
        Quit = 1,
        ResetPassword = 2,
    };

    virtual ~Prompter() = default;

    // A notice or error with an OK button (text may be rich text).
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes. Closing the box answers No.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) = 0;
    // Yes (try again, the default), No (quit) or "Reset password (and data)".
    virtual WrongPasswordAnswer askWrongPassword(QWidget* parent, const QString& title, const QString& text) = 0;
    // "OTP auth card already exists": Overwrite, Create another, OTP from existing or Abort.
    virtual ExistingCardChoice askExistingCard(QWidget* parent) = 0;
    // The one-time-password page: a modal box with selectable rich text.
    virtual void showOtpPage(QWidget* parent, const QString& title, const QString& html) = 0;
    // An image holds several codes: which one to take. The index into labels, or -1 for none.
    virtual int chooseCode(QWidget* parent, const QStringList& labels) = 0;

    // The process-wide prompter: real message boxes unless a test installed its own.
    static Prompter* instance();
    // Installs p (not owned); nullptr restores the message boxes.
    static void setInstance(Prompter* p);
};

class MessageBoxPrompter : public Prompter
{
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) override;
    WrongPasswordAnswer askWrongPassword(QWidget* parent, const QString& title, const QString& text) override;
    ExistingCardChoice askExistingCard(QWidget* parent) override;
    void showOtpPage(QWidget* parent, const QString& title, const QString& html) override;
    int chooseCode(QWidget* parent, const QStringList& labels) override;
};
