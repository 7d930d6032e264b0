#pragma once

#include <QString>

// A tmpfs of a few hundred kilobytes mounted on a fresh folder, for tests of
// a full or read-only data folder (root permissions do not stop root, a
// read-only or full file system does). Needs the right to mount: when it is
// missing, isMounted() is false and error() says why.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, int kilobytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_folder; }

    // Fills every free byte with a filler file; freeSpace() removes it.
    bool fill();
    void freeSpace();
    bool setReadOnly(bool readOnly);

private:
    QString m_folder;
    QString m_error;
    int m_kilobytes = 0;
    bool m_mounted = false;
};
