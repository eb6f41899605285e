/*
 * Finds and installs translation files. A language code is screened, English returns early, and
 * our file is searched through a list of folders, country-specific name first. Qt's own file is
 * then looked up in Qt's translations path. install removes both translators before loading, so a
 * switch never leaves an earlier language installed, and it sets the default locale to match.
 * languageFromPath and pathForLanguage convert between codes and paths under "Languages/kvo_".
 */
#include "resources/translationloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const kPathPrefix = "Languages/kvo_";

QString& folderOverride()
{
    static QString folder;
    return folder;
}

bool isEnglish(const QString& language)
{
    // An empty code counts as English, as does any code whose part before '_' is "en" in any case,
    // e.g. "EN_gb".
    return language.isEmpty() ||
           language.section(QLatin1Char('_'), 0, 0).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0;
}

// "it_IT" then "it": the country-specific file first.
QStringList fileNames(const QString& prefix, const QString& language)
{
    QStringList names;
    names << prefix + language + QStringLiteral(".qm");
    // Example: "pt_BR" gives "kivo_pt_BR.qm" then "kivo_pt.qm", while "de" gives only
    // "kivo_de.qm".
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base != language)
        names << prefix + base + QStringLiteral(".qm");
    return names;
}

QString findIn(const QStringList& folders, const QString& prefix, const QString& language)
{
    // Folder order outranks name order, so a general file in an earlier folder wins over a country
    // file in a later one.
    for (const QString& folder : folders) {
        for (const QString& name : fileNames(prefix, language)) {
            const QFileInfo info(QDir(folder), name);
            if (info.isFile())
                return info.absoluteFilePath();
        }
    }
    return QString();
}

// Qt's texts (buttons of message boxes, context menus of line edits) follow ours.
QTranslator* qtTranslator()
{
    static QTranslator* translator = nullptr;
    // Created once, parented to the application object and reused by every later install.
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

// A language code is letters and one "_": anything else never names a file.
bool plausibleLanguage(const QString& language)
{
    if (language.isEmpty() || language.size() > 16)
        return false;
    for (const QChar c : language) {
        // Non-ASCII letters are refused, so the code is plain ASCII letters and underscores, up to
        // 16 characters.
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

QStringList TranslationLoader::searchFolders()
{
    if (!folderOverride().isEmpty())
        return {folderOverride()};
    const QString exe = QCoreApplication::applicationDirPath();
    return {
        exe + QStringLiteral("/../share/kivo/translations"), // installed: <prefix>/bin/kivo
        exe + QStringLiteral("/../translations"),            // the build tree: build/app/kivo
        exe + QStringLiteral("/translations"),
        QStringLiteral(KIVO_INSTALL_TRANSLATIONS_DIR),
    };
}

void TranslationLoader::setFolderOverride(const QString& folder)
{
    folderOverride() = folder;
}

QString TranslationLoader::findFile(const QString& language)
{
    if (isEnglish(language) || !plausibleLanguage(language))
        return QString();
    return findIn(searchFolders(), QStringLiteral("kivo_"), language);
}

bool TranslationLoader::install(QTranslator* translator, const QString& language)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    QTranslator* qt = qtTranslator();
    // Both are removed first, so an English or failed switch leaves neither of the old translators
    // installed.
    QCoreApplication::removeTranslator(qt);
    if (translator)
        QCoreApplication::removeTranslator(translator);
    // English keeps the system's formats, as before any choice.
    QLocale::setDefault(isEnglish(language) || !plausibleLanguage(language) ? QLocale::system() : QLocale(language));
    if (isEnglish(language))
        return true;

    const QString ours = findFile(language);
    // A null translator or an unreadable file also returns false, after the locale was already set
    // for the language.
    if (ours.isEmpty() || !translator || !translator->load(ours))
        return false;
    QCoreApplication::installTranslator(translator);
    const QString theirs =
        findIn({QLibraryInfo::location(QLibraryInfo::TranslationsPath)}, QStringLiteral("qtbase_"), language);
    if (!theirs.isEmpty() && qt->load(theirs))
        QCoreApplication::installTranslator(qt);
    return true;
}

QString TranslationLoader::languageFromPath(const QString& translationPath)
{
    const QString prefix = QLatin1String(kPathPrefix);
    // Example: "Languages/kvo_it" gives "it", and a path without the prefix gives empty.
    return translationPath.startsWith(prefix) ? translationPath.mid(prefix.size()) : QString();
}

QString TranslationLoader::pathForLanguage(const QString& language)
{
    return QLatin1String(kPathPrefix) + language;
}
