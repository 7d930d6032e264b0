#pragma once

#include "RecordStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class StoreRetry;

// What the window does when its record store fails, so that nothing is lost
// and nothing is silent: it says once at start that the store could not be
// opened (or was renewed, and where the damaged file went), tries to open it
// again whenever files are added, hands rows that another process's lock
// kept out to a StoreRetry, and tells the user when files were not added and
// why. The window plays such files all the same.
class StoreFaultHandler : public QObject
{
    Q_OBJECT
public:
    // Shows a one-button notice on the window.
    using Notice = std::function<void(const QString &title, const QString &text)>;

    StoreFaultHandler(RecordStore &store, Notice notice, QObject *parent = nullptr);
    ~StoreFaultHandler() override;

    // Once, when the window is up.
    void reportStart();
    // Before an addition: a store that failed is opened again.
    void prepareAddition();
    // The rows of an addition were not stored: a lock hands them to the
    // retry, any other fault is told.
    void additionFailed(const QList<RecordStore::Row> &rows);

    // The reason shown to the user for a fault.
    static QString reasonText(RecordStore::Fault fault);

signals:
    // Rows written by the retry once the lock was gone: reload the playlist.
    void rowsLanded();

private:
    void retryFailed(RecordStore::Fault fault, const QString &text);

    RecordStore &m_store;
    Notice m_notice;
    std::unique_ptr<StoreRetry> m_retry;
};
