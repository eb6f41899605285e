#pragma once
// Message boxes and yes/no questions go through here, so tests can answer them.

#include <QString>

class QWidget;

class Prompter
{
public:
    virtual ~Prompter() = default;

    // An error or notice with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) = 0;

    // The process-wide prompter: message boxes unless a test installed its own.
    static Prompter* instance();
    // Installs p (not owned); nullptr restores the message boxes.
    static void setInstance(Prompter* p);
};

class MessageBoxPrompter : public Prompter
{
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
    bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) override;
};
