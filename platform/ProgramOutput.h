#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program and answers what it wrote to its standard output. Needs
// no application object and no event loop: it serves before they exist.
class ProgramOutput
{
public:
    enum class Outcome {
        Finished, // ended with status 0
        Failed, // ended otherwise, was killed by a signal or at the deadline
        NotStarted,
    };
    struct Result
    {
        Outcome outcome = Outcome::NotStarted;
        QByteArray output; // what it wrote, also when it failed
    };

    // Waits at most timeoutMs, then kills the program. Its standard error is
    // discarded, and at most maxBytes of its output kept.
    static Result read(const QString &program, const QStringList &arguments, int timeoutMs,
                       int maxBytes = 1 << 20);
};
