#include "ClipExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

ClipExporter::ClipExporter(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ClipExporter::readProgress);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &ClipExporter::processFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fail(m_process.errorString());
    });
}

ClipExporter::~ClipExporter()
{
    // Nobody hears of an export ended by our destruction: the owner's
    // members may be gone by now, and the temporary file goes with us.
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ClipExporter::start(const QStringList &arguments, const QStringList &sources,
                         const QString &target, qint64 durationMs, QString *error)
{
    if (isRunning()) {
        *error = QStringLiteral("an export is running");
        return false;
    }
    const QString absoluteTarget = QFileInfo(target).absoluteFilePath();
    for (const QString &source : sources) {
        if (!QFileInfo(source).isFile()) {
            *error = QStringLiteral("%1: no such file").arg(source);
            return false;
        }
        if (QFileInfo(source).absoluteFilePath() == absoluteTarget) {
            *error = QStringLiteral("%1: the target is a source").arg(target);
            return false;
        }
    }
    // The temporary file lives in the target's folder, so the rename at the
    // end stays on one file system and cannot fail half-way.
    m_temporary = std::make_unique<QTemporaryFile>(
        QDir(QFileInfo(absoluteTarget).path()).filePath(QStringLiteral(".clip-XXXXXX.part")));
    if (!m_temporary->open()) {
        *error = m_temporary->errorString();
        m_temporary.reset();
        return false;
    }
    m_temporary->close();
    m_target = absoluteTarget;
    m_durationMs = std::max<qint64>(1, durationMs);
    m_cancelled = false;
    m_pending.clear();
    QStringList args = arguments;
    args.last() = m_temporary->fileName();
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(m_program, args);
    return true;
}

void ClipExporter::cancel()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_cancelled = true;
    m_process.kill();
}

bool ClipExporter::isRunning() const
{
    return m_temporary != nullptr;
}

void ClipExporter::readProgress()
{
    m_pending += m_process.readAllStandardOutput();
    int end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        // ffmpeg names microseconds "out_time_ms"; "out_time_us" is the same.
        if (line.startsWith("out_time_us=") || line.startsWith("out_time_ms=")) {
            bool ok = false;
            const qint64 us = line.mid(line.indexOf('=') + 1).toLongLong(&ok);
            if (ok)
                emit progress(int(std::clamp<qint64>(us / 10 / m_durationMs, 0, 100)));
        }
    }
}

void ClipExporter::processFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_temporary)
        return;
    if (m_cancelled)
        return fail(QString());
    if (status != QProcess::NormalExit || exitCode != 0) {
        return fail(reason(QString::fromLocal8Bit(m_process.readAllStandardError()), exitCode));
    }
    // rename() replaces an earlier file in one step: the target is either
    // the old file or the whole new clip.
    if (std::rename(QFile::encodeName(m_temporary->fileName()).constData(),
                    QFile::encodeName(m_target).constData())
        != 0)
        return fail(
            QStringLiteral("%1: %2").arg(m_target, QString::fromLocal8Bit(std::strerror(errno))));
    m_temporary->setAutoRemove(false);
    m_temporary.reset();
    emit progress(100);
    emit finished(true, QString());
}

QString ClipExporter::reason(const QString &errorOutput, int exitCode)
{
    // ffmpeg ends with a summary ("Conversion failed!", "Error initializing
    // output stream 0:0 --"); the line before names the cause after a colon
    // ("...: No space left on device").
    const QStringList lines = errorOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        const int colon = text.lastIndexOf(QLatin1String(": "));
        if (colon > 0 && colon + 2 < text.size())
            return text;
    }
    return lines.isEmpty() ? QStringLiteral("ffmpeg failed (%1)").arg(exitCode)
                           : lines.last().trimmed();
}

void ClipExporter::fail(const QString &error)
{
    if (!m_temporary)
        return;
    // The temporary file removes itself.
    m_temporary.reset();
    emit finished(false, error);
}
