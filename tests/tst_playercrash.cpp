#include "CrashRun.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#ifndef ZEMKO_PLAYER_PATH
#error "ZEMKO_PLAYER_PATH must name the built executable"
#endif

// The real player, made to crash after start by its test-only variable,
// leaves a minidump beside the executable that lldb reads with a backtrace;
// its log holds the machine's description and the dump's path.
class TestPlayerCrash : public QObject
{
    Q_OBJECT
private slots:
    void crashAfterStartLeavesAReadableDump_data();
    void crashAfterStartLeavesAReadableDump();
};

void TestPlayerCrash::crashAfterStartLeavesAReadableDump_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addRow("beside the executable") << false;
    // A file named "crashes" beside a copy of the player: the folder cannot be
    // made there (as under /usr/bin), so the dumps go to the data directory.
    QTest::addRow("in the data directory") << true;
}

void TestPlayerCrash::crashAfterStartLeavesAReadableDump()
{
    QFETCH(bool, blocked);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run the suite under xvfb-run)");
    const QString lldb = QStandardPaths::findExecutable(QStringLiteral("lldb"));
    if (lldb.isEmpty())
        QSKIP("lldb is not installed (scripts/setup.sh installs it)");

    QTemporaryDir copyDir;
    QString player = QStringLiteral(ZEMKO_PLAYER_PATH);
    QString folder = QFileInfo(player).absolutePath() + QStringLiteral("/crashes");
    if (blocked) {
        const QString copy = copyDir.filePath(QStringLiteral("zemko-player"));
        QVERIFY(QFile::copy(player, copy));
        QFile blocker(copyDir.filePath(QStringLiteral("crashes")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        player = copy;
        folder = zemko::testRoot() + QStringLiteral("/data/ZemkoPlayer/crashes");
    }
    const QString logPath = zemko::testRoot() + QStringLiteral("/data/zemko-player/log.txt");
    QFile::remove(logPath);

    const CrashRun run
        = CrashRun::run(player, {}, {QStringLiteral("ZEMKO_TEST_CRASH_AFTER_START=1500")}, 120000);
    QVERIFY2(!run.hung, run.output.right(2000).constData());
    QCOMPARE(run.signal, SIGSEGV);

    QFile logFile(logPath);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    QVERIFY2(log.contains(QStringLiteral(" : 电脑配置信息: QJsonObject({")), qPrintable(log));
    if (blocked) {
        QVERIFY2(log.contains(QStringLiteral(" : Failed to set dump path which not exists: ")
                              + copyDir.filePath(QStringLiteral("crashes"))),
                 qPrintable(log));
    }
    QVERIFY2(log.contains(QStringLiteral(" : Minidumps go to: ") + folder), qPrintable(log));
    const QRegularExpressionMatch written
        = QRegularExpression(
              QStringLiteral(" : Succeed to write minidump, dump path: %1/([0-9a-f-]{36})\n")
                  .arg(QRegularExpression::escape(folder)))
              .match(log);
    QVERIFY2(written.hasMatch(), qPrintable(log));
    const QString dump = folder + QLatin1Char('/') + written.captured(1) + QStringLiteral(".dmp");
    QVERIFY(QFile::exists(dump));
    const qint64 size = QFileInfo(dump).size();
    qInfo("dump of the player: %lld bytes", size);

    const CrashRun debugger = CrashRun::run(
        lldb,
        {QStringLiteral("--batch"), QStringLiteral("--no-lldbinit"), QStringLiteral("--core"), dump,
         QStringLiteral("-o"), QStringLiteral("thread backtrace -c 30"), QStringLiteral("-o"),
         QStringLiteral("image list")},
        {}, 120000);
    QFile::remove(dump);
    const QString output = QString::fromUtf8(debugger.output);
    QVERIFY2(output.contains(QStringLiteral("stop reason = signal SIGSEGV")), qPrintable(output));
    // Without its namespace ("::crashForTesting") from line tables only, as
    // in the sanitizer build.
    QVERIFY2(output.contains(QRegularExpression(
                 QStringLiteral("zemko-player`(\\(anonymous namespace\\))?::crashForTesting"))),
             qPrintable(output.left(3000)));
    // Through the event loop that ran the timer, up to main.
    QVERIFY2(output.contains(QStringLiteral("`QCoreApplication::exec()")),
             qPrintable(output.left(3000)));
    QVERIFY2(output.contains(QStringLiteral("zemko-player`main")), qPrintable(output.left(3000)));
    QVERIFY2(output.contains(QLatin1Char(' ') + player), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("/libc.so.6")), qPrintable(output));
}

ZEMKO_TEST_GUILESS_MAIN(TestPlayerCrash)
#include "tst_playercrash.moc"
