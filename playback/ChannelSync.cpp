/*
 * Turns the playback times each channel reports into an estimate of its origin, and compares
 * origins to decide how a channel should follow channel 0. The origin is the wall time at which
 * the channel would show its time zero. report adds origins to a per-channel window and empties
 * the window when the rate changes or an origin jumps. origin takes the window's median once there
 * are enough reports, and offset turns two origins into playback ms. decide picks none, hold,
 * nudge or seek from that offset, while forget and forgetAll empty windows so comparison starts
 * afresh.
 */
#include "ChannelSync.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the values by copy, so sorting leaves the caller's window oldest first. With an even count
// it averages the two middle values: {1,2,3,4} gives 2.5. origin calls it only with at least
// kMinimumReports values.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

} // namespace

ChannelSync::ChannelSync(int channelCount)
    : m_clocks(channelCount)
{
}

void ChannelSync::report(int channel, qint64 wallUs, qint64 mediaMs, double rate)
{
    if (channel < 0 || channel >= m_clocks.size() || rate <= 0.0)
        return;
    Clock &clock = m_clocks[channel];
    // Wall ms minus the wall ms elapsed since media zero at this rate. For example, wallUs
    // 10,000,000 with mediaMs 4000 at rate 2 gives 10000 - 2000 = 8000.
    const double origin = double(wallUs) / 1000.0 - double(mediaMs) / rate;
    // A new rate, or an origin more than kJumpMs from the latest one, means the clock moved, so
    // the old reports are dropped rather than mixed into the median.
    if (clock.rate != rate
        || (!clock.origins.isEmpty() && std::abs(origin - clock.origins.last()) > kJumpMs))
        clock.origins.clear();
    clock.rate = rate;
    clock.origins.append(origin);
    // Keeps the latest kWindow reports, dropping the oldest first.
    if (clock.origins.size() > kWindow)
        clock.origins.removeFirst();
}

void ChannelSync::forget(int channel)
{
    if (channel >= 0 && channel < m_clocks.size())
        m_clocks[channel].origins.clear();
}

void ChannelSync::forgetAll()
{
    for (int channel = 0; channel < m_clocks.size(); ++channel)
        forget(channel);
}

bool ChannelSync::origin(int channel, double *originMs) const
{
    if (channel < 0 || channel >= m_clocks.size())
        return false;
    const Clock &clock = m_clocks.at(channel);
    if (clock.origins.size() < kMinimumReports)
        return false;
    *originMs = median(clock.origins);
    return true;
}

bool ChannelSync::offset(int channel, double *offsetMs) const
{
    double main = 0.0;
    double other = 0.0;
    if (channel == 0 || !origin(0, &main) || !origin(channel, &other)
        || m_clocks.at(0).rate != m_clocks.at(channel).rate)
        return false;
    *offsetMs = (main - other) * m_clocks.at(0).rate;
    return true;
}

ChannelSync::Correction ChannelSync::decide(int channel, double frameIntervalMs,
                                            qint64 wallUs) const
{
    Correction correction;
    double ahead = 0.0;
    // A hold is exact, so a channel ahead by more than half a frame holds;
    // a nudge is not, and the least one that works overshoots by about a
    // frame, so a channel behind by less than a frame is left alone: nudging
    // it would only swing it ahead and back.
    if (!offset(channel, &ahead) || (ahead >= 0.0 && ahead <= frameIntervalMs / 2.0)
        || (ahead < 0.0 && -ahead <= frameIntervalMs))
        return correction;
    const double rate = m_clocks.at(0).rate;
    if (std::abs(ahead) > kSeekBeyondMs) {
        double main = 0.0;
        origin(0, &main);
        correction.kind = Correction::Seek;
        // Channel 0's current media time plus kSeekLeadMs, converted to media ms and clamped at 0.
        // For example, now 10,000 ms with origin 8000 at rate 1 gives 2000 + 400 = 2400.
        correction.mediaMs
            = std::max<qint64>(0, std::llround((wallUs / 1000.0 - main + kSeekLeadMs) * rate));
    } else if (ahead > 0.0) {
        correction.kind = Correction::Hold;
        correction.rate = rate;
        // A hold lasts in wall time, so playback ms are divided by the rate: 80 ms ahead at rate 2
        // pauses for 40 ms.
        correction.wallMs = std::llround(ahead / rate);
    } else {
        correction.kind = Correction::Nudge;
        correction.rate = rate * (1.0 + kNudge);
        // Aims to gain the deficit plus one frame, and never less than kLeastNudgeMs. For example,
        // 60 ms behind with 40 ms frames gives gain max(100, 100) = 100; at rate 1 the extra speed
        // gains 0.25 ms per ms, so wallMs is 400.
        const double gain = std::max(kLeastNudgeMs, frameIntervalMs - ahead);
        correction.wallMs = std::llround(gain / (rate * kNudge));
    }
    return correction;
}
