/*
 * Stands in for the CodesPrompter instance while one of these lives: the constructor installs it
 * and the destructor clears the instance, so tests create one on the stack before opening dialogs.
 * Messages, question titles and OTP pages are appended to public lists. ask and askExistingCard
 * return the preset answer and choice, false and Abort unless a test or reset sets them.
 */
#pragma once
// Answers the authenticator dialogs' boxes and remembers what they said.

#include <QStringList>

#include "codes/ui/codesprompter.h"

class RecordingPrompter : public CodesPrompter
{
public:
    RecordingPrompter() { CodesPrompter::setInstance(this); }
    ~RecordingPrompter() override { CodesPrompter::setInstance(nullptr); }

    void message(QWidget*, const QString&, const QString& text) override { messages << text; }
    bool ask(QWidget*, const QString& title, const QString&, bool) override
    {
        questions << title;
        return answer;
    }
    ExistingCardChoice askExistingCard(QWidget*) override
    {
        questions << QStringLiteral("existing card");
        return choice;
    }
    void showOtpPage(QWidget*, const QString& title, const QString& html) override
    {
        pageTitles << title;
        pages << html;
    }
    // Forgets everything and goes back to the default answers.
    void reset()
    {
        messages.clear();
        questions.clear();
        pageTitles.clear();
        pages.clear();
        answer = false;
        choice = ExistingCardChoice::Abort;
    }

    QStringList messages;
    QStringList questions;
    QStringList pageTitles;
    QStringList pages;
    bool answer = false;
    ExistingCardChoice choice = ExistingCardChoice::Abort;
};
