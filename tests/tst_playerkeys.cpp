/*
 * Checks the player's keyboard handling and its full-screen control bar, both as pure functions
 * and as live widgets. The data-driven slots feed PlayerKeys' static helpers (seek targets, volume
 * and speed steps, tool tip text) with inputs and the expected result.
 * keysReachTheWindowNotTextFields builds a window with a plain child, a line edit and a spin box,
 * gives it a PlayerKeys, and counts the triggered signal as each key is clicked in each widget.
 * fullScreenBar drives a FullScreenBar with synthetic mouse moves and waits on its hide delay. No
 * player process or media file takes part.
 */
#include "FullScreenBar.h"
#include "PlayerKeys.h"
#include "TestEnvironment.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>

// Registers the enum with QVariant so it can serve as a QTest data column and be read back from
// QSignalSpy arguments.
Q_DECLARE_METATYPE(PlayerKeys::Action)

namespace {

// A movement without buttons, as mouse tracking reports it.
void moveMouse(QWidget *widget, const QPoint &position)
{
    // The global position is mapped from the widget so both coordinates of the event agree.
    // sendEvent delivers it synchronously, so the widget has handled it before the caller checks
    // the bar.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

class TestPlayerKeys : public QObject
{
    Q_OBJECT
private slots:
    void seekTargets_data();
    void seekTargets();
    void volumeSteps();
    void speedSteps_data();
    void speedSteps();
    void toolTips_data();
    void toolTips();
    void keysReachTheWindowNotTextFields_data();
    void keysReachTheWindowNotTextFields();
    void fullScreenBar();
};

void TestPlayerKeys::seekTargets_data()
{
    QTest::addColumn<PlayerKeys::Action>("action");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("target");
    // Position, duration and target are in milliseconds. A short seek moves 5000 (20000 to 15000
    // or 25000) and a long one 30000 (40000 to 10000). Each target is clamped to 0 and to one
    // second before the end, so 57000 plus 5000 in a 60000 clip lands on 59000.
    QTest::addRow("left") << PlayerKeys::SeekBack << qint64(20000) << qint64(60000)
                          << qint64(15000);
    QTest::addRow("left near the start")
        << PlayerKeys::SeekBack << qint64(3000) << qint64(60000) << qint64(0);
    QTest::addRow("right") << PlayerKeys::SeekForward << qint64(20000) << qint64(60000)
                           << qint64(25000);
    QTest::addRow("right near the end keeps the last second")
        << PlayerKeys::SeekForward << qint64(57000) << qint64(60000) << qint64(59000);
    QTest::addRow("shift left") << PlayerKeys::SeekBackLong << qint64(40000) << qint64(60000)
                                << qint64(10000);
    QTest::addRow("shift right") << PlayerKeys::SeekForwardLong << qint64(20000) << qint64(60000)
                                 << qint64(50000);
    QTest::addRow("shift right past the end")
        << PlayerKeys::SeekForwardLong << qint64(40000) << qint64(60000) << qint64(59000);
    QTest::addRow("home") << PlayerKeys::ToStart << qint64(40000) << qint64(60000) << qint64(0);
    QTest::addRow("end") << PlayerKeys::ToEnd << qint64(1000) << qint64(60000) << qint64(59000);
    // With no duration, or one under a second, the last-second limit would be negative (500 - 1000
    // = -500), and the target expected there is 0.
    QTest::addRow("nothing open") << PlayerKeys::SeekForward << qint64(0) << qint64(0) << qint64(0);
    QTest::addRow("clip shorter than a second")
        << PlayerKeys::ToEnd << qint64(0) << qint64(500) << qint64(0);
}

void TestPlayerKeys::seekTargets()
{
    QFETCH(PlayerKeys::Action, action);
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(qint64, target);
    QCOMPARE(PlayerKeys::seekTarget(action, position, duration), target);
}

void TestPlayerKeys::volumeSteps()
{
    // Volume moves in steps of 10 and is held within 0 to 100: 95 up gives 100, and 5 down gives
    // 0.
    QCOMPARE(PlayerKeys::volumeAfter(PlayerKeys::VolumeUp, 50), 60);
    QCOMPARE(PlayerKeys::volumeAfter(PlayerKeys::VolumeUp, 95), 100);
    QCOMPARE(PlayerKeys::volumeAfter(PlayerKeys::VolumeDown, 5), 0);
    QCOMPARE(PlayerKeys::volumeAfter(PlayerKeys::VolumeDown, 100), 90);
}

void TestPlayerKeys::speedSteps_data()
{
    QTest::addColumn<PlayerKeys::Action>("action");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("choice");
    // Choices: 0 is 2X, 1 is 1X, 2 is 0.5X.
    QTest::addRow("faster from 1X") << PlayerKeys::FasterSpeed << 1.0 << 0;
    QTest::addRow("faster from 0.5X") << PlayerKeys::FasterSpeed << 0.5 << 1;
    // Stepping past either end keeps the end choice. A rate that matches none of the three counts
    // as 1X, so faster from 1.3 gives choice 0.
    QTest::addRow("faster from 2X stays") << PlayerKeys::FasterSpeed << 2.0 << 0;
    QTest::addRow("slower from 2X") << PlayerKeys::SlowerSpeed << 2.0 << 1;
    QTest::addRow("slower from 1X") << PlayerKeys::SlowerSpeed << 1.0 << 2;
    QTest::addRow("slower from 0.5X stays") << PlayerKeys::SlowerSpeed << 0.5 << 2;
    QTest::addRow("an odd rate counts as 1X") << PlayerKeys::FasterSpeed << 1.3 << 0;
}

void TestPlayerKeys::speedSteps()
{
    QFETCH(PlayerKeys::Action, action);
    QFETCH(double, rate);
    // QTEST fetches the expected "choice" column itself and compares it with the computed index.
    QTEST(PlayerKeys::speedChoiceAfter(action, rate), "choice");
}

void TestPlayerKeys::toolTips_data()
{
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // withKeys appends the keys in parentheses. For rich text it adds a span with the same style
    // inside the paragraph, and for plain text it appends " (keys)". In both cases the key text is
    // HTML-escaped, so "<" becomes "&lt;".
    QTest::addRow("rich text keeps its word and colour")
        << R"(<html><head/><body><p><span style=" color:#ffffff;">Next Video</span></p></body></html>)"
        << "PgDown"
        << R"(<html><head/><body><p><span style=" color:#ffffff;">Next Video</span><span style=" color:#ffffff;"> (PgDown)</span></p></body></html>)";
    QTest::addRow("plain text") << "Volume"
                                << "M"
                                << "Volume (M)";
    QTest::addRow("keys are escaped") << "Frame"
                                      << "<"
                                      << "Frame (&lt;)";
}

void TestPlayerKeys::toolTips()
{
    QFETCH(QString, toolTip);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QCOMPARE(PlayerKeys::withKeys(toolTip, keys), expected);
}

void TestPlayerKeys::keysReachTheWindowNotTextFields_data()
{
    // Key and modifiers are stored as int so they fit QTest columns. The two bools say whether a
    // QLineEdit or a QDoubleSpinBox keeps the key, so that it never reaches PlayerKeys from there.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<PlayerKeys::Action>("action");
    QTest::addColumn<bool>("textFieldKeepsIt");
    // A spin box also steps with Up, Down, Page Up and Page Down.
    QTest::addColumn<bool>("spinBoxKeepsIt");
    const int none = Qt::NoModifier;
    QTest::addRow("Left") << int(Qt::Key_Left) << none << PlayerKeys::SeekBack << true << true;
    QTest::addRow("Right") << int(Qt::Key_Right) << none << PlayerKeys::SeekForward << true << true;
    QTest::addRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                << PlayerKeys::SeekBackLong << true << true;
    QTest::addRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                                 << PlayerKeys::SeekForwardLong << true << true;
    // A line edit has no use for Up, Down, PgUp or PgDown, so those reach PlayerKeys from it. It
    // keeps arrows left and right, letters, punctuation, Home and End.
    QTest::addRow("Up") << int(Qt::Key_Up) << none << PlayerKeys::VolumeUp << false << true;
    QTest::addRow("Down") << int(Qt::Key_Down) << none << PlayerKeys::VolumeDown << false << true;
    QTest::addRow("M") << int(Qt::Key_M) << none << PlayerKeys::ToggleMute << true << true;
    QTest::addRow("F") << int(Qt::Key_F) << none << PlayerKeys::ToggleFullScreen << true << true;
    QTest::addRow(",") << int(Qt::Key_Comma) << none << PlayerKeys::PreviousFrame << true << true;
    QTest::addRow(".") << int(Qt::Key_Period) << none << PlayerKeys::NextFrame << true << true;
    QTest::addRow("PgUp") << int(Qt::Key_PageUp) << none << PlayerKeys::PreviousRecording << false
                          << true;
    QTest::addRow("PgDown") << int(Qt::Key_PageDown) << none << PlayerKeys::NextRecording << false
                            << true;
    QTest::addRow("Home") << int(Qt::Key_Home) << none << PlayerKeys::ToStart << true << true;
    QTest::addRow("End") << int(Qt::Key_End) << none << PlayerKeys::ToEnd << true << true;
    QTest::addRow("I") << int(Qt::Key_I) << none << PlayerKeys::SetClipIn << true << true;
    QTest::addRow("O") << int(Qt::Key_O) << none << PlayerKeys::SetClipOut << true << true;
    QTest::addRow("[") << int(Qt::Key_BracketLeft) << none << PlayerKeys::SlowerSpeed << true
                       << true;
    QTest::addRow("]") << int(Qt::Key_BracketRight) << none << PlayerKeys::FasterSpeed << true
                       << true;
    // Ctrl+Shift+X is the only row that neither field keeps, so it triggers from all three
    // widgets.
    QTest::addRow("Ctrl+Shift+X") << int(Qt::Key_X) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << PlayerKeys::ClearClipPoints << false << false;
}

// Each key, pressed on the window, on a child, in a text field and in a spin
// box, where the keys the field uses stay with it.
void TestPlayerKeys::keysReachTheWindowNotTextFields()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(PlayerKeys::Action, action);
    QFETCH(bool, textFieldKeepsIt);
    QFETCH(bool, spinBoxKeepsIt);
    // The three children are moved apart so they do not overlap. PlayerKeys is given the window,
    // and the test expects it to see keys pressed in any child of that window.
    QWidget window;
    auto *plain = new QWidget(&window);
    plain->setFocusPolicy(Qt::StrongFocus);
    auto *field = new QLineEdit(QStringLiteral("text"), &window);
    field->move(0, 40);
    auto *spin = new QDoubleSpinBox(&window);
    spin->setRange(1.0, 4.0);
    spin->setSingleStep(0.5);
    spin->setValue(2.0);
    spin->move(0, 80);
    PlayerKeys keys(&window);
    QSignalSpy triggered(&keys, &PlayerKeys::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No window manager here: the window is made the active one by hand.
    QApplication::setActiveWindow(&window);
    QCOMPARE(QApplication::activeWindow(), &window);

    // The plain child takes strong focus but uses no keys, so every key must trigger exactly once
    // here.
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().value<PlayerKeys::Action>(), action);

    field->setFocus();
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The count is cumulative: it is 1 after the plain child, so a kept key leaves it at 1 and a
    // passed key raises it to 2.
    QCOMPARE(triggered.count(), textFieldKeepsIt ? 1 : 2);
    const int afterField = triggered.count();

    spin->setFocus();
    QTest::keyClick(spin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Counted from afterField, since the line edit may or may not have added one.
    QCOMPARE(triggered.count(), afterField + (spinBoxKeepsIt ? 0 : 1));
    // Up steps the spin box by its single step of 0.5, from 2.0 to 2.5, and PgDown lowers it. This
    // shows the spin box really used the key rather than merely swallowing it.
    if (key == Qt::Key_Up)
        QCOMPARE(spin->value(), 2.5);
    if (key == Qt::Key_PageDown)
        QVERIFY(spin->value() < 2.0);
    // Every action in the table also has non-empty key text for its tool tip.
    QVERIFY(!PlayerKeys::keyText(action).isEmpty());
}

void TestPlayerKeys::fullScreenBar()
{
    // An 800 by 600 area has a 120 pixel bar along its bottom. The bar is hidden after showing, so
    // the test starts from a hidden bar over an exposed window.
    QWidget area;
    area.resize(800, 600);
    auto *bar = new QWidget(&area);
    bar->setGeometry(0, 480, 800, 120);
    FullScreenBar auto_(bar, &area);
    auto_.watch(&area);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    bar->hide();

    // Inactive (not full screen): nothing happens.
    moveMouse(&area, QPoint(400, 590));
    QVERIFY(bar->isHidden());

    // Once active, a move in the upper part leaves the bar hidden, and a move inside the bottom
    // band shows it.
    auto_.setActive(true);
    moveMouse(&area, QPoint(400, 100));
    QVERIFY(bar->isHidden());
    moveMouse(&area, QPoint(400, 590));
    QVERIFY(bar->isVisible());
    // Movements keep it up; three seconds of stillness hide it.
    QTest::qWait(FullScreenBar::kHideAfterMs / 2);
    // A move halfway through restarts the countdown. At kHideAfterMs plus 500 after the show, only
    // half the period plus 500 has passed since the last move, so the bar is still up.
    moveMouse(&area, QPoint(300, 200));
    QTest::qWait(FullScreenBar::kHideAfterMs / 2 + 500);
    QVERIFY(bar->isVisible());
    // With no further moves it must hide within one more period, plus 2000 ms of slack for timer
    // delay.
    QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), FullScreenBar::kHideAfterMs + 2000);

    // The band's top counts as near: 480 in a 600 high area with a 120 band is near, and 479 is
    // not. 601, past the area's height, is not near either.
    QVERIFY(FullScreenBar::nearBottom(590, 600, 120));
    QVERIFY(FullScreenBar::nearBottom(480, 600, 120));
    QVERIFY(!FullScreenBar::nearBottom(479, 600, 120));
    QVERIFY(!FullScreenBar::nearBottom(601, 600, 120));
}

ZEMKO_TEST_WIDGETS_MAIN(TestPlayerKeys)
#include "tst_playerkeys.moc"
