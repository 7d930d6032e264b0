// Times what reading the recording time adds to the intake of 1 000 files:
// dash-cam names (the name alone decides), and names without a stamp, whose
// time comes from the container's creation time (the header is read) or,
// without one, from the file's modification time after a GPS search.
// Usage: bench_recordingtime [repetitions]
#include "Measure.h"
#include "RecordingTimeReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

bool makeClip(const QString &path, const QStringList &metadata)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              "testsrc=size=160x90:rate=10:duration=1", "-c:v", "libx264",
                              "-preset", "ultrafast", "-fflags", "+bitexact"}
                     + metadata + QStringList {path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

// count copies of one clip under the names name(i).
QStringList copies(const QDir &dir, const QString &clip, int count,
                   const std::function<QString(int)> &name)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(name(i));
        QFile::copy(clip, path);
        paths << path;
    }
    return paths;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString stamped = dir.filePath(QStringLiteral("stamped.mp4"));
    const QString plain = dir.filePath(QStringLiteral("plain.mp4"));
    if (!makeClip(stamped, {"-metadata", "creation_time=2024-03-15T17:15:30Z"})
        || !makeClip(plain, {})) {
        QTextStream(stderr) << "ffmpeg could not make the clips\n";
        return 1;
    }
    const QDir root(dir.path());
    const QStringList named = copies(root, plain, 1000, [](int i) {
        return QStringLiteral("2024_0315_%1_%2F.MP4")
            .arg(170000 + i % 60 + (i / 60) * 100, 6, 10, QLatin1Char('0'))
            .arg(i, 6, 10, QLatin1Char('0'));
    });
    const QStringList containers = copies(root, stamped, 1000, [](int i) {
        return QStringLiteral("FILE%1.MP4").arg(i, 4, 10, QLatin1Char('0'));
    });
    const QStringList bare = copies(root, plain, 100, [](int i) {
        return QStringLiteral("MOVI%1.MP4").arg(i, 4, 10, QLatin1Char('0'));
    });

    QTextStream out(stdout);
    out << repetitions << " runs each\n";
    qint64 sink = 0;
    const auto readAll = [&sink](const QStringList &paths) {
        for (const QString &path : paths)
            sink += RecordingTimeReader::read(path).startMs();
    };
    measure(out, "1000 dash-cam names", repetitions, [&] { readAll(named); });
    measure(out, "1000 by creation time", repetitions, [&] { readAll(containers); });
    measure(out, "100 by file time", repetitions, [&] { readAll(bare); });
    return sink != 0 ? 0 : 1;
}
