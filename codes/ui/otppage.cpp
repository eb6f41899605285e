#include "codes/ui/otppage.h"

#include <QPointer>
#include <QWidget>

#include "codes/ui/codesprompter.h"

void showOtpPage(QWidget* parent, const OtpPage& page)
{
    if (!page.shown || page.password.isEmpty())
        return;
    CodesPrompter::instance()->showOtpPage(parent, page.title, otpPageHtml(page.userId, page.password));
}

ExistingCardPrompt existingCardPrompt(QWidget* parent)
{
    QPointer<QWidget> guard(parent);
    return [guard](int) { return CodesPrompter::instance()->askExistingCard(guard.data()); };
}

std::function<bool()> unvalidatedTimeQuestion(QWidget* parent)
{
    QPointer<QWidget> guard(parent);
    return [guard]() {
        return CodesPrompter::instance()->ask(guard.data(), unvalidatedTimeTitle(), unvalidatedTimeText(), false);
    };
}
