/*
 * Appends text and numbers to a caller's fixed buffer, keeping at most capacity minus one
 * characters so that the terminating zero always fits.
 */
#include "SafeText.h"

SafeText::SafeText(char *buffer, size_t capacity)
    : m_buffer(buffer)
    , m_capacity(capacity)
{
    // With zero capacity no terminator is written, and every later add writes nothing.
    if (m_capacity > 0)
        m_buffer[0] = '\0';
}

size_t SafeText::length(const char *text)
{
    size_t n = 0;
    // A null text counts as empty.
    while (text && text[n])
        ++n;
    return n;
}

SafeText &SafeText::add(const char *text)
{
    return add(text, length(text));
}

SafeText &SafeText::add(const char *text, size_t length)
{
    // For example, capacity 8 keeps at most 7 characters and puts the terminator at index 7.
    for (size_t i = 0; i < length && m_used + 1 < m_capacity; ++i)
        m_buffer[m_used++] = text[i];
    if (m_capacity > 0)
        m_buffer[m_used] = '\0';
    return *this;
}

SafeText &SafeText::number(uint64_t value, unsigned base, unsigned width)
{
    char digits[24];
    unsigned count = 0;
    do {
        const unsigned digit = unsigned(value % base);
        digits[count++] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0 && count < sizeof digits);
    while (count < width && count < sizeof digits)
        digits[count++] = '0';
    char ordered[24];
    for (unsigned i = 0; i < count; ++i)
        ordered[i] = digits[count - 1 - i];
    return add(ordered, count);
}
