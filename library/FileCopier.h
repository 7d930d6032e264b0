#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Copies a recording's files into a folder, one after the other, on the
// calling thread: inside the kernel where it can (as cp does), else through
// memory. After every block it reports the file's progress to a pump that
// keeps the interface alive and answers whether to go on.
//
// A target is written to a temporary file beside it and only replaces an
// existing file once complete, so a cancelled or failed copy leaves neither
// a partial file nor a damaged earlier copy. A source that would be its own
// target (the folder of the source files chosen) is never opened for
// writing: it is skipped and listed as failed.
class FileCopier
{
public:
    struct Result
    {
        // File names (without folder) that were not copied, in order.
        QStringList failed;
        bool cancelled = false;
    };
    // Called before each file with its name, then after each block with the
    // file's progress (0 to 100); returning false cancels the whole copy.
    using Pump = std::function<bool(const QString &name, int percent)>;

    // Large enough for near-disk speed, small enough that a pump runs many
    // times a second even on slow media.
    static constexpr qint64 kBlockSize = 1 << 20;

    static Result copy(const QStringList &sources, const QString &targetFolder, const Pump &pump);

private:
    enum class Outcome { Copied, Failed, Cancelled };
    static Outcome copyOne(const QString &source, const QString &target, const QString &name,
                           const Pump &pump);
};
