#pragma once

#include <cstddef>
#include <cstdint>

// Builds a text in a caller's buffer without allocating, for use inside a
// signal handler. Text that does not fit is cut; the buffer stays terminated.
class SafeText
{
public:
    SafeText(char *buffer, size_t capacity);

    SafeText &add(const char *text);
    SafeText &add(const char *text, size_t length);
    // Digits in base 10 or 16 (lower case), padded with zeros to width.
    SafeText &number(uint64_t value, unsigned base = 10, unsigned width = 0);

    const char *text() const { return m_buffer; }
    size_t size() const { return m_used; }

    static size_t length(const char *text);

private:
    char *m_buffer;
    size_t m_capacity;
    size_t m_used = 0;
};
