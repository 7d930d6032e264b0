/*
 * Tests ClipExportController against real media. initTestCase has ffmpeg build two ten-second
 * sources of different widths, and each test then builds a fresh controller on a new menu. The
 * controller's channel list, notice sink and path chooser are lambdas that feed this class's
 * members: notices go to m_notices and the chooser returns m_answer, so a test sets m_answer
 * before it exports. points checks the in and out rules and the menu entries without running
 * anything. The export tests call exportClip, wait for exportFinished, then read the outputs back
 * with ffprobe and by searching the GPX text.
 */
#include "ClipExportController.h"
#include "SettingsValue.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Ten seconds with a key frame every second (GOP 30 at 30 fps) and sound.
bool makeSource(const QString &path, const QString &size)
{
    // Returns true only if ffmpeg finished within two minutes and exited with 0, and initTestCase
    // fails on false. -y lets it overwrite a file left at the same path.
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-v",
             "error",
             "-y",
             "-f",
             "lavfi",
             "-i",
             QStringLiteral("testsrc=size=%1:rate=30:duration=10").arg(size),
             "-f",
             "lavfi",
             "-i",
             "sine=frequency=440:duration=10",
             "-c:v",
             "libx264",
             "-preset",
             "ultrafast",
             "-g",
             "30",
             "-pix_fmt",
             "yuv420p",
             "-c:a",
             "aac",
             path});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

// Runs ffprobe with JSON output. If it fails or times out, the output is empty and fromJson yields
// an empty object, so every later lookup gives 0 or an empty string.
QJsonObject probe(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {"-v", "error", "-show_format", "-show_streams", "-of", "json", path});
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

double duration(const QJsonObject &info)
{
    return info.value("format").toObject().value("duration").toString().toDouble();
}

// Ten fixes, one a second, from 12:00:00 on 1 January 2024.
VideoMessage recordWithFixes()
{
    // The record's name matches the front source, so the controller pairs these fixes with that
    // file.
    VideoMessage record;
    record.fileName = QStringLiteral("20240101_120000_F.mp4");
    // Fix i is at second i and its latitude grows by 0.0001, so fix 3 has latitude 22.500300. A
    // span from 2500 to 6500 ms touches fixes 2 to 6.
    for (int i = 0; i < 10; ++i) {
        GPSModel fix;
        fix.status = true;
        fix.latitude = QString::number(22.5 + i * 0.0001, 'f', 6);
        fix.longitude = QStringLiteral("113.900000");
        fix.speed = QStringLiteral("20.000");
        fix.hour = QStringLiteral("12");
        fix.minute = QStringLiteral("0");
        fix.second = QString::number(i);
        fix.year = QStringLiteral("24");
        fix.month = QStringLiteral("1");
        fix.day = QStringLiteral("1");
        record.gpsItems.insert(QString::number(i), fix);
    }
    return record;
}

// Hidden files are listed too, sorted by name, so a stray hidden partial output makes a comparison
// against an exact list fail.
QStringList files(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestClipExportController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void points_data();
    void points();
    void shownChannelWithItsTrack();
    void allChannelsSideBySide();
    void cancelLeavesNothing();
    void faultsSayWhyAndLeaveNothing_data();
    void faultsSayWhyAndLeaveNothing();

private:
    // A controller on a fresh menu over the front (and rear) channel.
    void makeController(const QStringList &channels);
    // True only if the export started, its progress dialog is visible, and exportFinished arrived
    // within two minutes with true as its first argument.
    bool runExport(ClipExportController::Mode mode, const QString &target);

    // Lives for the whole run, so the sources made once in initTestCase serve every test.
    QTemporaryDir m_dir;
    QString m_front, m_rear;
    VideoMessage m_record;
    std::unique_ptr<QMenu> m_menu;
    ClipExportController *m_controller = nullptr;
    // Cleared in init, so each test counts only its own notices.
    QStringList m_notices;
    QString m_answer;
};

void TestClipExportController::initTestCase()
{
    // The sources follow the record's naming. The widths 320 and 240 at height 180 feed the
    // side-by-side width check.
    m_front = m_dir.filePath(QStringLiteral("20240101_120000_F.mp4"));
    m_rear = m_dir.filePath(QStringLiteral("20240101_120000_R.mp4"));
    QVERIFY(makeSource(m_front, QStringLiteral("320x180")));
    QVERIFY(makeSource(m_rear, QStringLiteral("240x180")));
    m_record = recordWithFixes();
}

void TestClipExportController::init()
{
    m_notices.clear();
    // Stores an empty clipExportPath, so shownChannelWithItsTrack can see the controller write the
    // output folder there.
    settingsValue(QStringLiteral("clipExportPath"), QString(), true);
    // The default controller sees the front channel only; tests that need both call makeController
    // again.
    makeController({m_front});
}

void TestClipExportController::makeController(const QStringList &channels)
{
    // Replacing the unique_ptr destroys the previous test's menu.
    m_menu = std::make_unique<QMenu>();
    // The channel lambda captures the list by value, so it stays valid after makeController
    // returns.
    m_controller = new ClipExportController(
        m_menu.get(), [channels] { return channels; },
        [this](const QString &, const QString &text) { m_notices << text; }, nullptr);
    m_controller->setPathChooser(
        [this](const QString &, const QString &, const QString &) { return m_answer; });
    // 10000 is the recording length in ms. It becomes the span end when no out point is set, and
    // it caps an in point beyond it.
    m_controller->setRecording(channels.first(), &m_record, 10000);
}

bool TestClipExportController::runExport(ClipExportController::Mode mode, const QString &target)
{
    m_answer = target;
    // The spy is made before exportClip, so a finish signalled during the call is still caught.
    QSignalSpy done(m_controller, &ClipExportController::exportFinished);
    m_controller->exportClip(mode);
    // No process was started (no span, or a fault found up front), so there is nothing to wait
    // for.
    if (!m_controller->isExporting())
        return false;
    // The window is free meanwhile: the export runs in ffmpeg's process.
    if (!m_controller->progressDialog() || !m_controller->progressDialog()->isVisible())
        return false;
    return done.wait(120000) && done.first().at(0).toBool();
}

void TestClipExportController::points_data()
{
    // I or O with a time in ms; C clears; S reports the same file again, R
    // opens another.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<qint64>("in");
    QTest::addColumn<qint64>("out");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    // -1 marks an unset point. start and end are the span an export would cover: an unset in gives
    // 0, an unset out gives the length 10000.
    QTest::addRow("nothing set") << "" << -1LL << -1LL << 0LL << 10000LL;
    QTest::addRow("in alone runs to the end") << "I2000" << 2000LL << -1LL << 2000LL << 10000LL;
    QTest::addRow("out alone runs from the start") << "O4000" << -1LL << 4000LL << 0LL << 4000LL;
    QTest::addRow("both") << "I2000 O6000" << 2000LL << 6000LL << 2000LL << 6000LL;
    // The out at 3000 would make the span end before the in at 5000, so the out is dropped and the
    // span runs 5000 to 10000.
    QTest::addRow("an in after the out drops the out")
        << "O3000 I5000" << 5000LL << -1LL << 5000LL << 10000LL;
    QTest::addRow("an out before the in drops the in")
        << "I5000 O3000" << -1LL << 3000LL << 0LL << 3000LL;
    QTest::addRow("cleared") << "I2000 O6000 C" << -1LL << -1LL << 0LL << 10000LL;
    QTest::addRow("the same file again keeps them")
        << "I2000 O6000 S" << 2000LL << 6000LL << 2000LL << 6000LL;
    QTest::addRow("another recording forgets them")
        << "I2000 O6000 R" << -1LL << -1LL << 0LL << 10000LL;
    // The out is set, but start equals end at 0, so there is no span.
    QTest::addRow("an out at the start leaves nothing") << "O0" << -1LL << 0LL << 0LL << 0LL;
    // The in is held at the length 10000, so the span is empty and the entries stay off.
    QTest::addRow("beyond the end is the end") << "I12000" << 10000LL << -1LL << 10000LL << 10000LL;
}

void TestClipExportController::points()
{
    QFETCH(QString, steps);
    QFETCH(qint64, in);
    QFETCH(qint64, out);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QSignalSpy changed(m_controller, &ClipExportController::pointsChanged);
    // The first letter picks the action and the rest is the time. For C, S and R the rest is empty
    // and reads as 0, which goes unused. Any other letter, R included, opens the rear file.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        const qint64 ms = step.mid(1).toLongLong();
        if (step.startsWith('I'))
            m_controller->setInPoint(ms);
        else if (step.startsWith('O'))
            m_controller->setOutPoint(ms);
        else if (step == "C")
            m_controller->clearPoints();
        else if (step == "S")
            m_controller->setRecording(m_front, &m_record, 10000);
        else
            m_controller->setRecording(m_rear, &m_record, 10000);
    }
    QCOMPARE(m_controller->inPoint(), in);
    QCOMPARE(m_controller->outPoint(), out);
    QCOMPARE(m_controller->spanStart(), start);
    QCOMPARE(m_controller->spanEnd(), end);
    // The slider hears of every change.
    if (!steps.isEmpty()) {
        // The first two arguments of the last pointsChanged are the in and out points.
        QCOMPARE(changed.last().at(0).toLongLong(), in);
        QCOMPARE(changed.last().at(1).toLongLong(), out);
    }
    // The entries are on only with a span; off, they say why.
    const bool span = end > start && (in >= 0 || out >= 0);
    QCOMPARE(m_controller->hasSpan(), span);
    for (auto mode : {ClipExportController::ShownChannel, ClipExportController::AllChannels}) {
        QAction *entry = m_controller->action(mode);
        QCOMPARE(entry->isEnabled(), span);
        QVERIFY(!entry->text().isEmpty());
        // "(I)" appears in the tooltip only while the entry is off, as the hint for why.
        QCOMPARE(entry->toolTip().contains("(I)"), !span);
    }
    // Qt menus hide action tooltips unless toolTipsVisible is set, so without it the reason would
    // never show.
    QVERIFY(m_menu->toolTipsVisible());
    // Without a span an export only says so.
    if (!span) {
        // Exporting without a span must add exactly one notice and leave no file at the chosen
        // path.
        m_answer = m_dir.filePath("never.mp4");
        m_controller->exportClip(ClipExportController::ShownChannel);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(!QFile::exists(m_answer));
    }
}

void TestClipExportController::shownChannelWithItsTrack()
{
    // The recording is set on the first channel, so the shown channel is the front one; the width
    // of 320 below confirms it.
    makeController({m_front, m_rear});
    QTemporaryDir out;
    m_controller->setInPoint(2500);
    m_controller->setOutPoint(6500);
    // A name typed without the suffix gets it.
    QVERIFY(runExport(ClipExportController::ShownChannel, out.filePath("clip")));
    // The suffix is added to the typed name, and the track takes the same base name.
    QCOMPARE(files(out.path()), (QStringList {"clip.gpx", "clip.mp4"}));
    QVERIFY(m_notices.isEmpty());
    // The dialog may go away after the signal, so this polls.
    QTRY_VERIFY(!m_controller->progressDialog());

    // Stream copy of the shown channel: its streams, cut at the key frame
    // at or before the in point, so at most one GOP (1 s) longer.
    const QJsonObject info = probe(out.filePath("clip.mp4"));
    const QJsonArray streams = info.value("streams").toArray();
    QCOMPARE(streams.size(), 2);
    QCOMPARE(streams.at(0).toObject().value("width").toInt(), 320);
    const double seconds = duration(info);
    QVERIFY2(seconds >= 3.9 && seconds <= 5.1, qPrintable(QString::number(seconds)));

    // The track of the span: the fixes of the seconds 2 to 6 it touches.
    QFile gpx(out.filePath("clip.gpx"));
    QVERIFY(gpx.open(QIODevice::ReadOnly));
    const QByteArray text = gpx.readAll();
    // 2500 to 6500 ms touches seconds 2, 3, 4, 5 and 6, so five points.
    QCOMPARE(text.count("<trkpt"), 5);
    QVERIFY(text.contains("<time>2024-01-01T12:00:02Z</time>"));
    QVERIFY(text.contains("<time>2024-01-01T12:00:06Z</time>"));
    QVERIFY(!text.contains("<time>2024-01-01T12:00:01Z</time>"));
    QVERIFY(!text.contains("<time>2024-01-01T12:00:07Z</time>"));
    // The folder of the chosen file is remembered for the next export.
    QCOMPARE(settingsValue(QStringLiteral("clipExportPath")), out.path());
}

void TestClipExportController::allChannelsSideBySide()
{
    makeController({m_front, m_rear});
    QTemporaryDir out;
    m_controller->setInPoint(1000);
    m_controller->setOutPoint(3000);
    QVERIFY(runExport(ClipExportController::AllChannels, out.filePath("both.mp4")));
    const QJsonObject info = probe(out.filePath("both.mp4"));
    const QJsonObject video = info.value("streams").toArray().at(0).toObject();
    // H.264 output here means the two channels were re-encoded into one picture, not stream
    // copied.
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("h264"));
    const int height = ClipExportController::sideBySideHeight;
    QCOMPARE(video.value("height").toInt(), height);
    // Each channel is scaled to the shared height with its aspect kept, using integer division. At
    // a height of 360 that gives 640 + 480 = 1120.
    QCOMPARE(video.value("width").toInt(), height * 320 / 180 + height * 240 / 180);
    // A re-encoded cut is exact, so 1000 to 3000 ms must come out near 2.0 s.
    QVERIFY2(std::abs(duration(info) - 2.0) < 0.2, qPrintable(QString::number(duration(info))));
}

void TestClipExportController::cancelLeavesNothing()
{
    makeController({m_front, m_rear});
    QTemporaryDir out;
    m_controller->setInPoint(0);
    // The whole ten seconds, so the encode is still running when Cancel is pressed.
    m_controller->setOutPoint(10000);
    m_answer = out.filePath("both.mp4");
    QSignalSpy done(m_controller, &ClipExportController::exportFinished);
    m_controller->exportClip(ClipExportController::AllChannels);
    QVERIFY(m_controller->isExporting());
    // While an export runs, the menu entries are off.
    QVERIFY(!m_controller->action(ClipExportController::ShownChannel)->isEnabled());
    // The dialog's Cancel button, as the user presses it.
    QPushButton *cancel = m_controller->progressDialog()->findChild<QPushButton *>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(done.wait(30000));
    // false means the export did not finish with success.
    QCOMPARE(done.first().at(0).toBool(), false);
    // Cancelling removes the partial output and adds no notice; afterwards the entries are on
    // again.
    QCOMPARE(files(out.path()), QStringList());
    QVERIFY(m_notices.isEmpty());
    QVERIFY(m_controller->action(ClipExportController::ShownChannel)->isEnabled());
}

void TestClipExportController::faultsSayWhyAndLeaveNothing_data()
{
    // said is a fragment that the single notice must contain.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::addRow("source vanished") << "vanished"
                                     << "no longer there";
    QTest::addRow("ffmpeg missing") << "no ffmpeg"
                                    << "ffmpeg";
    QTest::addRow("read-only folder") << "read-only"
                                      << "cannot be written";
    QTest::addRow("full folder") << "full"
                                 << "not enough free space";
}

void TestClipExportController::faultsSayWhyAndLeaveNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    QTemporaryDir out;
    std::unique_ptr<SmallFileSystem> disk;
    QString folder = out.path();
    if (fault == "read-only" || fault == "full") {
        // Mounting may be refused on the test machine, in which case the row is skipped with the
        // reason.
        disk = std::make_unique<SmallFileSystem>(out.filePath("disk"), 64);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->error()));
        folder = disk->path();
        QVERIFY(fault == "full" ? disk->fill() : disk->setReadOnly(true));
    }
    QString source = m_front;
    // A copy is made so it exists when makeController sets the recording, and it is removed only
    // afterwards.
    if (fault == "vanished") {
        source = out.filePath("gone.mp4");
        QVERIFY(QFile::copy(m_front, source));
    }
    makeController({source});
    if (fault == "vanished")
        QVERIFY(QFile::remove(source));
    if (fault == "no ffmpeg")
        m_controller->setProgram(out.filePath("no-ffmpeg"));
    m_controller->setInPoint(1000);
    m_controller->setOutPoint(9000);
    // A snapshot, so the test can check that nothing was added or left behind.
    const QStringList before = files(folder);
    m_answer = QDir(folder).filePath("clip.mp4");
    QSignalSpy done(m_controller, &ClipExportController::exportFinished);
    m_controller->exportClip(ClipExportController::ShownChannel);
    // Some faults are found before a process starts, so the test waits only if one did.
    if (m_controller->isExporting())
        QVERIFY(done.wait(60000));
    QCOMPARE(m_notices.size(), 1);
    QVERIFY2(m_notices.first().contains(said), qPrintable(m_notices.first()));
    QCOMPARE(files(folder), before);
    // The disk is made writable again before disk and out are destroyed at the end of the scope.
    if (disk)
        disk->setReadOnly(false);
}

ZEMKO_TEST_WIDGETS_MAIN(TestClipExportController)
#include "tst_clipexportcontroller.moc"
