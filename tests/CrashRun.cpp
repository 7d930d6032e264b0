/*
 * Runs a program with posix_spawn, sending its standard output and error into one temporary file,
 * and polls until it ends or times out. This way the caller gets the terminating signal as well as
 * the exit code and the output.
 */
#include "CrashRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

CrashRun CrashRun::run(const QString &program, const QStringList &arguments,
                       const QStringList &extraEnvironment, int timeoutMs)
{
    CrashRun result;
    QTemporaryFile output;
    if (!output.open())
        return result;

    std::vector<QByteArray> storage;
    // posix_spawn does not search PATH, so program must be a path. storage owns the bytes that
    // argv points into and has to outlive the spawn.
    storage.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        storage.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &value : storage)
        argv.push_back(value.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> environment;
    // The child gets this process's whole environment, followed by the extraEnvironment entries.
    for (char **entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    for (const QString &entry : extraEnvironment)
        environment.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &value : environment)
        envp.push_back(value.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.handle(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.handle(), STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed start is reported as exit code -1, with no signal.
    if (spawned != 0) {
        result.exitCode = -1;
        return result;
    }

    QElapsedTimer timer;
    timer.start();
    int status = 0;
    // Polls every 20 ms, so with a 5000 ms timeout the kill comes at about 5000 to 5020 ms, and
    // the blocking waitpid then reaps the child. A hung run keeps signaled false and exitCode 0.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (timer.elapsed() > timeoutMs) {
            result.hung = true;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
    if (!result.hung) {
        result.signaled = WIFSIGNALED(status);
        result.signal = result.signaled ? WTERMSIG(status) : 0;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    // The file is rewound before reading, because the child's writes have moved the shared offset
    // to the end.
    output.seek(0);
    result.output = output.readAll();
    return result;
}
