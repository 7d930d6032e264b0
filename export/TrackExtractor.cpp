/*
 * Reads a record's GPS map into track points sorted by second and dates them from the fix or from
 * a day found in the file name. Points and G-sensor events carry a part number, and append gives
 * each further recording one past the last part in use, which is what makes the writers start a
 * new segment there. slice keeps only part 0 and renumbers its seconds from the clip's start.
 */
#include "TrackExtractor.h"

#include "DecimalNumber.h"
#include "GSensorEvents.h"
#include "VideoMessage.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The parsed integer, or fallback when text is not a decimal integer.
int number(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// The fix's calendar day, or an invalid date when it cannot be known.
QDate fixDate(const GPSModel &fix, const QDate &fallbackDay, bool *fromFallback)
{
    int year = number(fix.year, -1);
    // Two-digit years count from 2000, so "24" becomes 2024; larger years are kept as given.
    if (year >= 0 && year < 100)
        year += 2000;
    const int month = number(fix.month, 0);
    const int day = number(fix.day, 0);
    *fromFallback = false;
    // With a usable year and month but an impossible day ("0", say), the fallback is used only
    // when it lies in that month: fix 2024-03 with fallback 2024-03-15 gives 2024-03-15, while
    // fallback 2024-04-15 gives an invalid date.
    if (year > 0 && month >= 1 && month <= 12) {
        if (QDate::isValid(year, month, day))
            return QDate(year, month, day);
        *fromFallback = true;
        if (fallbackDay.year() == year && fallbackDay.month() == month)
            return fallbackDay;
        return QDate();
    }
    // A fix without a date: the file name's day is all there is.
    *fromFallback = true;
    // This may itself be invalid when no day was found in the file name, so the caller checks it.
    return fallbackDay;
}

bool usable(const GPSModel &fix)
{
    // Besides status and position, the parsed degrees must lie within ±90 latitude and ±180
    // longitude.
    if (!fix.status || fix.isZeroPosition())
        return false;
    const double lat = DecimalNumber::toDouble(fix.latitude);
    const double lon = DecimalNumber::toDouble(fix.longitude);
    return std::abs(lat) <= 90 && std::abs(lon) <= 180;
}

} // namespace

QVector<TrackPoint> TrackExtractor::points(const VideoMessage &record, int part,
                                           const QDate &fallbackDay)
{
    // Keys are decimal texts, so the map's own order puts "10" before "2".
    QVector<std::pair<int, const GPSModel *>> fixes;
    fixes.reserve(record.gpsItems.size());
    for (auto it = record.gpsItems.cbegin(); it != record.gpsItems.cend(); ++it) {
        bool ok = false;
        const int second = it.key().toInt(&ok);
        // Keys that are not non-negative integers are dropped together with their fixes.
        if (ok && second >= 0 && usable(it.value()))
            fixes.append({second, &it.value()});
    }
    std::sort(fixes.begin(), fixes.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    QVector<TrackPoint> result;
    result.reserve(fixes.size());
    QDateTime previous;
    int extraDays = 0;
    for (const auto &[second, fix] : fixes) {
        TrackPoint point;
        point.part = part;
        point.second = second;
        point.latitude = fix->latitude;
        point.longitude = fix->longitude;
        point.lat = DecimalNumber::toDouble(fix->latitude);
        point.lon = DecimalNumber::toDouble(fix->longitude);
        point.speedKnots = DecimalNumber::toDouble(fix->speed);
        // A non-finite angle is written as 0.
        point.course = std::isfinite(fix->angle) ? fix->angle : 0;
        point.gx = fix->x;
        point.gy = fix->y;
        point.gz = fix->z;
        const QStringList g = record.gsensorItems.value(QString::number(second));
        // A G-sensor sample of the same second with exactly three values replaces the fix's own x,
        // y and z.
        if (g.size() == 3) {
            point.gx = DecimalNumber::toDouble(g.at(0));
            point.gy = DecimalNumber::toDouble(g.at(1));
            point.gz = DecimalNumber::toDouble(g.at(2));
        }
        bool fromFallback = false;
        const QDate date = fixDate(*fix, fallbackDay, &fromFallback);
        // A missing or non-numeric field gives -1 and an invalid clock; the point is still kept,
        // with an invalid time.
        const QTime clock(number(fix->hour, -1), number(fix->minute, -1), number(fix->second, -1));
        point.clock = clock;
        if (date.isValid() && clock.isValid()) {
            point.time = QDateTime(date.addDays(fromFallback ? extraDays : 0), clock, Qt::UTC);
            // A borrowed day does not know about midnight; the clock does.
            if (fromFallback && previous.isValid() && point.time.secsTo(previous) > 12 * 3600) {
                // Example: the previous fix is at 23:59:58 and this one at 00:00:01 on the same
                // borrowed day, so secsTo(previous) is 86397, more than 12 hours, and this fix
                // moves to the next day; extraDays moves every later borrowed date too.
                ++extraDays;
                point.time = point.time.addDays(1);
            }
            // Only timed fixes update previous, so an untimed fix between two timed ones does not
            // hide a midnight crossing.
            previous = point.time;
        }
        result.append(point);
    }
    return result;
}

ExportTrack TrackExtractor::track(const VideoMessage &record, double thresholdG)
{
    ExportTrack track;
    track.name
        = QFileInfo(record.fileName.isEmpty() ? record.path : record.fileName).completeBaseName();
    append(track, record, thresholdG);
    return track;
}

void TrackExtractor::append(ExportTrack &track, const VideoMessage &record, double thresholdG)
{
    // One past the higher of the last point's and the last event's part, so a recording whose
    // fixes were all unusable still keeps its own number.
    int part = 0;
    if (!track.points.isEmpty())
        part = track.points.constLast().part + 1;
    if (!track.events.isEmpty())
        part = std::max(part, track.events.constLast().part + 1);
    const QString fileName
        = record.fileName.isEmpty() ? QFileInfo(record.path).fileName() : record.fileName;
    track.points += points(record, part, dateInFileName(fileName));
    track.events += GSensorEvents::find(record, thresholdG, part);
}

ExportTrack TrackExtractor::slice(const ExportTrack &track, qint64 startMs, qint64 endMs)
{
    ExportTrack part;
    part.name = track.name;
    // Seconds from startMs rounded down to endMs rounded up, end exclusive: 2500 to 7200 ms keeps
    // seconds 2 to 7, renumbered 0 to 5.
    const int first = int(startMs / 1000);
    const int end = int((endMs + 999) / 1000);
    for (TrackPoint p : track.points) {
        if (p.part == 0 && p.second >= first && p.second < end) {
            p.second -= first;
            part.points.append(p);
        }
    }
    for (TrackEvent e : track.events) {
        if (e.part == 0 && e.second >= first && e.second < end) {
            e.second -= first;
            part.events.append(e);
        }
    }
    return part;
}

QDate TrackExtractor::dateInFileName(const QString &fileName)
{
    // A year 2000 to 2099 not preceded by a digit, then month and day with an optional "-" or "_"
    // before each, followed by a non-digit, the end, or six digits of a time.
    static const QRegularExpression pattern(
        QStringLiteral("(?<!\\d)(20\\d\\d)[-_]?(\\d\\d)[-_]?(\\d\\d)(?=\\D|$|\\d{6})"));
    auto it = pattern.globalMatch(fileName);
    while (it.hasNext()) {
        const auto match = it.next();
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        // An impossible date such as month 13 moves on to the next match rather than ending the
        // search.
        if (date.isValid())
            return date;
    }
    return QDate();
}
