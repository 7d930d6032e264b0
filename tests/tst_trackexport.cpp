/*
 * Tests the track export path. TrackExtractor turns a VideoMessage into dated TrackPoints and
 * events, GSensorEvents finds knocks and steps between them, GpxWriter, KmlWriter and CsvWriter
 * render a track, and TrackExporter::save writes it. makeRecord and drive build records from FixIn
 * rows, and run starts external programs so that xmllint, gpsbabel and python3 can read the
 * written files back. failedSaveLeavesNoFile forces saves to fail with a read-only folder and a
 * file-size limit. probeFormat runs the probe tool on generated clips and checks its output,
 * messages and exit codes.
 */
#include "CsvWriter.h"
#include "GSensorEvents.h"
#include "GpsFixtures.h"
#include "GpxWriter.h"
#include "KmlWriter.h"
#include "TestEnvironment.h"
#include "TrackExporter.h"
#include "TrackExtractor.h"
#include "VideoMessage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

// One fix as a test states it. key is the record's second and h m s is the fix's clock. The g
// values default to plain gravity, and valid becomes the fix status.
struct FixIn
{
    int key;
    double lat, lon, knots, course;
    int h, m, s;
    double gx = 0, gy = 0, gz = 1;
    bool valid = true;
};

VideoMessage makeRecord(const QString &fileName, const QVector<FixIn> &fixes,
                        const QString &year = QStringLiteral("2024"),
                        const QString &month = QStringLiteral("1"), const QString &day = QString())
{
    VideoMessage record;
    record.fileName = fileName;
    record.path = QStringLiteral("/card/") + fileName;
    int last = 0;
    for (const FixIn &in : fixes) {
        GPSModel fix;
        fix.status = in.valid;
        fix.latitude = QString::number(in.lat, 'f', 6);
        fix.longitude = QString::number(in.lon, 'f', 6);
        // The speed is written with three decimals. The export checks below read it back as
        // speedKnots.
        fix.speed = QString::number(in.knots, 'f', 3);
        fix.angle = float(in.course);
        fix.hour = QString::number(in.h);
        fix.minute = QString::number(in.m);
        fix.second = QString::number(in.s);
        fix.year = year;
        fix.month = month;
        fix.day = day;
        const QString key = QString::number(in.key);
        record.gpsItems.insert(key, fix);
        // Every fix gets a G sample under the same key.
        record.gsensorItems.insert(
            key, {QString::number(in.gx), QString::number(in.gy), QString::number(in.gz)});
        last = std::max(last, in.key);
    }
    // The duration text is the highest key plus one, for example 12 for keys 0 to 11.
    record.duration = QString::number(last + 1);
    return record;
}

// n fixes one second apart from 23:59:58 on, moving north-east, with a knock
// of 2.2 g at second 4.
QVector<FixIn> drive(int n, int firstKey = 0)
{
    QVector<FixIn> fixes;
    for (int i = 0; i < n; ++i) {
        // t counts seconds of the day. i = 0 gives 86390, which is 23:59:50, and i = 10 gives
        // 86400, which the modulo turns into 00:00:00, so drive(12) ends at 00:00:01.
        const int t = 23 * 3600 + 59 * 60 + 50 + i;
        // Each fix moves 0.0001 north and 0.0002 further negative in longitude, and gains 0.5
        // knots from 10. The course stays 90.5.
        FixIn f {firstKey + i, 22.5 + i * 0.0001, -113.9 - i * 0.0002, 10 + i * 0.5,
                 90.5,         t / 3600 % 24,     t / 60 % 60,         t % 60};
        if (i == 4)
            f.gx = 2.2;
        fixes.append(f);
    }
    return fixes;
}

QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr,
               QByteArray *err = nullptr, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    // If the program fails to start within 10 s, that text becomes the output and exitCode is left
    // as it was.
    if (!p.waitForStarted(10000))
        return QByteArray("not started: ") + program.toUtf8();
    p.write(input);
    // Closing stdin lets a program that reads its input there, such as python3 with "-", reach the
    // end.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (err)
        *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

// gpsbabel's reading of a file: its unicsv rows split into fields.
QList<QList<QByteArray>> babel(const QString &format, const QString &path)
{
    int code = -1;
    // -t keeps tracks, and unicsv output goes to stdout ("-"). Any nonzero exit yields no rows,
    // which callers see as isEmpty.
    const QByteArray out = run(
        QStringLiteral("gpsbabel"),
        {QStringLiteral("-t"), QStringLiteral("-i"), format, QStringLiteral("-f"), path,
         QStringLiteral("-o"), QStringLiteral("unicsv"), QStringLiteral("-F"), QStringLiteral("-")},
        &code);
    QList<QList<QByteArray>> rows;
    if (code != 0)
        return rows;
    for (const QByteArray &line : out.trimmed().split('\n'))
        rows.append(line.trimmed().split(','));
    return rows;
}

QString field(const QList<QByteArray> &header, const QList<QByteArray> &row, const char *name)
{
    const int i = header.indexOf(name);
    // An absent column or a short row gives an empty field. Quotes around text values are removed.
    return i < 0 || i >= row.size() ? QString() : QString::fromUtf8(row.at(i)).remove('"');
}

} // namespace

// This is needed so QVector<FixIn> can serve as a QTest data column.
Q_DECLARE_METATYPE(FixIn)

class TestTrackExport : public QObject
{
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void pointsSkipUnusableFixes();
    void events_data();
    void events();
    void jumps_data();
    void jumps();
    void toolsReadExports_data();
    void toolsReadExports();
    void failedSaveLeavesNoFile();
    void probeFormat();
};

void TestTrackExport::dates_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("first"); // time of the first fix, empty: none
    QTest::addColumn<QString>("last");

    const QString y4 = QStringLiteral("2024"), m1 = QStringLiteral("1");
    // drive(12) starts at 23:59:50 and crosses midnight, so the last point lands on the next day.
    QTest::addRow("day from the file name")
        << "20240101_235950_F.MP4" << y4 << m1 << QString() << "2024-01-01T23:59:50Z"
        << "2024-01-02T00:00:01Z";
    // The two-digit year 24 becomes 2024.
    QTest::addRow("two-digit year is 20xx") << "2024_0101_235950.MP4"
                                            << "24" << m1 << QString() << "2024-01-01T23:59:50Z"
                                            << "2024-01-02T00:00:01Z";
    // The fix's day 3 replaces the 09 from the file name, and the last point keeps that same date.
    QTest::addRow("day of the fix wins") << "20240109_235950_F.MP4" << y4 << m1 << "3"
                                         << "2024-01-03T23:59:50Z"
                                         << "2024-01-03T00:00:01Z";
    // The file name says February while the fixes say January, so no time is set.
    QTest::addRow("file name of another month")
        << "20240201_235950.MP4" << y4 << m1 << QString() << QString() << QString();
    QTest::addRow("no date anywhere")
        << "REC0001.MP4" << y4 << m1 << QString() << QString() << QString();
    // With year and month 0 in the fixes, the date comes from the 2024-03-05 in the file name.
    QTest::addRow("fix without a date") << "2024-03-05 drive.mp4"
                                        << "0"
                                        << "0" << QString() << "2024-03-05T23:59:50Z"
                                        << "2024-03-06T00:00:01Z";
}

void TestTrackExport::dates()
{
    QFETCH(QString, fileName);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const VideoMessage record = makeRecord(fileName, drive(12), year, month, day);
    const ExportTrack track = TrackExtractor::track(record, 1.5);
    QCOMPARE(track.points.size(), 12);
    const auto text = [](const TrackPoint &p) {
        return p.time.isValid() ? p.time.toString(Qt::ISODate) : QString();
    };
    QCOMPARE(text(track.points.first()), first);
    QCOMPARE(text(track.points.last()), last);
    // Whatever the date, clock keeps the fix's own time of day, 00:00:01 for the twelfth fix.
    QCOMPARE(track.points.last().clock, QTime(0, 0, 1));
}

void TestTrackExport::pointsSkipUnusableFixes()
{
    QVector<FixIn> fixes = drive(12);
    // Key 1 is invalid, key 2 sits at 0,0 and key 3 has latitude 95, so all three are dropped.
    fixes[1].valid = false;
    fixes[2].lat = 0;
    fixes[2].lon = 0;
    fixes[3].lat = 95; // beyond the pole
    const VideoMessage record = makeRecord(QStringLiteral("20240101.MP4"), fixes);
    const QVector<TrackPoint> points = TrackExtractor::points(record);
    QVector<int> seconds;
    for (const TrackPoint &p : points)
        seconds << p.second;
    // Numeric order: "10" and "11" come after "9", not after "1".
    QCOMPARE(seconds, (QVector<int> {0, 4, 5, 6, 7, 8, 9, 10, 11}));
    // points.at(1) is key 4: 22.5 + 4 * 0.0001 and -113.9 - 4 * 0.0002, printed with six decimals,
    // and it carries the 2.2 g knock.
    QCOMPARE(points.at(1).latitude, QStringLiteral("22.500400"));
    QCOMPARE(points.at(1).longitude, QStringLiteral("-113.900800"));
    QCOMPARE(points.at(1).gx, 2.2);
}

void TestTrackExport::events_data()
{
    QTest::addColumn<QStringList>("samples"); // "x y z" per second
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QString>("expected"); // "second:peak" list
    QTest::addColumn<double>("peak"); // the record's largest magnitude

    QTest::addRow("gravity alone is no event")
        << QStringList {"0 0 1", "0.1 -0.2 0.98", "0 0 1"} << 1.5 << "" << 1.01;
    // sqrt(1.44 + 0.81 + 1) = sqrt(3.25), about 1.80, which is above 1.5.
    QTest::addRow("one knock") << QStringList {"0 0 1", "1.2 0.9 1", "0 0 1"} << 1.5 << "1:1.80"
                               << 1.80;
    // Seconds 1 and 2 (1.56 and 2.24) form one event at second 1 with peak sqrt(5), about 2.24.
    // Second 4 is its own event of 1.60, because a negative axis counts by size.
    QTest::addRow("a run is one event at its start, with its peak")
        << QStringList {"0 0 1", "0 1.2 1", "0 2 1", "0 0 1", "0 0 -1.6"} << 1.5 << "1:2.24 4:1.60"
        << 2.24;
    QTest::addRow("the threshold is a setting")
        << QStringList {"0 0 1", "0 1.2 1", "0 0 1"} << 1.6 << "" << 1.56;
    QTest::addRow("broken samples are skipped")
        << QStringList {"x y z", "nan 0 0", "1 1", "0 0 3"} << 1.5 << "3:3.00" << 3.0;
    // With no samples, the peak is -1.
    QTest::addRow("no samples") << QStringList {} << 1.5 << "" << -1.0;
}

void TestTrackExport::events()
{
    QFETCH(QStringList, samples);
    QFETCH(double, threshold);
    QFETCH(QString, expected);
    VideoMessage record;
    for (int i = 0; i < samples.size(); ++i)
        record.gsensorItems.insert(QString::number(i), samples.at(i).split(' '));
    QStringList found;
    for (const TrackEvent &e : GSensorEvents::find(record, threshold))
        found << QStringLiteral("%1:%2").arg(e.second).arg(e.magnitude, 0, 'f', 2);
    QCOMPARE(found.join(' '), expected);
    // The playlist's mark reads the peak alone.
    QFETCH(double, peak);
    QCOMPARE(std::round(GSensorEvents::peak(record) * 100) / 100, peak);
}

void TestTrackExport::jumps_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    // Events at 2, 20 and 50 s; a jump plays from 3 s before the event.
    QTest::addRow("next from the start") << 0.0 << true << 20; // 2 s starts at 0
    QTest::addRow("next from before the first") << -1.0 << true << 2;
    QTest::addRow("next after landing on one") << 17.0 << true << 50;
    QTest::addRow("none after the last") << 47.0 << true << -1;
    QTest::addRow("previous after landing on one") << 47.0 << false << 20;
    // 18 is one second past event 20's jump point at 17, so previous goes back to 2 instead of
    // replaying 20.
    QTest::addRow("previous just after a jump steps back") << 18.0 << false << 2;
    // Nothing starts before 0.5 except the current event, so the answer is -1.
    QTest::addRow("previous from the start") << 0.5 << false << -1;
}

void TestTrackExport::jumps()
{
    QFETCH(double, position);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    const QVector<TrackEvent> events {{0, 2, 2}, {0, 20, 2}, {0, 50, 2}};
    QCOMPARE(GSensorEvents::nextEventSecond(events, position, forward), expected);
}

void TestTrackExport::toolsReadExports_data()
{
    QTest::addColumn<QVector<FixIn>>("fixes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("segments");

    QTest::addRow("a drive over midnight") << drive(12) << "20240101_235950_F.MP4" << 1;
    QTest::addRow("one fix") << drive(1) << "20240101_235950_F.MP4" << 1;
    // Keys 0 to 5 and then 20 to 23: the jump in keys makes two track segments.
    QVector<FixIn> gaps = drive(6) + drive(4, 20);
    QTest::addRow("a gap splits the track") << gaps << "20240101_235950_F.MP4" << 2;
    // REC0007 gives no date, so the points have no time and only the clock is set.
    QTest::addRow("no date") << drive(5) << "REC0007.MP4" << 1;
    // The space, <, > and & in the name must come out escaped for xmllint to accept the GPX and
    // KML.
    QTest::addRow("a name to escape") << drive(3) << "20240101 <a&b>.MP4" << 1;
}

void TestTrackExport::toolsReadExports()
{
    QFETCH(QVector<FixIn>, fixes);
    QFETCH(QString, fileName);
    QFETCH(int, segments);
    const ExportTrack track = TrackExtractor::track(makeRecord(fileName, fixes), 1.5);
    const QVector<TrackPoint> &points = track.points;
    QCOMPARE(points.size(), fixes.size());
    QTemporaryDir dir;
    QString error;
    const QString gpx = dir.filePath(QStringLiteral("t.gpx"));
    const QString kml = dir.filePath(QStringLiteral("t.kml"));
    const QString csv = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(TrackExporter::save(gpx, GpxWriter::write(track), &error));
    QVERIFY(TrackExporter::save(kml, KmlWriter::write(track), &error));
    QVERIFY(TrackExporter::save(csv, CsvWriter::write(track), &error));

    int code = -1;
    QByteArray err;
    // --noout only parses, so exit 0 means both files are well-formed XML.
    run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), gpx, kml}, &code, &err);
    QVERIFY2(code == 0, err.constData());
    QCOMPARE(GpxWriter::write(track).count("<trkseg>"), segments);

    // GPX: every point with its time and speed, as gpsbabel reads them.
    const auto rows = babel(QStringLiteral("gpx"), gpx);
    QVERIFY(!rows.isEmpty());
    const auto header = rows.first();
    // Whether the points carry dates decides which columns hold times, in every check below.
    const bool timed = points.first().time.isValid();
    int trackRows = 0;
    for (int r = 1; r < rows.size(); ++r) {
        if (!field(header, rows.at(r), "Name").isEmpty())
            continue; // an event waypoint
        QVERIFY(trackRows < points.size());
        const TrackPoint &p = points.at(trackRows++);
        QCOMPARE(field(header, rows.at(r), "Latitude"), p.latitude);
        QCOMPARE(field(header, rows.at(r), "Longitude"), p.longitude);
        // gpsbabel reports speed in m/s: knots * 1852 / 3600, rounded to two decimals. For
        // example, 10 knots gives 514.44 before rounding, so 5.14.
        QCOMPARE(field(header, rows.at(r), "Speed").toDouble(),
                 std::round(p.speedKnots * 1852 / 36) / 100);
        QCOMPARE(field(header, rows.at(r), "Course").toDouble(), p.course);
        const QString when
            = timed ? p.time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QStringLiteral(" ");
        QCOMPARE(field(header, rows.at(r), "Date") + ' ' + field(header, rows.at(r), "Time"), when);
    }
    QCOMPARE(trackRows, points.size());

    // KML: the line string's points, and the timed track's times.
    const auto kmlRows = babel(QStringLiteral("kml"), kml);
    QVERIFY(!kmlRows.isEmpty());
    const auto kmlHeader = kmlRows.first();
    QStringList line, timedLine, times;
    for (int r = 1; r < kmlRows.size(); ++r) {
        const auto &row = kmlRows.at(r);
        if (!field(kmlHeader, row, "Name").isEmpty())
            continue;
        const QString pos
            = field(kmlHeader, row, "Latitude") + ' ' + field(kmlHeader, row, "Longitude");
        // Rows without a date belong to the plain line string and dated rows to the timed track,
        // so an undated export must produce no timed rows at all.
        if (field(kmlHeader, row, "Date").isEmpty()) {
            line << pos;
        } else {
            timedLine << pos;
            times << field(kmlHeader, row, "Date") + ' ' + field(kmlHeader, row, "Time");
        }
    }
    QStringList wantLine, wantTimes;
    for (const TrackPoint &p : points) {
        wantLine << p.latitude + ' ' + p.longitude;
        if (timed)
            wantTimes << p.time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
    QCOMPARE(line, wantLine);
    QCOMPARE(timedLine, timed ? wantLine : QStringList());
    QCOMPARE(times, wantTimes);

    // CSV: Python's csv module reads every row with its eight fields.
    const QByteArray script
        = "import csv,sys\n"
          "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
          "assert rows[0]==['time','latitude','longitude','speed_kmh','course','g_x','g_y','g_z']\n"
          "assert all(len(r)==8 for r in rows)\n"
          "for r in rows[1:]: print(r[0],r[1],r[2],'%.3f'%float(r[3]),float(r[5]))\n";
    const QByteArray out
        = run(QStringLiteral("python3"), {QStringLiteral("-"), csv}, &code, &err, script);
    QVERIFY2(code == 0, err.constData());
    QStringList expected;
    for (const TrackPoint &p : points)
        expected << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(timed ? p.time.toString(Qt::ISODate)
                                   : p.clock.toString(QStringLiteral("HH:mm:ss")),
                             p.latitude, p.longitude, QString::number(p.speedKnots * 1.852, 'f', 3),
                             QString::number(p.gx, 'f', 1));
    QCOMPARE(QString::fromUtf8(out).trimmed().split('\n'), expected);
}

void TestTrackExport::failedSaveLeavesNoFile()
{
    QTemporaryDir dir;
    const ExportTrack track
        = TrackExtractor::track(makeRecord(QStringLiteral("20240101.MP4"), drive(3600)), 1.5);
    const QByteArray gpx = GpxWriter::write(track);
    QString error;

    // A read-only folder.
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // If the folder is still writable despite its permissions, as for root, the read-only check is
    // skipped.
    const bool root = QFileInfo(locked).isWritable();
    if (!root) {
        QVERIFY(!TrackExporter::save(locked + QStringLiteral("/t.gpx"), gpx, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    // Write permission is restored so QTemporaryDir can remove the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A target that cannot hold the document (a full disk, as the write
    // sees it): the earlier file stays as it was, nothing else is left.
    const QString target = dir.filePath(QStringLiteral("t.gpx"));
    // A small earlier file that must survive the failed save.
    QVERIFY(TrackExporter::save(target, "old", &error));
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the test process. With the signal
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved_ok = TrackExporter::save(target, gpx, &error);
    // The old limit is restored at once, before any check can fail and skip it.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(!saved_ok);
    QVERIFY(!error.isEmpty());
    QFile old(target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // Only t.gpx remains, still holding "old", so no temporary or partial file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"t.gpx"});
}

void TestTrackExport::probeFormat()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("20230514_120000_F.MP4"));
    const QString second = dir.filePath(QStringLiteral("20230514_120100_F.MP4"));
    const QString bare = dir.filePath(QStringLiteral("20230514_120200_F.MP4"));
    QString error;
    gpsfixtures::ClipOptions options;
    options.seconds = 4;
    // The GPX for first and second holds 7 points, 4 + 3, matching the third arguments. bare, made
    // with 0, is reported as having no fixes.
    QVERIFY2(gpsfixtures::makeDashcamClip(first, options, 4, &error), qPrintable(error));
    QVERIFY2(gpsfixtures::makeDashcamClip(second, options, 3, &error), qPrintable(error));
    QVERIFY2(gpsfixtures::makeDashcamClip(bare, options, 0, &error), qPrintable(error));
    // The probe program's path comes from a macro, so it is fixed when the test is compiled.
    const QString probe = QStringLiteral(ZEMKO_PROBE_PATH);

    // Two recordings of a drive: one GPX document, a segment each.
    int code = -1;
    QByteArray err;
    QByteArray out = run(probe, {QStringLiteral("--format"), QStringLiteral("gpx"), first, second},
                         &code, &err);
    QVERIFY2(code == 0, err.constData());
    QCOMPARE(out.count("<trkpt "), 7);
    QCOMPARE(out.count("<trkseg>"), 2);
    QVERIFY(out.contains("<time>2023-05-14T12:00:00Z</time>"));
    const QString gpx = dir.filePath(QStringLiteral("drive.gpx"));
    QVERIFY(TrackExporter::save(gpx, out, &error));
    // gpsbabel returns the header plus one row per point.
    QCOMPARE(babel(QStringLiteral("gpx"), gpx).size(), 1 + 7);

    // Both the "--format=kml" form and an upper-case "CSV" are accepted.
    for (const char *format : {"kml", "CSV"}) {
        out = run(probe, {QStringLiteral("--format=") + QLatin1String(format), first}, &code, &err);
        QVERIFY2(code == 0, err.constData());
        QVERIFY(out.contains("22.541668"));
    }

    // A file without fixes is named; with nothing to export nothing is written.
    out = run(probe, {QStringLiteral("--format"), QStringLiteral("csv"), bare, first}, &code, &err);
    // Exit code 1 still comes with the other file's export: a header line plus first's 4 rows.
    QCOMPARE(code, 1);
    QVERIFY(err.contains("120200_F.MP4: no GPS fixes to export"));
    QCOMPARE(out.count('\n'), 1 + 4);
    out = run(probe, {QStringLiteral("--format"), QStringLiteral("csv"), bare}, &code, &err);
    QCOMPARE(code, 1);
    QVERIFY(out.isEmpty());
    QVERIFY(err.contains("nothing written"));
    // Here a path stands where the format value belongs, and the exit code is 2. A missing file
    // with a valid format gives 1 below.
    out = run(probe, {QStringLiteral("--format"), dir.filePath(QStringLiteral("vanished.mp4"))},
              &code, &err);
    QCOMPARE(code, 2);
    run(probe,
        {QStringLiteral("--format"), QStringLiteral("gpx"),
         dir.filePath(QStringLiteral("vanished.mp4"))},
        &code, &err);
    QCOMPARE(code, 1);
    QVERIFY(err.contains("no such file"));
}

ZEMKO_TEST_GUILESS_MAIN(TestTrackExport)
#include "tst_trackexport.moc"
