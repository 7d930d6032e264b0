/*
 * Turns each place a recording's start can be read from into one UTC instant, tagged with its
 * source. File names are searched with two regular expressions, four-digit years first, and each
 * candidate must be a real local date and time before it becomes UTC. Creation tags and GPS fixes
 * are already UTC and are only checked for range. fromStored reads back what startText and
 * sourceText write, and fromNameOrModified falls back from the name to the file's modification
 * time.
 */
#include "RecordingTime.h"

#include "GPSModel.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Cameras with an unset clock write 0 (1904 or 1970); nothing recorded
// before this year is taken for a real time.
constexpr int kEarliestYear = 1990;

const QString &sourceName(RecordingTime::Source source)
{
    // Indexed by Source, so this order must follow the enum; Unknown is never tried by fromStored.
    static const QString names[] = {QString(), QStringLiteral("name"), QStringLiteral("container"),
                                    QStringLiteral("gps"), QStringLiteral("modified")};
    return names[source];
}

QDateTime localStamp(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The year is checked before the conversion, so a clock reset to 0 is refused; an impossible
    // stamp such as 2024-02-30 fails isValid and is refused too.
    if (year < kEarliestYear || !date.isValid() || !time.isValid())
        return QDateTime();
    // The camera's clock is read as the local zone's time, and the result is UTC so that it
    // compares directly with times from the other sources.
    return QDateTime(date, time, Qt::LocalTime).toUTC();
}

int digits(const QRegularExpressionMatch &match, int group)
{
    // Every group matches only ASCII digits, so toInt always reads a number here.
    return match.capturedRef(group).toInt();
}

// The first match that is a real date and time. Matches may overlap ("1234_20240315_171530"),
// so the search goes on one character after a rejected match's start.
QDateTime firstStamp(const QRegularExpression &pattern, const QString &name, int century)
{
    int offset = 0;
    while (offset < name.size()) {
        const QRegularExpressionMatch m = pattern.match(name, offset);
        if (!m.hasMatch())
            break;
        const QDateTime stamp = localStamp(century + digits(m, 1), digits(m, 2), digits(m, 3),
                                           digits(m, 4), digits(m, 5), digits(m, 6));
        if (stamp.isValid())
            return stamp;
        // For "1234_20240315_171530" the first match reads year 1234, month 20, day 24 and so on,
        // which fails the year floor; the retry at offset 1 is refused by the lookbehind until
        // "2024" after the underscore gives 2024-03-15 17:15:30.
        offset = m.capturedStart() + 1;
    }
    return QDateTime();
}

} // namespace

// An invalid start always becomes Unknown, whatever source is passed, so isValid() and source()
// agree.
RecordingTime::RecordingTime(const QDateTime &start, Source source)
    : m_start(start.isValid() ? start.toUTC() : QDateTime())
    , m_source(start.isValid() ? source : Unknown)
{
}

QString RecordingTime::startText() const
{
    return m_start.isValid() ? m_start.toString(Qt::ISODateWithMs) : QString();
}

QString RecordingTime::sourceText() const
{
    return sourceName(m_source);
}

RecordingTime RecordingTime::fromStored(const QString &startText, const QString &sourceText)
{
    // Only the four real sources are tried, so an unknown source name falls through to an invalid
    // RecordingTime.
    for (Source source : {FileName, Container, GpsFix, Modified}) {
        if (sourceText != sourceName(source))
            continue;
        const QDateTime start = QDateTime::fromString(startText, Qt::ISODateWithMs);
        // Text that Qt reads as local or offset time is refused; startText writes UTC, which
        // carries the Z.
        if (start.isValid() && start.timeSpec() == Qt::UTC)
            return RecordingTime(start, source);
    }
    return RecordingTime();
}

QDateTime RecordingTime::fromFileName(const QString &fileName)
{
    // [0-9], not \d: other scripts' digits are no camera's clock. The stamp
    // must not continue a longer number to its left.
    static const QRegularExpression fourDigitYear(QStringLiteral(
        "(?<![0-9])([0-9]{4})[-_.]?([0-9]{2})[-_.]?([0-9]{2})[-_. T]?([0-9]{2})[-_.]?([0-9]{2})"
        "[-_.]?([0-9]{2})"));
    static const QRegularExpression twoDigitYear(QStringLiteral(
        "(?<![0-9])([0-9]{2})([0-9]{2})([0-9]{2})[-_]([0-9]{2})([0-9]{2})([0-9]{2})(?![0-9])"));
    // Only the last path component is searched, so a dated folder name gives no time.
    const QString name = QFileInfo(fileName).fileName();
    QDateTime stamp = firstStamp(fourDigitYear, name, 0);
    // "240315_171530" has no six-part run after a four-digit year, so the two-digit form reads it
    // as 2024-03-15 17:15:30.
    return stamp.isValid() ? stamp : firstStamp(twoDigitYear, name, 2000);
}

QDateTime RecordingTime::fromCreationTag(const QString &tag)
{
    // libavformat writes microseconds ("2024-03-15T17:15:30.000000Z"); Qt
    // reads at most milliseconds.
    static const QRegularExpression form(QStringLiteral(
        "^([0-9]{4}-[0-9]{2}-[0-9]{2})[T ]([0-9]{2}:[0-9]{2}:[0-9]{2})(?:\\.([0-9]{1,9}))?Z?$"));
    const QRegularExpressionMatch m = form.match(tag.trimmed());
    if (!m.hasMatch())
        return QDateTime();
    const QDate date = QDate::fromString(m.captured(1), Qt::ISODate);
    QTime time = QTime::fromString(m.captured(2), Qt::ISODate);
    if (!date.isValid() || !time.isValid() || date.year() < kEarliestYear)
        return QDateTime();
    const QString fraction = m.captured(3);
    // The fraction is padded and cut to milliseconds: ".5" becomes 500 ms and ".123456" becomes
    // 123 ms.
    if (!fraction.isEmpty())
        time = time.addMSecs((fraction + QStringLiteral("00")).left(3).toInt());
    return QDateTime(date, time, Qt::UTC);
}

QDateTime RecordingTime::fromGpsFix(const GPSModel &fix)
{
    // Every field must parse as a number; one missing or non-numeric part makes the whole fix
    // count as absent.
    bool ok[6] = {};
    int year = fix.year.toInt(&ok[0]);
    const int month = fix.month.toInt(&ok[1]);
    const int day = fix.day.toInt(&ok[2]);
    const int hour = fix.hour.toInt(&ok[3]);
    const int minute = fix.minute.toInt(&ok[4]);
    const int second = fix.second.toInt(&ok[5]);
    for (bool read : ok) {
        if (!read)
            return QDateTime();
    }
    // Receivers count years from 2000 or from 1900 in some records.
    if (year < 100)
        year += 2000;
    else if (year < kEarliestYear && year >= 100 && year < 200)
        year += 1900;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (year < kEarliestYear || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

RecordingTime RecordingTime::fromNameOrModified(const QString &path)
{
    const QDateTime named = fromFileName(path);
    if (named.isValid())
        return RecordingTime(named, FileName);
    // The modification time is local; the constructor converts it to UTC, and a file that cannot
    // be read gives an invalid time, recorded as Unknown.
    return RecordingTime(QFileInfo(path).lastModified(), Modified);
}
