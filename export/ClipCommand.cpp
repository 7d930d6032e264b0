/*
 * Builds ffmpeg argument lists for ClipExporter, always ending with the target so the exporter can
 * replace it with its temporary file. Times go to ffmpeg as seconds with three decimals, after the
 * shared prefix from common().
 */
#include "ClipCommand.h"

namespace {

QString seconds(qint64 ms)
{
    // 12345 ms gives "12.345".
    return QString::number(double(ms) / 1000.0, 'f', 3);
}

// Quiet, never asking, progress as key=value lines on stdout.
QStringList common()
{
    // -y lets ffmpeg overwrite the output file that already exists, and -progress pipe:1 puts the
    // key=value lines on standard output.
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-progress"),
            QStringLiteral("pipe:1"),
            QStringLiteral("-y")};
}

} // namespace

QStringList ClipCommand::streamCopy(const QString &source, qint64 startMs, qint64 endMs,
                                    const QString &target)
{
    QStringList args = common();
    // -ss before -i seeks the input, and -t is the length: 10000 to 25500 ms gives "-t 15.500".
    // "0:a?" maps audio only where present, and make_zero shifts the copied timestamps to start at
    // zero.
    args << QStringLiteral("-ss") << seconds(startMs) << QStringLiteral("-i") << source
         << QStringLiteral("-t") << seconds(endMs - startMs) << QStringLiteral("-map")
         << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("0:a?")
         << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-avoid_negative_ts")
         << QStringLiteral("make_zero") << QStringLiteral("-movflags")
         << QStringLiteral("+faststart") << QStringLiteral("-f") << QStringLiteral("mp4") << target;
    return args;
}

QStringList ClipCommand::sideBySide(const QStringList &sources, qint64 startMs, qint64 endMs,
                                    int height, const QString &target)
{
    QStringList args = common();
    for (const QString &source : sources)
        args << QStringLiteral("-ss") << seconds(startMs) << QStringLiteral("-t")
             << seconds(endMs - startMs) << QStringLiteral("-i") << source;
    QString filter;
    // Each input is scaled to one height with an even width (-2) and square pixels, which hstack
    // and yuv420p need. Two sources at 720 give
    // "[0:v]scale=-2:720,setsar=1[v0];[1:v]...[v1];[v0][v1]hstack=inputs=2[out]", and one source
    // passes through null.
    for (int i = 0; i < sources.size(); ++i)
        filter += QStringLiteral("[%1:v]scale=-2:%2,setsar=1[v%1];").arg(i).arg(height);
    for (int i = 0; i < sources.size(); ++i)
        filter += QStringLiteral("[v%1]").arg(i);
    if (sources.size() > 1)
        filter += QStringLiteral("hstack=inputs=%1[out]").arg(sources.size());
    else
        filter += QStringLiteral("null[out]");
    args << QStringLiteral("-filter_complex") << filter << QStringLiteral("-map")
         << QStringLiteral("[out]") << QStringLiteral("-map") << QStringLiteral("0:a?")
         << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
         << QStringLiteral("veryfast") << QStringLiteral("-crf") << QStringLiteral("23")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-c:a")
         << QStringLiteral("aac") << QStringLiteral("-movflags") << QStringLiteral("+faststart")
         << QStringLiteral("-f") << QStringLiteral("mp4") << target;
    return args;
}
