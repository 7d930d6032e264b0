/*
 * Keeps one Channel record per view in a vector and turns picture arrivals into a repaint
 * deadline. pictureArrived() updates the view's running frame interval, marks it pending and notes
 * when the first unpainted picture came. It answers now once every playing channel is pending,
 * else that first arrival plus a wait drawn from the shortest playing interval. repainted() clears
 * the pending marks and must follow each repaint, or later deadlines stay anchored to the old
 * first arrival.
 */
#include "RepaintSchedule.h"

#include <algorithm>

qint64 RepaintSchedule::pictureArrived(const void *view, qint64 now)
{
    auto channel = std::find_if(m_channels.begin(), m_channels.end(),
                                [view](const Channel &known) { return known.view == view; });
    if (channel == m_channels.end()) {
        // The first picture only sets lastArrival; the interval stays unknown (0) until a second
        // one comes.
        m_channels.push_back({view, now, 0, false});
        channel = m_channels.end() - 1;
    } else {
        // A gap of 0 or less, or of pauseMs and more, leaves the mean alone, but lastArrival still
        // moves. Mean with weight 1/8: interval 33 and gap 41 give 33 + 8 / 8 = 34.
        const qint64 gap = now - channel->lastArrival;
        // Pictures that come together (a backlog) say nothing of the rate.
        if (gap > 0 && gap < pauseMs)
            channel->interval = channel->interval > 0
                ? channel->interval + (double(gap) - channel->interval) / 8.0
                : double(gap);
        channel->lastArrival = now;
    }
    channel->pending = true;
    // Anchoring to the earliest unpainted picture keeps later arrivals from pushing the deadline
    // back.
    if (m_firstPending < 0)
        m_firstPending = now;

    // The arriving channel is pending itself, so a lone channel gets now at once.
    const bool allHavePictures
        = std::all_of(m_channels.begin(), m_channels.end(), [this, now](const Channel &other) {
              return other.pending || !isPlaying(other, now);
          });
    if (allHavePictures)
        return now;
    // An overdue deadline comes back as now.
    return std::max(now, m_firstPending + longestWait(now));
}

void RepaintSchedule::repainted()
{
    for (Channel &channel : m_channels)
        channel.pending = false;
    m_firstPending = -1;
}

bool RepaintSchedule::knows(const void *view) const
{
    return std::any_of(m_channels.begin(), m_channels.end(),
                       [view](const Channel &known) { return known.view == view; });
}

void RepaintSchedule::forget(const void *view)
{
    // Removes every record of the view.
    m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                    [view](const Channel &known) { return known.view == view; }),
                     m_channels.end());
}

// A channel plays while its next picture is due: within two of its frame
// intervals, or within a pause's length while its rate is unknown.
bool RepaintSchedule::isPlaying(const Channel &channel, qint64 now) const
{
    // Interval 33 gives a window of 71 ms; an unknown interval gives 250.
    const double window = channel.interval > 0 ? 2.0 * channel.interval + 5.0 : double(pauseMs);
    return double(now - channel.lastArrival) <= window;
}

qint64 RepaintSchedule::longestWait(qint64 now) const
{
    double shortestInterval = 0;
    for (const Channel &channel : m_channels) {
        if (channel.interval > 0 && isPlaying(channel, now)
            && (shortestInterval == 0 || channel.interval < shortestInterval))
            shortestInterval = channel.interval;
    }
    // No playing channel has a known interval yet.
    if (shortestInterval == 0)
        return firstWaitMs;
    // Interval 16.7: min(12.5, 6.7) truncates to 6, inside 4..40. Interval 100: 75, clamped to 40.
    const double wait = std::min(shortestInterval * 0.75, shortestInterval - paintMarginMs);
    return std::clamp(qint64(wait), shortestWaitMs, longestWaitMs);
}
