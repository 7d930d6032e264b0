/*
 * Writes a minidump in Breakpad's Linux layout from inside a crash handler, using only the memory
 * of the CrashWorkspace and the ThreadSnapshot. prepare must run once at install time to fill in
 * the system information and the OS description. write then emits, in file order: a zeroed header
 * and directory, the system info, each thread's context and stack, the thread list, the memory
 * list, the exception, the modules with their names and build ids, and four copied /proc files.
 * The header and directory are written last over the zeroed space, once every stream's location is
 * known.
 */
#include "MinidumpWriter.h"

#include "CrashWorkspace.h"
#include "DumpFile.h"
#include "ElfBuildId.h"
#include "MemoryMap.h"
#include "SafeText.h"
#include "ThreadSnapshot.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <elf.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// One directory slot for each stream written: system info, threads, memory, exception, modules and
// the four /proc files.
constexpr uint32_t maxStreams = 9;
// Below the stack pointer a leaf function may keep data (the System V red zone).
constexpr uintptr_t redZone = 128;

#if defined(__x86_64__)
bool fillContext(minidump::ContextAmd64 &out, const ucontext_t *uc)
{
    const greg_t *r = uc->uc_mcontext.gregs;
    out.contextFlags = minidump::contextAmd64Full;
    out.rax = uint64_t(r[REG_RAX]);
    out.rbx = uint64_t(r[REG_RBX]);
    out.rcx = uint64_t(r[REG_RCX]);
    out.rdx = uint64_t(r[REG_RDX]);
    out.rsi = uint64_t(r[REG_RSI]);
    out.rdi = uint64_t(r[REG_RDI]);
    out.rbp = uint64_t(r[REG_RBP]);
    out.rsp = uint64_t(r[REG_RSP]);
    out.r8 = uint64_t(r[REG_R8]);
    out.r9 = uint64_t(r[REG_R9]);
    out.r10 = uint64_t(r[REG_R10]);
    out.r11 = uint64_t(r[REG_R11]);
    out.r12 = uint64_t(r[REG_R12]);
    out.r13 = uint64_t(r[REG_R13]);
    out.r14 = uint64_t(r[REG_R14]);
    out.r15 = uint64_t(r[REG_R15]);
    out.rip = uint64_t(r[REG_RIP]);
    out.eflags = uint32_t(r[REG_EFL]);
    // The packed word holds cs, gs and fs at bits 0, 16 and 32. ss, ds and es stay zero in this
    // context.
    const uint64_t segments = uint64_t(r[REG_CSGSFS]);
    out.cs = uint16_t(segments & 0xffff);
    out.gs = uint16_t((segments >> 16) & 0xffff);
    out.fs = uint16_t((segments >> 32) & 0xffff);
    // Without a floating point area, fltSave and mxCsr stay zero.
    if (uc->uc_mcontext.fpregs) {
        static_assert(sizeof(*uc->uc_mcontext.fpregs) == sizeof(out.fltSave), "FXSAVE area");
        std::memcpy(out.fltSave, uc->uc_mcontext.fpregs, sizeof(out.fltSave));
        out.mxCsr = uc->uc_mcontext.fpregs->mxcsr;
    }
    return true;
}

// Unlike the signal context, the snapshot's register set carries every segment register and always
// a floating point area.
bool fillContext(minidump::ContextAmd64 &out, const ThreadSnapshot::Thread &thread)
{
    const struct user_regs_struct &r = thread.registers;
    out.contextFlags = minidump::contextAmd64Full;
    out.rax = r.rax;
    out.rbx = r.rbx;
    out.rcx = r.rcx;
    out.rdx = r.rdx;
    out.rsi = r.rsi;
    out.rdi = r.rdi;
    out.rbp = r.rbp;
    out.rsp = r.rsp;
    out.r8 = r.r8;
    out.r9 = r.r9;
    out.r10 = r.r10;
    out.r11 = r.r11;
    out.r12 = r.r12;
    out.r13 = r.r13;
    out.r14 = r.r14;
    out.r15 = r.r15;
    out.rip = r.rip;
    out.eflags = uint32_t(r.eflags);
    out.cs = uint16_t(r.cs);
    out.ss = uint16_t(r.ss);
    out.ds = uint16_t(r.ds);
    out.es = uint16_t(r.es);
    out.fs = uint16_t(r.fs);
    out.gs = uint16_t(r.gs);
    static_assert(sizeof(thread.floatingPoint) == sizeof(out.fltSave), "FXSAVE area");
    std::memcpy(out.fltSave, &thread.floatingPoint, sizeof(out.fltSave));
    out.mxCsr = thread.floatingPoint.mxcsr;
    return true;
}
#else
// On other architectures no context is filled, so the dump has threads but no contexts and no
// stacks.
bool fillContext(minidump::ContextAmd64 &, const ucontext_t *)
{
    return false;
}

bool fillContext(minidump::ContextAmd64 &, const ThreadSnapshot::Thread &)
{
    return false;
}
#endif

// UTF-8 to UTF-16; answers the number of units (at most capacity).
size_t toUtf16(const char *text, size_t length, uint16_t *units, size_t capacity)
{
    size_t count = 0;
    for (size_t i = 0; i < length && count < capacity;) {
        const auto lead = uint8_t(text[i]);
        uint32_t code = lead;
        size_t extra = 0;
        // For example, "é" (C3 A9) gives lead 0xC3 and code 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        // A byte below 0xc0, including a stray continuation byte, passes through as its own value.
        if (lead >= 0xf0)
            code = lead & 0x07, extra = 3;
        else if (lead >= 0xe0)
            code = lead & 0x0f, extra = 2;
        else if (lead >= 0xc0)
            code = lead & 0x1f, extra = 1;
        ++i;
        for (size_t k = 0; k < extra && i < length; ++k, ++i)
            code = (code << 6) | (uint8_t(text[i]) & 0x3f);
        // A code point above the BMP becomes a surrogate pair only if both units fit; otherwise a
        // single '?' is written. For example, U+1F600 less 0x10000 is 0xF600, which gives 0xD83D
        // and 0xDE00.
        if (code >= 0x10000 && count + 1 < capacity) {
            code -= 0x10000;
            units[count++] = uint16_t(0xd800 + (code >> 10));
            units[count++] = uint16_t(0xdc00 + (code & 0x3ff));
        } else {
            units[count++] = uint16_t(code < 0x10000 ? code : '?');
        }
    }
    return count;
}

// A minidump string: its byte length, the UTF-16 units, a terminating zero.
uint32_t stringSize(size_t units)
{
    // For example, 3 units take 4 + 2 * 4 = 12 bytes. This must equal what appendString writes,
    // because module name RVAs are computed from it before the strings are appended.
    return uint32_t(4 + 2 * (units + 1));
}

void appendString(DumpFile &file, const uint16_t *units, size_t count)
{
    // The length field counts the UTF-16 bytes and leaves out the terminator.
    const uint32_t bytes = uint32_t(2 * count);
    const uint16_t terminator = 0;
    file.append(&bytes, sizeof bytes);
    file.append(units, 2 * count);
    file.append(&terminator, sizeof terminator);
}

// The stack from the stack pointer (and its red zone) up to the end of its
// mapping. After a stack overflow the pointer can lie in the guard gap below.
bool stackRange(const MemoryMap &map, uintptr_t sp, size_t limit, uintptr_t &start, uintptr_t &end)
{
    const MemoryMap::Mapping *stack = map.find(sp);
    // When sp lies in no mapping, the lowest mapping that starts at most 64 KiB above it is taken
    // as the stack.
    if (!stack) {
        for (size_t i = 0; i < map.count(); ++i) {
            const MemoryMap::Mapping &m = map.at(i);
            if (m.start > sp && m.start - sp <= 64 * 1024 && (!stack || m.start < stack->start))
                stack = &m;
        }
    }
    if (!stack || !stack->readable)
        return false;
    // For example, sp 0x70001000 in a mapping starting at 0x70000000 gives start 0x70000f80. An sp
    // in the guard gap, or within redZone of the mapping start, starts at the mapping start, and
    // the sp > redZone test keeps the subtraction from wrapping.
    start = sp - redZone > stack->start && sp > redZone ? sp - redZone : stack->start;
    end = stack->end;
    // Only limit bytes upward from start are kept; the part nearer the base of the stack is cut
    // off.
    if (end - start > limit)
        end = start + limit;
    return end > start;
}

} // namespace

MinidumpWriter::MinidumpWriter(CrashWorkspace &workspace, ThreadSnapshot *snapshot)
    : m_workspace(workspace)
    , m_snapshot(snapshot)
{
}

void MinidumpWriter::prepare(CrashWorkspace &workspace)
{
    minidump::SystemInfo &info = workspace.systemInfo;
    info = {};
#if defined(__x86_64__)
    info.processorArchitecture = minidump::cpuArchitectureAmd64;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Leaf 0 gives the vendor string in ebx, edx and ecx, in that order.
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx)) {
        info.vendorId[0] = ebx;
        info.vendorId[1] = edx;
        info.vendorId[2] = ecx;
    }
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) {
        info.versionInformation = eax;
        info.featureInformation = edx;
        // For example, eax 0x000906EA has stepping A, model E, family 6 and extended model 9,
        // which give level 6 and revision 0x9E0A.
        unsigned family = (eax >> 8) & 0xf;
        unsigned model = (eax >> 4) & 0xf;
        if (family == 0xf)
            family += (eax >> 20) & 0xff;
        if (family >= 6)
            model += ((eax >> 16) & 0xf) << 4;
        info.processorLevel = uint16_t(family);
        info.processorRevision = uint16_t((model << 8) | (eax & 0xf));
    }
#endif
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // The field is one byte and sysconf may fail with -1, hence the clamp to 1..255.
    info.numberOfProcessors = uint8_t(processors > 255 ? 255 : (processors < 1 ? 1 : processors));
    info.platformId = minidump::platformLinux;

    struct utsname name = {};
    char description[sizeof(workspace.osDescription) / 2];
    SafeText text(description, sizeof description);
    if (uname(&name) == 0) {
        // "6.1.0-18-amd64": major, minor, build
        uint32_t parts[3] = {};
        const char *c = name.release;
        // For example, "5.15" gives 5, 15, 0: a missing part stays zero.
        for (int part = 0; part < 3 && *c; ++part) {
            while (*c >= '0' && *c <= '9')
                parts[part] = parts[part] * 10 + uint32_t(*c++ - '0');
            if (*c == '.')
                ++c;
            else
                break;
        }
        info.majorVersion = parts[0];
        info.minorVersion = parts[1];
        info.buildNumber = parts[2];
        text.add(name.sysname)
            .add(" ")
            .add(name.release)
            .add(" ")
            .add(name.version)
            .add(" ")
            .add(name.machine);
    }
    // The text holds at most 256 bytes, and the conversion stops at the 256 units of the workspace
    // array.
    workspace.osDescriptionUnits
        = uint32_t(toUtf16(text.text(), text.size(), workspace.osDescription,
                           sizeof(workspace.osDescription) / sizeof(workspace.osDescription[0])));
}

uint32_t MinidumpWriter::readThreadIds()
{
    uint32_t count = 0;
    const int fd = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    for (;;) {
        // Directory entries arrive as linux_dirent64 records in the workspace buffer. Reading
        // stops when getdents64 returns 0 or an error.
        const long got
            = syscall(SYS_getdents64, fd, m_workspace.buffer, CrashWorkspace::bufferSize);
        if (got <= 0)
            break;
        for (long at = 0; at < got;) {
            // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name
            uint16_t recordLength;
            std::memcpy(&recordLength, m_workspace.buffer + at + 16, sizeof recordLength);
            const char *name = m_workspace.buffer + at + 19;
            uint32_t id = 0;
            // The "." and ".." entries fail the digit test. Ids beyond maxThreads are dropped.
            bool digits = *name != '\0';
            for (const char *c = name; *c; ++c) {
                digits = digits && *c >= '0' && *c <= '9';
                id = id * 10 + uint32_t(*c - '0');
            }
            if (digits && count < CrashWorkspace::maxThreads)
                m_workspace.threads[count++] = id;
            // A zero record length would never advance, so it ends this batch.
            if (recordLength == 0)
                break;
            at += recordLength;
        }
    }
    ::close(fd);
    return count;
}

// An ELF file mapped from its start is a module; its later mappings of the
// same file extend it.
uint32_t MinidumpWriter::findModules(const MemoryMap &map)
{
    uint32_t count = 0;
    for (size_t i = 0; i < map.count() && count < CrashWorkspace::maxModules; ++i) {
        const MemoryMap::Mapping &first = map.at(i);
        const char *name = map.name(first);
        // Skips anonymous and bracketed names, files under /dev, mappings that do not start at
        // offset 0, and mappings that are unreadable, too small for the magic, or without the ELF
        // magic. The first bytes are read directly because the mapping is readable.
        if (name[0] != '/' || first.offset != 0 || !first.readable
            || std::strncmp(name, "/dev/", 5) == 0 || first.end - first.start < SELFMAG
            || std::memcmp(reinterpret_cast<const void *>(first.start), "\177ELF", 4) != 0)
            continue;
        CrashWorkspace::Module &module = m_workspace.modules[count++];
        module.start = first.start;
        module.end = first.end;
        module.mapping = uint32_t(i);
        // Following mappings with the same name and a nonzero offset extend the module, and i
        // jumps past them. A new offset-0 mapping of the same file starts another module.
        for (size_t j = i + 1; j < map.count(); ++j) {
            const MemoryMap::Mapping &next = map.at(j);
            if (next.offset == 0 || std::strcmp(map.name(next), name) != 0)
                break;
            module.end = next.end;
            i = j;
        }
        module.buildIdSize
            = uint32_t(elfBuildId(map, module.start, module.buildId, CrashWorkspace::maxBuildId));
    }
    return count;
}

bool MinidumpWriter::write(int fd, const CrashContext &crash)
{
    CrashWorkspace &ws = m_workspace;
    DumpFile file(fd);
    minidump::Directory directory[maxStreams] = {};
    uint32_t streams = 0;

    // Zeros for the 32-byte header and nine 12-byte directory entries, 140 bytes in all, which
    // align to 144. Both are rewritten at the end.
    static const char reserved[sizeof(minidump::Header) + sizeof directory] = {};
    file.append(reserved, sizeof reserved);
    file.align();

    minidump::SystemInfo systemInfo = ws.systemInfo;
    // Points at the OS description string appended right after this record.
    systemInfo.csdVersionRva = file.position() + uint32_t(sizeof systemInfo);
    directory[streams++]
        = {minidump::systemInfoStream, file.append(&systemInfo, sizeof systemInfo)};
    appendString(file, ws.osDescription, ws.osDescriptionUnits);
    file.align();

    MemoryMap map(ws.mappings, CrashWorkspace::maxMappings, ws.names, CrashWorkspace::namesSize);
    // If the read fails, the map is empty, and stacks and modules are then simply left out.
    map.read(ws.buffer, CrashWorkspace::bufferSize);

    // The threads, the crashing one first: registers, then stacks.
    uint32_t threadCount = readThreadIds();
    uint32_t *threads = ws.threads;
    uint32_t found = threadCount;
    // For example, threads {10, 11, 12} with crashing thread 12 give found 2, and the moves below
    // give {12, 11, 10}. If the crashing thread is absent, the old first id moves to the end, or
    // is replaced when the list is full. An empty list ends up holding only the crashing thread.
    for (uint32_t i = 0; i < threadCount && found == threadCount; ++i)
        found = threads[i] == uint32_t(crash.threadId) ? i : found;
    if (found < threadCount)
        threads[found] = threads[0];
    else if (threadCount == 0 || threadCount < CrashWorkspace::maxThreads)
        threads[threadCount++] = threads[0];
    threads[0] = uint32_t(crash.threadId);
    // others is false without a snapshot or when capture fails; the other threads then get no
    // context and no stack.
    const bool others = m_snapshot && m_snapshot->capture(threads, threadCount, crash.threadId);

    minidump::LocationDescriptor crashContext = {};
    uint32_t ranges = 0;
    for (uint32_t i = 0; i < threadCount; ++i) {
        minidump::ContextAmd64 context = {};
        bool known = false;
        // Thread 0 uses the context the caller passed in; the other threads use their snapshot
        // entry.
        if (i == 0)
            known = crash.context && fillContext(context, crash.context);
        else if (const ThreadSnapshot::Thread *stopped
                 = others ? m_snapshot->find(threads[i]) : nullptr)
            known = fillContext(context, *stopped);
        // Each context is written just before its stack. A thread with no context gets an empty
        // descriptor, and, since its stack pointer is unknown, no stack either.
        ws.contexts[i]
            = known ? file.append(&context, sizeof context) : minidump::LocationDescriptor {};
        ws.stacks[i] = {};
        uintptr_t start = 0, end = 0;
        // The crashing thread keeps up to 1 MiB of stack, and the others up to 256 KiB each.
        const size_t limit = i == 0 ? CrashWorkspace::maxStack : CrashWorkspace::maxOtherStack;
        if (known && stackRange(map, uintptr_t(context.rsp), limit, start, end)) {
            ws.stacks[i].startOfMemoryRange = start;
            ws.stacks[i].memory
                = file.appendMemory(reinterpret_cast<const void *>(start), end - start);
            // ranges must equal the number of descriptors appended to the memory list below, which
            // again selects the stacks with a nonzero size.
            ++ranges;
        }
        file.align();
    }
    // Kept for the exception stream, which points at the same context bytes.
    crashContext = ws.contexts[0];

    minidump::LocationDescriptor threadList = file.append(&threadCount, sizeof threadCount);
    for (uint32_t i = 0; i < threadCount; ++i) {
        minidump::Thread thread = {};
        thread.threadId = threads[i];
        thread.stack = ws.stacks[i];
        thread.threadContext = ws.contexts[i];
        file.append(&thread, sizeof thread);
    }
    // The size is taken from the position after the entries: 4 bytes plus 48 per thread.
    threadList.dataSize = file.position() - threadList.rva;
    directory[streams++] = {minidump::threadListStream, threadList};
    file.align();
    // The stacks are copied: the other threads may run on.
    if (m_snapshot)
        m_snapshot->release();

    // The memory list reuses the stack descriptors, which point at bytes already in the file
    // instead of copying them again.
    minidump::LocationDescriptor memoryList = file.append(&ranges, sizeof ranges);
    for (uint32_t i = 0; i < threadCount; ++i) {
        if (ws.stacks[i].memory.dataSize)
            file.append(&ws.stacks[i], sizeof ws.stacks[i]);
    }
    memoryList.dataSize = file.position() - memoryList.rva;
    directory[streams++] = {minidump::memoryListStream, memoryList};
    file.align();

    minidump::ExceptionStream exception = {};
    exception.threadId = uint32_t(crash.threadId);
    // writeMinidump passes signal 0 and no info, so the flags and the address stay zero.
    exception.exceptionRecord.exceptionCode = uint32_t(crash.signal);
    if (crash.info) {
        exception.exceptionRecord.exceptionFlags = uint32_t(crash.info->si_code);
        exception.exceptionRecord.exceptionAddress = uint64_t(uintptr_t(crash.info->si_addr));
    }
    exception.threadContext = crashContext;
    directory[streams++] = {minidump::exceptionStream, file.append(&exception, sizeof exception)};
    file.align();

    // The module list, then each module's name and build id record.
    const uint32_t moduleCount = findModules(map);
    // The stream holds the count and the entries only: readers take any more
    // bytes in it for padding before the entries.
    minidump::LocationDescriptor moduleList = file.append(&moduleCount, sizeof moduleCount);
    // The size covers the count and the entries only; the names and records after them are not
    // counted.
    moduleList.dataSize += moduleCount * uint32_t(sizeof(minidump::Module));
    // blobAt predicts where each name and build id record will land after all the entries. The
    // second loop must append them in the same order, with the same sizes and without alignment,
    // for these RVAs to hold.
    uint32_t blobAt = file.position() + moduleCount * uint32_t(sizeof(minidump::Module));
    for (uint32_t i = 0; i < moduleCount; ++i) {
        const CrashWorkspace::Module &m = ws.modules[i];
        const MemoryMap::Mapping &mapping = map.at(m.mapping);
        minidump::Module module = {};
        module.baseOfImage = m.start;
        module.sizeOfImage = uint32_t(m.end - m.start);
        module.moduleNameRva = blobAt;
        blobAt += stringSize(toUtf16(map.name(mapping), mapping.nameLength, ws.nameUnits,
                                     CrashWorkspace::maxNameUnits));
        if (m.buildIdSize) {
            // For example, a 20-byte build id gives a 24-byte record: the 4-byte signature plus
            // the id.
            module.cvRecord = {4 + m.buildIdSize, blobAt};
            blobAt += module.cvRecord.dataSize;
        }
        file.append(&module, sizeof module);
    }
    for (uint32_t i = 0; i < moduleCount; ++i) {
        const CrashWorkspace::Module &m = ws.modules[i];
        const MemoryMap::Mapping &mapping = map.at(m.mapping);
        // Converts the name again into the same scratch array, which yields the count that
        // stringSize used above.
        appendString(file, ws.nameUnits,
                     toUtf16(map.name(mapping), mapping.nameLength, ws.nameUnits,
                             CrashWorkspace::maxNameUnits));
        if (m.buildIdSize) {
            file.append(&minidump::cvSignatureElf, sizeof minidump::cvSignatureElf);
            file.append(m.buildId, m.buildIdSize);
        }
    }
    directory[streams++] = {minidump::moduleListStream, moduleList};

    const struct
    {
        minidump::StreamType type;
        const char *path;
    } files[] = {{minidump::linuxCpuInfo, "/proc/cpuinfo"},
                 {minidump::linuxProcStatus, "/proc/self/status"},
                 {minidump::linuxCmdLine, "/proc/self/cmdline"},
                 {minidump::linuxMaps, "/proc/self/maps"}};
    // Each /proc file is aligned and copied whole. A file that cannot be opened gives an empty
    // stream.
    for (const auto &entry : files) {
        file.align();
        directory[streams++]
            = {entry.type, file.appendFile(entry.path, ws.buffer, CrashWorkspace::bufferSize)};
    }

    minidump::Header header = {};
    header.signature = minidump::signature;
    header.version = minidump::version;
    header.numberOfStreams = streams;
    // The directory follows the 32-byte header directly, filling the zeros reserved at the start.
    header.streamDirectoryRva = sizeof header;
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    // The seconds are cut to 32 bits to fit the field.
    header.timeDateStamp = uint32_t(now.tv_sec);
    file.writeAt(0, &header, sizeof header);
    file.writeAt(sizeof header, directory, sizeof directory);
    // A failure in any earlier write, including the two patches just made, makes this false.
    return file.ok();
}
