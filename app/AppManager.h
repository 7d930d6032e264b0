#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTranslator;
class QWidget;

// Owns the user's choices (language, map type, speed unit, play mode), the
// interface fonts and the installed translation. One process-wide instance is
// reached through instance(); tests construct their own over a temporary
// settings store.
class AppManager : public QObject
{
    Q_OBJECT
public:
    static AppManager *instance();

    explicit AppManager(const QLocale &locale = QLocale::system(), QObject *parent = nullptr);
    ~AppManager() override;

    void loadLanguage(int number);
    int languageNumber() const;
    QString fontFamily() const;

    int mapType() const { return m_mapType; }
    void setMapType(int type);
    int speedUnitType() const { return m_speedUnitType; }
    void setSpeedUnitType(int type);
    int playModelType() const { return m_playModelType; }
    void setPlayModelType(int type);

    // Whether the next clip of a drive follows by itself ("continuousPlayback",
    // on unless stored as "0").
    bool continuousPlayback() const;
    void setContinuousPlayback(bool on);

    // The G-force above which a G-sensor sample marks an event
    // ("eventThresholdG", 1.0 to 4.0 g, default 1.5).
    double eventThreshold() const;
    void setEventThreshold(double g);

    // Channel 0's volume (0 to 100, "volume", default 100) and whether it is
    // muted ("muted"), kept across starts.
    int volume() const;
    void setVolume(int volume);
    bool muted() const;
    void setMuted(bool muted);

    QString version() const { return m_version; }
    void setMainView(QWidget *view);
    QWidget *mainView() const;

signals:
    void changeSpeedUnitType(int type);
    void changePlayModelType(int type);
    void eventThresholdChanged(double g);

private:
    enum class Translation { NotLoaded, NotInstalled, Installed };

    Translation installTranslation(const QString &path);
    void registerFonts();
    void installLocaleDefault(const QLocale &locale);
    void applyStoredOverrides();
    static void applyLayoutDirection(int number);

    int m_speedUnitType = 0;
    int m_mapType = 0;
    int m_languageNumber = 2;
    int m_playModelType = 0;
    QPointer<QWidget> m_mainView;
    // The installed translation; owned, removed when the manager goes.
    std::unique_ptr<QTranslator> m_translator;
    QString m_version = QStringLiteral("1.1.2");
};
