/*
 * Resolves each source of a recording's start time. creationTag first asks MovieHeaderTime, which
 * reads a few boxes, and opens the file with libavformat only when that answer is Unsure or the
 * file will not open. firstFixTime parses the whole GPS track with GPSTool and keeps the valid
 * dated fix that has the lowest numeric sequence key.
 */
#include "RecordingTimeReader.h"

#include "AvInput.h"
#include "GPSTool.h"
#include "MovieHeaderTime.h"
#include "VideoMessage.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}

RecordingTime RecordingTimeReader::read(const QString &path)
{
    const QDateTime named = RecordingTime::fromFileName(path);
    if (named.isValid())
        return RecordingTime(named, RecordingTime::FileName);
    const QDateTime created = RecordingTime::fromCreationTag(creationTag(path));
    if (created.isValid())
        return RecordingTime(created, RecordingTime::Container);
    const QDateTime fixed = firstFixTime(path);
    if (fixed.isValid())
        return RecordingTime(fixed, RecordingTime::GpsFix);
    return RecordingTime(QFileInfo(path).lastModified(), RecordingTime::Modified);
}

QString RecordingTimeReader::creationTag(const QString &path)
{
    // Most dash-cam files are plain MP4/MOV: their movie header answers with
    // a few small reads, where libavformat would parse every sample table.
    QFile file(path);
    QString tag;
    // Found and None both return at once, None with an empty tag, so libavformat cannot contradict
    // a plain movie header.
    if (file.open(QIODevice::ReadOnly)
        && MovieHeaderTime::read(file, &tag) != MovieHeaderTime::Result::Unsure) {
        return tag;
    }
    file.close();
    // A missing path or a directory is never handed to libavformat.
    if (!QFileInfo(path).isFile())
        return QString();
    AVFormatContext *raw = nullptr;
    const int opened = avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr);
    if (opened < 0) {
        qDebug().noquote() << "无法打开视频文件" << path << avErrorText(opened);
        return QString();
    }
    const AvInput input(raw);
    const AVDictionaryEntry *entry = av_dict_get(input->metadata, "creation_time", nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

QDateTime RecordingTimeReader::firstFixTime(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QDateTime();
    GPSTool tool;
    tool.createVideoForGPSUrl(path);
    const VideoMessage *record = tool.getMessageModel();
    // Keys are sequence numbers as text ("10" sorts before "2").
    QDateTime first;
    qint64 firstKey = 0;
    for (auto fix = record->gpsItems.cbegin(); fix != record->gpsItems.cend(); ++fix) {
        // Keys are compared as numbers; a key that is not a number reads as 0.
        const qint64 key = fix.key().toLongLong();
        // Fixes without status are skipped. Once a time is held, only fixes with a lower key can
        // replace it. A fix whose date is invalid never sets the key, so the next valid key still
        // wins.
        if (!fix->status || (first.isValid() && key >= firstKey))
            continue;
        const QDateTime time = RecordingTime::fromGpsFix(*fix);
        if (time.isValid()) {
            first = time;
            firstKey = key;
        }
    }
    return first;
}
