#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

class DbModel;

// The playlist seen as recordings instead of files. The channel files of one
// recording share the first 14 characters of their pairing name (as the
// sibling search pairs them); a file without such a prefix is a recording of
// its own. Recordings keep the order in which the list first shows them.
// Built on the rows of the moment; indexes are positions in that list.
class RecordingNavigator
{
public:
    explicit RecordingNavigator(const QList<DbModel *> &rows);

    // Lower-case pairing prefix of a file name; empty when it has none.
    static QString recordingKey(const QString &fileName);

    // The row to open when going step recordings on from the one row
    // current belongs to, or -1 past either end. The new recording opens
    // with the channel file in the same place among its siblings (ascending
    // by path), so the rear view stays the main view when it was.
    int step(int current, int step) const;
    // The row that continues the drive after row current, which played for
    // durationMs: the first recording later in time than current's whose
    // start lies within toleranceMs of current's start plus durationMs; -1
    // when there is none (the drive ended, or a gap).
    int continuation(int current, qint64 durationMs, qint64 toleranceMs = 10000) const;
    // Every row of the recording of row current, ascending by path.
    QVector<int> members(int current) const;
    // The drive row current belongs to, one row per recording (in the same
    // channel place as current), in time order: the recordings before it
    // that continue into it, and those continuation() finds after it.
    // durationOf gives how long a row's recording plays.
    QVector<int> drive(int current, const std::function<qint64(int row)> &durationOf,
                       qint64 toleranceMs = 10000) const;

private:
    struct Recording
    {
        QVector<int> rows; // ascending by path
        qint64 startMs = 0; // earliest start of its files
        bool timed = false; // at least one file has a known start
    };
    int pick(int recording, int current) const;
    // The timed recording that starts last before recording's start; -1.
    int previousInTime(int recording) const;

    QList<DbModel *> m_rows;
    QVector<Recording> m_recordings; // in list order
    QVector<int> m_recordingOfRow;
};
