#pragma once

#include <QString>
#include <QStringList>

// Arguments of the ffmpeg program for a clip of [startMs, endMs).
class ClipCommand
{
public:
    // One file, streams copied: the cut falls on the key frame at or before
    // startMs, so the clip may begin up to one GOP early.
    static QStringList streamCopy(const QString &source, qint64 startMs, qint64 endMs,
                                  const QString &target);
    // The channel files side by side in one picture, re-encoded as H.264
    // (each scaled to height, the first file's audio if it has any).
    static QStringList sideBySide(const QStringList &sources, qint64 startMs, qint64 endMs,
                                  int height, const QString &target);
};
