#pragma once
// Message boxes and questions of the authenticator dialogs go through here, so
// tests can answer them without timers.

#include <QString>

#include "codes/codeimport.h"

class QWidget;

class CodesPrompter
{
public:
    virtual ~CodesPrompter() = default;

    // A notice or error with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes. Closing the box answers No.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) = 0;
    // "OTP auth card already exists": Overwrite, Create another, OTP from existing or Abort.
    virtual ExistingCardChoice askExistingCard(QWidget* parent) = 0;
    // The OTP page: a modal box with selectable rich text.
    virtual void showOtpPage(QWidget* parent, const QString& title, const QString& html) = 0;

    // The process-wide prompter: real message boxes unless a test installed its own.
    static CodesPrompter* instance();
    // Installs p (not owned); nullptr restores the message boxes.
    static void setInstance(CodesPrompter* p);
};

class MessageBoxCodesPrompter : public CodesPrompter
{
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) override;
    ExistingCardChoice askExistingCard(QWidget* parent) override;
    void showOtpPage(QWidget* parent, const QString& title, const QString& html) override;
};
