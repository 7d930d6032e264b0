/*
 * Mounts a size-limited tmpfs on a folder for the lifetime of the object, and lets a test fill it,
 * free it or remount it read-only. The mount needs the right to call mount; when that fails, the
 * destructor unmounts nothing and setReadOnly returns false.
 */
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace {

QString fillerPath(const QString &folder)
{
    return folder + QStringLiteral("/filler");
}

} // namespace

SmallFileSystem::SmallFileSystem(const QString &folder, int kilobytes)
    : m_folder(folder)
    , m_kilobytes(kilobytes)
{
    // The mount point has to exist before mount is called.
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("zemko-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                options.constData())
        != 0) {
        m_error
            = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts even while files on it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill()
{
    QFile filler(fillerPath(m_folder));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Down to single bytes, so not even a small write fits afterwards.
    for (int size = block.size(); size > 0; size /= 2) {
        while (filler.write(block.constData(), size) == size) { }
    }
    return true;
}

void SmallFileSystem::freeSpace()
{
    QFile::remove(fillerPath(m_folder));
}

bool SmallFileSystem::setReadOnly(bool readOnly)
{
    if (!m_mounted)
        return false;
    // The remount repeats the size limit, and leaving out MS_RDONLY makes the file system writable
    // again.
    const QByteArray options = "size=" + QByteArray::number(m_kilobytes) + "k";
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("zemko-test", QFile::encodeName(m_folder).constData(), "tmpfs", flags,
                   options.constData())
        == 0;
}
