#include "GpsFixtures.h"
#include "PlayerLog.h"
#include "TestEnvironment.h"
#include "X11Window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#ifndef ZEMKO_PLAYER_PATH
#error "ZEMKO_PLAYER_PATH must name the built executable"
#endif

namespace {

// Where things sit in the window at its first-run size of 1080 x 680.
const QSize kWindowSize(1080, 680);
const QRect kVideoArea(0, 46, 700, 394);
const QRect kPictureInPicture(10, 56, 150, 80);
const QRect kMapPane(700, 46, 380, 250);
const QPoint kFullScreenButton(472, 519);
// The timeline strip under the slider.
const QRect kStrip(65, 470, 460, 28);
// The seek slider's row above it, the same width.
const QRect kSlider(65, 444, 460, 20);

// One player process with its own home folder; the folder outlives the
// process, so a second run finds what the first one stored.
class PlayerRun
{
public:
    explicit PlayerRun(const QString &home)
        : m_home(home)
    {
    }
    ~PlayerRun()
    {
        if (m_player.state() != QProcess::NotRunning) {
            m_player.kill();
            m_player.waitForFinished();
        }
    }

    QString settingsPath() const
    {
        return m_home + QStringLiteral("/config/ZEMKO/ZemkoPlayer.conf");
    }
    QString logPath() const { return m_home + QStringLiteral("/data/zemko-player/log.txt"); }

    void writeSettings(const QByteArray &settings) const
    {
        QDir().mkpath(QFileInfo(settingsPath()).path());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

    // Starts the player with files on its command line and waits for its window.
    bool start(const QStringList &files)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/cache"));
        m_player.setProcessEnvironment(environment);
        m_player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_player.start(QStringLiteral(ZEMKO_PLAYER_PATH), files);
        if (!m_player.waitForStarted())
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!m_window && timer.elapsed() < 30000 && m_player.state() == QProcess::Running) {
            QTest::qWait(100);
            m_window = m_x11.find(QStringLiteral("ZEMKO Player"));
        }
        return m_window != 0;
    }

    QStringList messages() const { return playerLogMessages(logPath()); }

    // Waits until the log holds message at least count times.
    bool waitForMessage(const QString &message, int count = 1, int timeoutMs = 30000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (messages().count(message) < count) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QTest::qWait(100);
        }
        return true;
    }

    QRect geometry() const { return m_x11.geometry(m_window); }
    bool waitForGeometry(const QRect &expected) const
    {
        QElapsedTimer timer;
        timer.start();
        while (geometry() != expected && timer.elapsed() < 10000)
            QTest::qWait(100);
        return geometry() == expected;
    }

    // rect is in window coordinates.
    QImage grab(const QRect &rect) const
    {
        return m_x11.grab(rect.translated(geometry().topLeft()));
    }
    void click(const QPoint &point) const { m_x11.click(point + geometry().topLeft()); }
    void pressKey(const char *keysymName, bool shift = false) const
    {
        m_x11.pressKey(keysymName, shift);
    }

    bool close()
    {
        m_x11.requestClose(m_window);
        return m_player.waitForFinished(30000) && m_player.exitStatus() == QProcess::NormalExit
            && m_player.exitCode() == 0;
    }

private:
    QString m_home;
    X11Window m_x11;
    QProcess m_player;
    unsigned long m_window = 0;
};

// Distinct strongly coloured hues in an image, in twelve bins: a picture of
// colour bars has many, a black or grey view none.
int colourfulHues(const QImage &image)
{
    QSet<int> hues;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            if (colour.hsvSaturation() > 150 && colour.value() > 150)
                hues.insert(colour.hsvHue() / 30);
        }
    }
    return hues.size();
}

// Mean grey level of an image.
int meanGrey(const QImage &image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return int(sum / qMax(1, image.width() * image.height()));
}

// Saves what a test looked at when ZEMKO_SCREENSHOT_DIR names a folder
// (scripts/screenshots.sh uses this for the README).
void keepScreenshot(const PlayerRun &run, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZEMKO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        run.grab(QRect(QPoint(0, 0), run.geometry().size())).save(folder + QLatin1Char('/') + name);
}

} // namespace

// Runs the real executable under the test's X server, as a user would.
class TestPlayerE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsPausesAndLeavesFullScreen();
    void mapPaneFollowsTheTrack_data();
    void mapPaneFollowsTheTrack();
    void secondOpeningUsesTheStoredRecord();
    void timelineShowsTheDriveAndJumpsToEvents();

private:
    bool makeClip(const QString &name, int fixes, const QString &size = QStringLiteral("640x360"),
                  int seconds = 30);
    QString clip(const QString &name) const { return m_clips.filePath(name); }

    QTemporaryDir m_clips;
    X11Window m_x11;
    // Full screen is the window manager's business: without one the window
    // would keep its size whatever it asked for.
    QProcess m_windowManager;
};

bool TestPlayerE2e::makeClip(const QString &name, int fixes, const QString &size, int seconds)
{
    gpsfixtures::ClipOptions options;
    options.seconds = seconds;
    options.size = size;
    QString error;
    const bool made = gpsfixtures::makeDashcamClip(clip(name), options, fixes, &error);
    if (!made)
        qWarning().noquote() << error;
    return made;
}

void TestPlayerE2e::initTestCase()
{
    if (!m_x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    QVERIFY2(!openbox.isEmpty(), "needs openbox (scripts/setup.sh installs it)");
    m_windowManager.start(openbox, {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());
    // A front and rear pair of one recording (same 14-character prefix), and
    // a recording whose camera wrote no fixes.
    QVERIFY(makeClip(QStringLiteral("20231201120000_F.mp4"), 20));
    QVERIFY(makeClip(QStringLiteral("20231201120000_R.mp4"), 0));
    QVERIFY(makeClip(QStringLiteral("20231202080000_F.mp4"), 0));
}

void TestPlayerE2e::cleanupTestCase()
{
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
    m_x11.forgetWindowManager();
}

void TestPlayerE2e::playsPausesAndLeavesFullScreen()
{
    QTemporaryDir home;
    PlayerRun run(home.path());
    // Play mode 1: front and rear side by side.
    run.writeSettings("[General]\nuserSelectPlayModelType=1\n");
    QVERIFY(run.start({clip(QStringLiteral("20231201120000_F.mp4")),
                       clip(QStringLiteral("20231201120000_R.mp4"))}));
    const QRect normal = run.geometry();
    QCOMPARE(normal.size(), kWindowSize);

    const QString playing = QStringLiteral("开始播放");
    QVERIFY2(run.waitForMessage(playing), "playback never started");
    QTest::qWait(1500);
    keepScreenshot(run, QStringLiteral("screenshot-two-channels.png"));
    // Both channels show the clip's colour bars: the main view and the
    // picture-in-picture corner.
    QVERIFY2(colourfulHues(run.grab(kVideoArea)) >= 5, "the video area shows no picture");
    QVERIFY2(colourfulHues(run.grab(kPictureInPicture)) >= 4,
             "the second channel shows no picture");

    // Space pauses: the picture stands still (the clip's counter would move).
    run.pressKey("space");
    QVERIFY2(run.waitForMessage(QStringLiteral("播放暂停")), "Space did not pause");
    QTest::qWait(500);
    const QImage paused = run.grab(kVideoArea);
    QTest::qWait(1500);
    QVERIFY2(run.grab(kVideoArea) == paused, "the picture moved while paused");

    // Space again resumes: the picture moves on.
    run.pressKey("space");
    QVERIFY2(run.waitForMessage(playing, 2), "Space did not resume");
    QTest::qWait(1500);
    QVERIFY2(run.grab(kVideoArea) != paused, "the picture stood still after resuming");

    // The full-screen button fills the screen; Escape brings the window back.
    run.click(kFullScreenButton);
    QVERIFY2(run.waitForGeometry(QRect(QPoint(0, 0), QSize(1920, 1080))),
             qPrintable(QStringLiteral("not full screen: %1,%2 %3x%4")
                            .arg(run.geometry().x())
                            .arg(run.geometry().y())
                            .arg(run.geometry().width())
                            .arg(run.geometry().height())));
    run.pressKey("Escape");
    QVERIFY2(run.waitForGeometry(normal), "Escape did not leave full screen");

    QVERIFY(run.close());
    QFile settings(run.settingsPath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY2(settings.readAll().contains("mainWindowSize=@Size(1080 680)"),
             "closing did not store the window size");
    QVERIFY(run.messages().contains(QStringLiteral("手动关闭播放器")));
}

void TestPlayerE2e::mapPaneFollowsTheTrack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("mapShown");
    QTest::addRow("track") << QStringLiteral("20231201120000_F.mp4")
                           << QStringLiteral("刷新地图轨迹,GPS个数: 20") << true;
    QTest::addRow("no fixes") << QStringLiteral("20231202080000_F.mp4")
                              << QStringLiteral("清空地图轨迹2") << false;
}

void TestPlayerE2e::mapPaneFollowsTheTrack()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(bool, mapShown);
    QTemporaryDir home;
    PlayerRun run(home.path());
    QVERIFY(run.start({clip(file)}));
    QVERIFY2(run.waitForMessage(QStringLiteral("开始播放")), "playback never started");
    QVERIFY2(run.waitForMessage(message), qPrintable(message));
    if (mapShown) {
        QVERIFY(run.waitForMessage(QStringLiteral("地图加载完成")));
        QTest::qWait(2000);
        keepScreenshot(run, QStringLiteral("screenshot-map-track.png"));
    } else {
        QTest::qWait(1000);
    }
    // The map page is light; the "No GPS Data" page is the dark logo page.
    const int grey = meanGrey(run.grab(kMapPane));
    if (mapShown)
        QVERIFY2(grey > 150, qPrintable(QString::number(grey)));
    else
        QVERIFY2(grey < 90, qPrintable(QString::number(grey)));
    QVERIFY(run.close());
}

void TestPlayerE2e::secondOpeningUsesTheStoredRecord()
{
    QTemporaryDir home;

    const QString file = clip(QStringLiteral("20231201120000_F.mp4"));
    const QString parsed = QStringLiteral("解析完成");
    const QString drawn = QStringLiteral("刷新地图轨迹,GPS个数: 20");
    {
        PlayerRun first(home.path());
        QVERIFY(first.start({file}));
        QVERIFY(first.waitForMessage(drawn));
        QVERIFY(first.close());
        QCOMPARE(first.messages().count(parsed), 1);
    }
    PlayerRun second(home.path());
    const int drawnBefore = second.messages().count(drawn);
    // The file is in the stored playlist already: the duplicate rule keeps
    // one row, and that row is played.
    QVERIFY(second.start({file}));
    QVERIFY(second.waitForMessage(drawn, drawnBefore + 1));
    QVERIFY(second.close());
    QCOMPARE(second.messages().count(parsed), 1);
}

namespace {

// Columns of the strip where every row has the colour: the position line
// (white) or event ticks (cyan).
QVector<int> columnsOf(const QImage &strip, const std::function<bool(QColor)> &match)
{
    QVector<int> columns;
    for (int x = 0; x < strip.width(); ++x) {
        int hits = 0;
        for (int y = 2; y < strip.height() - 2; ++y)
            hits += match(QColor::fromRgb(strip.pixel(x, y)));
        if (hits >= strip.height() - 6)
            columns << x;
    }
    return columns;
}

} // namespace

void TestPlayerE2e::timelineShowsTheDriveAndJumpsToEvents()
{
    // 30 s: speed rising and falling, no fix from 12 to 16 s, knocks of
    // more than 2 g at 8 and 22 s.
    QVector<gpsfixtures::FixSpec> track = gpsfixtures::sampleTrack(30);
    for (int i = 0; i < track.size(); ++i) {
        track[i].speedKnots = 25 + 15 * std::sin(i / 4.0);
        track[i].gx = 60 * std::sin(i * 1.3);
        track[i].status = i >= 12 && i <= 16 ? 'V' : 'A';
    }
    track[8].gx = 2100;
    track[22].gy = -1900;
    gpsfixtures::ClipOptions options;
    options.seconds = 30;
    options.size = QStringLiteral("640x360");
    const QString file = clip(QStringLiteral("20231203093000_F.mp4"));
    QString error;
    QVERIFY2(gpsfixtures::makeDashcamClip(file, options, track, &error), qPrintable(error));

    QTemporaryDir home;
    PlayerRun run(home.path());
    QVERIFY(run.start({file}));
    QVERIFY2(run.waitForMessage(QStringLiteral("开始播放")), "playback never started");
    QVERIFY(run.waitForMessage(QStringLiteral("刷新地图轨迹,GPS个数: 25")));
    run.pressKey("space");
    QVERIFY(run.waitForMessage(QStringLiteral("播放暂停")));
    QTest::qWait(1500);
    keepScreenshot(run, QStringLiteral("screenshot-timeline.png"));

    const auto cyan = [](QColor c) {
        return c.blue() > 200 && c.green() > 180 && c.red() < 80;
    };
    const auto white = [](QColor c) {
        return c.red() > 240 && c.green() > 240 && c.blue() > 240;
    };
    const auto red = [](QColor c) {
        return c.red() > 180 && c.green() < 110 && c.blue() < 110;
    };
    QImage strip = run.grab(kStrip);
    // Two event ticks, near 8.5 s and 22.5 s of the 30 s along the strip.
    const QVector<int> ticks = columnsOf(strip, cyan);
    QVERIFY2(!ticks.isEmpty(), "no event ticks on the strip");
    const int width = kStrip.width();
    const auto near = [&](int x, double seconds) {
        return std::abs(x - seconds / 30 * width) <= 4;
    };
    QVERIFY2(near(ticks.first(), 8.5) && near(ticks.last(), 22.5),
             qPrintable(QStringLiteral("ticks at %1 and %2").arg(ticks.first()).arg(ticks.last())));
    // The speed curve is drawn, but not over the seconds without a fix.
    int redInGap = 0, redElsewhere = 0;
    for (int x = 0; x < width; ++x) {
        const double second = x * 30.0 / width;
        for (int y = 0; y < strip.height(); ++y) {
            if (!red(QColor::fromRgb(strip.pixel(x, y))))
                continue;
            if (second > 12.3 && second < 16.7)
                ++redInGap;
            else
                ++redElsewhere;
        }
    }
    QVERIFY2(redElsewhere > 200, qPrintable(QString::number(redElsewhere)));
    QCOMPARE(redInGap, 0);

    // N jumps to 3 s before the first event, N again to before the second,
    // Shift+N back to the first.
    const auto positionNear = [&](double seconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            const QVector<int> line = columnsOf(run.grab(kStrip), white);
            if (!line.isEmpty() && near(line.first(), seconds))
                return true;
            QTest::qWait(100);
        }
        return false;
    };
    run.pressKey("n");
    QVERIFY2(positionNear(5), "N did not jump before the first event");
    run.pressKey("n");
    QVERIFY2(positionNear(19), "N did not jump before the second event");
    run.pressKey("n", true);
    QVERIFY2(positionNear(5), "Shift+N did not jump back");

    // I and O mark a clip's span on the slider: amber brackets at 5 and 19 s.
    run.pressKey("i");
    run.pressKey("n");
    QVERIFY2(positionNear(19), "N did not jump before the second event");
    run.pressKey("o");
    const auto amber = [](QColor c) {
        return c.red() > 220 && c.green() > 160 && c.green() < 220 && c.blue() < 60;
    };
    QElapsedTimer shown;
    shown.start();
    QVector<int> brackets;
    const auto bothShown = [&] {
        return !brackets.isEmpty() && near(brackets.first(), 5) && near(brackets.last(), 19);
    };
    while (shown.elapsed() < 5000 && !bothShown()) {
        // A bracket's upright is a column of amber the height of a tick.
        const QImage slider = run.grab(kSlider);
        brackets.clear();
        for (int x = 0; x < slider.width(); ++x) {
            int hits = 0;
            for (int y = 0; y < slider.height(); ++y)
                hits += amber(QColor::fromRgb(slider.pixel(x, y)));
            if (hits >= 10)
                brackets << x;
        }
        if (!bothShown())
            QTest::qWait(100);
    }
    QVERIFY2(bothShown(),
             qPrintable(QStringLiteral("brackets from %1 to %2")
                            .arg(brackets.value(0, -1))
                            .arg(brackets.isEmpty() ? -1 : brackets.last())));
    QVERIFY(run.close());
}

ZEMKO_TEST_GUILESS_MAIN(TestPlayerE2e)
#include "tst_player_e2e.moc"
