// Times the timeline strip for a one-hour record (3 600 seconds): building
// its series, drawing the curves after a new record or size, and the repaint
// for one position report (two line columns, the curves from their pixmap).
// Usage: bench_timeline [repetitions]; under Xvfb or QT_QPA_PLATFORM=offscreen.
#include "Measure.h"
#include "OneHourRecord.h"
#include "TimelineStrip.h"

#include <QApplication>

#include <algorithm>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    VideoMessage record = oneHourRecord();
    // A knock every ten minutes and a tunnel of two minutes, as drives have.
    for (int s = 300; s < oneHourFixCount; s += 600)
        record.gsensorItems[QString::number(s)] = QStringList {"1.4", "0.9", "1"};
    for (int s = 1800; s < 1920; ++s)
        record.gpsItems.remove(QString::number(s));
    const qint64 duration = oneHourFixCount * 1000LL;

    QTextStream out(stdout);
    out << "one-hour record, strip 460 x 28, " << repetitions << " runs each\n";
    TimelineSeries series;
    measure(out, "series from the record", repetitions,
            [&] { series = TimelineSeries::fromRecord(record, duration, 0, 1.5); });

    TimelineStrip strip;
    strip.resize(460, 28);
    strip.show();
    QApplication::processEvents();
    measure(out, "curves drawn (new record)", repetitions, [&] {
        strip.setSeries(series);
        strip.repaint();
    });
    qint64 position = 0;
    measure(out, "position report repaint", repetitions * 50, [&] {
        position = (position + 7919) % duration; // a new pixel every time
        strip.setPosition(position);
        QApplication::processEvents();
    });
    out << series.events.size() << " events\n";
    return 0;
}
