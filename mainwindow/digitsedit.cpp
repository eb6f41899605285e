/*
 * Keeps the cursor of a masked digit field at the end of the typed digits. After focus, press and
 * release, the base class handles the event first and the cursor then moves, unless text is
 * selected.
 */
#include "mainwindow/digitsedit.h"

#include "mainwindow/fieldrules.h"

DigitsEdit::DigitsEdit(QWidget* parent) : QLineEdit(parent) {}

void DigitsEdit::setDigits(int maxLength)
{
    setInputMask(FieldRules::numericInputMask(maxLength));
}

int DigitsEdit::textEnd() const
{
    const QString shown = displayText();
    int end = shown.size();
    // Mask blanks show as trailing spaces in displayText; with mask "000" and "12" typed, the end
    // is 2.
    while (end > 0 && shown.at(end - 1).isSpace())
        --end;
    return end;
}

void DigitsEdit::cursorToEnd()
{
    if (!hasSelectedText())
        setCursorPosition(textEnd());
}

void DigitsEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    cursorToEnd();
}

void DigitsEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    cursorToEnd();
}

void DigitsEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    cursorToEnd();
}
