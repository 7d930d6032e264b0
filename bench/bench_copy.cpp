// Save-as copy against cp: copies a recording of three files (1 GB each by
// default) to another folder on the same disk with FileCopier, then with
// cp, in turns, and prints both throughputs, how often the progress pump ran
// (the dialog repaints and Cancel is seen there) and its longest gap.
// Usage: bench_copy [--size-mb N] [--files N] [--rounds N] [--dir FOLDER]
#include "FileCopier.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Writes bytes of data in FileCopier-sized blocks; qMin cuts the last write short, so the file is
// exactly bytes long even when that is not a whole number of blocks.
bool makeSource(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(int(FileCopier::kBlockSize), Qt::Uninitialized);
    // Fills the block with a varied byte pattern rather than one repeated value.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + (i >> 11));
    for (qint64 written = 0; written < bytes; written += block.size()) {
        block[0] = char(written >> 20); // no two blocks alike
        if (file.write(block.constData(), qMin<qint64>(block.size(), bytes - written)) < 0)
            return false;
    }
    return file.flush();
}

// Returns the word after name, or fallback when name is absent or is the last word; "--files 4"
// gives "4".
QString argument(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qint64 sizeMb
        = argument(arguments, QStringLiteral("--size-mb"), QStringLiteral("1024")).toLongLong();
    const int files = argument(arguments, QStringLiteral("--files"), QStringLiteral("3")).toInt();
    const int rounds = argument(arguments, QStringLiteral("--rounds"), QStringLiteral("3")).toInt();
    // QTemporaryDir replaces the XXXXXX suffix with a unique name and removes the folder with all
    // its files when root goes out of scope.
    QTemporaryDir root(argument(arguments, QStringLiteral("--dir"), QDir::tempPath())
                       + QStringLiteral("/bench_copy-XXXXXX"));
    QTextStream out(stdout);
    if (!root.isValid()) {
        out << "cannot make a working folder\n";
        return 1;
    }
    QStringList sources;
    for (int i = 0; i < files; ++i) {
        const QString path = root.filePath(
            QStringLiteral("2024_0315_171530_%1.MP4").arg(QLatin1Char("FRI"[i % 3])));
        // sizeMb << 20 turns megabytes into bytes: 1024 gives 1073741824.
        if (!makeSource(path, sizeMb << 20)) {
            out << "cannot write " << path << "\n";
            return 1;
        }
        sources << path;
    }
    const QString target = root.filePath(QStringLiteral("target"));
    const double megabytes = double(sizeMb) * files;
    out << files << " files of " << sizeMb << " MB in " << root.path() << "\n";

    std::vector<double> ours;
    std::vector<double> theirs;
    double worstGap = 0;
    double pumpsPerSecond = 0;
    // Each round empties and recreates the target before each copier, so both write new files.
    for (int round = 0; round < rounds; ++round) {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        QElapsedTimer total;
        QElapsedTimer gap;
        int pumps = 0;
        total.start();
        gap.start();
        const FileCopier::Result result
            = FileCopier::copy(sources, target, [&](const QString &, int) {
                  worstGap = std::max(worstGap, gap.nsecsElapsed() / 1e6);
                  gap.restart();
                  ++pumps;
                  return true;
              });
        const double seconds = total.nsecsElapsed() / 1e9;
        if (!result.failed.isEmpty()) {
            out << "copy failed: " << result.failed.join(QLatin1Char(' ')) << "\n";
            return 1;
        }
        ours.push_back(megabytes / seconds);
        // Only the last round's update rate is kept, while the longest gap is the worst over all
        // rounds.
        pumpsPerSecond = pumps / seconds;

        QDir(target).removeRecursively();
        QDir().mkpath(target);
        total.restart();
        if (QProcess::execute(QStringLiteral("cp"), QStringList(sources) << target) != 0) {
            out << "cp failed\n";
            return 1;
        }
        // Both throughputs divide the same megabytes by each tool's own elapsed time: 3072 MB in 6
        // s is 512 MB/s.
        theirs.push_back(megabytes / (total.nsecsElapsed() / 1e9));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    // Medians of the sorted rounds; with three rounds index 1 is the middle one.
    const double oursMedian = ours[ours.size() / 2];
    const double theirsMedian = theirs[theirs.size() / 2];
    // At 400 against 500 MB/s the ratio line reads 80.0 %.
    out << "FileCopier  median " << QString::number(oursMedian, 'f', 0) << " MB/s\n"
        << "cp          median " << QString::number(theirsMedian, 'f', 0) << " MB/s\n"
        << "ratio       " << QString::number(100 * oursMedian / theirsMedian, 'f', 1)
        << " % of cp\n"
        << "progress    " << QString::number(pumpsPerSecond, 'f', 0) << " updates/s, longest gap "
        << QString::number(worstGap, 'f', 1) << " ms\n";
    return 0;
}
