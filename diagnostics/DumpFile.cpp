/*
 * Writes a minidump from front to back through one file descriptor and tracks the byte offset that
 * becomes each block's RVA. Every write goes through writeAll, which loops over partial writes,
 * retries on EINTR and clears m_ok on the first error or zero-byte write. After that, every
 * append, patch and file copy does nothing. writeAt jumps back to patch earlier bytes and then
 * returns to the end, so the real file offset must keep matching m_position.
 */
#include "DumpFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// A negative descriptor, such as one from a failed open, starts the file in the failed state, so
// every later call is skipped.
DumpFile::DumpFile(int fd)
    : m_fd(fd)
    , m_ok(fd >= 0)
{
}

bool DumpFile::writeAll(const void *data, size_t size, bool rawSystemCall)
{
    const char *bytes = static_cast<const char *>(data);
    while (m_ok && size > 0) {
        const ssize_t written = rawSystemCall ? ssize_t(syscall(SYS_write, m_fd, bytes, size))
                                              : ::write(m_fd, bytes, size);
        // An interrupted write transferred nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_ok = false;
            break;
        }
        bytes += written;
        size -= size_t(written);
    }
    return m_ok;
}

minidump::LocationDescriptor DumpFile::append(const void *data, size_t size)
{
    return appendBytes(data, size, false);
}

minidump::LocationDescriptor DumpFile::appendMemory(const void *start, size_t size)
{
    // A stack holds AddressSanitizer's poisoned red zones, which its write()
    // interceptor would report as a fault of ours; the kernel copies them as
    // they are.
    return appendBytes(start, size, true);
}

minidump::LocationDescriptor DumpFile::appendBytes(const void *data, size_t size,
                                                   bool rawSystemCall)
{
    // The location is taken before writing. m_position only advances when every byte went out, so
    // it keeps matching the file offset.
    const minidump::LocationDescriptor where {uint32_t(size), m_position};
    if (writeAll(data, size, rawSystemCall))
        m_position += uint32_t(size);
    return where;
}

void DumpFile::align()
{
    static const char zeros[8] = {};
    // For example, at position 141 the padding is 3 bytes, and at 144 it is 0.
    const uint32_t padding = (8 - m_position % 8) % 8;
    append(zeros, padding);
}

void DumpFile::writeAt(uint32_t rva, const void *data, size_t size)
{
    if (!m_ok)
        return;
    if (::lseek(m_fd, off_t(rva), SEEK_SET) != off_t(rva)) {
        m_ok = false;
        return;
    }
    writeAll(data, size);
    // Seeks back to the end of the appended data so that the next append lands at m_position.
    if (::lseek(m_fd, off_t(m_position), SEEK_SET) != off_t(m_position))
        m_ok = false;
}

minidump::LocationDescriptor DumpFile::appendFile(const char *path, char *buffer, size_t bufferSize)
{
    minidump::LocationDescriptor where {0, m_position};
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return where;
    // The content is read until end of file rather than up to a known size, and dataSize grows
    // with each chunk. When open fails, the result is an empty block at the current position.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, bufferSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        append(buffer, size_t(got));
        where.dataSize += uint32_t(got);
        if (!m_ok)
            break;
    }
    ::close(fd);
    return where;
}
