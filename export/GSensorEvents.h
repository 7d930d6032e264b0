#pragma once

#include "ExportTrack.h"

class VideoMessage;

// G-sensor events of a recording: seconds whose sample's magnitude exceeds a
// threshold. A run of such seconds is one event, at its first second, with
// the run's peak magnitude.
class GSensorEvents
{
public:
    static constexpr double defaultThreshold = 1.5;
    // The range the setting offers, in tenths of a g.
    static constexpr double minThreshold = 1.0;
    static constexpr double maxThreshold = 4.0;
    // The threshold the user chose ("eventThresholdG"), or the default when
    // the text is no number within the range.
    static double thresholdFromSetting(const QString &text);
    // The largest magnitude of the record's samples; -1 without one.
    static double peak(const VideoMessage &record);
    static QVector<TrackEvent> find(const VideoMessage &record, double threshold, int part = 0);
    // Magnitude of the sample stored under a track key; -1 without one.
    static double magnitudeAt(const VideoMessage &record, int second);
    // The event to jump to from position (seconds), played from three
    // seconds before it: forward, the first whose start lies ahead;
    // backward, the last whose start lies more than two seconds behind, so
    // that pressing again steps further back. Its second, or -1.
    static int nextEventSecond(const QVector<TrackEvent> &events, double position, bool forward);
};
