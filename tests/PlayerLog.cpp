/*
 * Returns the text after each line's leading "yyyy-MM-dd hh:mm:ss.zzz : " stamp. Lines without a
 * stamp are dropped, and a file that cannot be opened gives an empty list.
 */
#include "PlayerLog.h"

#include <QFile>
#include <QRegularExpression>

QStringList playerLogMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} : "));
    QStringList messages;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto match = stamp.match(line);
        if (match.hasMatch())
            messages << line.mid(match.capturedLength());
    }
    return messages;
}
