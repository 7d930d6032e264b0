#pragma once

#include "ExportTrack.h"

#include <QByteArray>

// KML 2.2: the track as a line string, the same fixes as a timed gx:Track
// with their speeds (m/s) and courses, and a placemark per event.
class KmlWriter
{
public:
    static QByteArray write(const ExportTrack &track);
};
