#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Passes on the files a later start handed over, but not while a modal
// dialog (the add dialog, a message, a save-as copy) runs its own event
// loop: intake must not start inside another intake or a copy. Files that
// arrive meanwhile wait, in order, and go on together once the window is
// free again.
class HandOverQueue : public QObject
{
    Q_OBJECT
public:
    using Deliver = std::function<void(const QStringList &paths)>;

    explicit HandOverQueue(Deliver deliver, QObject *parent = nullptr);

    // paths may be empty: the start only asks for the window.
    void add(const QStringList &paths);

private:
    void flush();

    Deliver m_deliver;
    QStringList m_waiting;
    bool m_pending = false;
    QTimer m_retry;
};
