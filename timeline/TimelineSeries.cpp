/*
 * Builds, for one recording, a per-second speed vector and a per-second G-force vector from the
 * record's track points and G-sensor samples. Seconds with no value are left as NaN. Only the
 * events that fall inside the duration are kept. The axis tops and the runs of seconds that have a
 * value are computed from these vectors when asked for.
 */
#include "TimelineSeries.h"

#include "DecimalNumber.h"
#include "GSensorEvents.h"
#include "TrackExtractor.h"
#include "VideoMessage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Takes the maximum over finite values only, starting from 0, so an empty or all-NaN vector yields
// 0 and the axis functions raise that to their minimums.
double largest(const QVector<double> &values)
{
    double top = 0;
    for (double v : values) {
        if (std::isfinite(v))
            top = std::max(top, v);
    }
    return top;
}

} // namespace

TimelineSeries TimelineSeries::fromRecord(const VideoMessage &record, qint64 durationMs,
                                          int speedUnit, double thresholdG)
{
    TimelineSeries series;
    series.durationMs = std::max<qint64>(0, durationMs);
    series.thresholdG = thresholdG;
    // Rounds up so a partial last second gets a slot: 2500 ms gives 3 seconds, and 0 ms gives
    // empty vectors.
    const int seconds = int((series.durationMs + 999) / 1000);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    series.speed.fill(none, seconds);
    series.gforce.fill(none, seconds);
    // Converts knots to km/h for unit 0 and to mph for any other unit.
    const double factor = speedUnit == 0 ? 1.852 : 1.15;
    for (const TrackPoint &p : TrackExtractor::points(record)) {
        // Points past the last second are dropped, and a later point for the same second
        // overwrites an earlier one.
        if (p.second < seconds)
            series.speed[p.second] = std::max(0.0, p.speedKnots * factor);
    }
    for (int s = 0; s < seconds; ++s) {
        const double g = GSensorEvents::magnitudeAt(record, s);
        // A negative magnitude means the second has no sample, so it stays NaN.
        if (g >= 0)
            series.gforce[s] = g;
    }
    for (const TrackEvent &event : GSensorEvents::find(record, thresholdG)) {
        if (event.second < seconds)
            series.events.append(event);
    }
    return series;
}

double TimelineSeries::speedTop() const
{
    // Example: a fastest second of 47 gives ceil(2.35) * 20 = 60; an empty series gets the floor
    // of 20.
    return std::max(20.0, std::ceil(largest(speed) / 20) * 20);
}

double TimelineSeries::gTop() const
{
    // Example: a 2.3 g peak with a 1.5 g threshold gives ceil(4.6) / 2 = 2.5; a 0.8 g peak gives
    // 1, which is raised to 2.
    return std::max(2.0, std::ceil(std::max(largest(gforce), thresholdG) * 2) / 2);
}

QVector<QPair<int, int>> TimelineSeries::runs(const QVector<double> &values)
{
    QVector<QPair<int, int>> result;
    int begin = -1;
    // The extra pass at i == size acts as a sentinel that closes a run reaching the last second.
    // Example: [1, NaN, NaN, 4, 5] gives [0,1) and [3,5).
    for (int i = 0; i <= values.size(); ++i) {
        const bool has = i < values.size() && std::isfinite(values.at(i));
        if (has && begin < 0)
            begin = i;
        else if (!has && begin >= 0) {
            result.append({begin, i});
            begin = -1;
        }
    }
    return result;
}
