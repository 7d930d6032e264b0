// Times the track exports of a one-hour record (3 600 fixes): extraction of
// the points and events, and each document. Usage: bench_export [repetitions]
#include "CsvWriter.h"
#include "GSensorEvents.h"
#include "GpxWriter.h"
#include "KmlWriter.h"
#include "Measure.h"
#include "OneHourRecord.h"
#include "TrackExtractor.h"

#include <QCoreApplication>

#include <algorithm>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Silences Qt messages so only the timings are printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    const VideoMessage record = oneHourRecord();
    // Extracted once, so the document timings measure the writers alone.
    const ExportTrack track = TrackExtractor::track(record, GSensorEvents::defaultThreshold);
    QTextStream out(stdout);
    out << "record of " << oneHourFixCount << " fixes, " << repetitions << " runs each\n";
    // Every result size is added to sink and the exit status depends on it, so each measured
    // call's result is used.
    qsizetype sink = 0;
    measure(out, "points and events", repetitions, [&] {
        sink += TrackExtractor::track(record, GSensorEvents::defaultThreshold).points.size();
    });
    measure(out, "GPX document", repetitions, [&] { sink += GpxWriter::write(track).size(); });
    // Times extraction and GPX writing together, the cost of a whole export from the record.
    measure(out, "GPX from the record", repetitions, [&] {
        sink += GpxWriter::write(TrackExtractor::track(record, GSensorEvents::defaultThreshold))
                    .size();
    });
    measure(out, "KML document", repetitions, [&] { sink += KmlWriter::write(track).size(); });
    measure(out, "CSV document", repetitions, [&] { sink += CsvWriter::write(track).size(); });
    // The sizes come from one more write of each document, outside the timing.
    out << "GPX " << GpxWriter::write(track).size() << " bytes, KML "
        << KmlWriter::write(track).size() << " bytes, CSV " << CsvWriter::write(track).size()
        << " bytes\n";
    return sink > 0 ? 0 : 1;
}
