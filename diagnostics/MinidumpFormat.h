/*
 * Declares the packed records and constants that the minidump writer emits byte for byte, so that
 * field order and size equal the file layout. The static_asserts pin each record's size, because
 * one wrong size shifts every RVA computed after it.
 */
#pragma once

#include <cstdint>

// The records of a minidump file as Breakpad writes them on Linux (the Windows
// minidump layout plus Breakpad's Linux streams). All little-endian and packed;
// an RVA is a byte offset from the start of the file.
namespace minidump {

constexpr uint32_t signature = 0x504d444d; // "MDMP"
constexpr uint32_t version = 0xa793;

// The first five values are standard stream numbers. The Linux ones name streams that hold copies
// of /proc files.
enum StreamType : uint32_t {
    threadListStream = 3,
    moduleListStream = 4,
    memoryListStream = 5,
    exceptionStream = 6,
    systemInfoStream = 7,
    linuxCpuInfo = 0x47670003,
    linuxProcStatus = 0x47670004,
    linuxCmdLine = 0x47670006,
    linuxMaps = 0x47670009,
};

constexpr uint16_t cpuArchitectureAmd64 = 9;
constexpr uint32_t platformLinux = 0x8201;
constexpr uint32_t contextAmd64 = 0x00100000;
// Control, integer, segment and floating point registers.
constexpr uint32_t contextAmd64Full = contextAmd64 | 0x1 | 0x2 | 0x4 | 0x8;
constexpr uint32_t cvSignatureElf = 0x4270454c; // "BpEL", then the build id

#pragma pack(push, 1)

// A block's size and its RVA. The writer uses an all-zero descriptor for data it does not have,
// such as the context of a thread it could not read.
struct LocationDescriptor
{
    uint32_t dataSize;
    uint32_t rva;
};

// A process address range and where its copied bytes lie in the file. The writer places the same
// stack descriptors in both the thread list and the memory list.
struct MemoryDescriptor
{
    uint64_t startOfMemoryRange;
    LocationDescriptor memory;
};

// The writer leaves checkSum and flags zero, places the directory right after this header, and
// stores the time as 32-bit seconds.
struct Header
{
    uint32_t signature;
    uint32_t version;
    uint32_t numberOfStreams;
    uint32_t streamDirectoryRva;
    uint32_t checkSum;
    uint32_t timeDateStamp;
    uint64_t flags;
};

// Twelve bytes per entry. The writer reserves a fixed array of them and patches the array at the
// end.
struct Directory
{
    uint32_t streamType;
    LocationDescriptor location;
};

// The writer fills only the id, the stack and the context location; suspendCount, the priorities
// and teb stay zero.
struct Thread
{
    uint32_t threadId;
    uint32_t suspendCount;
    uint32_t priorityClass;
    uint32_t priority;
    uint64_t teb;
    MemoryDescriptor stack;
    LocationDescriptor threadContext;
};

// Thirteen 32-bit version fields, which the writer leaves all zero.
struct FixedFileInfo
{
    uint32_t fields[13];
};

// The module name RVA points at a length-prefixed UTF-16 string. cvRecord points at cvSignatureElf
// followed by the raw build id.
struct Module
{
    uint64_t baseOfImage;
    uint32_t sizeOfImage;
    uint32_t checkSum;
    uint32_t timeDateStamp;
    uint32_t moduleNameRva;
    FixedFileInfo versionInfo;
    LocationDescriptor cvRecord;
    LocationDescriptor miscRecord;
    uint64_t reserved0;
    uint64_t reserved1;
};

// The writer stores the signal number as the code, si_code as the flags and si_addr as the
// address.
struct Exception
{
    uint32_t exceptionCode;
    uint32_t exceptionFlags;
    uint64_t exceptionRecord;
    uint64_t exceptionAddress;
    uint32_t numberParameters;
    uint32_t unusedAlignment;
    uint64_t exceptionInformation[15];
};

struct ExceptionStream
{
    uint32_t threadId;
    uint32_t alignment;
    Exception exceptionRecord;
    LocationDescriptor threadContext;
};

// csdVersionRva points at a minidump string that describes the operating system.
struct SystemInfo
{
    uint16_t processorArchitecture;
    uint16_t processorLevel;
    uint16_t processorRevision;
    uint8_t numberOfProcessors;
    uint8_t productType;
    uint32_t majorVersion;
    uint32_t minorVersion;
    uint32_t buildNumber;
    uint32_t platformId;
    uint32_t csdVersionRva;
    uint16_t suiteMask;
    uint16_t reserved2;
    uint32_t vendorId[3];
    uint32_t versionInformation;
    uint32_t featureInformation;
    uint32_t amdExtendedCpuFeatures;
};

// Uses the Windows AMD64 layout; the writer leaves pHome, the debug registers and the vector
// registers zero.
struct ContextAmd64
{
    uint64_t pHome[6];
    uint32_t contextFlags;
    uint32_t mxCsr;
    uint16_t cs, ds, es, fs, gs, ss;
    uint32_t eflags;
    uint64_t dr0, dr1, dr2, dr3, dr6, dr7;
    uint64_t rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi;
    uint64_t r8, r9, r10, r11, r12, r13, r14, r15;
    uint64_t rip;
    uint8_t fltSave[512]; // the FXSAVE area
    uint8_t vectorRegister[26 * 16];
    uint64_t vectorControl;
    uint64_t debugControl;
    uint64_t lastBranchToRip;
    uint64_t lastBranchFromRip;
    uint64_t lastExceptionToRip;
    uint64_t lastExceptionFromRip;
};

#pragma pack(pop)

// These sizes must hold exactly; otherwise readers misplace every record that follows.
static_assert(sizeof(Header) == 32, "minidump header");
static_assert(sizeof(Thread) == 48, "minidump thread");
static_assert(sizeof(Module) == 108, "minidump module");
static_assert(sizeof(ExceptionStream) == 168, "minidump exception stream");
static_assert(sizeof(SystemInfo) == 56, "minidump system info");
static_assert(sizeof(ContextAmd64) == 1232, "minidump amd64 context");

} // namespace minidump
