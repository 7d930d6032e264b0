/*
 * Tests TrackExportMenu with its notice callback and path chooser replaced by lambdas that count
 * their calls and keep the last text, so each test can check whether a dialog was asked for, what
 * file was written and what the user was told. init runs before every test and builds a fresh
 * button and menu, but `answer` lives on between tests, so any test that sets it resets it at its
 * end. The chooser returns the suggested path while `answer` is null, returns `answer` otherwise,
 * and an empty `answer` stands for a cancelled dialog. The drive tests fill RecordStore's
 * playlist, gather neighbouring recordings through DriveRecords and FileModel, and parse the
 * written GPX to check the order of the track points.
 */
#include "DbModel.h"
#include "DriveRecords.h"
#include "FileModel.h"
#include "RecordStore.h"
#include "TestEnvironment.h"
#include "TrackExportMenu.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Builds a record with n fixes whose status is true, one second apart, keyed by their index as a
// string; n = 3 gives keys "0", "1", "2" with latitudes 22.500000, 22.501000 and 22.502000.
VideoMessage recordWithFixes(int n)
{
    VideoMessage record;
    record.fileName = QStringLiteral("20240101_120000_F.MP4");
    for (int i = 0; i < n; ++i) {
        GPSModel fix;
        fix.status = true;
        fix.latitude = QString::number(22.5 + i * 0.001, 'f', 6);
        fix.longitude = QStringLiteral("113.900000");
        fix.speed = QStringLiteral("10.000");
        fix.hour = QStringLiteral("12");
        fix.minute = QStringLiteral("0");
        fix.second = QString::number(i);
        fix.year = QStringLiteral("24");
        fix.month = QStringLiteral("1");
        record.gpsItems.insert(QString::number(i), fix);
    }
    return record;
}

// A minute's recording "2024_0315_<stamp>_0001F.MP4" with a fix in each of
// its first three seconds.
VideoMessage minuteOfDrive(const QString &stamp)
{
    VideoMessage record;
    record.fileName = QStringLiteral("2024_0315_%1_0001F.MP4").arg(stamp);
    // The path under /card/ is what the playlist rows store, so a record built again from the same
    // stamp finds its row in the model.
    record.path = QStringLiteral("/card/") + record.fileName;
    // With a duration of 60000 and stamps one minute apart, each recording ends where the next one
    // begins, so the gap check sees no break between them.
    record.durationM = 60000;
    for (int i = 0; i < 3; ++i) {
        GPSModel fix;
        fix.status = true;
        fix.latitude = QString::number(22.5 + i * 0.001, 'f', 6);
        fix.longitude = QStringLiteral("113.900000");
        fix.speed = QStringLiteral("10.000");
        // The stamp is read as HHMMSS, so "100100" gives hour "10", minute "01" and seconds 0, 1
        // and 2, which the GPX test expects as 10:01:00 to 10:01:02.
        fix.hour = stamp.left(2);
        fix.minute = stamp.mid(2, 2);
        fix.second = QString::number(stamp.mid(4, 2).toInt() + i);
        fix.year = QStringLiteral("24");
        fix.month = QStringLiteral("3");
        fix.day = QStringLiteral("15");
        record.gpsItems.insert(QString::number(i), fix);
    }
    // Set to the same count as the three fixes inserted above.
    record.gpsTotailNum = 3;
    return record;
}

// Returns the clock part of each track point's time in file order, such as "10:00:01" from a time
// written as date, T, clock and Z; time elements outside trkpt are not matched.
QStringList gpxTimes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringList times;
    // Track points only: <trkpt ...><time>...</time>.
    const QRegularExpression time(
        QStringLiteral("<trkpt [^>]*><time>\\d{4}-\\d\\d-\\d\\dT([0-9:]+)Z</time>"));
    // The whole file is read at once and matched from start to end, so the list keeps the order of
    // the points in the file.
    auto it = time.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        times << it.next().captured(1);
    return times;
}

} // namespace

class TestTrackExportMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void nothingToExportSaysWhy();
    void savesTheChosenFormat_data();
    void savesTheChosenFormat();
    void unwritableTargetSaysWhyAndLeavesNothing();
    void wholeDriveIsOneTrackInTimeOrder();
    void driveWithoutFixesSaysWhy();

private:
    // The title and text of the most recent notice; a notice that arrives later overwrites them.
    QString lastTitle, lastText;
    // notices counts calls to the notice callback and asked counts calls to the path chooser; init
    // sets both back to zero.
    int notices = 0, asked = 0;
    // Null means "accept the suggested path", empty means "cancel", and any other value is
    // returned as the chosen path.
    QString answer;
    // Rebuilt by init, which destroys the previous test's button when it replaces it.
    std::unique_ptr<QPushButton> button;
    TrackExportMenu *menu = nullptr;
};

void TestTrackExportMenu::init()
{
    notices = asked = 0;
    lastText.clear();
    button = std::make_unique<QPushButton>();
    menu = new TrackExportMenu(
        button.get(),
        [this](const QString &title, const QString &text) {
            ++notices;
            lastTitle = title;
            lastText = text;
        },
        nullptr);
    // Records each time a dialog would be shown and answers it from `answer`, which the tests set
    // before they call exportAs.
    menu->setPathChooser([this](const QString &, const QString &suggested, const QString &) {
        ++asked;
        return answer.isNull() ? suggested : answer;
    });
}

void TestTrackExportMenu::nothingToExportSaysWhy()
{
    // Nothing has been set yet, so the button starts out disabled.
    QVERIFY(!button->isEnabled());
    // The recording's track and the whole drive's, in three formats each.
    QCOMPARE(button->menu()->actions().size(), 7);
    QCOMPARE(button->menu()->actions().first()->text(), QStringLiteral("Track as GPX…"));
    // Index 4 is the first drive entry, so there is one action between the three track entries and
    // the three drive entries.
    QCOMPARE(button->menu()->actions().at(4)->text(), QStringLiteral("Whole drive as GPX…"));
    // An open recording without fixes: the notice, no dialog.
    menu->setRecording(QStringLiteral("/card/REC0001.MP4"), nullptr);
    QVERIFY(button->isEnabled());
    // Index 0 is the GPX entry, as the menu text above shows.
    menu->exportAs(0);
    QCOMPARE(asked, 0);
    QCOMPARE(notices, 1);
    QVERIFY(lastText.contains(QStringLiteral("no GPS fixes")));
    // An empty path disables the button again.
    menu->setRecording(QString(), nullptr);
    QVERIFY(!button->isEnabled());
}

void TestTrackExportMenu::savesTheChosenFormat_data()
{
    // Format indexes 0, 1 and 2 write GPX, KML and CSV, as the suffixes in the rows show.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::addRow("suggested name")
        << 0 << QString() << "20240101_120000_F.gpx" << QByteArray("<?xml");
    QTest::addRow("suffix added") << 1 << "drive"
                                  << "drive.kml" << QByteArray("<?xml");
    // Typing the video's own name only gets ".csv" added, and the test then reads the video back
    // to show that it was left untouched.
    QTest::addRow("a video name is never replaced")
        << 2 << "20240101_120000_F.MP4"
        << "20240101_120000_F.MP4.csv" << QByteArray("time,");
}

void TestTrackExportMenu::savesTheChosenFormat()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("20240101_120000_F.MP4"));
    QFile videoFile(video);
    QVERIFY(videoFile.open(QIODevice::WriteOnly));
    videoFile.write("video");
    videoFile.close();
    const VideoMessage record = recordWithFixes(3);
    menu->setRecording(video, &record);
    // A null `typed` keeps `answer` null, so the chooser returns the suggested name, which is the
    // video's name with ".gpx".
    answer = typed.isNull() ? QString() : dir.filePath(typed);
    menu->exportAs(format);
    QCOMPARE(asked, 1);
    QCOMPARE(notices, 0);
    QFile out(dir.filePath(written));
    QVERIFY2(out.open(QIODevice::ReadOnly), qPrintable(written));
    QVERIFY(out.readAll().startsWith(start));
    QVERIFY(videoFile.open(QIODevice::ReadOnly));
    QCOMPARE(videoFile.readAll(), QByteArray("video"));

    // Cancelling the dialog writes nothing and says nothing.
    answer = QStringLiteral("");
    // Snapshot of the folder, so the cancelled export can be shown to add no file.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    menu->exportAs(format);
    QCOMPARE(notices, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    // `answer` outlives the test, and an empty value left here would cancel every later export.
    answer = QString();
}

void TestTrackExportMenu::unwritableTargetSaysWhyAndLeavesNothing()
{
    QTemporaryDir dir;
    const VideoMessage record = recordWithFixes(2);
    menu->setRecording(dir.filePath(QStringLiteral("a.mp4")), &record);
    // A folder that is not there stands for every target the system refuses.
    answer = dir.filePath(QStringLiteral("gone/a.gpx"));
    menu->exportAs(0);
    QCOMPARE(notices, 1);
    QVERIFY(lastText.startsWith(QStringLiteral("The track could not be saved: ")));
    // The prefix is 30 characters, so a length above 32 means at least three characters of reason
    // follow it.
    QVERIFY(lastText.size() > 32);
    // The failed export must leave no file behind at the chosen path.
    QVERIFY(!QFileInfo::exists(answer));
    answer = QString();
}

// The playlist's drive around a recording, read from the store, becomes one
// track in time order; a 60 s gap ends the drive.
void TestTrackExportMenu::wholeDriveIsOneTrackInTimeOrder()
{
    // The store is one shared instance; both tables are cleared before and after this test so no
    // rows carry over into other tests.
    RecordStore &store = RecordStore::instance();
    store.deleteAll(RecordStore::PlaylistTable);
    store.deleteAll(RecordStore::RecordTable);
    // 10:04:00 starts a minute after the drive's last recording ended.
    const QStringList stamps {"100200", "100000", "100400", "100100"};
    QList<RecordStore::Row> rows;
    for (const QString &stamp : stamps) {
        VideoMessage record = minuteOfDrive(stamp);
        // The fixes must be saved, since the drive is built from what the store holds.
        QVERIFY(record.save());
        DbModel row;
        row.fileName = record.fileName;
        row.path = record.path;
        // Every row has the same time value; the expected order follows the stamps in the file
        // names.
        row.time = QStringLiteral("20240401120000000");
        row.recording
            = RecordingTime(RecordingTime::fromFileName(row.fileName), RecordingTime::FileName);
        rows << row.toRow();
    }
    QVERIFY(store.insertRows(RecordStore::PlaylistTable, rows));
    FileModel model(store, PlaylistPreferences());

    const QString middle = minuteOfDrive("100100").path;
    // Starting from the 10:01 recording with a 60000 gap: 10:00, 10:01 and 10:02 each end as the
    // next one starts, while 10:04 starts a full minute after 10:02 ended.
    const QVector<VideoMessage> drive = DriveRecords::collect(model, middle, 60000);
    QStringList names;
    for (const VideoMessage &record : drive)
        names << record.fileName.mid(10, 6);
    QCOMPARE(names, (QStringList {"100000", "100100", "100200"}));
    // The recording after the gap is a drive of its own.
    QCOMPARE(DriveRecords::collect(model, minuteOfDrive("100400").path, 60000).size(), 1);

    QTemporaryDir dir;
    const VideoMessage playing = minuteOfDrive("100100");
    menu->setRecording(dir.filePath(playing.fileName), &playing);
    // The lambda captures `drive` by reference, and `drive` outlives the export call.
    menu->setDriveSource([&] { return drive; });
    QString suggested;
    // This chooser keeps the suggested path and accepts it, so `asked` is not counted from here
    // on.
    menu->setPathChooser([&](const QString &, const QString &path, const QString &) {
        suggested = path;
        return path;
    });
    menu->exportDriveAs(0);
    QCOMPARE(notices, 0);
    // The name comes from the drive's first recording, 10:00, and not from the one playing, 10:01.
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("2024_0315_100000_0001F_drive.gpx"));
    // Nine points, three for each recording, in time order even though the rows were inserted
    // shuffled.
    QCOMPARE(gpxTimes(suggested),
             (QStringList {"10:00:00", "10:00:01", "10:00:02", "10:01:00", "10:01:01", "10:01:02",
                           "10:02:00", "10:02:01", "10:02:02"}));
    store.deleteAll(RecordStore::PlaylistTable);
    store.deleteAll(RecordStore::RecordTable);
}

void TestTrackExportMenu::driveWithoutFixesSaysWhy()
{
    VideoMessage silent;
    silent.fileName = QStringLiteral("2024_0315_100000_0001F.MP4");
    menu->setRecording(QStringLiteral("/card/") + silent.fileName, &silent);
    // Two records with no fixes in them: the export should stop before any dialog.
    menu->setDriveSource([&] { return QVector<VideoMessage> {silent, silent}; });
    menu->exportDriveAs(1);
    QCOMPARE(asked, 0);
    QCOMPARE(notices, 1);
    QVERIFY(lastText.contains(QStringLiteral("no track")));
}

ZEMKO_TEST_WIDGETS_MAIN(TestTrackExportMenu)
#include "tst_trackexportmenu.moc"
