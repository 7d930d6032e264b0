/*
 * Renders an ExportTrack as CSV text with CRLF line ends, one row per point in track order,
 * formatting times and numbers through TrackText.
 */
#include "CsvWriter.h"

#include "TrackText.h"

using namespace TrackText;

QByteArray CsvWriter::write(const ExportTrack &track)
{
    constexpr double kmhPerKnot = 1.852;
    QByteArray out;
    out.reserve(64 + track.points.size() * 96);
    out += "time,latitude,longitude,speed_kmh,course,g_x,g_y,g_z\r\n";
    for (const TrackPoint &p : track.points) {
        if (p.time.isValid())
            out += isoTime(p.time);
        else if (p.clock.isValid())
            out += p.clock.toString(QStringLiteral("HH:mm:ss")).toLatin1();
        // Latitude and longitude are copied as stored text, and 10 knots becomes 18.52 km/h. A row
        // without a time starts with its comma.
        out += ',' + p.latitude.toLatin1() + ',' + p.longitude.toLatin1() + ','
            + number(p.speedKnots * kmhPerKnot, 3) + ',' + number(p.course, 1) + ','
            + QByteArray::number(p.gx, 'g', 6) + ',' + QByteArray::number(p.gy, 'g', 6) + ','
            + QByteArray::number(p.gz, 'g', 6) + "\r\n";
    }
    return out;
}
