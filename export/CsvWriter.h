#pragma once

#include "ExportTrack.h"

#include <QByteArray>

// CSV, one row per fix after a header: time (ISO 8601 UTC, or the time of
// day when the date is unknown, or nothing), latitude, longitude, speed in km/h, course,
// G-sensor x, y, z.
class CsvWriter
{
public:
    static QByteArray write(const ExportTrack &track);
};
