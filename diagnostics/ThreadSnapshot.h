#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sys/types.h>
#include <sys/user.h>

// The registers of the process's other threads at a crash. A process cannot
// read them from the inside without stopping its threads, so a helper process
// (cloned, as Breakpad does) attaches to each thread with ptrace, reads its
// registers into memory shared with the crashing process, and keeps the
// threads stopped until the dump has copied their stacks.
//
// The shared memory is mapped at construction; capture() and release() are
// async-signal-safe.
class ThreadSnapshot
{
public:
    struct Thread
    {
        uint32_t id;
        uint32_t attached;
        uint32_t valid;
        struct user_regs_struct registers;
        struct user_fpregs_struct floatingPoint;
    };

    explicit ThreadSnapshot(size_t maxThreads);
    ~ThreadSnapshot();

    ThreadSnapshot(const ThreadSnapshot &) = delete;
    ThreadSnapshot &operator=(const ThreadSnapshot &) = delete;

    // Stops the listed threads (all but the caller) and reads their registers;
    // false when no helper could be started or it did not answer in time.
    bool capture(const uint32_t *threads, uint32_t count, pid_t caller);
    // Lets the threads run again and waits for the helper to end.
    void release();
    // The registers read for a thread, or null.
    const Thread *find(uint32_t id) const;

private:
    struct Shared;
    [[noreturn]] void runHelper();

    Shared *m_shared = nullptr;
    size_t m_mappedSize = 0;
    size_t m_maxThreads;
    pid_t m_helper = -1;
};
