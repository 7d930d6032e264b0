/*
 * Reads a VideoMessage's G-sensor samples, kept under the second as text with three axis strings,
 * and measures each by the length of its vector. find groups consecutive seconds above a threshold
 * into TrackEvents, and nextEventSecond picks among them for jumps during playback.
 */
#include "GSensorEvents.h"

#include "DecimalNumber.h"
#include "VideoMessage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double magnitude(const QStringList &sample)
{
    // -1 marks an unusable sample: not three axes, or an axis that is not finite. (1.2, 0.9, 0)
    // gives sqrt(1.44 + 0.81) = 1.5.
    if (sample.size() != 3)
        return -1;
    double sum = 0;
    for (const QString &axis : sample) {
        const double v = DecimalNumber::toDouble(axis);
        if (!std::isfinite(v))
            return -1;
        sum += v * v;
    }
    return std::sqrt(sum);
}

} // namespace

double GSensorEvents::thresholdFromSetting(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= minThreshold && value <= maxThreshold ? value : defaultThreshold;
}

double GSensorEvents::peak(const VideoMessage &record)
{
    double largest = -1;
    for (auto it = record.gsensorItems.cbegin(); it != record.gsensorItems.cend(); ++it) {
        bool ok = false;
        if (it.key().toInt(&ok) >= 0 && ok)
            largest = std::max(largest, magnitude(it.value()));
    }
    return largest;
}

QVector<TrackEvent> GSensorEvents::find(const VideoMessage &record, double threshold, int part)
{
    QVector<std::pair<int, double>> samples;
    samples.reserve(record.gsensorItems.size());
    for (auto it = record.gsensorItems.cbegin(); it != record.gsensorItems.cend(); ++it) {
        bool ok = false;
        const int second = it.key().toInt(&ok);
        if (ok && second >= 0)
            samples.append({second, magnitude(it.value())});
    }
    // Keys are text, so the container's order is not numeric; sorting puts 9 before 10 so runs can
    // be found.
    std::sort(samples.begin(), samples.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });

    QVector<TrackEvent> events;
    // Starting at -2 means no second continues a run at first. With threshold 1.5 and samples 4:
    // 1.6, 5: 2.1, 6: 1.2, 7: 1.8, the events are 4 at 2.1 and 7 at 1.8.
    int lastOver = -2;
    for (const auto &[second, value] : samples) {
        if (value <= threshold)
            continue;
        if (second == lastOver + 1 && !events.isEmpty())
            events.last().magnitude = std::max(events.last().magnitude, value);
        else
            events.append({part, second, value});
        lastOver = second;
    }
    return events;
}

double GSensorEvents::magnitudeAt(const VideoMessage &record, int second)
{
    const auto it = record.gsensorItems.constFind(QString::number(second));
    return it == record.gsensorItems.cend() ? -1 : magnitude(it.value());
}

int GSensorEvents::nextEventSecond(const QVector<TrackEvent> &events, double position, bool forward)
{
    constexpr int lead = 3;
    // Events are taken as ascending. With events at 10 and 30, forward from 7.2 skips 10 (start 7)
    // and gives 30; backward from 27.5 skips 30 (start 27) and gives 10.
    if (forward) {
        for (const TrackEvent &event : events) {
            if (std::max(0, event.second - lead) > position + 0.5)
                return event.second;
        }
        return -1;
    }
    for (auto it = events.crbegin(); it != events.crend(); ++it) {
        if (std::max(0, it->second - lead) < position - 2)
            return it->second;
    }
    return -1;
}
