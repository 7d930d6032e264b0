#include "ChannelFollower.h"
#include "ClipMaker.h"
#include "PlayObject.h"
#include "TestEnvironment.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

const QSize kClipSize(320, 180);
constexpr int kFps = 30;
constexpr double kFrameMs = 1000.0 / kFps;
constexpr int kChannels = 3;

qint64 nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// When each channel first handed on each frame of its stamped clip, read on
// libvlc's video thread as the picture leaves the channel.
class ShownFrames
{
public:
    void watch(PlayObject *channel, int index)
    {
        QObject::connect(
            channel, &PlayObject::updateTexture2D, channel,
            [this, index](const VideoDataPSL &frame) {
                const int number = zemko::stampedFrameNumber(
                    reinterpret_cast<const uchar *>(frame.planes[0].constData()), frame.width);
                QMutexLocker locker(&m_mutex);
                m_shown[index].insert(number, nowUs());
            },
            Qt::DirectConnection);
    }
    // How far channel is ahead of channel 0 (ms of playback), for each frame
    // channel 0 handed on between fromUs and toUs that channel handed on too.
    std::vector<double> offsets(int channel, qint64 fromUs, qint64 toUs, double rate) const
    {
        QMutexLocker locker(&m_mutex);
        std::vector<double> result;
        for (auto it = m_shown[0].cbegin(); it != m_shown[0].cend(); ++it) {
            if (it.value() < fromUs || it.value() > toUs || !m_shown[channel].contains(it.key()))
                continue;
            result.push_back((it.value() - m_shown[channel].value(it.key())) / 1000.0 * rate);
        }
        return result;
    }
    int count(int channel) const
    {
        QMutexLocker locker(&m_mutex);
        return m_shown[channel].size();
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        for (auto &shown : m_shown)
            shown.clear();
    }

private:
    mutable QMutex m_mutex;
    QHash<int, qint64> m_shown[kChannels];
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

class TestChannelStep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void channelsStayInStep_data();
    void channelsStayInStep();

private:
    QTemporaryDir m_dir;
};

void TestChannelStep::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < kChannels; ++i)
        QVERIFY(zemko::makeStampedClip(m_dir.filePath(QStringLiteral("%1.mp4").arg(i)), kClipSize,
                                       40, kFps));
}

// The three channels play their stamped clips; after what the row does,
// each picture channel 0 hands on is handed on by the others within a frame
// interval (the median of about 90 frames, so that a loaded machine's
// scheduling does not decide the result).
void TestChannelStep::channelsStayInStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("rate");
    // When the offsets are measured, from the end of the action.
    QTest::addColumn<int>("fromMs");
    QTest::addColumn<int>("toMs");

    QTest::addRow("after the start") << "start" << 1.0 << 1000 << 4000;
    QTest::addRow("after a seek") << "seek" << 1.0 << 1000 << 4000;
    QTest::addRow("after a pause and resume") << "pause" << 1.0 << 1000 << 4000;
    QTest::addRow("at twice the speed") << "rate" << 2.0 << 1000 << 4000;
    // Channel 1 alone jumps 300 ms ahead, channel 2 300 ms back (and both
    // lose the time a seek takes): the follower brings them back within a
    // frame. Catching up half a second takes a few seconds.
    QTest::addRow("channels thrown off") << "throw" << 1.0 << 7000 << 9000;
}

void TestChannelStep::channelsStayInStep()
{
    QFETCH(QString, action);
    QFETCH(double, rate);
    QFETCH(int, fromMs);
    QFETCH(int, toMs);

    // Declared first: it goes after the channels that write to it.
    ShownFrames shown;
    std::vector<std::unique_ptr<PlayObject>> channels;
    QList<PlayObject *> list;
    for (int i = 0; i < kChannels; ++i) {
        channels.push_back(
            std::make_unique<PlayObject>(nullptr, i, PlayObject::quietVlcArguments()));
        list.append(channels.back().get());
        shown.watch(channels.back().get(), i);
    }
    ChannelFollower follower(list, [] { return kFrameMs; });
    for (int i = 0; i < kChannels; ++i)
        list.at(i)->setMedia(m_dir.filePath(QStringLiteral("%1.mp4").arg(i)));
    QTRY_VERIFY_WITH_TIMEOUT(shown.count(0) > 0 && shown.count(1) > 0 && shown.count(2) > 0, 15000);
    if (action != QLatin1String("start"))
        QTest::qWait(1500);

    if (action == QLatin1String("seek")) {
        for (PlayObject *channel : qAsConst(list))
            channel->seek(20000);
    } else if (action == QLatin1String("pause")) {
        for (PlayObject *channel : qAsConst(list))
            channel->pause();
        QTRY_VERIFY_WITH_TIMEOUT(list.at(0)->state() == Paused, 5000);
        QTest::qWait(1000);
        for (PlayObject *channel : qAsConst(list))
            channel->play();
    } else if (action == QLatin1String("rate")) {
        for (PlayObject *channel : qAsConst(list))
            channel->setRate(rate);
    } else if (action == QLatin1String("throw")) {
        const qint64 at = list.at(0)->time();
        list.at(1)->seek(int(at + 300));
        list.at(2)->seek(int(at - 300));
    }
    const qint64 actedUs = nowUs();
    QTest::qWait(toMs + 200);

    for (int channel = 1; channel < kChannels; ++channel) {
        const std::vector<double> offsets
            = shown.offsets(channel, actedUs + fromMs * 1000LL, actedUs + toMs * 1000LL, rate);
        // Most of the frames of the window are compared.
        QVERIFY2(
            offsets.size() >= size_t((toMs - fromMs) / kFrameMs * rate / 2),
            qPrintable(
                QStringLiteral("channel %1: %2 frames compared").arg(channel).arg(offsets.size())));
        const double offset = median(offsets);
        qInfo().noquote() << QStringLiteral("channel %1: %2 ms ahead of channel 0 (%3 frames)")
                                 .arg(channel)
                                 .arg(offset, 0, 'f', 1)
                                 .arg(offsets.size());
        QVERIFY2(qAbs(offset) < kFrameMs,
                 qPrintable(QStringLiteral("channel %1 is %2 ms off").arg(channel).arg(offset)));
    }
    if (action == QLatin1String("throw"))
        QVERIFY(follower.corrections() >= 2);
}

ZEMKO_TEST_GUILESS_MAIN(TestChannelStep)
#include "tst_channelstep.moc"
