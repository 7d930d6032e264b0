#pragma once

#include "VideoMessage.h"

#include <QString>
#include <QVector>

class FileModel;

// The media records of the drive a listed file belongs to, for the whole
// drive's track: the playlist's recordings that follow on from one another
// (the rule of continuous playback), in time order, each in the channel
// place of the file. A file without a stored record is read now and its
// record stored, as playing it would. GUI thread (the record store).
class DriveRecords
{
public:
    // durationMs: how long path itself plays, as playback reported it.
    static QVector<VideoMessage> collect(const FileModel &model, const QString &path,
                                         qint64 durationMs);
    // The stored record of path, or the one read from the file now.
    static VideoMessage recordOf(const QString &path);
};
