/*
 * GUI tests of the main window's playback. init empties the record store, resets sort, play mode
 * and continuous playback, installs a LogCapture, and shows a fresh 1280x800 window. Tests add
 * clips through addFiles and press keys or click widgets found by object name. Playback runs
 * asynchronously, so its progress is read by counting log messages inside QTRY waits. Clips are
 * generated once under the test root, and their names carry the times the tests reason about.
 */
#include "AppManager.h"
#include "GpsFixtures.h"
#include "LogCapture.h"
#include "RecordStore.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"
#include "ZemkoView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QSlider>
#include <QStackedWidget>

namespace {

// Clips without sound, so no audio output is needed on the test machine.
QString makeClip(const QString &name, int seconds, int fixes = 0)
{
    // An existing file is reused, so a name keeps whatever length and fixes it was first made
    // with. Every caller passes the same values for the same name.
    const QString path = QDir(zemko::testRoot()).filePath(name);
    if (QFile::exists(path))
        return path;
    gpsfixtures::ClipOptions options;
    options.seconds = seconds;
    QString error;
    // With fixes the clip carries a GPS track; without them, a plain clip.
    const bool made = fixes > 0 ? gpsfixtures::makeDashcamClip(path, options, fixes, &error)
                                : gpsfixtures::makeClip(path, options, &error);
    // Failure is only warned about and the path is still returned, so the test fails later while
    // waiting for playback.
    if (!made)
        qWarning().noquote() << error;
    return path;
}

template<typename T> T *child(QWidget &window, const char *name)
{
    // Returns null if no child of type T has that object name.
    return window.findChild<T *>(QLatin1String(name));
}

QString playingName(QWidget &window)
{
    auto *list = child<QListView>(window, "listRowView");
    // The current row's EditRole text is the file name the tests compare against.
    return list->currentIndex().data(Qt::EditRole).toString();
}

} // namespace

class TestDrives : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void continuousPlayback_data();
    void continuousPlayback();
    void sortKeepsPlaying();
    void keysControlPlayback();
    void volumeAndMuteRemembered();

private:
    // -1 when the name is not in the list.
    int rowOf(const QString &fileName) const;
    std::unique_ptr<ZemkoView> window;
    std::unique_ptr<LogCapture> log;
};

void TestDrives::init()
{
    // Both tables are emptied so earlier tests' files do not show in the list.
    RecordStore::instance().deleteAll(RecordStore::PlaylistTable);
    RecordStore::instance().deleteAll(RecordStore::RecordTable);
    AppManager::instance()->setPlayModelType(0);
    settingsValue(QStringLiteral("userselectListSort"), QStringLiteral("0"), true);
    // An empty value lets the default apply, which the "on by default" row relies on.
    settingsValue(QStringLiteral("continuousPlayback"), QString(), true);
    log = std::make_unique<LogCapture>();
    window = std::make_unique<ZemkoView>();
    window->resize(1280, 800);
    window->show();
    // Key and mouse events need the window exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDrives::cleanup()
{
    // The window is closed and destroyed before the log capture, so the capture outlives it.
    if (window)
        window->close();
    window.reset();
    log.reset();
}

int TestDrives::rowOf(const QString &fileName) const
{
    auto *list = child<QListView>(*window, "listRowView");
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        if (list->model()->index(r, 0).data(Qt::EditRole).toString() == fileName)
            return r;
    }
    return -1;
}

void TestDrives::continuousPlayback_data()
{
    QTest::addColumn<QString>("setting");
    // The clips that must play, in order. With continuous playback off, only the first plays.
    QTest::addColumn<QStringList>("played");
    const QStringList drive {"2024_0315_100000_0001F.mp4", "2024_0315_100002_0002F.mp4",
                             "2024_0315_100004_0003F.mp4"};
    QTest::addRow("on by default") << QString() << drive;
    QTest::addRow("on") << QStringLiteral("1") << drive;
    QTest::addRow("off") << QStringLiteral("0") << QStringList(drive.mid(0, 1));
}

// Three two-second clips of one drive, then one that starts a minute after
// the drive ended. Added newest first; the oldest is opened by hand.
void TestDrives::continuousPlayback()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, played);
    if (!setting.isEmpty())
        settingsValue(QStringLiteral("continuousPlayback"), setting, true);
    const QStringList files {
        makeClip("2024_0315_100004_0003F.mp4", 2), makeClip("2024_0315_100106_0004F.mp4", 2),
        makeClip("2024_0315_100000_0001F.mp4", 2), makeClip("2024_0315_100002_0002F.mp4", 2, 2)};
    // Adding files starts one clip playing. The log is cleared after it so counts start from the
    // clip opened by hand.
    window->addFiles(files);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    log->clear();
    window->setSelectListViewToRow(rowOf("2024_0315_100000_0001F.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);

    QStringList seen {playingName(*window)};
    auto *pages = child<QStackedWidget>(*window, "stackedWidget");
    for (int i = 1; i < played.size(); ++i) {
        // Each clip ends and the next starts with nobody clicking.
        QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("播放结束")) == i, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) == i + 1, 20000);
        seen << playingName(*window);
        // Its track is on the map: only the second clip has one.
        QTRY_COMPARE(pages->currentIndex(), seen.last() == played.at(1) ? 1 : 0);
    }
    // The last clip of the drive ends, and so does playback.
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("播放结束")) == played.size(), 20000);
    // The wait gives a wrongly continued clip time to start, since the last clip is a minute past
    // the drive.
    QTest::qWait(1500);
    QCOMPARE(log->count(QStringLiteral("开始播放")), played.size());
    // One hand-off message per clip after the first: 2 when on, 0 when off.
    QCOMPARE(log->count(QStringLiteral("连续播放下一段:")), played.size() - 1);
    QCOMPARE(seen, played);
    QVERIFY(!child<QAbstractButton>(*window, "playButton")->isChecked());
}

void TestDrives::sortKeepsPlaying()
{
    window->addFiles(
        {makeClip("2024_0315_100000_0001F.mp4", 2), makeClip("2024_0315_100002_0002F.mp4", 2, 2)});
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    // The newest of the two is the one that starts.
    QCOMPARE(playingName(*window), QStringLiteral("2024_0315_100002_0002F.mp4"));
    log->clear();
    // Off, so the two-second clip does not hand on to another while the sort is checked.
    settingsValue(QStringLiteral("continuousPlayback"), QStringLiteral("0"), true);
    // Oldest first: the playing row moves to the end, and plays on.
    QTest::mouseClick(child<QAbstractButton>(*window, "sortButton"), Qt::LeftButton);
    auto *three = window->findChild<QAbstractButton *>(QStringLiteral("sortButtonThree"));
    QVERIFY(three);
    QTest::mouseClick(three, Qt::LeftButton);
    QCOMPARE(settingsValue(QStringLiteral("userselectListSort")), QStringLiteral("3"));
    // Neither message is logged, so sorting neither reselected a row nor stopped playback.
    QCOMPARE(log->count(QStringLiteral("选中的行是:")), 0);
    QCOMPARE(log->count(QStringLiteral("播放停止")), 0);
    // Oldest first puts the playing clip last of the two, in row 1.
    QCOMPARE(child<QListView>(*window, "listRowView")->currentIndex().row(), 1);
    QCOMPARE(playingName(*window), QStringLiteral("2024_0315_100002_0002F.mp4"));
}

// Three recordings a minute apart (no continuation between 10 s clips).
void TestDrives::keysControlPlayback()
{
    window->addFiles({makeClip("2024_0315_110000_0001F.mp4", 10),
                      makeClip("2024_0315_110100_0002F.mp4", 10),
                      makeClip("2024_0315_110200_0003F.mp4", 10)});
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    // Key events reach the window only while it is active. Space acts on release, hence
    // keyRelease.
    QApplication::setActiveWindow(window.get());
    QTest::keyRelease(window.get(), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("播放暂停")) > 0, 5000);
    auto *slider = child<QSlider>(*window, "slider");
    auto *list = child<QListView>(*window, "listRowView");
    // The slider counts milliseconds, so a 10 s clip reaches 10000.
    QTRY_COMPARE(slider->maximum(), 10000);

    QTest::keyClick(window.get(), Qt::Key_Home);
    QCOMPARE(slider->value(), 0);
    // Right and Left step 5000 ms and stop at 0.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(slider->value(), 5000);
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(slider->value(), 0);
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right from 0 lands on 9000, the same value End gives, not the slider maximum of 10000.
    QCOMPARE(slider->value(), 9000);
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(slider->value(), 0);
    QTest::keyClick(window.get(), Qt::Key_End);
    QCOMPARE(slider->value(), 9000);

    AppManager *manager = AppManager::instance();
    // Up and Down step the volume by 10: 50 to 60, then two Downs reach 40.
    manager->setVolume(50);
    QTest::keyClick(window.get(), Qt::Key_Up);
    QCOMPARE(manager->volume(), 60);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QCOMPARE(manager->volume(), 40);
    QVERIFY(!manager->muted());
    QTest::keyClick(window.get(), Qt::Key_M);
    QVERIFY(manager->muted());
    // The speaker icon does the same.
    QTest::mouseClick(child<QAbstractButton>(*window, "soundButton"), Qt::LeftButton);
    QVERIFY(!manager->muted());

    // The speed in steps, shown on its button.
    auto *speed = child<QAbstractButton>(*window, "playSpeedButton");
    // ] and [ step the speed: 1 to 2, two [ presses to 0.5 by way of 1, then ] back to 1.
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    QCOMPARE(window->getSpeed(), 2.0);
    QCOMPARE(speed->text(), QStringLiteral("2X"));
    QTest::keyClick(window.get(), Qt::Key_BracketLeft);
    QTest::keyClick(window.get(), Qt::Key_BracketLeft);
    QCOMPARE(window->getSpeed(), 0.5);
    QCOMPARE(speed->text(), QStringLiteral("0.5X"));
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    QCOMPARE(window->getSpeed(), 1.0);

    // Newest first: the list shows 110200, 110100, 110000.
    QCOMPARE(playingName(*window), QStringLiteral("2024_0315_110200_0003F.mp4"));
    // PageDown opens the next row, which is older because the list is newest first; PageUp goes
    // back. Each opened clip must be seen to start.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    QCOMPARE(playingName(*window), QStringLiteral("2024_0315_110100_0002F.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 1, 20000);
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    QCOMPARE(playingName(*window), QStringLiteral("2024_0315_110200_0003F.mp4"));
    QCOMPARE(list->currentIndex().row(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 2, 20000);

    // Full screen by key and by double click; keys work there too.
    auto *full = child<QAbstractButton>(*window, "fullButton");
    QTest::keyClick(window.get(), Qt::Key_F);
    QVERIFY(full->isChecked());
    QTRY_VERIFY(window->isFullScreen());
    QTest::keyClick(window.get(), Qt::Key_Up);
    // Keys still work in full screen: the volume goes from 40 to 50.
    QCOMPARE(manager->volume(), 50);
    QTest::keyClick(window.get(), Qt::Key_F);
    QVERIFY(!full->isChecked());
    QTRY_VERIFY(!window->isFullScreen());
    auto *video = child<QWidget>(*window, "widget0");
    QVERIFY(video);
    QTest::mouseDClick(video, Qt::LeftButton);
    QVERIFY(full->isChecked());
    // Escape, on release, leaves full screen.
    QTest::keyRelease(window.get(), Qt::Key_Escape);
    QVERIFY(!full->isChecked());

    // The keys are in the tool tips.
    QVERIFY(child<QWidget>(*window, "nextButton")->toolTip().contains("PgDown"));
    QVERIFY(child<QWidget>(*window, "previousFrameButton")->toolTip().contains("(,)"));
    QVERIFY(slider->toolTip().contains("Shift+Right"));
    QVERIFY(child<QWidget>(*window, "soundButton")->toolTip().contains("M, Up, Down"));
    QVERIFY(speed->toolTip().contains("[, ]"));
}

void TestDrives::volumeAndMuteRemembered()
{
    // Set before any clip plays, so the window must take them up when playback starts.
    AppManager::instance()->setVolume(30);
    AppManager::instance()->setMuted(true);
    window->addFiles({makeClip("2024_0315_110000_0001F.mp4", 10)});
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    QTRY_COMPARE(window->getVolume(), 30);
    // Both are stored as strings, with mute as "1".
    QCOMPARE(settingsValue(QStringLiteral("volume")), QStringLiteral("30"));
    QCOMPARE(settingsValue(QStringLiteral("muted")), QStringLiteral("1"));
    // Restored so later tests do not start muted or quiet.
    AppManager::instance()->setMuted(false);
    AppManager::instance()->setVolume(100);
}

ZEMKO_TEST_WEBENGINE_MAIN(TestDrives)
#include "tst_drives.moc"
