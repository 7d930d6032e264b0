#pragma once

#include "PlaylistEntry.h"
#include "PlaylistPreferences.h"
#include "ThumbnailJob.h"

#include <QAbstractListModel>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QVector>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

class DbModel;
class PSLSubThread;
class RecordStore;

// The playlist: every stored row in the user's order, shown to the view in
// batches of ten, with thumbnails made by a worker thread.
// Threads: everything runs on the GUI thread except takeJob() and
// thumbnailReady(), which the worker calls. The lock guards the job queue and
// the shown list; it is never held while the model announces a change, since
// views and testers call data() from their handlers.
class FileModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ThumbnailRole = Qt::DecorationRole,
        FileNameRole = Qt::EditRole,
        SizeRole = Qt::StatusTipRole,
        TimeRole = 30,
        // The recording's start as a local QDateTime; invalid when unknown.
        RecordedAtRole = 31,
        // Whether the recording has G-sensor events (a bool).
        EventRole = 32
    };
    static constexpr int batchSize = 10;

    // On the process-wide store; the owner supplies the user's choices.
    explicit FileModel(QObject *parent = nullptr);
    FileModel(RecordStore &store, PlaylistPreferences preferences, QObject *parent = nullptr);
    // Stops the worker (a running transcoder is ended) and waits for it.
    ~FileModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Replaces every row from the store, sorted by the sort setting; shows none.
    void loadFromStore();
    // Shows up to ten more rows and queues their missing thumbnails.
    void loadNextBatch();
    // Removes a shown row from the model and both tables (every stored row of
    // that path), or with -1 every row, which also restarts the worker.
    void removeRow(int row);
    // The clicked file first, then up to the play mode's number of other
    // shown channel files of the same recording, ascending by path.
    QStringList siblingFiles(const QString &path, const QString &pairingName) const;
    // The picture of mediaPath is ready: repaints row when it still shows
    // that file, else the row that now shows it, else nothing. Any thread.
    void thumbnailReady(int row, const QString &mediaPath);
    // No picture could be made of mediaPath (the file cannot be decoded):
    // its row shows the "cannot be read" picture instead of waiting. Any
    // thread.
    void thumbnailFailed(int row, const QString &mediaPath);
    PlaylistEntry entryAt(const QModelIndex &index) const;

    // The shown row to open when going step recordings on from the one that
    // path belongs to (sibling channel files are skipped), or -1 past either
    // end or when path is not listed. Shows more rows when the target and
    // its siblings are not shown yet.
    int recordingRow(const QString &path, int step);
    // The shown row that continues the drive after path, which played for
    // durationMs: the next recording in time starting within 10 s of its
    // end; -1 when the drive ends there. Shows more rows as recordingRow.
    int continuationRow(const QString &path, qint64 durationMs);
    // The shown row of path, showing more rows when needed; -1 when not listed.
    int rowOfPath(const QString &path);
    // The files of the drive path belongs to, one per recording in the
    // channel place of path, in time order (RecordingNavigator::drive);
    // durationOf gives how long a file plays. Empty when path is not listed.
    QStringList drivePaths(const QString &path,
                           const std::function<qint64(const QString &path)> &durationOf) const;
    // Reads the event threshold again and repaints every row's event mark.
    void refreshEventThreshold();
    // Reads the peak of path's stored record again (it was just made).
    void refreshEventPeak(const QString &path);

    Q_INVOKABLE QString getOtherFileName(const QString &originalString) const;
    Q_INVOKABLE void sortListData(QList<DbModel *> &allListData, const QString &sortCriteria,
                                  bool ascending);

    // Worker side: waits for a job; empty when the worker was asked to stop.
    std::optional<ThumbnailJob> takeJob(const QThread &worker);

    int storedRowCount() const { return m_allRows.size(); }

private:
    void repaintThumbnail(int row, const QString &mediaPath);
    double eventPeakOf(const QString &path) const;
    bool hasEvents(const PlaylistEntry &entry) const;
    void clearRows();
    int storedIndexOf(const QString &path) const;
    // Shows rows until the stored row index and its siblings are shown;
    // the shown row of index, or -1.
    int showThrough(int index);

    RecordStore &m_store;
    PlaylistPreferences m_preferences;
    mutable QMutex m_lock;
    QList<ThumbnailJob> m_jobs;
    QWaitCondition m_jobReady;
    QList<DbModel *> m_allRows; // owned
    QVector<PlaylistEntry> m_shown; // always a prefix of m_allRows
    QSet<QString> m_unreadable; // media paths no thumbnail could be made of
    double m_eventThreshold = -1; // negative: no marks
    std::unique_ptr<PSLSubThread> m_worker;
};
