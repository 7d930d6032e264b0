#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class PlayObject;

// Steps every channel of a recording by one frame, forward or back, and
// leaves them paused on that frame. It keeps the stepped position itself
// (libvlc does not report the time of a paused seek); the position starts
// from channel 0's last reported one and is forgotten when playback moves
// on its own again.
class FrameStepper
{
public:
    // Answers a file's probed frame rate text ("29.97"), empty when unknown.
    using RateProvider = std::function<QString(const QString &path)>;

    FrameStepper(QList<PlayObject *> channels, RateProvider rates);

    // Both return the position now shown, in ms.
    qint64 next(qint64 reportedPosition, qint64 duration);
    qint64 previous(qint64 reportedPosition, qint64 duration);
    // Playback, a seek or another file: the next step starts from the
    // reported position again.
    void forgetPosition() { m_position = -1; }
    // Paused on a stepped frame: libvlc's own position reports are stale.
    bool holdsPosition() const { return m_position >= 0; }
    // The frame duration of a file, probed once per file.
    int frameIntervalMs(const QString &path);

private:
    qint64 step(int direction, qint64 reportedPosition, qint64 duration);

    QList<PlayObject *> m_channels;
    RateProvider m_rates;
    QHash<QString, int> m_intervals;
    qint64 m_position = -1;
};
