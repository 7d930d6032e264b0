#pragma once

#include <QJsonObject>

class QObject;

// Every property of the object's meta-object, inherited ones first, as one JSON
// object; string lists become arrays of strings.
QJsonObject propertiesToJson(QObject *object);
