#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class CrashHandler;

// Writes a minidump into the dump folder when the process crashes, and can
// upload the folder's dumps to a crash report server. The player uses one
// instance for the whole process (instance()); tests construct their own.
class QBreakpadHandler : public QObject
{
    Q_OBJECT
public:
    static QBreakpadHandler *instance();

    explicit QBreakpadHandler(QObject *parent = nullptr);
    ~QBreakpadHandler() override;

    // The log's file descriptor, for the line the crashing process writes.
    void setLogFileDescriptor(int fd);
    // Installs the crash handler for the folder (relative to the executable's
    // folder), creating it; false, logged and nothing installed when the folder
    // cannot be created or written. Called once.
    bool setDumpPath(const QString &path);
    QString dumpPath() const { return m_dumpPath; }

    void setUploadUrl(const QUrl &url) { m_uploadUrl = url; }
    QUrl uploadUrl() const { return m_uploadUrl; }

    // Writes a dump of the calling thread without crashing (for measurements).
    bool writeMinidump();

public slots:
    void sendDumps();

private:
    std::unique_ptr<CrashHandler> m_handler;
    QString m_dumpPath;
    QUrl m_uploadUrl;
};
