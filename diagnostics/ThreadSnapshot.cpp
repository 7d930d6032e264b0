#include "ThreadSnapshot.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The helper's steps, as seen by both processes.
enum State : int { idle, allowed, captured, released };

// How long the crashing process waits for the registers: a thread that cannot
// be stopped must not keep the dump from being written.
constexpr int captureTimeoutMs = 2000;
constexpr int releaseTimeoutMs = 10000;

void sleepOneMillisecond()
{
    struct timespec pause = {0, 1000 * 1000};
    nanosleep(&pause, nullptr);
}

bool waitForState(const std::atomic<int> &state, int wanted, int timeoutMs)
{
    for (int i = 0; i < timeoutMs; ++i) {
        if (state.load() == wanted)
            return true;
        sleepOneMillisecond();
    }
    return state.load() == wanted;
}

} // namespace

struct ThreadSnapshot::Shared
{
    std::atomic<int> state;
    uint32_t count;
    Thread threads[1];
};

ThreadSnapshot::ThreadSnapshot(size_t maxThreads)
    : m_maxThreads(maxThreads)
{
    m_mappedSize = sizeof(Shared) + maxThreads * sizeof(Thread);
    void *memory
        = mmap(nullptr, m_mappedSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED)
        m_shared = new (memory) Shared {};
}

ThreadSnapshot::~ThreadSnapshot()
{
    if (m_shared)
        munmap(m_shared, m_mappedSize);
}

bool ThreadSnapshot::capture(const uint32_t *threads, uint32_t count, pid_t caller)
{
    if (!m_shared)
        return false;
    m_shared->state = idle;
    m_shared->count = 0;
    for (uint32_t i = 0; i < count && m_shared->count < m_maxThreads; ++i) {
        if (threads[i] == uint32_t(caller))
            continue;
        Thread &thread = m_shared->threads[m_shared->count++];
        thread.id = threads[i];
        thread.attached = 0;
        thread.valid = 0;
    }
    if (m_shared->count == 0)
        return true;

    // A copy of this process without signal to the parent (so that no
    // SIGCHLD handler reaps it) and without fork's handlers.
    const long helper = syscall(SYS_clone, 0, nullptr, nullptr, nullptr, nullptr);
    if (helper == 0)
        runHelper();
    if (helper < 0)
        return false;
    m_helper = pid_t(helper);
    // Where Yama restricts ptrace to descendants, the helper needs leave.
    prctl(PR_SET_PTRACER, m_helper, 0, 0, 0);
    m_shared->state = allowed;
    if (waitForState(m_shared->state, captured, captureTimeoutMs))
        return true;
    // A thread that cannot be stopped (in the kernel's uninterruptible sleep)
    // holds the helper in waitpid: end it, which lets every thread run.
    kill(m_helper, SIGKILL);
    release();
    return false;
}

void ThreadSnapshot::runHelper()
{
    const pid_t process = getppid();
    if (!waitForState(m_shared->state, allowed, captureTimeoutMs))
        _exit(1);
    for (uint32_t i = 0; i < m_shared->count; ++i) {
        Thread &thread = m_shared->threads[i];
        if (syscall(SYS_tgkill, process, thread.id, 0) != 0)
            continue; // ended meanwhile
        if (ptrace(PTRACE_ATTACH, pid_t(thread.id), nullptr, nullptr) != 0)
            continue;
        thread.attached = 1;
        int status = 0;
        if (waitpid(pid_t(thread.id), &status, __WALL) < 0)
            continue;
        if (ptrace(PTRACE_GETREGS, pid_t(thread.id), nullptr, &thread.registers) == 0
            && ptrace(PTRACE_GETFPREGS, pid_t(thread.id), nullptr, &thread.floatingPoint) == 0)
            thread.valid = 1;
    }
    m_shared->state = captured;
    waitForState(m_shared->state, released, releaseTimeoutMs);
    for (uint32_t i = 0; i < m_shared->count; ++i) {
        if (m_shared->threads[i].attached)
            ptrace(PTRACE_DETACH, pid_t(m_shared->threads[i].id), nullptr, nullptr);
    }
    _exit(0);
}

void ThreadSnapshot::release()
{
    if (!m_shared || m_helper < 0)
        return;
    m_shared->state = released;
    int status = 0;
    while (waitpid(m_helper, &status, __WALL) < 0 && errno == EINTR) { }
    m_helper = -1;
}

const ThreadSnapshot::Thread *ThreadSnapshot::find(uint32_t id) const
{
    if (!m_shared || m_shared->state.load() != captured)
        return nullptr;
    for (uint32_t i = 0; i < m_shared->count; ++i) {
        if (m_shared->threads[i].id == id)
            return m_shared->threads[i].valid ? &m_shared->threads[i] : nullptr;
    }
    return nullptr;
}
