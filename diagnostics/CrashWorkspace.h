#pragma once

#include "MemoryMap.h"
#include "MinidumpFormat.h"

#include <cstddef>
#include <cstdint>

// Everything the minidump writer needs after a crash, allocated once when the
// handler is installed: a signal handler may not allocate. The memory is not
// touched before a crash, so it costs address space only.
struct CrashWorkspace
{
    static constexpr size_t bufferSize = 64 * 1024;
    static constexpr size_t maxMappings = 8192;
    static constexpr size_t namesSize = 1024 * 1024;
    static constexpr size_t maxThreads = 2048;
    static constexpr size_t maxModules = 2048;
    static constexpr size_t maxBuildId = 64;
    static constexpr size_t maxNameUnits = 4096;
    // The crashing thread's stack is cut at this size (a stack overflow), the
    // other threads' at the smaller one.
    static constexpr size_t maxStack = 1024 * 1024;
    static constexpr size_t maxOtherStack = 256 * 1024;

    struct Module
    {
        uintptr_t start;
        uintptr_t end;
        uint32_t mapping; // index of its first mapping, which carries the name
        uint32_t buildIdSize;
        uint8_t buildId[maxBuildId];
    };

    char buffer[bufferSize];
    MemoryMap::Mapping mappings[maxMappings];
    char names[namesSize];
    uint32_t threads[maxThreads];
    minidump::LocationDescriptor contexts[maxThreads];
    minidump::MemoryDescriptor stacks[maxThreads];
    Module modules[maxModules];
    uint16_t nameUnits[maxNameUnits + 1];

    // Prepared at install: the machine does not change during the run.
    minidump::SystemInfo systemInfo;
    uint16_t osDescription[256];
    uint32_t osDescriptionUnits;
};
