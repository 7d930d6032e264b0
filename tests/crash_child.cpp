// A process that installs the crash handler and crashes in the way its first
// argument names; tst_crashhandler runs it and reads the dump it leaves.
// Usage: crash_child MODE DUMP_FOLDER LOG_FILE

#include "LogToFile.h"
#include "QBreakpadHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <thread>

// Each way of crashing is its own function that the backtrace must name.
// The faults are the point: in a sanitizer build the undefined-behaviour
// checks would end the process with their report before the signal.
#define DELIBERATE_FAULT __attribute__((noinline, no_sanitize("undefined")))

namespace {

volatile int zero = 0;
volatile int one = 1;
volatile int *volatile nowhere = nullptr;

DELIBERATE_FAULT void crashByNullWrite()
{
    *nowhere = 1;
}

__attribute__((noinline)) void crashByAbort()
{
    std::abort();
}

DELIBERATE_FAULT int crashByDivision()
{
    return one / zero; // not 1 / zero, which compiles to a comparison
}

__attribute__((noinline)) void crashByIllegalInstruction()
{
    __builtin_trap();
}

__attribute__((noinline)) void crashByUncaughtException()
{
    throw std::runtime_error("nobody catches this");
}

DELIBERATE_FAULT void workerThatCrashes()
{
    *nowhere = 2;
}

__attribute__((noinline)) int overflowTheStack(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    if (depth < 0) // never: only for the compiler, which sees no way out
        return 0;
    return overflowTheStack(depth + 1) + frame[0];
}

std::atomic<int> ready {0};

DELIBERATE_FAULT void crashTogether()
{
    ready.fetch_add(1);
    while (ready.load() < 2) { }
    *nowhere = 3;
}

QMutex handlerLock;

DELIBERATE_FAULT void crashingMessageHandler(QtMsgType, const QMessageLogContext &,
                                             const QString &message)
{
    handlerLock.lock();
    if (message == QLatin1String("crash here"))
        *nowhere = 4;
    handlerLock.unlock();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QByteArray mode = argv[1];
    LogToFile log(QString::fromLocal8Bit(argv[3]));
    QBreakpadHandler handler;
    handler.setLogFileDescriptor(LogToFile::fileDescriptor());
    if (!handler.setDumpPath(QString::fromLocal8Bit(argv[2])))
        return 3;

    if (mode == "null-write") {
        crashByNullWrite();
    } else if (mode == "abort") {
        crashByAbort();
    } else if (mode == "division") {
        return crashByDivision();
    } else if (mode == "illegal-instruction") {
        crashByIllegalInstruction();
    } else if (mode == "uncaught-exception") {
        crashByUncaughtException();
    } else if (mode == "worker-thread") {
        std::thread(workerThatCrashes).join();
    } else if (mode == "stack-overflow") {
        return overflowTheStack(0);
    } else if (mode == "two-threads") {
        std::thread other(crashTogether);
        crashTogether();
        other.join();
    } else if (mode == "in-message-handler") {
        qInstallMessageHandler(crashingMessageHandler);
        qDebug("crash here");
    } else if (mode == "disk-full") {
        // Writes past 8 KiB fail as on a full disk (EFBIG, not a signal).
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        crashByNullWrite();
    } else if (mode == "write-dump") {
        return handler.writeMinidump() ? 0 : 1;
    }
    return 0;
}
