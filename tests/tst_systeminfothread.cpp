/*
 * Tests SystemInfoThread: its parsers for /proc/cpuinfo and lspci text, its memory figures, a full
 * run whose log output is captured and read back as JSON, its quit handling, and the
 * propertiesToJson helper. The parsers are fed fixed text, while the run and memory checks take
 * their expected values from the real machine and QSysInfo.
 */
#include "LogCapture.h"
#include "PCModel.h"
#include "PropertiesToJson.h"
#include "SystemInfoThread.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>

namespace {

// The JSON object of the "电脑配置信息:" line, as the debug stream printed it.
QJsonObject configurationLine(const QStringList &lines)
{
    // Takes the first line with the prefix and parses the text from its first '{' to its last '}'.
    // With no such line, the result is an empty object.
    for (const QString &line : lines) {
        if (!line.startsWith(QStringLiteral("电脑配置信息:")))
            continue;
        const int open = line.indexOf(QLatin1Char('{'));
        const int close = line.lastIndexOf(QLatin1Char('}'));
        return QJsonDocument::fromJson(line.mid(open, close - open + 1).toUtf8()).object();
    }
    return {};
}

} // namespace

class TestSystemInfoThread : public QObject
{
    Q_OBJECT
private slots:
    void cpuName_data();
    void cpuName();
    void videoCard_data();
    void videoCard();
    void memoryInGigabytes();
    void runLogsTheMachineAndLeavesNoFile();
    void quitRightAfterStartEndsPromptly();
    void propertiesKeepStringLists();
};

void TestSystemInfoThread::cpuName_data()
{
    QTest::addColumn<QByteArray>("cpuInfo");
    QTest::addColumn<QString>("name");
    // Each processor repeats its model name, yet one name is expected, not one per processor.
    QTest::addRow("x86") << QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                       "model name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"
                                       "processor\t: 1\nmodel name\t: Intel(R) Xeon(R) CPU @ "
                                       "2.20GHz\n")
                         << QStringLiteral("Intel(R) Xeon(R) CPU @ 2.20GHz");
    // Without a model name, the Hardware field gives the name.
    QTest::addRow("arm hardware") << QByteArray("processor\t: 0\nBogoMIPS\t: 108.00\n\n"
                                                "Hardware\t: BCM2835\nRevision\t: c03111\n")
                                  << QStringLiteral("BCM2835");
    // The capitalised Processor field is read as the name; the lowercase processor lines only
    // number the cores.
    QTest::addRow("old arm processor")
        << QByteArray("Processor\t: ARMv7 Processor rev 4 (v7l)\nprocessor\t: 0\n")
        << QStringLiteral("ARMv7 Processor rev 4 (v7l)");
    // The model name is chosen over Hardware even when Hardware comes first.
    QTest::addRow("model name wins over hardware")
        << QByteArray("Hardware\t: SoC\nmodel name\t: ARMv8 Processor\n")
        << QStringLiteral("ARMv8 Processor");
    // With none of these fields, or no text at all, the name is empty.
    QTest::addRow("nothing named") << QByteArray("processor\t: 0\nflags\t: fpu\n") << QString();
    QTest::addRow("empty") << QByteArray() << QString();
}

void TestSystemInfoThread::cpuName()
{
    QFETCH(QByteArray, cpuInfo);
    QFETCH(QString, name);
    QCOMPARE(SystemInfoThread::cpuNameFromCpuInfo(cpuInfo), name);
}

void TestSystemInfoThread::videoCard_data()
{
    QTest::addColumn<QByteArray>("lspci");
    QTest::addColumn<QString>("card");
    // In lspci's quoted machine-readable format, the line whose class is a VGA or 3D controller
    // gives vendor and device joined by a space. Other classes such as host bridges are ignored.
    QTest::addRow("vga") << QByteArray(
        "00:00.0 \"Host bridge\" \"Intel Corporation\" \"440FX\" -r02 \"\" \"\"\n"
        "00:02.0 \"VGA compatible controller\" \"Intel Corporation\" \"UHD Graphics 620\" -r07 "
        "\"Lenovo\" \"ThinkPad\"\n")
                         << QStringLiteral("Intel Corporation UHD Graphics 620");
    QTest::addRow("3d controller")
        << QByteArray("01:00.0 \"3D controller\" \"NVIDIA Corporation\" \"GP108M\" -ra1\n")
        << QStringLiteral("NVIDIA Corporation GP108M");
    QTest::addRow("no display device")
        << QByteArray("00:00.0 \"Host bridge\" \"Intel Corporation\" \"440FX\"\n") << QString();
    // Text without quotes yields no card, even when it mentions a VGA controller.
    QTest::addRow("unquoted garbage") << QByteArray("VGA compatible controller: X\n") << QString();
}

void TestSystemInfoThread::videoCard()
{
    QFETCH(QByteArray, lspci);
    QFETCH(QString, card);
    QCOMPARE(SystemInfoThread::videoCardFromLspci(lspci), card);
}

void TestSystemInfoThread::memoryInGigabytes()
{
    SystemInfoThread thread;
    // 17179869184 = 16 x 1024 x 1024 x 1024, so gigabytes here are binary and the result prints as
    // 16.00.
    QCOMPARE(QString::number(thread.bytesToGigabytesInfo(Q_INT64_C(17179869184)), 'f', 2),
             QStringLiteral("16.00"));
    QVERIFY(thread.getTotalMemoryInfo() > 0);
}

void TestSystemInfoThread::runLogsTheMachineAndLeavesNoFile()
{
    QTemporaryDir workDir;
    const QString previous = QDir::currentPath();
    // The thread runs with an empty temporary folder as its current directory, so the last check
    // can see any file it writes there.
    QDir::setCurrent(workDir.path());
    LogCapture log;
    {
        auto *thread = new SystemInfoThread;
        // deleteLater on finished removes the thread once it ends, and the spy on destroyed waits
        // up to 10 seconds for that.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QSignalSpy destroyed(thread, &QObject::destroyed);
        thread->start();
        QVERIFY(destroyed.wait(10000));
    }
    QDir::setCurrent(previous);

    const QStringList lines = log.lines();
    const QStringList progress
        = {QStringLiteral("SystemInfoThread1"), QStringLiteral("SystemInfoThread2"),
           QStringLiteral("SystemInfoThread3"), QStringLiteral("SystemInfoThread4")};
    // The first four log lines must be the progress markers, in order.
    QCOMPARE(lines.mid(0, 4), progress);
    QVERIFY(lines.contains(QStringLiteral("SystemInfoThread 销毁")));

    const QJsonObject json = configurationLine(lines);
    QCOMPARE(json.value(QStringLiteral("osName")).toString(),
             QStringLiteral("操作系统名称:") + QSysInfo::prettyProductName());
    QCOMPARE(json.value(QStringLiteral("osVersion")).toString(),
             QStringLiteral("操作系统版本::") + QSysInfo::productVersion());
    QCOMPARE(json.value(QStringLiteral("osType")).toString(),
             QStringLiteral("操作系统类型:") + QSysInfo::productType());
    const QString cpu = json.value(QStringLiteral("cpuModel")).toString();
    QVERIFY2(cpu.startsWith(QStringLiteral("CPU类型:")), qPrintable(cpu));
    QVERIFY2(cpu.endsWith(QStringLiteral("  CPU 架构:") + QSysInfo::currentCpuArchitecture()),
             qPrintable(cpu));
    // The CPU text must hold more than the fixed prefix and the architecture suffix, which shows
    // the model name was actually read.
    QVERIFY2(cpu.size() > QStringLiteral("CPU类型:  CPU 架构:").size()
                     + QSysInfo::currentCpuArchitecture().size(),
             "this machine's /proc/cpuinfo names its processor");
    const QString memory = json.value(QStringLiteral("totalMemory")).toString();
    // Memory must be given with exactly two decimals and must not be zero.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^总内存:\\d+\\.\\d\\dGB$")).match(memory).hasMatch(),
        qPrintable(memory));
    QVERIFY(memory != QStringLiteral("总内存:0.00GB"));
    QCOMPARE(json.value(QStringLiteral("hostName")).toString(),
             QStringLiteral("用户的主机名:") + QSysInfo::machineHostName());
    // A run leaves listArray, videoCard and objectName empty, and exactly nine keys are written.
    QCOMPARE(json.value(QStringLiteral("listArray")), QJsonValue(QJsonArray()));
    QCOMPARE(json.value(QStringLiteral("videoCard")), QJsonValue(QString()));
    QCOMPARE(json.value(QStringLiteral("objectName")), QJsonValue(QString()));
    QCOMPARE(json.size(), 9);

    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSystemInfoThread::quitRightAfterStartEndsPromptly()
{
    LogCapture log;
    QPointer<SystemInfoThread> thread = new SystemInfoThread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    // handleQuit is called while the thread may still be running.
    SystemInfoThread::handleQuit(thread);
    // Either it was stopped, or it had already ended; never both.
    QCOMPARE(log.count(QStringLiteral("SystemInfoThread 执行关闭进程"))
                 + log.count(QStringLiteral("SystemInfoThread 已经被销毁")),
             1);
    // The deleteLater connection clears the QPointer once the thread ends.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 5000);

    log.clear();
    // With the pointer null, handleQuit logs only the already-destroyed message.
    SystemInfoThread::handleQuit(thread);
    QCOMPARE(log.lines(), QStringList {QStringLiteral("SystemInfoThread 已经被销毁")});
}

void TestSystemInfoThread::propertiesKeepStringLists()
{
    PCModel model;
    model.setObjectName(QStringLiteral("pc"));
    // The string list must stay a JSON array rather than become a single value.
    model.setListArray({QStringLiteral("a"), QStringLiteral("b")});
    model.setTotalMemory(QStringLiteral("总内存:16.00GB"));
    const QJsonObject json = propertiesToJson(&model);
    QCOMPARE(json.value(QStringLiteral("objectName")).toString(), QStringLiteral("pc"));
    QCOMPARE(json.value(QStringLiteral("listArray")),
             QJsonValue(QJsonArray {QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(json.value(QStringLiteral("totalMemory")).toString(),
             QStringLiteral("总内存:16.00GB"));
    // A null object gives an empty JSON object.
    QCOMPARE(propertiesToJson(nullptr), QJsonObject());
}

ZEMKO_TEST_GUILESS_MAIN(TestSystemInfoThread)
#include "tst_systeminfothread.moc"
