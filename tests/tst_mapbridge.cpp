/*
 * Tests MapBridge, which takes a video path, finds a stored GPS record for it or extracts one,
 * switches a two-page stack between page 0 (no fixes) and page 1 (map), and sends JavaScript to
 * the map page through a callback. Panel connects the bridge to a real SpeedDial,
 * HDStackedImageView compass and QStackedWidget, and records each script instead of running it.
 * prepare(path) comes first; follow(second) then moves the marker and updates the gauges for that
 * second. Records are built with recordWith and saved before the bridge exists, so prepare finds
 * them by path.
 */
#include "GpsFixtures.h"
#include "HDStackedImageView.h"
#include "LogCapture.h"
#include "MapBridge.h"
#include "RecordStore.h"
#include "SpeedDial.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"

#include <QDir>
#include <QStackedWidget>

#include <algorithm>

namespace {

// A fix that moves 0.001 degree per index, with speed 10 + i and heading 10 * i degrees; for
// example, fix 4 has speed 14 and heading 40.
GPSModel fixAt(int i, bool valid = true)
{
    GPSModel fix;
    fix.status = valid;
    fix.latitude = QString::number(22.5 + i * 0.001, 'f', 6);
    fix.longitude = QString::number(113.9 + i * 0.001, 'f', 6);
    fix.speed = QString::number(10 + i);
    fix.angle = 10.0f * i;
    return fix;
}

// Fixes are keyed "0" to "fixes - 1", duration is given in seconds, and gpsTotailNum holds the fix
// count.
VideoMessage recordWith(const QString &path, int fixes, int seconds = 20)
{
    VideoMessage record;
    record.path = path;
    record.fileName = QFileInfo(path).fileName();
    record.duration = QString::number(seconds);
    for (int i = 0; i < fixes; ++i)
        record.gpsItems.insert(QString::number(i), fixAt(i));
    record.gpsTotailNum = fixes;
    record.maxSpeed = QStringLiteral("29");
    record.distance = QStringLiteral("0.5");
    record.totalSpeedNum = 3600;
    record.aevSpeed = QStringLiteral("19");
    record.isChina = true;
    return record;
}

// The bridge with real gauges and a page that records every script it gets.
struct Panel
{
    // The bridge is declared last, so it is built after the gauges, the stack and the list its
    // lambda appends to.
    explicit Panel(int mapType)
        : bridge(
            mapType, [this](const QString &script) { scripts.append(script); }, &speed, &compass,
            &pages)
    {
        // The two pages are added after the bridge is built; the bridge shows index 1 when a
        // record has fixes and index 0 when it has none.
        pages.addWidget(new QWidget);
        pages.addWidget(new QWidget);
    }
    SpeedDial speed;
    HDStackedImageView compass;
    QStackedWidget pages;
    QStringList scripts;
    MapBridge bridge;
};

} // namespace

class TestMapBridge : public QObject
{
    Q_OBJECT
private slots:
    void drawsStoredTrack_data();
    void drawsStoredTrack();
    void recordWithoutFixesShowsNoGpsPage();
    void extractsOnceThenFindsStoredRecord();
    void sameNameInOtherFolderIsAnotherRecord();
    void markerOncePerUsableSecond();
    void compassFollowsLargeHeadingChanges_data();
    void compassFollowsLargeHeadingChanges();
    void gaugesHoldThroughGaps();
    void baiduPageToldTheDatum_data();
    void baiduPageToldTheDatum();
};

void TestMapBridge::drawsStoredTrack_data()
{
    QTest::addColumn<int>("mapType");
    QTest::addColumn<int>("fixes");
    QTest::addColumn<QStringList>("kinds");
    QTest::addRow("google track") << 0 << 20
                                  << QStringList {"updateMarkerPosition", "drawPolyLinePath"};
    // The Baidu page is told the datum of what follows.
    QTest::addRow("baidu track") << 1 << 20
                                 << QStringList {"setPositionDatum('bd09')", "drawPolyLinePath"};
    QTest::addRow("google one fix: marker twice")
        << 0 << 1 << QStringList {"updateMarkerPosition", "updateMarkerPosition"};
    QTest::addRow("baidu one fix: marker once")
        << 1 << 1 << QStringList {"setPositionDatum('bd09')", "updateMarkerPosition"};
}

void TestMapBridge::drawsStoredTrack()
{
    QFETCH(int, mapType);
    QFETCH(int, fixes);
    QFETCH(QStringList, kinds);
    // Each row gets its own path, so records saved by other rows don't interfere.
    const QString path = QStringLiteral("/card/%1/%2_F.mp4").arg(mapType).arg(fixes);
    VideoMessage stored = recordWith(path, fixes);
    QVERIFY(stored.save());

    Panel panel(mapType);
    LogCapture log;
    panel.bridge.prepare(path);
    QCOMPARE(panel.pages.currentIndex(), 1);
    QVERIFY(panel.bridge.record());
    QCOMPARE(panel.bridge.record()->gpsTotailNum, fixes);
    // The scripts must arrive in the listed order, each one containing its kind.
    QCOMPARE(panel.scripts.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i)
        QVERIFY2(panel.scripts.at(i).contains(kinds.at(i)), qPrintable(panel.scripts.at(i)));
    // The refresh, with its fix count, is logged exactly once for each prepare.
    QCOMPARE(log.count(QStringLiteral("刷新地图轨迹,GPS个数: %1").arg(fixes)), 1);
}

void TestMapBridge::recordWithoutFixesShowsNoGpsPage()
{
    const QString path = QStringLiteral("/card/empty/NOFIX_F.mp4");
    QVERIFY(recordWith(path, 0).save());
    Panel panel(0);
    // The case starts on the map page, so the switch back to page 0 can be seen.
    panel.pages.setCurrentIndex(1);
    LogCapture log;
    panel.bridge.prepare(path);
    QCOMPARE(panel.pages.currentIndex(), 0);
    // A record without fixes isn't kept: record() returns null.
    QVERIFY(!panel.bridge.record());
    // Only the empty script: nothing reaches the page.
    QCOMPARE(panel.scripts, QStringList {QString()});
    QCOMPARE(log.count(QStringLiteral("清空地图轨迹2")), 1);
}

void TestMapBridge::extractsOnceThenFindsStoredRecord()
{
    // A real clip with embedded GPS blocks, so the first prepare extracts five fixes from the file
    // itself.
    const QString path = QDir(zemko::testRoot()).filePath(QStringLiteral("20231201120000_F.mp4"));
    gpsfixtures::ClipOptions options;
    options.seconds = 5;
    QString error;
    QVERIFY2(gpsfixtures::makeClip(path, options, &error), qPrintable(error));
    QVector<QByteArray> blocks;
    for (const gpsfixtures::FixSpec &fix : gpsfixtures::sampleTrack(5))
        blocks.append(gpsfixtures::gpsBlock(gpsfixtures::zemkoRecord(fix, 3), 76));
    QVERIFY(gpsfixtures::embedGpsBlocks(path, blocks));

    Panel first(0);
    first.bridge.prepare(path);
    QCOMPARE(first.pages.currentIndex(), 1);
    QVERIFY(first.bridge.record());
    QCOMPARE(first.bridge.record()->gpsTotailNum, 5);

    // The second opening must come from the store: remove the file so an
    // extraction could find nothing.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
    Panel second(0);
    second.bridge.prepare(path);
    QCOMPARE(second.pages.currentIndex(), 1);
    QVERIFY(second.bridge.record());
    QCOMPARE(second.bridge.record()->gpsTotailNum, 5);
    // Both bridges must send identical scripts, so the stored record draws the same way as the
    // extracted one.
    QCOMPARE(second.scripts, first.scripts);
}

void TestMapBridge::sameNameInOtherFolderIsAnotherRecord()
{
    // Records are keyed by full path, not by file name: the second folder's three fixes must be
    // found, not the first folder's twenty.
    QVERIFY(recordWith(QStringLiteral("/cardA/FILE0001.MOV"), 20).save());
    VideoMessage other = recordWith(QStringLiteral("/cardB/FILE0001.MOV"), 3);
    QVERIFY(other.save());
    Panel panel(0);
    panel.bridge.prepare(QStringLiteral("/cardB/FILE0001.MOV"));
    QVERIFY(panel.bridge.record());
    QCOMPARE(panel.bridge.record()->gpsTotailNum, 3);
}

void TestMapBridge::markerOncePerUsableSecond()
{
    const QString path = QStringLiteral("/card/follow/20231201120000_F.mp4");
    // Ten fixes but a duration of 8 seconds; fix 3 is made invalid, fix 4 is placed at (0, 0) and
    // fix 5 is removed.
    VideoMessage stored = recordWith(path, 10, 8);
    stored.gpsItems[QStringLiteral("3")].status = false;
    stored.gpsItems[QStringLiteral("4")].latitude = QStringLiteral("0");
    stored.gpsItems[QStringLiteral("4")].longitude = QStringLiteral("0");
    stored.gpsItems.remove(QStringLiteral("5"));
    QVERIFY(stored.save());
    Panel panel(1);
    panel.bridge.prepare(path);
    // Scripts sent by prepare are dropped, so only those sent by follow are counted.
    panel.scripts.clear();

    // Counts the marker scripts sent by a single follow call.
    auto markersFor = [&panel](int second) {
        const int before = panel.scripts.size();
        panel.bridge.follow(second);
        return int(std::count_if(panel.scripts.cbegin() + before, panel.scripts.cend(),
                                 [](const QString &script) {
                                     return script.contains(QLatin1String("updateMarkerPosition"));
                                 }));
    };
    QCOMPARE(markersFor(1), 1);
    QCOMPARE(markersFor(1), 0); // same second
    QCOMPARE(markersFor(2), 1);
    QCOMPARE(markersFor(3), 0); // invalid fix
    QCOMPARE(markersFor(4), 0); // at (0, 0)
    QCOMPARE(markersFor(5), 0); // no fix at all
    QCOMPARE(markersFor(8), 0); // past the recording's duration
    QCOMPARE(markersFor(1), 1); // seeking back moves the marker at once
    QVERIFY(panel.scripts.last().contains(QStringLiteral("updateMarkerPosition")));
}

void TestMapBridge::compassFollowsLargeHeadingChanges_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<float>("shown");
    // Changes of 5 degrees or less are held; the difference isn't wrapped, so 358 to 2 counts as
    // 356 degrees and the compass turns.
    QTest::addRow("358 to 2 counts as 356") << 358.0f << 2.0f << 2.0f;
    QTest::addRow("5 degrees is ignored") << 90.0f << 95.0f << 90.0f;
    QTest::addRow("6 degrees turns") << 90.0f << 96.0f << 96.0f;
}

void TestMapBridge::compassFollowsLargeHeadingChanges()
{
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(float, shown);
    const QString path = QStringLiteral("/card/compass/%1_%2.mp4").arg(from).arg(to);
    VideoMessage stored = recordWith(path, 3);
    stored.gpsItems[QStringLiteral("1")].angle = from;
    stored.gpsItems[QStringLiteral("2")].angle = to;
    QVERIFY(stored.save());
    Panel panel(0);
    panel.bridge.prepare(path);
    // Second 1 shows the "from" heading before the change under test is made at second 2.
    panel.bridge.follow(1);
    QCOMPARE(panel.compass.heading(), from);
    panel.bridge.follow(2);
    QCOMPARE(panel.compass.heading(), shown);
    // lastHeading follows the shown heading, so a held change leaves it unchanged.
    QCOMPARE(panel.bridge.lastHeading(), shown);
}

// A second without a usable fix is no stop and no turn to north; only a
// long gap clears the speed.
void TestMapBridge::gaugesHoldThroughGaps()
{
    const QString path = QStringLiteral("/card/gaps/20231201130000_F.mp4");
    // Fixes 0 to 8 in a 40-second record; fix 5 is invalid, fix 6 is removed and there are none
    // after second 8.
    VideoMessage stored = recordWith(path, 9, 40);
    stored.gpsItems[QStringLiteral("5")].status = false;
    stored.gpsItems.remove(QStringLiteral("6"));
    QVERIFY(stored.save());
    Panel panel(0);
    panel.bridge.prepare(path);

    panel.bridge.follow(4);
    // Fix 4 gives speed 14 and heading 40, by fixAt.
    QCOMPARE(panel.speed.currentSpeed(), QStringLiteral("14"));
    QCOMPARE(panel.compass.heading(), 40.0f);
    // No new marker script may be sent at seconds 5 and 6.
    const QString marker = panel.scripts.last();
    for (int second : {5, 6}) {
        panel.bridge.follow(second);
        QCOMPARE(panel.speed.currentSpeed(), QStringLiteral("14"));
        QCOMPARE(panel.compass.heading(), 40.0f);
        QCOMPARE(panel.scripts.last(), marker);
    }
    panel.bridge.follow(7);
    // Fix 7 gives speed 17 and heading 70.
    QCOMPARE(panel.speed.currentSpeed(), QStringLiteral("17"));
    QCOMPARE(panel.compass.heading(), 70.0f);

    // Fixes end after second 8: held for ten seconds, then no value.
    panel.bridge.follow(18);
    // Second 18 is ten seconds after the last fix at 8 and still shows its speed of 18; at second
    // 19 the speed is cleared, but the heading of 80 stays.
    QCOMPARE(panel.speed.currentSpeed(), QStringLiteral("18"));
    panel.bridge.follow(19);
    QCOMPARE(panel.speed.currentSpeed(), QString());
    QCOMPARE(panel.compass.heading(), 80.0f);
}

void TestMapBridge::baiduPageToldTheDatum_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::addColumn<QString>("datum");
    QTest::addRow("Shenzhen") << 22.543096 << 114.057865 << "bd09";
    QTest::addRow("Hong Kong") << 22.281940 << 114.158150 << "wgs84";
    QTest::addRow("Taipei") << 25.033964 << 121.564468 << "wgs84";
}

void TestMapBridge::baiduPageToldTheDatum()
{
    QFETCH(double, lat);
    QFETCH(double, lng);
    QFETCH(QString, datum);
    // The datum and latitude in the name give each row a stored record of its own.
    const QString path = QStringLiteral("/card/datum/%1_F.mp4").arg(datum + QString::number(lat));
    VideoMessage stored = recordWith(path, 3);
    // isChina is set from the expected datum, so only the mainland point should be sent as bd09.
    stored.isChina = datum == QLatin1String("bd09");
    for (GPSModel &fix : stored.gpsItems) {
        fix.latitude = QString::number(lat, 'f', 6);
        fix.longitude = QString::number(lng, 'f', 6);
    }
    QVERIFY(stored.save());
    Panel panel(1);
    panel.bridge.prepare(path);
    panel.bridge.follow(1);
    const QString told = QStringLiteral("setPositionDatum('%1')").arg(datum);
    // The datum is declared twice, before the track and again before the marker, as scripts 0 and
    // 2.
    QCOMPARE(panel.scripts.filter(QStringLiteral("setPositionDatum")),
             QStringList({panel.scripts.at(0), panel.scripts.at(2)}));
    QVERIFY2(panel.scripts.at(0).contains(told), qPrintable(panel.scripts.at(0)));
    QVERIFY(panel.scripts.at(1).contains(QStringLiteral("drawPolyLinePath")));
    QVERIFY2(panel.scripts.at(2).contains(told), qPrintable(panel.scripts.at(2)));
    QVERIFY(panel.scripts.at(3).contains(QStringLiteral("updateMarkerPosition")));
}

ZEMKO_TEST_WIDGETS_MAIN(TestMapBridge)
#include "tst_mapbridge.moc"
