/*
 * Builds the data and thumbnail folders, falling back to a folder under the temporary location
 * when one cannot be created. Also formats file sizes and dates, and compares channel file names.
 * Channel markers are collapsed with normalizeChannelName, and channelRole maps a name to a camera
 * by the last letter of its base name.
 */
#include "FileUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString applicationFolderName()
{
    // Spaces are removed so the folder name has none, e.g. "Dash Player" becomes "DashPlayer".
    QString name = QCoreApplication::applicationName();
    name.remove(QLatin1Char(' '));
    return name;
}

// The folder under the temporary location that stands in for a data folder
// that cannot be made; it is returned even when it cannot be made either, so
// the log and the store fail with a message about an absolute path.
QString temporaryFallback(const QString &subfolder)
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QLatin1Char('/')
        + applicationFolderName();
    if (!subfolder.isEmpty())
        path += QLatin1Char('/') + subfolder;
    QDir().mkpath(path);
    return path;
}

QString ensureDirectory(const QString &path, const QString &fallbackSubfolder)
{
    // An existing folder is returned as is. Only when mkpath also fails is the temporary fallback
    // used.
    if (QDir(path).exists() || QDir().mkpath(path))
        return path;
    const QString fallback = temporaryFallback(fallbackSubfolder);
    qDebug().noquote() << "目录创建失败，改用：" << path << fallback;
    return fallback;
}

} // namespace

QString dataDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensureDirectory(base + QLatin1Char('/') + applicationFolderName(), QString());
}

QString thumbnailDirectory()
{
    return ensureDirectory(dataDirectory() + QStringLiteral("/Thumbnail"),
                           QStringLiteral("Thumbnail"));
}

QString fileSizeText(const QString &path, int unit)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        qDebug().noquote() << "查询文件大小失败：" << path;
        // A missing path or a folder gives "0" rather than an error text.
        return QStringLiteral("0");
    }
    const qint64 size = info.size();
    switch (unit) {
    case 0:
        return QString::number(size);
    case 1:
        return QString::number(double(size) / 1024.0, 'g', 6);
    case 2:
        // For example, 1572864 bytes gives "1.5".
        return QString::number(double(size) / 1048576.0, 'f', 1);
    default:
        // A unit outside 0 to 2 gives this text instead of a number.
        return QStringLiteral("Invalid type");
    }
}

bool pathExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString reformatDateTime(const QString &text, const QString &inputFormat,
                         const QString &outputFormat)
{
    const QDateTime dateTime = QDateTime::fromString(text, inputFormat);
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(outputFormat);
}

// Only the last path components are compared, after lowercasing. An empty input, or names of
// different length, give false.
bool namesMatch(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString left = QFileInfo(a).fileName().toLower();
    const QString right = QFileInfo(b).fileName().toLower();
    if (left.isEmpty() || left.size() != right.size())
        return false;
    int same = 0;
    for (int i = 0; i < left.size(); ++i) {
        if (left.at(i) == right.at(i))
            ++same;
    }
    const double percent = double(same) / left.size() * 100.0;
    qDebug().noquote() << "原是匹配文件名:" << a << "目标匹配文件：" << b
                       << "匹配相似结果:::" << percent;
    // Only a 100 percent match passes, so this amounts to equality of the lowercased names.
    return percent >= 100.0;
}

QString normalizeChannelName(const QString &name)
{
    QString result = name;
    // Every occurrence is replaced, not only a trailing marker, e.g. "AB_PF.MP4" becomes
    // "ABF.MP4".
    result.replace(QStringLiteral("PR"), QStringLiteral("R"));
    result.replace(QStringLiteral("PI"), QStringLiteral("I"));
    result.replace(QStringLiteral("PF"), QStringLiteral("F"));
    result.remove(QLatin1Char('_'));
    return result;
}

int channelRole(const QString &name)
{
    // "AB_PR.MP4" normalizes to "ABR.MP4", whose base name ends in R, giving 1. An empty base name
    // gives 3.
    const QString base = QFileInfo(normalizeChannelName(name)).completeBaseName();
    if (base.isEmpty())
        return 3;
    switch (base.back().toUpper().unicode()) {
    case 'F':
        return 0;
    case 'R':
        return 1;
    case 'I':
        return 2;
    default:
        return 3;
    }
}
