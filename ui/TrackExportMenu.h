#pragma once

#include "VideoMessage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

struct ExportTrack;
class QAction;
class QMenu;
class QPushButton;
class QWidget;

// The window's "Export" button: a menu of track formats for the playing
// recording, a save dialog, and a notice when there is nothing to export or
// the file cannot be written. The file appears whole or not at all.
class TrackExportMenu : public QObject
{
    Q_OBJECT
public:
    // Asks for the target path: (title, suggested path, filter) -> path, or
    // empty when the user cancels. A dialog by default; replaced in tests.
    using PathChooser = std::function<QString(const QString &, const QString &, const QString &)>;
    // Shows a notice: (title, text).
    using Notifier = std::function<void(const QString &, const QString &)>;

    TrackExportMenu(QPushButton *button, Notifier notify, QWidget *dialogParent);

    // The open recording (empty path: none) and its record, null when it
    // has no fixes.
    void setRecording(const QString &path, const VideoMessage *record);
    void setPathChooser(PathChooser chooser) { m_choosePath = std::move(chooser); }
    // The records of the drive the open recording belongs to, in time
    // order (the open one among them).
    using DriveSource = std::function<QVector<VideoMessage>()>;
    void setDriveSource(DriveSource source) { m_driveSource = std::move(source); }

    // What a click on a format does; public for tests.
    void exportAs(int format);
    void exportDriveAs(int format);
    // The button's menu, which other exports add their entries to.
    QMenu *menu() const;

private:
    void save(int format, const ExportTrack &track, const QString &baseName);
    void retranslate();
    bool eventFilter(QObject *object, QEvent *event) override;

    QPushButton *m_button;
    QList<QAction *> m_formatActions;
    QList<QAction *> m_driveActions;
    DriveSource m_driveSource;
    Notifier m_notify;
    PathChooser m_choosePath;
    QString m_path;
    bool m_hasRecord = false;
    VideoMessage m_record;
};
