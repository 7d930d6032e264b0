/*
 * Gathers the machine's description on the worker thread into a PCModel, logs it through
 * propertiesToJson and deletes the model when run() ends. The processor name comes from
 * /proc/cpuinfo, memory from sysinfo, and the graphics card from the quoted output of lspci -mm.
 * That output is read through a QProcess kept in m_videoProcess, so cancelTasksSlots can kill it.
 * Without lspci, the OpenGL renderer is asked instead, but only on the GUI thread. handleQuit
 * interrupts a thread that is still running and waits for it, bounded by processTimeoutMs.
 */
#include "SystemInfoThread.h"

#include "OpenGLOff.h"
#include "PCModel.h"
#include "PropertiesToJson.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/sysinfo.h>

namespace {

// One bound, in milliseconds, for every wait here: lspci's run, its end after terminate or kill,
// and handleQuit's wait for the thread.
constexpr int processTimeoutMs = 30000;

} // namespace

SystemInfoThread::SystemInfoThread(QObject *parent)
    : QThread(parent)
    , m_model(new PCModel)
{
}

SystemInfoThread::~SystemInfoThread()
{
    qDebug() << "SystemInfoThread 销毁";
    // The run deletes the model; a thread that never ran still owns it.
    delete m_model;
    delete m_videoProcess;
}

void SystemInfoThread::run()
{
    // Kept in a local so that m_model can be cleared before the delete at the end, which leaves
    // the destructor a null pointer to delete.
    PCModel *model = m_model;
    model->setOsName(QStringLiteral("操作系统名称:") + QSysInfo::prettyProductName());
    model->setOsVersion(QStringLiteral("操作系统版本::") + QSysInfo::productVersion());
    model->setOsType(QStringLiteral("操作系统类型:") + QSysInfo::productType());
    qDebug() << "SystemInfoThread1";

    const QString cpuName = getCpuModelInfo();
    model->setCpuModel(QStringLiteral("CPU类型:") + cpuName + QStringLiteral("  CPU 架构:")
                       + QSysInfo::currentCpuArchitecture());
    // sysinfo's total in binary gigabytes with two decimals: 8,589,934,592 bytes gives "8.00", and
    // a failed sysinfo gives "0.00".
    model->setTotalMemory(QStringLiteral("总内存:")
                          + QString::number(bytesToGigabytesInfo(getTotalMemoryInfo()), 'f', 2)
                          + QStringLiteral("GB"));
    model->setHostName(QStringLiteral("用户的主机名:") + QSysInfo::machineHostName());
    qDebug() << "SystemInfoThread2";
    qDebug() << "SystemInfoThread3";
    qDebug() << "SystemInfoThread4";

    qDebug() << "电脑配置信息:" << propertiesToJson(model);
    m_model = nullptr;
    delete model;
}

QString SystemInfoThread::cpuNameFromCpuInfo(const QByteArray &cpuInfo)
{
    // x86 names the processor per core as "model name"; ARM kernels give
    // "Hardware" (the SoC) or, on older ones, "Processor".
    const QByteArray keys[] = {"model name", "Hardware", "Processor"};
    const QList<QByteArray> lines = cpuInfo.split('\n');
    // Keys are tried in order over all lines, so a "model name" anywhere beats an earlier
    // "Hardware". Of several cores, the first line wins; input with no such line gives an empty
    // string.
    for (const QByteArray &key : keys) {
        for (const QByteArray &line : lines) {
            const int colon = line.indexOf(':');
            // colon > 0 skips lines with no name before the colon. Both sides are trimmed, so
            // "model name\t: Foo CPU" yields "Foo CPU".
            if (colon > 0 && line.left(colon).trimmed() == key)
                return QString::fromUtf8(line.mid(colon + 1).trimmed());
        }
    }
    return {};
}

QString SystemInfoThread::getCpuModelInfo()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return cpuNameFromCpuInfo(file.readAll());
}

QString SystemInfoThread::videoCardFromLspci(const QByteArray &lspciOutput)
{
    // lspci -mm: slot "class" "vendor" "device" ..., each field quoted.
    static const QRegularExpression field(QStringLiteral("\"([^\"]*)\""));
    for (const QByteArray &line : lspciOutput.split('\n')) {
        QStringList fields;
        // The unquoted slot is not matched, so fields[0] is the class: "VGA compatible controller"
        // "Vendor" "Card" gives "Vendor Card". Lines with fewer than three quoted fields, such as
        // the trailing empty one, are skipped, and the first display line wins.
        auto it = field.globalMatch(QString::fromUtf8(line));
        while (it.hasNext())
            fields << it.next().captured(1);
        if (fields.size() < 3)
            continue;
        const QString &deviceClass = fields.at(0);
        if (deviceClass.startsWith(QLatin1String("VGA"))
            || deviceClass.startsWith(QLatin1String("3D"))
            || deviceClass.startsWith(QLatin1String("Display")))
            return (fields.at(1) + QLatin1Char(' ') + fields.at(2)).trimmed();
    }
    return {};
}

QString SystemInfoThread::getVideoCodeModelInfo()
{
    const QString lspci = QStandardPaths::findExecutable(QStringLiteral("lspci"));
    if (lspci.isEmpty())
        return openGLRenderer();
    // Created on first use and reused by later calls; the destructor deletes it.
    if (!m_videoProcess)
        m_videoProcess = new QProcess;
    m_videoProcess->start(lspci, {QStringLiteral("-mm")});
    // On timeout, lspci is asked to end and given another bound. Whatever it printed is still
    // parsed, so a slow run gives an empty or partial answer.
    if (!m_videoProcess->waitForFinished(processTimeoutMs)) {
        qDebug() << "Process did not finish in time.";
        m_videoProcess->terminate();
        m_videoProcess->waitForFinished(processTimeoutMs);
    }
    return videoCardFromLspci(m_videoProcess->readAllStandardOutput());
}

QString SystemInfoThread::openGLRenderer()
{
    // A context and a surface belong to the GUI thread.
    if (OpenGLOff::applied() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return {};
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    // glGetString returns unsigned bytes; the cast lets the name be read as Latin-1 text, which is
    // copied before doneCurrent releases the context.
    const auto *renderer
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString name = QString::fromLatin1(renderer);
    context.doneCurrent();
    return name;
}

qint64 SystemInfoThread::getTotalMemoryInfo()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    // totalram is counted in mem_unit units, and both are widened to 64 bits first: 2,097,152
    // units of 4096 bytes give 8,589,934,592 without overflow.
    return qint64(info.totalram) * qint64(info.mem_unit);
}

double SystemInfoThread::bytesToGigabytesInfo(qint64 bytes)
{
    // Divides by 2^30 (1,073,741,824), so the result is in binary gigabytes.
    return double(bytes) / double(Q_INT64_C(1) << 30);
}

void SystemInfoThread::handleQuit(const QPointer<SystemInfoThread> &thread)
{
    // A null QPointer means the thread object is already deleted, and a finished thread needs no
    // stopping.
    if (thread && !thread->isFinished()) {
        qDebug() << "SystemInfoThread 执行关闭进程";
        thread->cancelTasksSlots();
        // Its last log lines must not meet the log's tear-down at exit.
        thread->wait(processTimeoutMs);
    } else {
        qDebug() << "SystemInfoThread 已经被销毁";
    }
}

void SystemInfoThread::cancelTasksSlots()
{
    // Sets the interruption flag, then kills a running lspci and waits for it to exit, which lets
    // the wait in getVideoCodeModelInfo return early.
    requestInterruption();
    if (m_videoProcess && m_videoProcess->state() != QProcess::NotRunning) {
        qDebug() << "处理显卡进程完成";
        m_videoProcess->kill();
        qDebug() << "cancelTasksSlots 执行完毕";
        m_videoProcess->waitForFinished(processTimeoutMs);
    }
}
