// Times a stream-copied clip of one minute from a 1080p recording, as the
// player's clip export runs it (the ffmpeg program, a temporary file renamed
// into place). Makes its own 70 s 1080p30 H.264 source with the ffmpeg
// program first. Usage: bench_clip [repetitions]
#include "ClipCommand.h"
#include "ClipExporter.h"
#include "Measure.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.mp4"));
    QProcess make;
    make.start(QStringLiteral("ffmpeg"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=70"),
                QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                QStringLiteral("ultrafast"), QStringLiteral("-g"), QStringLiteral("30"),
                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), source});
    if (!make.waitForFinished(600000) || make.exitCode() != 0) {
        qCritical("could not make the 1080p source with ffmpeg");
        return 1;
    }
    QTextStream out(stdout);
    out << "source " << QFileInfo(source).size() / 1048576 << " MiB, 1080p30, 70 s; " << repetitions
        << " runs\n";
    const QString target = dir.filePath(QStringLiteral("clip.mp4"));
    bool ok = true;
    measure(out, "one-minute stream copy", repetitions, [&] {
        ClipExporter exporter;
        QEventLoop loop;
        QObject::connect(&exporter, &ClipExporter::finished, &loop,
                         [&](bool done, const QString &) {
                             ok = ok && done;
                             loop.quit();
                         });
        QString error;
        if (exporter.start(ClipCommand::streamCopy(source, 5000, 65000, target), {source}, target,
                           60000, &error))
            loop.exec();
        else
            ok = false;
    });
    out << "clip " << QFileInfo(target).size() / 1048576 << " MiB\n";
    return ok ? 0 : 1;
}
