/*
 * Sorts playlist rows by one of three keys with std::stable_sort and a chain of tie-breaks, and
 * maps the stored integer setting to the key and direction the list uses. When sorting by
 * recording time, each row's key is computed once into a hash before the sort; a row with no known
 * start uses its parsed addition stamp instead.
 */
#include "SortOrder.h"

#include "DbModel.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace {

// A row whose recording time cannot be told sorts by when it was added.
qint64 recordedMs(const DbModel *row)
{
    if (row->recording.isValid())
        return row->recording.startMs();
    // Addition text that does not parse gives 0, so such rows gather at the oldest end.
    const QDateTime added = QDateTime::fromString(row->time, QStringLiteral("yyyyMMddHHmmsszzz"));
    return added.isValid() ? added.toMSecsSinceEpoch() : 0;
}

} // namespace

SortOrder SortOrder::fromSetting(int setting)
{
    switch (setting) {
    case NameAscending:
    case NameDescending:
    case TimeAscending:
    case TimeDescending:
        return SortOrder(Choice(setting));
    default:
        // Any value outside 1 to 4, such as 0 or 5, lands here.
        return SortOrder(TimeDescending);
    }
}

QString SortOrder::criterion() const
{
    return m_choice == NameAscending || m_choice == NameDescending ? QStringLiteral("fileName")
                                                                   : QStringLiteral("recordedAt");
}

bool SortOrder::ascending() const
{
    return m_choice == NameAscending || m_choice == TimeAscending;
}

void SortOrder::sort(QList<DbModel *> &rows, const QString &criterion, bool ascending)
{
    const bool byRecording = criterion == QLatin1String("recordedAt");
    // Any other criterion leaves the list as it is.
    if (!byRecording && criterion != QLatin1String("fileName")
        && criterion != QLatin1String("time"))
        return;
    // Times are worked out once per row, not once per comparison.
    QHash<const DbModel *, qint64> started;
    if (byRecording) {
        for (const DbModel *row : qAsConst(rows))
            started.insert(row, recordedMs(row));
    }
    const auto compareKeys = [&](const DbModel *a, const DbModel *b) {
        if (byRecording) {
            const qint64 left = started.value(a);
            const qint64 right = started.value(b);
            return left < right ? -1 : (left > right ? 1 : 0);
        }
        return criterion == QLatin1String("fileName") ? QString::compare(a->fileName, b->fileName)
                                                      : QString::compare(a->time, b->time);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const DbModel *a, const DbModel *b) {
        const int keys = compareKeys(a, b);
        // The direction applies only to the key; the file name and path tie-breaks below stay
        // ascending in both directions.
        if (keys != 0)
            return ascending ? keys < 0 : keys > 0;
        if (byRecording) {
            // Addition times that are not our format still order as text.
            if (!a->recording.isValid() && !b->recording.isValid() && a->time != b->time)
                return ascending ? a->time < b->time : b->time < a->time;
            const int names = QString::compare(a->fileName, b->fileName);
            if (names != 0)
                return names < 0;
        }
        // Paths come last, so the result never depends on the order the rows came in.
        return a->path < b->path;
    });
}
