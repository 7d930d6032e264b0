/*
 * Queues playlist rows from the GUI thread and writes them from a worker that runs until m_stop,
 * sleeping on m_wake while nothing is pending and between failed tries. Each try copies the
 * pending list under m_lock, works without the lock, and then removes from the front only as many
 * rows as it copied, so rows added meanwhile wait for the next try. A busy fault keeps the rows
 * and retries after kRetryIntervalMs; any other outcome drops them and reports through written()
 * or failed().
 */
#include "StoreRetry.h"

#include "DbModel.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSet>

StoreRetry::StoreRetry(const QString &databasePath, QObject *parent)
    : QThread(parent)
    , m_path(databasePath)
{
    // Registered so that failed() can carry the fault through a queued connection.
    qRegisterMetaType<RecordStore::Fault>("RecordStore::Fault");
}

StoreRetry::~StoreRetry()
{
    {
        QMutexLocker locker(&m_lock);
        m_stop = true;
        if (!m_pending.isEmpty())
            qDebug().noquote() << "退出时未写入的文件数：" << m_pending.size();
        // The flag and the wake are set under the lock, so the worker cannot miss them between its
        // check and its wait.
        m_wake.wakeAll();
    }
    wait();
}

void StoreRetry::write(const QList<RecordStore::Row> &rows)
{
    {
        QMutexLocker locker(&m_lock);
        m_pending += rows;
        m_wake.wakeAll();
    }
    // The thread starts on the first write; later writes only wake it.
    if (!isRunning())
        start();
}

bool StoreRetry::isPending() const
{
    QMutexLocker locker(&m_lock);
    return !m_pending.isEmpty();
}

void StoreRetry::run()
{
    // Its own connection, made and removed on this thread.
    RecordStore store(m_path, QStringLiteral("StoreRetry%1").arg(quintptr(this)));
    QMutexLocker locker(&m_lock);
    while (!m_stop) {
        if (m_pending.isEmpty()) {
            m_wake.wait(&m_lock);
            continue;
        }
        locker.unlock();
        const bool done = writePending(store);
        locker.relock();
        // Waits on the condition rather than sleeping, so a new write or the destructor cuts the
        // interval short.
        if (!done && !m_stop)
            m_wake.wait(&m_lock, kRetryIntervalMs);
    }
}

// True when the pending rows are written or dropped; false while the lock
// lasts.
bool StoreRetry::writePending(RecordStore &store)
{
    QList<RecordStore::Row> rows;
    {
        QMutexLocker locker(&m_lock);
        rows = m_pending;
    }
    if (!store.reopen() && store.fault() == RecordStore::Fault::Busy)
        return false;
    QSet<QString> stored;
    bool listed = false;
    store.selectRows(RecordStore::PlaylistTable, 0, {}, {},
                     [&](const QList<DbModel *> &existing, bool ok) {
                         listed = ok;
                         for (const DbModel *row : existing)
                             stored.insert(row->path);
                     });
    if (!listed && store.fault() == RecordStore::Fault::Busy)
        return false;
    QList<RecordStore::Row> fresh;
    // Each written path joins stored, which also drops duplicates within the batch itself.
    for (const RecordStore::Row &row : qAsConst(rows)) {
        const QString path = row.value(QStringLiteral("path"));
        if (!stored.contains(path)) {
            stored.insert(path);
            fresh << row;
        }
    }
    const bool ok = fresh.isEmpty() || store.insertRows(RecordStore::PlaylistTable, fresh);
    if (!ok && store.fault() == RecordStore::Fault::Busy)
        return false;
    {
        QMutexLocker locker(&m_lock);
        m_pending = m_pending.mid(rows.size());
    }
    if (ok) {
        qDebug().noquote() << "文件添加完成" << fresh.size();
        emit written(fresh.size());
    } else {
        qDebug().noquote() << "文件添加失败：" << store.faultText();
        emit failed(store.fault(), store.faultText());
    }
    return true;
}
