#include "TestCrash.h"

#include <QDebug>
#include <QTimer>
#include <QtGlobal>

namespace {

// Kept out of line so that a backtrace names it; the fault is the point, so
// a sanitizer build does not end the process with its report first.
__attribute__((noinline, no_sanitize("undefined"))) void crashForTesting()
{
    // The moment of the crash, for the time the dump takes.
    qDebug("ZEMKO_TEST_CRASH_AFTER_START: crashing now");
    volatile int *volatile target = nullptr;
    *target = 1;
}

} // namespace

void scheduleTestCrashFromEnvironment()
{
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("ZEMKO_TEST_CRASH_AFTER_START", &ok);
    if (ok && delay >= 0)
        QTimer::singleShot(delay, &crashForTesting);
}
