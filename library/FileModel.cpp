/*
 * Holds every stored playlist row, sorted, in m_allRows and shows the view a growing prefix of it
 * in m_shown, ten rows per loadNextBatch call. Each batch queues jobs for missing thumbnails in
 * m_jobs, which the PSLSubThread worker drains through takeJob, sleeping on m_jobReady while the
 * queue is empty. Results come back from the worker through thumbnailReady and thumbnailFailed and
 * are queued to the GUI thread before rows repaint. The navigation methods look up a path among
 * the stored rows, step with RecordingNavigator, then call showThrough so the target row is shown.
 * m_lock guards m_jobs, m_shown and m_unreadable.
 */
#include "FileModel.h"

#include "CmdModel.h"
#include "DbModel.h"
#include "FileUtils.h"
#include "PSLSubThread.h"
#include "RecordStore.h"
#include "RecordingNavigator.h"
#include "ScopedTransaction.h"
#include "SortOrder.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace {

// An unset provider reads as 0. With sortOrder that means setting 0, and with playMode it means
// siblingFiles returns the clicked path alone.
int provided(const std::function<int()> &provider)
{
    return provider ? provider() : 0;
}

// Keeps the first 14 characters, e.g. "ABCDEFGHIJKLMNO.MP4" gives "ABCDEFGHIJKLMN". A shorter name
// gives an empty string, which namesMatch never matches, so such files have no siblings.
QString pairingPrefix(const QString &pairingName)
{
    return pairingName.size() < 14 ? QString() : pairingName.left(14);
}

} // namespace

FileModel::FileModel(QObject *parent)
    : FileModel(RecordStore::instance(), PlaylistPreferences(), parent)
{
}

FileModel::FileModel(RecordStore &store, PlaylistPreferences preferences, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_preferences(std::move(preferences))
    , m_eventThreshold(m_preferences.eventThreshold ? m_preferences.eventThreshold() : -1)
{
    // Jobs queued by the first batch wait in m_jobs until the worker starts and calls takeJob; the
    // wake-up sent before that is harmless.
    loadFromStore();
    m_worker = std::make_unique<PSLSubThread>(this);
    loadNextBatch();
    m_worker->start(QThread::InheritPriority);
    // Removing every row stops the worker; it comes back for the jobs left.
    connect(m_worker.get(), &QThread::finished, this,
            [this] { m_worker->start(QThread::InheritPriority); });
}

// Teardown: no restart, stop under the lock (so the worker cannot miss the
// wake-up between its check and its wait), wait, then free the rows.
FileModel::~FileModel()
{
    // Cut the finished connection first, or stopping the worker below would start it again.
    disconnect(m_worker.get(), nullptr, this, nullptr);
    {
        QMutexLocker locker(&m_lock);
        stopWorker(m_worker.get());
        m_jobReady.wakeOne();
    }
    m_worker->wait();
    m_worker.reset();
    // The rows are deleted only after wait(), once the worker thread has ended.
    qDeleteAll(m_allRows);
}

int FileModel::rowCount(const QModelIndex &parent) const
{
    // Counts shown rows only; storedRowCount gives every stored row.
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant FileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid())
        return QVariant();
    QMutexLocker locker(&m_lock);
    // An index can outlive its row, so the bound is checked again under the lock.
    if (index.row() >= m_shown.size())
        return QVariant();
    const PlaylistEntry &entry = m_shown.at(index.row());
    switch (role) {
    case ThumbnailRole:
        // A file the worker could not decode shows the bundled picture instead of its thumbnail
        // path.
        return m_unreadable.contains(entry.path) ? QStringLiteral(":/Resources/unreadable.png")
                                                 : entry.thumbnail;
    case FileNameRole:
        return entry.fileName;
    case TimeRole:
        return entry.time;
    case SizeRole:
        return entry.size;
    case Qt::AccessibleTextRole:
        return hasEvents(entry) ? tr("%1, has G-sensor events").arg(entry.fileName)
                                : entry.fileName;
    case EventRole:
        return hasEvents(entry);
    case Qt::AccessibleDescriptionRole:
        return tr("Video in the playlist. The button at the right end of the row removes it.");
    case RecordedAtRole:
        return entry.recordedAt;
    default:
        return QVariant();
    }
}

void FileModel::clearRows()
{
    QMutexLocker locker(&m_lock);
    qDeleteAll(m_allRows);
    m_allRows.clear();
    m_shown.clear();
}

void FileModel::loadFromStore()
{
    // Each row the callback reports is copied into a new DbModel that this model owns and later
    // frees.
    QList<DbModel *> fresh;
    bool read = false;
    m_store.selectRows(RecordStore::PlaylistTable, 0, {}, {QStringLiteral("time")},
                       [&](const QList<DbModel *> &rows, bool ok) {
                           qDebug().noquote() << "初始化获取文件个数：" << rows.size();
                           read = ok;
                           fresh.reserve(rows.size());
                           for (const DbModel *row : rows)
                               fresh << new DbModel(*row);
                       });
    // A store that cannot be read keeps the list as it is rather than
    // showing an empty library until the next start.
    if (!read && !m_allRows.isEmpty()) {
        qDeleteAll(fresh);
        return;
    }
    // Rows of earlier versions carry no recording time.
    for (DbModel *row : qAsConst(fresh)) {
        // A stored row without a valid recording time gets one from the preference when it is set,
        // else from the file's name or modified time.
        if (!row->recording.isValid())
            row->recording = m_preferences.recordingTime
                ? m_preferences.recordingTime(row->path)
                : RecordingTime::fromNameOrModified(row->path);
    }
    const SortOrder order = SortOrder::fromSetting(provided(m_preferences.sortOrder));
    sortListData(fresh, order.criterion(), order.ascending());
    // After the reset nothing is shown, so a loadNextBatch call must follow before the view has
    // rows.
    beginResetModel();
    clearRows();
    {
        QMutexLocker locker(&m_lock);
        m_allRows = fresh;
    }
    endResetModel();
}

void FileModel::loadNextBatch()
{
    // Because m_shown is a prefix of m_allRows, shown index i and stored index i name the same
    // row.
    const int start = m_shown.size();
    const QString directory = thumbnailDirectory();
    QVector<PlaylistEntry> batch;
    QList<ThumbnailJob> newJobs;
    // With 23 stored rows and 20 shown, i runs 20, 21, 22, then breaks at 23; rows 20 to 22 are
    // inserted.
    while (batch.size() < batchSize) {
        const int i = start + batch.size();
        if (i >= m_allRows.size()) {
            qDebug().noquote() << "没有多余的数据添加了";
            break;
        }
        const DbModel *row = m_allRows.at(i);
        if (!row)
            break;
        const QString thumbnail = CmdModel::thumbnailFile(directory, row->path);
        // A job carries the shown row index and is queued only when the thumbnail file is absent.
        if (!pathExists(thumbnail))
            newJobs << ThumbnailJob {i, row->path};
        batch << PlaylistEntry {
            thumbnail, row->fileName, normalizeChannelName(row->fileName),  row->time,
            row->size, row->path,     row->recording.start().toLocalTime(), eventPeakOf(row->path)};
    }
    if (batch.isEmpty())
        return;
    beginInsertRows(QModelIndex(), start, start + batch.size() - 1);
    {
        QMutexLocker locker(&m_lock);
        m_shown += batch;
        m_jobs += newJobs;
        // The worker is woken only when there is new work.
        if (!newJobs.isEmpty())
            m_jobReady.wakeOne();
    }
    endInsertRows();
}

void FileModel::removeRow(int row)
{
    // -1 clears both tables and every row, then stops the worker; the finished connection made in
    // the constructor starts it again.
    if (row == -1) {
        m_store.deleteAll(RecordStore::PlaylistTable);
        m_store.deleteAll(RecordStore::RecordTable);
        beginResetModel();
        clearRows();
        endResetModel();
        QMutexLocker locker(&m_lock);
        stopWorker(m_worker.get());
        m_jobReady.wakeOne();
        return;
    }
    // Any other negative row, or one past the shown rows, does nothing.
    if (row < 0 || row >= m_shown.size())
        return;
    // By path: dash cams reuse file names such as FILE0001.MOV on every card.
    const RecordStore::Row condition {{QStringLiteral("path"), m_shown.at(row).path}};
    {
        // Both tables lose the path's rows inside one transaction.
        ScopedTransaction transaction(m_store);
        m_store.deleteRows(RecordStore::PlaylistTable, condition);
        m_store.deleteRows(RecordStore::RecordTable, condition);
        transaction.commit();
    }
    beginRemoveRows(QModelIndex(), row, row);
    {
        QMutexLocker locker(&m_lock);
        m_shown.removeAt(row);
        // The same index removes the stored row, which the prefix rule keeps in step with m_shown.
        delete m_allRows.takeAt(row);
    }
    endRemoveRows();
}

QStringList FileModel::siblingFiles(const QString &path, const QString &pairingName) const
{
    if (!pathExists(path))
        return {};
    const int limit = provided(m_preferences.playMode);
    const QString prefix = pairingPrefix(pairingName);
    QStringList siblings;
    // Only shown rows are searched. The clicked file is skipped because its full pairing name
    // equals pairingName, even though its 14-character prefix matches.
    for (const PlaylistEntry &entry : m_shown) {
        if (pathExists(entry.path) && namesMatch(prefix, pairingPrefix(entry.pairingName))
            && entry.pairingName != pairingName)
            siblings << entry.path;
    }
    // By camera (front, rear, interior), so a two-channel mode shows the
    // rear and not the interior; plain text only among unknown roles.
    std::sort(siblings.begin(), siblings.end(), [](const QString &a, const QString &b) {
        const int roleA = channelRole(QFileInfo(a).fileName());
        const int roleB = channelRole(QFileInfo(b).fileName());
        return roleA != roleB ? roleA < roleB : a < b;
    });
    QStringList result;
    for (const QString &sibling : qAsConst(siblings)) {
        // Names the clicked front file's siblings rear then interior; with a play-mode limit of 1,
        // only the rear file is kept.
        if (result.size() >= limit)
            break;
        result << sibling;
    }
    // Added after the limit, so the list holds up to limit + 1 paths with the clicked one first.
    result.prepend(path);
    return result;
}

void FileModel::thumbnailReady(int row, const QString &mediaPath)
{
    // Queued, so the view hears of it on the GUI thread; dropped when the
    // model is gone by then.
    QMetaObject::invokeMethod(
        this, [this, row, mediaPath] { repaintThumbnail(row, mediaPath); }, Qt::QueuedConnection);
}

void FileModel::thumbnailFailed(int row, const QString &mediaPath)
{
    {
        QMutexLocker locker(&m_lock);
        // Recorded under the lock because the worker thread calls this.
        m_unreadable.insert(mediaPath);
    }
    thumbnailReady(row, mediaPath);
}

void FileModel::repaintThumbnail(int row, const QString &mediaPath)
{
    // Rows removed while a job ran shift later rows up. If a job was queued for row 5 and row 2
    // was removed, the path no longer matches at 5 and the search finds it at 4.
    int target = -1;
    {
        QMutexLocker locker(&m_lock);
        if (row >= 0 && row < m_shown.size() && m_shown.at(row).path == mediaPath) {
            target = row;
        } else {
            const auto found = std::find_if(
                m_shown.cbegin(), m_shown.cend(),
                [&mediaPath](const PlaylistEntry &entry) { return entry.path == mediaPath; });
            if (found != m_shown.cend())
                target = int(found - m_shown.cbegin());
        }
    }
    if (target < 0)
        return;
    const QModelIndex changed = index(target);
    // Emitted after the lock is released, since handlers call data().
    emit dataChanged(changed, changed, {ThumbnailRole});
}

double FileModel::eventPeakOf(const QString &path) const
{
    // A lookup on the store's path index; a file added just now has no
    // record yet, so intake pays for a miss only.
    return m_preferences.eventPeak ? m_preferences.eventPeak(path) : -1;
}

bool FileModel::hasEvents(const PlaylistEntry &entry) const
{
    // A negative threshold turns marks off, and a peak equal to the threshold does not count as an
    // event.
    return m_eventThreshold >= 0 && entry.peakG > m_eventThreshold;
}

void FileModel::refreshEventThreshold()
{
    // Without a threshold provider, the current value is kept.
    if (!m_preferences.eventThreshold)
        return;
    m_eventThreshold = m_preferences.eventThreshold();
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(m_shown.size() - 1), {EventRole, Qt::AccessibleTextRole});
}

void FileModel::refreshEventPeak(const QString &path)
{
    const double peak = eventPeakOf(path);
    // The loop does not stop at the first match, so every shown row with this path is updated.
    for (int i = 0; i < m_shown.size(); ++i) {
        if (m_shown.at(i).path != path)
            continue;
        {
            QMutexLocker locker(&m_lock);
            m_shown[i].peakG = peak;
        }
        emit dataChanged(index(i), index(i), {EventRole, Qt::AccessibleTextRole});
    }
}

PlaylistEntry FileModel::entryAt(const QModelIndex &index) const
{
    QMutexLocker locker(&m_lock);
    // An invalid or stale index gives a default-built entry.
    if (!index.isValid() || index.row() >= m_shown.size())
        return PlaylistEntry();
    return m_shown.at(index.row());
}

QString FileModel::getOtherFileName(const QString &originalString) const
{
    return pairingPrefix(originalString);
}

void FileModel::sortListData(QList<DbModel *> &allListData, const QString &sortCriteria,
                             bool ascending)
{
    SortOrder::sort(allListData, sortCriteria, ascending);
}

int FileModel::storedIndexOf(const QString &path) const
{
    // A linear scan over stored rows that returns the first row whose path matches.
    for (int i = 0; i < m_allRows.size(); ++i) {
        if (m_allRows.at(i)->path == path)
            return i;
    }
    return -1;
}

// Suppose index is 12, its siblings are 12 and 13, and 10 rows are shown. One batch shows rows up
// to 19, so 12 is returned. The loop also stops when a batch adds nothing.
int FileModel::showThrough(int index)
{
    if (index < 0 || index >= m_allRows.size())
        return -1;
    // The sibling search looks at shown rows only.
    int furthest = index;
    const QVector<int> siblings = RecordingNavigator(m_allRows).members(index);
    for (int sibling : siblings)
        furthest = std::max(furthest, sibling);
    while (m_shown.size() <= furthest) {
        const int before = m_shown.size();
        loadNextBatch();
        if (m_shown.size() == before)
            break;
    }
    return index < m_shown.size() ? index : -1;
}

int FileModel::recordingRow(const QString &path, int step)
{
    const int current = storedIndexOf(path);
    if (current < 0)
        return -1;
    // A -1 from step fails the bound check in showThrough and comes back as -1.
    return showThrough(RecordingNavigator(m_allRows).step(current, step));
}

int FileModel::continuationRow(const QString &path, qint64 durationMs)
{
    const int current = storedIndexOf(path);
    if (current < 0)
        return -1;
    return showThrough(RecordingNavigator(m_allRows).continuation(current, durationMs));
}

QStringList
FileModel::drivePaths(const QString &path,
                      const std::function<qint64(const QString &path)> &durationOf) const
{
    const int current = storedIndexOf(path);
    if (current < 0)
        return {};
    QStringList paths;
    const QVector<int> rows = RecordingNavigator(m_allRows).drive(
        current, [&](int row) { return durationOf(m_allRows.at(row)->path); });
    for (int row : rows)
        paths << m_allRows.at(row)->path;
    return paths;
}

int FileModel::rowOfPath(const QString &path)
{
    // An unlisted path gives -1, which showThrough returns unchanged.
    return showThrough(storedIndexOf(path));
}

std::optional<ThumbnailJob> FileModel::takeJob(const QThread &worker)
{
    QMutexLocker locker(&m_lock);
    // The stop request is made under this lock, so testing it here before
    // waiting cannot miss the wake-up that goes with it.
    while (m_jobs.isEmpty() && !worker.isInterruptionRequested())
        m_jobReady.wait(&m_lock);
    if (m_jobs.isEmpty())
        return std::nullopt;
    // Jobs leave in the order they were queued.
    return m_jobs.takeFirst();
}
