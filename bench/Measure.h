#pragma once

#include <QTextStream>

#include <functional>

// Runs work `repetitions` times and prints the median and worst wall time and
// the median CPU time of this thread, in ms (the CPU time is steadier on a
// machine shared with builds).
void measure(QTextStream &out, const char *label, int repetitions,
             const std::function<void()> &work);
