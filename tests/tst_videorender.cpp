/*
 * Checks VideoRender, the widget that shows planar YUV 4:2:0 frames, on both its GL and raster
 * paths. Frames come either from a real clip played through a PlayObject or from in-memory
 * patterns (solid, quadrant, colour bars, zone plate) pushed with initTexture and then
 * updateTexture2D. The result is read back with grabPicture and compared with colours computed
 * from the BT.601/BT.709 formulas in expectedColour. The statistics counters (offered, taken,
 * shown) tell frames accepted from frames dropped. After closeSmpTex, frames are ignored until
 * initTexture is called again.
 */
#include "ClipMaker.h"
#include "ColourMatrix.h"
#include "PlayObject.h"
#include "TestEnvironment.h"
#include "VideoPathChooser.h"
#include "VideoRender.h"
#include "VideoViewport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using zemko::Yuv;

Q_DECLARE_METATYPE(VideoPath)
Q_DECLARE_METATYPE(ColourMatrix::Standard)

namespace {

// The published conversions (ITU-R BT.601 and BT.709, 8 bits).
QColor expectedColour(const Yuv &yuv, bool fullRange,
                      ColourMatrix::Standard matrix = ColourMatrix::Bt601)
{
    // Chroma is centred on 128. Full-range formulas use luma as is, while limited-range ones first
    // stretch 16..235 by 255/219 (1.164383). Example, limited BT.601 grey {40,128,128}: y =
    // 1.164383 * 24 ≈ 27.9 and u = v = 0, so every channel rounds to 28.
    const double u = yuv.u - 128.0;
    const double v = yuv.v - 128.0;
    double r, g, b;
    if (matrix == ColourMatrix::Bt709 && fullRange) {
        const double y = yuv.y;
        r = y + 1.5748 * v;
        g = y - 0.187324 * u - 0.468124 * v;
        b = y + 1.8556 * u;
    } else if (matrix == ColourMatrix::Bt709) {
        const double y = 1.164383 * (yuv.y - 16.0);
        r = y + 1.792741 * v;
        g = y - 0.213249 * u - 0.532909 * v;
        b = y + 2.112402 * u;
    } else if (fullRange) {
        const double y = yuv.y;
        r = y + 1.402 * v;
        g = y - 0.344136 * u - 0.714136 * v;
        b = y + 1.772 * u;
    } else {
        const double y = 1.164383 * (yuv.y - 16.0);
        r = y + 1.596027 * v;
        g = y - 0.391762 * u - 0.812968 * v;
        b = y + 2.017232 * u;
    }
    // Saturated test fields can fall outside 0..255 after conversion, so each channel is clamped
    // before rounding, as an 8-bit picture would be.
    const auto clamp = [](double c) {
        return int(std::lround(std::clamp(c, 0.0, 255.0)));
    };
    return QColor(clamp(r), clamp(g), clamp(b));
}

// All three channels must each lie within tolerance; there is no combined distance.
bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Dark and light greys tell the ranges apart (the limited-range formula
// stretches them); red and blue catch swapped chroma planes.
const std::array<Yuv, 4> kLimitedFields {
    {{40, 128, 128}, {220, 128, 128}, {81, 90, 240}, {41, 240, 110}}};
// The greys match the limited set, so only the range flag changes their expected colour. Each set
// is always checked with its own fullRange flag.
const std::array<Yuv, 4> kFullFields {
    {{40, 128, 128}, {220, 128, 128}, {76, 85, 255}, {29, 255, 107}}};

// Builds a 4:2:0 frame: a full-size luma plane of one value and two chroma planes at half width
// and half height, both 128 (no colour). Odd sizes truncate, e.g. 5 x 3 gives 2 x 1 chroma planes.
VideoDataPSL solidFrame(int width, int height, char luma)
{
    VideoDataPSL frame;
    frame.width = width;
    frame.height = height;
    frame.planes[0] = QByteArray(width * height, luma);
    frame.planes[1] = QByteArray((width / 2) * (height / 2), char(128));
    frame.planes[2] = QByteArray((width / 2) * (height / 2), char(128));
    return frame;
}

// Both paths are run by every parametrised test. pathsShowTheSamePicture stores results in a
// two-element array indexed by int(path), so these enum values must be 0 and 1.
const VideoPath kPaths[] = {VideoPath::Gl, VideoPath::Raster};

QByteArray pathTag(VideoPath path)
{
    // Row tags use the name VideoPathChooser gives each path, converted to Latin-1 for addRow's
    // printf-style format.
    return VideoPathChooser::name(path).toLatin1();
}

// One row per path for tests whose only parameter is the path.
void addPathRows()
{
    QTest::addColumn<VideoPath>("path");
    for (VideoPath path : kPaths)
        QTest::addRow("%s", pathTag(path).constData()) << path;
}

// Four fields of the given colours (top left, top right, bottom left,
// bottom right) that meet at split.
VideoDataPSL quadrantFrame(int width, int height, const std::array<Yuv, 4> &fields,
                           const QPoint &split)
{
    // Starts from a zero frame with the right plane sizes, then overwrites every luma and chroma
    // sample.
    VideoDataPSL frame = solidFrame(width, height, 0);
    const auto field = [&](int x, int y) -> const Yuv & {
        // Index 0..3 means top left, top right, bottom left, bottom right: being at or below the
        // split adds 2 and being at or right of it adds 1. With split (280,160), pixel (300,20) is
        // right and top, so field 1.
        return fields[size_t((y >= split.y() ? 2 : 0) + (x >= split.x() ? 1 : 0))];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.planes[0][y * width + x] = char(field(x, y).y);
    const int half = width / 2;
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < half; ++x) {
            // Each chroma sample takes the field of the top-left luma pixel of its 2 x 2 block.
            // With a split at an odd coordinate, chroma along that edge would take the
            // neighbouring field's colour.
            frame.planes[1][y * half + x] = char(field(2 * x, 2 * y).u);
            frame.planes[2][y * half + x] = char(field(2 * x, 2 * y).v);
        }
    return frame;
}

bool isBlack(const QImage &image)
{
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return centre.red() < 3 && centre.green() < 3 && centre.blue() < 3;
}

// 75 % colour bars, limited range: white, yellow, cyan, green, magenta, red,
// blue, black.
VideoDataPSL colourBars(int width, int height)
{
    // Eight bars of equal width, left to right, in the order named above.
    static const Yuv bars[] = {{180, 128, 128}, {162, 44, 142}, {131, 156, 44}, {112, 72, 58},
                               {84, 184, 198},  {65, 100, 212}, {35, 212, 114}, {16, 128, 128}};
    VideoDataPSL frame = solidFrame(width, height, 0);
    const auto barAt = [width](int x) {
        // The bar index is x * 8 / width in integer arithmetic: at width 1920, x = 240 is the
        // first pixel of bar 1.
        return bars[size_t(x * 8 / width)];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.planes[0][y * width + x] = char(barAt(x).y);
    const int half = width / 2;
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < half; ++x) {
            frame.planes[1][y * half + x] = char(barAt(2 * x).u);
            frame.planes[2][y * half + x] = char(barAt(2 * x).v);
        }
    return frame;
}

// Circles of rising frequency, up to 0.3 cycles per pixel in the corners:
// shrunk to a small view, what lies above that view's Nyquist limit must be
// filtered away, or it comes back as coarse false rings.
VideoDataPSL zonePlate(int width, int height)
{
    VideoDataPSL frame = solidFrame(width, height, 0);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = std::hypot(cx, cy);
    // The phase k * r2 grows with the square of the distance, so the local frequency k * r / pi
    // cycles per pixel rises linearly and reaches 0.3 at the corner radius.
    const double k = M_PI * 0.3 / radius;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // Luma swings between 36 and 216, inside the limited range, while both chroma planes
            // stay at 128.
            frame.planes[0][y * width + x] = char(std::lround(126 + 90 * std::cos(k * r2)));
        }
    return frame;
}

// The picture as the eye should see it: every pixel converted exactly, then
// shrunk by averaging.
QImage reference(const VideoDataPSL &frame, const QSize &size)
{
    // Every pixel is converted at full size with the limited-range BT.601 formula, then scaled
    // with smooth transformation to the size the picture occupies in the view.
    QImage full(frame.width, frame.height, QImage::Format_RGB32);
    const int half = frame.width / 2;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // Takes the nearest chroma sample; the qMin clamps keep the last row and column inside
            // the chroma planes when a dimension is odd.
            const int chroma = qMin(y / 2, frame.height / 2 - 1) * half + qMin(x / 2, half - 1);
            const Yuv yuv {uchar(frame.planes[0][y * frame.width + x]),
                           uchar(frame.planes[1][chroma]), uchar(frame.planes[2][chroma])};
            full.setPixelColor(x, y, expectedColour(yuv, false));
        }
    return full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Peak signal-to-noise ratio of a against b over area (both images), in dB.
double psnr(const QImage &a, const QImage &b, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int dr = qRed(p) - qRed(q);
            const int dg = qGreen(p) - qGreen(q);
            const int db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    // Averages over the three channels of every pixel in the area. Example: an error of 5 in every
    // channel gives mse 25 and 10 * log10(65025 / 25) ≈ 34.2 dB.
    const double mse = sum / (3.0 * area.width() * area.height());
    // Identical areas give mse 0, which has no finite logarithm; they report 99 dB, above every
    // threshold in the table.
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0;
}

} // namespace

class TestVideoRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsDecodedColours_data();
    void showsDecodedColours();
    void dropsFramesThatDoNotFit_data();
    void dropsFramesThatDoNotFit();
    void holdsOneFrameUntilPainted_data();
    void holdsOneFrameUntilPainted();
    void staysBlackAfterClose_data();
    void staysBlackAfterClose();
    void zoomKeepsThePicturePlaced_data();
    void zoomKeepsThePicturePlaced();
    void hiddenRasterViewConvertsNothing();
    void clickOnSmallViewAsksForSwap_data();
    void clickOnSmallViewAsksForSwap();
    void pathsShowTheSamePicture_data();
    void pathsShowTheSamePicture();

private:
    // Holds the generated clips for the whole test case, so the GL and raster rows of one case
    // reuse the same clip file.
    QTemporaryDir m_dir;
};

void TestVideoRender::initTestCase()
{
    // Every clip-based row writes into this directory, so a failure to create it fails the case
    // before any rendering.
    QVERIFY(m_dir.isValid());
}

void TestVideoRender::showsDecodedColours_data()
{
    QTest::addColumn<VideoPath>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<QString>("format");
    // The size the size provider reports to the player. It is an empty QSize for a probe that
    // found none and may differ from the clip's real size.
    QTest::addColumn<QSize>("announced");
    // The matrix the stream declares (empty: none) and the one to show.
    QTest::addColumn<QString>("declared");
    QTest::addColumn<ColourMatrix::Standard>("matrix");

    const QSize small(320, 180);
    for (VideoPath path : kPaths) {
        const QByteArray tag = pathTag(path);
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", tag.constData(), name) << path;
        };
        const auto bt601 = ColourMatrix::Bt601;
        const auto bt709 = ColourMatrix::Bt709;
        const QSize hd(1280, 720);
        // 320 x 180 with no declared matrix gives BT.601.
        row("limited range") << small << false << "mp4" << small << "" << bt601;
        row("full range") << small << true << "mp4" << small << "" << bt601;
        // 1366 / 2 = 683: neither the luma nor the chroma rows are 4-byte
        // multiples. 768 lines without a declared matrix: HD, BT.709.
        row("chroma 683 wide") << QSize(1366, 768) << false << "mp4" << QSize(1366, 768) << ""
                               << bt709;
        row("full range 683") << QSize(1366, 768) << true << "mp4" << QSize(1366, 768) << ""
                              << bt709;
        // mpegts rows carry the same picture in a different container.
        row("ts, size from the store") << small << false << "mpegts" << small << "" << bt601;
        // The shown size must come from the decoded frames, not from the provider, as the
        // pictureSize comparison checks.
        row("probe found no size") << small << false << "mp4" << QSize() << "" << bt601;
        // The provider reports a size that disagrees with the clip.
        row("stale record size") << small << true << "mp4" << QSize(1920, 1080) << "" << bt601;
        row("BT.709 declared") << small << false << "mp4" << small << "bt709" << bt709;
        row("BT.709 declared, full range") << small << true << "mp4" << small << "bt709" << bt709;
        row("BT.709 declared, ts") << small << false << "mpegts" << small << "bt709" << bt709;
        // A declared matrix overrides the size-based default: 720 lines with smpte170m still give
        // BT.601.
        row("BT.601 declared, HD") << hd << false << "mp4" << hd << "smpte170m" << bt601;
        // bt470bg is also read as BT.601.
        row("BT.601 declared as BT.470BG, HD") << hd << true << "mp4" << hd << "bt470bg" << bt601;
        // Without a declaration, 720 lines give BT.709, while the 320 x 180 rows give BT.601.
        row("HD, nothing declared") << hd << false << "mp4" << hd << "" << bt709;
    }
}

void TestVideoRender::showsDecodedColours()
{
    QFETCH(VideoPath, path);
    QFETCH(QSize, size);
    QFETCH(bool, fullRange);
    QFETCH(QString, format);
    QFETCH(QSize, announced);
    QFETCH(QString, declared);
    QFETCH(ColourMatrix::Standard, matrix);

    // The field set follows the range flag, so expectedColour always compares like with like.
    const std::array<Yuv, 4> &fields = fullRange ? kFullFields : kLimitedFields;
    // The clip name is the data tag after its first space (the tag without its path prefix) plus
    // the container extension. The GL and raster rows of one case therefore share one clip, made
    // only once.
    const QString clip = m_dir.filePath(QStringLiteral("%1.%2").arg(
        QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 1), format));
    if (!QFile::exists(clip))
        QVERIFY(zemko::makeQuadrantClip(clip, size, fields, fullRange, format, 20, 10, declared));

    VideoRender view(nullptr, path);
    // Views for clips wider than 800 pixels are halved, e.g. 1366 x 768 is shown at 683 x 384, so
    // the picture is scaled down as well.
    view.resize(size / (size.width() > 800 ? 2 : 1));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    PlayObject channel(nullptr, 0, PlayObject::quietVlcArguments());
    // Every size query answers with the row's announced size, whatever the clip holds.
    channel.setSizeProvider([&](const QString &) { return announced; });
    view.attach(&channel);
    channel.setMedia(clip);
    // Waits up to ten seconds for more than two frames shown, so the grab does not catch the view
    // before frames arrive.
    QTRY_VERIFY_WITH_TIMEOUT(view.statistics().shown > 2, 10000);
    QCOMPARE(view.pictureSize(), size);

    const QImage image = view.grabPicture();
    // The grab is in device pixels: on a 2x screen a 320 x 180 view gives a 640 x 360 image.
    QCOMPARE(image.size(), view.size() * view.devicePixelRatioF());
    // Quadrant centres, then points near the bottom corners where a sheared
    // upload would have moved the most.
    const struct
    {
        double x, y;
        int field;
    } points[] = {{0.25, 0.25, 0}, {0.75, 0.25, 1}, {0.25, 0.75, 2}, {0.75, 0.75, 3},
                  {0.1, 0.95, 2},  {0.9, 0.95, 3},  {0.4, 0.6, 2},   {0.6, 0.4, 1}};
    for (const auto &point : points) {
        const QColor actual
            = image.pixelColor(int(point.x * image.width()), int(point.y * image.height()));
        const QColor expected = expectedColour(fields[size_t(point.field)], fullRange, matrix);
        // Five levels per channel leaves room for rounding, while the greys differ by far more
        // between ranges: 40 gives 28 limited but 40 full.
        QVERIFY2(near(actual, expected, 5),
                 qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                .arg(point.x)
                                .arg(point.y)
                                .arg(describe(actual), describe(expected))));
    }
    // Releases the player explicitly before the objects go out of scope.
    channel.release();
}

void TestVideoRender::dropsFramesThatDoNotFit_data()
{
    QTest::addColumn<VideoPath>("path");
    QTest::addColumn<int>("yBytes");
    QTest::addColumn<int>("chromaBytes");
    for (VideoPath path : kPaths) {
        const QByteArray tag = pathTag(path);
        // 64 x 36 needs 2304 luma bytes and 32 x 18 = 576 bytes per chroma plane; each of the
        // first two rows leaves one plane a byte short.
        QTest::addRow("%s: luma plane too short", tag.constData())
            << path << 64 * 36 - 1 << 32 * 18;
        QTest::addRow("%s: chroma planes too short", tag.constData())
            << path << 64 * 36 << 32 * 18 - 1;
        QTest::addRow("%s: empty frame", tag.constData()) << path << 0 << 0;
    }
}

void TestVideoRender::dropsFramesThatDoNotFit()
{
    QFETCH(VideoPath, path);
    QFETCH(int, yBytes);
    QFETCH(int, chromaBytes);
    VideoRender view(nullptr, path);
    view.resize(64, 36);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Incoming frames are measured against this size.
    view.initTexture(64, 36, 1.0f);

    // Width and height stay unset; only the plane lengths vary between rows.
    VideoDataPSL frame;
    frame.planes[0] = QByteArray(yBytes, char(200));
    frame.planes[1] = QByteArray(chromaBytes, char(128));
    frame.planes[2] = QByteArray(chromaBytes, char(128));
    view.updateTexture2D(frame);
    // offered counts every call, while taken counts only frames that passed the size check.
    QCOMPARE(view.statistics().offered, quint64(1));
    QCOMPARE(view.statistics().taken, quint64(0));
    QVERIFY(isBlack(view.grabPicture()));

    // A correct frame afterwards is still taken, so a rejected frame leaves the view usable.
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QCOMPARE(view.statistics().taken, quint64(1));
    QVERIFY(!isBlack(view.grabPicture()));
}

void TestVideoRender::holdsOneFrameUntilPainted_data()
{
    addPathRows();
}

void TestVideoRender::holdsOneFrameUntilPainted()
{
    QFETCH(VideoPath, path);
    VideoRender view(nullptr, path);
    view.resize(64, 36);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.initTexture(64, 36, 1.0f);
    view.updateTexture2D(solidFrame(64, 36, char(60)));
    // The second frame arrives before any paint, so it is dropped and taken stays 1.
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QCOMPARE(view.statistics().taken, quint64(1));
    // The first frame is the one shown; the second was dropped.
    const QColor shown = view.grabPicture().pixelColor(32, 18);
    // Limited-range grey 60 gives about 51 per channel: 1.164383 * 44 ≈ 51.2.
    QVERIFY2(near(shown, expectedColour({60, 128, 128}, false), 5), qPrintable(describe(shown)));
    // Once grabPicture has painted, the next frame is taken again.
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QCOMPARE(view.statistics().taken, quint64(2));
}

void TestVideoRender::staysBlackAfterClose_data()
{
    addPathRows();
}

void TestVideoRender::staysBlackAfterClose()
{
    QFETCH(VideoPath, path);
    VideoRender view(nullptr, path);
    view.resize(64, 36);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.initTexture(64, 36, 1.0f);
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QVERIFY(!isBlack(view.grabPicture()));

    // After closeSmpTex, neither a frame of the old size nor one of a new size brings the picture
    // back.
    view.closeSmpTex();
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    view.updateTexture2D(solidFrame(128, 72, char(200)));
    QVERIFY(isBlack(view.grabPicture()));
    // Grabbed twice, so a second paint cannot show a late frame either.
    QVERIFY(isBlack(view.grabPicture()));

    // initTexture opens the view to frames again.
    view.initTexture(64, 36, 1.0f);
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QVERIFY(!isBlack(view.grabPicture()));
}

void TestVideoRender::zoomKeepsThePicturePlaced_data()
{
    addPathRows();
}

// Zoom 1 shows the middle quarter of the picture, whether it comes before a
// picture or while one is shown (a paused picture is placed anew at once).
// The fields meet off centre, so the zoomed view shows other fields than
// the whole picture at the same points.
void TestVideoRender::zoomKeepsThePicturePlaced()
{
    QFETCH(VideoPath, path);
    VideoRender view(nullptr, path);
    view.resize(320, 180);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The 640 x 360 picture fills the 320 x 180 view at half size, so the split (280,160) lands at
    // (140,80). Points (60,60), (300,20) and (300,160) then fall in fields 0, 1 and 3.
    view.initTexture(640, 360, 1.0f);
    const VideoDataPSL frame = quadrantFrame(640, 360, kLimitedFields, QPoint(280, 160));

    const QPoint points[] = {{60, 60}, {300, 20}, {300, 160}};
    const auto check = [&](const QImage &image, const std::array<int, 3> &fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const QColor actual = image.pixelColor(points[i]);
            const QColor expected = expectedColour(kLimitedFields[size_t(fields[i])], false);
            QVERIFY2(near(actual, expected, 5),
                     qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                    .arg(points[i].x())
                                    .arg(points[i].y())
                                    .arg(describe(actual), describe(expected))));
        }
    };
    view.updateTexture2D(frame);
    check(view.grabPicture(), {0, 1, 3});
    // The zoom step must land exactly on 1.0.
    view.zoomIn(40);
    QCOMPARE(view.zoom(), 1.0);
    // The expected fields fit a view of picture x 240..400, y 135..225. For example, (60,60) maps
    // to (270,165), left of and below the split, which is field 2.
    check(view.grabPicture(), {2, 1, 3});
    // Sending the same frame again must not reset the zoom.
    view.updateTexture2D(frame);
    check(view.grabPicture(), {2, 1, 3});
}

void TestVideoRender::hiddenRasterViewConvertsNothing()
{
    VideoRender view(nullptr, VideoPath::Raster);
    view.resize(64, 36);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.initTexture(64, 36, 1.0f);
    view.hide();
    // While hidden, the raster path takes no frame, so no conversion is spent on an unseen
    // picture.
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QCOMPARE(view.statistics().taken, quint64(0));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Once shown again, the next frame is taken and painted.
    view.updateTexture2D(solidFrame(64, 36, char(200)));
    QCOMPARE(view.statistics().taken, quint64(1));
    QVERIFY(!isBlack(view.grabPicture()));
}

void TestVideoRender::clickOnSmallViewAsksForSwap_data()
{
    addPathRows();
}

void TestVideoRender::clickOnSmallViewAsksForSwap()
{
    QFETCH(VideoPath, path);
    QWidget window;
    window.resize(400, 300);
    auto *small = new VideoRender(&window, path);
    // The signal checked below carries 2 for the view named widget2.
    small->setObjectName(QStringLiteral("widget2"));
    small->setGeometry(0, 0, 100, 60);
    auto *main = new VideoRender(&window, path);
    main->setObjectName(QStringLiteral("widget0"));
    main->setGeometry(100, 100, 200, 120);
    QWidget controlBar(&window);
    // Only the main view gets the control bar.
    main->setControlView(&controlBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy smallSpy(small, &VideoRender::playViewShowChange);
    QSignalSpy mainSpy(main, &VideoRender::playViewShowChange);
    QTest::mouseClick(small, Qt::LeftButton);
    QCOMPARE(smallSpy.count(), 1);
    QCOMPARE(smallSpy.at(0).at(0).value<QWidget *>(), small);
    // The signal carries the clicked view itself and the number 2.
    QCOMPARE(smallSpy.at(0).at(1).toInt(), 2);

    // The main view outside full screen: no request, the bar stays as it is.
    const bool barVisible = controlBar.isVisible();
    QTest::mouseClick(main, Qt::RightButton);
    QCOMPARE(mainSpy.count(), 0);
    QCOMPARE(controlBar.isVisible(), barVisible);
}

void TestVideoRender::pathsShowTheSamePicture_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("pathsAgreeDb");
    QTest::addColumn<double>("rasterDb");
    QTest::addColumn<double>("glDb");

    // Minimum PSNRs, a little below what bilinear scaling gets; libswscale's
    // fast bilinear scaler, which aliases, stays 2 to 14 dB below them. The
    // shader samples without mipmaps: a zone plate shrunk to a corner
    // aliases on the GL path, so the paths are not compared there (0). The
    // raster path repeats each chroma sample over 2 x 2 pixels where the
    // shader interpolates: the bars' sharp colour edges in a corner cost it
    // about 10 dB.
    QTest::addRow("colour bars, corner view") << "bars" << QSize(503, 283) << 26.0 << 27.0 << 35.0;
    // The same view with even width and height, against the odd 503 x 283 above.
    QTest::addRow("colour bars, even corner view")
        << "bars" << QSize(504, 284) << 26.0 << 27.0 << 35.0;
    QTest::addRow("colour bars, main view") << "bars" << QSize(1280, 720) << 35.0 << 38.5 << 35.0;
    // A zero threshold always passes, since psnr never goes below 0 dB: mse is at most 65025. This
    // row therefore checks only the raster path against the reference.
    QTest::addRow("zone plate, corner view") << "zone" << QSize(503, 283) << 0.0 << 20.0 << 0.0;
    QTest::addRow("zone plate, main view") << "zone" << QSize(1280, 720) << 25.0 << 25.0 << 28.0;
}

void TestVideoRender::pathsShowTheSamePicture()
{
    QFETCH(QString, pattern);
    QFETCH(QSize, viewSize);
    QFETCH(double, pathsAgreeDb);
    QFETCH(double, rasterDb);
    QFETCH(double, glDb);

    // Both paths get the same 1920 x 1080 frame, larger than any view, so both must shrink it.
    const VideoDataPSL frame
        = pattern == QLatin1String("bars") ? colourBars(1920, 1080) : zonePlate(1920, 1080);
    QImage shown[2];
    for (VideoPath path : kPaths) {
        VideoRender view(nullptr, path);
        view.resize(viewSize);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.initTexture(frame.width, frame.height, 1.0f);
        view.updateTexture2D(frame);
        QCOMPARE(view.statistics().taken, quint64(1));
        // Stored by int(path) so the Gl and Raster grabs can be picked out below.
        shown[int(path)] = view.grabPicture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown[int(path)].size(), viewSize);
    }
    // The picture's rectangle, less a pixel at the edges where the paths
    // may round the letterbox differently.
    const QRect picture = videoViewport(viewSize.width(), viewSize.height(), 1.0, 16.0f / 9.0f, 0);
    // The reference is shrunk straight to the viewport size and drawn on black at the viewport's
    // corner, in the same place the view puts its picture.
    const QImage expected = reference(frame, picture.size());
    QImage placed(viewSize, QImage::Format_RGB32);
    placed.fill(Qt::black);
    {
        QPainter painter(&placed);
        painter.drawImage(picture.topLeft(), expected);
    }
    const QRect area = picture.adjusted(1, 1, -1, -1);
    const double agree = psnr(shown[int(VideoPath::Gl)], shown[int(VideoPath::Raster)], area);
    const double raster = psnr(shown[int(VideoPath::Raster)], placed, area);
    const double gl = psnr(shown[int(VideoPath::Gl)], placed, area);
    // The measured values are printed on every run, pass or fail.
    qInfo("PSNR: gl against raster %.1f dB, raster %.1f dB, gl %.1f dB", agree, raster, gl);
    QVERIFY2(agree >= pathsAgreeDb, qPrintable(QString::number(agree)));
    QVERIFY2(raster >= rasterDb, qPrintable(QString::number(raster)));
    QVERIFY2(gl >= glDb, qPrintable(QString::number(gl)));
}

ZEMKO_TEST_WIDGETS_MAIN(TestVideoRender)
#include "tst_videorender.moc"
