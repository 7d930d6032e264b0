/*
 * Loads the bundled fonts, picks the interface language with its map-type and speed-unit defaults,
 * and keeps these and the player options in step with the settings store. Construction registers
 * the fonts first. If no language number is stored, it derives the language and defaults from the
 * locale; otherwise it loads the stored number and derives map type and speed unit from it. Map
 * type, speed unit and play mode stored by the user then replace those defaults.
 * installTranslation keeps one translator installed, and a successful install also sets the
 * application's layout direction. Setters skip unchanged values and write the new one back;
 * volume, mute, continuous playback and event threshold live only in the settings and are read
 * again on every call.
 */
#include "AppManager.h"

#include "GSensorEvents.h"
#include "LanguageTable.h"
#include "SettingsValue.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Families of the bundled font files; the interface asks for the design's
// family names, which resolve to these through font substitution.
QStringList addFonts(const QStringList &files)
{
    // Fonts that fail to register (id below zero) are skipped, so a missing resource only shortens
    // the list. Duplicates are removed because two files may register the same family.
    QStringList families;
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
    return families;
}

} // namespace

AppManager *AppManager::instance()
{
    // Created with the system locale on the first call. The heap object is not deleted here, so it
    // lives until the process exits.
    static AppManager *manager = new AppManager();
    return manager;
}

AppManager::AppManager(const QLocale &locale, QObject *parent)
    : QObject(parent)
{
    qDebug() << "AppManager初始化 ";
    registerFonts();
    // A missing or non-numeric value makes toInt() return 0, so "< 1" covers both. For example, a
    // stored "3" loads English with map type 0 and speed unit 1.
    const int stored = settingsValue(QStringLiteral("ZemkoLanguage")).toInt();
    if (stored < 1) {
        installLocaleDefault(locale);
    } else {
        // loadLanguage records the number even when the file fails to load, but rewrites the
        // setting only after a successful install.
        loadLanguage(stored);
        // These pairs match defaultMapType and defaultSpeedUnit of LanguageTable entries 1, 2, 3
        // and 10; every other stored number gets 0 and 0.
        if (stored == 1 || stored == 2) {
            m_mapType = 1;
            m_speedUnitType = 0;
        } else if (stored == 3 || stored == 10) {
            m_speedUnitType = 1;
            m_mapType = 0;
        } else {
            m_mapType = 0;
            m_speedUnitType = 0;
        }
    }
    // Runs last, so a map type, speed unit or play mode the user picked replaces the
    // language-derived defaults.
    applyStoredOverrides();
}

AppManager::~AppManager()
{
    // The translator is removed from the application before the unique_ptr frees it, so the
    // application is never left holding a freed translator.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void AppManager::registerFonts()
{
    // Each design family gets an ordered fallback list. The family for numbers 1, 2 and 7 tries
    // the Chinese font first; the family for all other numbers tries the Latin font first. Thai
    // comes last in both lists.
    const QStringList chinese = addFonts({QStringLiteral(":/Resources/ChinaFont.ttf")});
    const QStringList latin = addFonts({QStringLiteral(":/Resources/EnglishFont.ttf")});
    // Thai is in neither file; it is bundled beside them as a fallback.
    const QStringList thai = addFonts({QStringLiteral(":/Resources/ThaiFont.ttf")});
    QFont::insertSubstitutions(LanguageTable::fontFamily(1), chinese + latin + thai);
    QFont::insertSubstitutions(LanguageTable::fontFamily(3), latin + chinese + thai);
}

void AppManager::installLocaleDefault(const QLocale &locale)
{
    // countryToString yields the English country name, which forLocale compares against names such
    // as "Taiwan".
    const QString country = QLocale::countryToString(locale.country());
    const LanguageEntry &entry = LanguageTable::forLocale(locale.language(), country);
    // The locale default is not written to "ZemkoLanguage", so languageNumber() keeps following
    // the locale until a language is explicitly loaded.
    m_languageNumber = entry.number;
    m_mapType = entry.defaultMapType;
    m_speedUnitType = entry.defaultSpeedUnit;

    const QString prefix = QStringLiteral("国家:") + country + QStringLiteral(" 语言：")
        + locale.name() + QLatin1Char(' ');
    // The layout direction changes only when a translation was installed; on either failure the
    // previous direction stays.
    switch (installTranslation(LanguageTable::translationPath(entry.number))) {
    case Translation::NotLoaded:
        qDebug().noquote() << prefix
                + QStringLiteral("国际化翻译加载失败，可能languagePath路径错误");
        break;
    case Translation::Installed:
        applyLayoutDirection(entry.number);
        qDebug().noquote() << prefix + QStringLiteral("国际化翻译安装成功");
        break;
    case Translation::NotInstalled:
        qDebug().noquote() << prefix + QStringLiteral("国际化翻译安装失败");
        break;
    }
}

// One translator at a time: the one it replaces is removed and freed.
AppManager::Translation AppManager::installTranslation(const QString &path)
{
    // The new translator is loaded and installed before the old one is removed. A failed load or
    // install therefore keeps the current translation, and the rejected translator is freed on
    // return.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        return Translation::NotLoaded;
    if (!QCoreApplication::installTranslator(translator.get()))
        return Translation::NotInstalled;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    return Translation::Installed;
}

void AppManager::applyStoredOverrides()
{
    // An empty value means the user never chose one, so the language default stands. The key must
    // match the one setMapType writes.
    const QString map = settingsValue(QStringLiteral("userSelectMapTyp"));
    if (!map.isEmpty())
        m_mapType = map.toInt();
    const QString speed = settingsValue(QStringLiteral("userSelectSpeedType"));
    if (!speed.isEmpty())
        m_speedUnitType = speed.toInt();
    const QString mode = settingsValue(QStringLiteral("userSelectPlayModelType"));
    if (!mode.isEmpty())
        m_playModelType = mode.toInt();
}

void AppManager::loadLanguage(int number)
{
    const QString path = LanguageTable::translationPath(number);
    // The number is set before loading, so fontFamily() follows the request even if the file then
    // fails.
    m_languageNumber = number;
    qDebug().noquote() << "languagePathlanguagePathlanguagePath::::" << path;
    const Translation result = installTranslation(path);
    if (result == Translation::NotLoaded) {
        qDebug() << "语言加载失败::::::" << number;
        return;
    }
    if (result == Translation::Installed) {
        applyLayoutDirection(number);
        // The number is stored only on Installed. After NotInstalled it lives in memory only, and
        // languageNumber() still returns the older stored value.
        settingsValue(QStringLiteral("ZemkoLanguage"), QString::number(number), true);
        qDebug() << "正在存储的语言类型::::::" << number;
    }
}

// Every open window and dialog mirrors at once; widgets that show time or
// space (video, the time slider, the map) keep left to right themselves.
void AppManager::applyLayoutDirection(int number)
{
    // setLayoutDirection needs a QGuiApplication; the cast skips it when the process runs with
    // only a QCoreApplication or with none.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(LanguageTable::isRightToLeft(number) ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
}

int AppManager::languageNumber() const
{
    // The stored number wins over the member. For example, with nothing stored and a German
    // locale, the result is 5.
    const int stored = settingsValue(QStringLiteral("ZemkoLanguage")).toInt();
    return stored > 0 ? stored : m_languageNumber;
}

QString AppManager::fontFamily() const
{
    // Uses the member rather than the setting, so it reflects the last language requested in this
    // process.
    return LanguageTable::fontFamily(m_languageNumber);
}

void AppManager::setMapType(int type)
{
    // Equal values neither rewrite the setting nor signal. Unlike the speed-unit and play-mode
    // setters, this one emits nothing.
    if (type == m_mapType)
        return;
    m_mapType = type;
    settingsValue(QStringLiteral("userSelectMapTyp"), type, true);
}

void AppManager::setSpeedUnitType(int type)
{
    if (type == m_speedUnitType)
        return;
    m_speedUnitType = type;
    settingsValue(QStringLiteral("userSelectSpeedType"), type, true);
    emit changeSpeedUnitType(type);
}

void AppManager::setPlayModelType(int type)
{
    if (type == m_playModelType)
        return;
    m_playModelType = type;
    settingsValue(QStringLiteral("userSelectPlayModelType"), type, true);
    emit changePlayModelType(type);
}

bool AppManager::continuousPlayback() const
{
    // Anything other than "0", including an unset value, counts as on.
    return settingsValue(QStringLiteral("continuousPlayback")) != QLatin1String("0");
}

void AppManager::setContinuousPlayback(bool on)
{
    settingsValue(QStringLiteral("continuousPlayback"),
                  on ? QStringLiteral("1") : QStringLiteral("0"), true);
}

double AppManager::eventThreshold() const
{
    return GSensorEvents::thresholdFromSetting(settingsValue(QStringLiteral("eventThresholdG")));
}

void AppManager::setEventThreshold(double g)
{
    // Tenths of a g, as the setting offers them.
    const double value
        = std::round(std::clamp(g, GSensorEvents::minThreshold, GSensorEvents::maxThreshold) * 10)
        / 10;
    if (value == eventThreshold())
        return;
    settingsValue(QStringLiteral("eventThresholdG"), QString::number(value), true);
    emit eventThresholdChanged(value);
}

int AppManager::volume() const
{
    bool ok = false;
    const int stored = settingsValue(QStringLiteral("volume")).toInt(&ok);
    // An unset or non-numeric value gives 100; a stored 150 reads as 100 and -5 as 0.
    return ok ? std::clamp(stored, 0, 100) : 100;
}

void AppManager::setVolume(int volume)
{
    // Clamped before storing, so the stored value is already within 0 to 100.
    settingsValue(QStringLiteral("volume"), QString::number(std::clamp(volume, 0, 100)), true);
}

bool AppManager::muted() const
{
    // Only an exact "1" means muted; unset or any other value is unmuted.
    return settingsValue(QStringLiteral("muted")) == QLatin1String("1");
}

void AppManager::setMuted(bool muted)
{
    settingsValue(QStringLiteral("muted"), muted ? QStringLiteral("1") : QStringLiteral("0"), true);
}

void AppManager::setMainView(QWidget *view)
{
    // m_mainView is a QPointer, so mainView() returns null once the widget has been destroyed.
    m_mainView = view;
}

QWidget *AppManager::mainView() const
{
    return m_mainView;
}
