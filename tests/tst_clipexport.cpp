/*
 * Tests ClipExporter running the ffmpeg argument lists built by ClipCommand, plus
 * TrackExtractor::slice and ClipExporter::reason. initTestCase makes two 10 s sources with ffmpeg,
 * and every test shares them. Each export goes through run, which calls start and then waits for
 * the finished signal. ffprobe's JSON is used to check the streams, size and duration of the
 * result. Other tests check that refused, failed, cancelled and abandoned exports leave the target
 * folder exactly as it was. ffmpeg and ffprobe must be on the PATH.
 */
#include "ClipCommand.h"
#include "ClipExporter.h"
#include "TestEnvironment.h"
#include "TrackExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A clip with a key frame every second (GOP 30 at 30 fps) and AAC sound.
bool makeSource(const QString &path, int seconds, const QString &size = QStringLiteral("320x180"))
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"),
             QStringLiteral("error"),
             QStringLiteral("-y"),
             QStringLiteral("-f"),
             QStringLiteral("lavfi"),
             QStringLiteral("-i"),
             QStringLiteral("testsrc=size=%1:rate=30:duration=%2").arg(size).arg(seconds),
             QStringLiteral("-f"),
             QStringLiteral("lavfi"),
             QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
             QStringLiteral("-c:v"),
             QStringLiteral("libx264"),
             QStringLiteral("-preset"),
             QStringLiteral("ultrafast"),
             QStringLiteral("-g"),
             QStringLiteral("30"),
             QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"),
             QStringLiteral("-c:a"),
             QStringLiteral("aac"),
             path});
    // False when ffmpeg cannot start, runs past two minutes or exits non-zero.
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

QJsonObject probe(const QString &path)
{
    // The exit status is ignored; unreadable output gives an empty object, so callers fail on the
    // missing keys.
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
             QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), path});
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QStringList entries(const QString &dir)
{
    // Hidden files are listed too, so any leftover temporary file would break the comparisons.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool run(ClipExporter &exporter, const QStringList &args, const QStringList &sources,
         const QString &target, qint64 durationMs, QString *error)
{
    // Spy made before start, so a finished emitted at any point after it is caught.
    QSignalSpy done(&exporter, &ClipExporter::finished);
    // A refusal from start fails at once with start's message; a timeout leaves error untouched.
    if (!exporter.start(args, sources, target, durationMs, error))
        return false;
    if (!done.wait(120000))
        return false;
    *error = done.first().at(1).toString();
    // finished carries the success flag first and the message second.
    return done.first().at(0).toBool();
}

} // namespace

class TestClipExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void streamCopy();
    void sideBySide();
    void faultsLeaveNothing();
    void cancelLeavesNothing();
    void trackOfTheClip();
    void failureReason_data();
    void failureReason();

private:
    // Lives as long as the test object, so both sources serve every test.
    QTemporaryDir m_dir;
    QString m_front, m_rear;
};

void TestClipExport::initTestCase()
{
    m_front = m_dir.filePath(QStringLiteral("front.mp4"));
    m_rear = m_dir.filePath(QStringLiteral("rear.mp4"));
    QVERIFY(makeSource(m_front, 10));
    // A different width lets sideBySide check that the widths add up.
    QVERIFY(makeSource(m_rear, 10, QStringLiteral("240x180")));
}

void TestClipExport::streamCopy()
{
    // Read before the export so the source can be compared byte for byte afterwards.
    const QByteArray source = [&] {
        QFile f(m_front);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("clip.mp4"));
    ClipExporter exporter;
    QSignalSpy progress(&exporter, &ClipExporter::progress);
    QString error;
    // 4000 is the length of the span, 6500 - 2500.
    QVERIFY2(run(exporter, ClipCommand::streamCopy(m_front, 2500, 6500, target), {m_front}, target,
                 4000, &error),
             qPrintable(error));
    // Only the clip is left: no temporary or partial file stays beside it.
    QCOMPARE(entries(out.path()), QStringList {"clip.mp4"});
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first().toInt(), 100);

    const QJsonObject info = probe(target);
    const QJsonArray streams = info.value(QStringLiteral("streams")).toArray();
    QCOMPARE(streams.size(), 2);
    QCOMPARE(streams.at(0).toObject().value(QStringLiteral("codec_name")).toString(),
             QStringLiteral("h264"));
    QCOMPARE(streams.at(1).toObject().value(QStringLiteral("codec_name")).toString(),
             QStringLiteral("aac"));
    // Cut at the key frame at or before 2.5 s: at most one GOP (1 s) more.
    const double duration = info.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    QVERIFY2(duration >= 3.9 && duration <= 5.1, qPrintable(QString::number(duration)));

    // The clip decodes without a message; the source is as it was.
    QProcess decode;
    // Merged with -v error, any decode error lands in readAll, so empty output means a clean
    // decode.
    decode.setProcessChannelMode(QProcess::MergedChannels);
    decode.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), target,
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    QVERIFY(decode.waitForFinished(60000));
    QCOMPARE(decode.exitCode(), 0);
    QCOMPARE(decode.readAll(), QByteArray());
    QFile again(m_front);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(again.readAll() == source);
}

void TestClipExport::sideBySide()
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("both.mp4"));
    ClipExporter exporter;
    QString error;
    // The result is expected to be 180 high, the number passed here, and 320 + 240 wide, since
    // both sources are already 180 high.
    QVERIFY2(run(exporter, ClipCommand::sideBySide({m_front, m_rear}, 1000, 3000, 180, target),
                 {m_front, m_rear}, target, 2000, &error),
             qPrintable(error));
    const QJsonObject info = probe(target);
    const QJsonArray streams = info.value(QStringLiteral("streams")).toArray();
    QCOMPARE(streams.size(), 2);
    const QJsonObject video = streams.at(0).toObject();
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
    QCOMPARE(video.value(QStringLiteral("width")).toInt(), 320 + 240);
    QCOMPARE(video.value(QStringLiteral("height")).toInt(), 180);
    const double duration = info.value(QStringLiteral("format"))
                                .toObject()
                                .value(QStringLiteral("duration"))
                                .toString()
                                .toDouble();
    // The 1000 to 3000 ms span gives 2 s, within 0.2 s.
    QVERIFY2(std::abs(duration - 2.0) < 0.2, qPrintable(QString::number(duration)));
}

void TestClipExport::faultsLeaveNothing()
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("clip.mp4"));
    ClipExporter exporter;
    QString error;

    // A source that vanished since it was listed.
    const QString gone = m_dir.filePath(QStringLiteral("gone.mp4"));
    // These three cases are refused by start itself, before ffmpeg runs, and start fills in error.
    QVERIFY(!exporter.start(ClipCommand::streamCopy(gone, 0, 1000, target), {gone}, target, 1000,
                            &error));
    QVERIFY(error.contains(QStringLiteral("no such file")));
    // The source itself as the target.
    QVERIFY(!exporter.start(ClipCommand::streamCopy(m_front, 0, 1000, m_front), {m_front}, m_front,
                            1000, &error));
    // A folder that cannot be written.
    QVERIFY(
        !exporter.start(ClipCommand::streamCopy(m_front, 0, 1000, QStringLiteral("/proc/x.mp4")),
                        {m_front}, QStringLiteral("/proc/x.mp4"), 1000, &error));
    QVERIFY(!error.isEmpty());

    // ffmpeg fails (the file is no video): its message, no file, and an
    // earlier clip of the same name stays as it was.
    QFile earlier(target);
    // A file already sits at the target before the failing export.
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    const QString text = out.filePath(QStringLiteral("notes.mp4"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a video");
    notes.close();
    // Here ffmpeg itself fails on the text input, and run returns its reason.
    QVERIFY(!run(exporter, ClipCommand::streamCopy(text, 0, 1000, target), {text}, target, 1000,
                 &error));
    QVERIFY(!error.isEmpty());
    // Still exactly the two files, so nothing was left behind.
    QCOMPARE(entries(out.path()), (QStringList {"clip.mp4", "notes.mp4"}));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // The earlier file was neither replaced nor truncated.
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));

    // No ffmpeg program at all.
    exporter.setProgram(out.filePath(QStringLiteral("no-ffmpeg")));
    // Whether start refuses or the run finishes unsuccessfully, run returns false, and the folder
    // must be unchanged.
    QVERIFY(!run(exporter, ClipCommand::streamCopy(m_front, 0, 1000, target), {m_front}, target,
                 1000, &error));
    QCOMPARE(entries(out.path()), (QStringList {"clip.mp4", "notes.mp4"}));
}

void TestClipExport::cancelLeavesNothing()
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("both.mp4"));
    ClipExporter exporter;
    QSignalSpy done(&exporter, &ClipExporter::finished);
    QString error;
    // The full 10 s is exported so that ffmpeg is still running when cancel arrives.
    QVERIFY(exporter.start(ClipCommand::sideBySide({m_front, m_rear}, 0, 10000, 180, target),
                           {m_front, m_rear}, target, 10000, &error));
    QVERIFY(exporter.isRunning());
    exporter.cancel();
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().at(0).toBool(), false);
    // A cancel reports failure with an empty message, unlike an ffmpeg error.
    QCOMPARE(done.first().at(1).toString(), QString());
    QVERIFY(!exporter.isRunning());
    // Not even a partial both.mp4 remains.
    QCOMPARE(entries(out.path()), QStringList());

    // An exporter destroyed while ffmpeg runs (the window closed) ends it
    // without a word to anyone and leaves nothing behind.
    bool heard = false;
    {
        ClipExporter running;
        connect(&running, &ClipExporter::finished, this, [&heard] { heard = true; });
        QVERIFY(running.start(ClipCommand::sideBySide({m_front, m_rear}, 0, 10000, 180, target),
                              {m_front, m_rear}, target, 10000, &error));
        QVERIFY(running.isRunning());
    }
    // The destructor emitted no finished signal.
    QVERIFY(!heard);
    QCOMPARE(entries(out.path()), QStringList());
}

void TestClipExport::trackOfTheClip()
{
    ExportTrack track;
    // Ten points, seconds 0 to 9, with events at seconds 4 and 8.
    for (int s = 0; s < 10; ++s) {
        TrackPoint p;
        p.second = s;
        track.points.append(p);
    }
    track.events.append({0, 4, 2.0});
    track.events.append({0, 8, 2.0});
    const ExportTrack clip = TrackExtractor::slice(track, 2500, 6500);
    QVector<int> seconds;
    for (const TrackPoint &p : clip.points)
        seconds << p.second;
    // 2500 to 6500 ms keeps seconds 2 to 6, renumbered from zero to 0 to 4.
    QCOMPARE(seconds, (QVector<int> {0, 1, 2, 3, 4}));
    QCOMPARE(clip.events.size(), 1);
    // The event at second 4 is kept and moved to 2; the one at 8 falls outside the slice.
    QCOMPARE(clip.events.first().second, 2);
}

void TestClipExport::failureReason_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    // The cause line is chosen over ffmpeg's closing summary; a single line is returned without
    // its newline.
    QTest::addRow("the cause before ffmpeg's summary")
        << "Could not write header for output file #0 (incorrect codec parameters ?): No space "
           "left on device\nError initializing output stream 0:0 -- \n"
        << "Could not write header for output file #0 (incorrect codec parameters ?): No space "
           "left on device";
    QTest::addRow("one line") << "/in.mp4: Invalid data found when processing input\n"
                              << "/in.mp4: Invalid data found when processing input";
    QTest::addRow("no cause named") << "Conversion failed!\n"
                                    << "Conversion failed!";
    // With no output, the reason falls back to naming the exit code.
    QTest::addRow("nothing said") << ""
                                  << "ffmpeg failed (1)";
}

void TestClipExport::failureReason()
{
    QFETCH(QString, output);
    QFETCH(QString, reason);
    // Exit code 1 is passed, which the "nothing said" row sees in its fallback.
    QCOMPARE(ClipExporter::reason(output, 1), reason);
}

ZEMKO_TEST_GUILESS_MAIN(TestClipExport)
#include "tst_clipexport.moc"
