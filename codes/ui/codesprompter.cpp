/*
 * Routes the authenticator's message boxes through one replaceable object. instance() returns the
 * prompter a test installed with setInstance(), and otherwise a process-wide
 * MessageBoxCodesPrompter that shows real modal QMessageBoxes. Each of its methods builds a box,
 * runs exec() and maps the button pressed to the answer.
 */
#include "codes/ui/codesprompter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QtMath>

namespace {

CodesPrompter*& installed()
{
    // The function-local static starts null, so instance() falls back to the message boxes until
    // setInstance() is called.
    static CodesPrompter* p = nullptr;
    return p;
}

} // namespace

CodesPrompter* CodesPrompter::instance()
{
    // Built on the first call and kept until exit; it is returned whenever no prompter is
    // installed.
    static MessageBoxCodesPrompter boxes;
    return installed() ? installed() : &boxes;
}

void CodesPrompter::setInstance(CodesPrompter* p)
{
    installed() = p;
}

void MessageBoxCodesPrompter::message(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxCodesPrompter::ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape and closing the box both answer No, whichever button is the default.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

ExistingCardChoice MessageBoxCodesPrompter::askExistingCard(QWidget* parent)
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
    // The pressed button is compared with the three custom ones. Abort, Escape or closing the box
    // falls through to Abort.
    if (box.clickedButton() == overwrite)
        return ExistingCardChoice::Overwrite;
    if (box.clickedButton() == another)
        return ExistingCardChoice::CreateAnother;
    if (box.clickedButton() == existing)
        return ExistingCardChoice::UseExisting;
    return ExistingCardChoice::Abort;
}

void MessageBoxCodesPrompter::showOtpPage(QWidget* parent, const QString& title, const QString& html)
{
    QMessageBox box(QMessageBox::NoIcon, title, html, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wide enough for the labels and the value boxes side by side, however long the
    // user id: a cut value is worse than a wide box.
    QTextDocument doc;
    doc.setDefaultFont(box.font());
    doc.setHtml(html);
    // The width is the HTML's ideal width plus 16 pixels, at least 420, capped at four fifths of
    // the screen. An ideal width of 600.3 gives 617, which fits under the 1024 cap of a 1280-pixel
    // screen, while short text still gets 420.
    int width = qMax(420, qCeil(doc.idealWidth()) + 16);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        width = qMin(width, screen->availableGeometry().width() * 4 / 5);
    // A minimum width on the box's text label widens the whole box.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(width));
    box.exec();
}
