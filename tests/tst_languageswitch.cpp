#include "AboutView.h"
#include "AppManager.h"
#include "GaugeMath.h"
#include "GpsFixtures.h"
#include "HudView.h"
#include "LanguageTable.h"
#include "LogoWidget.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"
#include "ToolHud.h"
#include "ZemkoView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTranslator>
#include <QWebEngineView>

namespace {

class TestWindow : public ZemkoView
{
protected:
    QStringList chooseMediaFiles(const QString &) override { return {}; }
};

template<typename T = QWidget> T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

HudView *openHud(QWidget &window)
{
    const auto huds = window.findChildren<HudView *>();
    for (HudView *hud : huds) {
        if (hud->isVisible())
            return hud;
    }
    return nullptr;
}

void closeDialogs(QWidget &window)
{
    const auto dialogs = window.findChildren<QDialog *>();
    for (QDialog *dialog : dialogs)
        dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Chooses a language as the user does, on the settings page.
void chooseLanguage(ZemkoView &window, int number)
{
    window.on_SetAction_clicked();
    HudView *settings = openHud(window);
    QVERIFY(settings);
    child<QComboBox>(settings, "comboBox")->setCurrentIndex(number - 1);
    QCOMPARE(AppManager::instance()->languageNumber(), number);
    // The language change reaches the widgets as posted events.
    QCoreApplication::sendPostedEvents();
    closeDialogs(window);
}

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Every shown control below iface without a name a screen reader could read.
void collectUnnamed(QAccessibleInterface *iface, const QString &path, QStringList *unnamed,
                    int *controls)
{
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    // Items of a list have no object of their own.
    const QString here = path + QLatin1Char('/')
        + (iface->object() ? iface->object()->objectName() : QStringLiteral("item"));
    // Disabled controls too: the transport buttons wait for a recording.
    if (isControl(iface->role())) {
        ++*controls;
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed->append(here);
    }
    // A combo box's children are its closed list.
    if (iface->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), here, unnamed, controls);
}

QStringList unnamedControls(QWidget *widget, int *controls)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(widget), QString(), &unnamed, controls);
    return unnamed;
}

// WCAG contrast ratio of two colours.
double contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast between the commonest colour of an area (its background)
// and the colour farthest from it (its text).
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        best = qMax(best, contrast(background, it.key()));
    return best;
}

// Makes every settings label long, as a wordy language would.
class LongLabels : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "HudView") == 0 && qstrcmp(source, "播放模式") == 0)
            return QStringLiteral("A playback mode written out at great length");
        return QString();
    }
};

} // namespace

// The window and its dialogs follow a language chosen in the settings at
// once, mirror for languages read right to left, and can be read by a
// screen reader.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void appliesAtOnce();
    void rightToLeft_data();
    void rightToLeft();
    void everyControlNamed_data();
    void everyControlNamed();
    void languageListReadable();
    void settingsStayCentred();

private:
    std::unique_ptr<TestWindow> window;
};

void TestLanguageSwitch::initTestCase()
{
    settingsValue(QStringLiteral("ZemkoLanguage"), 3, true);
    QCOMPARE(AppManager::instance()->languageNumber(), 3);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLanguageSwitch::init()
{
    window = std::make_unique<TestWindow>();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestLanguageSwitch::cleanup()
{
    if (window) {
        chooseLanguage(*window, 3);
        closeDialogs(*window);
        window->close();
    }
    window.reset();
}

// Window, open settings page and gauge change with the choice; the choice
// is stored for the next start.
void TestLanguageSwitch::appliesAtOnce()
{
    auto *setAction = child<QAbstractButton>(window.get(), "SetAction");
    auto *gauge = child(window.get(), "speedView");
    QCOMPARE(setAction->text(), QStringLiteral("Settings"));
    const QImage englishGauge = gauge->grab().toImage();

    window->on_SetAction_clicked();
    HudView *settings = openHud(*window);
    QVERIFY(settings);
    child<QComboBox>(settings, "comboBox")->setCurrentIndex(0);
    QTRY_COMPARE(setAction->text(), QStringLiteral("设置"));
    QCOMPARE(child<QAbstractButton>(window.get(), "sortButton")->accessibleName(),
             QStringLiteral("列表排序"));
    QCOMPARE(child<QLabel>(settings, "languageLable")->text(), QStringLiteral("语言国际化"));
    QCOMPARE(child<QComboBox>(settings, "comboBox")->currentIndex(), 0);
    QCOMPARE(GaugeMath::speedCaption(0), QStringLiteral("公里/时"));
    QVERIFY(gauge->grab().toImage() != englishGauge);
    QCOMPARE(settingsValue(QStringLiteral("ZemkoLanguage")), QStringLiteral("1"));

    child<QComboBox>(settings, "comboBox")->setCurrentIndex(2);
    QTRY_COMPARE(child<QLabel>(settings, "languageLable")->text(), QStringLiteral("Language"));
    QCOMPARE(setAction->text(), QStringLiteral("Settings"));
    QCOMPARE(gauge->grab().toImage(), englishGauge);
    QCOMPARE(settingsValue(QStringLiteral("ZemkoLanguage")), QStringLiteral("3"));
}

void TestLanguageSwitch::rightToLeft_data()
{
    QTest::addColumn<int>("number");
    QTest::addRow("Arabic") << 4;
    QTest::addRow("Hebrew") << 8;
}

// Arabic and Hebrew mirror the window and its dialogs; the video, the time
// slider and the map do not. Another language mirrors back.
void TestLanguageSwitch::rightToLeft()
{
    QFETCH(int, number);
    auto *settingsButton = child(window.get(), "SetAction");
    auto *helpButton = child(window.get(), "HelpAction");
    auto xOf = [this](QWidget *w) {
        return w->mapTo(window.get(), QPoint(0, 0)).x();
    };
    QVERIFY(xOf(settingsButton) < xOf(helpButton));

    chooseLanguage(*window, number);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(xOf(settingsButton) > xOf(helpButton));
    for (const char *name : {"RenderView", "PlayTool", "slider"})
        QVERIFY2(child(window.get(), name)->layoutDirection() == Qt::LeftToRight, name);
    QCOMPARE(window->findChild<QWebEngineView *>()->layoutDirection(), Qt::LeftToRight);
    // The idle logo stays over the video area, which is now on the right.
    auto *video = child(window.get(), "RenderView");
    auto *logo = window->findChild<LogoWidget *>();
    QTRY_VERIFY(qAbs(logo->geometry().center().x()
                     - video->geometry().translated(video->mapTo(window.get(), QPoint(0, 0))
                                                   - video->pos())
                           .center()
                           .x())
                <= 2);
    window->on_SetAction_clicked();
    HudView *settings = openHud(*window);
    QVERIFY(settings);
    QCOMPARE(settings->layoutDirection(), Qt::RightToLeft);
    closeDialogs(*window);

    chooseLanguage(*window, 5);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
    QTRY_VERIFY(xOf(settingsButton) < xOf(helpButton));
}

void TestLanguageSwitch::everyControlNamed_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= LanguageTable::count; ++number)
        QTest::addRow("%s", LanguageTable::entry(number).comboKey) << number;
}

// The window, every page of the small dialog, the help menu and the
// transport pop-ups: no shown control lacks a name.
void TestLanguageSwitch::everyControlNamed()
{
    QFETCH(int, number);
    chooseLanguage(*window, number);
    // One row, so the playlist's rows are read too.
    const QString clip = QDir(zemko::testRoot()).filePath(QStringLiteral("20231201120000_F.mp4"));
    if (!QFile::exists(clip)) {
        QString error;
        QVERIFY2(gpsfixtures::makeClip(clip, {}, &error), qPrintable(error));
    }
    window->addFiles({clip});
    closeDialogs(*window);

    int controls = 0;
    QStringList unnamed = unnamedControls(window.get(), &controls);
    QVERIFY2(controls >= 20, qPrintable(QString::number(controls)));

    auto checkDialog = [&](const std::function<void()> &open) {
        open();
        QCoreApplication::processEvents();
        const auto dialogs = window->findChildren<QDialog *>();
        for (QDialog *dialog : dialogs) {
            if (dialog->isVisible())
                unnamed += unnamedControls(dialog, &controls);
        }
        closeDialogs(*window);
    };
    checkDialog([this] { window->on_SetAction_clicked(); });
    checkDialog([this] { window->on_sortButton_clicked(); });
    checkDialog([this] { window->on_deleteAllFiles_clicked(); });
    checkDialog([this] { window->on_soundButton_clicked(); });
    checkDialog([this] { window->on_playSpeedButton_clicked(); });

    auto *help = new AboutView(nullptr, child(window.get(), "HelpAction"));
    help->show();
    unnamed += unnamedControls(help, &controls);
    help->close();

    const QModelIndex row
        = child<QAbstractItemView>(window.get(), "listRowView")->model()->index(0, 0);
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), QStringLiteral("20231201120000_F.mp4"));
    QVERIFY(!row.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// The chosen language in the combo box, closed and in its open list, has
// text that stands out from its background.
void TestLanguageSwitch::languageListReadable()
{
    window->on_SetAction_clicked();
    HudView *settings = openHud(*window);
    QVERIFY(settings);
    auto *combo = child<QComboBox>(settings, "comboBox");
    const QImage closed = combo->grab().toImage();
    QVERIFY2(textContrast(closed, closed.rect()) >= 4.5,
             qPrintable(QString::number(textContrast(closed, closed.rect()))));

    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(combo->currentIndex(), 0));
    const QImage open = list->viewport()->grab().toImage();
    const double shown = textContrast(open, item.intersected(open.rect()));
    combo->hidePopup();
    QVERIFY2(shown >= 4.5, qPrintable(QString::number(shown)));
}

// A language change that widens the settings page leaves it centred.
void TestLanguageSwitch::settingsStayCentred()
{
    window->on_SetAction_clicked();
    HudView *settings = openHud(*window);
    QVERIFY(settings);
    const int before = settings->width();
    LongLabels longer;
    QCoreApplication::installTranslator(&longer);
    QCoreApplication::sendPostedEvents();
    const QRect shown = settings->geometry();
    const QRect backdrop = settings->parentWidget()->rect();
    QCoreApplication::removeTranslator(&longer);
    QCoreApplication::sendPostedEvents();

    QVERIFY(shown.width() > before);
    QVERIFY(qAbs(shown.center().x() - backdrop.center().x()) <= 1);
    QVERIFY(qAbs(shown.center().y() - backdrop.center().y()) <= 1);
}

ZEMKO_TEST_WEBENGINE_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
