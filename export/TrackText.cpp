/*
 * Formatting and indexing helpers shared by the writers; startsSegment and pointForEvent only ever
 * relate points of the same part.
 */
#include "TrackText.h"

#include <cstdlib>

namespace TrackText {

QByteArray isoTime(const QDateTime &time)
{
    // Converted to UTC first, so the trailing Z holds whatever time spec the value had.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1();
}

QByteArray number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

bool startsSegment(const ExportTrack &track, int index)
{
    if (index == 0)
        return true;
    const TrackPoint &a = track.points.at(index - 1);
    const TrackPoint &b = track.points.at(index);
    // Seconds 10 and 16 differ by 6 and split; 10 and 15 stay in one segment.
    return a.part != b.part || b.second - a.second > 5;
}

int pointForEvent(const ExportTrack &track, const TrackEvent &event)
{
    int best = -1;
    // Starting at 6 admits only points within five seconds, and the strict comparison keeps the
    // first of equally near points.
    int bestDistance = 6;
    for (int i = 0; i < track.points.size(); ++i) {
        const TrackPoint &p = track.points.at(i);
        if (p.part != event.part)
            continue;
        const int distance = std::abs(p.second - event.second);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace TrackText
