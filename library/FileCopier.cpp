/*
 * Copies files one at a time into a folder, each through a temporary file beside its target that
 * is renamed over the target only after every byte is written. copy walks the sources and collects
 * failures; copyOne handles one file, calling the pump before it starts and after each block. It
 * tries kernel copying first and drops to buffered reads and writes only if the very first block
 * fails. A cancel ends the whole list; the files after it are neither tried nor listed as failed.
 */
#include "FileCopier.h"

#include "KernelCopy.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool sameFile(const QString &source, const QString &target)
{
    const QFileInfo targetInfo(target);
    // The target is checked for existence first, so a missing target can never match through two
    // empty canonical paths.
    return targetInfo.exists()
        && QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath();
}

} // namespace

FileCopier::Result FileCopier::copy(const QStringList &sources, const QString &targetFolder,
                                    const Pump &pump)
{
    Result result;
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        // Only the file name is kept, so two sources with the same name go to one target and the
        // later replaces the earlier.
        const QString target = targetFolder + QLatin1Char('/') + name;
        const Outcome outcome = copyOne(source, target, name, pump);
        if (outcome == Outcome::Cancelled) {
            result.cancelled = true;
            break;
        }
        if (outcome == Outcome::Failed)
            result.failed.append(name);
    }
    return result;
}

FileCopier::Outcome FileCopier::copyOne(const QString &source, const QString &target,
                                        const QString &name, const Pump &pump)
{
    // A refusal before the file is opened still cancels the whole copy.
    if (!pump(name, 0))
        return Outcome::Cancelled;
    if (sameFile(source, target)) {
        qDebug().noquote() << "copy skipped, source and target are the same file:" << source;
        return Outcome::Failed;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "copy source cannot be read:" << source << in.errorString();
        return Outcome::Failed;
    }
    // Written beside the target and renamed over it once complete. Unlike
    // QSaveFile, no sync to disk: cp does not wait for the disk either.
    QTemporaryFile out(target + QStringLiteral(".part-XXXXXX"));
    if (!out.open()) {
        qDebug().noquote() << "copy target cannot be written:" << target << out.errorString();
        return Outcome::Failed;
    }
    const qint64 size = in.size();
    std::unique_ptr<char[]> buffer;
    bool inKernel = true;
    qint64 copied = 0;
    for (;;) {
        qint64 moved = inKernel ? kernelCopy(in.handle(), out.handle(), kBlockSize) : -1;
        // Only a failure on the first block falls back; once bytes have been copied in the kernel,
        // a failure fails the file.
        if (moved < 0 && inKernel && copied == 0) {
            // Not between these files (another file system type, say): copy
            // through memory instead, from the start.
            inKernel = false;
            buffer.reset(new char[kBlockSize]);
        }
        if (!inKernel) {
            const qint64 read = in.read(buffer.get(), kBlockSize);
            if (read < 0) {
                qDebug().noquote() << "copy read failed:" << source << in.errorString();
                return Outcome::Failed;
            }
            // A short write becomes -1, so both paths report failure alike below; a read of 0 is
            // the end of the file and ends the loop.
            moved = read > 0 && out.write(buffer.get(), read) != read ? -1 : read;
        }
        if (moved < 0) {
            // errno describes the kernel copy's failure, out.errorString() the buffered write's.
            qDebug().noquote() << "copy write failed:" << target
                               << (inKernel ? QString::fromLocal8Bit(std::strerror(errno))
                                            : out.errorString());
            return Outcome::Failed;
        }
        if (moved == 0)
            break;
        copied += moved;
        // Percent of the size taken at open, capped at 100: a 3 MiB file reports 33 after its
        // first 1 MiB block. A size of 0 reports 100 instead of dividing by zero.
        if (!pump(name, size > 0 ? int(qMin<qint64>(copied * 100 / size, 100)) : 100)) {
            return Outcome::Cancelled;
        }
    }
    // A failed flush of the last blocks (a full disk) shows here.
    if (!out.flush() || !out.setPermissions(in.permissions())
        || std::rename(QFile::encodeName(out.fileName()).constData(),
                       QFile::encodeName(target).constData())
            != 0) {
        qDebug().noquote() << "copy could not be completed:" << target << out.errorString();
        return Outcome::Failed;
    }
    // The file now carries the target's name; auto-removal is switched off so it is kept.
    out.setAutoRemove(false);
    return Outcome::Copied;
}
