/*
 * Writes timestamped lines to standard error and, once a log file is set, to a duplicate of its
 * descriptor. It uses only fixed buffers, atomics and system calls, so it can be called inside a
 * signal handler. setFileDescriptor runs outside the handler and stores the local UTC offset and
 * the descriptor copy. write then turns the clock plus that stored offset into local time by hand,
 * since localtime cannot be called from a signal handler.
 */
#include "SignalSafeLog.h"

#include "SafeText.h"

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// -1 means no log file: write sends to standard error only.
std::atomic<int> logFd {-1};
// Captured by setFileDescriptor; a later change of the zone's offset, such as daylight saving, is
// not seen until it runs again.
std::atomic<long> utcOffsetSeconds {0};

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
void civilFromDays(long days, long &year, unsigned &month, unsigned &day)
{
    // For example day 0 becomes 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306,
    // shifted 10, giving 1970-01-01.
    days += 719468;
    // Floor division for negative days, so dates before the shifted epoch land in the correct
    // 400-year era.
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = unsigned(days - era * 146097);
    const unsigned yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = long(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// "yyyy-MM-dd hh:mm:ss.zzz" in local time.
void addStamp(SafeText &text)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long seconds = long(now.tv_sec) + utcOffsetSeconds.load();
    // Division truncates toward zero, so a negative remainder is moved into the previous day: -1
    // second becomes day -1 at 86399.
    long days = seconds / 86400;
    long inDay = seconds % 86400;
    if (inDay < 0) {
        inDay += 86400;
        --days;
    }
    long year;
    unsigned month, day;
    civilFromDays(days, year, month, day);
    text.number(uint64_t(year), 10, 4).add("-").number(month, 10, 2).add("-").number(day, 10, 2);
    text.add(" ").number(uint64_t(inDay / 3600), 10, 2).add(":");
    text.number(uint64_t(inDay / 60 % 60), 10, 2).add(":").number(uint64_t(inDay % 60), 10, 2);
    // Milliseconds, truncated from nanoseconds.
    text.add(".").number(uint64_t(now.tv_nsec / 1000000), 10, 3);
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        // Stops on an error or a zero-byte write and drops the rest; after a partial write, the
        // loop continues from where it ended.
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

} // namespace

void SignalSafeLog::setFileDescriptor(int fd)
{
    const time_t now = time(nullptr);
    struct tm local = {};
    if (localtime_r(&now, &local))
        utcOffsetSeconds = local.tm_gmtoff;
    // The copy is numbered 3 or higher and closed on exec, and it stays open even if the caller
    // closes its own descriptor; a negative fd turns file logging off.
    const int copy = fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 3) : -1;
    // The previous copy, if any, is closed once the new one is in place.
    const int previous = logFd.exchange(copy);
    if (previous >= 0)
        ::close(previous);
}

void SignalSafeLog::write(const char *message)
{
    // Holds the 23-character stamp plus its terminator.
    char stamp[32];
    SafeText stampText(stamp, sizeof stamp);
    addStamp(stampText);
    // One write per line, so that it lands whole in a file opened for appending.
    char line[4096];
    SafeText echo(line, sizeof line);
    echo.add(stamp).add(":").add(message).add("\n");
    writeAll(STDERR_FILENO, echo.text(), echo.size());
    const int fd = logFd.load();
    if (fd < 0)
        return;
    // The file line uses " : " where standard error uses ":", and it reuses the same buffer, so it
    // is built only after the first line has been written; lines longer than 4095 characters are
    // cut.
    SafeText entry(line, sizeof line);
    entry.add(stamp).add(" : ").add(message).add("\n");
    writeAll(fd, entry.text(), entry.size());
}
