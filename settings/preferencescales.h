#pragma once
// The two scales of the settings dialog: idle lock time-out and the wrong-password
// limit, each six slider positions (1..6). Kept apart from the widgets so the
// mapping from stored values to positions can be tested on its own.

#include <QCoreApplication>
#include <QString>

class PreferenceScales
{
    Q_DECLARE_TR_FUNCTIONS(PreferenceScales)

public:
    static constexpr int kFirstPosition = 1;
    static constexpr int kLastPosition = 6;

    // Seconds stored for a time-out position; 0 for "No timeout" and outside the scale.
    static int timeoutSeconds(int position);
    // "3 minutes" … "No timeout"; empty outside the scale.
    static QString timeoutLabel(int position);
    // The position a stored time-out opens at (the nearest step at or above it).
    static int timeoutPosition(int storedSeconds);

    // The wrong-password limit of a position; 0 for "Never delete data" and outside the scale.
    static int pwdErrorsLimit(int position);
    // "Delete all data after 3 errors" … "Never delete data"; empty outside the scale.
    static QString pwdErrorsLabel(int position);
    // The position a stored limit opens at.
    static int pwdErrorsPosition(int storedLimit);
};
