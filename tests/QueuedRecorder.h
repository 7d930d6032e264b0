#pragma once

#include <QList>
#include <QObject>

// Records the values a signal carries, on the thread the recorder was made
// on: a channel emits from libvlc's threads, where a QSignalSpy would append
// to its list while the test reads it. Values arrive while the test runs the
// event loop (QTRY_*, qWait).
template<typename T> class QueuedRecorder
{
public:
    template<typename Sender, typename Signal> QueuedRecorder(Sender *sender, Signal signal)
    {
        QObject::connect(
            sender, signal, &m_context, [this](T value) { m_values.append(value); },
            Qt::QueuedConnection);
    }
    QueuedRecorder(const QueuedRecorder &) = delete;
    QueuedRecorder &operator=(const QueuedRecorder &) = delete;

    const QList<T> &values() const { return m_values; }
    bool isEmpty() const { return m_values.isEmpty(); }
    T first() const { return m_values.first(); }
    T last() const { return m_values.last(); }
    void clear() { m_values.clear(); }

private:
    QList<T> m_values;
    // Declared last so it goes first: no queued value arrives after that.
    QObject m_context;
};
