#pragma once

#include "ExportTrack.h"

#include <QByteArray>

// Shared pieces of the track writers.
namespace TrackText {

constexpr double metresPerSecondPerKnot = 1852.0 / 3600.0;
// "2024-01-01T12:00:05Z".
QByteArray isoTime(const QDateTime &time);
QByteArray number(double value, int decimals);
QByteArray xmlEscaped(const QString &text);
// A new segment starts with each recording and after more than five
// seconds without a fix.
bool startsSegment(const ExportTrack &track, int index);
// The fix nearest to an event, within five seconds of its recording; -1
// when there is none.
int pointForEvent(const ExportTrack &track, const TrackEvent &event);

} // namespace TrackText
