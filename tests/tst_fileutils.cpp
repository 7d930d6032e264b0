/*
 * Checks the free helpers from FileUtils.h with Qt Test: file-size text in bytes, KiB or MiB,
 * rewriting of channel markers in clip names, file-name comparison, date-text reformatting, path
 * checks, and where the data and thumbnail folders end up. Each data-driven slot has a _data
 * method that adds rows and a body that runs once per row and fetches that row's values. Files are
 * made under QTemporaryDir, so each run starts empty and removes what it wrote. The two folder
 * tests change process state (application name, XDG_DATA_HOME, working directory), and the
 * fallback test puts back what it changed before it asserts anything.
 */
#include "FileUtils.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestFileUtils : public QObject
{
    Q_OBJECT
private slots:
    void fileSizeText_data();
    void fileSizeText();
    void fileSizeTextOfMissingFile();
    void normalizeChannelName_data();
    void normalizeChannelName();
    void namesMatch_data();
    void namesMatch();
    void reformatDateTime_data();
    void reformatDateTime();
    void pathExists();
    void dataDirectoryIsCreated();
    void dataDirectoryFallback();
};

void TestFileUtils::fileSizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");
    // 1572864 bytes is exactly 1.5 MiB, so unit 0 gives the raw byte count, unit 1 gives 1572864 /
    // 1024 = 1536 with no decimals, and unit 2 gives 1.5.
    QTest::addRow("bytes") << qint64(1572864) << 0 << "1572864";
    QTest::addRow("kib") << qint64(1572864) << 1 << "1536";
    QTest::addRow("mib") << qint64(1572864) << 2 << "1.5";
    // 1234567 / 1024 = 1205.6318..., shown with two decimals; the MiB rows keep one decimal, so
    // 1100000 / 1048576 = 1.049 becomes "1.0" and an empty file becomes "0.0".
    QTest::addRow("kib six digits") << qint64(1234567) << 1 << "1205.63";
    QTest::addRow("mib rounds") << qint64(1100000) << 2 << "1.0";
    QTest::addRow("empty file") << qint64(0) << 2 << "0.0";
    // Any unit outside 0 to 2 gives this text instead of a number.
    QTest::addRow("bad unit") << qint64(10) << 3 << "Invalid type";
}

void TestFileUtils::fileSizeText()
{
    QFETCH(qint64, size);
    QFETCH(int, unit);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("clip.mp4")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize makes a file of the wanted size without writing its bytes, so the helper must read
    // the size from the file system.
    QVERIFY(file.resize(size));
    file.close();
    QTEST(::fileSizeText(file.fileName(), unit), "expected");
}

void TestFileUtils::fileSizeTextOfMissingFile()
{
    // The missing-file case must log exactly this debug message, or ignoreMessage fails the test,
    // and the result falls back to "0".
    QTest::ignoreMessage(QtDebugMsg, "查询文件大小失败： /no/such/file.mp4");
    QCOMPARE(::fileSizeText(QStringLiteral("/no/such/file.mp4"), 0), QStringLiteral("0"));
}

void TestFileUtils::normalizeChannelName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addRow("rear marker") << "2023_0101_120000_0001PR.MP4"
                                 << "202301011200000001R.MP4";
    QTest::addRow("front marker") << "2023_0101_120000_0001PF.MP4"
                                  << "202301011200000001F.MP4";
    QTest::addRow("interior marker") << "2023_0101_120000_0001PI.MP4"
                                     << "202301011200000001I.MP4";
    // Only the upper-case markers are rewritten, while underscores are dropped in every case.
    QTest::addRow("case sensitive") << "a_pr_pf.mp4"
                                    << "aprpf.mp4";
    // "PPRI" holds one "PR" at index 1; replacing it with "R" gives "PRI", and the new "PR" formed
    // by that step is left as it is.
    QTest::addRow("order PR before PI") << "PPRI"
                                        << "PRI";
    QTest::addRow("no markers") << "FILE0001.MOV"
                                << "FILE0001.MOV";
}

void TestFileUtils::normalizeChannelName()
{
    QFETCH(QString, name);
    QTEST(::normalizeChannelName(name), "expected");
}

void TestFileUtils::namesMatch_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("expected");
    QTest::addRow("case differs") << "20230101120000"
                                  << "20230101120000" << true;
    // Only the file names count: the folders differ and the letter case differs, yet the names
    // match.
    QTest::addRow("letters differ in case") << "/card/ABCdef20230101"
                                            << "/other/abcDEF20230101" << true;
    QTest::addRow("different length") << "2023010112000"
                                      << "20230101120000" << false;
    QTest::addRow("one char differs") << "20230101120000"
                                      << "20230101120001" << false;
    QTest::addRow("empty") << ""
                           << "x" << false;
    // Both paths end in a slash, so neither has a file name, and two empty names do not match.
    QTest::addRow("folders only") << "/a/"
                                  << "/b/" << false;
}

void TestFileUtils::namesMatch()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(::namesMatch(a, b), "expected");
}

void TestFileUtils::reformatDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("parses") << "20230101120500"
                            << "2023-01-01 12:05:00";
    QTest::addRow("does not parse") << "2023_0101"
                                    << "";
    // Month 13 fits the digit pattern of the format but is no real date, so it yields an empty
    // string, as text that does not parse does.
    QTest::addRow("impossible date") << "20231301120500"
                                     << "";
}

void TestFileUtils::reformatDateTime()
{
    QFETCH(QString, text);
    QTEST(::reformatDateTime(text, QStringLiteral("yyyyMMddhhmmss"),
                             QStringLiteral("yyyy-MM-dd hh:mm:ss")),
          "expected");
}

void TestFileUtils::pathExists()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f.mp4")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(::pathExists(dir.path()));
    QVERIFY(::pathExists(file.fileName()));
    QVERIFY(!::pathExists(dir.filePath(QStringLiteral("missing.mp4"))));
    // A null QString counts as not existing.
    QVERIFY(!::pathExists(QString()));
}

void TestFileUtils::dataDirectoryIsCreated()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zemko Player"));
    // The space in the application name is dropped from the folder name.
    const QString expected = zemko::testRoot() + QStringLiteral("/data/ZemkoPlayer");
    QCOMPARE(::dataDirectory(), expected);
    QVERIFY(QDir(expected).exists());
    // The thumbnail folder is a Thumbnail subfolder of the data folder, and asking for it creates
    // it.
    QCOMPARE(::thumbnailDirectory(), expected + QStringLiteral("/Thumbnail"));
    QVERIFY(QDir(expected + QStringLiteral("/Thumbnail")).exists());
}

void TestFileUtils::dataDirectoryFallback()
{
    // A regular file where the data folder's parent should be: creation fails
    // even for root.
    const QString blocker = zemko::testRoot() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Saved so it can be restored before any check could end the slot early.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/data")));
    QTemporaryDir cwd;
    const QString previous = QDir::currentPath();
    // Running from an empty temporary folder shows whether anything gets written relative to the
    // working directory.
    QDir::setCurrent(cwd.path());
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
        + QStringLiteral("/ZemkoPlayer");
    const QString data = ::dataDirectory();
    const QString thumbnails = ::thumbnailDirectory();
    // Both the working directory and XDG_DATA_HOME are restored before the QCOMPARE calls, because
    // a failing QCOMPARE returns from the slot and would otherwise leave them changed for later
    // tests.
    QDir::setCurrent(previous);
    qputenv("XDG_DATA_HOME", saved);

    // Absolute, under the temporary location, and made: nothing lands in
    // the folder the player was started from.
    QCOMPARE(data, expected);
    QVERIFY(QDir(data).exists());
    QCOMPARE(thumbnails, expected + QStringLiteral("/Thumbnail"));
    QVERIFY(QDir(thumbnails).exists());
    QVERIFY(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

ZEMKO_TEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
