#pragma once

#include <QDateTime>
#include <QString>

class GPSModel;

// When a recording started and where that was read from. Dash cams print
// their clock into the file name, so the name wins; the container's creation
// time, the first GPS fix and the file's modification time follow, in that
// order, each only when the one before says nothing.
class RecordingTime
{
public:
    enum Source { Unknown, FileName, Container, GpsFix, Modified };

    RecordingTime() = default;
    RecordingTime(const QDateTime &start, Source source);

    bool isValid() const { return m_start.isValid(); }
    // The instant, in UTC; invalid when unknown.
    QDateTime start() const { return m_start; }
    qint64 startMs() const { return m_start.isValid() ? m_start.toMSecsSinceEpoch() : 0; }
    Source source() const { return m_source; }

    // Stored form: ISO 8601 in UTC with milliseconds, and the source's name.
    QString startText() const;
    QString sourceText() const;
    // The stored form read back; unknown when either text is not ours.
    static RecordingTime fromStored(const QString &startText, const QString &sourceText);

    // The camera's clock in the file name, taken as local time: "2024_0315_171530_…",
    // "20240315_171530_…", "20240315171530…", "2024-03-15-17-15-30…",
    // "NO20240315-171530-…" and "240315_171530_…". Invalid when the name holds
    // no such stamp or the stamp is no real date and time.
    static QDateTime fromFileName(const QString &fileName);
    // libavformat's "creation_time" tag (ISO 8601, UTC). A zero or
    // implausibly early stamp counts as absent.
    static QDateTime fromCreationTag(const QString &tag);
    // A fix with its whole date and time (UTC); invalid when any part is
    // missing or out of range.
    static QDateTime fromGpsFix(const GPSModel &fix);
    // What needs no parsing of the file: its name, else its modification time.
    static RecordingTime fromNameOrModified(const QString &path);

private:
    QDateTime m_start;
    Source m_source = Unknown;
};
