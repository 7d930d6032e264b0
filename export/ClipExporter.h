#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;

// Writes a clip with the external ffmpeg program into a temporary file
// beside the target and renames it into place when ffmpeg succeeded, so a
// cancelled or failed export leaves no partial file. The sources are only
// read. One export at a time; GUI thread.
class ClipExporter : public QObject
{
    Q_OBJECT
public:
    explicit ClipExporter(QObject *parent = nullptr);
    ~ClipExporter() override;

    // "ffmpeg" on the PATH unless set.
    void setProgram(const QString &program) { m_program = program; }
    // Starts ffmpeg with arguments whose last one is replaced by the
    // temporary file; durationMs is the clip's length, for the progress.
    // False (and error) when it cannot start.
    bool start(const QStringList &arguments, const QStringList &sources, const QString &target,
               qint64 durationMs, QString *error);
    void cancel();
    bool isRunning() const;
    // The line of ffmpeg's error output that says why it failed.
    static QString reason(const QString &errorOutput, int exitCode);

signals:
    // 0 to 100.
    void progress(int percent);
    // ok: the target is complete; otherwise error says why (empty when
    // cancelled) and nothing was left behind.
    void finished(bool ok, const QString &error);

private:
    void readProgress();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString &error);

    QString m_program = QStringLiteral("ffmpeg");
    QProcess m_process;
    std::unique_ptr<QTemporaryFile> m_temporary;
    QString m_target;
    qint64 m_durationMs = 0;
    bool m_cancelled = false;
    QByteArray m_pending;
};
