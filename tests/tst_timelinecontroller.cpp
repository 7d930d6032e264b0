/*
 * Checks that TimelineController rebuilds the strip's events as soon as
 * AppManager::setEventThreshold changes the threshold, with no new setRecord call. Each row builds
 * a window with a horizontal VideoSlider and gives the controller a 20-second record with knocks
 * at 6 s and 14 s. It confirms the starting setting finds both knocks, then applies the row's
 * threshold and compares the event seconds and the next-event jump target.
 */
#include "AppManager.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"
#include "TimelineController.h"
#include "TimelineStrip.h"
#include "VideoSlider.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// Twenty seconds of gravity with knocks of 1.8 g at 6 s and 2.6 g at 14 s.
VideoMessage knockedRecord()
{
    VideoMessage record;
    for (int s = 0; s < 20; ++s) {
        // Every other second is exactly 1 g, so only the two knocks can cross a threshold.
        const QString z = s == 6 ? QStringLiteral("1.8")
            : s == 14            ? QStringLiteral("2.6")
                                 : QStringLiteral("1");
        record.gsensorItems.insert(QString::number(s),
                                   {QStringLiteral("0"), QStringLiteral("0"), z});
    }
    return record;
}

} // namespace

class TestTimelineController : public QObject
{
    Q_OBJECT
private slots:
    void thresholdAppliesAtOnce_data();
    void thresholdAppliesAtOnce();
};

void TestTimelineController::thresholdAppliesAtOnce_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QVector<int>>("events"); // seconds
    QTest::addRow("default") << 1.5 << QVector<int> {6, 14};
    // 2.0 lies between the knocks' 1.8 and 2.6.
    QTest::addRow("only the hard knock") << 2.0 << QVector<int> {14};
    QTest::addRow("none above the top") << 4.0 << QVector<int> {};
    // At 1.0, the seconds at exactly 1 g still make no event.
    QTest::addRow("lowest") << 1.0 << QVector<int> {6, 14};
}

// The window's strip and event keys follow the setting without a reload.
void TestTimelineController::thresholdAppliesAtOnce()
{
    QFETCH(double, threshold);
    QFETCH(QVector<int>, events);
    // The stored threshold is written empty before each row, so the check below always starts from
    // two events.
    settingsValue(QStringLiteral("eventThresholdG"), QString(), true);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new VideoSlider(&window);
    slider->setOrientation(Qt::Horizontal);
    slider->setMaximum(20000);
    layout->addWidget(slider);
    TimelineController timeline(layout, 1, slider);
    const VideoMessage record = knockedRecord();
    timeline.setRecord(&record, 20000);
    QCOMPARE(timeline.strip()->series().events.size(), 2);

    AppManager::instance()->setEventThreshold(threshold);
    QVector<int> seconds;
    for (const TrackEvent &event : timeline.strip()->series().events)
        seconds << event.second;
    QCOMPARE(seconds, events);
    // The next-event key plays from three seconds before the first one.
    QCOMPARE(timeline.eventJumpTarget(0, true),
             events.isEmpty() ? -1 : (events.first() - 3) * 1000LL);
}

ZEMKO_TEST_WIDGETS_MAIN(TestTimelineController)
#include "tst_timelinecontroller.moc"
