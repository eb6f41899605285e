/*
 * Stands in for the window's Prompter: each message box's title and text is recorded, and each
 * question is recorded and answered with the next scripted answer, or false once the script is
 * used up.
 */
#pragma once
// Answers the window's message boxes and questions from a script, and records them.

#include "mainwindow/prompter.h"

#include <QList>
#include <QPair>
#include <QStringList>

class TestPrompter : public Prompter
{
public:
    void message(QWidget*, const QString& title, const QString& text) override
    {
        messages << text;
        titles << title;
    }
    bool ask(QWidget*, const QString& title, const QString& text, bool) override
    {
        questions << QPair<QString, QString>(title, text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    // Clears the scripted answers as well as the records, so a test sets its answers after calling
    // this.
    void reset()
    {
        messages.clear();
        titles.clear();
        questions.clear();
        answers.clear();
    }

    QStringList messages;
    QStringList titles;
    QList<QPair<QString, QString>> questions;
    QList<bool> answers;
};
