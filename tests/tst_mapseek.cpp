/*
 * Checks that a point sent back by the map page, in the page's own datum, resolves to the
 * recording second it was drawn from, and that clicking the drawn track in a real web view turns
 * into seek requests. The drive helper builds the record that both tests share. clickTrack
 * produces the script that fakes the user's click. Seeks are counted with a QSignalSpy on
 * MapSeekChannel, which the page can reach only when it is registered on the web channel.
 */
#include "MapConversion.h"
#include "MapSeekChannel.h"
#include "NearestFix.h"
#include "OfflineInterceptor.h"
#include "PageScript.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// count seconds heading north-east from (lat, lng); second 3 has no fix.
VideoMessage drive(int count, double lat, double lng, bool inChina)
{
    VideoMessage record;
    record.duration = QString::number(count);
    record.isChina = inChina;
    record.gpsTotailNum = count;
    for (int i = 0; i < count; ++i) {
        GPSModel fix;
        // Status is false only for second 3, so a 40-second drive draws 39 points, which
        // clickOnTrackSeeks checks.
        fix.status = i != 3;
        // Each second adds a fixed step, printed to six decimals: second 7 from (22.54, 114.05) is
        // (22.541400, 114.052100).
        fix.latitude = QString::number(lat + i * 0.0002, 'f', 6);
        fix.longitude = QString::number(lng + i * 0.0003, 'f', 6);
        // Fixes are keyed by the second as a decimal string, the same key nearestFix uses to look
        // one up.
        record.gpsItems.insert(QString::number(i), fix);
    }
    return record;
}

// Clicks the drawn track at a fraction of its length, as a user would.
QString clickTrack(double fraction)
{
    // Returns 'no track' when the overlay pane has no path, so the caller's check for 'ok' fails
    // instead of silently clicking nothing. getScreenCTM turns the point on the path into client
    // coordinates for the three synthetic mouse events.
    return QStringLiteral("(function(){var p=document.querySelector('.leaflet-overlay-pane path');"
                          "if(!p)return 'no track';var q=p.getPointAtLength(p.getTotalLength()*%1)"
                          ".matrixTransform(p.getScreenCTM());"
                          "['mousedown','mouseup','click'].forEach(function(t){p.dispatchEvent("
                          "new MouseEvent(t,{bubbles:true,cancelable:true,clientX:q.x,clientY:q.y,"
                          "button:0}));});return 'ok';})()")
        .arg(fraction);
}

} // namespace

class TestMapSeek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nearestFix_data();
    void nearestFix();
    void clickOnTrackSeeks_data();
    void clickOnTrackSeeks();

private:
    OfflineInterceptor m_interceptor;
};

void TestMapSeek::initTestCase()
{
    // Set on the default profile before any view is created, so every page load in
    // clickOnTrackSeeks passes through m_interceptor.
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_interceptor);
}

void TestMapSeek::nearestFix_data()
{
    QTest::addColumn<int>("mapType");
    QTest::addColumn<bool>("inChina");
    QTest::addColumn<int>("second");
    QTest::addRow("google outside China") << 0 << false << 7;
    QTest::addRow("google in China (GCJ-02)") << 0 << true << 7;
    QTest::addRow("baidu in China (BD-09)") << 1 << true << 12;
    QTest::addRow("a second without a fix goes to a neighbour") << 1 << false << 3;
}

void TestMapSeek::nearestFix()
{
    QFETCH(int, mapType);
    QFETCH(bool, inChina);
    QFETCH(int, second);
    const VideoMessage record = drive(20, 22.54, 114.05, inChina);
    // The page sends back a point as it was drawn: in its own datum.
    GPSModel fix = record.gpsItems.value(QString::number(second));
    fix.status = true;
    const auto [lat, lng] = convertForMap(mapType, fix.latitude, fix.longitude, inChina);
    // The small offset keeps the point off the fix itself, so the search has to pick the nearest
    // fix rather than match one exactly.
    const int found = NearestFix::second(record, mapType, lat + 0.00001, lng - 0.00001);
    // Second 3 has no fix, so either neighbour counts as the nearest.
    if (second == 3)
        QVERIFY(found == 2 || found == 4);
    else
        QCOMPARE(found, second);
    // The WGS-84 position itself is far off the drawn track in China: it
    // must not be read as if the page spoke WGS-84.
    if (inChina)
        QVERIFY(
            NearestFix::second(record, mapType, fix.latitude.toDouble(), fix.longitude.toDouble())
            != second);
    // A record with no fixes yields -1.
    QCOMPARE(NearestFix::second(VideoMessage(), mapType, lat, lng), -1);
}

void TestMapSeek::clickOnTrackSeeks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("mapType");
    QTest::addColumn<bool>("channel");
    QTest::addRow("google") << "google_map.html" << 0 << true;
    QTest::addRow("baidu") << "baidu_map.html" << 1 << true;
    QTest::addRow("google without the channel") << "google_map.html" << 0 << false;
}

void TestMapSeek::clickOnTrackSeeks()
{
    QFETCH(QString, page);
    QFETCH(int, mapType);
    QFETCH(bool, channel);
    const VideoMessage record = drive(40, 22.54, 114.05, true);
    // The lambda holds record by reference; record is declared first, so it outlives player.
    MapSeekChannel player(mapType, [&record] { return &record; });
    QSignalSpy seeks(&player, &MapSeekChannel::seekRequested);

    QWebEngineView view;
    QWebChannel web;
    if (channel) {
        web.registerObject(QStringLiteral("player"), &player);
        view.page()->setWebChannel(&web);
    }
    view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    view.resize(640, 480);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.load(QUrl::fromLocalFile(QStringLiteral(ZEMKO_HTML_DIR "/") + page));
    QVERIFY(loaded.wait(20000));
    QVERIFY(loaded.first().first().toBool());
    runPageScript(view, record.trackScript(mapType));
    // QTRY is used because the page reports its channel only after setting it up, some time after
    // load finishes.
    QTRY_COMPARE(runPageScript(view, QStringLiteral("mapPageState().channel")).toBool(), channel);
    // 40 seconds minus second 3, which has no fix.
    QCOMPARE(runPageScript(view, QStringLiteral("mapPageState().points")).toInt(), 39);

    QCOMPARE(runPageScript(view, clickTrack(0)).toString(), QStringLiteral("ok"));
    QCOMPARE(runPageScript(view, clickTrack(1)).toString(), QStringLiteral("ok"));
    if (!channel) {
        QTest::qWait(300);
        QCOMPARE(seeks.count(), 0);
        return;
    }
    QTRY_COMPARE(seeks.count(), 2);
    QCOMPARE(seeks.at(0).at(0).toLongLong(), 0);
    // Seek positions are in milliseconds: the track's last point is second 39, so the expected
    // value is 39000.
    QCOMPARE(seeks.at(1).at(0).toLongLong(), 39000);
    runPageScript(view, clickTrack(0.5));
    QTRY_COMPARE(seeks.count(), 3);
    // Half the track length lands near second 19.5; the 1500 ms allowance covers a click falling
    // between fixes.
    QVERIFY(std::abs(seeks.at(2).at(0).toLongLong() - 19500) <= 1500);
}

ZEMKO_TEST_WEBENGINE_MAIN(TestMapSeek)
#include "tst_mapseek.moc"
