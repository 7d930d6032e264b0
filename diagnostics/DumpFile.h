#pragma once

#include "MinidumpFormat.h"

#include <cstddef>
#include <cstdint>

// Sequential writes into a minidump file from inside a signal handler: plain
// write and lseek, no allocation. The first failure (a full disk, unreadable
// memory) sticks, and every later write is skipped.
class DumpFile
{
public:
    explicit DumpFile(int fd);

    bool ok() const { return m_ok; }
    uint32_t position() const { return m_position; }

    // Appends the bytes and answers where they start.
    minidump::LocationDescriptor append(const void *data, size_t size);
    // Appends memory of the process as it lies, such as a thread's stack.
    minidump::LocationDescriptor appendMemory(const void *start, size_t size);
    // Zeros up to the next multiple of eight.
    void align();
    // Overwrites bytes written before (the header and directory at the end).
    void writeAt(uint32_t rva, const void *data, size_t size);
    // Appends the whole content of a file, read through the buffer.
    minidump::LocationDescriptor appendFile(const char *path, char *buffer, size_t bufferSize);

private:
    minidump::LocationDescriptor appendBytes(const void *data, size_t size, bool rawSystemCall);
    bool writeAll(const void *data, size_t size, bool rawSystemCall = false);

    int m_fd;
    uint32_t m_position = 0;
    bool m_ok = true;
};
