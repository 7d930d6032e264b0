/*
 * Builds the export button's menu: one entry per track format for the open recording and, after a
 * separator, one per format for the whole drive. Each action carries its format as data.
 * setRecording enables the button and keeps a copy of the record. A click extracts an ExportTrack,
 * either from that record or from every record the DriveSource returns. It then asks m_choosePath
 * for a target and hands the built document to TrackExporter::save. Empty tracks and write errors
 * are reported through m_notify. The folder of the last successful export is stored in settings
 * and suggested next time, and retranslate sets the texts again whenever the button receives
 * LanguageChange.
 */
#include "TrackExportMenu.h"

#include "AppManager.h"
#include "PlayerKeys.h"
#include "SettingsValue.h"
#include "TrackExporter.h"
#include "TrackExtractor.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

TrackExportMenu::TrackExportMenu(QPushButton *button, Notifier notify, QWidget *dialogParent)
    : QObject(button)
    , m_button(button)
    , m_notify(std::move(notify))
{
    // The default chooser is a save dialog over dialogParent. setPathChooser can replace it, so
    // save itself never opens a dialog.
    m_choosePath
        = [dialogParent](const QString &title, const QString &suggested, const QString &filter) {
              return QFileDialog::getSaveFileName(dialogParent, title, suggested, filter);
          };
    auto *menu = new QMenu(button);
    menu->setStyleSheet(QStringLiteral("QMenu { background-color: #212121; color: white; }"
                                       "QMenu::item:selected { background-color: #454545; }"));
    // The format is captured by value for the click and also stored as action data, which
    // retranslate reads back to name the entry.
    for (int format : {TrackExporter::Gpx, TrackExporter::Kml, TrackExporter::Csv}) {
        QAction *action = menu->addAction(QString());
        action->setData(format);
        m_formatActions << action;
        connect(action, &QAction::triggered, this, [this, format] { exportAs(format); });
    }
    menu->addSeparator();
    menu->setToolTipsVisible(true);
    // Tooltips are switched on for the menu so that the drive entries can explain which recordings
    // they cover.
    for (int format : {TrackExporter::Gpx, TrackExporter::Kml, TrackExporter::Csv}) {
        QAction *action = menu->addAction(QString());
        action->setData(format);
        m_driveActions << action;
        connect(action, &QAction::triggered, this, [this, format] { exportDriveAs(format); });
    }
    // The menu is parented to the button, and menu() returns it later for other exports to add
    // entries.
    button->setMenu(menu);
    // The arrow would sit on the text in the tool bar's tight buttons.
    button->setStyleSheet(
        QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));
    // The button stays disabled until setRecording gets a non-empty path.
    button->setEnabled(false);
    button->installEventFilter(this);
    // Texts are set once here; later language changes reach retranslate through the event filter.
    retranslate();
}

void TrackExportMenu::setRecording(const QString &path, const VideoMessage *record)
{
    m_path = path;
    m_hasRecord = record != nullptr;
    m_record = record ? *record : VideoMessage();
    // Only the path decides whether the button is enabled. A recording without fixes still enables
    // it, and exportAs then reports that there is no track.
    m_button->setEnabled(!path.isEmpty());
}

void TrackExportMenu::exportAs(int format)
{
    // Without a stored record the track is empty and goes straight to the no-fixes notice.
    const ExportTrack track = m_hasRecord
        ? TrackExtractor::track(m_record, AppManager::instance()->eventThreshold())
        : ExportTrack();
    // An empty points list ends here, before any dialog opens.
    if (track.points.isEmpty()) {
        m_notify(tr("Export track"),
                 tr("This recording has no GPS fixes, so there is no track to export."));
        return;
    }
    save(format, track, QFileInfo(m_path).completeBaseName());
}

void TrackExportMenu::exportDriveAs(int format)
{
    // Files of the drive never played are read now, which takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor is restored right after the read, before the save dialog opens. A missing
    // DriveSource yields no records and leads to the notice below.
    const QVector<VideoMessage> records = m_driveSource ? m_driveSource() : QVector<VideoMessage>();
    QApplication::restoreOverrideCursor();
    // One track over the drive's recordings, in time order; each keeps its
    // own part, so a gap between two files is no jump within one.
    ExportTrack track;
    const double threshold = AppManager::instance()->eventThreshold();
    // The first record starts the track, and with it the name used for the file; each later record
    // is appended as its own part.
    for (int i = 0; i < records.size(); ++i) {
        if (i == 0)
            track = TrackExtractor::track(records.first(), threshold);
        else
            TrackExtractor::append(track, records.at(i), threshold);
    }
    if (track.points.isEmpty()) {
        m_notify(tr("Export track"),
                 tr("No recording of this drive has GPS fixes, so there is no track to export."));
        return;
    }
    qDebug().noquote() << "drive track:" << records.size() << "recordings";
    // The suggested name is the track's name followed by _drive: a track named X becomes X_drive
    // plus the format suffix.
    save(format, track, track.name + QStringLiteral("_drive"));
}

void TrackExportMenu::save(int format, const ExportTrack &track, const QString &baseName)
{
    const auto kind = static_cast<TrackExporter::Format>(format);
    const QString suffix = TrackExporter::suffix(kind);
    QString folder = settingsValue(QStringLiteral("trackExportPath"));
    // A stored folder that no longer exists falls back to the folder of the open recording.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(m_path).absolutePath();
    const QString suggested = QDir(folder).filePath(baseName + QLatin1Char('.') + suffix);
    // The filter pairs the upper-case suffix with a pattern: for the suffix kml it reads "KML
    // (*.kml)".
    QString target = m_choosePath(tr("Export track"), suggested,
                                  QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix));
    // A cancelled dialog returns an empty string, and nothing more is done or shown.
    if (target.isEmpty())
        return;
    // The format's own suffix, always: a name typed as "drive.mp4" must
    // never replace a video.
    if (QFileInfo(target).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        target += QLatin1Char('.') + suffix;
    QString error;
    // On failure the settings are left untouched, so the last folder that worked stays the
    // suggestion.
    if (!TrackExporter::save(target, TrackExporter::document(kind, track), &error)) {
        qWarning().noquote() << "track export failed:" << target << error;
        m_notify(tr("Export track"), tr("The track could not be saved: %1").arg(error));
        return;
    }
    qDebug().noquote() << "track exported:" << target;
    // The folder is stored only after a successful write and is suggested the next time.
    settingsValue(QStringLiteral("trackExportPath"), QFileInfo(target).absolutePath(), true);
}

QMenu *TrackExportMenu::menu() const
{
    return m_button->menu();
}

void TrackExportMenu::retranslate()
{
    m_button->setText(tr("Export"));
    // One text serves as both the accessible name and the base of the tooltip, to which the clip
    // keys are added.
    const QString what = tr("Export the track or a clip of the playing recording");
    m_button->setAccessibleName(what);
    // The keys that set the clip's span.
    m_button->setToolTip(PlayerKeys::withKeys(what,
                                              PlayerKeys::keyText(PlayerKeys::SetClipIn)
                                                  + QStringLiteral(", ")
                                                  + PlayerKeys::keyText(PlayerKeys::SetClipOut)));
    // Entries are named from the format stored on each action, upper-cased: a suffix gpx shows as
    // GPX.
    const auto formatName = [](const QAction *action) {
        return TrackExporter::suffix(static_cast<TrackExporter::Format>(action->data().toInt()))
            .toUpper();
    };
    for (QAction *action : qAsConst(m_formatActions))
        action->setText(tr("Track as %1…").arg(formatName(action)));
    for (QAction *action : qAsConst(m_driveActions)) {
        action->setText(tr("Whole drive as %1…").arg(formatName(action)));
        action->setToolTip(tr("The track of this recording and of those before and after it "
                              "that follow on within 10 s"));
    }
}

bool TrackExportMenu::eventFilter(QObject *object, QEvent *event)
{
    // The filter is installed on the button only, so this object is told about language changes
    // through the button's event.
    if (object == m_button && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(object, event);
}
