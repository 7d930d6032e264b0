#pragma once

#include <cstddef>
#include <cstdint>

class MemoryMap;

// The GNU build id of the ELF image loaded at base, read from the process's
// own memory (every read checked against the map). Answers its length, 0 when
// the image has none. Safe in a signal handler.
size_t elfBuildId(const MemoryMap &map, uintptr_t base, uint8_t *id, size_t capacity);
