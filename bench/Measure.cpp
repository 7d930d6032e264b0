/*
 * Runs the work the asked number of times, timing each run by wall clock and by this thread's CPU
 * clock. Both lists are then sorted, and one line prints the middle wall time, the slowest wall
 * time and the middle CPU time.
 */
#include "Measure.h"

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Folds both fields into milliseconds: 2 s and 500000 ns give 2000.5.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

void measure(QTextStream &out, const char *label, int repetitions,
             const std::function<void()> &work)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
    }
    // After sorting, size()/2 is the median and back() is the worst; for an even count it picks
    // the upper middle, so with 4 runs it is index 2.
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    out << qSetFieldWidth(28) << Qt::left << label << qSetFieldWidth(0) << "median "
        << QString::number(times[times.size() / 2], 'f', 2) << " ms, max "
        << QString::number(times.back(), 'f', 2) << " ms, cpu median "
        << QString::number(cpuTimes[cpuTimes.size() / 2], 'f', 2) << " ms\n";
    out.flush();
}
