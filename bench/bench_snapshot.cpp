// Snapshot of a paused 1080p picture: plays a generated 1920x1080 clip on
// one channel, pauses, and times takeSnapshot until the PNG is on disk.
// Usage: bench_snapshot [--rounds N] (needs no display)
#include "PlayObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Polls done until it holds or ms milliseconds pass, giving the event loop up to 20 ms per turn
// and sleeping 5 ms between turns; it reports nothing, so a caller carries on after a timeout as
// if the condition had held, and with a predicate that is always false it is simply a wait that
// keeps events flowing.
void waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int at = app.arguments().indexOf(QStringLiteral("--rounds"));
    // Index 0 is the program name, so at > 0 only matches a real option; without --rounds, or with
    // it as the last argument, 10 rounds run.
    const int rounds = at > 0 && at + 1 < argc ? app.arguments().at(at + 1).toInt() : 10;
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("2024_0315_171530_F.mp4"));
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=10"),
                           QStringLiteral("-c:v"), QStringLiteral("libx264"),
                           QStringLiteral("-preset"), QStringLiteral("veryfast"),
                           QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), clip})
        != 0) {
        out << "ffmpeg could not make the clip\n";
        return 1;
    }
    PlayObject channel(nullptr, 0, PlayObject::quietVlcArguments());
    channel.setSnapshotFolderProvider([&] { return folder.path(); });
    channel.setMedia(clip);
    // Plays until past one second, waiting at most 10 s, so a decoded picture exists before the
    // pause.
    waitFor([&] { return channel.time() > 1000; }, 10000);
    channel.pause();
    waitFor([] { return false; }, 300);

    std::vector<double> times;
    QSize size;
    for (int i = 0; i < rounds; ++i) {
        QString path;
        QElapsedTimer timer;
        timer.start();
        channel.takeSnapshot([&](bool ok, const QString &file) {
            if (ok)
                path = file;
        });
        // The time runs until the file exists with bytes in it, not just until the callback names
        // it; when the callback reports failure, path stays empty and the round counts the full 5
        // s.
        waitFor([&] { return !path.isEmpty() && QFileInfo(path).size() > 0; }, 5000);
        times.push_back(timer.nsecsElapsed() / 1e6);
        size = QImage(path).size();
        QFile::remove(path);
        waitFor([] { return false; }, 20); // a new name: the time has hhmmsszzz
    }
    std::sort(times.begin(), times.end());
    // After sorting, the middle element is the median: with 10 rounds it is times[5].
    out << "snapshot of a paused " << size.width() << "x" << size.height() << " picture: median "
        << QString::number(times[times.size() / 2], 'f', 1) << " ms, max "
        << QString::number(times.back(), 'f', 1) << " ms over " << rounds << " rounds\n";
    return 0;
}
