/*
 * Steps all channels one frame at a time from a position it keeps itself. The step size is channel
 * 0's frame interval, which is cached per file in m_intervals.
 */
#include "FrameStepper.h"

#include "PlayObject.h"
#include "PlaybackRules.h"

#include <algorithm>

FrameStepper::FrameStepper(QList<PlayObject *> channels, RateProvider rates)
    : m_channels(std::move(channels))
    , m_rates(std::move(rates))
{
}

int FrameStepper::frameIntervalMs(const QString &path)
{
    auto found = m_intervals.constFind(path);
    if (found == m_intervals.constEnd())
        found = m_intervals.insert(path, PlaybackRules::frameIntervalMs(m_rates(path)));
    return found.value();
}

qint64 FrameStepper::next(qint64 reportedPosition, qint64 duration)
{
    return step(1, reportedPosition, duration);
}

qint64 FrameStepper::previous(qint64 reportedPosition, qint64 duration)
{
    return step(-1, reportedPosition, duration);
}

qint64 FrameStepper::step(int direction, qint64 reportedPosition, qint64 duration)
{
    PlayObject *main = m_channels.value(0);
    if (!main || main->isIdle())
        return reportedPosition;
    // Channel 0's rate sets the step; the others show their picture of the
    // same moment, so the channels stay in step.
    const int interval = frameIntervalMs(main->mediaPath());
    if (m_position < 0)
        m_position = std::max<qint64>(0, reportedPosition) / interval * interval;
    // The last frame starts one interval before the end, so a step never goes past the last
    // picture; a duration shorter than one interval pins the position at 0.
    const qint64 last = std::max<qint64>(0, duration - interval);
    m_position = std::clamp<qint64>(m_position + direction * interval, 0, last);
    for (PlayObject *channel : qAsConst(m_channels)) {
        // Idle channels are skipped, and every other channel shows the same position.
        if (!channel->isIdle())
            channel->showFrameAt(m_position, interval);
    }
    return m_position;
}
