#pragma once
// Message boxes of the password and key dialogs go through here, so tests can
// answer them without timers.

#include <QString>

class QWidget;

class ToolPrompter
{
public:
    virtual ~ToolPrompter() = default;

    // A notice or error with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text) = 0;

    // The process-wide prompter: real message boxes unless a test installed its own.
    static ToolPrompter* instance();
    // Installs p (not owned); nullptr restores the message boxes.
    static void setInstance(ToolPrompter* p);
};

class MessageBoxToolPrompter : public ToolPrompter
{
public:
    void message(QWidget* parent, const QString& title, const QString& text) override;
};
