/*
 * Keeps in and out points on the open recording and runs ffmpeg, through a ClipExporter, on the
 * span they give. The constructor adds three menu entries. retranslate() recomputes their texts,
 * enabled states and tool tips after each point change, export start, export end and language
 * change. exportClip checks the span, the sources and the program, then asks for a target, starts
 * the exporter and shows a non-modal progress dialog wired to the exporter's progress and cancel.
 * finish closes that dialog, reports any failure through the notifier, writes the span's GPX
 * beside a finished clip and emits exportFinished.
 */
#include "ClipExportController.h"

#include "AppManager.h"
#include "ClipCommand.h"
#include "PlayerKeys.h"
#include "SettingsValue.h"
#include "TrackExporter.h"
#include "TrackExtractor.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace {

// ffmpeg's last line names the C library's reason (in ffmpeg's own,
// untranslated words); the partial file is gone by now, so the free space
// no longer shows it.
bool folderWasFull(const QString &error)
{
    // Either match counts: the fixed English wording, or whatever the running C library's strerror
    // gives for ENOSPC, decoded with the local 8-bit codec.
    return error.contains(QLatin1String("No space left on device"))
        || error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

} // namespace

// The controller is a child of menu and is deleted with it; the entries start with empty texts
// until retranslate() at the end fills them and sets their enabled states.
ClipExportController::ClipExportController(QMenu *menu, ChannelSource channels, Notifier notify,
                                           QWidget *dialogParent)
    : QObject(menu)
    , m_menu(menu)
    , m_channels(std::move(channels))
    , m_notify(std::move(notify))
    , m_dialogParent(dialogParent)
{
    // The default chooser is the native save dialog over dialogParent; setPathChooser replaces it.
    m_choosePath
        = [dialogParent](const QString &title, const QString &suggested, const QString &filter) {
              return QFileDialog::getSaveFileName(dialogParent, title, suggested, filter);
          };
    // Disabled entries say why in their tool tips.
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    m_shownAction = menu->addAction(QString());
    m_allAction = menu->addAction(QString());
    m_clearAction = menu->addAction(QString());
    connect(m_shownAction, &QAction::triggered, this, [this] { exportClip(ShownChannel); });
    connect(m_allAction, &QAction::triggered, this, [this] { exportClip(AllChannels); });
    connect(m_clearAction, &QAction::triggered, this, &ClipExportController::clearPoints);
    // Connected once here, so finish runs at the end of every export, including one whose ffmpeg
    // fails to start.
    connect(&m_exporter, &ClipExporter::finished, this, &ClipExportController::finish);
    // The filter lets the controller see the menu's LanguageChange events and redo its own
    // entries' texts.
    menu->installEventFilter(this);
    retranslate();
}

void ClipExportController::setProgram(const QString &program)
{
    m_program = program;
    // Kept both here, for programFound, and in the exporter, which runs it.
    m_exporter.setProgram(program);
}

QAction *ClipExportController::action(Mode mode) const
{
    return mode == ShownChannel ? m_shownAction : m_allAction;
}

// Example: the same path reported again with its length corrected from 60000 to 58000 ms keeps an
// in point at 10000 but drops an out point at 59000, which now lies past the end; another path
// drops both points.
void ClipExportController::setRecording(const QString &path, const VideoMessage *record,
                                        qint64 durationMs)
{
    // The same file reported again (its length may be corrected while it
    // plays) keeps its points.
    const bool same = !path.isEmpty() && path == m_path;
    m_path = path;
    m_hasRecord = record != nullptr;
    // The record is copied, so it outlives the caller's pointer; without one, m_hasRecord is false
    // and an export saves no track.
    m_record = record ? *record : VideoMessage();
    // No recording gives zero length, so spanEnd is 0 and hasSpan is false.
    m_durationMs = path.isEmpty() ? 0 : durationMs;
    if (!same || m_in > m_durationMs)
        m_in = -1;
    if (!same || m_out > m_durationMs)
        m_out = -1;
    pointsUpdated();
}

void ClipExportController::setInPoint(qint64 ms)
{
    if (m_path.isEmpty())
        return;
    // Clamped into the recording: asking for 70000 in a 60000 ms file sets 60000.
    m_in = std::clamp<qint64>(ms, 0, m_durationMs);
    // A span runs forwards: an out point before the new in point goes.
    if (m_out >= 0 && m_out <= m_in)
        m_out = -1;
    pointsUpdated();
}

void ClipExportController::setOutPoint(qint64 ms)
{
    if (m_path.isEmpty())
        return;
    m_out = std::clamp<qint64>(ms, 0, m_durationMs);
    // The mirror of setInPoint: with in at 5000, setting out to 3000 drops the in point and leaves
    // the span 0 to 3000.
    if (m_in >= 0 && m_in >= m_out)
        m_in = -1;
    pointsUpdated();
}

void ClipExportController::clearPoints()
{
    m_in = -1;
    m_out = -1;
    pointsUpdated();
}

qint64 ClipExportController::spanStart() const
{
    // An unset in point means the start of the recording.
    return m_in >= 0 ? m_in : 0;
}

qint64 ClipExportController::spanEnd() const
{
    // An unset out point means the end of the recording, m_durationMs.
    return m_out >= 0 ? m_out : m_durationMs;
}

bool ClipExportController::hasSpan() const
{
    // At least one point must be set, so the whole recording alone is never a span. An out point
    // of 0 on its own gives start 0 and end 0, which is no span.
    return !m_path.isEmpty() && (m_in >= 0 || m_out >= 0) && spanEnd() > spanStart();
}

void ClipExportController::pointsUpdated()
{
    // Texts and enabled states depend on the points, so the entries are refreshed before listeners
    // hear of the change.
    retranslate();
    emit pointsChanged(m_in, m_out);
}

void ClipExportController::retranslate()
{
    m_shownAction->setText(tr("Clip of this channel (MP4)…"));
    m_allAction->setText(tr("Clip of all channels side by side (MP4)…"));
    m_clearAction->setText(tr("Clear in and out points"));
    // Both clip entries share one condition: a non-empty span and no export running (exportClip
    // also refuses to start a second one).
    const bool span = hasSpan() && !isExporting();
    m_shownAction->setEnabled(span);
    m_allAction->setEnabled(span);
    // Clear is offered whenever a point exists, even while exporting or when the span is empty.
    m_clearAction->setEnabled(m_in >= 0 || m_out >= 0);
    const QString why = isExporting() ? tr("A clip is being exported.") : setPointsFirst();
    m_shownAction->setToolTip(
        span ? tr("Cuts the span at key frames without re-encoding; its track is saved beside it "
                  "as GPX.")
             : why);
    m_allAction->setToolTip(
        span ? tr("Re-encodes the span of every playing channel into one picture.") : why);
    m_clearAction->setToolTip(m_clearAction->text());
}

QString ClipExportController::setPointsFirst()
{
    // Names the keys as PlayerKeys reports them, so the hint follows the actual bindings.
    return tr("Set an in point (%1) or an out point (%2) on the slider first.")
        .arg(PlayerKeys::keyText(PlayerKeys::SetClipIn),
             PlayerKeys::keyText(PlayerKeys::SetClipOut));
}

bool ClipExportController::eventFilter(QObject *object, QEvent *event)
{
    // Only the watched menu's language changes matter; the event is passed on unchanged so the
    // menu still handles it.
    if (object == m_menu && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(object, event);
}

bool ClipExportController::programFound() const
{
    // An absolute path must name an executable file; a bare name, such as the default ffmpeg, is
    // looked up on PATH.
    if (QFileInfo(m_program).isAbsolute())
        return QFileInfo(m_program).isExecutable();
    return !QStandardPaths::findExecutable(m_program).isEmpty();
}

void ClipExportController::fail(const QString &text)
{
    // Every failure is both logged and shown to the user through the notifier.
    qWarning().noquote() << "clip export failed:" << text;
    m_notify(tr("Export clip"), text);
}

// The checks run before the save dialog, so it is shown only when a clip can be made.
void ClipExportController::exportClip(Mode mode)
{
    if (isExporting())
        return;
    if (!hasSpan()) {
        m_notify(tr("Export clip"), setPointsFirst());
        return;
    }
    // With no channel source, or one that reports nothing, the open recording is the only source.
    QStringList sources = m_channels ? m_channels() : QStringList();
    if (sources.isEmpty())
        sources << m_path;
    // The shown channel comes first in the list, so one-channel mode keeps just that file.
    if (mode == ShownChannel)
        sources = sources.mid(0, 1);
    // Every source must still exist; the first missing one stops the export with its name.
    for (const QString &source : qAsConst(sources)) {
        if (!QFileInfo(source).isFile())
            return fail(tr("The recording %1 is no longer there, so no clip was made.")
                            .arg(QFileInfo(source).fileName()));
    }
    if (!programFound())
        return fail(tr("Exporting clips needs the ffmpeg program, which was not found. Install "
                       "ffmpeg and try again."));

    const qint64 start = spanStart();
    const qint64 end = spanEnd();
    // The last export folder is reused while it still exists; otherwise the first source's folder
    // is used.
    QString folder = settingsValue(QStringLiteral("clipExportPath"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(sources.first()).absolutePath();
    // Whole seconds, with start rounded down and end rounded up so the name covers the span: in
    // 12500 and out 30200 on front.mp4 suggest front_12-31s.mp4.
    const QString suggested
        = QDir(folder).filePath(QStringLiteral("%1_%2-%3s.mp4")
                                    .arg(QFileInfo(sources.first()).completeBaseName())
                                    .arg(start / 1000)
                                    .arg((end + 999) / 1000));
    QString target
        = m_choosePath(tr("Export clip"), suggested, QStringLiteral("MP4 (*.mp4 *.MP4)"));
    if (target.isEmpty())
        return;
    // A name without an mp4 suffix in any case gets one: clip becomes clip.mp4, clip.MP4 stays,
    // and clip.mov becomes clip.mov.mp4.
    if (QFileInfo(target).suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        target += QStringLiteral(".mp4");
    const QString targetFolder = QFileInfo(target).absolutePath();
    // Checked before starting, so a missing folder gets its own message rather than the write
    // failure below.
    if (!QFileInfo(targetFolder).isDir())
        return fail(tr("The folder %1 does not exist.").arg(targetFolder));
    for (const QString &source : qAsConst(sources)) {
        // Absolute paths are compared, so the same file reached by a relative path is caught too.
        if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
            return fail(tr("A clip cannot replace the recording it is cut from."));
    }

    // One channel is cut by stream copy; several are re-encoded into one picture, each at
    // sideBySideHeight.
    const QStringList arguments = mode == ShownChannel
        ? ClipCommand::streamCopy(sources.first(), start, end, target)
        : ClipCommand::sideBySide(sources, start, end, sideBySideHeight, target);
    // Filled by start when it cannot prepare the output; the message then names the folder and
    // this reason.
    QString error;
    // What is left to fail here is the temporary file beside the target.
    if (!m_exporter.start(arguments, sources, target, end - start, &error))
        return fail(tr("The folder %1 cannot be written to (%2). Choose another folder.")
                        .arg(targetFolder, error));
    // ffmpeg may have failed to start at once; finish() has said so.
    if (!m_exporter.isRunning())
        return;
    qDebug().noquote() << "clip export started:" << target << start << end;
    // The folder is remembered only once ffmpeg is running, so a failed start leaves the next
    // suggestion unchanged.
    settingsValue(QStringLiteral("clipExportPath"), targetFolder, true);
    // Kept for finish, which reports it in exportFinished and puts the GPX beside it.
    m_target = QFileInfo(target).absoluteFilePath();
    // The track is cut now, using the event threshold in force at this moment. Without a record
    // the track is empty, and finish then writes no GPX.
    m_clipTrack = m_hasRecord
        ? TrackExtractor::slice(
            TrackExtractor::track(m_record, AppManager::instance()->eventThreshold()), start, end)
        : ExportTrack();
    // isExporting is now true, so the clip entries turn off and their tool tips give the reason.
    retranslate();

    // m_progress is a QPointer and the dialog deletes itself on close, so the pointer reads null
    // once the dialog is gone.
    m_progress
        = new QProgressDialog(tr("Exporting the clip…"), tr("Cancel"), 0, 100, m_dialogParent);
    m_progress->setObjectName(QStringLiteral("clipExportProgress"));
    m_progress->setWindowTitle(tr("Export clip"));
    m_progress->setAccessibleName(tr("Exporting the clip…"));
    // Not modal: a modal dialog's setValue runs the event loop, inside the
    // exporter's own signal. The export entries are off meanwhile.
    m_progress->setWindowModality(Qt::NonModal);
    // Reaching 100 must neither close nor reset the dialog before finish does; a minimum duration
    // of 0 shows it at once.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    // Progress values, 0 to 100, go straight to the bar; Cancel asks the exporter to stop, and
    // finish then runs with an empty error.
    connect(&m_exporter, &ClipExporter::progress, m_progress.data(), &QProgressDialog::setValue);
    connect(m_progress.data(), &QProgressDialog::canceled, &m_exporter, &ClipExporter::cancel);
    m_progress->setValue(0);
    m_progress->show();
}

// Runs at the end of every export: success, failure or cancel.
void ClipExportController::finish(bool ok, const QString &error)
{
    // The dialog may already have been closed and deleted, which the QPointer shows as null.
    if (m_progress) {
        // Closing would report a cancel: the export is over either way.
        disconnect(m_progress.data(), &QProgressDialog::canceled, &m_exporter,
                   &ClipExporter::cancel);
        m_progress->close();
    }
    // Copied and cleared first, so that retranslate sees no running export and can turn the
    // entries back on.
    const QString target = m_target;
    m_target.clear();
    retranslate();
    if (!ok) {
        // An empty error is a cancel, which needs no message.
        if (!error.isEmpty())
            fail(folderWasFull(error) ? tr("There is not enough free space in %1 for the clip.")
                                            .arg(QFileInfo(target).absolutePath())
                                      : tr("The clip could not be exported: %1").arg(error));
        // Listeners hear of every failure, cancels included, with the path the export aimed at.
        emit exportFinished(false, target);
        return;
    }
    qDebug().noquote() << "clip exported:" << target;
    // An empty track, as when there is no record, writes no GPX.
    if (!m_clipTrack.points.isEmpty()) {
        const QFileInfo info(target);
        // Same folder and base name as the clip: /v/front_12-31s.mp4 gets /v/front_12-31s.gpx.
        const QString gpx = info.dir().filePath(info.completeBaseName() + QStringLiteral(".gpx"));
        QString gpxError;
        // If the GPX cannot be written the clip stays, and exportFinished still reports success.
        if (!TrackExporter::save(gpx, TrackExporter::document(TrackExporter::Gpx, m_clipTrack),
                                 &gpxError))
            fail(tr("The clip was saved, but its track could not be: %1").arg(gpxError));
    }
    emit exportFinished(true, target);
}
