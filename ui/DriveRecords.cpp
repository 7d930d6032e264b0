#include "DriveRecords.h"

#include "FileModel.h"
#include "GPSTool.h"
#include "RecordStore.h"

#include <QFileInfo>
#include <QHash>

VideoMessage DriveRecords::recordOf(const QString &path)
{
    if (const std::optional<VideoMessage> stored = RecordStore::instance().storedRecord(path))
        return *stored;
    GPSTool tool;
    tool.createVideoForGPSUrl(path);
    VideoMessage record = *tool.getMessageModel();
    // A file that went missing since it was listed gets no record.
    if (QFileInfo(path).isFile())
        record.save();
    return record;
}

QVector<VideoMessage> DriveRecords::collect(const FileModel &model, const QString &path,
                                            qint64 durationMs)
{
    // Each record is read once: the drive search asks for durations, the
    // track for the records themselves.
    QHash<QString, VideoMessage> records;
    const auto recordFor = [&records](const QString &file) -> const VideoMessage & {
        auto it = records.find(file);
        if (it == records.end())
            it = records.insert(file, recordOf(file));
        return it.value();
    };
    const QStringList paths = model.drivePaths(path, [&](const QString &file) {
        return file == path && durationMs > 0 ? durationMs : recordFor(file).durationM;
    });
    QVector<VideoMessage> drive;
    for (const QString &file : paths)
        drive << recordFor(file);
    return drive;
}
