#pragma once

#include <QPointer>
#include <QProcess>
#include <QThread>

class PCModel;

// Collects the machine's description off the GUI thread, writes it to the log
// as one JSON object and ends. Start-up deletes it when finished and stops its
// graphics card query on quit (handleQuit).
class SystemInfoThread : public QThread
{
    Q_OBJECT
public:
    explicit SystemInfoThread(QObject *parent = nullptr);
    ~SystemInfoThread() override;

    // The processor's name from /proc/cpuinfo ("model name"; "Hardware" or
    // "Processor" on ARM); empty when none is given.
    Q_INVOKABLE QString getCpuModelInfo();
    // The graphics card from lspci where present, else the OpenGL renderer
    // (on the GUI thread only); empty when neither answers.
    Q_INVOKABLE QString getVideoCodeModelInfo();
    // Installed memory in bytes, 0 when the system does not say.
    Q_INVOKABLE qint64 getTotalMemoryInfo();
    Q_INVOKABLE double bytesToGigabytesInfo(qint64 bytes);

    // The quit handler of start-up: stops a thread that still runs.
    static void handleQuit(const QPointer<SystemInfoThread> &thread);

    // Parsing of /proc/cpuinfo and lspci -mm output, kept apart for tests.
    static QString cpuNameFromCpuInfo(const QByteArray &cpuInfo);
    static QString videoCardFromLspci(const QByteArray &lspciOutput);

public slots:
    void cancelTasksSlots();

protected:
    void run() override;

private:
    QString openGLRenderer();

    PCModel *m_model;
    QProcess *m_videoProcess = nullptr;
};
