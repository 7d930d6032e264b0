#include "GpsFixtures.h"
#include "PlayerLog.h"
#include "TestEnvironment.h"
#include "X11Window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#if !defined(ZEMKO_PLAYER_PATH) || !defined(ZEMKO_SOURCE_DIR) || !defined(ZEMKO_BINARY_DIR)
#error "ZEMKO_PLAYER_PATH, ZEMKO_SOURCE_DIR and ZEMKO_BINARY_DIR must be defined"
#endif

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// Lines of the player's standard error that tell of a fault: its own and
// Qt's messages (stamped by its log) about a failure, the map page's script
// errors, and any sanitizer report. The libraries' own console lines are
// theirs ("[0000...] module error:" from libvlc, which reports there the
// hardware formats the player refuses and a missing sound server; "[h264 @
// ...]" from FFmpeg; Chromium's "[pid:tid:...:ERROR:...]").
QStringList faultLines(const QString &errors)
{
    const QRegularExpression stamped(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}:"));
    const QRegularExpression fault(QStringLiteral(
        "QObject::|QWidget::|QOpenGL|QPainter::|QThread|QSql|Uncaught|[Ee]rror|[Ff]ail|失败"));
    const QRegularExpression sanitizer(QStringLiteral("runtime error:|Sanitizer"));
    QStringList lines;
    for (const QString &line : errors.split(QLatin1Char('\n'))) {
        if ((stamped.match(line).hasMatch() && line.contains(fault)) || line.contains(sanitizer))
            lines << line;
    }
    return lines;
}

} // namespace

// The real executable plays a front and rear pair, is closed the way a
// window manager closes it and ends cleanly: status 0, the log closed last,
// no fault on its standard error and, in a sanitizer build, no report the
// project's code is part of (its leaks at exit included).
class TestPlayerExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void playsAndQuitsCleanly_data();
    void playsAndQuitsCleanly();

private:
    QTemporaryDir m_clips;
    X11Window m_x11;
};

void TestPlayerExit::initTestCase()
{
    if (!m_x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    gpsfixtures::ClipOptions options;
    options.seconds = 20;
    options.size = QStringLiteral("640x360");
    QString error;
    QVERIFY2(gpsfixtures::makeDashcamClip(m_clips.filePath(QStringLiteral("20231201120000_F.mp4")),
                                          options, 10, &error),
             qPrintable(error));
    QVERIFY2(gpsfixtures::makeDashcamClip(m_clips.filePath(QStringLiteral("20231201120000_R.mp4")),
                                          options, 0, &error),
             qPrintable(error));
}

void TestPlayerExit::playsAndQuitsCleanly_data()
{
    QTest::addColumn<QString>("videoPath");
    // Xvfb has OpenGL in software only: a process whose views draw without
    // it never loads the driver.
    QTest::addColumn<bool>("withoutOpenGL");
    QTest::addRow("OpenGL views") << QStringLiteral("gl") << false;
    QTest::addRow("raster views") << QStringLiteral("raster") << true;
}

void TestPlayerExit::playsAndQuitsCleanly()
{
    QFETCH(QString, videoPath);
    QFETCH(bool, withoutOpenGL);
    QTemporaryDir home;
    QTemporaryDir reports;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("ZEMKO_VIDEO_PATH"), videoPath);
    if (sanitized) {
        // One report file per process, in the form check-sanitizer-reports.py
        // reads (as scripts/test.sh sets it); leaks are judged by the script,
        // not by the exit status.
        const QString format = QStringLiteral("'    #%n %p in %f %s:%l (%m+%o)'");
        const QString log = reports.filePath(QStringLiteral("report"));
        environment.insert(
            QStringLiteral("ASAN_OPTIONS"),
            QStringLiteral("detect_leaks=1:log_path=%1:stack_trace_format=%2").arg(log, format));
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("exitcode=0"));
        environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                           QStringLiteral("print_stacktrace=1:halt_on_error=1"));
    }

    QProcess player;
    player.setProcessEnvironment(environment);
    player.start(QStringLiteral(ZEMKO_PLAYER_PATH),
                 {m_clips.filePath(QStringLiteral("20231201120000_F.mp4")),
                  m_clips.filePath(QStringLiteral("20231201120000_R.mp4"))});
    QVERIFY(player.waitForStarted());
    unsigned long window = 0;
    QElapsedTimer timer;
    timer.start();
    while (!window && timer.elapsed() < 60000 && player.state() == QProcess::Running) {
        QTest::qWait(100);
        window = m_x11.find(QStringLiteral("ZEMKO Player"));
    }
    QVERIFY2(window, "no window titled ZEMKO Player appeared");

    const QString logPath = home.filePath(QStringLiteral("data/zemko-player/log.txt"));
    timer.restart();
    while (!playerLogMessages(logPath).contains(QStringLiteral("开始播放"))
           && timer.elapsed() < 60000)
        QTest::qWait(100);
    QVERIFY2(playerLogMessages(logPath).contains(QStringLiteral("开始播放")),
             "playback never started");
    // The map draws in software on either path.
    QVERIFY(playerLogMessages(logPath).contains(QStringLiteral("web views draw in software")));
    QCOMPARE(playerLogMessages(logPath).contains(QStringLiteral("OpenGL kept out of the process")),
             withoutOpenGL);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(player.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QCOMPARE(maps.readAll().contains("_dri.so"), !withoutOpenGL);
    QTest::qWait(2000);

    m_x11.requestClose(window);
    // The leak check at the end of a sanitizer build takes a while.
    QVERIFY(player.waitForFinished(120000));
    const QString errors = QString::fromUtf8(player.readAllStandardError());
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QVERIFY2(player.exitCode() == 0, qPrintable(errors.right(4000)));
    QCOMPARE(playerLogMessages(logPath).last(),
             QStringLiteral("LogToFile is close LogToFile destroy"));
    const QStringList faults = faultLines(errors);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    if (sanitized) {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(QStringLiteral("python3"),
                    {QStringLiteral(ZEMKO_SOURCE_DIR "/scripts/check-sanitizer-reports.py"),
                     reports.path(),
                     QStringLiteral(ZEMKO_SOURCE_DIR "/tests/sanitizer/third-party-leaks.supp"),
                     QStringLiteral(ZEMKO_SOURCE_DIR), QStringLiteral(ZEMKO_BINARY_DIR)});
        QVERIFY(check.waitForFinished(120000));
        const QString verdict = QString::fromUtf8(check.readAll());
        qInfo().noquote() << verdict.trimmed();
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 qPrintable(verdict.right(8000)));
    }
}

ZEMKO_TEST_GUILESS_MAIN(TestPlayerExit)
#include "tst_playerexit.moc"
