/*
 * Sends the access dialogs' notices and questions through one replaceable prompter. instance()
 * returns whatever setInstance() installed, and otherwise a function-local
 * MessageBoxAccessPrompter. Each of that class's methods builds a modal QMessageBox on the stack
 * and turns the pressed button into its return value.
 */
#include "access/accessprompter.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
AccessPrompter* g_prompter = nullptr;
} // namespace

AccessPrompter* AccessPrompter::instance()
{
    // Built on the first call and kept for the whole process. g_prompter is checked on every call,
    // so installing or clearing a test prompter takes effect at once.
    static MessageBoxAccessPrompter boxes;
    return g_prompter ? g_prompter : &boxes;
}

void AccessPrompter::setInstance(AccessPrompter* p)
{
    g_prompter = p;
}

void MessageBoxAccessPrompter::message(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxAccessPrompter::ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

AccessPrompter::WrongPasswordAnswer MessageBoxAccessPrompter::askWrongPassword(QWidget* parent, const QString& title,
                                                                               const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    QPushButton* reset =
        box.addButton(QCoreApplication::translate("LoginDialog", "Reset password (and data)"), QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == reset)
        return ResetPassword;
    // Escape is mapped to No, so closing the box counts as pressing No and gives Quit. Only the
    // Yes button gives TryAgain.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? TryAgain : Quit;
}
