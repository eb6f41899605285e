/*
 * Gives the process its data folder: an override if one was set, else GenericDataLocation plus the
 * fixed organisation and application names and "KVOData/". setApplicationIdentity() sets those
 * same names on the application. wipeUserData() deletes files in whatever folder dataFolderPath()
 * returns when it is called.
 */
#include "app/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString& folderOverride()
{
    // Function-local static, made on first use and shared by every caller.
    static QString path;
    return path;
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganisationDomain));
}

QString dataFolderPath()
{
    // An empty override means none, so setDataFolderOverride("") restores the default.
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The same path QStandardPaths::AppDataLocation gives once the names are set,
    // built here from the fixed names so the order of start-up cannot change it.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QLatin1Char('/') + QLatin1String(kOrganisationName) + QLatin1Char('/') +
           QLatin1String(kApplicationName) + QLatin1String("/KVOData/");
}

void setDataFolderOverride(const QString& folder)
{
    QString f = folder;
    if (!f.isEmpty()) {
        // A relative path is resolved against the current directory at the time of the call, e.g.
        // "data" run from /home/u becomes "/home/u/data/".
        f = QDir(f).absolutePath();
        if (!f.endsWith(QLatin1Char('/')))
            f += QLatin1Char('/');
    }
    folderOverride() = f;
}

void wipeUserData()
{
    QDir dir(dataFolderPath());
    // "*.*" matches only names that contain a dot; Hidden and System include such files too.
    const QStringList files =
        dir.entryList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        dir.remove(name);
}
