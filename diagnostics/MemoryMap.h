#pragma once

#include <cstddef>
#include <cstdint>

// The process's memory map read from /proc/self/maps into storage given at
// construction, so that a signal handler can read it without allocating.
class MemoryMap
{
public:
    struct Mapping
    {
        uintptr_t start;
        uintptr_t end;
        uintptr_t offset;
        uint32_t nameOffset; // into names(); the name is terminated
        uint32_t nameLength;
        bool readable;
    };

    MemoryMap(Mapping *mappings, size_t capacity, char *names, size_t namesCapacity);

    // Reads the current map; the buffer holds one read of the file.
    bool read(char *buffer, size_t bufferSize);

    size_t count() const { return m_count; }
    const Mapping &at(size_t i) const { return m_mappings[i]; }
    const char *name(const Mapping &mapping) const { return m_names + mapping.nameOffset; }
    // The mapping that holds the address, or null.
    const Mapping *find(uintptr_t address) const;
    // Whether [address, address + size) lies in readable mappings.
    bool isReadable(uintptr_t address, size_t size) const;

private:
    void parseLine(const char *line, size_t length);

    Mapping *m_mappings;
    size_t m_capacity;
    char *m_names;
    size_t m_namesCapacity;
    size_t m_count = 0;
    size_t m_namesUsed = 0;
};
