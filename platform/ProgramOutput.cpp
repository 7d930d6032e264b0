/*
 * Spawns the program with posix_spawn, with its output on a close-on-exec pipe and its error
 * stream on /dev/null, then reads the pipe with poll until a deadline. Small owners free both
 * descriptors and the spawn actions on every return path. If the pipe has not reached end of file
 * when the loop stops, the child is killed; once spawned, it is always reaped.
 */
#include "ProgramOutput.h"

#include <QDeadlineTimer>
#include <QFile>

#include <vector>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct FileDescriptor
{
    int fd = -1;
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

struct SpawnActions
{
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

} // namespace

ProgramOutput::Result ProgramOutput::read(const QString &program, const QStringList &arguments,
                                          int timeoutMs, int maxBytes)
{
    Result result;
    int ends[2];
    // A failed pipe or spawn returns NotStarted with no output.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return result;
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
    readEnd.fd = ends[0];
    writeEnd.fd = ends[1];

    SpawnActions spawn;
    posix_spawn_file_actions_adddup2(&spawn.actions, writeEnd.fd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&spawn.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<QByteArray> encoded {QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so program must be a path to the executable.
    if (posix_spawn(&child, argv[0], &spawn.actions, nullptr, argv.data(), environ) != 0)
        return result;
    // The parent's write end is closed so that read sees end of file once the child has closed its
    // own.
    writeEnd.reset();

    bool ended = false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        pollfd readable {readEnd.fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t count = ::read(readEnd.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            ended = count == 0;
            break;
        }
        // Data past maxBytes is still read but thrown away, so the child never blocks on a full
        // pipe.
        result.output.append(buffer, int(qMin<qint64>(count, maxBytes - result.output.size())));
    }
    if (!ended)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    // Finished needs both end of file and exit status 0.
    result.outcome = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished
                                                                            : Outcome::Failed;
    return result;
}

#else

ProgramOutput::Result ProgramOutput::read(const QString &, const QStringList &, int, int)
{
    return {};
}

#endif
