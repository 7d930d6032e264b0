#pragma once

#include <QString>
#include <QStringList>

// Runs a program to its end and reports how it ended, including the signal
// that ended it (which QProcess does not tell). A run that outlasts the
// timeout is killed and reported as hung.
struct CrashRun
{
    bool hung = false;
    bool signaled = false;
    int signal = 0;
    int exitCode = 0;
    QByteArray output; // standard output and error together

    static CrashRun run(const QString &program, const QStringList &arguments,
                        const QStringList &extraEnvironment, int timeoutMs);
};
