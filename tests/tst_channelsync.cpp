#include "ChannelSync.h"
#include "TestEnvironment.h"

Q_DECLARE_METATYPE(ChannelSync::Correction::Kind)

namespace {

// How late libvlc's time reports were against the picture shown, measured
// on this player's clips: up to about a frame, in steps of half a frame.
constexpr int kReportNoiseMs[] = {0, 17, 33, 5, 20, 38, 12, 25};
constexpr qint64 kReportEveryMs = 250;

// count reports of a channel that shows its time zero at originMs (wall),
// starting at startMs (wall).
void feed(ChannelSync &sync, int channel, double originMs, int count, double rate = 1.0,
          qint64 startMs = 10000)
{
    for (int i = 0; i < count; ++i) {
        const qint64 wallMs = startMs + i * kReportEveryMs;
        const qint64 mediaMs = qRound64((wallMs - originMs) * rate) + kReportNoiseMs[i % 8];
        sync.report(channel, wallMs * 1000, mediaMs, rate);
    }
}

} // namespace

class TestChannelSync : public QObject
{
    Q_OBJECT
private slots:
    void decides_data();
    void decides();
    void aMovedClockStartsAfresh();
    void forgottenChannelIsNotCompared();
};

void TestChannelSync::decides_data()
{
    QTest::addColumn<double>("aheadMs"); // how far channel 1 is ahead of channel 0
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("followerRate");
    QTest::addColumn<int>("reports");
    QTest::addColumn<ChannelSync::Correction::Kind>("kind");
    QTest::addColumn<double>("nudgedRate");
    QTest::addColumn<qint64>("wallMs");

    using C = ChannelSync::Correction;
    QTest::addRow("in step") << 0.0 << 1.0 << 1.0 << 6 << C::None << 0.0 << qint64(0);
    QTest::addRow("within half a frame") << 14.0 << 1.0 << 1.0 << 6 << C::None << 0.0 << qint64(0);
    QTest::addRow("ahead by 100 ms: holds")
        << 100.0 << 1.0 << 1.0 << 6 << C::Hold << 1.0 << qint64(100);
    QTest::addRow("ahead by a frame at half the speed")
        << 40.0 << 0.5 << 0.5 << 6 << C::Hold << 0.5 << qint64(80);
    // Aims a frame ahead, at least the least nudge that makes a difference.
    QTest::addRow("behind by 100 ms: faster")
        << -100.0 << 1.0 << 1.0 << 6 << C::Nudge << 1.25 << qint64(533);
    QTest::addRow("behind by less than a frame: left alone")
        << -25.0 << 1.0 << 1.0 << 6 << C::None << 0.0 << qint64(0);
    QTest::addRow("behind by a frame: the least nudge")
        << -40.0 << 1.0 << 1.0 << 6 << C::Nudge << 1.25 << qint64(400);
    QTest::addRow("behind at twice the speed")
        << -100.0 << 2.0 << 2.0 << 6 << C::Nudge << 2.5 << qint64(267);
    QTest::addRow("far ahead: seek") << 3000.0 << 1.0 << 1.0 << 6 << C::Seek << 0.0 << qint64(0);
    QTest::addRow("far behind: seek") << -2000.0 << 1.0 << 1.0 << 6 << C::Seek << 0.0 << qint64(0);
    QTest::addRow("too few reports") << 500.0 << 1.0 << 1.0 << 2 << C::None << 0.0 << qint64(0);
    QTest::addRow("another rate: not compared")
        << 500.0 << 1.0 << 2.0 << 6 << C::None << 0.0 << qint64(0);
}

void TestChannelSync::decides()
{
    QFETCH(double, aheadMs);
    QFETCH(double, rate);
    QFETCH(double, followerRate);
    QFETCH(int, reports);
    QFETCH(ChannelSync::Correction::Kind, kind);
    QFETCH(double, nudgedRate);
    QFETCH(qint64, wallMs);

    const double frameMs = 1000.0 / 30.0;
    const double mainOrigin = 2000.0;
    ChannelSync sync;
    feed(sync, 0, mainOrigin, 8, rate);
    feed(sync, 1, mainOrigin - aheadMs / rate, reports, followerRate, 10100);
    // Channel 2 plays nothing: it is never compared.
    const qint64 nowMs = 12000;
    const ChannelSync::Correction correction = sync.decide(1, frameMs, nowMs * 1000);
    QCOMPARE(correction.kind, kind);
    QCOMPARE(sync.decide(2, frameMs, nowMs * 1000).kind, ChannelSync::Correction::None);
    if (kind == ChannelSync::Correction::Hold || kind == ChannelSync::Correction::Nudge) {
        QCOMPARE(correction.rate, nudgedRate);
        // The reports are up to a frame late; their median is off by less
        // than half of one, in playback time.
        const double made = kind == ChannelSync::Correction::Hold
            ? correction.wallMs * rate
            : (correction.rate - rate) * correction.wallMs;
        const double expected
            = kind == ChannelSync::Correction::Hold ? wallMs * rate : (nudgedRate - rate) * wallMs;
        QVERIFY2(qAbs(made - expected) < frameMs / 2,
                 qPrintable(QStringLiteral("makes up %1 ms, not %2").arg(made).arg(expected)));
    }
    if (kind == ChannelSync::Correction::Seek) {
        // Where channel 0 will be once the seek is done.
        const double expected = (nowMs - mainOrigin + ChannelSync::kSeekLeadMs) * rate;
        QVERIFY2(qAbs(correction.mediaMs - expected) < frameMs,
                 qPrintable(QStringLiteral("seeks to %1, channel 0 is at %2")
                                .arg(correction.mediaMs)
                                .arg(expected)));
    }
}

// A seek or a pause moves a channel's clock: the reports before it do not
// count, and the offset is that of the clock after it.
void TestChannelSync::aMovedClockStartsAfresh()
{
    ChannelSync sync;
    feed(sync, 0, 2000.0, 8);
    feed(sync, 1, 2000.0, 7, 1.0, 10100);
    double ahead = 1.0;
    QVERIFY(sync.offset(1, &ahead));
    QVERIFY(qAbs(ahead) < 10);

    // Channel 1 paused for 600 ms: its time zero moved 600 ms later.
    feed(sync, 1, 2600.0, 2, 1.0, 12000);
    QVERIFY(!sync.offset(1, &ahead));
    feed(sync, 1, 2600.0, 3, 1.0, 12500);
    QVERIFY(sync.offset(1, &ahead));
    QVERIFY2(qAbs(ahead + 600) < 17, qPrintable(QString::number(ahead)));
}

void TestChannelSync::forgottenChannelIsNotCompared()
{
    ChannelSync sync;
    feed(sync, 0, 2000.0, 8);
    feed(sync, 1, 500.0, 8);
    QCOMPARE(sync.decide(1, 33.3, 12000000).kind, ChannelSync::Correction::Seek);
    sync.forget(1);
    QCOMPARE(sync.decide(1, 33.3, 12000000).kind, ChannelSync::Correction::None);
    feed(sync, 1, 500.0, 8);
    sync.forgetAll();
    QCOMPARE(sync.decide(1, 33.3, 12000000).kind, ChannelSync::Correction::None);
}

ZEMKO_TEST_GUILESS_MAIN(TestChannelSync)
#include "tst_channelsync.moc"
