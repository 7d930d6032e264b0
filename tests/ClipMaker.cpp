/*
 * Generates test video clips by running the ffmpeg program, and reads back the frame number
 * stamped into one kind of them. runFfmpeg is the one place that starts ffmpeg. makeQuadrantClip
 * writes raw I420 frames to a side file and has them encoded, while makeTestClip and
 * makeStampedClip let ffmpeg's lavfi sources generate both picture and tone. stampedFrameNumber
 * decodes the bars that makeStampedClip draws, and both use kStampBits and kStampBarWidth, so
 * those constants serve writer and reader alike.
 */
#include "ClipMaker.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QProcess>

namespace zemko {

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // -y overwrites an existing output instead of stopping at ffmpeg's prompt, and the merged
    // channels let readAll return both output and error text for the warning.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                              QStringLiteral("error"), QStringLiteral("-y")}
                     + arguments);
    // Fails when the process is still running after two minutes or never started, when it crashed,
    // or when it exits with a non-zero code.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg failed:" << arguments.join(QLatin1Char(' '))
                             << QString::fromLocal8Bit(ffmpeg.readAll());
        return false;
    }
    return true;
}

bool makeQuadrantClip(const QString &path, const QSize &size, const std::array<Yuv, 4> &quadrants,
                      bool fullRange, const QString &format, int frames, int fps,
                      const QString &colourSpace)
{
    const int width = size.width();
    const int height = size.height();
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    // One I420 frame is a full Y plane followed by quarter-size U and V planes: for 64x48 that is
    // 3072 + 768 + 768 = 4608 bytes, with U starting at 3072 and V at 3840.
    QByteArray frame(width * height + 2 * chromaWidth * chromaHeight, '\0');
    char *y = frame.data();
    char *u = y + width * height;
    char *v = u + chromaWidth * chromaHeight;
    // Maps a position to an index: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. For x =
    // 40, row = 10 in 64x48, 20 < 48 and 80 >= 64 give 1. Each plane calls it with its own size,
    // so chroma splits at the same picture point as luma.
    const auto quadrant = [](int x, int row, int w, int h) {
        return (row * 2 >= h ? 2 : 0) + (x * 2 >= w ? 1 : 0);
    };
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            y[row * width + x] = char(quadrants[size_t(quadrant(x, row, width, height))].y);
    for (int row = 0; row < chromaHeight; ++row) {
        for (int x = 0; x < chromaWidth; ++x) {
            const Yuv &colour = quadrants[size_t(quadrant(x, row, chromaWidth, chromaHeight))];
            u[row * chromaWidth + x] = char(colour.u);
            v[row * chromaWidth + x] = char(colour.v);
        }
    }
    // ffmpeg reads the frames from a file named by appending .yuv to the output path, and that
    // file is removed whether or not encoding succeeded.
    const QString rawPath = path + QStringLiteral(".yuv");
    QFile raw(rawPath);
    if (!raw.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < frames; ++i)
        raw.write(frame);
    raw.close();

    // Using the same pixel format for input and output avoids a conversion, and -qp 0 makes
    // libx264 lossless, so the decoded samples equal the ones written here.
    const QString pixelFormat = fullRange ? QStringLiteral("yuvj420p") : QStringLiteral("yuv420p");
    QStringList arguments {
        QStringLiteral("-f"),       QStringLiteral("rawvideo"),
        QStringLiteral("-pix_fmt"), pixelFormat,
        QStringLiteral("-s"),       QStringLiteral("%1x%2").arg(width).arg(height),
        QStringLiteral("-r"),       QString::number(fps),
        QStringLiteral("-i"),       rawPath,
        QStringLiteral("-c:v"),     QStringLiteral("libx264"),
        QStringLiteral("-qp"),      QStringLiteral("0"),
        QStringLiteral("-pix_fmt"), pixelFormat};
    if (!colourSpace.isEmpty())
        arguments << QStringLiteral("-colorspace") << colourSpace;
    arguments << QStringLiteral("-f") << format << path;
    const bool made = runFfmpeg(arguments);
    QFile::remove(rawPath);
    return made;
}

bool makeTestClip(const QString &path, const QSize &size, double seconds, const QString &format)
{
    // Both lavfi sources get the same duration, and -shortest ends the file with the shorter
    // stream; the picture always runs at 30 frames per second.
    const QString duration = QString::number(seconds);
    return runFfmpeg({QStringLiteral("-f"),
                      QStringLiteral("lavfi"),
                      QStringLiteral("-i"),
                      QStringLiteral("testsrc=size=%1x%2:rate=30:duration=%3")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(duration),
                      QStringLiteral("-f"),
                      QStringLiteral("lavfi"),
                      QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:duration=%1").arg(duration),
                      QStringLiteral("-c:v"),
                      QStringLiteral("libx264"),
                      QStringLiteral("-preset"),
                      QStringLiteral("ultrafast"),
                      QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"),
                      QStringLiteral("-c:a"),
                      QStringLiteral("aac"),
                      QStringLiteral("-shortest"),
                      QStringLiteral("-f"),
                      format,
                      path});
}

bool makeStampedClip(const QString &path, const QSize &size, double seconds, int fps)
{
    const QString bar = QString::number(kStampBarWidth);
    // geq sets every luma sample. In the top 16 rows, bar k is 16 + 219 * (bit k of the frame
    // index N), so 16 when the bit is clear and 235 when it is set; everywhere else it is 128,
    // with neutral chroma. Frame 5 shows bars 0 and 2 at 235. The escaped commas keep the
    // expression intact. All 16 bars need a width of at least 256 pixels.
    const QString stamp
        = QStringLiteral("color=c=black:s=%1x%2:r=%3:d=%4,format=yuv420p,"
                         "geq=lum='if(lt(Y\\,%5)*lt(X\\,%5*%6)\\,"
                         "16+219*mod(floor(N/pow(2\\,floor(X/%5)))\\,2)\\,128)':cb=128:cr=128")
              .arg(size.width())
              .arg(size.height())
              .arg(fps)
              .arg(seconds)
              .arg(bar)
              .arg(kStampBits);
    // With a tone, as a front camera records: channel 0 then keeps time by
    // its sound.
    return runFfmpeg(
        {QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        stamp,
         QStringLiteral("-f"),        QStringLiteral("lavfi"),
         QStringLiteral("-i"),        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
         QStringLiteral("-c:v"),      QStringLiteral("libx264"),
         QStringLiteral("-preset"),   QStringLiteral("ultrafast"),
         QStringLiteral("-qp"),       QStringLiteral("0"),
         QStringLiteral("-g"),        QString::number(fps),
         QStringLiteral("-pix_fmt"),  QStringLiteral("yuv420p"),
         QStringLiteral("-c:a"),      QStringLiteral("aac"),
         QStringLiteral("-shortest"), path});
}

int stampedFrameNumber(const uchar *luma, int stride)
{
    // Samples the middle of each bar, at row 8 and column bit * 16 + 8, and 128 separates 16 from
    // 235. For frame 5 the samples at x = 8 and x = 40 read 235, which gives 1 | 4 = 5.
    const int row = kStampBarWidth / 2;
    int number = 0;
    for (int bit = 0; bit < kStampBits; ++bit) {
        if (luma[row * stride + bit * kStampBarWidth + kStampBarWidth / 2] > 128)
            number |= 1 << bit;
    }
    return number;
}

} // namespace zemko
