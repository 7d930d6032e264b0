/*
 * Tells the build-tree layout from an installed one by whether the share folder exists as a
 * directory; that folder is the executable's folder plus the relative path given at compile time.
 * Reads come from that share folder, or else from the executable's folder, and writes go to the
 * data folder, or else to the executable's folder.
 */
#include "RuntimeFolders.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZEMKO_SHARE_FROM_BIN
#error "ZEMKO_SHARE_FROM_BIN must give the share folder relative to the installed executable"
#endif

RuntimeFolders::RuntimeFolders()
    : RuntimeFolders(QCoreApplication::applicationDirPath(), dataDirectory())
{
}

RuntimeFolders::RuntimeFolders(const QString &executableFolder, const QString &dataFolder)
    : m_executableFolder(executableFolder)
    , m_dataFolder(dataFolder)
{
}

// Relative to the executable, so an installed tree can be moved to another
// prefix and no path of the build machine is compiled in.
QString RuntimeFolders::installedShareFolder() const
{
    return QDir::cleanPath(QDir(m_executableFolder).filePath(QStringLiteral(ZEMKO_SHARE_FROM_BIN)));
}

bool RuntimeFolders::installed() const
{
    return QFileInfo(installedShareFolder()).isDir();
}

QString RuntimeFolders::shareFolder() const
{
    return installed() ? installedShareFolder() : m_executableFolder;
}

QString RuntimeFolders::sharedPath(const QString &relativePath) const
{
    return QDir(shareFolder()).filePath(relativePath);
}

QString RuntimeFolders::writableFolder(const QString &name) const
{
    // Uses the same installed() test as shareFolder(), so reads and writes switch layout together.
    const QString path = QDir(installed() ? m_dataFolder : m_executableFolder).filePath(name);
    QDir().mkpath(path);
    return path;
}
