/*
 * Keeps one process-wide Prompter pointer in a function-local static. instance returns that
 * pointer when it is set and otherwise a single MessageBoxPrompter created on first use, so a test
 * can install its own prompter and restore the message boxes by passing nullptr.
 */
#include "mainwindow/prompter.h"

#include <QMessageBox>

namespace {

Prompter*& installed()
{
    static Prompter* p = nullptr;
    return p;
}

} // namespace

Prompter* Prompter::instance()
{
    static MessageBoxPrompter boxes;
    return installed() ? installed() : &boxes;
}

void Prompter::setInstance(Prompter* p)
{
    installed() = p;
}

void MessageBoxPrompter::message(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxPrompter::ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
