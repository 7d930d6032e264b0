#include "PictureScaler.h"
#include "TestEnvironment.h"

#include <vector>

namespace {

// Four vertical stripes, full range grey levels 0, 85, 170, 255, neutral
// chroma; rows are stored packed and end exactly at each plane's last
// byte, plus the slack the channels give.
struct Stripes
{
    static constexpr int kSlack = 64;
    int width;
    int height;
    std::vector<uchar> luma;
    std::vector<uchar> chroma;

    Stripes(int w, int h)
        : width(w)
        , height(h)
        , luma(size_t(w * h + kSlack))
        , chroma(size_t((w / 2) * (h / 2) + kSlack), 128)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                luma[size_t(y * w + x)] = uchar(85 * (x * 4 / w));
    }
    PictureScaler::Source source() const
    {
        PictureScaler::Source source;
        source.planes[0] = luma.data();
        source.planes[1] = source.planes[2] = chroma.data();
        source.strides[0] = width;
        source.strides[1] = source.strides[2] = width / 2;
        source.size = QSize(width, height);
        source.fullRange = true;
        return source;
    }
};

// Empty when the middle of each stripe, in the first and last row shown,
// has its grey level.
QString stripesWrong(const QImage &image, const QSize &size)
{
    if (image.width() < size.width() || image.height() < size.height())
        return QStringLiteral("image too small");
    if (size.width() < 8)
        return QString();
    for (int row : {0, size.height() - 1})
        for (int stripe = 0; stripe < 4; ++stripe) {
            const int x = (2 * stripe + 1) * size.width() / 8;
            const QColor colour = image.pixelColor(x, row);
            if (qAbs(colour.red() - 85 * stripe) > 3 || qAbs(colour.green() - 85 * stripe) > 3
                || qAbs(colour.blue() - 85 * stripe) > 3)
                return QStringLiteral("(%1, %2): %3").arg(x).arg(row).arg(colour.name());
        }
    return QString();
}

} // namespace

class TestPictureScaler : public QObject
{
    Q_OBJECT
private slots:
    void fillsTheAskedSize_data();
    void fillsTheAskedSize();
    void reusesOneScalerAcrossSizes();
};

void TestPictureScaler::fillsTheAskedSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");

    // Odd sizes, sizes off the SIMD code's groups of eight, the same size
    // (no scaling step) and enlarging; each is scaled twice into one image,
    // so a store past its end shows when the image is freed.
    QTest::addRow("corner, odd") << QSize(1920, 1080) << QSize(503, 283);
    QTest::addRow("corner, even") << QSize(1920, 1080) << QSize(504, 284);
    QTest::addRow("main view") << QSize(1920, 1080) << QSize(1200, 675);
    QTest::addRow("same size") << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::addRow("same size, width off eight") << QSize(1366, 768) << QSize(1366, 768);
    QTest::addRow("enlarged") << QSize(640, 360) << QSize(1921, 1081);
    QTest::addRow("tiny") << QSize(64, 36) << QSize(3, 1);
}

void TestPictureScaler::fillsTheAskedSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, size);

    const Stripes stripes(source.width(), source.height());
    PictureScaler scaler;
    QImage image;
    for (int pass = 0; pass < 2; ++pass)
        QVERIFY(scaler.scale(stripes.source(), size, image));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    const QString wrong = stripesWrong(image, size);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// As a view's converter does: one scaler and one image through resizes,
// back and forth between scaling and the plain conversion.
void TestPictureScaler::reusesOneScalerAcrossSizes()
{
    const Stripes stripes(1920, 1080);
    PictureScaler scaler;
    QImage image;
    for (const QSize &size : {QSize(1200, 675), QSize(503, 283), QSize(1920, 1080),
                              QSize(1200, 675), QSize(1200, 675)}) {
        QVERIFY(scaler.scale(stripes.source(), size, image));
        const QString wrong = stripesWrong(image, size);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

ZEMKO_TEST_GUILESS_MAIN(TestPictureScaler)
#include "tst_picturescaler.moc"
