/*
 * Starts the built player as a separate process and checks it through an X11Window handle: the
 * window it opens, the window's geometry, how it closes, and what it leaves in its log and
 * settings. Each startup case writes or removes the settings file under zemko::testRoot(), starts
 * the process and waits for the window by its title. It then compares the window's rectangle, asks
 * the window to close and requires a normal exit with code 0. One case points the data and
 * settings folders at paths that cannot be created. Another runs the player on a private 1280 x
 * 720 Xvfb screen to check how stored places are fitted to it.
 */
#include "PlayerLog.h"
#include "TestEnvironment.h"
#include "X11Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#ifndef ZEMKO_PLAYER_PATH
#error "ZEMKO_PLAYER_PATH must name the built executable"
#endif

// Starts the real executable under the test's X server with a temporary home.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void windowOpensAndClosesInOrder_data();
    void windowOpensAndClosesInOrder();
    void startsInAHostileEnvironment();
    void restoresOnASmallerScreen_data();
    void restoresOnASmallerScreen();
};

void TestStartup::windowOpensAndClosesInOrder_data()
{
    // The run column is how many times the log-path line must appear after this row. The log is
    // not removed between rows, so the rows depend on running in this order against the same test
    // root.
    QTest::addColumn<int>("run");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("geometry");
    // Centred on the 1920 x 1080 test screen.
    QTest::addRow("first run") << 1 << QByteArray() << QRect(420, 200, 1080, 680);
    // With no settings, the default 1080 x 680 window lands at (1920 - 1080) / 2 = 420 and (1080 -
    // 680) / 2 = 200.
    QTest::addRow("second run appends") << 2 << QByteArray() << QRect(420, 200, 1080, 680);
    // A stored size is centred the same way: (1920 - 1200) / 2 = 360 and (1080 - 800) / 2 = 140.
    QTest::addRow("stored size") << 3 << QByteArray("[General]\nmainWindowSize=@Size(1200 800)\n")
                                 << QRect(360, 140, 1200, 800);
    // Unreadable values for size, language, map type and speed type must leave the default centred
    // window, and the player must still start and exit with code 0.
    QTest::addRow("garbage settings")
        << 4
        << QByteArray(
               "[General]\nmainWindowSize=banana\nZemkoLanguage=\\x1\\0\nuserSelectMapTyp=-5\n"
               "userSelectSpeedType=@Variant(\\0\\0)\n")
        << QRect(420, 200, 1080, 680);
    // When both size and position are stored, the position is used as is instead of centring.
    QTest::addRow("stored place") << 5
                                  << QByteArray("[General]\nmainWindowSize=@Size(900 600)\n"
                                                "mainWindowPosition=@Point(30 40)\n")
                                  << QRect(30, 40, 900, 600);
}

namespace {

// Polls every 100 ms for a window titled "ZEMKO Player". It returns 0 if 30 seconds pass or the
// process stops running first, so a player that dies at startup fails the check without waiting
// out the whole timeout.
unsigned long waitForWindow(const X11Window &x11, const QProcess &player)
{
    unsigned long window = 0;
    QElapsedTimer timer;
    timer.start();
    while (!window && timer.elapsed() < 30000 && player.state() == QProcess::Running) {
        QTest::qWait(100);
        window = x11.find(QStringLiteral("ZEMKO Player"));
    }
    return window;
}

} // namespace

void TestStartup::windowOpensAndClosesInOrder()
{
    QFETCH(int, run);
    QFETCH(QByteArray, settings);
    X11Window x11;
    if (!x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");

    const QString settingsPath
        = zemko::testRoot() + QStringLiteral("/config/ZEMKO/ZemkoPlayer.conf");
    // The settings file is removed for every row, so rows without settings start from the defaults
    // whatever the previous row wrote; only the log carries over between rows.
    QFile::remove(settingsPath);
    if (!settings.isEmpty()) {
        // The config folder may not exist yet on the first row.
        QDir().mkpath(QFileInfo(settingsPath).path());
        QFile file(settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

    QProcess player;
    // Forwarding the player's error output puts its messages into the test output.
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QStringLiteral(ZEMKO_PLAYER_PATH), QStringList());
    QVERIFY(player.waitForStarted());
    const unsigned long window = waitForWindow(x11, player);
    QVERIFY2(window, "no window titled ZEMKO Player appeared");
    QTest::qWait(300);
    QTEST(x11.geometry(window), "geometry");

    // Closing through the window, rather than by ending the process, lets the checks below see the
    // player's own shutdown: exit status, code and the last log line.
    x11.requestClose(window);
    QVERIFY(player.waitForFinished(30000));
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), 0);

    // The log lives in a folder named after the executable.
    const QString logPath = zemko::testRoot() + QStringLiteral("/data/zemko-player/log.txt");
    const QStringList messages = playerLogMessages(logPath);
    const QString pathLine = QStringLiteral("打开app创建log文件路径： ") + logPath;
    // Each start writes the path line once, so row n must find exactly n of them.
    QCOMPARE(messages.count(pathLine), run);
    // The log must still begin with the first run's path line, so later runs append to the file
    // rather than overwrite it.
    QCOMPARE(messages.first(), pathLine);
    // The last message must be the shutdown line, so the run just closed logged to its end.
    QCOMPARE(messages.last(), QStringLiteral("LogToFile is close LogToFile destroy"));
    // Searching from the last path line limits the check to the messages of the run just made.
    const int start = messages.lastIndexOf(pathLine);
    QVERIFY(messages.mid(start).contains(QStringLiteral("AppManager初始化 ")));
}

void TestStartup::startsInAHostileEnvironment()
{
    X11Window x11;
    if (!x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    // Regular files where the data and settings folders should be: nothing
    // can be created there, not even by root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both XDG folders lie under a regular file, so the player cannot create its data or settings
    // folder. The log path expected below is therefore built from TMPDIR.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       blocker.fileName() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       blocker.fileName() + QStringLiteral("/config"));
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    const QString working = dir.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(working));

    // Standard error is left on its own channel here, not forwarded, so it can be read after the
    // player exits.
    QProcess player;
    player.setProcessEnvironment(environment);
    // An empty working folder lets the last check see any file written relative to the current
    // directory.
    player.setWorkingDirectory(working);
    player.start(QStringLiteral(ZEMKO_PLAYER_PATH), QStringList());
    QVERIFY(player.waitForStarted());
    const unsigned long window = waitForWindow(x11, player);
    QVERIFY2(window, "no window titled ZEMKO Player appeared");
    // Only the size is compared here: the default 1080 x 680.
    QCOMPARE(x11.geometry(window).size(), QSize(1080, 680));
    x11.requestClose(window);
    QVERIFY(player.waitForFinished(30000));
    QCOMPARE(player.exitCode(), 0);
    const QString errors = QString::fromUtf8(player.readAllStandardError());
    // The log, the database and the thumbnails went to a folder under the
    // temporary location, not into the folder the player was started from.
    const QString log = temporary + QStringLiteral("/zemko-player/log.txt");
    QVERIFY2(errors.contains(QStringLiteral("打开app创建log文件路径： ") + log),
             qPrintable(errors));
    QVERIFY(!errors.contains(QStringLiteral("日志文件打开失败")));
    QVERIFY(QFile::exists(log));
    QVERIFY(QDir(working).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

namespace {

// An X server of its own with one screen of the given size; stopped with
// the object.
class OwnScreen
{
public:
    explicit OwnScreen(const QSize &size)
    {
        // With -displayfd 1, Xvfb picks a free display number and writes it to its standard
        // output, so servers started side by side do not clash.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted())
            return;
        QElapsedTimer timer;
        timer.start();
        // Waits up to 10 seconds for that number. If none comes, m_display stays empty and the
        // test using it skips.
        while (!m_server.canReadLine() && timer.elapsed() < 10000)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~OwnScreen()
    {
        // Stops the server and waits for it to end, so each test row gets and leaves a screen of
        // its own.
        m_server.terminate();
        m_server.waitForFinished();
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

void TestStartup::restoresOnASmallerScreen_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("geometry");
    // The first row expects 1800 x 1000 at 100,50, which fits nowhere, to become the whole 1280 x
    // 720 screen at 0,0.
    QTest::addColumn<bool>("maximised");
    // Stored on a larger screen, restored on 1280 x 720.
    QTest::addRow("larger than the screen")
        << QByteArray("mainWindowSize=@Size(1800 1000)\nmainWindowPosition=@Point(100 50)\n")
        << QRect(0, 0, 1280, 720) << false;
    // Stored beyond the right edge of 1280, the window is centred instead: (1280 - 1000) / 2 = 140
    // and (720 - 640) / 2 = 40.
    QTest::addRow("on a screen that is gone")
        << QByteArray("mainWindowSize=@Size(1000 640)\nmainWindowPosition=@Point(2500 300)\n")
        << QRect(140, 40, 1000, 640) << false;
    // At 900,500 a 1000 x 640 window would reach 1900,1140, so it is moved back until it fits:
    // 1280 - 1000 = 280 and 720 - 640 = 80.
    QTest::addRow("half off the screen")
        << QByteArray("mainWindowSize=@Size(1000 640)\nmainWindowPosition=@Point(900 500)\n")
        << QRect(280, 80, 1000, 640) << false;
    // A maximised window must report its stored normal rectangle as the geometry read here and
    // carry both maximised states.
    QTest::addRow("maximised") << QByteArray(
        "mainWindowSize=@Size(1000 600)\nmainWindowPosition=@Point(20 30)\n"
        "mainWindowMaximized=true\n")
                               << QRect(20, 30, 1000, 600) << true;
    // The layout's minimum decides; it must leave room on this screen.
    QTest::addRow("smaller than the minimum")
        << QByteArray("mainWindowSize=@Size(200 100)\nmainWindowPosition=@Point(0 0)\n") << QRect()
        << false;
}

void TestStartup::restoresOnASmallerScreen()
{
    QFETCH(QByteArray, settings);
    QFETCH(QRect, geometry);
    QFETCH(bool, maximised);
    // Each row gets its own 1280 x 720 server. If Xvfb cannot start, display() is empty and the
    // row is skipped.
    const OwnScreen screen(QSize(1280, 720));
    if (screen.display().isEmpty())
        QSKIP("Xvfb could not be started");
    const X11Window x11(screen.display());
    QVERIFY(x11.isConnected());

    QTemporaryDir home;
    // A fresh temporary home for each row, so nothing from the shared test root or an earlier row
    // is read.
    const QString settingsPath = home.filePath(QStringLiteral("config/ZEMKO/ZemkoPlayer.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).path()));
    QFile file(settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The rows hold only keys, so the group header is added here.
    file.write("[General]\n" + settings);
    file.close();
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // Qt expects XDG_RUNTIME_DIR to be accessible only by its owner and warns otherwise.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY sends the player to the private screen rather than the suite's own.
    environment.insert(QStringLiteral("DISPLAY"), screen.display());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.setProcessEnvironment(environment);
    player.start(QStringLiteral(ZEMKO_PLAYER_PATH), QStringList());
    QVERIFY(player.waitForStarted());
    const unsigned long window = waitForWindow(x11, player);
    QVERIFY2(window, "no window titled ZEMKO Player appeared");
    QTest::qWait(300);
    const QRect shown = x11.geometry(window);
    // Every row, including those with no exact expectation, must end wholly inside the 1280 x 720
    // screen. The failure message gives the shown rectangle.
    QVERIFY2(QRect(0, 0, 1280, 720).contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    // The invalid rect of the "smaller than the minimum" row skips the exact comparison, since the
    // layout's minimum size decides the result there.
    if (geometry.isValid())
        QCOMPARE(shown, geometry);
    QCOMPARE(x11.hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ"), maximised);
    QCOMPARE(x11.hasState(window, "_NET_WM_STATE_MAXIMIZED_VERT"), maximised);

    // Closing keeps the normal place and the maximised state for next time.
    x11.requestClose(window);
    QVERIFY(player.waitForFinished(30000));
    QCOMPARE(player.exitCode(), 0);
    // Read back after the player exits, the stored position and size must match what was shown,
    // and the maximised flag must match the row.
    const QSettings stored(settingsPath, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("mainWindowMaximized")).toBool(), maximised);
    QCOMPARE(QRect(stored.value(QStringLiteral("mainWindowPosition")).toPoint(),
                   stored.value(QStringLiteral("mainWindowSize")).toSize()),
             shown);
}

ZEMKO_TEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
