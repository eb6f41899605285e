/*
 * Registers itself through AccessPrompter::setInstance for its lifetime and resets the instance to
 * null when destroyed, so it must outlive the dialog under test. Each call logs its title and
 * text, then pops the next scripted answer, falling back to false for ask and Quit for
 * askWrongPassword.
 */
#pragma once
// Answers the access prompts from scripts and records what was asked.

#include "access/accessprompter.h"

#include <QList>
#include <QStringList>

class RecordingPrompter : public AccessPrompter
{
public:
    RecordingPrompter() { AccessPrompter::setInstance(this); }
    ~RecordingPrompter() override { AccessPrompter::setInstance(nullptr); }

    void message(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        messages << text;
    }
    bool ask(QWidget*, const QString& title, const QString& text, bool defaultYes) override
    {
        titles << title;
        questions << text;
        askDefaults << defaultYes;
        return askAnswers.isEmpty() ? false : askAnswers.takeFirst();
    }
    WrongPasswordAnswer askWrongPassword(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        wrongPasswordTexts << text;
        return wrongAnswers.isEmpty() ? Quit : wrongAnswers.takeFirst();
    }

    // Titles from all three kinds of call share this list in call order, so its indices need not
    // line up with messages or questions.
    QStringList titles;
    QStringList messages;
    QStringList questions;
    QList<bool> askDefaults;
    QStringList wrongPasswordTexts;
    QList<bool> askAnswers;
    QList<WrongPasswordAnswer> wrongAnswers;
};
