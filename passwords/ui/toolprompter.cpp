/*
 * Keeps a process-wide message sink: the installed prompter if one is set, otherwise a static one
 * that shows warning message boxes.
 */
#include "passwords/ui/toolprompter.h"

#include <QMessageBox>

namespace {

ToolPrompter* g_installed = nullptr;

} // namespace

ToolPrompter* ToolPrompter::instance()
{
    static MessageBoxToolPrompter boxes;
    return g_installed ? g_installed : &boxes;
}

void ToolPrompter::setInstance(ToolPrompter* p)
{
    g_installed = p;
}

void MessageBoxToolPrompter::message(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text);
}
