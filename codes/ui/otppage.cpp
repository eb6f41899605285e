/*
 * Thin wrappers that put the OTP page and the existing-card and local-time questions through the
 * shared prompter.
 */
#include "codes/ui/otppage.h"

#include <QPointer>
#include <QWidget>

#include "ui/prompter.h"

void showOtpPage(QWidget* parent, const OtpPage& page)
{
    if (!page.shown || page.password.isEmpty())
        return;
    Prompter::instance()->showOtpPage(parent, page.title, otpPageHtml(page.userId, page.password));
}

ExistingCardPrompt existingCardPrompt(QWidget* parent)
{
    // The QPointer becomes null if the parent is destroyed before the callback runs, so the prompt
    // then opens without a parent; the int argument is ignored.
    QPointer<QWidget> guard(parent);
    return [guard](int) { return Prompter::instance()->askExistingCard(guard.data()); };
}

std::function<bool()> unvalidatedTimeQuestion(QWidget* parent)
{
    QPointer<QWidget> guard(parent);
    return [guard]() {
        return Prompter::instance()->ask(guard.data(), unvalidatedTimeTitle(), unvalidatedTimeText(), false);
    };
}
