#include "vault/vaultlocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString& folderOverride()
{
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
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The same path QStandardPaths::AppDataLocation gives once the names are set,
    // built here from the fixed names so the order of start-up cannot change it.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QLatin1Char('/') + QLatin1String(kOrganisationName) + QLatin1Char('/') +
           QLatin1String(kApplicationName) + QLatin1String("/KVOData/");
}

QString normalizedFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    QString f = QDir(folder).absolutePath();
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

void setDataFolderOverride(const QString& folder)
{
    folderOverride() = normalizedFolder(folder);
}
