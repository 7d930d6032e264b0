#pragma once

#include "RecordingTime.h"

#include <QString>

// Reads when the recording in a file started: its name, else the
// container's creation time, else the first GPS fix with a whole date, else
// the file's modification time. Each step runs only when the ones before
// found nothing, so a dash-cam name costs no file access.
class RecordingTimeReader
{
public:
    static RecordingTime read(const QString &path);
    // libavformat's "creation_time" of the container; empty when it has none
    // or the file cannot be opened. Reads the header only.
    static QString creationTag(const QString &path);
    // The first valid fix of the file's GPS track that carries a whole date;
    // invalid when there is none.
    static QDateTime firstFixTime(const QString &path);
};
