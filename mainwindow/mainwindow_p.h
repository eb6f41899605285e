#pragma once
// What the source files of the main window share: item roles, formats and the languages.

#include <QtGlobal>

namespace mainwindow_p {

inline constexpr int kIdRole = Qt::UserRole;
inline constexpr int kNewCardRole = Qt::UserRole + 1; // category id of a "New Card" row
inline const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";
inline const char* const kNeverSynced = "20000101000000";
// Lets the window paint before the clock check blocks the thread (up to about a second without network).
inline constexpr int kStartupTimeCheckDelayMs = 250;

struct Language
{
    const char* name;
    const char* tip;
    const char* code;
};

inline const Language kLanguages[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "English"), QT_TRANSLATE_NOOP("MainWindow", "English language"), "en_EN"},
    {QT_TRANSLATE_NOOP("MainWindow", "Italian"), QT_TRANSLATE_NOOP("MainWindow", "Italian language"), "it_IT"},
    {QT_TRANSLATE_NOOP("MainWindow", "French"), QT_TRANSLATE_NOOP("MainWindow", "French language"), "fr_FR"},
    {QT_TRANSLATE_NOOP("MainWindow", "Spanish"), QT_TRANSLATE_NOOP("MainWindow", "Spanish language"), "es_ES"},
    {QT_TRANSLATE_NOOP("MainWindow", "German"), QT_TRANSLATE_NOOP("MainWindow", "German language"), "de_DE"},
};

} // namespace mainwindow_p
