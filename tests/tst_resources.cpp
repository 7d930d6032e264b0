/*
 * Checks every picture under ":/Resources/" against a table of pixel size, shown size, background
 * and transparency. The data-driven pictureLoads opens each row's file through QImageReader and
 * QPixmap, then checks its detected format, size and alpha. everyPictureIsListed compares the
 * table with the files the resource tree really holds, so any picture added to or removed from the
 * resources needs its row changed here too. contactSheet paints every row into one PNG for a
 * person to look over; it asserts only that each picture loads and that the sheet can be written.
 */
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>

namespace {

// Every picture the interface loads from ":/Resources/", with its pixel size,
// the size it is shown at and the colour it is shown on. Icons are drawn at
// twice the shown size so they stay sharp on high-DPI screens.
struct Picture
{
    // File name under ":/Resources/", with its subfolder where it has one, such as "PlayTool/".
    const char *name;
    // Exact size of the stored image; pictureLoads fails on any difference.
    QSize pixels;
    // Size in interface points. Most rows halve pixels; logo.png keeps it one to one, and rows
    // such as deleteRow.png, compass.png and imageSale.jpg are shown smaller still.
    QSize shown;
    // A QColor name, read only by contactSheet to paint the swatch behind the picture.
    const char *background;
    // Compared with whether at least one pixel has alpha 0, so a row marked false fails if even
    // one pixel is fully clear.
    bool transparent; // has see-through pixels around the drawing
};

// Background colours named after the part of the interface that uses them; rows with a one-off
// background give the colour inline.
const char *const topBar = "#000000";
const char *const listBar = "#171d23";
const char *const dialog = "#ffffff";
const char *const mapPage = "#333e49";

// The order of rows is the order on the contact sheet, and the set of names must equal the set of
// PNG and JPG files in the resource tree.
const Picture pictures[] = {
    {"listAddButton.png", {64, 64}, {32, 32}, topBar, true},
    {"cutImage.png", {64, 64}, {32, 32}, topBar, true},
    {"changeVideo_3x.png", {64, 64}, {32, 32}, topBar, true},
    {"set.png", {54, 54}, {27, 27}, topBar, true},
    {"help.png", {56, 56}, {28, 28}, topBar, true},
    {"soundOn.png", {50, 50}, {25, 25}, topBar, true},
    {"soundOFF.png", {50, 50}, {25, 25}, topBar, true},
    {"zoom.png", {50, 50}, {25, 25}, topBar, true},
    {"previous.png", {46, 46}, {23, 23}, topBar, true},
    {"previousFrame.png", {46, 46}, {23, 23}, topBar, true},
    {"play.png", {64, 64}, {32, 32}, topBar, true},
    {"Pause.png", {64, 64}, {32, 32}, topBar, true},
    {"nextFrame.png", {46, 46}, {23, 23}, topBar, true},
    {"next.png", {46, 46}, {23, 23}, topBar, true},
    {"fullOn.png", {46, 46}, {23, 23}, topBar, true},
    {"fulloff.png", {46, 46}, {23, 23}, topBar, true},
    {"PlayTool/Repeat.png", {46, 46}, {23, 23}, topBar, true},
    {"PlayTool/Repeat1.png", {46, 46}, {23, 23}, topBar, true},
    {"PlayTool/play.png", {46, 46}, {23, 23}, topBar, true},
    {"PlayTool/pause.png", {46, 46}, {23, 23}, topBar, true},
    {"addButton.png", {50, 50}, {25, 25}, listBar, true},
    {"listjianbutton.png", {50, 50}, {25, 25}, listBar, true},
    {"listSave.png", {50, 50}, {25, 25}, listBar, true},
    {"sort.png", {50, 50}, {25, 25}, listBar, true},
    {"down.png", {760, 20}, {380, 10}, listBar, true},
    {"up.png", {760, 20}, {380, 10}, "#2f3944", true},
    {"deleteRow.png", {33, 33}, {15, 15}, "#232c35", true},
    {"imageSale.jpg", {105, 60}, {88, 50}, "#232c35", false},
    {"unreadable.png", {105, 60}, {88, 50}, "#232c35", false},
    {"slectItem.png", {32, 32}, {16, 16}, dialog, true},
    {"slectItem1.png", {32, 32}, {16, 16}, dialog, true},
    {"xxxxx.png", {40, 40}, {20, 20}, dialog, true},
    {"PlayTool/xiangxia.png", {24, 24}, {12, 12}, "#f0f0f0", true},
    {"line1.jpg", {400, 1}, {200, 1}, dialog, false},
    {"222222.jpg", {480, 480}, {180, 180}, topBar, true},
    {"compassImage.png", {400, 400}, {170, 170}, topBar, true},
    {"compass.png", {64, 64}, {20, 20}, topBar, true},
    // Shown one to one in a label, so drawn at its shown size.
    {"logo.png", {170, 34}, {170, 34}, mapPage, true},
    {"logoBig.png", {790, 154}, {233, 45}, topBar, true},
};

// Gives the same form QDirIterator returns, e.g. "PlayTool/play.png" becomes
// ":/Resources/PlayTool/play.png", so the two sets in everyPictureIsListed compare equal.
QString resourcePath(const char *name)
{
    return QStringLiteral(":/Resources/") + QLatin1String(name);
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictureLoads_data();
    void pictureLoads();
    void everyPictureIsListed();
    void contactSheet();
};

// Row names are the file names, so a failing row names its picture.
void TestResources::pictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("transparent");
    for (const Picture &picture : pictures)
        QTest::addRow("%s", picture.name)
            << resourcePath(picture.name) << picture.pixels << picture.transparent;
}

void TestResources::pictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, pixels);
    QFETCH(bool, transparent);

    QImageReader reader(path);
    // The .jpg names hold PNG data; the reader must find that from the content.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    // The reader's error text becomes the failure message.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), pixels);
    // Loading the same file as a QPixmap must give the same size as the image.
    QCOMPARE(QPixmap(path).size(), pixels);

    // Converting to ARGB32 lets every stored format be walked as QRgb scanlines; formats without
    // alpha come out with every pixel at 255.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int clear = 0;
    // Only alpha 255 and alpha 0 are counted. Partly transparent edge pixels count as neither, so
    // an antialiased icon without any alpha-0 pixel counts as not transparent.
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            opaque += qAlpha(line[x]) == 255;
            clear += qAlpha(line[x]) == 0;
        }
    }
    // Fails a picture that is fully clear or only faded.
    QVERIFY2(opaque > 0, "nothing is drawn");
    QCOMPARE(clear > 0, transparent);
}

// Fails both when a file has no row and when a row names no file. Only *.png and *.jpg files are
// walked, through all subfolders.
void TestResources::everyPictureIsListed()
{
    QSet<QString> expected;
    for (const Picture &picture : pictures)
        expected.insert(resourcePath(picture.name));

    QSet<QString> found;
    QDirIterator it(QStringLiteral(":/Resources"),
                    {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(it.next());
    QCOMPARE(found, expected);
}

// Draws every picture at its shown size on the colour it is shown on, at twice
// the scale (as a high-DPI screen shows it), for a person to look over.
void TestResources::contactSheet()
{
    // With the table's 39 rows and 5 columns, rows = (39 + 4) / 5 = 8, so the sheet is 5 * 250 * 2
    // = 2500 by 8 * 120 * 2 = 1920 pixels.
    const int scale = 2;
    const int columns = 5;
    const int cellWidth = 250;
    const int cellHeight = 120;
    const int count = int(std::size(pictures));
    const int rows = (count + columns - 1) / columns;

    QImage sheet(columns * cellWidth * scale, rows * cellHeight * scale,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#2f3944"));
    QPainter painter(&sheet);
    // All layout below is in points. The factor of 2 means a 32-point icon is drawn from its
    // 64-pixel source one to one.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const Picture &picture = pictures[i];
        // Cells fill row by row: picture 7 lands in column 2 of row 1.
        const QRect cell((i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth,
                         cellHeight);
        // Leaves 4 points on each side and 22 at the bottom for the caption: a 242 by 94 swatch
        // inside a 250 by 120 cell.
        const QRect swatch = cell.adjusted(4, 4, -4, -22);
        painter.fillRect(swatch, QColor(picture.background));
        const QImage image(resourcePath(picture.name));
        QVERIFY2(!image.isNull(), picture.name);
        // Tall pictures are shrunk to fit; wide strips show their middle part.
        const QSize room = swatch.size() - QSize(8, 8);
        QSize fitted = picture.shown;
        // Room is 234 by 86 points. compassImage.png, shown at 170 by 170, is taller than that, so
        // it becomes 86 by 86, and its whole 400-pixel image is drawn into that.
        if (fitted.height() > room.height())
            fitted.scale(fitted.width(), room.height(), Qt::KeepAspectRatio);
        // Width is cut, not scaled. down.png, shown at 380 by 10, is bounded to 234 by 10.
        const QSize shown = fitted.boundedTo(room);
        const double pixelsPerPoint = double(image.width()) / fitted.width();
        // Scales the kept area back to source pixels. For down.png, 760 / 380 = 2 gives the middle
        // 468 by 20 pixels of the strip.
        QRect source(QPoint(), shown * pixelsPerPoint);
        source.moveCenter(image.rect().center());
        QRect target(QPoint(), shown);
        target.moveCenter(swatch.center());
        painter.drawImage(target, image, source);
        painter.setPen(Qt::white);
        // The caption gives the real pixel size read from the file, so a mismatch with the table
        // is visible on the sheet.
        painter.drawText(cell.adjusted(4, cellHeight - 22, -4, -2),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  %2x%3")
                             .arg(QLatin1String(picture.name))
                             .arg(image.width())
                             .arg(image.height()));
    }
    painter.end();

    // Written beside the test executable, and its path is logged. The test fails only if the file
    // cannot be written.
    const QString path
        = QCoreApplication::applicationDirPath() + QStringLiteral("/icons-contact-sheet.png");
    QVERIFY(sheet.save(path));
    qDebug().noquote() << "contact sheet:" << path;
}

// Runs under a QGuiApplication, which the QPixmap and QPainter calls need.
ZEMKO_TEST_MAIN_WITH(QGuiApplication, TestResources, (void)0)
#include "tst_resources.moc"
