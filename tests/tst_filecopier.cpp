/*
 * Exercises FileCopier::copy, which copies a list of source files into a target folder. Per file,
 * it calls a progress callback with the file name and a percent, and a false return cancels the
 * run. It returns a Result holding the names that failed and a cancelled flag. init gives each
 * test a fresh temporary root with a "card" source folder and a "target" folder. Tests write
 * seeded byte patterns, run copy and then compare SHA-256 digests and folder listings.
 */
#include "FileCopier.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Byte i is seed + 7·i + (i >> 9), truncated to char, so neighbouring bytes differ and different
// seeds give different contents. For example, seed 1 gives 1 and 8 for the first two bytes. size
// is cast to int, so it must fit in an int.
QByteArray pattern(qint64 size, char seed)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(seed + i * 7 + (i >> 9));
    return bytes;
}

// Returns the path only when the file opened and every byte was written, and an empty string
// otherwise. Callers use the result directly as a source path.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Hashes the whole file through QCryptographicHash reading from the device. Returns an empty array
// when the file cannot be opened.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Lowers the largest file this process may write, as a full disk would stop
// a write half way; the signal that would end the process is ignored.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails with an
    // error instead of ending the test process. Only the soft limit changes, and the previous
    // limits are saved for the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved {};
};

} // namespace

class TestFileCopier : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void copiesInOrderWithProgress();
    void emptySourceGivesEmptyTarget();
    void replacesAnExistingTarget();
    void cancelKeepsEarlierFilesAndLeavesNoPartial();
    void sameFolderNeverTouchesTheSource();
    void unusableFilesAreListed_data();
    void unusableFilesAreListed();
    void writeFailureHalfWayLeavesNoPartial();

private:
    // Recreated in every init, which deletes the previous test's folder and starts from an empty
    // one.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_sources;
    QString m_target;
};

void TestFileCopier::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_sources = m_root->filePath(QStringLiteral("card"));
    m_target = m_root->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(m_sources));
    QVERIFY(QDir().mkpath(m_target));
}

void TestFileCopier::copiesInOrderWithProgress()
{
    const QString front = writeFile(m_sources + QStringLiteral("/0001F.MP4"),
                                    pattern(3 * FileCopier::kBlockSize + 123, 1));
    const QString rear = writeFile(m_sources + QStringLiteral("/0001R.MP4"), pattern(5000, 2));
    // Gets a name only when the callback's name changes, so it records the order in which files
    // were started.
    QStringList started;
    QList<int> frontProgress;
    const FileCopier::Result result
        = FileCopier::copy({front, rear}, m_target, [&](const QString &name, int percent) {
              if (started.isEmpty() || started.last() != name)
                  started << name;
              if (name == QLatin1String("0001F.MP4"))
                  frontProgress << percent;
              return true;
          });
    QVERIFY(result.failed.isEmpty());
    QVERIFY(!result.cancelled);
    QCOMPARE(started, QStringList({QStringLiteral("0001F.MP4"), QStringLiteral("0001R.MP4")}));
    // With a size of 3 blocks + 123 bytes, progress is 0 before any data, then 33, 66 and 99 after
    // each full block, because each falls just under a third, and 100 after the last 123 bytes.
    QCOMPARE(frontProgress, QList<int>({0, 33, 66, 99, 100}));
    QCOMPARE(digest(m_target + QStringLiteral("/0001F.MP4")), digest(front));
    QCOMPARE(digest(m_target + QStringLiteral("/0001R.MP4")), digest(rear));
    QCOMPARE(QDir(m_target).entryList(QDir::Files).size(), 2);
}

void TestFileCopier::emptySourceGivesEmptyTarget()
{
    const QString empty = writeFile(m_sources + QStringLiteral("/empty.mp4"), QByteArray());
    const FileCopier::Result result
        = FileCopier::copy({empty}, m_target, [](const QString &, int) { return true; });
    QVERIFY(result.failed.isEmpty());
    QFileInfo copied(m_target + QStringLiteral("/empty.mp4"));
    QVERIFY(copied.exists());
    QCOMPARE(copied.size(), 0);
}

void TestFileCopier::replacesAnExistingTarget()
{
    const QString source = writeFile(m_sources + QStringLiteral("/a.mp4"), pattern(10000, 3));
    // The target is pre-filled with 99999 bytes, more than the 10000-byte source, so an equal
    // digest shows the old file was replaced and its tail not left over.
    writeFile(m_target + QStringLiteral("/a.mp4"), pattern(99999, 4));
    FileCopier::copy({source}, m_target, [](const QString &, int) { return true; });
    QCOMPARE(digest(m_target + QStringLiteral("/a.mp4")), digest(source));
}

void TestFileCopier::cancelKeepsEarlierFilesAndLeavesNoPartial()
{
    const QString first = writeFile(m_sources + QStringLiteral("/1F.mp4"), pattern(4096, 5));
    const QString second
        = writeFile(m_sources + QStringLiteral("/1R.mp4"), pattern(4 * FileCopier::kBlockSize, 6));
    const QString third = writeFile(m_sources + QStringLiteral("/1I.mp4"), pattern(4096, 7));
    // A file of the same name from an earlier copy survives a cancel.
    const QByteArray earlier = pattern(777, 8);
    writeFile(m_target + QStringLiteral("/1R.mp4"), earlier);
    const FileCopier::Result result
        = FileCopier::copy({first, second, third}, m_target, [](const QString &name, int percent) {
              // The second file is four blocks, so its progress reaches 25 and then 50. At 50 the
              // callback returns false and cancels the run while that file is half copied.
              return !(name == QLatin1String("1R.mp4") && percent >= 50);
          });
    QVERIFY(result.cancelled);
    QVERIFY(result.failed.isEmpty());
    QCOMPARE(digest(m_target + QStringLiteral("/1F.mp4")), digest(first));
    QFile kept(m_target + QStringLiteral("/1R.mp4"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), earlier);
    QVERIFY(!QFile::exists(m_target + QStringLiteral("/1I.mp4")));
    // Hidden entries are counted too, so no temporary file from the cancelled copy may remain. The
    // two entries are the finished 1F and the earlier 1R.
    QCOMPARE(QDir(m_target).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFileCopier::sameFolderNeverTouchesTheSource()
{
    const QString front = writeFile(m_sources + QStringLiteral("/2F.mp4"), pattern(200000, 9));
    const QByteArray before = digest(front);
    // The folder reached through another path is still the same folder.
    const QString alias = m_root->filePath(QStringLiteral("alias"));
    // The loop runs copy once with the source folder itself and once through a symbolic link to
    // it. Both runs must list the file as failed and leave the source bytes and the folder's file
    // count unchanged.
    QVERIFY(QFile::link(m_sources, alias));
    for (const QString &folder : {m_sources, alias}) {
        const FileCopier::Result result
            = FileCopier::copy({front}, folder, [](const QString &, int) { return true; });
        QCOMPARE(result.failed, QStringList {QStringLiteral("2F.mp4")});
        QCOMPARE(digest(front), before);
        QCOMPARE(QDir(m_sources).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

void TestFileCopier::unusableFilesAreListed_data()
{
    QTest::addColumn<bool>("sourceMissing");
    QTest::addColumn<bool>("targetReadOnly");
    QTest::addRow("source vanished") << true << false;
    QTest::addRow("target folder not writable") << false << true;
}

void TestFileCopier::unusableFilesAreListed()
{
    QFETCH(bool, sourceMissing);
    QFETCH(bool, targetReadOnly);
    const QString good = writeFile(m_sources + QStringLiteral("/3F.mp4"), pattern(5000, 10));
    const QString bad = m_sources + QStringLiteral("/3R.mp4");
    if (!sourceMissing)
        writeFile(bad, pattern(5000, 11));
    // Root writes into read-only folders; /proc takes no files from anyone.
    const QString target = !targetReadOnly ? m_target
        : ::geteuid() == 0                 ? QStringLiteral("/proc/self")
                                           : m_target;
    // Owner read and execute only, so creating files in the target fails for a non-root user.
    if (targetReadOnly)
        QFile::setPermissions(m_target, QFile::ReadOwner | QFile::ExeOwner);
    const FileCopier::Result result
        = FileCopier::copy({bad, good}, target, [](const QString &, int) { return true; });
    // Write permission is restored before any comparison can end the test, so the temporary folder
    // can still be removed.
    QFile::setPermissions(m_target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (targetReadOnly) {
        // The missing source fails first, and the good file still fails for lack of a writable
        // target. The target stays empty.
        QCOMPARE(result.failed, QStringList({QStringLiteral("3R.mp4"), QStringLiteral("3F.mp4")}));
        QVERIFY(QDir(m_target).isEmpty(QDir::Files | QDir::Hidden));
    } else {
        QCOMPARE(result.failed, QStringList {QStringLiteral("3R.mp4")});
        QCOMPARE(digest(m_target + QStringLiteral("/3F.mp4")), digest(good));
    }
}

void TestFileCopier::writeFailureHalfWayLeavesNoPartial()
{
    const QString large
        = writeFile(m_sources + QStringLiteral("/4F.mp4"), pattern(5 * FileCopier::kBlockSize, 12));
    const QString small = writeFile(m_sources + QStringLiteral("/4R.mp4"), pattern(9000, 13));
    FileCopier::Result result;
    {
        // The scope restores the file size limit before the checks below. About two blocks of the
        // five-block file fit under the limit, so that copy stops part way. The small file is
        // expected to fit.
        const FileSizeLimit limit(2 * FileCopier::kBlockSize + 100);
        result
            = FileCopier::copy({large, small}, m_target, [](const QString &, int) { return true; });
    }
    QCOMPARE(result.failed, QStringList {QStringLiteral("4F.mp4")});
    QVERIFY(!result.cancelled);
    // Hidden entries are included, so neither a partial 4F.mp4 nor a temporary file may remain
    // beside the copied small file.
    QCOMPARE(QDir(m_target).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("4R.mp4")});
    QCOMPARE(digest(m_target + QStringLiteral("/4R.mp4")), digest(small));
}

ZEMKO_TEST_GUILESS_MAIN(TestFileCopier)
#include "tst_filecopier.moc"
