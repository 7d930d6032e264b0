#pragma once

#include "ExportTrack.h"

#include <QByteArray>
#include <QString>

// Chooses the writer for a format and saves its document so that a failed
// or refused write never leaves a partial file behind.
class TrackExporter
{
public:
    enum Format { Gpx, Kml, Csv };
    // "gpx", "kml" or "csv", in any case.
    static bool formatFromName(const QString &name, Format *format);
    static QString suffix(Format format);
    static QByteArray document(Format format, const ExportTrack &track);
    // Writes to a temporary file beside path and renames it into place; on
    // failure path is untouched and error says why.
    static bool save(const QString &path, const QByteArray &bytes, QString *error);
};
