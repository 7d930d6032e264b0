// zemko-probe FILE...: runs the player's GPS extraction on each file and
// prints its media record's JSON document, one per file. Exit status 0 when
// every file was read, 1 otherwise (one line on stderr per unreadable file).
// zemko-probe --format gpx|kml|csv FILE...: prints one track document of the
// files' fixes instead, the files taken as consecutive recordings of a drive.
#include "AllocatorTuning.h"
#include "GPSTool.h"
#include "GSensorEvents.h"
#include "TrackExporter.h"
#include "TrackExtractor.h"
#include "VideoMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The extraction's progress lines would bury the documents.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

bool readable(const QString &path, QString &why)
{
    const QFileInfo info(path);
    if (!info.exists())
        why = QStringLiteral("no such file");
    else if (!info.isFile())
        why = QStringLiteral("not a regular file");
    else if (!info.isReadable())
        why = QStringLiteral("permission denied");
    return why.isEmpty();
}

bool writeOut(const QByteArray &bytes, const char *what, QString &why)
{
    const size_t size = static_cast<size_t>(bytes.size());
    // A full disk must not pass for a document printed.
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return true;
    why = QStringLiteral("cannot write the %1: %2")
              .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

int usage()
{
    std::fprintf(stderr, "usage: zemko-probe [--format gpx|kml|csv] FILE...\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    growHeapInLargeSteps();
    qInstallMessageHandler(quietHandler);
    QCoreApplication app(argc, argv);
    int first = 1;
    bool exporting = false;
    TrackExporter::Format format = TrackExporter::Gpx;
    if (argc > 1 && std::strncmp(argv[1], "--format", 8) == 0) {
        const char *name = nullptr;
        if (argv[1][8] == '=')
            name = argv[1] + 9;
        else if (argv[1][8] == '\0' && argc > 2)
            name = argv[2];
        if (!name || !TrackExporter::formatFromName(QString::fromUtf8(name), &format))
            return usage();
        exporting = true;
        first = argv[1][8] == '=' ? 2 : 3;
    }
    if (argc <= first)
        return usage();
    int status = 0;
    std::unique_ptr<GPSTool> tool;
    ExportTrack track;
    for (int i = first; i < argc; ++i) {
        // Names are taken as UTF-8 whatever the locale, as the readers open them.
        const QString path = QString::fromUtf8(argv[i]);
        QString why;
        if (readable(path, why)) {
            tool = std::make_unique<GPSTool>();
            tool->createVideoForGPSUrl(path);
            if (tool->routeCode() != GPSTool::RouteNone && exporting) {
                const int before = track.points.size();
                if (track.name.isEmpty())
                    track = TrackExtractor::track(*tool->getMessageModel(),
                                                  GSensorEvents::defaultThreshold);
                else
                    TrackExtractor::append(track, *tool->getMessageModel(),
                                           GSensorEvents::defaultThreshold);
                if (track.points.size() > before)
                    continue;
                why = QStringLiteral("no GPS fixes to export");
            } else if (tool->routeCode() != GPSTool::RouteNone) {
                if (writeOut(tool->getMessageModel()->toJsonUtf8(), "record", why))
                    continue;
            } else {
                why = QStringLiteral("not a media file with a video stream");
            }
        }
        std::fprintf(stderr, "zemko-probe: %s: %s\n", argv[i], why.toUtf8().constData());
        status = 1;
    }
    if (exporting) {
        QString why;
        if (track.points.isEmpty()) {
            std::fprintf(stderr, "zemko-probe: no GPS fixes in the given files; nothing written\n");
            status = 1;
        } else if (!writeOut(TrackExporter::document(format, track), "track", why)) {
            std::fprintf(stderr, "zemko-probe: %s\n", why.toUtf8().constData());
            status = 1;
        }
    }
    // Freeing a long track costs more than printing it. Like a compiler, the
    // tool leaves its last record to the end of the process.
    std::fflush(stdout);
    std::_Exit(status);
}
