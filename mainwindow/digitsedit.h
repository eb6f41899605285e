#pragma once
// A line edit for digit-only fields (card number, PIN, CVV). Its input mask
// would let a click leave the cursor among the blanks past the text, where typed
// digits land apart from the rest and are lost at save; the cursor goes to the
// end of the text on every click and focus instead.

#include <QLineEdit>

class DigitsEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DigitsEdit(QWidget* parent = nullptr);
    void setDigits(int maxLength);

    // The position after the last character typed.
    int textEnd() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void cursorToEnd();
};
