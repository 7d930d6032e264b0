/*
 * Stateless arithmetic for the transport controls, with no widget access.
 */
#include "PlaybackRules.h"

qint64 PlaybackRules::shownPosition(qint64 position, qint64 duration)
{
    // Example: position 9800 of 10000 gives 9800 + 300 = 10100, which is not below 10000, so 10000
    // is shown.
    return position + 300 < duration ? position : duration;
}

QString PlaybackRules::timeText(qint64 ms)
{
    const qint64 minutes = ms / 60000;
    // Example: 3725000 ms gives 62 minutes and 3725 - 3720 = 5 seconds, which is "62:05".
    const qint64 seconds = ms / 1000 - minutes * 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

int PlaybackRules::seekTarget(int position, int maximum)
{
    // Example: 9500 of 10000 is pulled back to 9000.
    return position + 1000 < maximum ? position : maximum - 1000;
}

int PlaybackRules::nextLayoutIndex(int index, int channelCount)
{
    const int next = index + 1;
    // The counter runs 0 to channelCount inclusive. With 4 channels, 4 wraps to 0.
    return next > channelCount ? 0 : next;
}

int PlaybackRules::speedHudValue(double rate)
{
    return rate == 0.5 ? -1 : static_cast<int>(rate);
}

double PlaybackRules::speedForChoice(int choice)
{
    switch (choice) {
    case 0:
        return 2.0;
    case 1:
        return 1.0;
    case 2:
        return 0.5;
    default:
        return 0;
    }
}

QString PlaybackRules::speedCaption(int choice)
{
    switch (choice) {
    case 0:
        return QStringLiteral("2X");
    case 1:
        return QStringLiteral("1X");
    case 2:
        return QStringLiteral("0.5X");
    default:
        return QString();
    }
}

int PlaybackRules::frameIntervalMs(const QString &frameRate)
{
    bool ok = false;
    const double fps = frameRate.toDouble(&ok);
    // The negated range test also rejects NaN.
    if (!ok || !(fps >= 1 && fps <= 240))
        return 40;
    // Example: "29.97" gives 1000 / 29.97 = 33.4, which rounds to 33.
    return qMax(1, qRound(1000.0 / fps));
}
