#include "CrashHandler.h"

#include "CrashWorkspace.h"
#include "MinidumpWriter.h"
#include "SafeText.h"
#include "ThreadSnapshot.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t signalCount = sizeof handledSignals / sizeof handledSignals[0];
// Room for the writer's frames and a minidump context on the signal stack.
constexpr size_t alternateStackSize = 128 * 1024;
// A thread that crashes while another writes waits this long for the end.
constexpr int waitForOtherCrashSeconds = 30;

pid_t currentThreadId()
{
    return pid_t(syscall(SYS_gettid));
}

void sendToThread(pid_t thread, int signal)
{
    syscall(SYS_tgkill, getpid(), thread, signal);
}

// "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x" of 16 random bytes, as a
// version 4 GUID.
void makeGuid(char *out, size_t capacity)
{
    uint8_t bytes[16] = {};
    if (syscall(SYS_getrandom, bytes, sizeof bytes, 1 /* GRND_NONBLOCK */) != long(sizeof bytes)) {
        struct timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        uint64_t seed = uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 20)
            ^ (uint64_t(currentThreadId()) << 40);
        for (uint8_t &byte : bytes) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = uint8_t(seed >> 56);
        }
    }
    bytes[6] = uint8_t((bytes[6] & 0x0f) | 0x40);
    bytes[8] = uint8_t((bytes[8] & 0x3f) | 0x80);
    const auto word = [&bytes](int at, int count) {
        uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes[at + i];
        return value;
    };
    SafeText text(out, capacity);
    text.number(word(0, 4), 16, 8).add("-").number(word(4, 2), 16, 4).add("-");
    text.number(word(6, 2), 16, 4).add("-");
    text.number(bytes[8], 16, 2).number(bytes[9], 16, 2).add("-");
    for (int i = 10; i < 16; ++i)
        text.number(bytes[i], 16, 2);
}

} // namespace

struct CrashHandler::Installed
{
    std::string folder;
    Callback callback = nullptr;
    std::unique_ptr<CrashWorkspace> workspace;
    std::unique_ptr<ThreadSnapshot> snapshot;
    std::unique_ptr<char[]> alternateStack;
    stack_t previousStack = {};
    struct sigaction previous[signalCount] = {};

    bool writeDump(const CrashContext &crash);
    static void handleSignal(int signal, siginfo_t *info, void *context);

    static std::atomic<Installed *> active;
};

std::atomic<CrashHandler::Installed *> CrashHandler::Installed::active {nullptr};

namespace {

// The thread that writes the dump; 0 while none does.
std::atomic<pid_t> writingThread {0};
std::atomic<int> firstSignal {0};

void restoreDefaultActions()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : handledSignals)
        sigaction(signal, &action, nullptr);
}

// Ends the process with the signal, whatever the signal mask holds.
[[noreturn]] void dieWith(int signal)
{
    restoreDefaultActions();
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    sendToThread(currentThreadId(), signal);
    _exit(128 + signal);
}

} // namespace

bool CrashHandler::Installed::writeDump(const CrashContext &crash)
{
    char guid[40];
    makeGuid(guid, sizeof guid);
    char path[PATH_MAX + 64];
    SafeText text(path, sizeof path);
    text.add(folder.c_str()).add("/").add(guid).add(".dmp");

    bool written = false;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        MinidumpWriter writer(*workspace, snapshot.get());
        written = writer.write(fd, crash);
        written = ::close(fd) == 0 && written;
        // A cut dump (a full disk) is of no use to anybody.
        if (!written)
            ::unlink(path);
    }
    return callback ? callback(folder.c_str(), guid, written) : written;
}

void CrashHandler::Installed::handleSignal(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const pid_t self = currentThreadId();
    pid_t expected = 0;
    if (!writingThread.compare_exchange_strong(expected, self)) {
        // The handler itself crashed: end with the signal that started it.
        if (expected == self)
            dieWith(firstSignal.load());
        // Another thread writes a dump and then ends the process.
        struct timespec pause = {0, 10 * 1000 * 1000};
        for (int i = 0; i < waitForOtherCrashSeconds * 100; ++i)
            nanosleep(&pause, nullptr);
        dieWith(signal);
    }
    firstSignal = signal;

    if (Installed *installed = active.load())
        installed->writeDump({signal, info, static_cast<const ucontext_t *>(context), self});

    restoreDefaultActions();
    // A signal that was sent (abort, kill) is sent again; a fault recurs when
    // the faulting instruction runs again after the return.
    if (!info || info->si_code <= 0 || signal == SIGABRT)
        sendToThread(self, signal);
    errno = savedErrno;
}

CrashHandler::CrashHandler(const std::string &dumpFolder, Callback callback)
    : m_installed(new Installed)
{
    Installed &installed = *m_installed;
    installed.folder = dumpFolder;
    installed.callback = callback;
    installed.workspace.reset(new CrashWorkspace);
    MinidumpWriter::prepare(*installed.workspace);
    installed.snapshot = std::make_unique<ThreadSnapshot>(CrashWorkspace::maxThreads);

    installed.alternateStack.reset(new char[alternateStackSize]);
    stack_t stack = {};
    stack.ss_sp = installed.alternateStack.get();
    stack.ss_size = alternateStackSize;
    sigaltstack(&stack, &installed.previousStack);

    Installed::active = &installed;
    struct sigaction action = {};
    action.sa_sigaction = &Installed::handleSignal;
    // No deferral: a fault inside the handler comes back to it and ends the
    // process with the first signal instead of hiding it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &action, &installed.previous[i]);
}

CrashHandler::~CrashHandler()
{
    Installed &installed = *m_installed;
    for (size_t i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &installed.previous[i], nullptr);
    Installed::active = nullptr;
    // Only the stack set here is taken back; another may have replaced it.
    stack_t current = {};
    if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == installed.alternateStack.get())
        sigaltstack(&installed.previousStack, nullptr);
}

bool CrashHandler::writeMinidump()
{
    ucontext_t context;
    if (getcontext(&context) != 0)
        return false;
    return m_installed->writeDump({0, nullptr, &context, currentThreadId()});
}
