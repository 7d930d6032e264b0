// The window with a record store that fails: damaged, locked by another
// process, in a read-only or a full folder. The store is process-wide and is
// opened when the window is made, so ctest runs every case in a process of
// its own (see CMakeLists.txt).
#include "DbModel.h"
#include "FileUtils.h"
#include "GpsFixtures.h"
#include "HudView.h"
#include "LogToFile.h"
#include "RecordStore.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"
#include "VideoRender.h"
#include "ZemkoView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Writes a 10-second test clip of the given size under the test root and returns its path. A
// generation failure is only warned about: the path is returned either way, and the failure shows
// up later as a clip that does not play.
QString makeClip(const QString &name, const QString &size)
{
    const QString path = QDir(zemko::testRoot()).filePath(name);
    gpsfixtures::ClipOptions options;
    options.seconds = 10;
    options.size = size;
    QString error;
    if (!gpsfixtures::makeClip(path, options, &error))
        qWarning().noquote() << error;
    return path;
}

// Stored before the window starts: plays as 160 x 90.
QString storedClip()
{
    // The two clips differ in size, so shownPicture() tells which one is playing. Each call
    // rebuilds the same path, so paths compare equal across calls.
    return makeClip(QStringLiteral("stored_F.mp4"), QStringLiteral("160x90"));
}

// Asked for while the store fails: plays as 320 x 180.
QString askedClip()
{
    return makeClip(QStringLiteral("asked_F.mp4"), QStringLiteral("320x180"));
}

void storeRow(const QString &databasePath, const QString &clip)
{
    // Uses a connection of its own, separate from the window's process-wide store, so the row is
    // in the file before the window opens it.
    RecordStore seed(databasePath, QStringLiteral("seed"));
    DbModel row;
    row.path = clip;
    row.fileName = QFileInfo(clip).fileName();
    row.time = QStringLiteral("20240101120000000");
    QVERIFY(seed.insertRow(RecordStore::PlaylistTable, row.toRow()));
}

QStringList storedPaths(const QString &databasePath)
{
    QStringList paths;
    // Another separate connection; the paths are gathered from the rows handed to the callback.
    RecordStore store(databasePath, QStringLiteral("peek"));
    store.selectRows(RecordStore::PlaylistTable, 0, {}, {},
                     [&](const QList<DbModel *> &rows, bool) {
                         for (const DbModel *row : rows)
                             paths << row->path;
                     });
    return paths;
}

// The texts of the notices the window shows.
QStringList notices(QWidget &window)
{
    QStringList texts;
    // Produces one entry per visible HudView, made of the text of its visible labels and text
    // browsers with a newline after each. Tests use it to count notices and search their text.
    const auto huds = window.findChildren<HudView *>();
    for (HudView *hud : huds) {
        if (!hud->isVisible())
            continue;
        QString text;
        const auto labels = hud->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->isVisible())
                text += label->text() + QLatin1Char('\n');
        }
        const auto browsers = hud->findChildren<QTextBrowser *>();
        for (QTextBrowser *browser : browsers) {
            if (browser->isVisible())
                text += browser->toPlainText() + QLatin1Char('\n');
        }
        texts << text;
    }
    return texts;
}

void closeNotices(QWidget &window)
{
    const auto dialogs = window.findChildren<QDialog *>();
    for (QDialog *dialog : dialogs)
        dialog->close();
    // Runs pending deferred deletions, so widgets deleted as a result of closing are gone before
    // notices are counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool playing(QWidget &window)
{
    // The play button's checked state stands for playback.
    return window.findChild<QAbstractButton *>(QStringLiteral("playButton"))->isChecked();
}

QSize shownPicture(QWidget &window)
{
    // The picture size of the video surface named widget0: 160 x 90 for the stored clip and 320 x
    // 180 for the asked one.
    return window.findChild<VideoRender *>(QStringLiteral("widget0"))->pictureSize();
}

// Another program holding the database locked for a while.
class LockHolder
{
public:
    LockHolder(const QString &databasePath, int milliseconds)
    {
        // The helper program gets the database path and how long to hold it. The lock counts as
        // held only once the helper's first output starts with "locked", waited for up to 10
        // seconds.
        m_process.start(QStringLiteral(ZEMKO_HOLD_LOCK_PATH),
                        {databasePath, QString::number(milliseconds)});
        m_locked = m_process.waitForReadyRead(10000)
            && m_process.readAllStandardOutput().startsWith("locked");
    }
    // Waits up to 30 seconds for the helper to exit, so resetting the holder blocks until the hold
    // time has run out.
    ~LockHolder() { m_process.waitForFinished(30000); }
    bool isLocked() const { return m_locked; }
    // Still running after timing means the lock was held for the whole measurement.
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    QProcess m_process;
    bool m_locked = false;
};

// The longest time one of the store operations the window uses takes on the
// GUI thread while another process holds the file: each is timed after the
// store's back-off has passed, so each meets the lock.
qint64 longestStatement(const QString &clip)
{
    RecordStore &store = RecordStore::instance();
    DbModel row;
    row.path = clip;
    row.fileName = QFileInfo(clip).fileName();
    // Four operations: a reopen, a playlist select, a playlist insert of the clip's row and a
    // record lookup by path.
    const QList<std::function<void()>> operations = {
        [&] { store.reopen(); },
        [&] {
            store.selectRows(RecordStore::PlaylistTable, 0, {}, {QStringLiteral("time")},
                             [](const QList<DbModel *> &, bool) {});
        },
        [&] { store.insertRows(RecordStore::PlaylistTable, {row.toRow()}); },
        [&] {
            store.selectRecord(RecordStore::RecordTable, 0, {{QStringLiteral("path"), clip}}, {},
                               [](VideoMessage &, bool) {});
        },
    };
    qint64 longest = 0;
    for (const auto &operation : operations) {
        // Waits out the back-off plus 100 ms before each operation, so no operation is cut short
        // by a back-off left from the one before. Only the operation itself is timed.
        QTest::qWait(RecordStore::kBusyBackOffMs + 100);
        QElapsedTimer clock;
        clock.start();
        operation();
        longest = std::max(longest, clock.elapsed());
    }
    return longest;
}

class TestWindow : public ZemkoView
{
protected:
    // Returns no files, so nothing the window does waits on a file chooser.
    QStringList chooseMediaFiles(const QString &) override { return {}; }
};

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT
private slots:
    void damagedDatabase();
    void lockedAtStart();
    void lockedWhileRunning();
    void readOnlyFolder();
    void fullFolder();

private:
    void startWindow();
    std::unique_ptr<TestWindow> window;
};

void TestStoreFaults::startWindow()
{
    // Each case builds a new window, which opens the process-wide store; ctest runs each case in a
    // separate process.
    window = std::make_unique<TestWindow>();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(100);
}

void TestStoreFaults::damagedDatabase()
{
    const QString path = RecordStore::defaultDatabasePath();
    // 100 copies of a 32-byte line make 3200 bytes of text that is not a database.
    const QByteArray damaged = QByteArray("not a database, a shopping list\n").repeated(100);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    startWindow();

    // Moved aside with a time stamp, byte for byte, and said where.
    const QStringList aside
        = QDir(dataDirectory()).entryList({QFileInfo(path).fileName() + ".damaged-*"});
    // Exactly one copy is set aside, and it must hold the same bytes as were written.
    QCOMPARE(aside.size(), 1);
    const QString moved = QDir(dataDirectory()).filePath(aside.first());
    QFile kept(moved);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QTRY_COMPARE(notices(*window).size(), 1);
    // The notice must name where the damaged file went.
    QVERIFY2(notices(*window).first().contains(moved), qPrintable(notices(*window).first()));
    closeNotices(*window);

    // A new store that works.
    QVERIFY(RecordStore::instance().isUsable());
    QVERIFY(window->addFiles({askedClip()}));
    // Only the new clip is stored, so nothing from the damaged file reaches the new store.
    QCOMPARE(storedPaths(path), QStringList {askedClip()});
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window), 20000);
    // Once the single notice is closed, adding and playing raise no further notice.
    QVERIFY(notices(*window).isEmpty());
}

void TestStoreFaults::lockedAtStart()
{
    const QString path = RecordStore::defaultDatabasePath();
    // The row is stored before the lock is taken, so after release the store must hold both it and
    // the addition.
    storeRow(path, storedClip());
    const QString asked = askedClip();
    // The lock is held for 15 seconds, so the window opens into a locked store and the checks
    // below run while it is still locked.
    auto holder = std::make_unique<LockHolder>(path, 15000);
    QVERIFY(holder->isLocked());
    startWindow();

    // Said once, naming the folder.
    QTRY_COMPARE(notices(*window).size(), 1);
    // The folder appears with native separators, as shown to the user.
    QVERIFY2(notices(*window).first().contains(QDir::toNativeSeparators(dataDirectory())),
             qPrintable(notices(*window).first()));
    closeNotices(*window);

    QVERIFY(window->addFiles({asked}));
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window), 20000);
    // 320 x 180 shows that the asked clip plays, not the stored one.
    QCOMPARE(shownPicture(*window), QSize(320, 180));
    const qint64 longest = longestStatement(asked);
    // No store operation on the GUI thread may block more than 100 ms while the file is locked.
    QVERIFY2(longest <= 100, qPrintable(QString::number(longest)));
    QVERIFY(holder->isRunning());

    // Once the lock is gone the addition lands, beside the stored row.
    holder.reset();
    QTRY_VERIFY_WITH_TIMEOUT(storedPaths(path).contains(asked), 10000);
    // Two rows: the seed and the addition, with no duplicate.
    QCOMPARE(storedPaths(path).size(), 2);
    // The playlist view must also show both rows once the store is readable again.
    QTRY_COMPARE(
        window->findChild<QAbstractItemView *>(QStringLiteral("listRowView"))->model()->rowCount(),
        2);
}

void TestStoreFaults::lockedWhileRunning()
{
    const QString path = RecordStore::defaultDatabasePath();
    storeRow(path, storedClip());
    const QString asked = askedClip();
    startWindow();
    // The store opens without trouble here, so the lock is taken only after startup.
    QVERIFY(notices(*window).isEmpty());
    window->openFiles({storedClip()});
    // Any dialogs left after opening are closed, so the single notice counted later comes from the
    // lock.
    closeNotices(*window);
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window), 20000);

    auto holder = std::make_unique<LockHolder>(path, 15000);
    QVERIFY(holder->isLocked());
    QVERIFY(window->addFiles({asked}));
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window) && shownPicture(*window) == QSize(320, 180), 20000);
    // Exactly one notice for the addition made while the file is locked.
    QCOMPARE(notices(*window).size(), 1);
    // No statement of the window's store waits long for the lock.
    const qint64 longest = longestStatement(asked);
    QVERIFY2(longest <= 100, qPrintable(QString::number(longest)));
    QVERIFY(holder->isRunning());

    holder.reset();
    QTRY_VERIFY_WITH_TIMEOUT(storedPaths(path).contains(asked), 10000);
    QCOMPARE(storedPaths(path).size(), 2);
}

void TestStoreFaults::readOnlyFolder()
{
    const QString folder = dataDirectory();
    // A file system of its own is mounted on the data folder so it can be made read-only or
    // filled. Where mounting is not possible, the case is skipped with the reason.
    SmallFileSystem disk(folder, 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = RecordStore::defaultDatabasePath();
    // Seeded while the folder is still writable.
    storeRow(path, storedClip());
    QVERIFY(disk.setReadOnly(true));
    startWindow();

    QTRY_COMPARE(notices(*window).size(), 1);
    QVERIFY(notices(*window).first().contains(QDir::toNativeSeparators(folder)));
    closeNotices(*window);

    // The file asked for plays, not the first stored row; the user is told
    // it was not added.
    QVERIFY(window->addFiles({askedClip()}));
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window), 20000);
    QCOMPARE(shownPicture(*window), QSize(320, 180));
    QCOMPARE(notices(*window).size(), 1);
    // The read-only store is unchanged and still holds only the seeded clip.
    QCOMPARE(storedPaths(path), QStringList {storedClip()});
    closeNotices(*window);
    // Destroys the window while disk is still mounted. Otherwise the window would outlive the file
    // system, whose destructor runs at the end of the function.
    window.reset();
}

void TestStoreFaults::fullFolder()
{
    const QString folder = dataDirectory();
    SmallFileSystem disk(folder, 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = RecordStore::defaultDatabasePath();
    storeRow(path, storedClip());
    // The log is written into the same folder as the database, so filling the disk affects it too.
    const QString logPath = folder + QStringLiteral("/log.txt");
    LogToFile log(logPath);
    startWindow();
    QVERIFY(notices(*window).isEmpty());

    // With the folder full, the addition cannot be stored but the clip still plays, and one notice
    // says so.
    QVERIFY(disk.fill());
    QVERIFY(window->addFiles({askedClip()}));
    QTRY_VERIFY_WITH_TIMEOUT(playing(*window), 20000);
    QCOMPARE(shownPicture(*window), QSize(320, 180));
    QTRY_COMPARE(notices(*window).size(), 1);
    closeNotices(*window);

    // Nothing stored was lost; with space again the addition works and the
    // log goes on.
    disk.freeSpace();
    QCOMPARE(storedPaths(path), QStringList {storedClip()});
    // Written after space returns; finding it in the file shows logging went on after the disk had
    // been full.
    qDebug("space again");
    QVERIFY(window->addFiles({askedClip()}));
    // With space back, the same addition is stored next to the seeded row.
    QCOMPARE(storedPaths(path).size(), 2);
    QFile file(logPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains(" : space again"));
    QVERIFY(written.contains(" : 文件添加完成"));
    // Destroys the window before disk, as in readOnlyFolder.
    window.reset();
}

ZEMKO_TEST_WEBENGINE_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
