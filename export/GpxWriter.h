#pragma once

#include "ExportTrack.h"

#include <QByteArray>

// GPX 1.1: one track, a segment per recording and per gap of more than
// five seconds. Speed (m/s) and course are written as the plain trkpt
// elements that GPS tools read; the events become waypoints.
class GpxWriter
{
public:
    static QByteArray write(const ExportTrack &track);
};
