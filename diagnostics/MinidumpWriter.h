#pragma once

#include <csignal>
#include <cstdint>
#include <sys/types.h>
#include <ucontext.h>

struct CrashWorkspace;
class DumpFile;
class MemoryMap;
class ThreadSnapshot;

// What the signal handler knows about a crash.
struct CrashContext
{
    int signal;
    const siginfo_t *info;
    const ucontext_t *context;
    pid_t threadId;
};

// Writes a minidump of the running process as Breakpad does on Linux: system
// information, the thread list with the threads' registers and stacks (the
// other threads' through the snapshot, where it can take them),
// the memory list, the exception record, the module list with build ids, and
// /proc/self/maps, /proc/cpuinfo, /proc/self/status and the command line.
// write() is async-signal-safe: it uses only the prepared workspace.
class MinidumpWriter
{
public:
    MinidumpWriter(CrashWorkspace &workspace, ThreadSnapshot *snapshot);

    // Fills the parts of the workspace that never change; not in a handler.
    static void prepare(CrashWorkspace &workspace);

    bool write(int fd, const CrashContext &crash);

private:
    uint32_t readThreadIds();
    uint32_t findModules(const MemoryMap &map);

    CrashWorkspace &m_workspace;
    ThreadSnapshot *m_snapshot;
};
