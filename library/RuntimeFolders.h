#pragma once

#include <QString>

// Where the player's own files are. Read-only files that ship with it (the
// map pages in "Html", the user guide) sit beside the executable in the build
// tree and in <prefix>/share/zemko-player once installed. Folders it writes
// for itself (the crash dumps in "crashes") sit beside the built executable
// too, but an installed player keeps them in the data directory: the folder
// of its executable belongs to the package manager.
class RuntimeFolders
{
public:
    // For the running executable and the current data directory.
    RuntimeFolders();
    RuntimeFolders(const QString &executableFolder, const QString &dataFolder);

    // True when the executable runs from an installed tree.
    bool installed() const;
    // The folder of the read-only files.
    QString shareFolder() const;
    // A path below shareFolder(), e.g. "Html/google_map.html".
    QString sharedPath(const QString &relativePath) const;
    // The folder name for written files, created when missing. The path is
    // returned even when it cannot be made, so the caller can name it.
    QString writableFolder(const QString &name) const;

private:
    QString installedShareFolder() const;

    QString m_executableFolder;
    QString m_dataFolder;
};
