/*
 * Builds one KML document as bytes in three passes over the track: line strings for the path, a
 * gx:MultiTrack with per-fix times, speeds and courses when every fix is timed, and a point
 * placemark for each event that lies near a fix. The first two passes split the fixes with
 * startsSegment, so the plain lines and the timed tracks break at the same places. The
 * SimpleArrayData blocks refer to the "motion" schema declared in the header by "#motion".
 */
#include "KmlWriter.h"

#include "TrackText.h"

using namespace TrackText;

namespace {

// True only when there is at least one point and each has a valid time; an empty track gives
// false, so no empty MultiTrack is written.
bool allTimed(const ExportTrack &track)
{
    for (const TrackPoint &p : track.points) {
        if (!p.time.isValid())
            return false;
    }
    return !track.points.isEmpty();
}

} // namespace

QByteArray KmlWriter::write(const ExportTrack &track)
{
    QByteArray out;
    // About 160 bytes per fix is an estimate that limits reallocations, not a bound.
    out.reserve(1024 + track.points.size() * 160);
    // Escaped once and reused for the document and both track placemarks.
    const QByteArray name = xmlEscaped(track.name);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
           "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n<Document>\n  <name>";
    out += name;
    out += "</name>\n"
           "  <Style id=\"track\"><LineStyle><color>ff3737f9</color><width>4</width>"
           "</LineStyle></Style>\n"
           "  <Schema id=\"motion\">\n"
           "    <gx:SimpleArrayField name=\"speed\" type=\"float\">"
           "<displayName>m/s</displayName></gx:SimpleArrayField>\n"
           "    <gx:SimpleArrayField name=\"course\" type=\"float\">"
           "<displayName>deg</displayName></gx:SimpleArrayField>\n"
           "  </Schema>\n";

    out += "  <Placemark>\n    <name>" + name
        + "</name>\n    <styleUrl>#track</styleUrl>\n    <MultiGeometry>\n";
    for (int i = 0; i < track.points.size(); ++i) {
        // Each segment opens a LineString, and the previous one is closed first unless this is the
        // first point; KML puts longitude before latitude, and pairs are separated by spaces.
        if (startsSegment(track, i)) {
            if (i > 0)
                out += "</coordinates></LineString>\n";
            out += "      <LineString><tessellate>1</tessellate><coordinates>";
        } else {
            out += ' ';
        }
        const TrackPoint &p = track.points.at(i);
        out += p.longitude.toLatin1() + ',' + p.latitude.toLatin1();
    }
    // Closes the last open LineString; with no points, none was opened.
    if (!track.points.isEmpty())
        out += "</coordinates></LineString>\n";
    out += "    </MultiGeometry>\n  </Placemark>\n";

    // Times and speeds only where every fix has its date: a timed track
    // with holes is not a track.
    if (allTimed(track)) {
        out += "  <Placemark>\n    <name>" + name
            + "</name>\n    <styleUrl>#track</styleUrl>\n    <gx:MultiTrack>\n";
        int begin = 0;
        while (begin < track.points.size()) {
            // end starts one past begin, so each pass advances by at least one point, and it stops
            // at the next segment start, making [begin, end) one segment: seconds 0, 1, 2, 9, 10
            // give [0,3) and [3,5).
            int end = begin + 1;
            while (end < track.points.size() && !startsSegment(track, end))
                ++end;
            out += "      <gx:Track>\n";
            // gx:Track pairs its when and gx:coord elements by position, so all four loops cover
            // the same range in the same order; each coord is longitude, latitude and an altitude
            // of 0.
            for (int i = begin; i < end; ++i)
                out += "        <when>" + isoTime(track.points.at(i).time) + "</when>\n";
            for (int i = begin; i < end; ++i) {
                const TrackPoint &p = track.points.at(i);
                out += "        <gx:coord>" + p.longitude.toLatin1() + ' ' + p.latitude.toLatin1()
                    + " 0</gx:coord>\n";
            }
            out += "        <ExtendedData><SchemaData schemaUrl=\"#motion\">\n"
                   "          <gx:SimpleArrayData name=\"speed\">";
            // Knots become metres per second with three decimals: 10 knots times 1852/3600 gives
            // "5.144".
            for (int i = begin; i < end; ++i)
                out += "<gx:value>"
                    + number(track.points.at(i).speedKnots * metresPerSecondPerKnot, 3)
                    + "</gx:value>";
            out += "</gx:SimpleArrayData>\n          <gx:SimpleArrayData name=\"course\">";
            for (int i = begin; i < end; ++i)
                out += "<gx:value>" + number(track.points.at(i).course, 1) + "</gx:value>";
            out += "</gx:SimpleArrayData>\n        </SchemaData></ExtendedData>\n"
                   "      </gx:Track>\n";
            begin = end;
        }
        out += "    </gx:MultiTrack>\n  </Placemark>\n";
    }

    for (const TrackEvent &event : track.events) {
        // An event with no fix of its own recording within five seconds gets no placemark.
        const int i = pointForEvent(track, event);
        if (i < 0)
            continue;
        const TrackPoint &p = track.points.at(i);
        out += "  <Placemark>\n    <name>" + number(event.magnitude, 2) + " g</name>\n";
        // A fix without a full date still gets its placemark, just without a time stamp.
        if (p.time.isValid())
            out += "    <TimeStamp><when>" + isoTime(p.time) + "</when></TimeStamp>\n";
        out += "    <Point><coordinates>" + p.longitude.toLatin1() + ',' + p.latitude.toLatin1()
            + "</coordinates></Point>\n  </Placemark>\n";
    }
    out += "</Document>\n</kml>\n";
    return out;
}
