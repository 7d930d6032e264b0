#include "ClipMaker.h"
#include "DbModel.h"
#include "GPSModel.h"
#include "RecordingTime.h"
#include "RecordingTimeReader.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

Q_DECLARE_METATYPE(GPSModel)

namespace {

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime).toUTC();
}

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

GPSModel fix(const QString &y, const QString &mo, const QString &d, const QString &h,
             const QString &mi, const QString &s)
{
    GPSModel f;
    f.year = y;
    f.month = mo;
    f.day = d;
    f.hour = h;
    f.minute = mi;
    f.second = s;
    f.status = true;
    return f;
}

QString path(const QString &name)
{
    return QDir(zemko::testRoot()).filePath(name);
}

bool makeClip(const QString &file, const QStringList &metadata)
{
    return zemko::runFfmpeg(QStringList {"-f", "lavfi", "-i",
                                         "testsrc=size=160x120:rate=10:duration=1", "-c:v",
                                         "libx264", "-preset", "ultrafast", "-fflags", "+bitexact"}
                            + metadata + QStringList {file});
}

} // namespace

class TestRecordingTime : public QObject
{
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void creationTag_data();
    void creationTag();
    void gpsFix_data();
    void gpsFix();
    void storedForm_data();
    void storedForm();
    void readerOrder();
};

void TestRecordingTime::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime t = local(2024, 3, 15, 17, 15, 30);
    QTest::addRow("year_monthday_time") << "2024_0315_171530_0001F.MP4" << t;
    QTest::addRow("date_time") << "20240315_171530_0001F.MP4" << t;
    QTest::addRow("digits only") << "20240315171530F.mp4" << t;
    QTest::addRow("digits then sequence") << "20240315171530_000123_R.ts" << t;
    QTest::addRow("dashes") << "2024-03-15-17-15-30-F.mov" << t;
    QTest::addRow("prefix letters") << "NO20240315-171530-000123F.MP4" << t;
    QTest::addRow("two-digit year") << "240315_171530_F.MP4" << t;
    QTest::addRow("folders are not the name")
        << "/cards/20230101_000000/FILE0001.MOV" << QDateTime();
    QTest::addRow("stamp after a rejected number") << "1234_20240315_171530_F.mp4" << t;
    QTest::addRow("no stamp") << "FILE0001.MOV" << QDateTime();
    QTest::addRow("empty") << "" << QDateTime();
    QTest::addRow("month 13") << "20241315_171530_F.mp4" << QDateTime();
    QTest::addRow("30 February") << "20240230_171530_F.mp4" << QDateTime();
    QTest::addRow("hour 25") << "20240315_251530_F.mp4" << QDateTime();
    QTest::addRow("second 61") << "20240315_171561_F.mp4" << QDateTime();
    QTest::addRow("clock unset, 1970") << "19700101_000000_F.mp4" << QDateTime();
    QTest::addRow("all nines") << "99999999999999999999.mp4" << QDateTime();
    QTest::addRow("too short") << "2024031517153.mp4" << QDateTime();
    QTest::addRow("Arabic-Indic digits") << QString::fromUtf8("٢٠٢٤٠٣١٥١٧١٥٣٠.mp4") << QDateTime();
    QTest::addRow("long hostile name")
        << QString(5000, QLatin1Char('9')) + "_" + QString(5000, QLatin1Char('_')) << QDateTime();
    QTest::addRow("quote and percent") << "x'%1\"20240315_171530;DROP.mp4" << t;
}

void TestRecordingTime::fileName()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, expected);
    QCOMPARE(RecordingTime::fromFileName(name), expected);
}

void TestRecordingTime::creationTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QDateTime>("expected");
    QTest::addRow("microseconds") << "2024-03-15T17:15:30.000000Z" << utc(2024, 3, 15, 17, 15, 30);
    QTest::addRow("milliseconds kept")
        << "2024-03-15T17:15:30.250000Z" << utc(2024, 3, 15, 17, 15, 30, 250);
    QTest::addRow("no fraction") << "2024-03-15T17:15:30Z" << utc(2024, 3, 15, 17, 15, 30);
    QTest::addRow("space separator") << "2024-03-15 17:15:30" << utc(2024, 3, 15, 17, 15, 30);
    QTest::addRow("zero stamp 1904") << "1904-01-01T00:00:00.000000Z" << QDateTime();
    QTest::addRow("zero stamp 1970") << "1970-01-01T00:00:00.000000Z" << QDateTime();
    QTest::addRow("empty") << "" << QDateTime();
    QTest::addRow("not a date") << "yesterday" << QDateTime();
    QTest::addRow("month 13") << "2024-13-15T17:15:30Z" << QDateTime();
    QTest::addRow("trailing rubbish") << "2024-03-15T17:15:30Zjunk" << QDateTime();
}

void TestRecordingTime::creationTag()
{
    QFETCH(QString, tag);
    QFETCH(QDateTime, expected);
    QCOMPARE(RecordingTime::fromCreationTag(tag), expected);
}

void TestRecordingTime::gpsFix_data()
{
    QTest::addColumn<GPSModel>("gps");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime t = utc(2024, 3, 15, 9, 5, 7);
    QTest::addRow("whole date") << fix("2024", "3", "15", "9", "5", "7") << t;
    QTest::addRow("years since 2000") << fix("24", "3", "15", "9", "5", "7") << t;
    QTest::addRow("years since 1900") << fix("124", "3", "15", "9", "5", "7") << t;
    QTest::addRow("no day") << fix("2024", "3", "", "9", "5", "7") << QDateTime();
    QTest::addRow("not numbers") << fix("2024", "x", "15", "9", "5", "7") << QDateTime();
    QTest::addRow("day 32") << fix("2024", "3", "32", "9", "5", "7") << QDateTime();
    QTest::addRow("minute 60") << fix("2024", "3", "15", "9", "60", "7") << QDateTime();
    QTest::addRow("year 0 unset receiver") << fix("0", "0", "0", "0", "0", "0") << QDateTime();
}

void TestRecordingTime::gpsFix()
{
    QFETCH(GPSModel, gps);
    QFETCH(QDateTime, expected);
    QCOMPARE(RecordingTime::fromGpsFix(gps), expected);
}

void TestRecordingTime::storedForm_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("source");
    QTest::addRow("stored by this version")
        << R"({"is3DVideo":false,"width":"0","height":"0","recordedAt":"2024-03-15T16:15:30.000Z","recordedFrom":"container"})"
        << utc(2024, 3, 15, 16, 15, 30) << int(RecordingTime::Container);
    QTest::addRow("earlier version") << R"({"is3DVideo":true,"width":"0","height":"0"})"
                                     << QDateTime() << int(RecordingTime::Unknown);
    QTest::addRow("number instead of text")
        << R"({"recordedAt":1710519330000,"recordedFrom":"name"})" << QDateTime()
        << int(RecordingTime::Unknown);
    QTest::addRow("unknown source")
        << R"({"recordedAt":"2024-03-15T16:15:30.000Z","recordedFrom":"guess"})" << QDateTime()
        << int(RecordingTime::Unknown);
    QTest::addRow("local time without zone")
        << R"({"recordedAt":"2024-03-15T16:15:30.000","recordedFrom":"name"})" << QDateTime()
        << int(RecordingTime::Unknown);
}

void TestRecordingTime::storedForm()
{
    QFETCH(QString, message);
    QFETCH(QDateTime, start);
    QFETCH(int, source);
    DbModel row;
    row.setFromJsonMessage(message);
    QCOMPARE(row.recording.start(), start);
    QCOMPARE(int(row.recording.source()), source);
    if (!start.isValid())
        return;
    // Written back as read.
    DbModel again;
    again.setFromJsonMessage(row.toRow().value("jsonMessage"));
    QCOMPARE(again.recording.start(), start);
    QCOMPARE(again.recording.source(), row.recording.source());
}

void TestRecordingTime::readerOrder()
{
    // The name wins over the container's stamp.
    const QString named = path("20240315_171530_F.mp4");
    QVERIFY(makeClip(named, {"-metadata", "creation_time=2020-01-02T03:04:05Z"}));
    RecordingTime time = RecordingTimeReader::read(named);
    QCOMPARE(time.source(), RecordingTime::FileName);
    QCOMPARE(time.start(), local(2024, 3, 15, 17, 15, 30));

    const QString stamped = path("FILE0001.MP4");
    QVERIFY(makeClip(stamped, {"-metadata", "creation_time=2020-01-02T03:04:05Z"}));
    time = RecordingTimeReader::read(stamped);
    QCOMPARE(time.source(), RecordingTime::Container);
    QCOMPARE(time.start(), utc(2020, 1, 2, 3, 4, 5));

    // No name, no stamp, no track: the modification time.
    const QString plain = path("FILE0002.MP4");
    QVERIFY(makeClip(plain, {}));
    const QDateTime modified = utc(2021, 6, 7, 8, 9, 10);
    QFile file(plain);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    time = RecordingTimeReader::read(plain);
    QCOMPARE(time.source(), RecordingTime::Modified);
    QCOMPARE(time.start(), modified);

    // Not a video at all, and a file that is gone.
    const QString text = path("notes.mp4");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a video");
    notes.close();
    QCOMPARE(RecordingTimeReader::read(text).source(), RecordingTime::Modified);
    QVERIFY(!RecordingTimeReader::read(path("gone.mp4")).isValid());
}

ZEMKO_TEST_GUILESS_MAIN(TestRecordingTime)
#include "tst_recordingtime.moc"
