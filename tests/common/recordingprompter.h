#pragma once
// The one test double of the prompter: installs itself, answers from scripts and
// records every message and question.

#include "ui/prompter.h"

#include <QList>
#include <QPair>
#include <QStringList>

class RecordingPrompter : public Prompter
{
public:
    RecordingPrompter() { Prompter::setInstance(this); }
    ~RecordingPrompter() override { Prompter::setInstance(nullptr); }

    void message(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        messages << text;
    }
    bool ask(QWidget*, const QString& title, const QString& text, bool defaultYes) override
    {
        titles << title;
        questions << qMakePair(title, text);
        askDefaults << defaultYes;
        return answers.isEmpty() ? answer : answers.takeFirst();
    }
    WrongPasswordAnswer askWrongPassword(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        wrongPasswordTexts << text;
        return wrongAnswers.isEmpty() ? Quit : wrongAnswers.takeFirst();
    }
    ExistingCardChoice askExistingCard(QWidget*) override
    {
        questions << qMakePair(QStringLiteral("existing card"), QString());
        return choice;
    }
    void showOtpPage(QWidget*, const QString& title, const QString& html) override
    {
        pageTitles << title;
        pages << html;
    }
    int chooseCode(QWidget*, const QStringList& labels) override
    {
        codeChoices << labels;
        return codeChoice;
    }

    QStringList questionTitles() const
    {
        QStringList list;
        for (const auto& q : questions)
            list << q.first;
        return list;
    }
    QStringList questionTexts() const
    {
        QStringList list;
        for (const auto& q : questions)
            list << q.second;
        return list;
    }
    // Forgets everything and goes back to the default answers.
    void reset()
    {
        titles.clear();
        messages.clear();
        questions.clear();
        askDefaults.clear();
        wrongPasswordTexts.clear();
        pageTitles.clear();
        pages.clear();
        answers.clear();
        answer = false;
        wrongAnswers.clear();
        choice = ExistingCardChoice::Abort;
        codeChoices.clear();
        codeChoice = -1;
    }

    QStringList titles;   // of every message and question, in order
    QStringList messages; // texts of message()
    QList<QPair<QString, QString>> questions;
    QList<bool> askDefaults;
    QStringList wrongPasswordTexts;
    QStringList pageTitles;
    QStringList pages;
    // Answers: ask() takes answers in turn, then answer.
    QList<bool> answers;
    bool answer = false;
    QList<WrongPasswordAnswer> wrongAnswers;
    ExistingCardChoice choice = ExistingCardChoice::Abort;
    QList<QStringList> codeChoices; // the labels offered at each choice between codes
    int codeChoice = -1;
};
