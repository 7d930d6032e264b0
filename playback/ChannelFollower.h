#pragma once

#include "ChannelSync.h"
#include "PlayObjectState.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class PlayObject;

// Keeps channels 1 and 2 in step with channel 0 while they play: it feeds
// the times the channels report to a ChannelSync and carries out what it
// decides (a follower ahead pauses for the difference, one behind plays a
// little faster for a while, one far off seeks). A command given to any
// channel from elsewhere (play, pause, seek, rate, media) ends the
// corrections and starts the comparison afresh; a follower left paused by a
// correction resumes when channel 0 plays, and pauses when channel 0 does.
// GUI thread only.
class ChannelFollower : public QObject
{
    Q_OBJECT
public:
    // Answers channel 0's frame interval in ms (0 or less when unknown).
    using FrameInterval = std::function<double()>;

    // Channel 0 leads. The channels must outlive the follower.
    ChannelFollower(QList<PlayObject *> channels, FrameInterval frameInterval,
                    QObject *parent = nullptr);
    ~ChannelFollower() override;

    // Corrections carried out so far.
    int corrections() const { return m_corrections; }

    // How often the offsets are looked at.
    static constexpr int kCheckIntervalMs = 100;
    // After a command, a hold or a seek, reports may still come from the
    // clock before it; they are not compared for this long.
    static constexpr int kSettleMs = 300;
    // A nudge shows only once the pictures libvlc decoded before it are
    // shown (its file caching, a second by default).
    static constexpr int kNudgeSettleMs = 1600;

private:
    struct Follower
    {
        QTimer done; // ends the running hold or nudge
        bool holding = false;
        bool nudging = false;
        bool resumeOwed = false; // paused by a hold that was cut short
        qint64 busyUntilMs = 0; // no decision before (ms of m_clock)
    };

    void restart();
    void check();
    void mainStateChanged(PlayObjectState state);
    void apply(int channel, const ChannelSync::Correction &correction);
    void finish(int channel);
    void command(const std::function<void()> &action);
    bool playing(int channel) const;

    QList<PlayObject *> m_channels;
    FrameInterval m_frameInterval;
    ChannelSync m_sync;
    std::vector<std::unique_ptr<Follower>> m_followers; // one per channel; [0] unused
    QElapsedTimer m_clock;
    QTimer m_check;
    bool m_commanding = false; // our own commands do not restart
    int m_corrections = 0;
};
