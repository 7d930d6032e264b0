/*
 * Writes an ExportTrack as a GPX 1.1 document: metadata with the escaped name and the first valid
 * time, then one waypoint per event at the point pointForEvent picks. One track follows, split
 * into segments where startsSegment says. Coordinates go out as their stored text.
 */
#include "GpxWriter.h"

#include "TrackText.h"

using namespace TrackText;

QByteArray GpxWriter::write(const ExportTrack &track)
{
    QByteArray out;
    out.reserve(256 + track.points.size() * 160);
    const QByteArray name = xmlEscaped(track.name);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"ZEMKO Player\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
           "  <metadata>\n    <name>";
    out += name;
    out += "</name>\n";
    for (const TrackPoint &p : track.points) {
        if (p.time.isValid()) {
            out += "    <time>" + isoTime(p.time) + "</time>\n";
            break;
        }
    }
    out += "  </metadata>\n";
    for (const TrackEvent &event : track.events) {
        // An event with no matching point (a negative index) gets no waypoint.
        const int i = pointForEvent(track, event);
        if (i < 0)
            continue;
        const TrackPoint &p = track.points.at(i);
        out += "  <wpt lat=\"" + p.latitude.toLatin1() + "\" lon=\"" + p.longitude.toLatin1()
            + "\">\n";
        if (p.time.isValid())
            out += "    <time>" + isoTime(p.time) + "</time>\n";
        out += "    <name>" + number(event.magnitude, 2)
            + " g</name>\n    <type>G-sensor</type>\n"
              "  </wpt>\n";
    }
    out += "  <trk>\n    <name>" + name + "</name>\n";
    for (int i = 0; i < track.points.size(); ++i) {
        // The first point opens the first segment; each later start closes the current segment and
        // opens the next.
        if (startsSegment(track, i))
            out += i == 0 ? "    <trkseg>\n" : "    </trkseg>\n    <trkseg>\n";
        const TrackPoint &p = track.points.at(i);
        out += "      <trkpt lat=\"";
        out += p.latitude.toLatin1();
        out += "\" lon=\"";
        out += p.longitude.toLatin1();
        out += "\">";
        if (p.time.isValid()) {
            out += "<time>";
            out += isoTime(p.time);
            out += "</time>";
        }
        out += "<course>";
        out += number(p.course, 1);
        out += "</course><speed>";
        // GPX gives speed in metres per second, so the knots are converted, and course is written
        // with one decimal.
        out += number(p.speedKnots * metresPerSecondPerKnot, 3);
        out += "</speed></trkpt>\n";
    }
    // Closes the segment opened at index 0; an empty track has none to close.
    if (!track.points.isEmpty())
        out += "    </trkseg>\n";
    out += "  </trk>\n</gpx>\n";
    return out;
}
