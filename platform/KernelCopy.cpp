/*
 * Retries copy_file_range when a signal interrupts it and passes its result and errno through;
 * other systems always report ENOSYS.
 */
#include "KernelCopy.h"

#include <cerrno>
#include <unistd.h>

qint64 kernelCopy(int sourceFd, int targetFd, qint64 maxBytes)
{
#if defined(Q_OS_LINUX)
    for (;;) {
        const ssize_t copied
            = ::copy_file_range(sourceFd, nullptr, targetFd, nullptr, size_t(maxBytes), 0);
        if (copied >= 0 || errno != EINTR)
            return qint64(copied);
    }
#else
    Q_UNUSED(sourceFd)
    Q_UNUSED(targetFd)
    Q_UNUSED(maxBytes)
    errno = ENOSYS;
    return -1;
#endif
}
