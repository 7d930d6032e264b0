/*
 * Keeps channels 1 and up in step with channel 0. Each channel's time reports feed m_sync. Every
 * kCheckIntervalMs, check() asks m_sync for a correction per follower, and apply() carries it out
 * as a seek, a pause for a while or a changed rate for a while; a single-shot timer per follower
 * then calls finish() to end a hold or a nudge. Commands sent from here run inside command(), so
 * clockChanged from them does not call restart(); any other clock change cancels every correction.
 * busyUntilMs gives each follower time to settle before it is judged again.
 */
#include "ChannelFollower.h"

#include "PlayObject.h"

#include <QDebug>

namespace {

constexpr double kDefaultFrameIntervalMs = 1000.0 / 30.0;

} // namespace

ChannelFollower::ChannelFollower(QList<PlayObject *> channels, FrameInterval frameInterval,
                                 QObject *parent)
    : QObject(parent)
    , m_channels(std::move(channels))
    , m_frameInterval(std::move(frameInterval))
    , m_sync(m_channels.size())
{
    m_clock.start();
    for (int i = 0; i < m_channels.size(); ++i) {
        // One state per channel, channel 0 included, so indexes match; only channels 1 and up are
        // ever corrected.
        auto follower = std::make_unique<Follower>();
        follower->done.setSingleShot(true);
        connect(&follower->done, &QTimer::timeout, this, [this, i] { finish(i); });
        m_followers.push_back(std::move(follower));

        PlayObject *channel = m_channels.at(i);
        // Queued: the reports come from libvlc's threads.
        connect(channel, &PlayObject::timeReported, this, [this, i](qint64 mediaMs, qint64 wallUs) {
            const Follower &state = *m_followers.at(size_t(i));
            // Reports made during a hold or a nudge are not fed to m_sync; finish() clears its
            // samples when the correction ends.
            if (!state.holding && !state.nudging)
                m_sync.report(i, wallUs, mediaMs, m_channels.at(i)->rate());
        });
        connect(channel, &PlayObject::clockChanged, this, [this] {
            if (!m_commanding)
                restart();
        });
        connect(channel, &PlayObject::stateChanged, this, [this, i](PlayObjectState state) {
            if (state != Playing)
                m_sync.forget(i);
            if (i == 0)
                mainStateChanged(state);
        });
    }
    m_check.setInterval(kCheckIntervalMs);
    connect(&m_check, &QTimer::timeout, this, &ChannelFollower::check);
    m_check.start();
}

ChannelFollower::~ChannelFollower() = default;

void ChannelFollower::command(const std::function<void()> &action)
{
    // The flag is set only while the action runs, so clock changes reported after it returns do
    // call restart().
    m_commanding = true;
    action();
    m_commanding = false;
}

bool ChannelFollower::playing(int channel) const
{
    return m_channels.at(channel)->state() == Playing;
}

// A command reached a channel: a correction no longer fits the clock it was
// made for. A nudged follower goes back to channel 0's rate before the
// command (if it sets a rate) reaches it; a held one stays paused until
// channel 0 is seen playing, since a pause on its way to channel 0 is not
// yet reported.
void ChannelFollower::restart()
{
    const qint64 now = m_clock.elapsed();
    for (int i = 1; i < m_channels.size(); ++i) {
        Follower &follower = *m_followers.at(size_t(i));
        follower.done.stop();
        if (follower.nudging) {
            PlayObject *channel = m_channels.at(i);
            command([&] { channel->setRate(m_channels.first()->rate()); });
        }
        if (follower.holding)
            follower.resumeOwed = true;
        follower.holding = false;
        follower.nudging = false;
        // Every follower gets kSettleMs before check() judges it again.
        follower.busyUntilMs = now + kSettleMs;
    }
    m_sync.forgetAll();
}

// A follower resumed by a correction just before channel 0 was paused must
// not play on.
void ChannelFollower::mainStateChanged(PlayObjectState state)
{
    if (state != Paused)
        return;
    for (int i = 1; i < m_channels.size(); ++i) {
        Follower &follower = *m_followers.at(size_t(i));
        if (follower.holding) {
            follower.done.stop();
            follower.holding = false;
            follower.resumeOwed = true;
        }
        if (follower.resumeOwed && playing(i)) {
            PlayObject *channel = m_channels.at(i);
            command([&] { channel->pause(); });
        }
    }
}

void ChannelFollower::check()
{
    if (m_channels.isEmpty() || !playing(0))
        return;
    // A missing or non-positive frame interval falls back to 30 frames per second, about 33.3 ms.
    double interval = m_frameInterval ? m_frameInterval() : 0.0;
    if (interval <= 0.0)
        interval = kDefaultFrameIntervalMs;
    const qint64 now = m_clock.elapsed();
    // One wall-clock reading per check, shared by all followers.
    const qint64 wallUs = PlayObject::clockMicroseconds();
    for (int i = 1; i < m_channels.size(); ++i) {
        Follower &follower = *m_followers.at(size_t(i));
        if (follower.holding || follower.nudging || now < follower.busyUntilMs)
            continue;
        // A follower owed a resume is played only if it is still paused, and then gets kSettleMs;
        // otherwise the debt is just cleared.
        if (follower.resumeOwed) {
            follower.resumeOwed = false;
            if (m_channels.at(i)->state() == Paused) {
                PlayObject *channel = m_channels.at(i);
                command([&] { channel->play(); });
                follower.busyUntilMs = now + kSettleMs;
                continue;
            }
        }
        if (!playing(i))
            continue;
        const ChannelSync::Correction correction = m_sync.decide(i, interval, wallUs);
        if (correction.kind != ChannelSync::Correction::None)
            apply(i, correction);
    }
}

void ChannelFollower::apply(int channel, const ChannelSync::Correction &correction)
{
    double ahead = 0.0;
    // The offset is read before forget() clears it, and is used only for the log lines.
    m_sync.offset(channel, &ahead);
    PlayObject *player = m_channels.at(channel);
    Follower &follower = *m_followers.at(size_t(channel));
    ++m_corrections;
    // Samples are cleared so that the next decision uses only reports made after this correction.
    m_sync.forget(channel);
    switch (correction.kind) {
    case ChannelSync::Correction::Seek:
        qDebug().noquote() << "channel" << channel << "is off by" << qRound(ahead) << "ms: seeks to"
                           << correction.mediaMs;
        command([&] { player->seek(int(correction.mediaMs)); });
        // A seek has no timer to end it; busyUntilMs alone keeps the follower out of check() for
        // kNudgeSettleMs.
        follower.busyUntilMs = m_clock.elapsed() + kNudgeSettleMs;
        break;
    case ChannelSync::Correction::Hold:
        qDebug().noquote() << "channel" << channel << "is ahead by" << qRound(ahead)
                           << "ms: holds for" << correction.wallMs << "ms";
        follower.holding = true;
        command([&] { player->pause(); });
        // finish() resumes the follower after correction.wallMs, unless restart() or a pause of
        // channel 0 stops the timer first.
        follower.done.start(int(correction.wallMs));
        break;
    case ChannelSync::Correction::Nudge:
        qDebug().noquote() << "channel" << channel << "is behind by" << qRound(-ahead)
                           << "ms: plays at" << correction.rate << "for" << correction.wallMs
                           << "ms";
        follower.nudging = true;
        command([&] { player->setRate(correction.rate); });
        follower.done.start(int(correction.wallMs));
        break;
    case ChannelSync::Correction::None:
        break;
    }
}

void ChannelFollower::finish(int channel)
{
    Follower &follower = *m_followers.at(size_t(channel));
    PlayObject *player = m_channels.at(channel);
    if (follower.holding) {
        follower.holding = false;
        // Channel 0 may have paused meanwhile; check() resumes the follower
        // once it plays.
        if (playing(0))
            command([&] { player->play(); });
        else
            follower.resumeOwed = true;
        follower.busyUntilMs = m_clock.elapsed() + kSettleMs;
    } else if (follower.nudging) {
        follower.nudging = false;
        // The rate goes back to channel 0's current rate, so a change made on channel 0 meanwhile
        // is followed.
        command([&] { player->setRate(m_channels.first()->rate()); });
        follower.busyUntilMs = m_clock.elapsed() + kNudgeSettleMs;
    }
    // The estimate starts again from reports made after the correction ends.
    m_sync.forget(channel);
}
