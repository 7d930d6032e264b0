/*
 * Tests the gauge code two ways. GaugeMath's pure functions are checked against worked numbers for
 * unit conversion, readout text, trip totals and the layout of the speed dial and compass. The
 * SpeedDial, HDStackedImageView and GradientWidget widgets are rendered into images whose pixels
 * are inspected. The helpers render a widget, classify a pixel as red, and find where the dial's
 * red marker should sit for an angle, using the same DialGeometry that GaugeMath gives for the
 * widget's size. Speed unit 0 means km/h and any other value means mph.
 */
#include "AppManager.h"
#include "GaugeMath.h"
#include "GradientWidget.h"
#include "HDStackedImageView.h"
#include "SpeedDial.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"

#include <QApplication>
#include <QImage>
#include <QtMath>

#include <cmath>

namespace {
// An empty region renders the whole widget; a smaller one limits painting to that area, which
// partialRepaintDrawsNothing relies on.
QImage renderWidget(QWidget &widget, const QRegion &region = QRegion())
{
    // Filled with transparent, so every pixel the widget leaves alone keeps alpha 0 for the alpha
    // checks below.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // No window background: only what the widget paints itself.
    widget.render(&image, QPoint(), region, QWidget::RenderFlags());
    return image;
}

bool isRed(QRgb pixel)
{
    // The loose thresholds let antialiased red count while rejecting white and grey.
    return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// Whether any pixel within 2 px of p is red (antialiased edges of thin bars).
bool redNear(const QImage &image, QPointF p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (isRed(image.pixel(int(p.x()) + dx, int(p.y()) + dy)))
                return true;
    return false;
}

// Point on the dial's marker bar for a clockwise rotation from "up".
QPointF markerBarPoint(const GaugeMath::DialGeometry &g, double clockwiseDegrees)
{
    // Sits at 90 percent of half the marker size; for the 240 by 240 dial, markerSize 180 gives a
    // radius of 81.
    const double radius = 0.9 * g.markerSize / 2;
    const double a = qDegreesToRadians(clockwiseDegrees);
    // Screen y grows downward, hence the minus. At 247.5 degrees sin is -0.924 and cos is -0.383,
    // so with centre (120, 166) the point is about (45.2, 197.0), down and left of centre.
    return {g.cx + radius * std::sin(a), g.cy - radius * std::cos(a)};
}
} // namespace

class TestGauges : public QObject
{
    Q_OBJECT
private slots:
    void speedReadout_data();
    void speedReadout();
    void distanceReadout_data();
    void distanceReadout();
    void trackSummary_data();
    void trackSummary();
    void dialGeometry();
    void compassGeometry_data();
    void compassGeometry();
    void dialMarkerFollowsSpeedAndUnit();
    void partialRepaintDrawsNothing();
    void compassArrowTurnsWithHeading();
    void gradientOpacity();
};

void TestGauges::speedReadout_data()
{
    QTest::addColumn<QString>("knots");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    // 50 kn x 1.852 = 92.6 km/h, rounded to 93.
    QTest::addRow("50 kn in km/h") << "50" << 0 << "93"
                                   << "KM/H";
    // 50 x 1.15 is just below 57.5 in double arithmetic.
    QTest::addRow("50 kn in mph") << "50" << 1 << "57"
                                  << "MPH";
    // Only unit 0 picks km/h, so 7 takes the mph branch.
    QTest::addRow("any other unit is mph") << "50" << 7 << "57"
                                           << "MPH";
    QTest::addRow("zero") << "0" << 0 << "0"
                          << "KM/H";
    QTest::addRow("fraction rounds") << "12.3" << 0 << "23"
                                     << "KM/H";
    // Text that gives no finite number reads as 0, unlike the empty text below.
    QTest::addRow("not a number") << "abc" << 0 << "0"
                                  << "KM/H";
    // No speed known (a long gap without fixes): no made-up zero.
    QTest::addRow("empty") << "" << 1 << "--"
                           << "MPH";
    QTest::addRow("nan text") << "nan" << 0 << "0"
                              << "KM/H";
    QTest::addRow("infinite text") << "inf" << 1 << "0"
                                   << "MPH";
    // 200 kn is 370.4 km/h, past the dial's 200 mark, and the readout is not capped.
    QTest::addRow("beyond the scale") << "200" << 0 << "370"
                                      << "KM/H";
    QTest::addRow("large value without exponent") << "100000" << 0 << "185200"
                                                  << "KM/H";
}

void TestGauges::speedReadout()
{
    QFETCH(QString, knots);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QCOMPARE(GaugeMath::speedReadout(knots, unit), shown);
    QCOMPARE(GaugeMath::speedCaption(unit), caption);
    // 1.125 degrees per shown unit from the "0" mark, never clamped.
    QCOMPARE(GaugeMath::markerAngle(knots, unit), shown.toDouble() * 1.125 + 247.5);
}

void TestGauges::distanceReadout_data()
{
    QTest::addColumn<double>("nauticalMiles");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    // 1.5 nm x 1.852 = 2.778 km, shown with two decimals.
    QTest::addRow("1.5 nm in km") << 1.5 << 0 << "2.78"
                                  << "KM";
    QTest::addRow("1.5 nm in miles") << 1.5 << 1 << "1.72"
                                     << "Miles";
    QTest::addRow("zero") << 0.0 << 0 << "0.00"
                          << "KM";
    QTest::addRow("long trip") << 1234.5 << 0 << "2286.29"
                               << "KM";
}

void TestGauges::distanceReadout()
{
    QFETCH(double, nauticalMiles);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QCOMPARE(GaugeMath::distanceReadout(nauticalMiles, unit), shown);
    QCOMPARE(GaugeMath::distanceCaption(unit), caption);
}

void TestGauges::trackSummary_data()
{
    QTest::addColumn<QString>("meanSpeed");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("distance");

    // The distance field holds a mean speed in knots and seconds its duration: 30 kn x 180 s /
    // 3600 = 1.5 nm.
    QTest::addRow("30 kn for 3 minutes") << "30" << 180 << 1.5;
    // Zero seconds, or a mean speed that is not a finite number, must give a distance of exactly
    // 0.
    QTest::addRow("no counted seconds") << "30" << 0 << 0.0;
    QTest::addRow("mean speed not a number") << "abc" << 180 << 0.0;
    QTest::addRow("mean speed infinite") << "inf" << 180 << 0.0;
}

void TestGauges::trackSummary()
{
    QFETCH(QString, meanSpeed);
    QFETCH(int, seconds);
    QFETCH(double, distance);

    // A default VideoMessage gives "0" for both speed texts and 0 for the distance.
    const GaugeMath::TrackSummary blank = GaugeMath::trackSummary(VideoMessage());
    QCOMPARE(blank.maxSpeed, QStringLiteral("0"));
    QCOMPARE(blank.distance, 0.0);
    QCOMPARE(blank.averageSpeed, QStringLiteral("0"));

    VideoMessage record;
    record.maxSpeed = QStringLiteral("61.5");
    record.aevSpeed = QStringLiteral("28.2");
    record.distance = meanSpeed;
    record.totalSpeedNum = seconds;
    const GaugeMath::TrackSummary summary = GaugeMath::trackSummary(record);
    // Max and average speed texts pass through unchanged.
    QCOMPARE(summary.maxSpeed, record.maxSpeed);
    QCOMPARE(summary.averageSpeed, record.aevSpeed);
    QCOMPARE(summary.distance, distance);
}

void TestGauges::dialGeometry()
{
    const GaugeMath::DialGeometry g = GaugeMath::dialGeometry(QSize(240, 240));
    QCOMPARE(g.radius, 85);
    QCOMPARE(g.cx, 120);
    // The centre sits 46 px below the middle, and the top of the ring, cy - radius = 81, is where
    // tick 20's outer point lands.
    QCOMPARE(g.cy, 166);
    QCOMPARE(g.faceRadius, 65);
    QCOMPARE(g.markerSize, 180);
    // The narrow side sets the size; the centre follows the width.
    const GaugeMath::DialGeometry wide = GaugeMath::dialGeometry(QSize(400, 240));
    QCOMPARE(wide.radius, 85);
    QCOMPARE(wide.cx, 200);

    const QVector<GaugeMath::DialTick> ticks = GaugeMath::dialTicks(g);
    // Indices run 0 to 79 with none from 46 to 74, the bottom gap.
    QCOMPARE(ticks.size(), 51); // 80 minus the 29 inside the bottom gap
    int majors = 0;
    for (const GaugeMath::DialTick &tick : ticks) {
        QVERIFY(tick.index <= 45 || tick.index >= 75);
        QCOMPARE(tick.major, tick.index % 5 == 0);
        QCOMPARE(tick.line.length(), tick.major ? 8.0 : 5.0);
        majors += tick.major ? 1 : 0;
        QCOMPARE(!GaugeMath::dialLabel(tick.index).isEmpty(), tick.major);
    }
    // Every fifth index is major: 0, 5, ..., 45 gives ten, plus 75 makes 11, and only majors carry
    // labels.
    QCOMPARE(majors, 11);
    // Ticks are stored in index order from 0, so entry 20 is index 20, the one pointing straight
    // up.
    const GaugeMath::DialTick top = ticks.at(20);
    QCOMPARE(top.index, 20);
    QCOMPARE(top.outer, QPoint(120, 81));
    QCOMPARE(GaugeMath::dialLabel(20), QStringLiteral("100"));
    QCOMPARE(GaugeMath::dialLabelPoint(20, top.outer), QPoint(112, 68));
    // Labels run from "0" at index 45 through "100" at the top to "200" at index 75, so speed
    // rises as the index falls and wraps past 0.
    QCOMPARE(GaugeMath::dialLabel(45), QStringLiteral("0"));
    QCOMPARE(GaugeMath::dialLabel(75), QStringLiteral("200"));
    QCOMPARE(GaugeMath::dialLabelPoint(75, QPoint(0, 0)), QPoint(10, 13));
    QVERIFY(GaugeMath::dialLabel(3).isEmpty());
}

void TestGauges::compassGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("rose");
    QTest::addColumn<int>("arrow");

    // The rows show a 170 px rose scaled by size over minimum, placed 30 px from the right edge
    // and 10 px from the bottom: 240 - 170 - 30 = 40 and 240 - 170 - 10 = 60.
    QTest::addRow("form size") << QSize(240, 240) << QSize(240, 240) << QRect(40, 60, 170, 170)
                               << 20;
    QTest::addRow("twice the form")
        << QSize(480, 480) << QSize(240, 240) << QRect(110, 130, 340, 340) << 40;
    QTest::addRow("wide") << QSize(600, 240) << QSize(240, 240) << QRect(400, 60, 170, 170) << 20;
    // At half the form size the rose halves to 85 px, but the arrow stays at 20.
    QTest::addRow("arrow held at 20")
        << QSize(120, 120) << QSize(240, 240) << QRect(5, 25, 85, 85) << 20;
    // A 0 by 0 minimum gives the same layout as a 240 by 240 one.
    QTest::addRow("unusable minimum falls back")
        << QSize(240, 240) << QSize(0, 0) << QRect(40, 60, 170, 170) << 20;
}

void TestGauges::compassGeometry()
{
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, rose);
    QFETCH(int, arrow);
    const GaugeMath::CompassGeometry g = GaugeMath::compassGeometry(size, minimum);
    QCOMPARE(g.rose, rose);
    QCOMPARE(g.arrowSize, arrow);
}

void TestGauges::dialMarkerFollowsSpeedAndUnit()
{
    // Set before the dial exists; the dial reports the unit right after construction.
    AppManager::instance()->setSpeedUnitType(0);
    SpeedDial dial;
    QCOMPARE(dial.speedUnit(), 0);
    dial.resize(240, 240);
    const GaugeMath::DialGeometry g = GaugeMath::dialGeometry(dial.size());

    QImage image = renderWidget(dial);
    QVERIFY(redNear(image, markerBarPoint(g, 247.5))); // at the "0" mark
    // The face is painted under the readouts.
    QVERIFY(qAlpha(image.pixel(g.cx - g.faceRadius + 8, g.cy)) == 255);

    dial.setCurrentSpeed(QStringLiteral("50"));
    image = renderWidget(dial);
    QVERIFY(redNear(image, markerBarPoint(g, 93 * 1.125 + 247.5)));
    QVERIFY(!redNear(image, markerBarPoint(g, 247.5)));

    // The application manager's unit change reaches the dial.
    AppManager::instance()->setSpeedUnitType(1);
    QCOMPARE(dial.speedUnit(), 1);
    image = renderWidget(dial);
    // Same 50 kn, now 57 mph, with no new setCurrentSpeed call.
    QVERIFY(redNear(image, markerBarPoint(g, 57 * 1.125 + 247.5)));
    QVERIFY(!redNear(image, markerBarPoint(g, 93 * 1.125 + 247.5)));
    // Put back so later tests start from km/h.
    AppManager::instance()->setSpeedUnitType(0);
}

void TestGauges::partialRepaintDrawsNothing()
{
    SpeedDial dial;
    dial.resize(240, 240);
    HDStackedImageView compass;
    // The compass lays itself out from its minimum size, as compassGeometry does, so both the
    // minimum and the size are set.
    compass.setMinimumSize(240, 240);
    compass.resize(240, 240);
    for (QWidget *widget : {static_cast<QWidget *>(&dial), static_cast<QWidget *>(&compass)}) {
        const QImage full = renderWidget(*widget);
        // Painting happens only when the whole widget is exposed: a 1 by 1 region yields an image
        // unlike the full one, and the left half leaves every sampled pixel transparent.
        QVERIFY(full != renderWidget(*widget, QRegion(0, 0, 1, 1)));
        const QImage partial = renderWidget(*widget, QRegion(0, 0, 120, 240));
        for (int y = 0; y < partial.height(); y += 4)
            for (int x = 0; x < partial.width(); x += 4)
                QCOMPARE(qAlpha(partial.pixel(x, y)), 0);
    }
}

void TestGauges::compassArrowTurnsWithHeading()
{
    HDStackedImageView compass;
    compass.setMinimumSize(240, 240);
    compass.resize(240, 240);
    // Rose (40, 60, 170, 170) around (125, 145); the arrow is 20 px.
    const QPoint centre(125, 145);
    QImage image = renderWidget(compass);
    // One of two points near the rose's left edge, at the centre's height, must be painted.
    QVERIFY(qAlpha(image.pixel(45, 145)) > 0 || qAlpha(image.pixel(60, 145)) > 0);
    // At heading 0 the red tip is 5 px above the centre, and nothing red lies 5 px to the right.
    QVERIFY(isRed(image.pixel(centre + QPoint(0, -5))));
    QVERIFY(!isRed(image.pixel(centre + QPoint(5, 0))));

    compass.setHeading(90);
    QCOMPARE(compass.heading(), 90.0f);
    image = renderWidget(compass);
    QVERIFY(isRed(image.pixel(centre + QPoint(5, 0))));
    QVERIFY(!isRed(image.pixel(centre + QPoint(0, -5))));
    // At heading 90 the tip points right, and 7 px to the left is the tail, which is not red.
    QVERIFY(!isRed(image.pixel(centre + QPoint(-7, 0)))); // tail, behind the notch
}

void TestGauges::gradientOpacity()
{
    GradientWidget gradient;
    gradient.resize(100, 60);
    QVERIFY(!gradient.isOpaque());
    QImage image = renderWidget(gradient);
    // By default the bottom row is close to transparent.
    QVERIFY(qAlpha(image.pixel(50, 59)) <= 8);
    gradient.setOpaque(true);
    image = renderWidget(gradient);
    // Opaque mode makes the bottom nearly opaque and dark, while the top row stays close to
    // transparent.
    QVERIFY(qAlpha(image.pixel(50, 59)) >= 240);
    QVERIFY(qRed(image.pixel(50, 59)) <= 16);
    QVERIFY(qAlpha(image.pixel(50, 0)) <= 8);
}

ZEMKO_TEST_WIDGETS_MAIN(TestGauges)
#include "tst_gauges.moc"
