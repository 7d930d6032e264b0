// Times installing the crash handler and writing a minidump of this process
// (Qt loaded, a few threads waiting), and prints each dump's size.
// Usage: bench_crashdump [repetitions]
#include "QBreakpadHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Takes the values by copy so it can sort them, then prints the middle element as median and the
// last as worst.
void report(QTextStream &out, const char *label, std::vector<double> values, const char *unit)
{
    std::sort(values.begin(), values.end());
    out << label << ": median " << values[values.size() / 2] << " " << unit << ", worst "
        << values.back() << " " << unit << " (" << values.size() << " runs)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Ten repetitions by default; an argument below 1 or not a number gives 1.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTextStream out(stdout);
    QTemporaryDir dir;

    // Threads that wait, as a running player's do; the dump lists them.
    std::atomic<bool> stop {false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&stop] {
            while (!stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });

    std::vector<double> installMs;
    // A new handler each repetition, and only setDumpPath is timed, not the handler's
    // construction.
    for (int i = 0; i < repetitions; ++i) {
        QBreakpadHandler handler;
        QElapsedTimer timer;
        timer.start();
        handler.setDumpPath(dir.filePath(QStringLiteral("install")));
        installMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    out << "first install: " << installMs.front() << " ms\n";
    report(out, "install (setDumpPath)", installMs, "ms");

    QBreakpadHandler handler;
    const QString folder = dir.filePath(QStringLiteral("dumps"));
    handler.setDumpPath(folder);
    std::vector<double> dumpMs;
    std::vector<double> dumpKiB;
    // Every dump goes into one folder; their sizes are read afterwards from all .dmp files there.
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!handler.writeMinidump()) {
            out << "writing a dump failed\n";
            return 1;
        }
        dumpMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (const QFileInfo &dump : QDir(folder).entryInfoList({QStringLiteral("*.dmp")}))
        dumpKiB.push_back(dump.size() / 1024.0);
    report(out, "minidump written", dumpMs, "ms");
    report(out, "minidump size", dumpKiB, "KiB");

    // The waiting threads must end and be joined before the std::thread objects are destroyed;
    // each sees stop within about 5 ms.
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    return 0;
}
