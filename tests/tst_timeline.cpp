/*
 * Tests TimelineSeries, which turns a record's GPS fixes and G-sensor samples into per-second
 * speed and g-force curves with gaps, runs and events. It also tests TimelineStrip, the widget
 * that draws a series and maps between pixels and milliseconds. record builds a VideoMessage from
 * short string lists, and shown prints a curve with one decimal and "-" for non-finite values, so
 * each data row states a whole curve as text. The strip tests check that its time mapping matches
 * SliderMath, that presses and drags report times, and that a position change repaints only the
 * line columns.
 */
#include "SliderMath.h"
#include "TestEnvironment.h"
#include "TimelineSeries.h"
#include "TimelineStrip.h"
#include "VideoMessage.h"

#include <QApplication>
#include <QSignalSpy>

#include <cmath>

namespace {

// Seconds 0..n-1 of a record: a fix each, except where "-" stands in
// speeds; a G sample each from gs ("x y z"), none where it is empty.
VideoMessage record(const QStringList &speeds, const QStringList &gs = {})
{
    VideoMessage r;
    for (int i = 0; i < speeds.size(); ++i) {
        const QString key = QString::number(i);
        // A "-" leaves that second without a fix, so its speed value becomes a gap.
        if (speeds.at(i) != QLatin1String("-")) {
            GPSModel fix;
            // Every fix is valid and at the same place; only the speed text varies.
            fix.status = true;
            fix.latitude = QStringLiteral("22.500000");
            fix.longitude = QStringLiteral("113.900000");
            fix.speed = speeds.at(i);
            r.gpsItems.insert(key, fix);
        }
        if (i < gs.size() && !gs.at(i).isEmpty())
            r.gsensorItems.insert(key, gs.at(i).split(' '));
    }
    return r;
}

QString shown(const QVector<double> &values)
{
    QStringList texts;
    for (double v : values)
        texts << (std::isfinite(v) ? QString::number(v, 'f', 1) : QStringLiteral("-"));
    return texts.join(' ');
}

} // namespace

class TestTimeline : public QObject
{
    Q_OBJECT
private slots:
    void series_data();
    void series();
    void stripMapsTimeAsTheSliderDoes();
    void stripPressAndDragReportTimes();
    void positionRepaintsOnlyTheLine();
};

void TestTimeline::series_data()
{
    QTest::addColumn<QStringList>("speeds");
    QTest::addColumn<QStringList>("gs");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("gforce");
    QTest::addColumn<QString>("runs");
    QTest::addColumn<QString>("events");

    // At unit 0, 10 and 20 become 18.5 and 37.0, which is the speed times 1.852. Runs are
    // start-end pairs with the end one past the last second, so the gap at seconds 1 and 2 gives
    // 0-1 and 3-4. Only second 3, at 2.0 g, is an event.
    QTest::addRow("km/h, a gap stays a gap")
        << QStringList {"10", "-", "-", "20"} << QStringList {"0 0 1", "0 0 1", "", "0 0 2"}
        << qint64(4000) << 0 << "18.5 - - 37.0"
        << "1.0 1.0 - 2.0"
        << "0-1 3-4"
        << "3";
    // At unit 1, 10 becomes 11.5. A duration of 2500 ms still yields three seconds. With no G
    // samples every g value is a gap.
    QTest::addRow("mph, a partial last second")
        << QStringList {"10", "10", "10"} << QStringList {} << qint64(2500) << 1 << "11.5 11.5 11.5"
        << "- - -"
        << "0-3"
        << "";
    // A duration of 2000 ms keeps two seconds, so the last two fixes and the 3 g sample at second
    // 3 are dropped, and no event is made.
    QTest::addRow("fixes past the end are not drawn")
        << QStringList {"10", "10", "10", "10"} << QStringList {"", "", "", "3 0 0"} << qint64(2000)
        << 0 << "18.5 18.5"
        << "- -"
        << "0-2"
        << "";
    // There is no run, yet the g curve still has values.
    QTest::addRow("no fixes at all")
        << QStringList {"-", "-"} << QStringList {"0 0 1", "0 0 1"} << qint64(2000) << 0 << "- -"
        << "1.0 1.0"
        << ""
        << "";
}

void TestTimeline::series()
{
    QFETCH(QStringList, speeds);
    QFETCH(QStringList, gs);
    QFETCH(qint64, durationMs);
    QFETCH(int, unit);
    QFETCH(QString, speed);
    QFETCH(QString, gforce);
    QFETCH(QString, runs);
    QFETCH(QString, events);
    // 1.5 is the event threshold in g, the same value the track export tests pass.
    const TimelineSeries s = TimelineSeries::fromRecord(record(speeds, gs), durationMs, unit, 1.5);
    QCOMPARE(shown(s.speed), speed);
    QCOMPARE(shown(s.gforce), gforce);
    QStringList r;
    for (const auto &run : TimelineSeries::runs(s.speed))
        r << QStringLiteral("%1-%2").arg(run.first).arg(run.second);
    QCOMPARE(r.join(' '), runs);
    QStringList e;
    for (const TrackEvent &event : s.events)
        e << QString::number(event.second);
    QCOMPARE(e.join(' '), events);
    // Whatever the data, the speed axis top is a multiple of 20 no lower than 20, and the g axis
    // top is at least 2.
    QVERIFY(s.speedTop() >= 20 && std::fmod(s.speedTop(), 20) == 0);
    QVERIFY(s.gTop() >= 2);
}

void TestTimeline::stripMapsTimeAsTheSliderDoes()
{
    TimelineStrip strip;
    strip.resize(463, 28);
    // This is 3660123 ms, which is passed to SliderMath as an int.
    const qint64 duration = 61 * 60 * 1000 + 123;
    strip.setSeries(TimelineSeries::fromRecord(record({"1"}), duration, 0, 1.5));
    // At both ends and at inner pixels, x maps to the same time a click on a 463-pixel slider
    // gives, and mapping that time back lands within one pixel of x.
    for (int x : {0, 1, 100, 231, 462}) {
        QCOMPARE(strip.timeForX(x),
                 qint64(SliderMath::horizontalClickValue(0, int(duration), x, 463)));
        QVERIFY(std::abs(strip.xForTime(strip.timeForX(x)) - x) <= 1);
    }
    // The full duration maps to the last pixel, 462, and negative times clamp to 0.
    QCOMPARE(strip.xForTime(duration), 462);
    QCOMPARE(strip.xForTime(-5), 0);
}

void TestTimeline::stripPressAndDragReportTimes()
{
    TimelineStrip strip;
    strip.resize(400, 28);
    QSignalSpy pressed(&strip, &TimelineStrip::pressed);
    QSignalSpy moved(&strip, &TimelineStrip::moved);
    QSignalSpy released(&strip, &TimelineStrip::released);
    // Nothing to seek in: the strip ignores the press.
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(pressed.count() + released.count(), 0);

    // With 40000 ms over 400 pixels, each pixel is 100 ms. The press at x 100 reports 10000, the
    // drag to x 300 reports 30000, and the release at x 500, past the width, reports the full
    // 40000.
    strip.setSeries(TimelineSeries::fromRecord(record({"1"}), 40000, 0, 1.5));
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(100, 10));
    // The move carries LeftButton among its held buttons, as it would during a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(300, 12), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&strip, &drag);
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(500, 10));
    QCOMPARE(pressed.value(0).value(0).toLongLong(), 10000);
    QCOMPARE(moved.value(0).value(0).toLongLong(), 30000);
    QCOMPARE(released.value(0).value(0).toLongLong(), 40000); // held to the end
}

// A position report must not repaint the curves: only the old and the new
// line's columns are invalidated.
class RegionStrip : public TimelineStrip
{
public:
    // Union of every region the strip was asked to paint since this was last cleared.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        TimelineStrip::paintEvent(event);
    }
};

void TestTimeline::positionRepaintsOnlyTheLine()
{
    RegionStrip strip;
    strip.resize(600, 28);
    strip.setSeries(TimelineSeries::fromRecord(record({"10", "20", "-", "30"}), 60000, 0, 1.5));
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    // A full paint is forced now so the first exposure's painting is not counted below.
    strip.repaint();
    strip.painted = QRegion();
    // 30000 of 60000 ms on 600 pixels puts the line near x 300.
    strip.setPosition(30000);
    QApplication::processEvents();
    QVERIFY(!strip.painted.isEmpty());
    // Either the repaint spans at most 3 pixels, or it consists of at most two rectangles: the old
    // and the new line columns.
    QVERIFY2(strip.painted.boundingRect().width() <= 3 || strip.painted.rectCount() <= 2,
             "more than the two line columns were repainted");
    int area = 0;
    for (const QRect &r : strip.painted)
        area += r.width() * r.height();
    // Two columns of at most 3 pixels by the strip's 28-pixel height come to 168 pixels at most.
    QVERIFY(area <= 2 * 3 * 28);
    // The same pixel again repaints nothing.
    strip.painted = QRegion();
    // 30010 ms falls at x 300.1, the same column as 30000, so there is nothing to repaint.
    strip.setPosition(30010);
    QApplication::processEvents();
    QVERIFY(strip.painted.isEmpty());
}

ZEMKO_TEST_WIDGETS_MAIN(TestTimeline)
#include "tst_timeline.moc"
