// Times the step from one clip of a drive to the next as continuous playback
// makes it: when channel 0 reports the end, every channel is given the next
// clip at once, and each channel's first picture of it is timed from that
// end. Three 1080p channels, two-second clips. Usage: bench_continuation [steps]
#include "PlayObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Writes a two-second 1080p30 H.264 test clip with its hue turned by pattern times 60 degrees
// (pattern 2 gives 120), so each clip looks different; it fails when ffmpeg does not finish within
// two minutes or exits non-zero.
bool makeClip(const QString &path, int pattern)
{
    QProcess ffmpeg;
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=2,hue=h=%1").arg(pattern * 60),
         "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Drops every Qt message so only the timings reach the output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int steps = argc > 1 ? std::max(1, atoi(argv[1])) : 4;
    QTemporaryDir dir;
    // Two recordings of three channels, played in turn.
    QStringList clips;
    // Six clips: recording r's channel c is clip r*3+c, so recording 1 uses clips 3 to 5.
    for (int i = 0; i < 6; ++i) {
        clips << dir.filePath(QStringLiteral("clip%1.mp4").arg(i));
        if (!makeClip(clips.last(), i)) {
            QTextStream(stderr) << "ffmpeg could not make the clips\n";
            return 1;
        }
    }
    std::vector<std::unique_ptr<PlayObject>> channels;
    for (int i = 0; i < 3; ++i)
        channels.push_back(
            std::make_unique<PlayObject>(nullptr, i, PlayObject::quietVlcArguments()));

    QTextStream out(stdout);
    QElapsedTimer sinceEnd;
    int step = 0;
    int pending = 0;
    qint64 worst = 0;
    std::vector<qint64> lasts;
    // Sets the step to wait for three first pictures and clears its worst time, then hands each
    // channel its clip.
    const auto open = [&](int recording) {
        pending = 3;
        worst = 0;
        for (int i = 0; i < 3; ++i)
            channels[i]->setMedia(clips.at(recording * 3 + i));
    };
    for (int i = 0; i < 3; ++i) {
        QObject::connect(channels[i].get(), &PlayObject::firstPicture, &app, [&, i] {
            // Pictures before the first end, or after all three of this step have arrived, are
            // ignored.
            if (!sinceEnd.isValid() || pending <= 0)
                return;
            const qint64 ms = sinceEnd.elapsed();
            worst = std::max(worst, ms);
            out << "  channel " << i << " first picture " << ms << " ms after the end\n";
            if (--pending == 0) {
                lasts.push_back(worst);
                out << "step " << step << ": all three " << worst << " ms\n";
                out.flush();
            }
        });
    }
    QObject::connect(channels[0].get(), &PlayObject::stateChanged, &app,
                     [&](PlayObjectState state) {
                         if (state != PlayObjectState::Ended)
                             return;
                         // Each end of channel 0 starts the next step until steps are done; step %
                         // 2 alternates the two recordings, so a channel is never given the clip
                         // it just played.
                         if (step == steps) {
                             std::sort(lasts.begin(), lasts.end());
                             // Sorted so that size()/2 is the median step and back() the worst.
                             out << "median " << lasts.at(lasts.size() / 2) << " ms, worst "
                                 << lasts.back() << " ms over " << lasts.size() << " steps\n";
                             app.quit();
                             return;
                         }
                         ++step;
                         sinceEnd.start();
                         open(step % 2);
                     });
    open(0);
    // A run that stalls exits with status 1 after two minutes instead of waiting forever.
    QTimer::singleShot(120000, &app, [&] {
        out << "timed out\n";
        app.exit(1);
    });
    return app.exec();
}
