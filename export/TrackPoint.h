#pragma once

#include <QDateTime>
#include <QString>

// One usable fix of a recording, ready to be written out. Positions keep the
// record's own WGS-84 texts, so an export never rounds or shifts them.
struct TrackPoint
{
    int part = 0; // which recording of a drive the fix belongs to
    int second = 0; // second of its recording (the track key)
    QDateTime time; // UTC; invalid when the record gives no full date
    QTime clock; // the fix's time of day, also without a date
    QString latitude; // signed decimal degrees, 6 decimals
    QString longitude;
    double lat = 0;
    double lon = 0;
    double speedKnots = 0;
    double course = 0;
    double gx = 0;
    double gy = 0;
    double gz = 0;
};
