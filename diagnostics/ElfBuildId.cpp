/*
 * Finds the GNU build id of a loaded 64-bit ELF image by reading its ELF header, its program
 * headers and its PT_NOTE segments straight from process memory. Each range is checked with
 * MemoryMap::isReadable before it is touched, and buildIdInNotes bounds every note against the
 * size of its segment.
 */
#include "ElfBuildId.h"

#include "MemoryMap.h"

#include <cstring>
#include <elf.h>

namespace {

size_t align4(size_t value)
{
    // Rounds up to a multiple of four, the alignment of note names and descriptors: 5 gives 8, and
    // 4 stays 4.
    return (value + 3) & ~size_t(3);
}

size_t buildIdInNotes(const uint8_t *notes, size_t size, uint8_t *id, size_t capacity)
{
    size_t offset = 0;
    while (offset + sizeof(Elf64_Nhdr) <= size) {
        Elf64_Nhdr header;
        std::memcpy(&header, notes + offset, sizeof header);
        const size_t nameAt = offset + sizeof header;
        const size_t descAt = nameAt + align4(header.n_namesz);
        const size_t next = descAt + align4(header.n_descsz);
        // Stops at sizes that wrap around, or at a descriptor that runs past the end of the
        // segment.
        if (descAt < nameAt || next < descAt || descAt + header.n_descsz > size)
            return 0;
        // The owner name "GNU" is four bytes including its terminator. An id longer than capacity
        // is cut to capacity.
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4
            && std::memcmp(notes + nameAt, "GNU", 4) == 0) {
            const size_t length = header.n_descsz < capacity ? header.n_descsz : capacity;
            std::memcpy(id, notes + descAt, length);
            return length;
        }
        offset = next;
    }
    return 0;
}

} // namespace

size_t elfBuildId(const MemoryMap &map, uintptr_t base, uint8_t *id, size_t capacity)
{
    Elf64_Ehdr elf;
    if (!map.isReadable(base, sizeof elf))
        return 0;
    std::memcpy(&elf, reinterpret_cast<const void *>(base), sizeof elf);
    // Only 64-bit images whose program header entry size matches Elf64_Phdr are read, so the
    // headers can be indexed as an array.
    if (std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 || elf.e_ident[EI_CLASS] != ELFCLASS64
        || elf.e_phentsize != sizeof(Elf64_Phdr))
        return 0;
    const uintptr_t headers = base + elf.e_phoff;
    // The comparison with base catches an e_phoff that wraps the address around.
    if (headers < base || !map.isReadable(headers, size_t(elf.e_phnum) * sizeof(Elf64_Phdr)))
        return 0;
    const auto *programs = reinterpret_cast<const Elf64_Phdr *>(headers);

    // Addresses in the headers are relative to the first loaded segment.
    uintptr_t bias = 0;
    bool loaded = false;
    for (unsigned i = 0; i < elf.e_phnum && !loaded; ++i) {
        if (programs[i].p_type == PT_LOAD) {
            // For example, a library whose first PT_LOAD has p_vaddr 0 and p_offset 0 gets a bias
            // equal to base, so its notes lie at base plus their p_vaddr.
            bias = base - (programs[i].p_vaddr - programs[i].p_offset);
            loaded = true;
        }
    }
    if (!loaded)
        return 0;
    for (unsigned i = 0; i < elf.e_phnum; ++i) {
        if (programs[i].p_type != PT_NOTE)
            continue;
        const uintptr_t notes = bias + programs[i].p_vaddr;
        if (!map.isReadable(notes, programs[i].p_filesz))
            continue;
        const size_t length = buildIdInNotes(reinterpret_cast<const uint8_t *>(notes),
                                             programs[i].p_filesz, id, capacity);
        if (length > 0)
            return length;
    }
    return 0;
}
