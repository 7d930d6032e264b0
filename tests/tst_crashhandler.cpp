/*
 * Tests QBreakpadHandler mostly through a separate helper binary, CRASH_CHILD_PATH, which CrashRun
 * starts with a mode, a dump folder and a log path. The helper crashes in the mode given and
 * leaves at most one dump. The test then checks the terminating signal, a single dump named by a
 * GUID, the log line, and what lldb reads from the dump. Two in-process tests call setDumpPath
 * directly and compare the SIGSEGV action before and after, to see whether the handler was
 * installed and later removed. The whole suite is skipped without lldb.
 */
#include "CrashRun.h"
#include "LogCapture.h"
#include "QBreakpadHandler.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#ifndef CRASH_CHILD_PATH
#error "CRASH_CHILD_PATH must name the crashing helper"
#endif

namespace {

// A lowercase hex GUID grouped 8-4-4-4-12. A dump's file name is this GUID plus ".dmp".
const QString guidPattern
    = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

QStringList dumpsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

// Returns an empty string when the file cannot be read, so a log check then fails and prints the
// empty text.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A null new action makes sigaction only read the current one. The zeroed struct stays zero if the
// call fails.
struct sigaction currentAction(int signal)
{
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    return action;
}

} // namespace

// Each case runs a child that installs the handler and crashes one way; the
// dump it leaves is opened with lldb, an independent reader of minidumps.
class TestCrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void crashLeavesADumpThatLldbReads_data();
    void crashLeavesADumpThatLldbReads();
    void failedDumpKeepsTheSignal();
    void unusableFolderInstallsNothing_data();
    void unusableFolderInstallsNothing();
    void relativeFolderIsBesideTheExecutable();

private:
    QString lldb(const QString &dump);

    QString m_lldb;
};

void TestCrashHandler::initTestCase()
{
    m_lldb = QStandardPaths::findExecutable(QStringLiteral("lldb"));
    if (m_lldb.isEmpty())
        QSKIP("lldb is not installed (scripts/setup.sh installs it)");
}

// Batch mode with no init file, loading the dump as a core file. It prints the crashing thread's
// backtrace (40 frames), the module list, then every thread's backtrace. CrashRun's output is read
// as UTF-8, with a two-minute limit.
QString TestCrashHandler::lldb(const QString &dump)
{
    const CrashRun run = CrashRun::run(
        m_lldb,
        {QStringLiteral("--batch"), QStringLiteral("--no-lldbinit"), QStringLiteral("--core"), dump,
         QStringLiteral("-o"), QStringLiteral("thread backtrace -c 40"), QStringLiteral("-o"),
         QStringLiteral("image list"), QStringLiteral("-o"),
         QStringLiteral("thread backtrace all -c 40")},
        {}, 120000);
    return QString::fromUtf8(run.output);
}

void TestCrashHandler::crashLeavesADumpThatLldbReads_data()
{
    QTest::addColumn<QString>("mode");
    // 0 means no crash is expected: the helper must exit normally with code 0.
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("function");
    // A function on the stack of another thread, read through its registers.
    QTest::addColumn<QString>("otherThread");
    QTest::addRow("null write") << QStringLiteral("null-write") << SIGSEGV
                                << QStringLiteral("crashByNullWrite") << QString();
    QTest::addRow("abort") << QStringLiteral("abort") << SIGABRT << QStringLiteral("crashByAbort")
                           << QString();
    QTest::addRow("division by zero")
        << QStringLiteral("division") << SIGFPE << QStringLiteral("crashByDivision") << QString();
    QTest::addRow("illegal instruction")
        << QStringLiteral("illegal-instruction") << SIGILL
        << QStringLiteral("crashByIllegalInstruction") << QString();
    QTest::addRow("uncaught exception") << QStringLiteral("uncaught-exception") << SIGABRT
                                        << QStringLiteral("crashByUncaughtException") << QString();
    QTest::addRow("worker thread") << QStringLiteral("worker-thread") << SIGSEGV
                                   << QStringLiteral("workerThatCrashes") << QStringLiteral("main");
    // The handler runs on the alternate stack.
    QTest::addRow("stack overflow") << QStringLiteral("stack-overflow") << SIGSEGV
                                    << QStringLiteral("overflowTheStack") << QString();
    // One dump, the other thread waits for the end.
    QTest::addRow("two threads at once")
        << QStringLiteral("two-threads") << SIGSEGV << QStringLiteral("crashTogether")
        << QStringLiteral("crashTogether");
    // The log's lock is held: the handler needs none.
    QTest::addRow("inside the message handler")
        << QStringLiteral("in-message-handler") << SIGSEGV
        << QStringLiteral("crashingMessageHandler") << QString();
    // A dump on request, without a crash.
    QTest::addRow("written on request")
        << QStringLiteral("write-dump") << 0 << QStringLiteral("main") << QString();
}

void TestCrashHandler::crashLeavesADumpThatLldbReads()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QFETCH(QString, function);
    QFETCH(QString, otherThread);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("crashes"));
    const QString logPath = dir.filePath(QStringLiteral("log.txt"));
    const CrashRun run
        = CrashRun::run(QStringLiteral(CRASH_CHILD_PATH), {mode, folder, logPath}, {}, 60000);
    QVERIFY2(!run.hung, run.output.constData());
    QCOMPARE(run.signal, signal);
    if (!signal)
        QCOMPARE(run.exitCode, 0);

    const QStringList dumps = dumpsIn(folder);
    // Exactly one dump, even in the two-threads mode.
    QCOMPARE(dumps.size(), 1);
    // chopped(4) strips ".dmp".
    const QString guid = dumps.first().chopped(4);
    QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(guidPattern)).match(guid).hasMatch(),
             qPrintable(guid));
    const QString log = readText(logPath);
    // A line of the form HH:MM:SS.mmm, then the message with the full dump path without ".dmp",
    // followed by a blank line. The folder is escaped because a path may hold regex characters.
    QVERIFY2(QRegularExpression(QStringLiteral("\\d{2}:\\d{2}:\\d{2}\\.\\d{3} : Succeed to write "
                                               "minidump, dump path: %1\n\n")
                                    .arg(QRegularExpression::escape(folder + '/' + guid)))
                 .match(log)
                 .hasMatch(),
             qPrintable(log));

    // The backtrace names the function, the module list the files by path.
    // (From line tables only, as in the sanitizer build, lldb knows no
    // namespace and writes "::name".)
    const QString debugger = lldb(QDir(folder).filePath(dumps.first()));
    // Matches "frame #N: 0xADDR module`name", with an optional "(anonymous namespace)::" or bare
    // "::" before the name. The \b keeps a name from matching the start of a longer one, such as
    // main inside mainLoop.
    const QRegularExpression frame(
        QStringLiteral("frame #\\d+: 0x[0-9a-f]+ \\S+`((\\(anonymous namespace\\))?::)?%1\\b")
            .arg(function));
    QVERIFY2(frame.match(debugger).hasMatch(), qPrintable(debugger.left(1500)));
    if (signal) {
        // sigabbrev_np gives the name without "SIG", so SIGSEGV yields "stop reason = signal
        // SIGSEGV".
        const QString reason = QStringLiteral("stop reason = signal SIG")
            + QString::fromLatin1(sigabbrev_np(signal));
        QVERIFY2(debugger.contains(reason), qPrintable(debugger));
    }
    if (!otherThread.isEmpty()) {
        // The second thread's header, indented two spaces. section cuts its text off at "thread
        // #3", or keeps the rest when there is no third thread.
        const int second = debugger.indexOf(QStringLiteral("  thread #2"));
        QVERIFY2(second > 0, qPrintable(debugger.right(3000)));
        const QString stack = debugger.mid(second).section(QStringLiteral("thread #3"), 0, 0);
        const QRegularExpression otherFrame(
            QStringLiteral("frame #\\d+: 0x[0-9a-f]+ \\S+`((\\(anonymous namespace\\))?::)?%1\\b")
                .arg(otherThread));
        QVERIFY2(otherFrame.match(stack).hasMatch(), qPrintable(stack.left(3000)));
    }
    // The module list names the helper by its full path, preceded by a space.
    QVERIFY2(debugger.contains(QStringLiteral(" " CRASH_CHILD_PATH)), qPrintable(debugger));
    QVERIFY2(debugger.contains(QStringLiteral("/libc.so.6")), qPrintable(debugger));
}

void TestCrashHandler::failedDumpKeepsTheSignal()
{
    // Writes fail past a few kilobytes, as on a full disk: no dump, the failure
    // logged, the process ends by its own signal.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("crashes"));
    const QString logPath = dir.filePath(QStringLiteral("log.txt"));
    const CrashRun run = CrashRun::run(QStringLiteral(CRASH_CHILD_PATH),
                                       {QStringLiteral("disk-full"), folder, logPath}, {}, 60000);
    QVERIFY2(!run.hung, run.output.constData());
    // The disk-full mode crashes with SIGSEGV. The test checks that this is still the signal that
    // ends the process when writing the dump fails.
    QCOMPARE(run.signal, SIGSEGV);
    QCOMPARE(dumpsIn(folder), QStringList());
    // No partial file or other entry may be left in the folder either.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    const QString log = readText(logPath);
    // The GUID is unknown here, so only the text up to the folder and its slash is checked.
    QVERIFY2(
        log.contains(QStringLiteral(" : Failed to write minidump, dump path: ") + folder + '/'),
        qPrintable(log));
}

void TestCrashHandler::unusableFolderInstallsNothing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    // /dev/null is a file, so no folder can be created under it. /proc/self exists but cannot be
    // written.
    QTest::addRow("cannot be created")
        << QStringLiteral("/dev/null/crashes")
        << QStringLiteral("Failed to set dump path which not exists: /dev/null/crashes");
    QTest::addRow("cannot be written")
        << QStringLiteral("/proc/self")
        << QStringLiteral("Failed to set dump path which is not writable: /proc/self");
}

void TestCrashHandler::unusableFolderInstallsNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, line);
    // Read before the handler exists, so any change it makes to SIGSEGV would show.
    const struct sigaction before = currentAction(SIGSEGV);
    LogCapture log;
    QBreakpadHandler handler;
    QVERIFY(!handler.setDumpPath(folder));
    // A refused path logs exactly one line, leaves dumpPath empty, leaves SIGSEGV alone, and makes
    // writeMinidump fail.
    QCOMPARE(log.lines(), QStringList {line});
    QVERIFY(handler.dumpPath().isEmpty());
    QCOMPARE(reinterpret_cast<void *>(currentAction(SIGSEGV).sa_sigaction),
             reinterpret_cast<void *>(before.sa_sigaction));
    QVERIFY(!handler.writeMinidump());
}

void TestCrashHandler::relativeFolderIsBesideTheExecutable()
{
    // The pid in the name keeps parallel runs from sharing a folder.
    const QString name = QStringLiteral("crashes-%1").arg(QCoreApplication::applicationPid());
    const QString expected = QCoreApplication::applicationDirPath() + '/' + name;
    const struct sigaction before = currentAction(SIGSEGV);
    {
        LogCapture log;
        QBreakpadHandler handler;
        QVERIFY(handler.setDumpPath(name));
        QCOMPARE(handler.dumpPath(), expected);
        QCOMPARE(log.lines(), QStringList {QStringLiteral("Minidumps go to: ") + expected});
        QVERIFY(QDir(expected).exists());
        // A usable path installs the handler, which replaces the SIGSEGV action.
        QVERIFY(reinterpret_cast<void *>(currentAction(SIGSEGV).sa_sigaction)
                != reinterpret_cast<void *>(before.sa_sigaction));
        // The probe of the folder leaves nothing behind.
        QCOMPARE(QDir(expected).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }
    // Once the handler is destroyed, the earlier action is back.
    QCOMPARE(reinterpret_cast<void *>(currentAction(SIGSEGV).sa_sigaction),
             reinterpret_cast<void *>(before.sa_sigaction));
    // setDumpPath created this folder beside the test binary, so the test removes it.
    QVERIFY(QDir(expected).removeRecursively());
}

ZEMKO_TEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
