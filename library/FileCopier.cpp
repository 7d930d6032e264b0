#include "FileCopier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace {

bool sameFile(const QString &source, const QString &target)
{
    const QFileInfo targetInfo(target);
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
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "copy target cannot be written:" << target << out.errorString();
        return Outcome::Failed;
    }
    const qint64 size = in.size();
    std::unique_ptr<char[]> buffer(new char[kBlockSize]);
    qint64 copied = 0;
    for (;;) {
        const qint64 read = in.read(buffer.get(), kBlockSize);
        if (read < 0) {
            qDebug().noquote() << "copy read failed:" << source << in.errorString();
            out.cancelWriting();
            return Outcome::Failed;
        }
        if (read == 0)
            break;
        if (out.write(buffer.get(), read) != read) {
            qDebug().noquote() << "copy write failed:" << target << out.errorString();
            out.cancelWriting();
            return Outcome::Failed;
        }
        copied += read;
        if (!pump(name, size > 0 ? int(qMin<qint64>(copied * 100 / size, 100)) : 100)) {
            out.cancelWriting();
            return Outcome::Cancelled;
        }
    }
    // commit() also reports a failed flush of the last blocks (a full disk).
    if (!out.commit()) {
        qDebug().noquote() << "copy could not be completed:" << target << out.errorString();
        return Outcome::Failed;
    }
    return Outcome::Copied;
}
