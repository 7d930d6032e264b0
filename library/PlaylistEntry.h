#pragma once

#include <QDateTime>
#include <QString>

// What the playlist view shows of one row.
struct PlaylistEntry
{
    QString thumbnail; // full path of the thumbnail picture
    QString fileName;
    QString pairingName; // normalizeChannelName(fileName)
    QString time; // "yyyyMMddHHmmsszzz"
    QString size; // megabytes
    QString path;
    QDateTime recordedAt; // start of the recording, local time; invalid when unknown
    // Largest G-sensor magnitude of the stored record, in g; negative when
    // there is no record or no sample. Read once when the row is shown.
    double peakG = -1;
};
