#pragma once
// The program's translations: ours ("kivo_<language>.qm") and Qt's own ("qtbase_<language>.qm"),
// found in the installed prefix or beside the build, installed on the application object.

#include <QString>
#include <QStringList>

class QTranslator;

class TranslationLoader
{
public:
    // The folders searched for our files, in order; the first that holds one wins.
    static QStringList searchFolders();
    // Tests search one folder of their own; an empty text restores the default search.
    static void setFolderOverride(const QString& folder);

    // The file of a language: "it_IT" finds "kivo_it_IT.qm", else "kivo_it.qm". Empty for
    // English, and when no folder holds one.
    static QString findFile(const QString& language);

    // Loads the language into translator (ours) and into a process-wide translator for Qt's
    // own texts, and installs both; English, or a language we lack, leaves them removed.
    // Also makes it the default locale, for calendars and the like (English: the system's).
    // True when the language is English or our file for it was loaded.
    static bool install(QTranslator* translator, const QString& language);

    // The language code of a translation path "Languages/kvo_<language>".
    static QString languageFromPath(const QString& translationPath);
    static QString pathForLanguage(const QString& language);
};
