/*
 * Tests SingleInstance, which lets the first start of the player listen on a per-user local socket
 * and lets later starts hand their files to it. Most cases run both sides in this process: the
 * first instance on the test thread, and the second start on a worker thread that blocks in
 * start() while the test thread's event loop serves the connection. The first instance must call
 * start() and then acceptFiles() before handed files are delivered. Three cases run the real
 * executable under an X server with a private HOME and runtime folder, then read its SQLite
 * playlist, its log file and its X11 windows.
 */
#include "ClipMaker.h"
#include "HandOverQueue.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"
#include "X11Window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifndef ZEMKO_PLAYER_PATH
#error "ZEMKO_PLAYER_PATH must name the built executable"
#endif

// Registers Role with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(SingleInstance::Role)

namespace {

// Polls every 100 ms through QTest::qWait, which runs the event loop, so the first instance keeps
// answering while the test waits. Returns false once more than timeoutMs has passed, 30 s by
// default.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

// A private runtime folder per case: no case, and no real player, sees another's socket.
class RuntimeFolder
{
public:
    // Owner-only read, write and search, the mode a per-user runtime folder is expected to have.
    RuntimeFolder()
    {
        QFile::setPermissions(
            m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return m_dir.path(); }
    QString socket() const
    {
        // The name carries the user id, e.g. zemko-player-1000 for uid 1000.
        return m_dir.filePath(QStringLiteral("zemko-player-%1").arg(getuid()));
    }

private:
    QTemporaryDir m_dir;
};

// What a crashed player leaves: a socket file nobody listens on.
bool leaveStaleSocket(const QString &path)
{
    // Binding a Unix socket creates its file. Closing without unlink or listen leaves the file
    // with no listener behind it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // qstrncpy keeps the path within sun_path and ends it with a null byte.
    qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    // True only if bind worked and the file is really there.
    return bound && QFile::exists(path);
}

// Runs start() on a thread of its own, as a second process would, while the
// test thread's event loop serves the first instance.
SingleInstance::Role startElsewhere(const QString &socket, const QStringList &paths)
{
    // Atomic because the worker thread writes it while the test thread reads it. Alone is what
    // comes back if the worker never stores a role.
    std::atomic<SingleInstance::Role> role {SingleInstance::Role::Alone};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance second(socket);
        role = second.start(paths);
    }));
    thread->start();
    // The test thread's event loop serves the first instance meanwhile.
    waitUntil([&thread] { return thread->isFinished(); }, 15000);
    // Joins the thread whether or not waitUntil saw it finish in time.
    thread->wait();
    return role;
}

// Sends bytes to the socket from another thread and reads until the peer
// closes; answers what came back.
QByteArray sendRaw(const QString &socket, const QByteArray &bytes)
{
    // Stays empty if no connection is made within 2 s.
    QByteArray answer;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QLocalSocket client;
        client.connectToServer(socket);
        if (!client.waitForConnected(2000))
            return;
        client.write(bytes);
        client.waitForBytesWritten(2000);
        // Keeps reading until the peer closes, or until 8 s pass with no new data. The last
        // readAll picks up bytes still buffered after the disconnect.
        while (client.state() == QLocalSocket::ConnectedState && client.waitForReadyRead(8000))
            answer += client.readAll();
        answer += client.readAll();
    }));
    thread->start();
    // The test thread's event loop serves the first instance meanwhile.
    waitUntil([&thread] { return thread->isFinished(); }, 15000);
    thread->wait();
    return answer;
}

QProcessEnvironment playerEnvironment(const QString &home, const QString &runtime)
{
    // Starts from the system environment so DISPLAY and similar settings pass through. Only the
    // data, config, cache and runtime folders are moved into the temporary folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

QString logText(const QString &home)
{
    // Returns an empty string while the log does not exist yet, so callers' checks simply fail or
    // keep polling.
    QFile file(home + QStringLiteral("/data/zemko-player/log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paths in the playlist table of the player's database.
QStringList playlistPaths(const QString &home)
{
    QStringList paths;
    {
        // A named connection opened read-only, so the running player's database is neither changed
        // nor locked by the test.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("playlist"));
        db.setDatabaseName(home + QStringLiteral("/data/ZemkoPlayer/ZemkoPlayer.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // If the database is not there yet, the list is empty, and waitUntil callers keep polling.
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT path FROM LoadFiles"), db);
            while (query.next())
                paths << query.value(0).toString();
        }
    }
    // The inner block destroys the QSqlDatabase and QSqlQuery first; removeDatabase warns about a
    // connection still in use otherwise.
    QSqlDatabase::removeDatabase(QStringLiteral("playlist"));
    return paths;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // The class within this process.
    void secondStartHandsOver();
    void filesWaitForTheWindow();
    void staleSocketIsReplaced();
    void garbageIsDropped_data();
    void garbageIsDropped();
    void simultaneousStartsAgree();
    void argumentsNoPlayerCouldTake_data();
    void argumentsNoPlayerCouldTake();
    void quittingPlayerLeavesTheWindowToTheNextStart_data();
    void quittingPlayerLeavesTheWindowToTheNextStart();
    void filesWaitForModalDialogs();

    // The real executable.
    void playerTakesFilesOfASecondStart();
    void playerStartsOverAStaleSocket();
    void twoPlayersStartedAtOnce();

private:
    // Clips made once for all cases: m_clipPaths[0] is first.mp4 and m_clipPaths[1] is second.mp4.
    QTemporaryDir m_clips;
    QStringList m_clipPaths;
};

void TestSingleInstance::initTestCase()
{
    for (const char *name : {"first.mp4", "second.mp4"}) {
        const QString path = m_clips.filePath(QLatin1String(name));
        // Encodes a 2-second, 10 fps, 160 by 90 test pattern from ffmpeg's lavfi source with
        // libx264, giving the real player files it can open.
        QVERIFY(zemko::runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=160x90:rate=10:duration=2",
                                  "-c:v", "libx264", "-preset", "ultrafast", path}));
        m_clipPaths << path;
    }
}

void TestSingleInstance::secondStartHandsOver()
{
    const RuntimeFolder runtime;
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    first.acceptFiles();
    QSignalSpy received(&first, &SingleInstance::filesReceived);

    // Relative paths are taken in the second start's working folder.
    const QString previous = QDir::currentPath();
    // The working folder is process-wide, so the worker thread resolves "first.mp4" against the
    // clips folder.
    QVERIFY(QDir::setCurrent(m_clips.path()));
    const SingleInstance::Role role
        = startElsewhere(runtime.socket(), {"first.mp4", "../elsewhere/x.ts", "/abs/y.mov"});
    // Restored before any check, so a failing QCOMPARE cannot leave the other cases in the clips
    // folder.
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QCOMPARE(received.count(), 1);
    // Relative paths are expected to be made absolute with ".." cleaned away, and absolute ones
    // kept as given.
    QCOMPARE(received.first().first().toStringList(),
             QStringList({m_clips.filePath("first.mp4"),
                          QDir::cleanPath(m_clips.path() + "/../elsewhere/x.ts"), "/abs/y.mov"}));

    // A start without files only brings the window up.
    QCOMPARE(startElsewhere(runtime.socket(), {}), SingleInstance::Role::HandedOver);
    QCOMPARE(received.count(), 2);
    QCOMPARE(received.last().first().toStringList(), QStringList());
}

void TestSingleInstance::filesWaitForTheWindow()
{
    const RuntimeFolder runtime;
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    // Built by hand instead of through startElsewhere, because the test must act while the second
    // start is still blocked.
    std::atomic<SingleInstance::Role> role {SingleInstance::Role::Alone};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance second(runtime.socket());
        role = second.start({"/a.mp4"});
    }));
    thread->start();
    // Start-up is not finished: the second start waits, nothing is delivered.
    QTest::qWait(500);
    // Before acceptFiles the second start may neither return nor be delivered.
    QVERIFY(!thread->isFinished());
    QCOMPARE(received.count(), 0);
    first.acceptFiles();
    QVERIFY(waitUntil([&thread] { return thread->isFinished(); }, 15000));
    thread->wait();
    QCOMPARE(role, SingleInstance::Role::HandedOver);
    QCOMPARE(received.count(), 1);
}

void TestSingleInstance::staleSocketIsReplaced()
{
    const RuntimeFolder runtime;
    // The first start must still become First over a socket file nobody serves.
    QVERIFY(leaveStaleSocket(runtime.socket()));
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    first.acceptFiles();
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    QCOMPARE(startElsewhere(runtime.socket(), {"/a.mp4"}), SingleInstance::Role::HandedOver);
    QCOMPARE(received.count(), 1);
}

void TestSingleInstance::garbageIsDropped_data()
{
    // Each row is bytes that do not form one acceptable handover, as its row name describes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("an HTTP request") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    QTest::addRow("a huge length") << QByteArray("ZPO1\x7f\xff\xff\xff", 8);
    QTest::addRow("bad UTF-8") << QByteArray("ZPO1\0\0\0\x04/\xff\xfe\0", 12);
    QTest::addRow("a relative path") << QByteArray("ZPO1\0\0\0\x02x\0", 10);
    QTest::addRow("two messages") << QByteArray("ZPO1\0\0\0\0ZPO1\0\0\0\0", 16);
    QTest::addRow("half a message, then silence") << QByteArray("ZPO1\0\0\0\x10/a", 10);
    QTest::addRow("a megabyte of noise") << QByteArray(1 << 20, '\x5a');
}

void TestSingleInstance::garbageIsDropped()
{
    QFETCH(QByteArray, bytes);
    const RuntimeFolder runtime;
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    first.acceptFiles();
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    // Closed without the acknowledgement (a silent peer after the read timeout).
    QCOMPARE(sendRaw(runtime.socket(), bytes), QByteArray());
    QCOMPARE(received.count(), 0);
    // And the player still takes files.
    QCOMPARE(startElsewhere(runtime.socket(), {"/a.mp4"}), SingleInstance::Role::HandedOver);
    QCOMPARE(received.count(), 1);
}

// Every third round, five of the fifteen, the race also starts over a stale socket file.
void TestSingleInstance::simultaneousStartsAgree()
{
    // Repeated, since a lost race shows only now and then.
    for (int round = 0; round < 15; ++round) {
        const RuntimeFolder runtime;
        if (round % 3 == 0)
            QVERIFY(leaveStaleSocket(runtime.socket()));
        struct Outcome
        {
            std::atomic<SingleInstance::Role> role {SingleInstance::Role::Alone};
            QStringList received;
        } outcomes[2];
        // Each instance lives on its own worker thread. The winner therefore runs its own event
        // loop there, for up to 3 s or until files arrive, while the other one returns at once.
        const auto run = [&runtime](Outcome &outcome, const QString &file) {
            SingleInstance instance(runtime.socket());
            QObject::connect(&instance, &SingleInstance::filesReceived,
                             [&outcome](const QStringList &paths) { outcome.received += paths; });
            outcome.role = instance.start({file});
            if (outcome.role != SingleInstance::Role::First)
                return;
            instance.acceptFiles();
            // Serve the other start for a while.
            QEventLoop loop;
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            QObject::connect(&instance, &SingleInstance::filesReceived, &loop, &QEventLoop::quit);
            loop.exec();
        };
        std::unique_ptr<QThread> a(QThread::create(run, std::ref(outcomes[0]), "/a.mp4"));
        std::unique_ptr<QThread> b(QThread::create(run, std::ref(outcomes[1]), "/b.mp4"));
        a->start();
        b->start();
        QVERIFY(a->wait(15000));
        QVERIFY(b->wait(15000));
        // Picks the winner by role, since either thread may win.
        const int firstOne = outcomes[0].role == SingleInstance::Role::First ? 0 : 1;
        const int other = 1 - firstOne;
        QCOMPARE(outcomes[firstOne].role, SingleInstance::Role::First);
        QCOMPARE(outcomes[other].role, SingleInstance::Role::HandedOver);
        // The winner receives only the loser's file. Its own start argument is not delivered
        // through filesReceived.
        QCOMPARE(outcomes[firstOne].received,
                 QStringList {QString::fromLatin1(other == 0 ? "/a.mp4" : "/b.mp4")});
    }
}

void TestSingleInstance::argumentsNoPlayerCouldTake_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("handed");
    // A script's unset "$FILE".
    QTest::addRow("an empty argument")
        << QStringList {QString(), "/a.mp4"} << QStringList {"/a.mp4"};
    // More than one message holds: only a running player makes that a failure.
    QStringList many;
    // 5000 paths of about 1008 characters each come to about 5 million characters.
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("/%1/%2.mp4").arg(QString(1000, QLatin1Char('x'))).arg(i);
    QTest::addRow("five megabytes of paths") << many << QStringList();
}

void TestSingleInstance::argumentsNoPlayerCouldTake()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, handed);
    const RuntimeFolder runtime;
    {
        // Nobody runs: this start shows the window, whatever its arguments.
        SingleInstance alone(runtime.socket());
        // The block destroys this instance before the next one starts on the same socket.
        QCOMPARE(alone.start(arguments), SingleInstance::Role::First);
    }
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    first.acceptFiles();
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    const SingleInstance::Role role = startElsewhere(runtime.socket(), arguments);
    if (handed.isEmpty()) {
        // NotTaken: the running player refused the whole hand-over, and nothing was delivered.
        QCOMPARE(role, SingleInstance::Role::NotTaken);
        QCOMPARE(received.count(), 0);
    } else {
        QCOMPARE(role, SingleInstance::Role::HandedOver);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toStringList(), handed);
    }
}

void TestSingleInstance::quittingPlayerLeavesTheWindowToTheNextStart_data()
{
    QTest::addColumn<bool>("hangsUp");
    // Quit before the start connects: the socket is gone.
    QTest::addRow("stopped listening") << false;
    // Quit while the start waits for its answer: the connection ends unanswered.
    QTest::addRow("hung up unanswered") << true;
}

void TestSingleInstance::quittingPlayerLeavesTheWindowToTheNextStart()
{
    QFETCH(bool, hangsUp);
    const RuntimeFolder runtime;
    SingleInstance first(runtime.socket());
    QCOMPARE(first.start({}), SingleInstance::Role::First);
    first.acceptFiles();
    // A second server on the same socket path, used only in the hangsUp row.
    QLocalServer quitting;
    if (hangsUp) {
        first.stopListening();
        QVERIFY(quitting.listen(runtime.socket()));
        // Accepts each connection, drops it without a reply and stops listening. The lambda runs
        // on the test thread's event loop while startElsewhere waits.
        connect(&quitting, &QLocalServer::newConnection, this, [&quitting] {
            delete quitting.nextPendingConnection();
            quitting.close();
        });
    } else {
        first.stopListening();
    }
    // Either way the new start must take over as First instead of failing.
    QCOMPARE(startElsewhere(runtime.socket(), {"/a.mp4"}), SingleInstance::Role::First);
}

void TestSingleInstance::filesWaitForModalDialogs()
{
    QStringList delivered;
    int deliveries = 0;
    // Counts calls separately from paths, so the test can tell one delivery holding both files
    // from two deliveries.
    HandOverQueue queue([&](const QStringList &paths) {
        delivered += paths;
        ++deliveries;
    });
    // The add dialog is open: nothing is opened from under it.
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The queue is filled only once the dialog really is the active modal widget.
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    queue.add({"/a.mp4"});
    queue.add({});
    queue.add({"/b.mp4"});
    QTest::qWait(600);
    QCOMPARE(deliveries, 0);
    dialog.close();
    QTRY_COMPARE(deliveries, 1);
    // The three adds held under the dialog arrive as one delivery. The empty add contributes no
    // path.
    QCOMPARE(delivered, (QStringList {"/a.mp4", "/b.mp4"}));
    // With no dialog open, at once.
    queue.add({});
    // With no modal dialog, even an empty add is delivered before add() returns.
    QCOMPARE(deliveries, 2);
}

void TestSingleInstance::playerTakesFilesOfASecondStart()
{
    // X11Window is used to find the player's window by title and to ask it to close.
    X11Window x11;
    if (!x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    const RuntimeFolder runtime;
    QTemporaryDir home;
    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.setProcessEnvironment(playerEnvironment(home.path(), runtime.path()));
    first.start(QStringLiteral(ZEMKO_PLAYER_PATH), QStringList());
    QVERIFY(first.waitForStarted());
    unsigned long window = 0;
    QVERIFY(waitUntil([&] {
        window = x11.find(QStringLiteral("ZEMKO Player"));
        // Also stops waiting if the player exits, so a crash fails fast instead of after 30 s.
        return window != 0 || first.state() != QProcess::Running;
    }));
    QVERIFY2(window, "the first player showed no window");
    // The socket file may appear after the window, so the test waits for it before any start is
    // handed over.
    QVERIFY(waitUntil([&] { return QFile::exists(runtime.socket()); }));

    // Noise on the socket does not disturb the running player.
    QCOMPARE(sendRaw(runtime.socket(), "GET / HTTP/1.1\r\n\r\n"), QByteArray());

    // A second start with a path relative to its own working folder.
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.setProcessEnvironment(playerEnvironment(home.path(), runtime.path()));
    second.setWorkingDirectory(m_clips.path());
    second.start(QStringLiteral(ZEMKO_PLAYER_PATH), {QStringLiteral("second.mp4")});
    QVERIFY(second.waitForFinished(30000));
    // The second start must end normally with code 0 after handing over its file.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // The playlist is polled, because the first player stores the file some time after the second
    // start has ended.
    QVERIFY2(waitUntil([&] { return playlistPaths(home.path()).contains(m_clipPaths.at(1)); }),
             qPrintable(playlistPaths(home.path()).join(QLatin1Char(' '))));
    const QString log = logText(home.path());
    // The log lines checked are the ones the player writes for the rejected noise, for the
    // received files and for the hand-over count.
    QVERIFY(log.contains(QStringLiteral("单实例套接字收到无效数据")));
    QVERIFY(log.contains(QStringLiteral("收到另一次启动的文件： (") + m_clipPaths.at(1)));
    QVERIFY(log.contains(QStringLiteral("文件已交给运行中的播放器： 1")));
    // Still one window, the first one's.
    QCOMPARE(x11.find(QStringLiteral("ZEMKO Player")), window);

    // Closed through the window manager, the way a user would close it, so the player's normal
    // exit path runs.
    x11.requestClose(window);
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);
    // A closed player takes its socket with it.
    QVERIFY(!QFile::exists(runtime.socket()));
}

void TestSingleInstance::playerStartsOverAStaleSocket()
{
    X11Window x11;
    if (!x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    const RuntimeFolder runtime;
    // A socket file with no listener must not stop the player from starting.
    QVERIFY(leaveStaleSocket(runtime.socket()));
    QTemporaryDir home;
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.setProcessEnvironment(playerEnvironment(home.path(), runtime.path()));
    player.start(QStringLiteral(ZEMKO_PLAYER_PATH), {m_clipPaths.first()});
    QVERIFY(player.waitForStarted());
    unsigned long window = 0;
    QVERIFY(waitUntil([&] {
        window = x11.find(QStringLiteral("ZEMKO Player"));
        return window != 0 || player.state() != QProcess::Running;
    }));
    QVERIFY2(window, "a stale socket kept the player from starting");
    QVERIFY(logText(home.path()).contains(QStringLiteral("删除失效的单实例套接字")));
    // It listens again: a later start is handed over.
    QProcess second;
    second.setProcessEnvironment(playerEnvironment(home.path(), runtime.path()));
    second.start(QStringLiteral(ZEMKO_PLAYER_PATH), {m_clipPaths.at(1)});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    x11.requestClose(window);
    QVERIFY(player.waitForFinished(30000));
}

void TestSingleInstance::twoPlayersStartedAtOnce()
{
    X11Window x11;
    if (!x11.isConnected())
        QSKIP("needs an X server (run the suite under xvfb-run)");
    const RuntimeFolder runtime;
    QTemporaryDir home;
    // Both players share one HOME and runtime folder and are launched back to back, so they race
    // for the socket.
    QProcess players[2];
    for (int i = 0; i < 2; ++i) {
        players[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        players[i].setProcessEnvironment(playerEnvironment(home.path(), runtime.path()));
        players[i].start(QStringLiteral(ZEMKO_PLAYER_PATH), {m_clipPaths.at(i)});
    }
    // One of them hands over and ends, the other shows both files.
    QVERIFY(waitUntil([&] {
        return players[0].state() == QProcess::NotRunning
            || players[1].state() == QProcess::NotRunning;
    }));
    // Whichever player ended is the one that handed over; it must have exited normally with code
    // 0.
    const int ended = players[0].state() == QProcess::NotRunning ? 0 : 1;
    QCOMPARE(players[ended].exitStatus(), QProcess::NormalExit);
    QCOMPARE(players[ended].exitCode(), 0);
    QProcess &running = players[1 - ended];
    QCOMPARE(running.state(), QProcess::Running);
    // The remaining player's playlist must hold both clips: its own and the handed-over one.
    QVERIFY2(waitUntil([&] {
                 const QStringList paths = playlistPaths(home.path());
                 return paths.contains(m_clipPaths.at(0)) && paths.contains(m_clipPaths.at(1));
             }),
             qPrintable(playlistPaths(home.path()).join(QLatin1Char(' '))));
    unsigned long window = 0;
    QVERIFY(waitUntil([&] { return (window = x11.find(QStringLiteral("ZEMKO Player"))) != 0; }));
    x11.requestClose(window);
    QVERIFY(running.waitForFinished(30000));
    QCOMPARE(running.exitCode(), 0);
}

ZEMKO_TEST_WIDGETS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
