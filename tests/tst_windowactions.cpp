/*
 * Runs the whole player window (TestWindow from WindowHarness) through user actions: snapshots,
 * save-as copies, copy progress and cancel, frame stepping, the about page and an unreadable file.
 * init gives each test fresh state: emptied playlist and record tables, play model 0, no snapshot
 * folder, a new temporary folder, a new log capture and a shown 1280 x 800 window. cleanup tears
 * these down in the reverse order. Outcomes are read from the pop-up HudView's text, counts of
 * captured log entries, files in the temporary folder and widgets found by object name.
 */
#include "AppManager.h"
#include "CopyProgress.h"
#include "FileModel.h"
#include "HudView.h"
#include "LogCapture.h"
#include "MyRichText2.h"
#include "RecordStore.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"
#include "WindowHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

using namespace windowharness;

namespace {

// Everything a pop-up page says: its labels and its rich-text boxes.
QString hudText(HudView *hud)
{
    // Gathers labels, rich-text boxes and button captions, one per line. The checks only look for
    // substrings, so the order does not matter to them.
    QStringList parts;
    const auto labels = hud->findChildren<QLabel *>();
    for (QLabel *label : labels)
        parts << label->text();
    const auto boxes = hud->findChildren<MyRichText2 *>();
    for (MyRichText2 *box : boxes)
        parts << box->text();
    const auto buttons = hud->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        parts << button->text();
    return parts.join(QLatin1Char('\n'));
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty digest.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // SHA-256 over the whole content, used to show that copies are byte-identical and that a
    // source is untouched.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestWindowActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void snapshotAsksForAFolder_data();
    void snapshotAsksForAFolder();
    void snapshotWritesThePicture();
    void snapshotWithoutMediaDoesNothing();
    void saveAsCopiesTheRecording();
    void saveAsIntoTheSourceFolderKeepsTheSource();
    void copyProgressCancels();
    void frameStepsMoveThePosition();
    void aboutTextHasNoRawKey();
    void undecodableFileIsReported();

private:
    void startPlaying(const QStringList &files);
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<QTemporaryDir> folder;
};

void TestWindowActions::initTestCase()
{
    AppManager::instance()->loadLanguage(3);
}

void TestWindowActions::init()
{
    // Clears stored playlists and records so that rows from earlier tests cannot reach this one.
    RecordStore::instance().deleteAll(RecordStore::PlaylistTable);
    RecordStore::instance().deleteAll(RecordStore::RecordTable);
    AppManager::instance()->setPlayModelType(0);
    // The third argument true writes the value; with the key alone it reads, as
    // saveAsCopiesTheRecording does.
    settingsValue(QStringLiteral("saveFilePath"), QString(), true);
    folder = std::make_unique<QTemporaryDir>();
    log = std::make_unique<LogCapture>();
    window = std::make_unique<TestWindow>();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestWindowActions::cleanup()
{
    if (window)
        window->close();
    window.reset();
    log.reset();
    folder.reset();
}

void TestWindowActions::startPlaying(const QStringList &files)
{
    window->addFiles(files);
    // Waits up to 20 s for the start log entry, then up to 10 s for the slider to pass 300, so
    // playback has advanced before the test acts.
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(child<QSlider>(*window, "slider")->value() > 300, 10000);
}

void TestWindowActions::snapshotAsksForAFolder_data()
{
    QTest::addColumn<bool>("folderSetThenDeleted");
    QTest::addRow("no folder chosen yet") << false;
    QTest::addRow("chosen folder deleted since") << true;
}

void TestWindowActions::snapshotAsksForAFolder()
{
    QFETCH(bool, folderSetThenDeleted);
    // The folder is created, stored and then removed, so the setting names a path that no longer
    // exists.
    if (folderSetThenDeleted) {
        const QString gone = folder->filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        settingsValue(QStringLiteral("saveFilePath"), gone, true);
        QVERIFY(QDir(gone).removeRecursively());
    }
    startPlaying({makeClip(QStringLiteral("20231202120000_F.mp4"))});
    QTest::mouseClick(child<QAbstractButton>(*window, "cutImage"), Qt::LeftButton);
    HudView *prompt = openHud(*window);
    QVERIFY(prompt);
    const QString text = hudText(prompt);
    QVERIFY2(text.contains(QStringLiteral("Please set the save path for the screenshot file")),
             qPrintable(text));
    // No snapshot path was logged, so no picture was written.
    QCOMPARE(log->count(QStringLiteral("截图文件地址::")), 0);
    // The entry that a Space release produces in frameStepsMoveThePosition is counted exactly once
    // while the prompt is up.
    QTRY_COMPARE(log->count(QStringLiteral("播放暂停")), 1);
}

void TestWindowActions::snapshotWritesThePicture()
{
    settingsValue(QStringLiteral("saveFilePath"), folder->path(), true);
    startPlaying({makeClip(QStringLiteral("20231202120000_F.mp4"))});
    QTest::mouseClick(child<QAbstractButton>(*window, "cutImage"), Qt::LeftButton);
    HudView *prompt = openHud(*window);
    QVERIFY(prompt);
    QVERIFY2(hudText(prompt).contains(QStringLiteral("The screenshot file has been saved")),
             qPrintable(hudText(prompt)));
    QVERIFY(hudText(prompt).contains(QStringLiteral("View Now")));
    // The screen is saved only when ZEMKO_SCREENSHOT_DIR is set; the 300 ms wait lets the prompt
    // paint first.
    const QString shots = qEnvironmentVariable("ZEMKO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QTest::qWait(300);
        // The prompt is a window of its own: take the screen.
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(shots).filePath(QStringLiteral("snapshot-prompt.png")));
    }
    const QStringList pictures = QDir(folder->path()).entryList({QStringLiteral("*.png")});
    QCOMPARE(pictures.size(), 1);
    // The picture's name starts with the clip's base name and an underscore.
    QVERIFY(pictures.first().startsWith(QStringLiteral("20231202120000_F_")));
    QCOMPARE(QImage(folder->filePath(pictures.first())).size(), QSize(160, 90));
}

void TestWindowActions::snapshotWithoutMediaDoesNothing()
{
    settingsValue(QStringLiteral("saveFilePath"), folder->path(), true);
    // Called directly, since with nothing loaded there is no playback to wait for. After 300 ms,
    // no pop-up and no file may exist.
    window->on_cutImage_clicked();
    QTest::qWait(300);
    QVERIFY(!openHud(*window));
    QVERIFY(QDir(folder->path()).isEmpty());
}

void TestWindowActions::saveAsCopiesTheRecording()
{
    AppManager::instance()->setPlayModelType(1);
    const QString front = makeClip(QStringLiteral("20231203120000_F.mp4"));
    const QString rear = makeClip(QStringLiteral("20231203120000_R.mp4"));
    const QString interior = makeClip(QStringLiteral("20231203120000_I.mp4"));
    startPlaying({front, rear, interior});
    // Open the front file's row, whichever row the sort put first.
    auto *list = child<QListView>(*window, "listRowView");
    int frontRow = -1;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data(FileModel::FileNameRole).toString()
            == QFileInfo(front).fileName())
            frontRow = row;
    }
    QVERIFY(frontRow >= 0);
    log->clear();
    window->setSelectListViewToRow(frontRow);
    QTRY_VERIFY_WITH_TIMEOUT(log->count(QStringLiteral("开始播放")) > 0, 20000);
    // A previous target is stored so the test can check it is offered as the dialog's starting
    // folder.
    settingsValue(QStringLiteral("saveFileCopyPath"), QStringLiteral("/last/target"), true);
    // The harness answers the folder question with the temporary folder.
    window->copyFolderAnswer = folder->path();
    QTest::mouseClick(child<QAbstractButton>(*window, "saveButton"), Qt::LeftButton);
    QCOMPARE(window->askedCopyFolder, QStringLiteral("/last/target"));
    // The chosen folder replaces the stored one.
    QCOMPARE(settingsValue(QStringLiteral("saveFileCopyPath")), folder->path());
    QCOMPARE(log->count(QStringLiteral("另存为路径 URL:")), 1);
    // Two channels play: front and rear, never the interior.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QFileInfo(front).fileName(), QFileInfo(rear).fileName()}));
    // Hashes prove the copies match their sources byte for byte.
    QCOMPARE(digest(folder->filePath(QFileInfo(front).fileName())), digest(front));
    QCOMPARE(digest(folder->filePath(QFileInfo(rear).fileName())), digest(rear));

    // A cancelled folder dialog copies nothing.
    QVERIFY(QDir(folder->path()).removeRecursively());
    // An empty answer acts as a cancelled dialog; the check below fails if the removed folder
    // comes back.
    window->copyFolderAnswer.clear();
    QTest::mouseClick(child<QAbstractButton>(*window, "saveButton"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(folder->path()));
}

void TestWindowActions::saveAsIntoTheSourceFolderKeepsTheSource()
{
    const QString front = makeClip(QStringLiteral("20231204120000_F.mp4"));
    const QByteArray before = digest(front);
    startPlaying({front});
    // Targets the clip's own folder, so the copy would land on the source file itself.
    window->copyFolderAnswer = QFileInfo(front).absolutePath();
    QString warning;
    // The warning box is modal and blocks the click below. This timer fires inside that modal
    // loop, records the text and accepts the box.
    QTimer::singleShot(500, this, [&warning] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(child<QAbstractButton>(*window, "saveButton"), Qt::LeftButton);
    QTRY_VERIFY(!warning.isEmpty());
    QVERIFY2(warning.contains(QFileInfo(front).fileName()), qPrintable(warning));
    // The source is unchanged byte for byte.
    QCOMPARE(digest(front), before);
}

void TestWindowActions::copyProgressCancels()
{
    // Sparse, so it costs no disk to make, but real bytes to copy.
    const QString large = folder->filePath(QStringLiteral("2023_1207_120000_F.MP4"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(2) << 30));
    file.close();
    const QString target = folder->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));

    QString label;
    int value = -1;
    // Fires while CopyProgress::run shows its modal dialog: it records the label and value, then
    // cancels.
    QTimer::singleShot(300, this, [&] {
        auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        label = dialog->labelText();
        value = dialog->value();
        const QString shots = qEnvironmentVariable("ZEMKO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(shots).filePath(QStringLiteral("copy-progress.png")));
        dialog->cancel();
    });
    // run returns only after the copy ends or is cancelled.
    const FileCopier::Result result = CopyProgress::run({large}, target);
    QVERIFY(result.cancelled);
    QVERIFY2(label.contains(QStringLiteral("2023_1207_120000_F.MP4")), qPrintable(label));
    // Cancelled part-way, so progress lies between 0 and 99.
    QVERIFY(value >= 0 && value < 100);
    // No partial file is left in the target.
    QVERIFY(QDir(target).isEmpty(QDir::Files | QDir::Hidden));
}

void TestWindowActions::frameStepsMoveThePosition()
{
    startPlaying({makeClip(QStringLiteral("20231205120000_F.mp4"))});
    auto *slider = child<QSlider>(*window, "slider");
    // Space is sent as a key release, which toggles pause.
    QTest::keyRelease(window.get(), Qt::Key_Space);
    QTRY_COMPARE(log->count(QStringLiteral("播放暂停")), 1);
    const int paused = slider->value();
    // The frame keys are window shortcuts; no window manager makes it active here.
    QApplication::setActiveWindow(window.get());
    // 30 frames a second: 33 ms a frame, counted from the frame shown.
    QTest::keyClick(window.get(), Qt::Key_Period);
    // Example: paused at 1000 gives 1000 / 33 * 33 = 990, so Period moves to 1023, the button to
    // 1056 and Comma back to 1023.
    QCOMPARE(slider->value(), paused / 33 * 33 + 33);
    QTest::mouseClick(child<QAbstractButton>(*window, "nextFrameButton"), Qt::LeftButton);
    QCOMPARE(slider->value(), paused / 33 * 33 + 66);
    QTest::keyClick(window.get(), Qt::Key_Comma);
    QCOMPARE(slider->value(), paused / 33 * 33 + 33);
    // libvlc's late position reports do not move it while paused.
    QTest::qWait(500);
    QCOMPARE(slider->value(), paused / 33 * 33 + 33);
    // Stepping did not restart playback: the start entry is still counted once.
    QCOMPARE(log->count(QStringLiteral("开始播放")), 1);
    // Play goes on from there.
    QTest::keyRelease(window.get(), Qt::Key_Space);
    // After Space again, the slider must run more than 300 past the pause point within 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() > paused + 300, 5000);
}

void TestWindowActions::aboutTextHasNoRawKey()
{
    QTest::mouseClick(child<QAbstractButton>(*window, "HelpAction"), Qt::LeftButton);
    QWidget *menu = nullptr;
    // The help button opens a popup menu, in which the about entry is found by object name.
    QTRY_VERIFY((menu = QApplication::activePopupWidget()) != nullptr);
    auto *about = menu->findChild<QAbstractButton *>(QStringLiteral("pslButton4"));
    QVERIFY(about);
    QTest::mouseClick(about, Qt::LeftButton);
    HudView *page = nullptr;
    QTRY_VERIFY((page = openHud(*window)) != nullptr);
    const QString text = hudText(page);
    // The key name itself must not show. Instead the page must hold a rights notice, a web address
    // and an @ sign.
    QVERIFY2(!text.contains(QStringLiteral("aboutTextContent")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("All rights reserved")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("https://")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char('@')), qPrintable(text));
}

void TestWindowActions::undecodableFileIsReported()
{
    const QString broken = clipPath(QStringLiteral("20231206000000_F.mp4"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 64 KiB of bytes from a fixed arithmetic sequence under a clip name, which the player must
    // fail to decode.
    for (int i = 0; i < 64 * 1024; ++i)
        file.putChar(char((i * 2654435761u) >> 13));
    file.close();
    window->addFiles({broken});
    HudView *notice = nullptr;
    // The notice may wait for the view's open timeout, so the wait is that timeout plus 500 ms.
    QTRY_VERIFY_WITH_TIMEOUT((notice = openHud(*window)) != nullptr,
                             ZemkoView::kOpenTimeoutMs + 500);
    QVERIFY2(hudText(notice).contains(QStringLiteral("could not be played")),
             qPrintable(hudText(notice)));
    // The window stays enabled after the failure.
    QVERIFY(window->isEnabled());

    // The playlist row gives up waiting for its thumbnail.
    auto *list = child<QListView>(*window, "listRowView");
    // Within 15 s, the row's thumbnail must fall back to the unreadable image.
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->index(0, 0).data(FileModel::ThumbnailRole).toString(),
                              QStringLiteral(":/Resources/unreadable.png"), 15000);
}

ZEMKO_TEST_WEBENGINE_MAIN(TestWindowActions)
#include "tst_windowactions.moc"
