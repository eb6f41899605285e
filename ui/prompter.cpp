/*
 * Keeps a process-wide Prompter: a test double when one is installed, otherwise a
 * MessageBoxPrompter that lives until exit. Each MessageBoxPrompter method builds a modal dialog
 * on the stack, runs it with exec and maps the clicked button to an answer.
 */
#include "ui/prompter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QtMath>

namespace {

// The installed pointer lives in a function-local static, and the reference lets setInstance
// overwrite it; nullptr means none is installed, and the object is never deleted here.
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

// Escape is bound to No, so closing the box answers false; only Yes gives true.
bool MessageBoxPrompter::ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// The reset button is compared through clickedButton because exec's result does not identify an
// added button. Anything other than reset or Yes, including Escape, answers Quit.
Prompter::WrongPasswordAnswer MessageBoxPrompter::askWrongPassword(QWidget* parent, const QString& title,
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
    return box.clickedButton() == box.button(QMessageBox::Yes) ? TryAgain : Quit;
}

// The default is "OTP from existing" and Escape presses Abort; any click that matches none of the
// three added buttons answers Abort.
ExistingCardChoice MessageBoxPrompter::askExistingCard(QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QCoreApplication::translate("MainWindow", "KIVO"));
    box.setText(QCoreApplication::translate("MainWindow", "OTP auth card already exists"));
    box.setInformativeText(QCoreApplication::translate(
        "MainWindow",
        "You may overwrite it, create a similar one, or just use the existing one to generate a new OTP"));
    QPushButton* overwrite =
        box.addButton(QCoreApplication::translate("MainWindow", "Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* another =
        box.addButton(QCoreApplication::translate("MainWindow", "Create another"), QMessageBox::AcceptRole);
    QPushButton* existing =
        box.addButton(QCoreApplication::translate("MainWindow", "OTP from existing"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Abort);
    box.setDefaultButton(existing);
    box.setEscapeButton(QMessageBox::Abort);
    box.exec();
    if (box.clickedButton() == overwrite)
        return ExistingCardChoice::Overwrite;
    if (box.clickedButton() == another)
        return ExistingCardChoice::CreateAnother;
    if (box.clickedButton() == existing)
        return ExistingCardChoice::UseExisting;
    return ExistingCardChoice::Abort;
}

void MessageBoxPrompter::showOtpPage(QWidget* parent, const QString& title, const QString& html)
{
    QMessageBox box(QMessageBox::NoIcon, title, html, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wide enough for the labels and the value boxes side by side, however long the
    // user id: a cut value is worse than a wide box.
    QTextDocument doc;
    doc.setDefaultFont(box.font());
    doc.setHtml(html);
    // The box grows to the HTML's ideal width plus 16 px, at least 420: an ideal width of 500.3
    // gives 517. It is then capped at four fifths of the screen, 1536 on a 1920-pixel screen.
    int width = qMax(420, qCeil(doc.idealWidth()) + 16);
    // Uses the parent's screen, else the primary one; with no screen the width stays uncapped.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        width = qMin(width, screen->availableGeometry().width() * 4 / 5);
    // The style sheet sets a minimum width on the message box's internal text label.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(width));
    box.exec();
}

int MessageBoxPrompter::chooseCode(QWidget* parent, const QStringList& labels)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, QCoreApplication::translate("SQCodeDialog", "Several codes"),
        QCoreApplication::translate("SQCodeDialog", "The image holds %1 codes. Which one do you want to use?")
            .arg(labels.size()),
        labels, 0, false, &ok);
    // A cancelled dialog gives -1; otherwise indexOf returns the first label equal to the chosen
    // text, so with duplicate labels the first one wins.
    return ok ? labels.indexOf(chosen) : -1;
}
