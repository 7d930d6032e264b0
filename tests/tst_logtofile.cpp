/*
 * Tests that LogToFile, while it exists, writes Qt's debug and warning messages into a file as
 * timestamped lines, appends to the file across instances, adds a closing line when destroyed, and
 * drops messages once it is gone. Each case builds a LogToFile in its own scope so the destructor
 * runs before readLines reads the file back, and linePattern splits each line into stamp and
 * message. All cases share m_dir and the process-wide handler, so the declared order of the slots
 * matters.
 */
#include "LogToFile.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Returns the file's non-empty lines, or an empty list if the file can't be opened; SkipEmptyParts
// also drops blank lines.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Matches a stamp of the form dddd-dd-dd dd:dd:dd.ddd followed by " : ", and captures the rest of
// the line as the message in group 1.
const QRegularExpression
    linePattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} : (.*)$"));

} // namespace

// The handler is process-wide and stays installed, so the cases run in order:
// the open failure first, while no handler is installed yet.
class TestLogToFile : public QObject
{
    Q_OBJECT
private slots:
    void openFailureInstallsNothing();
    void linesAreStampedAndAppendedAcrossRuns();
    void emptyAndMultiLineMessages();
    void threadsNeverInterleave();
    void logResumesAfterFullDisk();
    void messagesAfterCloseAreDropped();

private:
    // One temporary folder shared by every case; each case writes a file name of its own inside
    // it.
    QTemporaryDir m_dir;
};

void TestLogToFile::openFailureInstallsNothing()
{
    // The parent folders don't exist, so opening the log file fails.
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/log.txt"));
    // The open failure is reported through the handler still in place, so the test framework must
    // expect that message.
    QTest::ignoreMessage(QtDebugMsg, "日志文件打开失败");
    {
        LogToFile log(path);
        // Still the test framework's handler: the message is seen here.
        QTest::ignoreMessage(QtDebugMsg, "after failure");
        qDebug("after failure");
    }
    // A failed open must not create the file.
    QVERIFY(!QFile::exists(path));
}

void TestLogToFile::linesAreStampedAndAppendedAcrossRuns()
{
    const QString path = m_dir.filePath(QStringLiteral("log.txt"));
    {
        LogToFile log(path);
        // The qDebug stream puts a space between items, giving "first run 1".
        qDebug() << "first run" << 1;
    }
    {
        LogToFile log(path);
        // noquote keeps the path from being wrapped in quotes, so it matches the expected text
        // exactly.
        qDebug().noquote() << "second run 路径" << path;
        qWarning("a warning looks alike");
    }
    const QStringList lines = readLines(path);
    // Each run writes its messages and then the destructor's closing line, and the second run
    // appends rather than truncating, so five lines arrive in this order.
    const QStringList expected
        = {QStringLiteral("first run 1"), QStringLiteral("LogToFile is close LogToFile destroy"),
           QStringLiteral("second run 路径 ") + path, QStringLiteral("a warning looks alike"),
           QStringLiteral("LogToFile is close LogToFile destroy")};
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = linePattern.match(lines.at(i));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
        QCOMPARE(match.captured(1), expected.at(i));
    }
}

void TestLogToFile::emptyAndMultiLineMessages()
{
    const QString path = m_dir.filePath(QStringLiteral("multi.txt"));
    {
        LogToFile log(path);
        // The empty message must leave no line: only three lines are expected in all.
        qDebug("%s", "");
        // Only the first line of a multi-line message gets a stamp; the text after the newline is
        // written as it is, with trailing spaces kept.
        qDebug("first\nsecond  ");
    }
    const QStringList lines = readLines(path);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(linePattern.match(lines.at(0)).captured(1), QStringLiteral("first"));
    QCOMPARE(lines.at(1), QStringLiteral("second  "));
    QCOMPARE(linePattern.match(lines.at(2)).captured(1),
             QStringLiteral("LogToFile is close LogToFile destroy"));
}

void TestLogToFile::threadsNeverInterleave()
{
    const QString path = m_dir.filePath(QStringLiteral("threads.txt"));
    // Many messages per thread, so both threads write at the same time for a while.
    constexpr int perThread = 2000;
    {
        LogToFile log(path);
        auto writer = [](const QString &tag) {
            for (int i = 0; i < perThread; ++i)
                qDebug().noquote() << tag + QString::number(i) + QStringLiteral(" ........ end");
        };
        // QThread::create runs the same writer on a second thread while the main thread runs it as
        // well.
        QThread *worker = QThread::create(writer, QStringLiteral("worker "));
        worker->start();
        writer(QStringLiteral("main "));
        worker->wait();
        delete worker;
    }
    const QStringList lines = readLines(path);
    // Every message from both threads, plus one closing line.
    QCOMPARE(lines.size(), 2 * perThread + 1);
    const QRegularExpression body(QStringLiteral("^(main|worker) \\d+ \\.{8} end$"));
    int worker = 0;
    // The last line is the closing line and is skipped; every other line must hold one whole
    // message with no text from the other thread mixed in.
    for (int i = 0; i < lines.size() - 1; ++i) {
        const QString message = linePattern.match(lines.at(i)).captured(1);
        QVERIFY2(body.match(message).hasMatch(), qPrintable(lines.at(i)));
        worker += message.startsWith(QLatin1String("worker")) ? 1 : 0;
    }
    // Exactly perThread lines came from the worker, so no line was lost or merged.
    QCOMPARE(worker, perThread);
}

void TestLogToFile::logResumesAfterFullDisk()
{
    // A small mounted file system lets the log run out of space; where it can't be mounted, the
    // case is skipped.
    SmallFileSystem disk(m_dir.filePath(QStringLiteral("small")), 256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.path() + QStringLiteral("/log.txt");
    {
        LogToFile log(path);
        qDebug("before the disk filled");
        // Uses up the remaining space, so the messages that follow can't be written.
        QVERIFY(disk.fill());
        // More than the file's and the stream's buffers hold.
        for (int i = 0; i < 2000; ++i)
            qDebug("while the disk is full %d", i);
        disk.freeSpace();
        // Once space is back, later messages must reach the file again.
        qDebug("after space came back");
    }
    const QStringList lines = readLines(path);
    QVERIFY(!lines.isEmpty());
    QVERIFY(linePattern.match(lines.first()).captured(1)
            == QLatin1String("before the disk filled"));
    // indexOf gives -1 when no line matches; the message must come after the first line, so the
    // index must be above zero.
    const int resumed
        = lines.indexOf(QRegularExpression(QStringLiteral(".* : after space came back$")));
    QVERIFY2(resumed > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    // The closing line follows: the stream keeps working to the end.
    QVERIFY(lines.last().endsWith(QLatin1String("LogToFile is close LogToFile destroy")));
    // Every line that did reach the file is whole and stamped, even around the failed writes.
    for (const QString &line : lines)
        QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
}

void TestLogToFile::messagesAfterCloseAreDropped()
{
    const QString path = m_dir.filePath(QStringLiteral("closed.txt"));
    {
        LogToFile log(path);
    }
    // The logger is gone, so this message must not reach the file; only the closing line is there.
    qDebug("after close");
    const QStringList lines = readLines(path);
    QCOMPARE(lines.size(), 1);
}

ZEMKO_TEST_GUILESS_MAIN(TestLogToFile)
#include "tst_logtofile.moc"
