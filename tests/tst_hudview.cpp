/*
 * Qt Test suite for HudView, the small dialog whose constructor takes a title, a message, a page
 * number (0 prompt, 1 notice, 2 settings, 4 sort) and an action string. Each test builds a view,
 * finds child widgets by object name, clicks them or sends events, and checks emitted signals, the
 * AppManager singleton and values stored through settingsValue. FakeFileManager and ScriptedHud
 * replace the desktop, the folder dialog and the restart with recorders. The singleton and the
 * stored settings outlive each test, so tests set a known start and put changed values back at the
 * end. initTestCase must run first, so that the language is stored before the manager reads it.
 */
#include "AppManager.h"
#include "FileManager.h"
#include "HudSizing.h"
#include "HudView.h"
#include "LogCapture.h"
#include "RoundedDialog.h"
#include "SettingsValue.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QWheelEvent>

#include <cmath>

namespace {

// Records what would have gone to the desktop; the bus never answers.
class FakeFileManager : public FileManager
{
public:
    // Every file URL HudView asked to show over the bus, in call order.
    QStringList urls;
    QStringList folders;
    // The result showItemOverDBus gives back; with false, filePathAction expects HudView to open
    // the folder as well.
    bool busAnswers = false;

protected:
    // Records the URL and answers as scripted, so no desktop service is contacted.
    bool showItemOverDBus(const QString &fileUrl) override
    {
        urls << fileUrl;
        return busAnswers;
    }
    // Records the folder and reports success without opening anything.
    bool openFolder(const QString &folder) override
    {
        folders << folder;
        return true;
    }
};

// A HudView whose folder dialog and restart are scripted.
class ScriptedHud : public HudView
{
public:
    using HudView::HudView;
    // What chooseFolder returns; savePathAction treats an empty answer as a cancelled dialog that
    // leaves the stored path alone.
    QString folderAnswer;
    // The start folder of each folder request, so a test can check there was exactly one request
    // and where it began.
    QStringList folderStarts;
    // Counts restart requests in place of restarting the test process.
    int restarts = 0;

protected:
    QString chooseFolder(const QString &start) override
    {
        folderStarts << start;
        return folderAnswer;
    }
    void restartApplication() override { ++restarts; }
};

// Looks a widget up by object name; qFatal ends the whole run on a miss, so a renamed widget fails
// at once instead of a null pointer being used later.
template<typename T = QAbstractButton> T *child(QWidget *hud, const char *name)
{
    T *found = hud->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("missing %s", name);
    return found;
}

} // namespace

class TestHudView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openingSettingsKeepsLanguage();
    void wheelDoesNotChangeLanguage();
    void mapChoice_data();
    void mapChoice();
    void playModeAndSpeed();
    void eventThreshold_data();
    void eventThreshold();
    void sortPageChecks_data();
    void sortPageChecks();
    void sortButtonsEmit();
    void deleteAllAction();
    void savePathAction_data();
    void savePathAction();
    void mapActionStoresAndRestarts();
    void filePathAction_data();
    void filePathAction();
    void messagePageSize();
    void sizingRules_data();
    void sizingRules();
    void languageChangeKeepsCallerTexts();
    void pageScreenshots_data();
    void pageScreenshots();
};

void TestHudView::initTestCase()
{
    // English, set before the process-wide manager reads it.
    settingsValue(QStringLiteral("ZemkoLanguage"), 3, true);
    QCOMPARE(AppManager::instance()->languageNumber(), 3);
}

void TestHudView::openingSettingsKeepsLanguage()
{
    LogCapture log;
    // Page 2 is the settings page; title, message and action are unused here.
    HudView hud(QString(), QString(), 2, QString());
    auto *combo = child<QComboBox>(&hud, "comboBox");
    // The combo index is the language number minus one: index 2 is language 3 (English) and index
    // 4 is language 5.
    QCOMPARE(combo->count(), 19);
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->itemText(2), QStringLiteral("English"));
    QCOMPARE(settingsValue(QStringLiteral("ZemkoLanguage")), QStringLiteral("3"));
    // Showing the stored language while building the page must not count as a choice, so nothing
    // is logged yet.
    QCOMPARE(log.count(QStringLiteral("选择语言：")), 0);

    // Once constructed, a choice is a language change.
    combo->setCurrentIndex(4);
    QCOMPARE(log.count(QStringLiteral("选择语言：")), 1);
    QCOMPARE(AppManager::instance()->languageNumber(), 5);
    combo->setCurrentIndex(2);
    QCOMPARE(AppManager::instance()->languageNumber(), 3);
}

void TestHudView::wheelDoesNotChangeLanguage()
{
    HudView hud(QString(), QString(), 2, QString());
    auto *combo = child<QComboBox>(&hud, "comboBox");
    // One notch up and one down; neither may move the selection.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // The combo box ignores the wheel, leaving it unaccepted for the parent.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(combo->currentIndex(), 2);
    }
}

void TestHudView::mapChoice_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("clicked");
    QTest::addRow("Google in use, Google clicked") << 0 << 0;
    QTest::addRow("Baidu in use, Baidu clicked") << 1 << 1;
    QTest::addRow("Google in use, Baidu clicked") << 0 << 1;
    QTest::addRow("Baidu in use, Google clicked") << 1 << 0;
}

// Clicking the map in use does nothing; clicking the other map emits postMapTypeChange with the
// clicked number and closes the view, for example current 0, clicked 1 gives one signal carrying
// 1.
void TestHudView::mapChoice()
{
    QFETCH(int, current);
    QFETCH(int, clicked);
    AppManager::instance()->setMapType(current);
    HudView hud(QString(), QString(), 2, QString());
    // Shown first so that closing can be seen as isVisible turning false.
    hud.show();
    QVERIFY(child(&hud, current == 1 ? "mapTypeOne" : "mapType")->isChecked());
    QSignalSpy changes(&hud, &HudView::postMapTypeChange);
    QSignalSpy closed(&hud, &HudView::hudClosed);
    QTest::mouseClick(child(&hud, clicked == 1 ? "mapTypeOne" : "mapType"), Qt::LeftButton);
    if (clicked == current) {
        QCOMPARE(changes.count(), 0);
        QCOMPARE(closed.count(), 0);
        QVERIFY(hud.isVisible());
    } else {
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toInt(), clicked);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!hud.isVisible());
    }
    // The map only changes through the restart prompt.
    QCOMPARE(AppManager::instance()->mapType(), current);
    // The singleton keeps its map type between rows, so each row ends on Google (0).
    AppManager::instance()->setMapType(0);
}

void TestHudView::playModeAndSpeed()
{
    AppManager *manager = AppManager::instance();
    // Known starting point: first play mode and km/h.
    manager->setPlayModelType(0);
    manager->setSpeedUnitType(0);
    HudView hud(QString(), QString(), 2, QString());
    QVERIFY(child(&hud, "playModelOne")->isChecked());
    QVERIFY(child(&hud, "speedButonnKMH")->isChecked());
    QSignalSpy modes(manager, &AppManager::changePlayModelType);
    QSignalSpy speeds(manager, &AppManager::changeSpeedUnitType);

    // Buttons map to zero-based types: One is 0, Two is 1, Three is 2, and the choice is stored as
    // its number.
    QTest::mouseClick(child(&hud, "playModelThree"), Qt::LeftButton);
    QCOMPARE(manager->playModelType(), 2);
    QCOMPARE(settingsValue(QStringLiteral("userSelectPlayModelType")), QStringLiteral("2"));
    QTest::mouseClick(child(&hud, "playModelTwo"), Qt::LeftButton);
    QCOMPARE(manager->playModelType(), 1);
    QCOMPARE(modes.count(), 2);
    // The mode buttons are exclusive: choosing Two unchecks Three.
    QVERIFY(!child(&hud, "playModelThree")->isChecked());

    QTest::mouseClick(child(&hud, "speedButonnPMH"), Qt::LeftButton);
    QCOMPARE(manager->speedUnitType(), 1);
    QCOMPARE(speeds.count(), 1);
    QVERIFY(!child(&hud, "speedButonnKMH")->isChecked());

    // Continuous playback: on when nothing is stored.
    settingsValue(QStringLiteral("continuousPlayback"), QString(), true);
    QVERIFY(manager->continuousPlayback());
    // A new view reads its checks from the manager, not from the view clicked before.
    HudView fresh(QString(), QString(), 2, QString());
    QVERIFY(child(&fresh, "continuousOn")->isChecked());
    QTest::mouseClick(child(&fresh, "continuousOff"), Qt::LeftButton);
    QVERIFY(!manager->continuousPlayback());
    QCOMPARE(settingsValue(QStringLiteral("continuousPlayback")), QStringLiteral("0"));

    // A third view shows every earlier choice: mode 1, per-hour speed unit and continuous playback
    // off.
    HudView reopened(QString(), QString(), 2, QString());
    QVERIFY(child(&reopened, "playModelTwo")->isChecked());
    QVERIFY(child(&reopened, "speedButonnPMH")->isChecked());
    QVERIFY(child(&reopened, "continuousOff")->isChecked());
    QTest::mouseClick(child(&reopened, "continuousOn"), Qt::LeftButton);
    QVERIFY(manager->continuousPlayback());
    // Put mode and unit back for later tests; continuous playback was already turned back on by
    // the click above.
    manager->setPlayModelType(0);
    manager->setSpeedUnitType(0);
}

void TestHudView::eventThreshold_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("shown");
    // The range is 1 to 4 and 1.5 is the fallback; values outside it and text that is no number
    // fall back too.
    QTest::addRow("nothing stored") << QString() << 1.5;
    QTest::addRow("a stored choice") << QStringLiteral("2.3") << 2.3;
    QTest::addRow("the lowest") << QStringLiteral("1") << 1.0;
    QTest::addRow("above the range") << QStringLiteral("9") << 1.5;
    QTest::addRow("below the range") << QStringLiteral("0.2") << 1.5;
    QTest::addRow("not a number") << QStringLiteral("hard") << 1.5;
}

void TestHudView::eventThreshold()
{
    QFETCH(QString, stored);
    QFETCH(double, shown);
    settingsValue(QStringLiteral("eventThresholdG"), stored, true);
    AppManager *manager = AppManager::instance();
    // The manager applies the same fallback as the box shows.
    QCOMPARE(manager->eventThreshold(), shown);

    HudView hud(QString(), QString(), 2, QString());
    auto *box = child<QDoubleSpinBox>(&hud, "eventThreshold");
    QCOMPARE(box->value(), shown);
    QCOMPARE(box->minimum(), 1.0);
    QCOMPARE(box->maximum(), 4.0);
    QCOMPARE(box->singleStep(), 0.1);
    // The box has no text of its own, so its accessible name must be the label's text and must not
    // be empty.
    QCOMPARE(box->accessibleName(), child<QLabel>(&hud, "eventThresholdLable")->text());
    QVERIFY(!box->accessibleName().isEmpty());

    // A step applies at once, without closing the dialog.
    QSignalSpy changed(manager, &AppManager::eventThresholdChanged);
    box->stepUp();
    QCOMPARE(changed.count(), 1);
    // The expected value is rounded to one decimal to match the 0.1 step: 1.5 steps to 1.6, 2.3 to
    // 2.4, 1.0 to 1.1.
    QCOMPARE(changed.first().first().toDouble(), std::round((shown + 0.1) * 10) / 10);
    QCOMPARE(manager->eventThreshold(), std::round((shown + 0.1) * 10) / 10);
    // 9 is clamped to the maximum, so 4.0 is applied and "4" is stored.
    box->setValue(9);
    QCOMPARE(manager->eventThreshold(), 4.0);
    QCOMPARE(settingsValue(QStringLiteral("eventThresholdG")), QStringLiteral("4"));
    // Clears the stored threshold so later rows and tests start from the fallback.
    settingsValue(QStringLiteral("eventThresholdG"), QString(), true);
}

void TestHudView::sortPageChecks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addRow("1") << QStringLiteral("1") << QStringLiteral("sortButtonOne");
    QTest::addRow("2") << QStringLiteral("2") << QStringLiteral("sortButtonTwo");
    QTest::addRow("3") << QStringLiteral("3") << QStringLiteral("sortButtonThree");
    QTest::addRow("4") << QStringLiteral("4") << QStringLiteral("sortButtonFour");
    // Without a choice the list is newest first, so that is what is marked.
    QTest::addRow("0") << QStringLiteral("0") << QStringLiteral("sortButtonFour");
    QTest::addRow("none") << QString() << QStringLiteral("sortButtonFour");
    // Numbers outside 1 to 4 fall back like "0" and nothing stored.
    QTest::addRow("unknown") << QStringLiteral("9") << QStringLiteral("sortButtonFour");
    QTest::addRow("not a number") << QStringLiteral("x") << QStringLiteral("sortButtonFour");
}

void TestHudView::sortPageChecks()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    settingsValue(QStringLiteral("userselectListSort"), stored, true);
    // Page 4 is the sort page.
    HudView hud(QString(), QString(), 4, QString());
    const auto buttons
        = hud.findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^sortButton")));
    QCOMPARE(buttons.size(), 4);
    for (QAbstractButton *button : buttons)
        QCOMPARE(button->isChecked(), button->objectName() == checked);
    // Agrees with HudSizing::sortSize: never narrower than 350, always 200 high.
    QVERIFY(hud.width() >= 350);
    QCOMPARE(hud.height(), 200);
}

void TestHudView::sortButtonsEmit()
{
    HudView hud(QString(), QString(), 4, QString());
    QSignalSpy spy(&hud, &HudView::postSortListAction);
    const char *names[] = {"sortButtonOne", "sortButtonTwo", "sortButtonThree", "sortButtonFour"};
    for (const char *name : names)
        QTest::mouseClick(child(&hud, name), Qt::LeftButton);
    // Clicks in order One to Four give sort numbers 1 to 4 in the same order.
    QCOMPARE(spy.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spy.at(i).first().toInt(), i + 1);
}

void TestHudView::deleteAllAction()
{
    // A page-0 prompt for the delete-all action, named as the view expects it.
    ScriptedHud hud(QString(), QStringLiteral("Delete all?"), 0,
                    QStringLiteral("deldetAllFilesAction"));
    hud.show();
    QSignalSpy deletes(&hud, &HudView::postDeleteAllFiles);
    QSignalSpy closed(&hud, &HudView::hudClosed);
    // Cancel closes the view without asking for a delete.
    QTest::mouseClick(child(&hud, "hintCancelButton"), Qt::LeftButton);
    QCOMPARE(deletes.count(), 0);
    QCOMPARE(closed.count(), 1);
    // The cancel click closed the view, so it is shown again before confirming.
    hud.show();
    QTest::mouseClick(child(&hud, "hintSourButton"), Qt::LeftButton);
    QCOMPARE(deletes.count(), 1);
    QCOMPARE(closed.count(), 2);
    // Deleting files never asks for a restart.
    QCOMPARE(hud.restarts, 0);
}

void TestHudView::savePathAction_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    // A folder name with a space and non-ASCII text, to check it is stored unchanged.
    const QString chosen = QDir(zemko::testRoot()).filePath(QStringLiteral("快照 folder"));
    const QString old = QStringLiteral("/old/snapshots");
    QTest::addRow("folder chosen") << old << chosen << chosen;
    QTest::addRow("dialog cancelled") << old << QString() << old;
    // No path stored yet, which changes where the dialog starts.
    QTest::addRow("first choice") << QString() << chosen << chosen;
}

void TestHudView::savePathAction()
{
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    settingsValue(QStringLiteral("saveFilePath"), before, true);
    LogCapture log;
    // Page-0 prompt whose confirm button opens the folder dialog.
    ScriptedHud hud(QString(), QString(), 0, QStringLiteral("savePathAction"));
    hud.folderAnswer = answer;
    hud.show();
    QSignalSpy closed(&hud, &HudView::hudClosed);
    QTest::mouseClick(child(&hud, "hintSourButton"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    // The confirm button stays disabled once it has been used.
    QVERIFY(!child(&hud, "hintSourButton")->isEnabled());
    // Nothing chosen yet: the dialog starts in the Pictures folder.
    const QString start = before.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
        : before;
    // Exactly one folder request, started at the stored path or at Pictures.
    QCOMPARE(hud.folderStarts, QStringList {start});
    QCOMPARE(settingsValue(QStringLiteral("saveFilePath")), stored);
    // Only a chosen folder is logged and stored; a cancel leaves the earlier path.
    QCOMPARE(log.count(QStringLiteral("重置保存路径 URL:")), answer.isEmpty() ? 0 : 1);
}

void TestHudView::mapActionStoresAndRestarts()
{
    // Start from map 0 so that applying map 1 is a visible change.
    AppManager::instance()->setMapType(0);
    ScriptedHud hud(QStringLiteral("Select Map"), QStringLiteral("restart"), 0,
                    QStringLiteral("mapAction"));
    // Chooses the map to apply on confirm; confirming stores it under "userSelectMapTyp" and asks
    // for one restart.
    hud.setMapChoice(1);
    // The caller's confirm text replaces the button's own label.
    hud.setConfirmText(QStringLiteral("OK"));
    QCOMPARE(child(&hud, "hintSourButton")->text(), QStringLiteral("OK"));
    QTest::mouseClick(child(&hud, "hintSourButton"), Qt::LeftButton);
    QCOMPARE(hud.restarts, 1);
    QCOMPARE(AppManager::instance()->mapType(), 1);
    QCOMPARE(settingsValue(QStringLiteral("userSelectMapTyp")), QStringLiteral("1"));
    AppManager::instance()->setMapType(0);
}

void TestHudView::filePathAction_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("busAnswers");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("folder");
    // A path with spaces and non-ASCII folder names; the URL is its percent-encoded file URL.
    const QString path = QStringLiteral("/media/card/行车 记录/Front File.MP4");
    const QString url = QStringLiteral(
        "file:///media/card/%E8%A1%8C%E8%BD%A6%20%E8%AE%B0%E5%BD%95/Front%20File.MP4");
    // When the bus shows the file, no folder is opened.
    QTest::addRow("file manager on the bus") << path << true << url << QString();
    // Otherwise the file's parent folder is opened.
    QTest::addRow("no file manager: open the folder")
        << path << false << url << QStringLiteral("/media/card/行车 记录");
    // A backslash is encoded as %5C and not taken as a separator, so the folder is /tmp.
    QTest::addRow("backslashes stay part of the name")
        << QStringLiteral("/tmp/a\\b.mp4") << false << QStringLiteral("file:///tmp/a%5Cb.mp4")
        << QStringLiteral("/tmp");
}

void TestHudView::filePathAction()
{
    QFETCH(QString, path);
    QFETCH(bool, busAnswers);
    QFETCH(QString, url);
    QFETCH(QString, folder);
    FakeFileManager files;
    files.busAnswers = busAnswers;
    // For this prompt the action string is the file path itself.
    ScriptedHud hud(QString(), QStringLiteral("Saved"), 0, path);
    // The fake is declared before the view, so it outlives it.
    hud.setFileManager(&files);
    hud.show();
    QSignalSpy closed(&hud, &HudView::hudClosed);
    QTest::mouseClick(child(&hud, "hintSourButton"), Qt::LeftButton);
    QCOMPARE(files.urls, QStringList {url});
    QCOMPARE(files.folders, folder.isEmpty() ? QStringList() : QStringList {folder});
    QCOMPARE(closed.count(), 1);
}

void TestHudView::messagePageSize()
{
    QWidget window;
    window.resize(1000, 700);
    // Page 1 is a notice; both views are children of a 1000 by 700 window.
    HudView shortMessage(QString(), QStringLiteral("OK?"), 1, QString(), &window);
    HudView longMessage(QString(), QStringLiteral("long words ").repeated(40), 1, QString(),
                        &window);
    // The text browser has a fixed width of 300, so a long message adds height, not width.
    auto *browser = child<QWidget>(&longMessage, "textBrowser_1");
    QCOMPARE(browser->width(), 300);
    QCOMPARE(shortMessage.width(), longMessage.width());
    QVERIFY(longMessage.height()
            > shortMessage.height() + 2 * QFontMetrics(browser->font()).height());
    // An empty title is the general reminder.
    QCOMPARE(child<QLabel>(&shortMessage, "hintSingleTitle")->text(), QStringLiteral("Reminder"));
    // Centred on the parent.
    QCOMPARE(longMessage.geometry().center().x(), 500 - (longMessage.width() % 2 ? 0 : 1));
}

void TestHudView::sizingRules_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("playModes");
    QTest::addColumn<int>("maps");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("labelColumn");
    // The rows show the label column as the widest of labels and half of each button pair: 240/2 =
    // 120 beats 100, 300/2 = 150 beats both, 130 beats 120; odd halves truncate, 241 to 120.
    QTest::addRow("buttons decide: x 120 > 100") << 100 << 240 << 200 << 390 << 120;
    QTest::addRow("map pair decides") << 100 << 150 << 300 << 480 << 150;
    QTest::addRow("labels decide") << 130 << 240 << 200 << 420 << 130;
    QTest::addRow("x equal to labels: labels") << 120 << 240 << 0 << 390 << 120;
    QTest::addRow("odd half truncated") << 10 << 241 << 0 << 391 << 120;
}

void TestHudView::sizingRules()
{
    QFETCH(int, labels);
    QFETCH(int, playModes);
    QFETCH(int, maps);
    QFETCH(int, width);
    QFETCH(int, labelColumn);
    QCOMPARE(HudSizing::settingsWidth(labels, playModes, maps), width);
    QCOMPARE(HudSizing::settingsLabelColumn(labels, playModes, maps), labelColumn);
    // Sort page: at least 350 wide, always 200 high.
    QCOMPARE(HudSizing::sortSize(100, 150), QSize(350, 200));
    QCOMPARE(HudSizing::sortSize(300, 200), QSize(420, 200));
    QCOMPARE(HudSizing::sortSize(100, 400), QSize(480, 200));
}

// Retranslating the form must not bring back its placeholder texts.
void TestHudView::languageChangeKeepsCallerTexts()
{
    // A prompt whose title and confirm text come from the caller and must survive retranslation.
    HudView prompt(QStringLiteral("Select Map"), QStringLiteral("Restart?"), 0,
                   QStringLiteral("mapAction"));
    prompt.setConfirmText(QStringLiteral("Restart"));
    HudView settings(QString(), QString(), 2, QString());
    auto *combo = child<QComboBox>(&settings, "comboBox");
    // Index 0 selects language 1; widgets get the new translator through posted events, so QTRY
    // waits for the label.
    combo->setCurrentIndex(0);
    QCOMPARE(AppManager::instance()->languageNumber(), 1);
    // Widgets hear of the new translator through a posted event.
    QTRY_COMPARE(child<QLabel>(&settings, "label_3")->text(), QStringLiteral("设置"));
    // Cancel is retranslated, but the caller's confirm text and title are kept.
    QCOMPARE(child(&prompt, "hintCancelButton")->text(), QStringLiteral("取消"));
    QCOMPARE(child(&prompt, "hintSourButton")->text(), QStringLiteral("Restart"));
    QCOMPARE(child<QLabel>(&prompt, "hintTitle")->text(), QStringLiteral("Select Map"));
    QCOMPARE(combo->currentIndex(), 0);
    // Retranslating must not change the settings page height.
    QCOMPARE(settings.height(), HudView::kSettingsHeight);

    // Back to English so later tests read English texts.
    combo->setCurrentIndex(2);
    QTRY_COMPARE(child<QLabel>(&settings, "label_3")->text(), QStringLiteral("Settings"));
    QCOMPARE(combo->itemText(2), QStringLiteral("English"));
    QCOMPARE(child(&prompt, "hintSourButton")->text(), QStringLiteral("Restart"));
}

void TestHudView::pageScreenshots_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    // Pages 0, 1, 2 and 4; only the prompt and notice carry a message.
    QTest::addRow("prompt") << 0 << QStringLiteral("Delete all files from the playlist?");
    QTest::addRow("notice") << 1 << QStringLiteral("The file could not be played.");
    QTest::addRow("settings") << 2 << QString();
    QTest::addRow("sort") << 4 << QString();
}

// Each page on its backdrop, saved for a look; no text may be cut off.
void TestHudView::pageScreenshots()
{
    QFETCH(int, page);
    QFETCH(QString, message);
    QWidget window;
    window.resize(1000, 700);
    window.setStyleSheet(QStringLiteral("background-color: #1e252c;"));
    // The window owns the veil and the veil owns the view, so both are freed with the window.
    auto *veil = new RoundedDialog(&window);
    auto *hud = new HudView(QString(), message, page, QString(), veil);
    veil->setContentWidget(hud);
    window.show();
    veil->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // ZEMKO_SCREENSHOT_DIR picks where images go; without it they go to the test root.
    const QString folder = qEnvironmentVariable("ZEMKO_SCREENSHOT_DIR", zemko::testRoot());
    QVERIFY(
        window.grab().save(QDir(folder).filePath(QStringLiteral("hudview-page%1.png").arg(page))));
    if (page == 2)
        QCOMPARE(hud->height(), HudView::kSettingsHeight);
    // Each visible button with text must be at least as wide as its size hint, or its text would
    // be cut; a failure names the button.
    for (QAbstractButton *button : hud->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(hud) && !button->text().isEmpty())
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
    }
}

// Entry point that creates the widget application and runs this class.
ZEMKO_TEST_WIDGETS_MAIN(TestHudView)
#include "tst_hudview.moc"
