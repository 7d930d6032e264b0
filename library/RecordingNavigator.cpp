/*
 * Groups playlist rows into recordings, where a recording is the files whose normalized names
 * share a lowercased 14-character prefix, and answers which row to play when moving between
 * recordings. The constructor builds the groups once, each with its rows sorted by path and with
 * its earliest valid start time. step moves through groups in the order they first appear, while
 * continuation and drive follow start times. Every answer is a row index into the list given to
 * the constructor, or -1 or empty when there is none. pick keeps the same place among a group's
 * rows.
 */
#include "RecordingNavigator.h"

#include "DbModel.h"
#include "FileUtils.h"

#include <algorithm>
#include <cstdlib>

RecordingNavigator::RecordingNavigator(const QList<DbModel *> &rows)
    : m_rows(rows)
    , m_recordingOfRow(rows.size(), -1)
{
    // Maps each key to its index in m_recordings, so groups are numbered in the order their first
    // row appears.
    QHash<QString, int> byKey;
    for (int i = 0; i < rows.size(); ++i) {
        QString key = recordingKey(rows.at(i)->fileName);
        // Without a prefix the path is the key: one file, one recording.
        if (key.isEmpty())
            key = QLatin1Char('/') + rows.at(i)->path;
        auto found = byKey.constFind(key);
        int recording = found == byKey.constEnd() ? -1 : found.value();
        if (recording < 0) {
            recording = m_recordings.size();
            byKey.insert(key, recording);
            m_recordings.append(Recording());
        }
        Recording &r = m_recordings[recording];
        r.rows.append(i);
        const RecordingTime &time = rows.at(i)->recording;
        // A group keeps the earliest valid start among its rows. If none is valid, timed stays
        // false and the time-based searches skip the group.
        if (time.isValid() && (!r.timed || time.startMs() < r.startMs)) {
            r.startMs = time.startMs();
            r.timed = true;
        }
        m_recordingOfRow[i] = recording;
    }
    // Sorting by path gives each group a fixed member order, which pick relies on to carry a
    // position from one group to another.
    for (Recording &r : m_recordings) {
        std::sort(r.rows.begin(), r.rows.end(),
                  [this](int a, int b) { return m_rows.at(a)->path < m_rows.at(b)->path; });
    }
}

QString RecordingNavigator::recordingKey(const QString &fileName)
{
    const QString pairing = normalizeChannelName(fileName);
    return pairing.size() < 14 ? QString() : pairing.left(14).toLower();
}

int RecordingNavigator::pick(int recording, int current) const
{
    const QVector<int> &from = m_recordings.at(m_recordingOfRow.at(current)).rows;
    const QVector<int> &to = m_recordings.at(recording).rows;
    // Example: current is the third member (place 2) and the target has two rows, so the target's
    // second row (index 1) is returned.
    const int place = std::max(0, int(from.indexOf(current)));
    return to.at(std::min(place, int(to.size()) - 1));
}

int RecordingNavigator::step(int current, int step) const
{
    if (current < 0 || current >= m_rows.size())
        return -1;
    // Counts groups in first-appearance order, not by time. It gives -1 past either end.
    const int target = m_recordingOfRow.at(current) + step;
    if (target < 0 || target >= m_recordings.size())
        return -1;
    return pick(target, current);
}

int RecordingNavigator::continuation(int current, qint64 durationMs, qint64 toleranceMs) const
{
    if (current < 0 || current >= m_rows.size())
        return -1;
    const int own = m_recordingOfRow.at(current);
    const Recording &playing = m_recordings.at(own);
    if (!playing.timed)
        return -1;
    int next = -1;
    for (int i = 0; i < m_recordings.size(); ++i) {
        const Recording &r = m_recordings.at(i);
        // Only timed groups starting strictly after the playing one count, and the loop keeps the
        // earliest of them.
        if (i == own || !r.timed || r.startMs <= playing.startMs)
            continue;
        if (next < 0 || r.startMs < m_recordings.at(next).startMs)
            next = i;
    }
    if (next < 0)
        return -1;
    const qint64 end = playing.startMs + durationMs;
    // Example: with start 0, duration 60000 and tolerance 1000, a group starting at 60500 is 500
    // off and accepted, while one at 62000 is refused.
    if (std::abs(m_recordings.at(next).startMs - end) > toleranceMs)
        return -1;
    return pick(next, current);
}

QVector<int> RecordingNavigator::members(int current) const
{
    if (current < 0 || current >= m_rows.size())
        return {};
    return m_recordings.at(m_recordingOfRow.at(current)).rows;
}

int RecordingNavigator::previousInTime(int recording) const
{
    const Recording &own = m_recordings.at(recording);
    int previous = -1;
    for (int i = 0; i < m_recordings.size(); ++i) {
        const Recording &r = m_recordings.at(i);
        if (i == recording || !r.timed || r.startMs >= own.startMs)
            continue;
        if (previous < 0 || r.startMs > m_recordings.at(previous).startMs)
            previous = i;
    }
    return previous;
}

QVector<int> RecordingNavigator::drive(int current,
                                       const std::function<qint64(int row)> &durationOf,
                                       qint64 toleranceMs) const
{
    if (current < 0 || current >= m_rows.size())
        return {};
    QVector<int> rows {current};
    // Backwards: the recording before in time belongs to the drive when
    // the drive's own rule carries it on into this one. Each step goes
    // back in time, so the walk ends.
    for (int row = current;;) {
        const int own = m_recordingOfRow.at(row);
        if (!m_recordings.at(own).timed)
            break;
        const int previous = previousInTime(own);
        if (previous < 0)
            break;
        // The candidate takes current's place in the earlier group. It joins only if its own
        // continuation lands back in the group just walked from.
        const int candidate = pick(previous, current);
        const int next = continuation(candidate, durationOf(candidate), toleranceMs);
        if (next < 0 || m_recordingOfRow.at(next) != own)
            break;
        rows.prepend(candidate);
        row = candidate;
    }
    // Forwards, as continuous playback goes.
    for (int row = current;;) {
        // This ends because each continuation starts strictly later than the one before, and the
        // groups are finite.
        row = continuation(row, durationOf(row), toleranceMs);
        if (row < 0)
            break;
        rows.append(row);
    }
    return rows;
}
