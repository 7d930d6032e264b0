/*
 * Tests the ways a recording's start time is found: from the file name, from a creation time in an
 * MP4 or MOV movie header, from a creation tag, from a GPS fix and from the JSON stored in a
 * DbModel row. It also tests the order in which RecordingTimeReader tries them. Some clips are
 * encoded with ffmpeg; others are built box by box with the be32, be64, box, largeBox and mvhd
 * helpers and written under the test root. For container files, MovieHeaderTime's fast answer is
 * checked, and RecordingTimeReader's tag must equal what ffprobe prints. An invalid QDateTime
 * stands for no time.
 */
#include "ClipMaker.h"
#include "DbModel.h"
#include "GPSModel.h"
#include "MovieHeaderTime.h"
#include "RecordingTime.h"
#include "RecordingTimeReader.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

Q_DECLARE_METATYPE(GPSModel)
Q_DECLARE_METATYPE(MovieHeaderTime::Result)

namespace {

// File name stamps are wall-clock times in the machine's zone, converted to UTC, so the expected
// values follow the zone the test runs in.
QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime).toUTC();
}

// Container tags, header times and GPS fixes are compared as UTC.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// A fix is built as text fields with its status set, the form GPSModel holds.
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

// Encodes a 1 s, 10 fps, 160x120 test pattern with x264; metadata options go in front of the
// output file name, and the result is what runFfmpeg returns.
bool makeClip(const QString &file, const QStringList &metadata)
{
    return zemko::runFfmpeg(QStringList {"-f", "lavfi", "-i",
                                         "testsrc=size=160x120:rate=10:duration=1", "-c:v",
                                         "libx264", "-preset", "ultrafast", "-fflags", "+bitexact"}
                            + metadata + QStringList {file});
}

// Box sizes and header times are big-endian, as ISO media boxes store them.
QByteArray be32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

QByteArray be64(quint64 value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 8);
}

// The 32-bit size counts the 8-byte size-and-type header plus the payload, e.g. an empty payload
// gives a size of 8.
QByteArray box(const char *type, const QByteArray &payload)
{
    return be32(quint32(8 + payload.size())) + type + payload;
}

// A size of 1 means a 64-bit size follows the type, and that size counts the 16 header bytes.
QByteArray largeBox(const char *type, const QByteArray &payload)
{
    return be32(1) + type + be64(quint64(16 + payload.size())) + payload;
}

// A movie header: version 0 with 32-bit times, version 1 with 64-bit ones.
QByteArray mvhd(int version, qint64 created)
{
    // The payload is a version byte, 3 flag bytes, the creation time, a zero modification time, a
    // timescale of 1000, a zero duration and 80 zero bytes: 100 bytes for version 0 (a 108-byte
    // box) and 112 for version 1 (a 120-byte box).
    QByteArray payload(1, char(version));
    payload += QByteArray(3, '\0');
    payload += version == 1 ? be64(quint64(created)) + be64(0) : be32(quint32(created)) + be32(0);
    payload += be32(1000) + (version == 1 ? be64(0) : be32(0)) + QByteArray(80, '\0');
    return box("mvhd", payload);
}

const QByteArray kFtyp = box("ftyp", QByteArray("isom\0\0\x02\0isomiso2mp41", 20));

// Returns an empty string if the file cannot be fully written; the test then stops at its
// non-empty check.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

// What libavformat itself reports, through its own command-line prober.
QString probedTag(const QString &file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "quiet", "-show_entries", "format_tags=creation_time", "-of",
                 "default=noprint_wrappers=1:nokey=1", file});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

} // namespace

class TestRecordingTime : public QObject
{
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void containerTagAsLibavformat_data();
    void containerTagAsLibavformat();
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
    // Only the last path element is searched; a stamp in a folder name does not count.
    QTest::addRow("folders are not the name")
        << "/cards/20230101_000000/FILE0001.MOV" << QDateTime();
    // A leading number that is not a stamp does not stop the search for a later one.
    QTest::addRow("stamp after a rejected number") << "1234_20240315_171530_F.mp4" << t;
    QTest::addRow("no stamp") << "FILE0001.MOV" << QDateTime();
    QTest::addRow("empty") << "" << QDateTime();
    QTest::addRow("month 13") << "20241315_171530_F.mp4" << QDateTime();
    QTest::addRow("30 February") << "20240230_171530_F.mp4" << QDateTime();
    QTest::addRow("hour 25") << "20240315_251530_F.mp4" << QDateTime();
    QTest::addRow("second 61") << "20240315_171561_F.mp4" << QDateTime();
    // A 1970 stamp is taken to be a camera whose clock was never set, and gives no time.
    QTest::addRow("clock unset, 1970") << "19700101_000000_F.mp4" << QDateTime();
    QTest::addRow("all nines") << "99999999999999999999.mp4" << QDateTime();
    QTest::addRow("too short") << "2024031517153.mp4" << QDateTime();
    // Only ASCII digits count as stamp digits.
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

void TestRecordingTime::containerTagAsLibavformat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<MovieHeaderTime::Result>("fast");
    using R = MovieHeaderTime::Result;
    // An empty path when ffmpeg fails makes the row fail its non-empty check.
    const auto made = [](const QString &name, const QStringList &options) {
        return makeClip(path(name), options) ? path(name) : QString();
    };
    const QStringList stamp {"-metadata", "creation_time=2024-03-15T17:15:30Z"};
    QTest::addRow("mp4, movie box last") << made("stamped.mp4", stamp) << R::Found;
    QTest::addRow("mov") << made("stamped.mov", stamp) << R::Found;
    QTest::addRow("movie box first")
        << made("faststart.mp4", stamp + QStringList {"-movflags", "+faststart"}) << R::Found;
    QTest::addRow("mp4 without a stamp") << made("unstamped.mp4", {}) << R::None;
    // For a transport stream the fast reader answers Unsure, yet the full reader must still match
    // ffprobe.
    QTest::addRow("transport stream")
        << made("stamped.ts", stamp + QStringList {"-f", "mpegts"}) << R::Unsure;

    const qint64 mac2024 = 3793893330; // 2024-03-21T17:15:30Z since 1904
    const QByteArray mdat = box("mdat", QByteArray(64, '\x11'));
    const auto file = [&](const char *name, const QByteArray &bytes) {
        return writeFile(QLatin1String(name), bytes);
    };
    QTest::addRow("version 0") << file("v0.mp4", kFtyp + mdat + box("moov", mvhd(0, mac2024)))
                               << R::Found;
    // A zero creation time gives None.
    QTest::addRow("version 0, zero")
        << file("v0zero.mp4", kFtyp + box("moov", mvhd(0, 0))) << R::None;
    // A value this small is still Found.
    QTest::addRow("version 0, seconds since 1970")
        << file("v0unix.mp4", kFtyp + box("moov", mvhd(0, 1710522930))) << R::Found;
    QTest::addRow("version 1") << file("v1.mp4", kFtyp + box("moov", mvhd(1, mac2024))) << R::Found;
    QTest::addRow("version 1, negative")
        << file("v1negative.mp4", kFtyp + box("moov", mvhd(1, -5))) << R::Found;
    QTest::addRow("version 1, before 1970")
        << file("v1early.mp4", kFtyp + box("moov", mvhd(1, 1000))) << R::Found;
    QTest::addRow("version 1, year 11476")
        << file("v1far.mp4", kFtyp + box("moov", mvhd(1, mac2024 + 300000000000))) << R::Found;
    // A time of 2^62 seconds gives None.
    QTest::addRow("version 1, beyond microseconds")
        << file("v1huge.mp4", kFtyp + box("moov", mvhd(1, qint64(1) << 62))) << R::None;
    QTest::addRow("version 0, largest")
        << file("v0max.mp4", kFtyp + box("moov", mvhd(0, 0xffffffff))) << R::Found;
    // With two headers, the later time is the one reported.
    QTest::addRow("the last header with a time wins")
        << file("two.mp4", kFtyp + box("moov", mvhd(0, mac2024) + mvhd(0, mac2024 + 60)))
        << R::Found;
    // A later header with a zero time does not clear the earlier one.
    QTest::addRow("a later header without a time")
        << file("twozero.mp4", kFtyp + box("moov", mvhd(0, mac2024) + mvhd(0, 0))) << R::Found;
    // Both 64-bit-sized boxes have to be walked, with a trak box in front of the header inside the
    // movie box.
    QTest::addRow("64-bit sizes") << file(
        "large.mp4",
        kFtyp + largeBox("mdat", QByteArray(32, 'x'))
            + largeBox("moov", box("trak", QByteArray(40, '\0')) + mvhd(0, mac2024)))
                                  << R::Found;
    // The movie box is 116 bytes, so cutting the file 60 bytes in ends it inside the movie header.
    QTest::addRow("movie box cut short")
        << file("cut.mp4", kFtyp + box("moov", mvhd(0, mac2024)).left(60)) << R::Unsure;
    QTest::addRow("no movie header")
        << file("noheader.mp4", kFtyp + box("moov", box("trak", QByteArray(16, '\0'))))
        << R::Unsure;
    QTest::addRow("no movie box") << file("nomoov.mp4", kFtyp + mdat) << R::Unsure;
    // A size of 3 is smaller than any box header.
    QTest::addRow("header box of 3 bytes")
        << file("tiny.mp4", kFtyp + box("moov", be32(3) + "mvhd" + mvhd(0, mac2024))) << R::Unsure;
    // The fast reader answers Unsure when the file type box is not the first box.
    QTest::addRow("no file type box first")
        << file("noftyp.mp4", box("free", {}) + kFtyp + box("moov", mvhd(0, mac2024))) << R::Unsure;
    QTest::addRow("user data naming its own keys") << file(
        "keys.mp4",
        kFtyp
            + box("moov",
                  mvhd(0, mac2024) + box("udta", box("meta", box("keys", QByteArray(8, 0))))))
                                                   << R::Unsure;
    QTest::addRow("not a video") << file("notes.mov", "just some text, not a container")
                                 << R::Unsure;
}

void TestRecordingTime::containerTagAsLibavformat()
{
    QFETCH(QString, file);
    QVERIFY(!file.isEmpty());
    QFile device(file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QString tag;
    // QTEST compares the result with the fast column of the current row.
    QTEST(MovieHeaderTime::read(device, &tag), "fast");
    // Whichever way it is read, the result is libavformat's.
    QCOMPARE(RecordingTimeReader::creationTag(file), probedTag(file));
}

void TestRecordingTime::creationTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QDateTime>("expected");
    // Fractions are kept to the millisecond, so .250000 becomes 250 ms.
    QTest::addRow("microseconds") << "2024-03-15T17:15:30.000000Z" << utc(2024, 3, 15, 17, 15, 30);
    QTest::addRow("milliseconds kept")
        << "2024-03-15T17:15:30.250000Z" << utc(2024, 3, 15, 17, 15, 30, 250);
    QTest::addRow("no fraction") << "2024-03-15T17:15:30Z" << utc(2024, 3, 15, 17, 15, 30);
    // A space instead of T and no zone letter still read as UTC.
    QTest::addRow("space separator") << "2024-03-15 17:15:30" << utc(2024, 3, 15, 17, 15, 30);
    // The two zero stamps, 1904 and 1970, both mean no time.
    QTest::addRow("zero stamp 1904") << "1904-01-01T00:00:00.000000Z" << QDateTime();
    QTest::addRow("zero stamp 1970") << "1970-01-01T00:00:00.000000Z" << QDateTime();
    QTest::addRow("empty") << "" << QDateTime();
    QTest::addRow("not a date") << "yesterday" << QDateTime();
    QTest::addRow("month 13") << "2024-13-15T17:15:30Z" << QDateTime();
    // Any text after the zone letter rejects the whole tag.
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
    // A two-digit year is read as 2000 plus it, and a three-digit year as 1900 plus it, so 24 and
    // 124 both give 2024.
    QTest::addRow("years since 2000") << fix("24", "3", "15", "9", "5", "7") << t;
    QTest::addRow("years since 1900") << fix("124", "3", "15", "9", "5", "7") << t;
    QTest::addRow("no day") << fix("2024", "3", "", "9", "5", "7") << QDateTime();
    QTest::addRow("not numbers") << fix("2024", "x", "15", "9", "5", "7") << QDateTime();
    QTest::addRow("day 32") << fix("2024", "3", "32", "9", "5", "7") << QDateTime();
    QTest::addRow("minute 60") << fix("2024", "3", "15", "9", "60", "7") << QDateTime();
    // All zeros come from a receiver without a fix and give no time.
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
    // The stored form keeps the start as ISO UTC text with milliseconds and the source as a word.
    QTest::addRow("stored by this version")
        << R"({"is3DVideo":false,"width":"0","height":"0","recordedAt":"2024-03-15T16:15:30.000Z","recordedFrom":"container"})"
        << utc(2024, 3, 15, 16, 15, 30) << int(RecordingTime::Container);
    // Rows stored without these keys read as no time with an Unknown source.
    QTest::addRow("earlier version") << R"({"is3DVideo":true,"width":"0","height":"0"})"
                                     << QDateTime() << int(RecordingTime::Unknown);
    // Each of these rows loses both the time and the source: a number instead of text, a source
    // word it does not know, or a time with no zone.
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
    // With no time there is nothing to write back.
    if (!start.isValid())
        return;
    // Written back as read.
    DbModel again;
    // The row's jsonMessage column is parsed again to show that writing and reading keep the time
    // and the source.
    again.setFromJsonMessage(row.toRow().value("jsonMessage"));
    QCOMPARE(again.recording.start(), start);
    QCOMPARE(again.recording.source(), row.recording.source());
}

void TestRecordingTime::readerOrder()
{
    // The name wins over the container's stamp.
    const QString named = path("20240315_171530_F.mp4");
    // The clip's tag says 2020, but the stamp in the name comes first.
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
    // The time is set after ffmpeg has written the file, so the encode cannot change it.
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
    // A file that is not a video still has a modification time; a missing file gives an invalid
    // result.
    QCOMPARE(RecordingTimeReader::read(text).source(), RecordingTime::Modified);
    QVERIFY(!RecordingTimeReader::read(path("gone.mp4")).isValid());
}

ZEMKO_TEST_GUILESS_MAIN(TestRecordingTime)
#include "tst_recordingtime.moc"
