/*
 * Walks an object's meta-object properties by index and stores each value under its property name
 * in one JSON object, turning string lists into arrays.
 */
#include "PropertiesToJson.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QObject>
#include <QStringList>

QJsonObject propertiesToJson(QObject *object)
{
    // Registered only on the first call; the returned id is what the first branch compares each
    // value's type against.
    static const int stringListType = qRegisterMetaType<QList<QString>>("QList<QString>");
    QJsonObject json;
    // A null object gives an empty JSON object.
    if (!object)
        return json;
    const QMetaObject *meta = object->metaObject();
    // Starting at 0 includes QObject's own properties, such as objectName.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        if (value.userType() == stringListType)
            json.insert(QString::fromLatin1(property.name()),
                        QJsonArray::fromStringList(value.value<QList<QString>>()));
        else if (value.userType() == QMetaType::QStringList)
            json.insert(QString::fromLatin1(property.name()),
                        QJsonArray::fromStringList(value.toStringList()));
        else
            json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(value));
    }
    return json;
}
