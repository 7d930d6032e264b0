#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Runs a program and answers what it wrote to its standard output. Needs
// no application object and no event loop: it serves before they exist.
class ProgramOutput
{
public:
    // nullopt when the program could not be started, did not end within
    // timeoutMs (it is killed then) or ended other than with status 0. Its
    // standard error is discarded.
    static std::optional<QByteArray> read(const QString &program, const QStringList &arguments,
                                          int timeoutMs);
};
