/*
 * GUI tests that drive a TestWindow through the player's user flows: adding and removing playlist
 * files, playback and its controls, pop-up HUDs, play modes, full screen, settings, window size
 * and translations. init empties the RecordStore tables, resets the play mode and sort setting,
 * and shows a fresh 1280 x 800 window with a LogCapture. cleanup closes and destroys both after
 * each case. Playback is mostly observed through counts of logged messages rather than player
 * state, so waits poll those counts with timeouts. Rows come either from the window's addFiles and
 * openFiles paths or straight from DbModel::save when a case must avoid starting playback.
 */
#include "AppManager.h"
#include "DbModel.h"
#include "GpsFixtures.h"
#include "HudView.h"
#include "LanguageTable.h"
#include "LogCapture.h"
#include "RecordStore.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"
#include "TimelineController.h"
#include "ToolHud.h"
#include "VideoRender.h"
#include "WindowHarness.h"
#include "ZemkoView.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTranslator>

using namespace windowharness;

class TestZemkoView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formStartsIdle();
    void minimumSizeFitsASmallScreen();
    void duplicateRuleAndNotice();
    void openingListedFilesPlaysThem();
    void addDialogRemembersFolder();
    void playsFirstRowAndSpaceToggles();
    void removingRows();
    void removeAllConfirmAndCancel();
    void sortChoiceWithoutPlayback();
    void onlyTheMapIsNative();
    void fillsWhileScrolling();
    void unplayableFileRecovers();
    void twoChannelsAndArrangement();
    void playModeChangeReopens();
    void speedPopUpMarksRate_data();
    void speedPopUpMarksRate();
    void settingsPage();
    void fullScreenAndEscape();
    void closeStoresSize();
    void formInEnglish_data();
    void formInEnglish();
    void messageTexts_data();
    void messageTexts();

private:
    void startPlaying(TestWindow &window, const QStringList &files);
    // Recreated for every case by init; fillsWhileScrolling replaces it mid-case to reload stored
    // rows.
    std::unique_ptr<TestWindow> window;
    // Counts log messages by text; the playback checks wait on these counts.
    std::unique_ptr<LogCapture> log;
};

void TestZemkoView::init()
{
    // Each case starts with an empty playlist and the default play mode.
    RecordStore::instance().deleteAll(RecordStore::PlaylistTable);
    RecordStore::instance().deleteAll(RecordStore::RecordTable);
    AppManager::instance()->setPlayModelType(0);
    // Sort choice "0" is restored because sortChoiceWithoutPlayback stores "2", and that would
    // otherwise change row order in later cases.
    settingsValue(QStringLiteral("userselectListSort"), QStringLiteral("0"), true);
    log = std::make_unique<LogCapture>();
    window = std::make_unique<TestWindow>();
    window->resize(1280, 800);
    window->show();
    // Clicks and key events are only sent once the window is mapped and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestZemkoView::cleanup()
{
    // The window may already be gone if init failed before creating it; closing before the reset
    // runs the window's close handling, which closeStoresSize relies on.
    if (window)
        window->close();
    window.reset();
    log.reset();
}

// Adds the files, then waits up to 20 s for a playback-start log line. Any start already in the
// log satisfies the wait, so cases that need a new start clear the log or compare counts.
void TestZemkoView::startPlaying(TestWindow &view, const QStringList &files)
{
    view.addFiles(files);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    QVERIFY(view.isEnabled());
}

void TestZemkoView::formStartsIdle()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("ZEMKO Player"));
    QCOMPARE(child<QStackedWidget>(*window, "stackedWidget")->currentIndex(), 0);
    // Every playback control stays disabled until something has been opened.
    for (const char *name : {"cutImage", "ChangeRenderView", "slider", "soundButton", "zoomButton",
                             "playSpeedButton", "previousButton", "previousFrameButton",
                             "playButton", "nextFrameButton", "nextButton", "fullButton"})
        QVERIFY2(!child<QWidget>(*window, name)->isEnabled(), name);
    QVERIFY(child<QWidget>(*window, "addFiles")->isEnabled());
    // The bottom message area must let mouse events pass through to what lies beneath it.
    QVERIFY(
        child<QWidget>(*window, "messageBottom")->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Space and Escape with nothing open change nothing.
    QTest::keyRelease(window.get(), Qt::Key_Space);
    QTest::keyRelease(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    QCOMPARE(log->count(QStringLiteral("播放暂停")), 0);
}

// A repeated path is rejected with a one-button notice and leaves lastOpenPath as it was; a new
// file added alongside it is stored and records its folder.
void TestZemkoView::duplicateRuleAndNotice()
{
    const QString a = makeClip(QStringLiteral("20231201120000_F.mp4"));
    window->addFiles({a});
    QCOMPARE(storedRows(), 1);
    closeHuds(*window);
    // A marker value that shows whether the rejected addition rewrites the last folder.
    settingsValue(QStringLiteral("lastOpenPath"), QStringLiteral("/somewhere"), true);

    window->addFiles({a});
    QCOMPARE(storedRows(), 1);
    HudView *notice = openHud(*window);
    QVERIFY(notice);
    QVERIFY(notice->findChild<QAbstractButton *>(QStringLiteral("hintSingleButton"))->isVisible());
    QCOMPARE(settingsValue(QStringLiteral("lastOpenPath")), QStringLiteral("/somewhere"));

    // Same letters in another case: another file on this system.
    const QString upper = makeClip(QStringLiteral("20231201120000_F.MP4"));
    closeHuds(*window);
    // Mixing the new upper-case name with the listed one stores only the new file, so there are 2
    // rows, and the folder setting becomes the clips' folder.
    window->addFiles({upper, a});
    QCOMPARE(storedRows(), 2);
    QCOMPARE(settingsValue(QStringLiteral("lastOpenPath")), zemko::testRoot());
}

void TestZemkoView::openingListedFilesPlaysThem()
{
    const QString a = makeClip(QStringLiteral("20231201120000_F.mp4"));
    startPlaying(*window, {a});
    const int started = log->count(QStringLiteral("开始播放"));

    // The add dialog only tells that the file is listed already.
    QVERIFY(!window->addFiles({a}));
    // Gives any playback started by mistake a second to log before the count is compared.
    QTest::qWait(1000);
    QCOMPARE(log->count(QStringLiteral("开始播放")), started);

    // The command line and drops play it all the same, below the notice.
    closeHuds(*window);
    // Unlike the add dialog, openFiles shows the notice and restarts playback, while the store
    // still holds a single row.
    window->openFiles({a});
    QVERIFY(openHud(*window));
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > started, 20000);
    QCOMPARE(storedRows(), 1);
}

void TestZemkoView::addDialogRemembersFolder()
{
    settingsValue(QStringLiteral("lastOpenPath"), zemko::testRoot(), true);
    // An empty answer makes the file dialog return nothing, as a cancel would; the case checks
    // only the folder it was opened in and that both add buttons are enabled again.
    window->answer.clear();
    QTest::mouseClick(child<QAbstractButton>(*window, "addFilesTop"), Qt::LeftButton);
    QCOMPARE(window->askedFolder, zemko::testRoot());
    QCOMPARE(storedRows(), 0);
    QVERIFY(child<QWidget>(*window, "addFiles")->isEnabled());
    QVERIFY(child<QWidget>(*window, "addFilesTop")->isEnabled());
}

void TestZemkoView::playsFirstRowAndSpaceToggles()
{
    const QString old = makeClip(QStringLiteral("20231201100000_F.mp4"));
    window->addFiles({old});
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    // Cleared so the next wait for a start sees only playback caused by the second addition.
    log->clear();
    const QStringList fresh = {makeClip(QStringLiteral("20231201110000_F.mp4")),
                               makeClip(QStringLiteral("20231201090000_F.mp4")),
                               makeClip(QStringLiteral("20231201130000_F.mp4"))};
    // old is passed again but is already listed, so 3 + 1 gives 4 rows, not 5.
    window->addFiles(fresh + QStringList {old});
    QCOMPARE(storedRows(), 4);
    // One time value for the whole addition.
    QSet<QString> times;
    // Collects the time field of every row except old; the three new rows must share one value.
    RecordStore::instance().selectRows(RecordStore::PlaylistTable, 0, {}, {},
                                       [&times, &old](const QList<DbModel *> &rows, bool) {
                                           for (const DbModel *row : rows) {
                                               if (row->path != old)
                                                   times.insert(row->time);
                                           }
                                       });
    QCOMPARE(times.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    auto *list = child<QListView>(*window, "listRowView");
    // After the addition the first row is current and playing, and the end label shows the
    // generated clip's duration.
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(child<QAbstractButton>(*window, "playButton")->isChecked());
    QVERIFY(child<QWidget>(*window, "slider")->isEnabled());
    QTRY_VERIFY(child<QLabel>(*window, "endLabel")->text() == QStringLiteral("00:10"));

    log->clear();
    // Space pauses (pause log line, play button unchecked) and a second Space resumes.
    QTest::keyRelease(window.get(), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("播放暂停")) > 0, 5000);
    QTRY_VERIFY(!child<QAbstractButton>(*window, "playButton")->isChecked());
    QTest::keyRelease(window.get(), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 5000);

    // Previous on the first row changes nothing.
    log->clear();
    QTest::mouseClick(child<QAbstractButton>(*window, "previousButton"), Qt::LeftButton);
    // On row 0, previous only logs its first-row hint once; next then moves to row 1 and logs the
    // selection once.
    QCOMPARE(log->count(QStringLiteral("需要提示，已经是第一个了")), 1);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::mouseClick(child<QAbstractButton>(*window, "nextButton"), Qt::LeftButton);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(log->count(QStringLiteral("选中的行是:")), 1);
}

void TestZemkoView::removingRows()
{
    startPlaying(*window,
                 {makeClip(QStringLiteral("20231201100000_F.mp4")),
                  makeClip(QStringLiteral("20231201110000_F.mp4"))});
    auto *list = child<QListView>(*window, "listRowView");
    // With exactly two rows, 1 - playing is the index of the row that is not playing.
    const int playing = list->currentIndex().row();
    const int other = 1 - playing;
    auto *logo = window->findChild<QWidget *>(QStringLiteral("LogoWidget"));
    QVERIFY(logo);
    QVERIFY(logo->isHidden());

    log->clear();
    // Removing a row that is not playing keeps playback running: no stop line is logged and the
    // logo stays hidden.
    window->postDeletRow(other);
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(storedRows(), 1);
    QVERIFY(logo->isHidden());
    QCOMPARE(log->count(QStringLiteral("播放停止")), 0);

    QTest::qWait(1500);
    // Removing the last row resets the time labels and slider to zero, clears the selection,
    // disables play and brings the logo back.
    window->postDeletRow(0);
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!logo->isHidden());
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(child<QLabel>(*window, "starLabel")->text(), QStringLiteral("00:00"));
    QCOMPARE(child<QLabel>(*window, "endLabel")->text(), QStringLiteral("00:00"));
    QCOMPARE(child<QSlider>(*window, "slider")->value(), 0);
    QVERIFY(!child<QWidget>(*window, "playButton")->isEnabled());
}

void TestZemkoView::removeAllConfirmAndCancel()
{
    // An empty list asks nothing.
    QTest::mouseClick(child<QAbstractButton>(*window, "deleteAllFiles"), Qt::LeftButton);
    // With nothing listed, remove-all opens no prompt.
    QVERIFY(!openHud(*window));

    startPlaying(*window, {makeClip(QStringLiteral("20231201100000_F.mp4"))});
    QTest::mouseClick(child<QAbstractButton>(*window, "deleteAllFiles"), Qt::LeftButton);
    HudView *prompt = openHud(*window);
    QVERIFY(prompt);
    prompt->on_hintCancelButton_clicked();
    // Flushes deferred deletions so the cancelled prompt is gone before openHud looks for the next
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(storedRows(), 1);

    QTest::mouseClick(child<QAbstractButton>(*window, "deleteAllFiles"), Qt::LeftButton);
    prompt = openHud(*window);
    QVERIFY(prompt);
    // Confirming empties both the store and the list view and shows the logo again.
    prompt->on_hintSourButton_clicked();
    QCOMPARE(storedRows(), 0);
    QCOMPARE(child<QListView>(*window, "listRowView")->model()->rowCount(), 0);
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("LogoWidget"))->isHidden());
}

void TestZemkoView::sortChoiceWithoutPlayback()
{
    // Rows stored directly: nothing is opened by adding them.
    for (const char *name : {"20231201100000_F.mp4", "20231201110000_F.mp4"}) {
        DbModel row;
        row.path = makeClip(QLatin1String(name));
        row.fileName = QLatin1String(name);
        row.time = QStringLiteral("20261210100000000");
        QVERIFY(row.save());
    }
    log->clear();
    QTest::mouseClick(child<QAbstractButton>(*window, "sortButton"), Qt::LeftButton);
    HudView *sortPage = openHud(*window);
    QVERIFY(sortPage);
    // Choosing option two stores "2" and logs the choice once; the list keeps its 2 rows and no
    // row gets selected, so nothing is played.
    sortPage->on_sortButtonTwo_clicked();
    QCOMPARE(settingsValue(QStringLiteral("userselectListSort")), QStringLiteral("2"));
    QCOMPARE(log->count(QStringLiteral("排序选择：：： 2")), 1);
    QCOMPARE(child<QListView>(*window, "listRowView")->model()->rowCount(), 2);
    QCOMPARE(log->count(QStringLiteral("选中的行是:")), 0);
}

// The map composes its page with OpenGL in a native window of its own.
// Nothing else may become native: the translucent overlays would become ARGB
// child windows of a 24-bit window, which X refuses to draw (BadMatch), and
// they would never show.
void TestZemkoView::onlyTheMapIsNative()
{
    auto *host = child<QWidget>(*window, "mapHost");
    QVERIFY(host);
    // A nonzero internal window id means the widget has a native window.
    QVERIFY(host->internalWinId());
    QTest::mouseClick(child<QAbstractButton>(*window, "sortButton"), Qt::LeftButton);
    HudView *overlay = openHud(*window);
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // The map host's own subtree and top-level windows such as pop-ups may have native
        // windows, so they are skipped.
        if (widget == host || host->isAncestorOf(widget) || widget->isWindow())
            continue;
        QVERIFY2(!widget->internalWinId(),
                 qPrintable(QStringLiteral("%1 (%2) is native")
                                .arg(widget->objectName(),
                                     QString::fromLatin1(widget->metaObject()->className()))));
    }
    closeHuds(*window);
}

void TestZemkoView::fillsWhileScrolling()
{
    // 25 rows named 20231201120000 to 20231201120024; their paths need not exist, only the list
    // view is examined.
    for (int i = 0; i < 25; ++i) {
        DbModel row;
        row.path = QStringLiteral("/card/2023120112%1_F.mp4").arg(i, 4, 10, QLatin1Char('0'));
        row.fileName = QFileInfo(row.path).fileName();
        row.time = QStringLiteral("20261210100000000");
        QVERIFY(row.save());
    }
    // A fresh window shows the stored rows batch by batch.
    window.reset();
    window = std::make_unique<TestWindow>();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *list = child<QListView>(*window, "listRowView");
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    const int shown = list->model()->rowCount();
    // The first batch fills the view, giving at least 10 rows, but must not load all 25.
    QVERIFY2(shown >= 10 && shown < 25, qPrintable(QString::number(shown)));
    // Scrolling to the bottom asks for the next batch.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTRY_VERIFY(list->model()->rowCount() > shown);
    // The range grows once the view has laid the new rows out.
    for (int i = 0; i < 20 && list->model()->rowCount() < 25; ++i) {
        QTest::qWait(50);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    }
    QCOMPARE(list->model()->rowCount(), 25);
}

void TestZemkoView::unplayableFileRecovers()
{
    const QString broken = clipPath(QStringLiteral("20231201000000_F.mp4"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of a single repeated value, which is not a playable video.
    file.write(QByteArray(4096, '\x5a'));
    file.close();
    window->addFiles({broken});
    // libvlc may report such a file as played and ended at once; either way
    // the window must not stay disabled.
    QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), ZemkoView::kOpenTimeoutMs + 5000);
}

void TestZemkoView::twoChannelsAndArrangement()
{
    // Play mode 1 shows two channels, widget0 and widget1, for the _F and _R clips of the same
    // time; widget2 stays hidden.
    AppManager::instance()->setPlayModelType(1);
    startPlaying(*window,
                 {makeClip(QStringLiteral("20231201120000_F.mp4")),
                  makeClip(QStringLiteral("20231201120000_R.mp4"))});
    auto *render = child<QWidget>(*window, "RenderView");
    // Looks up channel view i by its object name, widget0, widget1 and so on.
    auto view = [render](int i) {
        return render->findChild<VideoRender *>(QStringLiteral("widget%1").arg(i));
    };
    QVERIFY(view(0)->isVisible());
    QVERIFY(view(1)->isVisible());
    QVERIFY(!view(2)->isVisible());

    // Each click moves through the three arrangements in order and then back to both.
    auto *change = child<QAbstractButton>(*window, "ChangeRenderView");
    QTest::mouseClick(change, Qt::LeftButton); // channel 0 alone
    QVERIFY(view(0)->isVisible());
    QVERIFY(!view(1)->isVisible());
    QTest::mouseClick(change, Qt::LeftButton); // channel 1 alone
    QVERIFY(!view(0)->isVisible());
    QVERIFY(view(1)->isVisible());
    QTest::mouseClick(change, Qt::LeftButton); // both again
    QVERIFY(view(0)->isVisible());
    QVERIFY(view(1)->isVisible());
}

void TestZemkoView::playModeChangeReopens()
{
    // With nothing open a new play mode has no immediate effect.
    AppManager::instance()->setPlayModelType(1);
    // Changing the mode with nothing open neither starts playback nor logs a start.
    QCOMPARE(log->count(QStringLiteral("开始播放")), 0);

    startPlaying(*window,
                 {makeClip(QStringLiteral("20231201120000_F.mp4")),
                  makeClip(QStringLiteral("20231201120000_R.mp4"))});
    auto *render = child<QWidget>(*window, "RenderView");
    QVERIFY(render->findChild<VideoRender *>(QStringLiteral("widget1"))->isVisible());
    log->clear();
    // Returning to mode 0 while playing hides the second channel at once and reopens playback,
    // which logs a new start.
    AppManager::instance()->setPlayModelType(0);
    QVERIFY(!render->findChild<VideoRender *>(QStringLiteral("widget1"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
}

void TestZemkoView::speedPopUpMarksRate_data()
{
    // first is the index of the button to choose: 0 is pushButton2 (2X), 1 is pushButton (1X), 2
    // is pushButton3 (0.5X). checked is the button expected to be marked when the pop-up reopens.
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("checked");
    QTest::addRow("at 1X") << 1 << "pushButton";
    QTest::addRow("at 0.5X") << 2 << "pushButton3";
    QTest::addRow("at 2X") << 0 << "pushButton2";
}

void TestZemkoView::speedPopUpMarksRate()
{
    QFETCH(int, first);
    QFETCH(QString, checked);
    startPlaying(*window, {makeClip(QStringLiteral("20231201100000_F.mp4"))});
    auto *speedButton = child<QAbstractButton>(*window, "playSpeedButton");
    // Opens the speed pop-up, clicks the chosen button and flushes deferred deletions so the
    // pop-up closed by the choice is gone before a new one is looked up.
    auto choose = [&](int choice) {
        QTest::mouseClick(speedButton, Qt::LeftButton);
        ToolHud *hud = window->findChild<ToolHud *>();
        QVERIFY(hud);
        const char *names[] = {"pushButton2", "pushButton", "pushButton3"};
        QTest::mouseClick(hud->findChild<QAbstractButton *>(QLatin1String(names[choice])),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(first);
    // The speed button shows the chosen rate, e.g. first = 2 gives "0.5X".
    QCOMPARE(speedButton->text(), QStringList({"2X", "1X", "0.5X"}).at(first));
    QTest::mouseClick(speedButton, Qt::LeftButton);
    ToolHud *hud = window->findChild<ToolHud *>();
    QVERIFY(hud);
    QVERIFY(hud->findChild<QAbstractButton *>(checked)->isChecked());
    closeHuds(*window);
    // closeHuds also removes the speed pop-up, not only HudView pages.
    QVERIFY(!window->findChild<ToolHud *>());
}

void TestZemkoView::settingsPage()
{
    QTest::mouseClick(child<QAbstractButton>(*window, "SetAction"), Qt::LeftButton);
    HudView *settings = openHud(*window);
    QVERIFY(settings);
    // The map in use: nothing happens, no restart prompt follows.
    if (AppManager::instance()->mapType() == 0)
        settings->on_mapType_clicked();
    else
        settings->on_mapTypeOne_clicked();
    QTest::qWait(300);
    // Choosing the map already in use leaves exactly one HUD, the still visible settings page.
    QCOMPARE(window->findChildren<HudView *>().size(), 1);
    QVERIFY(settings->isVisible());

    // The other map: the settings close and the restart prompt follows.
    if (AppManager::instance()->mapType() == 0)
        settings->on_mapTypeOne_clicked();
    else
        settings->on_mapType_clicked();
    // Flushes deferred deletions so the closed settings page is not mistaken for the prompt.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(openHud(*window) != nullptr);
    HudView *prompt = openHud(*window);
    // The prompt records the other map, 1 - mapType(), so map types are 0 and 1.
    QCOMPARE(prompt->mapChoice(), 1 - AppManager::instance()->mapType());
    QVERIFY(prompt->findChild<QAbstractButton *>(QStringLiteral("hintSourButton"))->isVisible());

    // Moving the window closes an open pop-up.
    window->move(window->pos() + QPoint(10, 10));
    QTRY_VERIFY(!openHud(*window));
}

void TestZemkoView::fullScreenAndEscape()
{
    startPlaying(*window, {makeClip(QStringLiteral("20231201100000_F.mp4"))});
    auto *full = child<QAbstractButton>(*window, "fullButton");
    auto *messageView = child<QWidget>(*window, "messageView");
    auto *playTool = child<QWidget>(*window, "PlayTool");
    QTest::mouseClick(full, Qt::LeftButton);
    QVERIFY(full->isChecked());
    // Full screen hides the side panels and moves the transport bar into the render area.
    QVERIFY(messageView->isHidden());
    QVERIFY(child<QWidget>(*window, "rightView")->isHidden());
    QCOMPARE(playTool->parentWidget(), child<QWidget>(*window, "RenderView"));
    QTRY_VERIFY(window->isFullScreen());

    QTest::keyRelease(window.get(), Qt::Key_Escape);
    QVERIFY(!full->isChecked());
    QVERIFY(!messageView->isHidden());
    QVERIFY(!window->isFullScreen());
    // Escape leaves full screen, unchecks the button and gives the transport bar back to
    // messageView.
    QCOMPARE(playTool->parentWidget(), messageView);
    // The transport bar and the timeline strip under its slider.
    QCOMPARE(playTool->height(), 75 + TimelineController::stripHeight);
}

void TestZemkoView::minimumSizeFitsASmallScreen()
{
    // A 1280 x 720 screen less a panel and a title bar; the layout, not a
    // fixed size, decides the minimum.
    const QSize room(1280, 720 - 40 - 40);
    // The effective minimum is the larger of the layout's hint and any set minimum in each
    // dimension.
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    QVERIFY2(minimum.width() <= room.width() && minimum.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
    window->resize(room);
    QTRY_COMPARE(window->size(), room);
}

void TestZemkoView::closeStoresSize()
{
    // The wait lets the resize take effect before closing.
    window->resize(1300, 820);
    QTest::qWait(50);
    window->close();
    // Closing stores the current size under mainWindowSize and logs the manual close once.
    QCOMPARE(QSettings(settingsOrganisation(), settingsApplication())
                 .value(QStringLiteral("mainWindowSize"))
                 .toSize(),
             window->size());
    QCOMPARE(log->count(QStringLiteral("手动关闭播放器")), 1);
}

void TestZemkoView::formInEnglish_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Rows with an empty text check only the tool tip; an empty tool tip means the widget must
    // have none.
    QTest::newRow("add") << "addFilesTop"
                         << "Add Video" << QString();
    QTest::newRow("list add") << "addFiles"
                              << "Add Video" << QString();
    QTest::newRow("snapshot") << "cutImage"
                              << "Snapshot" << QString();
    QTest::newRow("switch") << "ChangeRenderView"
                            << "Switch" << QString();
    QTest::newRow("settings") << "SetAction"
                              << "Settings" << QString();
    QTest::newRow("help") << "HelpAction"
                          << "Help" << QString();
    QTest::newRow("remove") << "deleteAllFiles"
                            << "Remove" << QString();
    QTest::newRow("save") << "saveButton"
                          << "Save" << QString();
    QTest::newRow("no track") << "mapLable"
                              << "No GPS Data" << QString();
    QTest::newRow("volume") << "soundButton" << QString() << "Volume";
    QTest::newRow("zoom") << "zoomButton" << QString() << "Zoom In/Zoom Out";
    QTest::newRow("speed") << "playSpeedButton"
                           << "1X"
                           << "Playback Speed";
    QTest::newRow("previous") << "previousButton" << QString() << "Previous Video";
    QTest::newRow("previous frame") << "previousFrameButton" << QString() << "Previous Frame";
    QTest::newRow("play") << "playButton" << QString() << "Play/Pause";
    QTest::newRow("next frame") << "nextFrameButton" << QString() << "Next Frame";
    QTest::newRow("next") << "nextButton" << QString() << "Next Video";
    QTest::newRow("full screen") << "fullButton" << QString() << "Fullscreen/Exit Fullscreen";
}

// Switching to English retranslates the running window; the tool tips keep
// their white rich-text form around the translated word.
void TestZemkoView::formInEnglish()
{
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    // translationPath(3) is the English table; messageTexts shows the same number yielding English
    // texts.
    QTranslator english;
    QVERIFY(english.load(LanguageTable::translationPath(3)));
    QVERIFY(QCoreApplication::installTranslator(&english));
    auto *widget = window->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    const QString shownText = widget->property("text").toString();
    const QString shownTip = widget->toolTip();
    const QString title = window->windowTitle();
    // The translator is removed before any comparison, because a failing check returns early and
    // would leave English installed for later cases.
    QCoreApplication::removeTranslator(&english);

    QCOMPARE(shownText, text);
    if (toolTip.isEmpty()) {
        QVERIFY(shownTip.isEmpty());
    } else {
        // The translated word must sit inside the white span of the rich-text tip.
        QVERIFY2(shownTip.contains(QStringLiteral("color:#ffffff;\">") + toolTip + "</span>"),
                 qPrintable(shownTip));
    }
    QCOMPARE(title, QStringLiteral("ZEMKO Player"));
}

void TestZemkoView::messageTexts_data()
{
    // comment is the tr() disambiguation; it is empty for most keys, and where given it equals the
    // Chinese text.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("add title") << "addFile_Title" << QString() << "Please add files"
                               << "请添加文件";
    QTest::newRow("already added")
        << "selectFilesAdded" << QString() << "The selected file has been added"
        << "所选文件已添加";
    QTest::newRow("remove all title") << "delete_All_Files" << QString() << "Delete Files"
                                      << "删除文件";
    QTest::newRow("remove all question")
        << "sure_Delete_All_Files" << QString() << "Do you want to delete all files?"
        << "确定要删除所有文件吗？";
    QTest::newRow("remove") << "delete" << QString() << "Remove"
                            << "删除";
    QTest::newRow("reminder") << "Tips" << QString() << "Reminder"
                              << "提示";
    QTest::newRow("missing file")
        << "selectFilesRemove_DeleteAllFile" << QString()
        << "The file may no longer exist. Do you want to delete all files?"
        << "文件可能已不存在，是否删除所有文件？";
    QTest::newRow("unplayable") << "playFile_Failed" << QString()
                                << "This file could not be played."
                                << "该文件无法播放。";
    QTest::newRow("map title") << "select_Map"
                               << "选择地图"
                               << "Select Map"
                               << "选择地图";
    QTest::newRow("map restart") << "selectMap_Need_closePlayer"
                                 << "切换地图需重启播放器生效"
                                 << "To make the map change take effect, please restart the player"
                                 << "切换地图需重启播放器生效";
    QTest::newRow("ok") << "OK"
                        << "确定"
                        << "OK"
                        << "确定";
    QTest::newRow("about title") << "ZEMKO_Apbout_Player" << QString() << "About Player"
                                 << "关于播放器";
}

// The keys the window passes to tr() resolve in both shipped source
// languages; a key shown to a user would mean a missing or mistyped entry.
void TestZemkoView::messageTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, comment);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const QByteArray source = key.toUtf8();
    const QByteArray disambiguation = comment.toUtf8();
    // An empty comment becomes a null disambiguation, so only the key and the ZemkoView context
    // are looked up.
    const char *note = comment.isEmpty() ? nullptr : disambiguation.constData();
    QTranslator translator;
    QVERIFY(translator.load(LanguageTable::translationPath(3)));
    QCOMPARE(translator.translate("ZemkoView", source.constData(), note), english);
    // The same translator is reloaded with table 1, which yields the Chinese texts for the same
    // keys.
    QVERIFY(translator.load(LanguageTable::translationPath(1)));
    QCOMPARE(translator.translate("ZemkoView", source.constData(), note), chinese);
}

ZEMKO_TEST_WEBENGINE_MAIN(TestZemkoView)
#include "tst_zemkoview.moc"
