#pragma once

#include "ClipExporter.h"
#include "ExportTrack.h"
#include "VideoMessage.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// In and out points on the playing recording and the "Export clip" entries
// of the Export menu: the shown channel stream-copied, or every playing
// channel side by side, re-encoded. ffmpeg runs as a separate process
// (ClipExporter), so the window never waits for it; a progress dialog offers
// Cancel. A clip gets the track of its span beside it as GPX (same name).
// Nothing is left behind by a cancelled or failed export. GUI thread only.
class ClipExportController : public QObject
{
    Q_OBJECT
public:
    enum Mode { ShownChannel, AllChannels };
    // The playing channel files, the one shown large first.
    using ChannelSource = std::function<QStringList()>;
    // (title, suggested path, filter) -> path, or empty when cancelled.
    using PathChooser = std::function<QString(const QString &, const QString &, const QString &)>;
    // (title, text).
    using Notifier = std::function<void(const QString &, const QString &)>;

    // Adds its entries to menu (not owned); dialogs are shown over
    // dialogParent.
    ClipExportController(QMenu *menu, ChannelSource channels, Notifier notify,
                         QWidget *dialogParent);

    // The recording now open (empty path: none); another file's points are
    // forgotten. record is null when it has no fixes.
    void setRecording(const QString &path, const VideoMessage *record, qint64 durationMs);
    void setInPoint(qint64 ms);
    void setOutPoint(qint64 ms);
    void clearPoints();
    // -1 when not set.
    qint64 inPoint() const { return m_in; }
    qint64 outPoint() const { return m_out; }
    // A point is set and the span it gives is not empty: from the in point
    // (or the start) to the out point (or the end).
    bool hasSpan() const;
    qint64 spanStart() const;
    qint64 spanEnd() const;

    void exportClip(Mode mode);
    bool isExporting() const { return m_exporter.isRunning(); }
    QProgressDialog *progressDialog() const { return m_progress; }
    QAction *action(Mode mode) const;

    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }
    // The ffmpeg program; "ffmpeg" on the PATH unless set.
    void setProgram(const QString &program);

    // Height of each channel in a side-by-side clip.
    static constexpr int sideBySideHeight = 720;

signals:
    // -1 for a point that is not set.
    void pointsChanged(qint64 in, qint64 out);
    // ok: target and, when the recording has fixes, its GPX are complete.
    void exportFinished(bool ok, const QString &target);

private:
    void pointsUpdated();
    void retranslate();
    static QString setPointsFirst();
    bool eventFilter(QObject *object, QEvent *event) override;
    bool programFound() const;
    void finish(bool ok, const QString &error);
    void fail(const QString &text);

    QMenu *m_menu;
    ChannelSource m_channels;
    Notifier m_notify;
    PathChooser m_choosePath;
    QWidget *m_dialogParent;
    QAction *m_shownAction;
    QAction *m_allAction;
    QAction *m_clearAction;
    ClipExporter m_exporter;
    QString m_program = QStringLiteral("ffmpeg");
    QPointer<QProgressDialog> m_progress;

    QString m_path;
    bool m_hasRecord = false;
    VideoMessage m_record;
    qint64 m_durationMs = 0;
    qint64 m_in = -1;
    qint64 m_out = -1;

    // The running export.
    QString m_target;
    ExportTrack m_clipTrack;
};
