#pragma once

#include "RecordStore.h"

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Writes the playlist rows that the record store could not take because
// another process held the file locked: on a thread of its own, on its own
// connection to the same file, trying again until the lock is gone, so the
// GUI thread never waits for it. Rows already stored by then (the same path)
// are left out, as an addition would.
// written() and failed() are emitted on the worker thread; connect them to
// GUI-thread receivers (queued).
class StoreRetry : public QThread
{
    Q_OBJECT
public:
    // How long the worker waits between two tries.
    static constexpr int kRetryIntervalMs = 200;

    explicit StoreRetry(const QString &databasePath, QObject *parent = nullptr);
    // Stops the worker; rows not yet written are dropped (and logged).
    ~StoreRetry() override;

    // GUI thread: adds rows of the playlist table to what is to be written.
    void write(const QList<RecordStore::Row> &rows);
    bool isPending() const;

signals:
    void written(int count);
    // A fault other than the lock: the rows are dropped.
    void failed(RecordStore::Fault fault, const QString &text);

protected:
    void run() override;

private:
    bool writePending(RecordStore &store);

    const QString m_path;
    mutable QMutex m_lock;
    QWaitCondition m_wake;
    QList<RecordStore::Row> m_pending;
    bool m_stop = false;
};
