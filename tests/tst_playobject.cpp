/*
 * Plays clips generated once into a temporary folder through PlayObject channels and checks what
 * each channel reports: sizes, states, positions, snapshots, stepped frames, teardown and picture
 * timing. Each test slot builds a channel and hooks its signals in one of two ways: recorders that
 * the test thread reads, or direct connections that run on libvlc's thread. It then drives the
 * channel with its public controls and waits, with timeouts, for states, counts, files or times.
 * Callbacks on libvlc's thread write only atomics or mutex-guarded lists. Channels sit in
 * unique_ptr, so each one is destroyed when its slot returns or, in one slot, deliberately
 * mid-playback.
 */
#include "ClipMaker.h"
#include "PlayObject.h"
#include "QueuedRecorder.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>

using zemko::Yuv;

namespace {

// Visible size of most generated clips, compared against negotiated sizes, plane sizes and
// snapshot images.
const QSize kClipSize(320, 180);

std::unique_ptr<PlayObject> makeChannel(int index = 0)
{
    // The null parent leaves ownership with the returned pointer. The index varies only in
    // destructionWhilePlaying, where it cycles 0, 1, 2.
    return std::make_unique<PlayObject>(nullptr, index, PlayObject::quietVlcArguments());
}

QList<PlayObjectState> states(const QueuedRecorder<PlayObjectState> &recorder)
{
    // Copies what the recorder has received so far, so contains, count, first and last can be used
    // on it.
    return recorder.values();
}

// Counts pictures on libvlc's thread, where they are emitted.
struct FrameCounter
{
    // The connection's context is the channel, so the lambda lives as long as the channel's
    // connection does.
    explicit FrameCounter(PlayObject *channel)
    {
        QObject::connect(
            channel, &PlayObject::updateTexture2D, channel,
            [this](const VideoDataPSL &frame) {
                // The post-increment makes this true for the first picture only, so later pictures
                // just raise the count and leave the recorded geometry alone.
                if (count++ == 0) {
                    width = frame.width;
                    height = frame.height;
                    fullRange = frame.fullRange;
                    // Byte sizes per plane: a 320x180 picture should give 57600 luma bytes and
                    // 160*90 = 14400 for each chroma plane.
                    sizes[0] = frame.planes[0].size();
                    sizes[1] = frame.planes[1].size();
                    sizes[2] = frame.planes[2].size();
                }
            },
            Qt::DirectConnection);
    }
    // Every field is atomic because libvlc's thread writes it while QTRY macros read it on the
    // test thread.
    std::atomic<int> count {0};
    std::atomic<int> width {0};
    std::atomic<int> height {0};
    std::atomic<bool> fullRange {false};
    // One entry per plane, in the order luma, first chroma, second chroma.
    std::atomic<int> sizes[3] = {};
};

} // namespace

// Each private slot is one QtTest case, run in declaration order after initTestCase has filled
// m_dir with the clips they play.
class TestPlayObject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void negotiatesVisibleSize_data();
    void negotiatesVisibleSize();
    void endIsReportedOnceAsEnded();
    void seekAfterEndRestarts();
    void idleChannelIgnoresControls_data();
    void idleChannelIgnoresControls();
    void pauseNeverResumes();
    void volumeAndMute();
    void snapshotWritesPictureSizedPng();
    void snapshotWithoutMediaNeverCallsBack();
    void pausedSnapshotHasTheClipsColours_data();
    void pausedSnapshotHasTheClipsColours();
    void framesStepByOne();
    void releaseStopsEveryCallback();
    void destructionWhilePlaying();
    void heldPicturesAreNeverOverwritten();
    void picturesAreHandedOnWhenDue();

private:
    // Builds the absolute path of a clip in the temporary folder, which lasts as long as the test
    // object.
    QString clip(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestPlayObject::initTestCase()
{
    // If initTestCase fails, QtTest runs none of the later slots, and they all assume these files
    // exist.
    QVERIFY(m_dir.isValid());
    QVERIFY(zemko::makeTestClip(clip(QStringLiteral("short.mp4")), kClipSize, 1.0));
    QVERIFY(zemko::makeTestClip(clip(QStringLiteral("long.mp4")), kClipSize, 20.0));
    QVERIFY(zemko::makeTestClip(clip(QStringLiteral("short.ts")), kClipSize, 1.0,
                                QStringLiteral("mpegts")));
    // Uniform mid grey in all four quadrants, so these clips differ only in size, range and
    // container.
    const std::array<Yuv, 4> grey {
        {{128, 128, 128}, {128, 128, 128}, {128, 128, 128}, {128, 128, 128}}};
    // The boolean is the full-range flag, the same argument pausedSnapshotHasTheClipsColours
    // varies; the full range row uses this clip.
    QVERIFY(zemko::makeQuadrantClip(clip(QStringLiteral("full.mp4")), kClipSize, grey, true,
                                    QStringLiteral("mp4")));
    // 1366 wide gives chroma planes 683 wide, an odd width. The 'chroma 683 wide' row checks
    // 683*384 = 262272 bytes per chroma plane.
    QVERIFY(zemko::makeQuadrantClip(clip(QStringLiteral("1366.mp4")), QSize(1366, 768), grey, false,
                                    QStringLiteral("mp4"), 3));
    // Its base name must reappear in the snapshot file name that snapshotWritesPictureSizedPng
    // matches.
    QVERIFY(zemko::makeQuadrantClip(clip(QStringLiteral("2024_0101_120000_F.MP4")), kClipSize, grey,
                                    false, QStringLiteral("mp4"), 100, 10));
    // Its pictures carry a stamp that stampedFrameNumber reads back in picturesAreHandedOnWhenDue.
    QVERIFY(zemko::makeStampedClip(clip(QStringLiteral("stamped.mp4")), kClipSize, 8, 30));
}

void TestPlayObject::negotiatesVisibleSize_data()
{
    QTest::addColumn<QString>("file");
    // What the size provider returns. An invalid QSize stands for a size that is not known.
    QTest::addColumn<QSize>("announced");
    QTest::addColumn<QSize>("negotiated");
    QTest::addColumn<bool>("fullRange");

    // libvlc proposes the padded decoder size (320 x 192); the answer is the
    // visible size.
    QTest::addRow("mp4, size unknown") << "short.mp4" << QSize() << kClipSize << false;
    // A recorded size that disagrees with the stream: the visible size of the decoded picture
    // still wins.
    QTest::addRow("mp4, stale record") << "short.mp4" << QSize(640, 360) << kClipSize << false;
    QTest::addRow("full range") << "full.mp4" << kClipSize << kClipSize << true;
    QTest::addRow("chroma 683 wide") << "1366.mp4" << QSize() << QSize(1366, 768) << false;
    // libvlc cannot tell the size of a TS stream: the announced size serves.
    QTest::addRow("ts, size from the store") << "short.ts" << kClipSize << kClipSize << false;
}

// setMedia must call the size provider and emit initTexture once before it returns, because both
// are checked right after the call without waiting.
void TestPlayObject::negotiatesVisibleSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, announced);
    QFETCH(QSize, negotiated);
    QFETCH(bool, fullRange);

    auto channel = makeChannel();
    QString askedFor;
    // Records the path asked about, so the test can show that the provider was consulted for this
    // very clip.
    channel->setSizeProvider([&](const QString &path) {
        askedFor = path;
        return announced;
    });
    FrameCounter frames(channel.get());
    QSignalSpy init(channel.get(), &PlayObject::initTexture);
    channel->setMedia(clip(file));

    QCOMPARE(askedFor, clip(file));
    QCOMPARE(init.count(), 1);
    // An invalid QSize has width and height -1, so qMax turns an unknown size into an announced 0
    // x 0.
    QCOMPARE(init.at(0).at(0).toInt(), qMax(0, announced.width()));
    QCOMPARE(init.at(0).at(1).toInt(), qMax(0, announced.height()));
    // Pictures arrive on libvlc's thread. QTRY polls the atomic counter while it spins the event
    // loop.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count > 0, 10000);
    QCOMPARE(channel->videoSize(), negotiated);
    QCOMPARE(QSize(frames.width, frames.height), negotiated);
    QCOMPARE(frames.fullRange.load(), fullRange);
    const int w = negotiated.width();
    const int h = negotiated.height();
    // Plane sizes must be unpadded: a 320x180 picture gives 57600 luma bytes, and w/2 times h/2
    // gives 14400 per chroma plane.
    QCOMPARE(frames.sizes[0].load(), w * h);
    QCOMPARE(frames.sizes[1].load(), (w / 2) * (h / 2));
    QCOMPARE(frames.sizes[2].load(), (w / 2) * (h / 2));
}

// Lets the one-second clip run out. The end must appear as exactly one Ended, as the last state,
// after a first Playing, with no Stopped anywhere.
void TestPlayObject::endIsReportedOnceAsEnded()
{
    auto channel = makeChannel();
    QueuedRecorder<PlayObjectState> state(channel.get(), &PlayObject::stateChanged);
    QueuedRecorder<qint64> duration(channel.get(), &PlayObject::durationChanged);
    QueuedRecorder<qint64> position(channel.get(), &PlayObject::positionChanged);
    channel->setMedia(clip(QStringLiteral("short.mp4")));

    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Ended), 10000);
    // Waits 700 ms past the first Ended, so a duplicate Ended or a later state would be recorded
    // before counting.
    QTest::qWait(700);
    const QList<PlayObjectState> seen = states(state);
    QCOMPARE(seen.count(Ended), 1);
    QCOMPARE(seen.last(), Ended);
    QVERIFY(!seen.contains(Stopped));
    QCOMPARE(seen.first(), Playing);
    QVERIFY(!duration.isEmpty());
    // Duration is in milliseconds: the clip must come within 150 ms of 1000.
    QVERIFY(qAbs(duration.last() - 1000) < 150);
    QVERIFY(!position.isEmpty());
}

void TestPlayObject::seekAfterEndRestarts()
{
    auto channel = makeChannel();
    QueuedRecorder<PlayObjectState> state(channel.get(), &PlayObject::stateChanged);
    QueuedRecorder<qint64> position(channel.get(), &PlayObject::positionChanged);
    channel->setMedia(clip(QStringLiteral("short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Ended), 10000);

    // Clearing both recorders makes the checks below see only what follows the seek.
    state.clear();
    position.clear();
    // Seeks to 600 ms of the 1000 ms clip after it has ended; the seek must restart playback.
    channel->seek(600);
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Playing), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!position.isEmpty(), 5000);
    // The first position after the seek must be at least 500, so playback resumed near the target
    // and not at 0.
    QVERIFY2(position.first() >= 500, qPrintable(QString::number(position.first())));
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Ended), 10000);
}

void TestPlayObject::idleChannelIgnoresControls_data()
{
    QTest::addColumn<QString>("operation");
    // One row per control. The setMedia row adds no extra call, because setMedia is called in
    // every row.
    for (const char *operation : {"setMedia", "play", "replay", "seek", "setRate", "setVolume"})
        QTest::addRow("%s", operation) << QString::fromLatin1(operation);
}

void TestPlayObject::idleChannelIgnoresControls()
{
    QFETCH(QString, operation);
    auto channel = makeChannel();
    FrameCounter frames(channel.get());
    QueuedRecorder<PlayObjectState> state(channel.get(), &PlayObject::stateChanged);
    const int volumeBefore = channel->volume();
    // Idle is set before setMedia, so even loading the clip must start nothing.
    channel->setIdle(true);
    channel->setMedia(clip(QStringLiteral("short.mp4")));

    if (operation == QLatin1String("play"))
        channel->play();
    else if (operation == QLatin1String("replay"))
        channel->replay();
    else if (operation == QLatin1String("seek"))
        channel->seek(300);
    else if (operation == QLatin1String("setRate"))
        channel->setRate(2.0);
    else if (operation == QLatin1String("setVolume"))
        channel->setVolume(-1);
    // Gives any wrongly started playback 600 ms to produce a state or a picture.
    QTest::qWait(600);

    QVERIFY(!states(state).contains(Playing));
    QCOMPARE(frames.count.load(), 0);
    // Rate stays at its default of 1.0 despite setRate(2.0). Volume and mute stay as they were
    // despite setVolume(-1), which mutes a channel that is not idle.
    QCOMPARE(channel->rate(), 1.0);
    QCOMPARE(channel->volume(), volumeBefore);
    QVERIFY(!channel->isMuted());

    // Cleared again, the same channel plays.
    channel->setIdle(false);
    // play alone starts the media loaded while the channel was idle; no second setMedia is needed.
    channel->play();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count > 0, 10000);
}

// A second pause on a paused channel must not toggle it: no state at all may appear within 500 ms,
// and only play resumes playback.
void TestPlayObject::pauseNeverResumes()
{
    auto channel = makeChannel();
    QueuedRecorder<PlayObjectState> state(channel.get(), &PlayObject::stateChanged);
    channel->setMedia(clip(QStringLiteral("long.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Playing), 10000);
    channel->pause();
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Paused), 5000);
    state.clear();
    channel->pause();
    QTest::qWait(500);
    QVERIFY(states(state).isEmpty());
    channel->play();
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Playing), 5000);
}

void TestPlayObject::volumeAndMute()
{
    // The dummy audio output has no volume; ALSA's null device has libvlc's
    // software volume and needs no sound server either.
    auto channel = std::make_unique<PlayObject>(
        nullptr, 0,
        QStringList {QStringLiteral("--quiet"), QStringLiteral("--aout=alsa"),
                     QStringLiteral("--alsa-audio-device=null")});
    QueuedRecorder<PlayObjectState> state(channel.get(), &PlayObject::stateChanged);
    channel->setMedia(clip(QStringLiteral("long.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(states(state).contains(Playing), 10000);

    // -1 requests mute. Each result is checked with QTRY, so the change may take effect after the
    // call returns.
    channel->setVolume(-1);
    QTRY_VERIFY(channel->isMuted());
    // A positive volume both unmutes and sets the level.
    channel->setVolume(50);
    QTRY_VERIFY(!channel->isMuted());
    QTRY_COMPARE(channel->volume(), 50);
}

void TestPlayObject::snapshotWritesPictureSizedPng()
{
    QTemporaryDir folder;
    auto channel = makeChannel();
    // The provider is asked for the folder when a snapshot is taken, so replacing the provider
    // below changes where the next request goes.
    channel->setSnapshotFolderProvider([&] { return folder.path(); });
    FrameCounter frames(channel.get());
    channel->setMedia(clip(QStringLiteral("2024_0101_120000_F.MP4")));
    // Waits for several pictures so that there is a decoded one to capture.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count > 3, 10000);

    int calls = 0;
    bool success = false;
    QString path;
    // The callback runs exactly once before takeSnapshot returns, since calls is checked straight
    // after the call.
    channel->takeSnapshot([&](bool ok, const QString &file) {
        ++calls;
        success = ok;
        path = file;
    });
    QCOMPARE(calls, 1);
    QVERIFY(success);
    QCOMPARE(QFileInfo(path).absolutePath(), folder.path());
    // The file name is the clip's base name, an underscore, nine digits and .png, placed in the
    // chosen folder.
    QVERIFY2(QRegularExpression(QStringLiteral("^2024_0101_120000_F_\\d{9}\\.png$"))
                 .match(QFileInfo(path).fileName())
                 .hasMatch(),
             qPrintable(path));
    // The file may still be being written when the callback runs, so its size and then its picture
    // are polled.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 0, 5000);
    // The PNG must have the clip's visible size, 320x180.
    QTRY_COMPARE_WITH_TIMEOUT(QImage(path).size(), kClipSize, 5000);

    // No folder chosen: the request fails instead of writing to the root.
    channel->setSnapshotFolderProvider([] { return QString(); });
    // The failure is also reported synchronously, so calls is already 2 at the next check.
    channel->takeSnapshot([&](bool ok, const QString &) {
        ++calls;
        success = ok;
    });
    QCOMPARE(calls, 2);
    QVERIFY(!success);
}

void TestPlayObject::pausedSnapshotHasTheClipsColours_data()
{
    QTest::addColumn<bool>("fullRange");
    QTest::addRow("limited range") << false;
    QTest::addRow("full range") << true;
}

// The picture the user sees when paused, at its full size and with the
// colours the stream's range gives them.
void TestPlayObject::pausedSnapshotHasTheClipsColours()
{
    QFETCH(bool, fullRange);
    // Grey levels and two saturated colours, whose RGB differ by range.
    const std::array<Yuv, 4> quadrants {
        {{200, 128, 128}, {60, 128, 128}, {82, 90, 240}, {145, 54, 34}}};
    // Each data row writes its own file, so the two rows never share a clip.
    const QString file = clip(fullRange ? QStringLiteral("colours_full.mp4")
                                        : QStringLiteral("colours_limited.mp4"));
    // At 640x360 the quadrant centres lie at x 160 or 480 and y 90 or 270.
    QVERIFY(zemko::makeQuadrantClip(file, QSize(640, 360), quadrants, fullRange,
                                    QStringLiteral("mp4"), 60, 10));
    QTemporaryDir folder;
    auto channel = makeChannel();
    channel->setSnapshotFolderProvider([&] { return folder.path(); });
    FrameCounter frames(channel.get());
    QueuedRecorder<PlayObjectState> stateSpy(channel.get(), &PlayObject::stateChanged);
    channel->setMedia(file);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count > 3, 10000);
    channel->pause();
    QTRY_VERIFY(states(stateSpy).contains(Paused));
    // Waits 200 ms beyond the Paused state before the capture.
    QTest::qWait(200);

    QString path;
    bool success = false;
    channel->takeSnapshot([&](bool ok, const QString &written) {
        success = ok;
        path = written;
    });
    QVERIFY(success);
    QTRY_VERIFY_WITH_TIMEOUT(!QImage(path).isNull(), 5000);
    // Converting to RGB32 lets pixelColor read plain 8-bit RGB whatever format the PNG loads as.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(640, 360));
    // Paired by index with the quadrants array, so both must list the quadrants in the same order.
    const QPoint centres[4] = {{160, 90}, {480, 90}, {160, 270}, {480, 270}};
    for (int i = 0; i < 4; ++i) {
        // BT.601, the matrix of a stream that declares none.
        const double y
            = fullRange ? quadrants[size_t(i)].y : (quadrants[size_t(i)].y - 16) * 255.0 / 219;
        // Limited chroma spans 224 steps (16..240), hence the 255/224 stretch.
        const double scale = fullRange ? 1.0 : 255.0 / 224;
        const double u = (quadrants[size_t(i)].u - 128) * scale;
        const double v = (quadrants[size_t(i)].v - 128) * scale;
        // Worked example, limited range {82,90,240}: y ≈ 76.8, u ≈ -43.3, v = 127.5. Red is then
        // 76.8 + 1.402*127.5 ≈ 255.6, which qBound clamps to 255.
        const QColor expected(qBound(0, qRound(y + 1.402 * v), 255),
                              qBound(0, qRound(y - 0.344136 * u - 0.714136 * v), 255),
                              qBound(0, qRound(y + 1.772 * u), 255));
        const QColor shown = picture.pixelColor(centres[i]);
        // The largest difference over the three channels. Up to 10 levels are allowed.
        const int off = qMax(
            qAbs(shown.red() - expected.red()),
            qMax(qAbs(shown.green() - expected.green()), qAbs(shown.blue() - expected.blue())));
        QVERIFY2(off <= 10,
                 qPrintable(QStringLiteral("quadrant %1: %2, expected %3")
                                .arg(i)
                                .arg(shown.name(), expected.name())));
    }
}

// Each picture of the clip carries its frame number in its brightness, so
// the test sees which frame a paused, precise seek shows.
void TestPlayObject::framesStepByOne()
{
    const QString numbered = clip(QStringLiteral("numbered.mp4"));
    // Lossless (-qp 0), 10 fps, 5 s, 160x96, with luma 16+4*N for frame N and a key frame every 10
    // frames (-g 10).
    QVERIFY(
        zemko::runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=c=black:s=160x96:r=10:d=5,format=yuv420p,"
                                         "geq=lum='16+4*N':cb=128:cr=128"),
                          QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-qp"),
                          QStringLiteral("0"), QStringLiteral("-g"), QStringLiteral("10"),
                          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), numbered}));
    auto channel = makeChannel();
    std::atomic<int> shownFrame {-1};
    std::atomic<int> pictures {0};
    QObject::connect(
        channel.get(), &PlayObject::updateTexture2D, channel.get(),
        [&](const VideoDataPSL &frame) {
            // Samples the centre pixel. For 160x96 the index is 160*96/2 + 80 = 7760.
            const int luma
                = quint8(frame.planes[0].at(frame.width * frame.height / 2 + frame.width / 2));
            // Inverts 16+4*N with rounding by integer division: luma 94 to 97 all give frame 20.
            shownFrame = (luma - 16 + 2) / 4;
            ++pictures;
        },
        Qt::DirectConnection);
    QueuedRecorder<PlayObjectState> stateSpy(channel.get(), &PlayObject::stateChanged);
    channel->setMedia(numbered);
    QTRY_VERIFY_WITH_TIMEOUT(pictures > 5, 10000);
    channel->pause();
    QTRY_VERIFY(states(stateSpy).contains(Paused));

    // Forward, back, across a key frame and near the start.
    for (const int frame : {20, 19, 20, 21, 22, 21, 15, 16, 17, 16, 15, 14, 3, 4, 5}) {
        // Frame N starts at N*100 ms at 10 fps. The second argument, 100, equals one frame's
        // length.
        channel->showFrameAt(frame * 100, 100);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame.load(), frame, 5000);
    }
    // It stays there: libvlc shows the paused picture again, but no other.
    QTest::qWait(500);
    // The last target was frame 5, so the shown picture must not have moved on while paused.
    QCOMPARE(shownFrame.load(), 5);
}

// Without media the callback is never invoked, not even with a failure as the empty-folder case
// is, and nothing is written.
void TestPlayObject::snapshotWithoutMediaNeverCallsBack()
{
    QTemporaryDir folder;
    auto channel = makeChannel();
    channel->setSnapshotFolderProvider([&] { return folder.path(); });
    bool called = false;
    channel->takeSnapshot([&](bool, const QString &) { called = true; });
    QTest::qWait(200);
    QVERIFY(!called);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestPlayObject::releaseStopsEveryCallback()
{
    auto channel = makeChannel();
    FrameCounter frames(channel.get());
    std::atomic<int> events {0};
    connect(
        channel.get(), &PlayObject::positionChanged, channel.get(), [&] { ++events; },
        Qt::DirectConnection);
    // Counts cleanLayer to show that release emits it once and that a second release does not.
    QSignalSpy clean(channel.get(), &PlayObject::cleanLayer);
    channel->setMedia(clip(QStringLiteral("long.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count > 5 && events > 0, 10000);

    // release acts synchronously: cleanLayer and hasPlayer are checked right after it.
    channel->release();
    QCOMPARE(clean.count(), 1);
    QVERIFY(!channel->hasPlayer());
    // Counts at the moment of release. Neither count may grow during the next 400 ms, so no
    // picture or position callback fires after release returns.
    const int framesAtRelease = frames.count;
    const int eventsAtRelease = events;
    QTest::qWait(400);
    QCOMPARE(frames.count.load(), framesAtRelease);
    QCOMPARE(events.load(), eventsAtRelease);

    // A released channel takes further calls calmly.
    channel->release();
    QCOMPARE(clean.count(), 1);
    // stop and setMedia on a released channel must not bring pictures back.
    channel->stop();
    channel->setMedia(clip(QStringLiteral("short.mp4")));
    QTest::qWait(200);
    QCOMPARE(frames.count.load(), framesAtRelease);
}

void TestPlayObject::destructionWhilePlaying()
{
    // Channels and receivers torn down at random moments of start-up and
    // playback, with frames still queued towards the receiver.
    std::mt19937 random(7);
    // The fixed seed above makes the random delays of the 8 rounds the same on every run.
    for (int round = 0; round < 8; ++round) {
        auto receiver = std::make_unique<QObject>();
        int delivered = 0;
        auto channel = makeChannel(round % 3);
        // The receiver lives on the test thread while pictures come from libvlc's thread, so this
        // connection is queued and pictures can still be pending at teardown.
        connect(channel.get(), &PlayObject::updateTexture2D, receiver.get(),
                [&delivered](const VideoDataPSL &) { ++delivered; });
        channel->setMedia(clip(QStringLiteral("long.mp4")));
        QTest::qWait(int(random() % 400));
        // Odd rounds destroy the receiver before the channel. Even rounds keep it alive, so
        // pending pictures could still reach it.
        if (round % 2)
            receiver.reset();
        channel.reset();
        // After 50 ms for pending events, delivered must stay put for another 100 ms.
        QTest::qWait(50);
        const int afterTeardown = delivered;
        QTest::qWait(100);
        QCOMPARE(delivered, afterTeardown);
    }
}

// A view that keeps every picture it was handed: libvlc must never write
// into a buffer it holds, and must not allocate without bound either; the
// channel skips pictures until a buffer is free again.
void TestPlayObject::heldPicturesAreNeverOverwritten()
{
    // A picture kept with the SHA-1 of its planes at arrival. Recomputing the hash later reveals
    // any write into a kept picture.
    struct Held
    {
        VideoDataPSL frame;
        QByteArray digest;
    };
    QMutex mutex;
    QList<Held> held;
    auto channel = makeChannel();
    QObject::connect(
        channel.get(), &PlayObject::updateTexture2D, channel.get(),
        [&](const VideoDataPSL &frame) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            for (const QByteArray &plane : frame.planes)
                hash.addData(plane);
            QMutexLocker locker(&mutex);
            // Appending keeps the frame held until the list is cleared.
            held.append({frame, hash.result()});
        },
        Qt::DirectConnection);
    channel->setMedia(clip(QStringLiteral("long.mp4")));
    // framesSkipped reaching 10 shows that the channel dropped pictures while every one handed out
    // was still held.
    QTRY_VERIFY_WITH_TIMEOUT(channel->framesSkipped() >= 10, 10000);

    QMutexLocker locker(&mutex);
    QVERIFY(!held.isEmpty());
    // No more than 4 pictures may be held at once, so allocation stays bounded.
    QVERIFY2(held.size() <= 4, qPrintable(QString::number(held.size())));
    for (const Held &picture : qAsConst(held)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QByteArray &plane : picture.frame.planes)
            hash.addData(plane);
        QCOMPARE(hash.result(), picture.digest);
    }
    // Once the view lets go, pictures flow again.
    held.clear();
    // The lock is held through the checks, so no picture is appended mid-check. Unlocking lets the
    // callback append again.
    locker.unlock();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QMutexLocker again(&mutex);
            return !held.isEmpty();
        }(),
        10000);
    channel->release();
}

// libvlc copies a picture some time before it is due and waits for that
// moment before it shows it; a channel hands it on then. Handed on when
// copied, pictures came early by 8 to 22 ms, a different amount each, and
// channels whose clocks agree do not show the same picture together.
void TestPlayObject::picturesAreHandedOnWhenDue()
{
    // One frame of the 30 fps stamped clip: about 33.3 ms.
    constexpr double kFrameMs = 1000.0 / 30;
    QMutex mutex;
    QElapsedTimer clock;
    clock.start();
    QHash<int, qint64> handedOn; // frame number -> microseconds
    auto channel = makeChannel();
    QObject::connect(
        channel.get(), &PlayObject::updateTexture2D, channel.get(),
        [&](const VideoDataPSL &frame) {
            const int number = zemko::stampedFrameNumber(
                reinterpret_cast<const uchar *>(frame.planes[0].constData()), frame.width);
            QMutexLocker locker(&mutex);
            // Dividing nsecsElapsed by 1000 gives microseconds. A frame number seen twice keeps
            // only its latest time, since insert replaces.
            handedOn.insert(number, clock.nsecsElapsed() / 1000);
        },
        Qt::DirectConnection);
    channel->setMedia(clip(QStringLiteral("stamped.mp4")));
    // Six seconds of playback covers frames 30 to 149, which the loop below examines.
    QTest::qWait(6000);
    channel->release();

    // When each picture of seconds 1 to 5 came, against a steady 30 fps
    // cadence: the spread of the middle 80 %.
    std::vector<double> lateness;
    for (int number = 30; number < 150; ++number)
        if (handedOn.contains(number))
            lateness.push_back(handedOn.value(number) / 1000.0 - number * kFrameMs);
    // More than 100 of the 120 frames must have been seen.
    QVERIFY2(lateness.size() > 100, qPrintable(QString::number(lateness.size())));
    std::sort(lateness.begin(), lateness.end());
    // With 120 values, indices 108 and 12 bound the middle 80 %.
    const double spread = lateness.at(lateness.size() * 9 / 10) - lateness.at(lateness.size() / 10);
    qInfo().noquote() << QStringLiteral("handed on within %1 ms of the cadence (80 % of pictures)")
                             .arg(spread, 0, 'f', 1);
    // The middle 80 % must lie within 5 ms of each other.
    QVERIFY2(spread < 5.0, qPrintable(QString::number(spread)));
}

ZEMKO_TEST_GUILESS_MAIN(TestPlayObject)
#include "tst_playobject.moc"
