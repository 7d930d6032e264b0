/*
 * Collects handed-over paths and passes them to the callback. While a modal widget is active it
 * retries every 250 ms, appending later arrivals in order.
 */
#include "HandOverQueue.h"

#include <QApplication>

namespace {
constexpr int kRetryMs = 250;
}

HandOverQueue::HandOverQueue(Deliver deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &HandOverQueue::flush);
}

void HandOverQueue::add(const QStringList &paths)
{
    m_waiting += paths;
    // Kept apart from m_waiting, so an add with no paths still reaches the callback.
    m_pending = true;
    flush();
}

void HandOverQueue::flush()
{
    if (!m_pending)
        return;
    if (QApplication::activeModalWidget()) {
        m_retry.start();
        return;
    }
    // Copied and cleared before the callback runs, so paths added during it wait for the next
    // flush instead of being delivered twice.
    const QStringList paths = m_waiting;
    m_waiting.clear();
    m_pending = false;
    m_deliver(paths);
}
