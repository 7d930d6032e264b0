#pragma once

#include "TrackPoint.h"

#include <QString>
#include <QVector>

// A G-sensor event: the second of its recording and the peak magnitude.
struct TrackEvent
{
    int part = 0;
    int second = 0;
    double magnitude = 0;
};

// What the track writers take: the usable fixes of one recording or of the
// consecutive recordings of a drive, in order, and the events among them.
struct ExportTrack
{
    QString name;
    QVector<TrackPoint> points;
    QVector<TrackEvent> events;
};
