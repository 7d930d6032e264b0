#pragma once

#include "ExportTrack.h"

#include <QDate>

class VideoMessage;

// Turns a media record into the points and events an export writes.
class TrackExtractor
{
public:
    // Usable fixes (valid, with a position) in the order of their seconds,
    // with the G-sensor sample of the same second. The date comes from the
    // fix (a two-digit year read as 20xx); cameras store no day, so the day
    // is taken from fallbackDay when its year and month agree with the
    // fix's. A time that runs backwards across midnight moves to the next day.
    static QVector<TrackPoint> points(const VideoMessage &record, int part = 0,
                                      const QDate &fallbackDay = QDate());
    // The whole track of one record, named after its file, with its events.
    static ExportTrack track(const VideoMessage &record, double thresholdG);
    // The part of a track between two times of its (first) recording, its
    // seconds counted from startMs: the track of a clip.
    static ExportTrack slice(const ExportTrack &track, qint64 startMs, qint64 endMs);
    // Appends a following recording of the same drive.
    static void append(ExportTrack &track, const VideoMessage &record, double thresholdG);
    // A date written into a dash-cam file name ("20240101_120000_F.MP4",
    // "2024_0101_120000", "2024-01-01"); invalid when there is none.
    static QDate dateInFileName(const QString &fileName);
};
