#pragma once

#include <QVector>

// Decides how the other channels follow channel 0's clock, from the times the
// channels report while they play. Pure: no libvlc, no timers.
//
// Each report pairs a playback time with the moment it was reported (a
// monotonic clock) and gives the wall time at which the channel shows its
// time zero at that rate: its origin. Two channels in step share the origin;
// a channel whose origin lies earlier shows the same picture earlier, it is
// ahead. libvlc reports the time a few times a second, each report up to
// about a frame late, so the origin is the median of the latest reports.
// A report whose origin lies far from the others starts the channel afresh:
// a seek, a pause or a rate change moved its clock.
class ChannelSync
{
public:
    struct Correction
    {
        enum Kind {
            None,
            // Pause the channel for wallMs: it is ahead. libvlc moves the
            // clock and the pictures already decoded by just the pause.
            Hold,
            // Play the channel at rate for wallMs, then at channel 0's rate
            // again: it is behind. libvlc moves only the pictures decoded
            // meanwhile, so this shows about a second later and less
            // exactly; it aims a frame ahead, which a hold then takes back.
            Nudge,
            // Seek the channel to mediaMs: it is far off.
            Seek,
        };
        Kind kind = None;
        qint64 wallMs = 0;
        double rate = 1.0;
        qint64 mediaMs = 0;
    };

    // A channel needs this many reports in its window before it is compared.
    static constexpr int kMinimumReports = 3;
    static constexpr int kWindow = 7;
    // Reports whose origins differ by more than this are on different clocks.
    static constexpr double kJumpMs = 120.0;
    // Off by more than this, a channel seeks instead of catching up. It
    // seeks ahead of channel 0 by about the time libvlc takes to seek and
    // play on (0.4 s on a 2-core machine): landing ahead is fixed exactly
    // by a hold.
    static constexpr double kSeekBeyondMs = 1000.0;
    static constexpr double kSeekLeadMs = 400.0;
    // How much faster a channel plays to catch up: hard to see in a corner
    // view. Nudges of less than kLeastNudgeMs make no difference in libvlc.
    static constexpr double kNudge = 0.25;
    static constexpr double kLeastNudgeMs = 100.0;

    explicit ChannelSync(int channelCount = 3);

    // A channel reported mediaMs at wallUs (a monotonic clock, microseconds),
    // playing at rate.
    void report(int channel, qint64 wallUs, qint64 mediaMs, double rate);
    // Forgets a channel's reports: it was corrected, stopped or paused.
    void forget(int channel);
    void forgetAll();

    // How far channel is ahead of channel 0 (negative: behind), in ms of
    // playback time; false when either has too few reports or they play at
    // different rates.
    bool offset(int channel, double *offsetMs) const;
    // What to do with channel (1 or more) so that it shows what channel 0
    // shows, at wallUs. A channel ahead by at most half a frame interval, or
    // behind by at most one, is left alone.
    Correction decide(int channel, double frameIntervalMs, qint64 wallUs) const;

private:
    struct Clock
    {
        QVector<double> origins; // ms, oldest first
        double rate = 1.0;
    };
    // The channel's origin in ms of the monotonic clock; false when too few.
    bool origin(int channel, double *originMs) const;

    QVector<Clock> m_clocks;
};
