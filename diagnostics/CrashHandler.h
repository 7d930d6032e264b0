#pragma once

#include <memory>
#include <string>

struct CrashWorkspace;

// The in-process crash handler: on SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT
// (an uncaught exception ends in abort) it writes a minidump named after a new
// GUID into the folder, calls the callback, restores the default actions and
// raises the signal again, so the process ends as it would have.
//
// Everything the handler uses is prepared here: the folder, the workspace and
// an alternate signal stack for this thread (a stack overflow). Inside the
// handler: no allocation, no locks, no Qt, no stdio. One handler per process.
class CrashHandler
{
public:
    // Called inside the crashing process with the folder, the GUID and whether
    // the dump was written; only async-signal-safe work is allowed in it.
    using Callback = bool (*)(const char *dumpFolder, const char *guid, bool succeeded);

    CrashHandler(const std::string &dumpFolder, Callback callback);
    // Restores the actions and the signal stack found at construction.
    ~CrashHandler();

    CrashHandler(const CrashHandler &) = delete;
    CrashHandler &operator=(const CrashHandler &) = delete;

    // Writes a dump of the calling thread without crashing (for measurements).
    bool writeMinidump();

private:
    struct Installed;
    std::unique_ptr<Installed> m_installed;
};
