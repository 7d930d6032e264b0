/*
 * Converts a playlist row to the "LoadFiles" columns and back. It packs the 3D flag, frame size
 * and recording time into one JSON text, whose keys toRow writes and setFromJsonMessage reads.
 */
#include "DbModel.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

DbModel::~DbModel()
{
    // Logged for every destruction, copies and moved-from objects included.
    qDebug().noquote() << "DbModel close";
}

QMap<QString, QString> DbModel::toRow() const
{
    QJsonObject message {
        {QStringLiteral("is3DVideo"), is3DVideo},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
    };
    // The recording keys are written only for a valid time, so such rows look like rows that never
    // had one.
    if (recording.isValid()) {
        message.insert(QStringLiteral("recordedAt"), recording.startText());
        message.insert(QStringLiteral("recordedFrom"), recording.sourceText());
    }
    return {
        {QStringLiteral("fileName"), fileName},
        {QStringLiteral("time"), time},
        {QStringLiteral("path"), path},
        {QStringLiteral("size"), size},
        {QStringLiteral("jsonMessage"),
         QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Indented))},
    };
}

void DbModel::setFromJsonMessage(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Returns before touching any member, so malformed text leaves the row as it was.
    if (!document.isObject())
        return;
    const QJsonObject message = document.object();
    is3DVideo = message.value(QLatin1String("is3DVideo")).toBool();
    width = message.value(QLatin1String("width")).toString();
    height = message.value(QLatin1String("height")).toString();
    // Absent keys reach fromStored as empty strings.
    recording = RecordingTime::fromStored(message.value(QLatin1String("recordedAt")).toString(),
                                          message.value(QLatin1String("recordedFrom")).toString());
}
