/*
 * Maps format names and suffixes to the three writers and saves a writer's bytes through
 * QSaveFile; a caller picks a format, builds the document and then calls save.
 */
#include "TrackExporter.h"

#include "CsvWriter.h"
#include "GpxWriter.h"
#include "KmlWriter.h"

#include <QSaveFile>

// Case-insensitive; an unknown name returns false and leaves *format as it was.
bool TrackExporter::formatFromName(const QString &name, Format *format)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("gpx"))
        *format = Gpx;
    else if (lower == QLatin1String("kml"))
        *format = Kml;
    else if (lower == QLatin1String("csv"))
        *format = Csv;
    else
        return false;
    return true;
}

QString TrackExporter::suffix(Format format)
{
    // Csv breaks out to the shared return, so any value other than Gpx or Kml gives "csv".
    switch (format) {
    case Gpx:
        return QStringLiteral("gpx");
    case Kml:
        return QStringLiteral("kml");
    case Csv:
        break;
    }
    return QStringLiteral("csv");
}

QByteArray TrackExporter::document(Format format, const ExportTrack &track)
{
    // As in suffix, any value other than Gpx or Kml falls through to the CSV writer.
    switch (format) {
    case Gpx:
        return GpxWriter::write(track);
    case Kml:
        return KmlWriter::write(track);
    case Csv:
        break;
    }
    return CsvWriter::write(track);
}

bool TrackExporter::save(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes beside the target and renames on commit; anything
    // that fails on the way removes its temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // After a short write the save is cancelled, so the commit that follows discards the temporary
    // file instead of renaming it, and returns false.
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
