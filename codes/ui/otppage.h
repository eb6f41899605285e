#pragma once
// Helpers the main window calls around code import: the OTP page and the
// questions that importCode and computeCardOTP leave to the window.

#include <functional>

#include "codes/codeimport.h"

class QWidget;

// Shows the OTP page (title = the card's ede, UserID and one-time password)
// as a modal box; does nothing when the page has no password.
void showOtpPage(QWidget* parent, const OtpPage& page);

// Asks "OTP auth card already exists" through the prompter.
ExistingCardPrompt existingCardPrompt(QWidget* parent);

// Asks "Warning! Unable to validate local time" (Yes/No) through the prompter;
// for CardOtpContext::confirmUnvalidatedTime.
std::function<bool()> unvalidatedTimeQuestion(QWidget* parent);
