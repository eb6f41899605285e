/*
 * Translates between the six slider positions of the settings dialog and the values stored for the
 * idle lock time-out and the wrong-password limit. Each scale is a six-entry table read by
 * position minus kFirstPosition. The value and label readers fall back to 0 or an empty string
 * outside 1..6. The two position functions round any stored number onto a position.
 */
#include "settings/preferencescales.h"

namespace {

struct Step
{
    int value;
    const char* label;
};

const Step kTimeouts[] = {
    {180, QT_TRANSLATE_NOOP("PreferenceScales", "3 minutes")},
    {600, QT_TRANSLATE_NOOP("PreferenceScales", "10 minutes")},
    {1800, QT_TRANSLATE_NOOP("PreferenceScales", "30 minutes")},
    {7200, QT_TRANSLATE_NOOP("PreferenceScales", "2 hours")},
    {28800, QT_TRANSLATE_NOOP("PreferenceScales", "8 hours")},
    {0, QT_TRANSLATE_NOOP("PreferenceScales", "No timeout")},
};

const Step kPwdErrors[] = {
    {3, QT_TRANSLATE_NOOP("PreferenceScales", "Delete all data after 3 errors")},
    {4, QT_TRANSLATE_NOOP("PreferenceScales", "Delete all data after 4 errors")},
    {5, QT_TRANSLATE_NOOP("PreferenceScales", "Delete all data after 5 errors")},
    {6, QT_TRANSLATE_NOOP("PreferenceScales", "Delete all data after 6 errors")},
    {10, QT_TRANSLATE_NOOP("PreferenceScales", "Delete all data after 10 errors")},
    {0, QT_TRANSLATE_NOOP("PreferenceScales", "Never delete data")},
};

// The table size is fixed at six, matching kFirstPosition..kLastPosition: position 1 reads entry 0
// and position 6 reads entry 5.
const Step* stepAt(const Step (&table)[6], int position)
{
    if (position < PreferenceScales::kFirstPosition || position > PreferenceScales::kLastPosition)
        return nullptr;
    return &table[position - PreferenceScales::kFirstPosition];
}

} // namespace

int PreferenceScales::timeoutSeconds(int position)
{
    const Step* s = stepAt(kTimeouts, position);
    return s ? s->value : 0;
}

QString PreferenceScales::timeoutLabel(int position)
{
    const Step* s = stepAt(kTimeouts, position);
    return s ? tr(s->label) : QString();
}

// Examples: 0 or negative gives 6 (No timeout), 300 gives 1, 400 gives 2 and 30000 gives 5.
int PreferenceScales::timeoutPosition(int storedSeconds)
{
    if (storedSeconds <= 0)
        return 6;
    if (storedSeconds < 360)
        return 1;
    if (storedSeconds < 900)
        return 2;
    if (storedSeconds < 3600)
        return 3;
    if (storedSeconds < 14400)
        return 4;
    return 5;
}

int PreferenceScales::pwdErrorsLimit(int position)
{
    const Step* s = stepAt(kPwdErrors, position);
    return s ? s->value : 0;
}

QString PreferenceScales::pwdErrorsLabel(int position)
{
    const Step* s = stepAt(kPwdErrors, position);
    return s ? tr(s->label) : QString();
}

// Limits 4, 5 and 6 land on positions 2, 3 and 4; 1 to 3 give 1, 7 and above give 5 (10 errors),
// and 0 or less gives 6.
int PreferenceScales::pwdErrorsPosition(int storedLimit)
{
    if (storedLimit <= 0)
        return 6;
    if (storedLimit <= 3)
        return 1;
    if (storedLimit <= 6)
        return storedLimit - 2;
    return 5;
}
