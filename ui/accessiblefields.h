#pragma once
// What assistive technology reads from our controls: a name and a description for each,
// and secret fields that read as "hidden" while their text is masked or echoed as dots,
// so a screen reader never speaks a secret the screen does not show.

#include <QString>

class QLineEdit;
class QWidget;

class AccessibleFields
{
public:
    // Sets both texts; an empty description leaves the tool tip to describe the control.
    static void describe(QWidget* widget, const QString& name, const QString& description = QString());

    // Marks a line edit as one that can hold a secret. Its value reads "hidden" while its
    // echo mode is not Normal or it is marked masked; else its text. Call before the edit
    // is first shown.
    static void markSecret(QLineEdit* edit);
    // A field showing a stand-in text for its secret (stars) is masked.
    static void setMasked(QLineEdit* edit, bool masked);
    static bool isHidden(const QLineEdit* edit);

    // The value a hidden secret field reads as.
    static QString hiddenText();
};
