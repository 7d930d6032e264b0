/*
 * Parses /proc/self/maps line by line into mapping and name arrays supplied by the caller, then
 * answers address lookups by a linear search over them. read takes the file in chunks through one
 * buffer, carries a partial line over to the next read, and hands each complete line to parseLine.
 * parseLine keeps the start, end, offset, read permission and name. Mappings beyond the capacity,
 * or whose name no longer fits in the names storage, are left out.
 */
#include "MemoryMap.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t maxLine = 4352; // PATH_MAX and the fields before it

// Accepts lowercase hex only, as the maps file writes it. Answers false when no digit was read,
// and the cursor is then unchanged.
bool parseHex(const char *&cursor, const char *end, uintptr_t &value)
{
    value = 0;
    const char *start = cursor;
    while (cursor < end) {
        const char c = *cursor;
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = unsigned(c - 'a' + 10);
        else
            break;
        value = value * 16 + digit;
        ++cursor;
    }
    return cursor > start;
}

// Moves past one field and the spaces after it, so the name field is reached without its leading
// padding.
void skipField(const char *&cursor, const char *end)
{
    while (cursor < end && *cursor != ' ')
        ++cursor;
    while (cursor < end && *cursor == ' ')
        ++cursor;
}

} // namespace

MemoryMap::MemoryMap(Mapping *mappings, size_t capacity, char *names, size_t namesCapacity)
    : m_mappings(mappings)
    , m_capacity(capacity)
    , m_names(names)
    , m_namesCapacity(namesCapacity)
{
}

// "start-end perms offset dev inode   name"
void MemoryMap::parseLine(const char *line, size_t length)
{
    if (m_count >= m_capacity)
        return;
    const char *cursor = line;
    const char *end = line + length;
    Mapping mapping = {};
    // For example, "7f00-7f80 r-xp ..." gives start 0x7f00 and end 0x7f80. Any other layout drops
    // the line.
    if (!parseHex(cursor, end, mapping.start) || cursor >= end || *cursor++ != '-'
        || !parseHex(cursor, end, mapping.end) || cursor >= end || *cursor++ != ' ')
        return;
    mapping.readable = cursor < end && *cursor == 'r';
    skipField(cursor, end);
    if (!parseHex(cursor, end, mapping.offset))
        return;
    skipField(cursor, end); // offset
    skipField(cursor, end); // device
    skipField(cursor, end); // inode
    const size_t nameLength = size_t(end - cursor);
    // Each name takes its length plus one terminator byte, including the empty name of an
    // anonymous mapping.
    if (m_namesUsed + nameLength + 1 > m_namesCapacity)
        return;
    mapping.nameOffset = uint32_t(m_namesUsed);
    mapping.nameLength = uint32_t(nameLength);
    for (size_t i = 0; i < nameLength; ++i)
        m_names[m_namesUsed++] = cursor[i];
    m_names[m_namesUsed++] = '\0';
    m_mappings[m_count++] = mapping;
}

bool MemoryMap::read(char *buffer, size_t bufferSize)
{
    // Each call starts over, so a second read replaces the first rather than adding to it.
    m_count = 0;
    m_namesUsed = 0;
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Lines are gathered at the front of the buffer; each read fills the rest.
    size_t kept = 0;
    for (;;) {
        // The whole buffer holds no newline, so the partial line is thrown away.
        if (kept == bufferSize)
            kept = 0; // a line longer than the buffer: drop it
        const ssize_t got = ::read(fd, buffer + kept, bufferSize - kept);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const size_t filled = kept + size_t(got);
        size_t lineStart = 0;
        for (size_t i = 0; i < filled; ++i) {
            if (buffer[i] != '\n')
                continue;
            // Lines of maxLine bytes or more are skipped, not parsed.
            if (i - lineStart < maxLine)
                parseLine(buffer + lineStart, i - lineStart);
            lineStart = i + 1;
        }
        // For example, with 100 bytes filled and the last newline at 89, the 10 bytes after it
        // move to the front, and the next read appends after them.
        kept = filled - lineStart;
        for (size_t i = 0; i < kept; ++i)
            buffer[i] = buffer[lineStart + i];
    }
    ::close(fd);
    return m_count > 0;
}

const MemoryMap::Mapping *MemoryMap::find(uintptr_t address) const
{
    for (size_t i = 0; i < m_count; ++i) {
        if (address >= m_mappings[i].start && address < m_mappings[i].end)
            return &m_mappings[i];
    }
    return nullptr;
}

bool MemoryMap::isReadable(uintptr_t address, size_t size) const
{
    const uintptr_t end = address + size;
    if (end < address)
        return false;
    // Walks from one mapping to the next, so a range that spans two adjacent readable mappings
    // passes, while a gap or an unreadable mapping fails. A size of 0 passes without any lookup.
    while (address < end) {
        const Mapping *mapping = find(address);
        if (!mapping || !mapping->readable)
            return false;
        address = mapping->end;
    }
    return true;
}
