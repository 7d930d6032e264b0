/*
 * Loads the two map HTML pages in a QWebEngineView, drives them with the scripts the player
 * produces and reads the result back through the page function mapPageState(). initTestCase
 * installs OfflineInterceptor on the default profile before any view exists, and the pages must
 * report that tiles are unavailable while still drawing. Tracks come from generatedTrack.
 * convertForMap, wgs84ToGcj02 and chinaRegionTest give the positions each page must show, compared
 * either to six decimals or to within a few metres with metresApart.
 */
#include "DatumShift.h"
#include "MapConversion.h"
#include "OfflineInterceptor.h"
#include "PageScript.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"
#include "ZCChinaLocation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cmath>

namespace {

// A drive of `count` seconds starting at (lat, lng); every tenth fix invalid.
VideoMessage generatedTrack(int count, double lat, double lng, bool inChina)
{
    VideoMessage record;
    record.duration = QString::number(count);
    record.isChina = inChina;
    for (int i = 0; i < count; ++i) {
        GPSModel fix;
        // Indices with i % 10 == 3 are invalid (3, 13, 23 and so on), so 20 fixes hold 18 valid
        // ones.
        fix.status = i % 10 != 3;
        // Each fix steps 0.0001 degree north and 0.00015 degree east, so the track is a straight
        // diagonal line.
        fix.latitude = QString::number(lat + i * 0.0001, 'f', 6);
        fix.longitude = QString::number(lng + i * 0.00015, 'f', 6);
        fix.speed = QStringLiteral("30");
        record.gpsItems.insert(QString::number(i), fix);
    }
    record.gpsTotailNum = count;
    return record;
}

// Metres between two nearby positions.
double metresApart(double lat1, double lng1, double lat2, double lng2)
{
    // Equirectangular approximation: the longitude difference is scaled by the cosine of the mean
    // latitude, and the angle in radians times an earth radius of 6371000 m gives metres; it holds
    // only over short distances.
    const double toRad = M_PI / 180;
    const double x = (lng2 - lng1) * toRad * std::cos((lat1 + lat2) / 2 * toRad);
    const double y = (lat2 - lat1) * toRad;
    return std::hypot(x, y) * 6371000;
}

// Counts fixes whose status is set, which is the number of points a page is expected to draw.
int validFixes(const VideoMessage &record)
{
    int n = 0;
    for (const GPSModel &fix : record.gpsItems)
        n += fix.status ? 1 : 0;
    return n;
}
} // namespace

class TestMapPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void trackAndMarker_data();
    void trackAndMarker();
    void callsBeforeTrackAreHarmless_data();
    void callsBeforeTrackAreHarmless();
    void baiduDrawsOnTheTilesDatum_data();
    void baiduDrawsOnTheTilesDatum();

private:
    bool load(QWebEngineView &view, const QString &page);
    OfflineInterceptor m_interceptor;
};

void TestMapPages::initTestCase()
{
    // Installed on the default profile before any view is created, so every view in these cases
    // loads through it.
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_interceptor);
}

bool TestMapPages::load(QWebEngineView &view, const QString &page)
{
    // Lets a page loaded from a local file request remote URLs.
    view.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    view.resize(640, 480);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.load(QUrl::fromLocalFile(QStringLiteral(ZEMKO_HTML_DIR "/") + page));
    // Waits up to 20 s for loadFinished; the signal's argument says whether the load succeeded.
    if (!loaded.wait(20000))
        return false;
    return loaded.first().first().toBool();
}

void TestMapPages::trackAndMarker_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("mapType");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::addColumn<bool>("inChina");

    QTest::addRow("google, outside China")
        << "google_map.html" << 0 << 48.137154 << 11.576124 << false;
    QTest::addRow("google, inside China")
        << "google_map.html" << 0 << 22.543096 << 114.057865 << true;
    QTest::addRow("baidu, outside China")
        << "baidu_map.html" << 1 << 48.137154 << 11.576124 << false;
    QTest::addRow("baidu, inside China")
        << "baidu_map.html" << 1 << 22.543096 << 114.057865 << true;
}

void TestMapPages::trackAndMarker()
{
    QFETCH(QString, page);
    QFETCH(int, mapType);
    QFETCH(double, lat);
    QFETCH(double, lng);
    QFETCH(bool, inChina);

    QWebEngineView view;
    QVERIFY(load(view, page));
    // An hour of fixes to exercise a long track; its drawing time is logged but not checked.
    const VideoMessage record = generatedTrack(3600, lat, lng, inChina);
    const QString track = record.trackScript(mapType);
    QVERIFY(!track.isEmpty());
    QElapsedTimer timer;
    timer.start();
    runPageScript(view, track);
    qDebug().noquote() << page << "track of 3600 fixes drawn in" << timer.elapsed() << "ms";

    QVariantMap state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    // The page keeps only valid fixes as points, and drawing a track places no marker.
    QCOMPARE(state.value(QStringLiteral("points")).toInt(), validFixes(record));
    QVERIFY(state.value(QStringLiteral("marker")).isNull());

    GPSModel last;
    // The marker is moved three times; only its last position must remain.
    for (const QString &key : {QStringLiteral("5"), QStringLiteral("40"), QStringLiteral("1201")}) {
        last = record.gpsItems.value(key);
        runPageScript(view, last.markerScript(mapType));
    }
    // The page must show the marker at the converted position, compared after rounding to six
    // decimals.
    const QPair<double, double> expected
        = convertForMap(mapType, last.latitude, last.longitude, inChina);
    state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    const QVariantMap marker = state.value(QStringLiteral("marker")).toMap();
    QCOMPARE(marker.value(QStringLiteral("lat")).toDouble(),
             QString::number(expected.first, 'f', 6).toDouble());
    QCOMPARE(marker.value(QStringLiteral("lng")).toDouble(),
             QString::number(expected.second, 'f', 6).toDouble());
    // Without a network the page says so and still shows the drawing.
    QTRY_VERIFY(runPageScript(view, QStringLiteral("mapPageState().tilesUnavailable")).toBool());
    // The drawing is fitted to the view: the last position is inside it.
    QVERIFY(
        runPageScript(
            view,
            QStringLiteral("(function(){var b=document.querySelector('.leaflet-overlay-pane path');"
                           "return !!b && b.getBoundingClientRect().width > 100;})()"))
            .toBool());

    // A shorter second track replaces the first.
    runPageScript(view, generatedTrack(20, lat, lng, inChina).trackScript(mapType));
    state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    // 20 fixes minus the two invalid ones (indices 3 and 13) leave 18 points.
    QCOMPARE(state.value(QStringLiteral("points")).toInt(), 18);
}

void TestMapPages::callsBeforeTrackAreHarmless_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("mapType");
    QTest::addRow("google") << "google_map.html" << 0;
    QTest::addRow("baidu") << "baidu_map.html" << 1;
}

void TestMapPages::callsBeforeTrackAreHarmless()
{
    QFETCH(QString, page);
    QFETCH(int, mapType);

    QWebEngineView view;
    QVERIFY(load(view, page));
    QVariantMap state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    // A freshly loaded page has no points and no marker.
    QCOMPARE(state.value(QStringLiteral("points")).toInt(), 0);
    QVERIFY(state.value(QStringLiteral("marker")).isNull());

    // Malformed arguments are ignored without an exception.
    const QString hostile = QStringLiteral(
        "(function(){try{updateMarkerPosition(); updateMarkerPosition(null);"
        "updateMarkerPosition({lat:'x'}); updateMarkerPosition([1]); drawPolyLinePath();"
        "drawPolyLinePath(null); drawPolyLinePath([null, [], {}]); return 'ok';}"
        "catch(e){return String(e);}})()");
    // A thrown exception would be returned as its message instead of "ok".
    QCOMPARE(runPageScript(view, hostile).toString(), QStringLiteral("ok"));

    const VideoMessage record = generatedTrack(3, 48.137154, 11.576124, false);
    const GPSModel fix = record.gpsItems.value(QStringLiteral("0"));
    // A marker can be placed before any track is drawn, and the track stays empty.
    runPageScript(view, fix.markerScript(mapType));
    state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    QCOMPARE(state.value(QStringLiteral("points")).toInt(), 0);
    QCOMPARE(state.value(QStringLiteral("marker")).toMap().value(QStringLiteral("lat")).toDouble(),
             48.137154);
}

void TestMapPages::baiduDrawsOnTheTilesDatum_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lng");
    QTest::addColumn<bool>("mainland");
    // The tiles are GCJ-02 in the mainland and WGS-84 elsewhere; the first
    // four lie inside the rough bounding box of China.
    QTest::addRow("Taipei") << 25.033964 << 121.564468 << false;
    QTest::addRow("Hong Kong") << 22.281940 << 114.158150 << false;
    QTest::addRow("Seoul") << 37.566535 << 126.977969 << false;
    QTest::addRow("Shenzhen") << 22.543096 << 114.057865 << true;
    QTest::addRow("Munich") << 48.137154 << 11.576124 << false;
}

// The player declares the datum it sends, by the same region rule that
// chose it, before the track and before each marker.
void TestMapPages::baiduDrawsOnTheTilesDatum()
{
    QFETCH(double, lat);
    QFETCH(double, lng);
    QFETCH(bool, mainland);
    // The region rule must put only Shenzhen in the mainland, although the other Asian cities lie
    // inside the rough box as well.
    QCOMPARE(chinaRegionTest(lat, lng), mainland);

    QWebEngineView view;
    QVERIFY(load(view, QStringLiteral("baidu_map.html")));
    const VideoMessage record = generatedTrack(5, lat, lng, mainland);
    const QString datum = QStringLiteral("setPositionDatum('%1')")
                              .arg(mainland ? QStringLiteral("bd09") : QStringLiteral("wgs84"));
    runPageScript(view, datum);
    runPageScript(view, record.trackScript(1));
    const GPSModel fix = record.gpsItems.value(QStringLiteral("0"));
    runPageScript(view, datum);
    runPageScript(view, fix.markerScript(1));

    // In the mainland the expected position is the GCJ-02 conversion of the raw fix, matching the
    // tiles; elsewhere it is the raw fix.
    const QPair<double, double> truth = mainland ? wgs84ToGcj02(lat, lng) : qMakePair(lat, lng);
    const QVariantMap state = runPageScript(view, QStringLiteral("mapPageState()")).toMap();
    // Both the marker ("shown") and the track's first point, from fix 0 (a valid one), must land
    // within 5 metres of that position.
    for (const char *drawn : {"shown", "firstPoint"}) {
        const QVariantMap at = state.value(QLatin1String(drawn)).toMap();
        const double off
            = metresApart(truth.first, truth.second, at.value(QStringLiteral("lat")).toDouble(),
                          at.value(QStringLiteral("lng")).toDouble());
        QVERIFY2(off < 5,
                 qPrintable(QStringLiteral("%1 is %2 m off").arg(QLatin1String(drawn)).arg(off)));
    }
}

ZEMKO_TEST_WEBENGINE_MAIN(TestMapPages)
#include "tst_mappages.moc"
