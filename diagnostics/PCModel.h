/*
 * Holds a description of the machine as string properties plus one list of strings, all readable
 * and writable through Qt's property system, so that propertiesToJson can serialize the object
 * without naming its fields. Every setter except setVideoCard just stores the value; setVideoCard
 * compares first and emits videoCardChanged only on a real change.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The machine's description that the system information thread writes to the
// log. The properties are read by propertiesToJson in declaration order.
class PCModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString osName READ osName WRITE setOsName)
    Q_PROPERTY(QString osVersion READ osVersion WRITE setOsVersion)
    Q_PROPERTY(QString osType READ osType WRITE setOsType)
    Q_PROPERTY(QString cpuModel READ cpuModel WRITE setCpuModel)
    Q_PROPERTY(QString totalMemory READ totalMemory WRITE setTotalMemory)
    Q_PROPERTY(QString hostName READ hostName WRITE setHostName)
    Q_PROPERTY(QList<QString> listArray READ listArray WRITE setListArray)
    Q_PROPERTY(QString videoCard READ videoCard WRITE setVideoCard NOTIFY videoCardChanged)

public:
    explicit PCModel(QObject *parent = nullptr);

    QString osName() const { return m_osName; }
    void setOsName(const QString &value) { m_osName = value; }
    QString osVersion() const { return m_osVersion; }
    void setOsVersion(const QString &value) { m_osVersion = value; }
    QString osType() const { return m_osType; }
    void setOsType(const QString &value) { m_osType = value; }
    QString cpuModel() const { return m_cpuModel; }
    void setCpuModel(const QString &value) { m_cpuModel = value; }
    QString totalMemory() const { return m_totalMemory; }
    void setTotalMemory(const QString &value) { m_totalMemory = value; }
    QString hostName() const { return m_hostName; }
    void setHostName(const QString &value) { m_hostName = value; }
    // Returns the list by value; QList is implicitly shared, so the copy is cheap until someone
    // modifies it.
    QList<QString> listArray() const { return m_listArray; }
    void setListArray(const QList<QString> &value) { m_listArray = value; }
    QString videoCard() const { return m_videoCard; }
    // Defined out of line because it compares and notifies; the other setters store
    // unconditionally and emit nothing.
    void setVideoCard(const QString &value);

signals:
    // Emitted only by setVideoCard, and only when the new value differs from the stored one;
    // writes through the property system use that same setter.
    void videoCardChanged();

private:
    QString m_osName;
    QString m_osVersion;
    QString m_osType;
    QString m_cpuModel;
    QString m_totalMemory;
    QString m_hostName;
    // Declared as QList<QString>, the type propertiesToJson registers and turns into a JSON array
    // of strings.
    QList<QString> m_listArray;
    QString m_videoCard;
};
