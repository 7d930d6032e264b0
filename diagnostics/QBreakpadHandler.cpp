/*
 * Ties the crash handler to a checked dump folder and uploads the dumps that it leaves there.
 * setDumpPath resolves and creates the folder and proves it writable, and only then installs a
 * CrashHandler whose callback reports each dump through the signal-safe log. setLogFileDescriptor
 * chooses the file that this line also goes to. sendDumps later lists the folder's .dmp files and
 * gives each one its own uploader, which deletes itself.
 */
#include "QBreakpadHandler.h"

#include "CrashHandler.h"
#include "QBreakpadHttpUploader.h"
#include "SafeText.h"
#include "SignalSafeLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryFile>

#include <climits>

namespace {

// Runs inside the crashing process: a signal-safe write to the log.
bool minidumpCallback(const char *dumpFolder, const char *guid, bool succeeded)
{
    // Room for a full path plus the fixed words; SafeText cuts anything longer rather than writing
    // past the buffer.
    char message[PATH_MAX + 128];
    SafeText text(message, sizeof message);
    text.add(succeeded ? "Succeed to write minidump" : "Failed to write minidump");
    text.add(", dump path: ").add(dumpFolder).add("/").add(guid).add("\n");
    SignalSafeLog::write(message);
    // Passes the write's outcome back to the crash handler unchanged.
    return succeeded;
}

bool canWriteInto(const QString &folder)
{
    // Creating a real file shows whether the folder can be written better than permission bits do;
    // the file is removed again when the probe goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QBreakpadHandler *QBreakpadHandler::instance()
{
    // Never destroyed: a crash during static destruction still finds it.
    static QBreakpadHandler *handler = new QBreakpadHandler;
    return handler;
}

QBreakpadHandler::QBreakpadHandler(QObject *parent)
    : QObject(parent)
{
}

QBreakpadHandler::~QBreakpadHandler() = default;

void QBreakpadHandler::setLogFileDescriptor(int fd)
{
    SignalSafeLog::setFileDescriptor(fd);
}

bool QBreakpadHandler::setDumpPath(const QString &path)
{
    QString folder = path;
    // For example "dumps" becomes "<executable folder>/dumps"; cleanPath also folds any ".."
    // parts.
    if (QDir::isRelativePath(folder))
        folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + path);
    // mkpath's result is not checked; the existence test below decides.
    QDir().mkpath(folder);
    if (!QDir(folder).exists()) {
        qDebug("Failed to set dump path which not exists: %s", qUtf8Printable(folder));
        return false;
    }
    if (!canWriteInto(folder)) {
        qDebug("Failed to set dump path which is not writable: %s", qUtf8Printable(folder));
        return false;
    }
    m_dumpPath = folder;
    // Any earlier handler is destroyed when this one is assigned.
    m_handler = std::make_unique<CrashHandler>(QFile::encodeName(folder).toStdString(),
                                               &minidumpCallback);
    qDebug("Minidumps go to: %s", qUtf8Printable(folder));
    return true;
}

bool QBreakpadHandler::writeMinidump()
{
    // False when setDumpPath has never succeeded.
    return m_handler && m_handler->writeMinidump();
}

void QBreakpadHandler::sendDumps()
{
    // Nothing to scan before a dump path was accepted.
    if (m_dumpPath.isEmpty())
        return;
    const QStringList dumps
        = QDir(m_dumpPath).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
    for (const QString &file : dumps) {
        qDebug().noquote() << "Sending " + file;
        auto *uploader = new QBreakpadHttpUploader(m_uploadUrl, nullptr);
        // One uploader per file; it is done when its answer came.
        connect(uploader, &QBreakpadHttpUploader::finished, uploader, &QObject::deleteLater);
        uploader->uploadDump(m_dumpPath + QLatin1Char('/') + file);
    }
}
