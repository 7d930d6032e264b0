#pragma once

#include "ExportTrack.h"

#include <QPair>
#include <QVector>

class VideoMessage;

// What the timeline strip draws for one recording: per second of video the
// speed in the chosen unit and the G-sensor magnitude, NaN where the record
// has no usable fix or sample, and the G-sensor events.
class TimelineSeries
{
public:
    // speedUnit 0 is km/h, any other mph (the gauge's factors).
    static TimelineSeries fromRecord(const VideoMessage &record, qint64 durationMs, int speedUnit,
                                     double thresholdG);

    qint64 durationMs = 0;
    double thresholdG = 0;
    QVector<double> speed;
    QVector<double> gforce;
    QVector<TrackEvent> events;

    bool isEmpty() const { return durationMs <= 0; }
    // Top of the speed axis: the fastest second rounded up to 20 units.
    double speedTop() const;
    // Top of the G axis: the largest magnitude or the threshold, rounded up
    // to half a g, at least 2 g.
    double gTop() const;
    // The runs [first, end) of seconds that have a value: a gap between two
    // runs is drawn as a gap, never as a drop to zero.
    static QVector<QPair<int, int>> runs(const QVector<double> &values);
};
