/*
 * Tests the playback transport widgets: ToolHud's pop-up with its slider page and speed page, the
 * horizontal VideoSlider used for seeking and clip points, VideoVerticalSlider, and the SliderMath
 * functions that turn a click position into a value. ToolHud's first constructor argument picks
 * the page shown (1 is the speed page) and the second gives the starting value. Widgets are found
 * by object name, signals are caught with QSignalSpy, and clicks go through QTest or as single
 * press events. Tests that expect a slider's debug line register it with ignoreMessage before the
 * click.
 */
#include "AppManager.h"
#include "SliderMath.h"
#include "TestEnvironment.h"
#include "ToolHud.h"
#include "VideoSlider.h"
#include "VideoVerticalSlider.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QWheelEvent>

namespace {

VideoVerticalSlider *sliderOf(ToolHud &hud)
{
    // Returns null if no child has that name, which releaseSnaps checks before using the slider.
    return hud.findChild<VideoVerticalSlider *>(QStringLiteral("verticalSlider"));
}

QPushButton *button(ToolHud &hud, const QString &name)
{
    return hud.findChild<QPushButton *>(name);
}

// Names the ToolHud texts differently, to see the pop-up retranslate.
class ShoutingTranslator : public QTranslator
{
public:
    // Puts an "x" before every ToolHud source text, so "0.5X" becomes "x0.5X", and returns a null
    // string for other contexts, which Qt treats as having no translation.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "ToolHud") != 0)
            return QString();
        return QStringLiteral("x") + QString::fromUtf8(sourceText);
    }
    // A QTranslator with no file loaded reports itself empty; this one reports that it is not.
    bool isEmpty() const override { return false; }
};

// Sends one press at y to a slider, as a click at that height would.
void pressAt(QSlider &slider, const QPoint &at)
{
    // A press with no release, so the test sees the slider's state just after the press.
    QMouseEvent press(QEvent::MouseButtonPress, at, slider.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
}

} // namespace

class TestTransport : public QObject
{
    Q_OBJECT
private slots:
    void releaseSnaps_data();
    void releaseSnaps();
    void clickAndReleaseNearBottomReportsZero();
    void speedPageMarking_data();
    void speedPageMarking();
    void speedButtons_data();
    void speedButtons();
    void closeAnnouncesAndDeletes();
    void languageChangeRetranslates();
    void childrenGetInterfaceFont();
    void seekSliderJumpsToClick_data();
    void seekSliderJumpsToClick();
    void clipPointsOnTheSlider_data();
    void clipPointsOnTheSlider();
    void verticalSliderJumpsToClick_data();
    void verticalSliderJumpsToClick();
    void wheelChangesNothing();
    void clickValueEdges_data();
    void clickValueEdges();
};

void TestTransport::releaseSnaps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reported");

    // Of the values tested, 6 and below are reported as 0, 96 and above as 100, and 7 to 95 as
    // they are.
    QTest::addRow("4 snaps to the bottom") << 4 << 0;
    QTest::addRow("6 snaps to the bottom") << 6 << 0;
    QTest::addRow("7 stays") << 7 << 7;
    QTest::addRow("50 stays") << 50 << 50;
    QTest::addRow("95 stays") << 95 << 95;
    QTest::addRow("96 snaps to the top") << 96 << 100;
    QTest::addRow("97 snaps to the top") << 97 << 100;
}

void TestTransport::releaseSnaps()
{
    QFETCH(int, position);
    QFETCH(int, reported);
    ToolHud hud(0, position);
    VideoVerticalSlider *slider = sliderOf(hud);
    QVERIFY(slider);
    QCOMPARE(slider->value(), position);
    QSignalSpy changes(&hud, &ToolHud::postChange);

    // A release alone, on a hud that is not shown, is enough to report the snapped value.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), reported);
    // The slider itself moves to the snapped value as well, not only the value that is reported.
    QCOMPARE(slider->value(), reported);
}

void TestTransport::clickAndReleaseNearBottomReportsZero()
{
    ToolHud hud(0, 60);
    hud.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hud));
    VideoVerticalSlider *slider = sliderOf(hud);
    QSignalSpy changes(&hud, &ToolHud::postChange);

    // A click 2 pixels above the slider's bottom edge, starting from 60, has to end at exactly 0.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(5, slider->height() - 2));

    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toInt(), 0);
    QCOMPARE(slider->value(), 0);
}

void TestTransport::speedPageMarking_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("checked");

    // 2 and 1 mark their own buttons; -1, 0 and 3 all mark 0.5X.
    QTest::addRow("2") << 2 << "2X";
    QTest::addRow("1") << 1 << "1X";
    QTest::addRow("-1 (rate 0.5)") << -1 << "0.5X";
    QTest::addRow("0") << 0 << "0.5X";
    QTest::addRow("3") << 3 << "0.5X";
}

void TestTransport::speedPageMarking()
{
    QFETCH(int, value);
    QFETCH(QString, checked);
    ToolHud hud(1, value);
    QCOMPARE(hud.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    QStringList checkedTexts;
    for (const char *name : {"pushButton2", "pushButton", "pushButton3"}) {
        QPushButton *b = button(hud, QString::fromLatin1(name));
        QVERIFY2(b, name);
        if (b->isChecked())
            checkedTexts << b->text();
    }
    // A one-element list: exactly one of the three buttons may be checked.
    QCOMPARE(checkedTexts, QStringList {checked});
}

void TestTransport::speedButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reported");

    // The reported number is the button's position, 0 to 2 from fastest to slowest, not the value
    // that speedPageMarking uses for that speed.
    QTest::addRow("2X") << "pushButton2" << 0;
    QTest::addRow("1X") << "pushButton" << 1;
    QTest::addRow("0.5X") << "pushButton3" << 2;
}

void TestTransport::speedButtons()
{
    QFETCH(QString, name);
    ToolHud hud(1, 1);
    hud.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hud));
    QSignalSpy changes(&hud, &ToolHud::postChange);

    QTest::mouseClick(button(hud, name), Qt::LeftButton);

    QCOMPARE(changes.count(), 1);
    QTEST(changes.at(0).at(0).toInt(), "reported");
}

void TestTransport::closeAnnouncesAndDeletes()
{
    // QPointer becomes null once the widget is deleted, so it shows whether close also got rid of
    // the hud.
    QPointer<ToolHud> hud = new ToolHud(0, 30);
    hud->show();
    QSignalSpy closed(hud.data(), &ToolHud::hudClosed);
    QVERIFY(hud->close());
    QCOMPARE(closed.count(), 1);
    // The deletion is deferred, so the pending deferred-delete events are delivered here before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hud.isNull());
}

void TestTransport::languageChangeRetranslates()
{
    ToolHud hud(1, 1);
    ShoutingTranslator translator;
    // Installing the translator posts a LanguageChange, which sendPostedEvents delivers at once,
    // before the text is read.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString text = button(hud, QStringLiteral("pushButton3"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, QStringLiteral("x0.5X"));
    // Removing the translator and delivering the change again must bring the source text back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(button(hud, QStringLiteral("pushButton3"))->text(), QStringLiteral("0.5X"));
}

void TestTransport::childrenGetInterfaceFont()
{
    ToolHud hud(1, 1);
    QCOMPARE(button(hud, QStringLiteral("pushButton"))->font().family(),
             AppManager::instance()->fontFamily());
}

void TestTransport::seekSliderJumpsToClick_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    // 600000 spread over 400 pixels is 1500 per pixel: x = 100 gives 150000, and the last pixel,
    // 399, gives 598500.
    QTest::addRow("left edge") << 0 << 0;
    QTest::addRow("a quarter") << 100 << 150000;
    QTest::addRow("middle") << 200 << 300000;
    QTest::addRow("last pixel") << 399 << 598500;
}

void TestTransport::seekSliderJumpsToClick()
{
    QFETCH(int, x);
    QFETCH(int, expected);
    VideoSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 600000);
    slider.resize(400, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QStringList order;
    connect(&slider, &VideoSlider::pslsliderPressed, this, [&] { order << "pressed"; });
    connect(&slider, &VideoSlider::pslsliderReleased, this, [&] { order << "released"; });

    // The slider must print its debug line with exactly the expected value.
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(QStringLiteral("点击Slider滑动到: %1    最大: 600000").arg(expected)));
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));

    // The standard press handling afterwards must not page the value away.
    QCOMPARE(slider.value(), expected);
    // The click must still report pressed and then released, in that order.
    QCOMPARE(order, (QStringList {"pressed", "released"}));
}

void TestTransport::clipPointsOnTheSlider_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<QVector<int>>("shaded"); // x inside the span
    QTest::addColumn<QVector<int>>("plain"); // x outside it
    // 10000 over 400 pixels is 25 per pixel: 2000 to 6000 shades pixels 80 to 240, so 100 and 200
    // change while 40 and 320 do not; -1 means that point is not set.
    QTest::addRow("both") << 2000 << 6000 << QVector<int> {100, 200} << QVector<int> {40, 320};
    QTest::addRow("in alone runs to the end")
        << 5000 << -1 << QVector<int> {250, 390} << QVector<int> {100};
    QTest::addRow("out alone runs from the start")
        << -1 << 2500 << QVector<int> {10, 80} << QVector<int> {200};
    QTest::addRow("none") << -1 << -1 << QVector<int> {} << QVector<int> {10, 200, 390};
}

// The span between the points is shaded along the groove; the rest of the
// slider is drawn as without points.
void TestTransport::clipPointsOnTheSlider()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(QVector<int>, shaded);
    QFETCH(QVector<int>, plain);
    VideoSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10000);
    slider.setValue(10000);
    slider.resize(400, 20);
    const QImage before = slider.grab().toImage();
    slider.setClipPoints(in, out);
    const QImage after = slider.grab().toImage();
    // Works out to row 10, the middle of the 20-pixel-high slider.
    const int y = 20 / 2 - 6 + 3 + 3;
    for (int x : shaded)
        QVERIFY2(after.pixelColor(x, y) != before.pixelColor(x, y), qPrintable(QString::number(x)));
    for (int x : plain)
        QCOMPARE(after.pixelColor(x, y), before.pixelColor(x, y));
}

void TestTransport::verticalSliderJumpsToClick_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");

    // On a 100-pixel slider with range 0 to 100, the value is 100 minus y, clamped: row 0 gives
    // 100, row 99 gives 1, -7 stays at 100 and 140 stays at 0.
    QTest::addRow("top row") << 0 << 100;
    QTest::addRow("middle") << 50 << 50;
    QTest::addRow("bottom row") << 99 << 1;
    QTest::addRow("above the top") << -7 << 100;
    QTest::addRow("below the bottom") << 140 << 0;
}

void TestTransport::verticalSliderJumpsToClick()
{
    QFETCH(int, y);
    QFETCH(int, expected);
    VideoVerticalSlider slider;
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 100);
    slider.setOrientation(Qt::Vertical);
    slider.resize(10, 100);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy pressed(&slider, &VideoVerticalSlider::pslsliderPressed);
    QSignalSpy actions(&slider, &QAbstractSlider::actionTriggered);

    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("Calculated value: %1").arg(expected)));
    pressAt(slider, QPoint(5, y));

    QCOMPARE(slider.value(), expected);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!actions.isEmpty());
    // The first action is SliderMove, set off by the press.
    QCOMPARE(actions.at(0).at(0).toInt(), int(QAbstractSlider::SliderMove));
}

void TestTransport::wheelChangesNothing()
{
    VideoVerticalSlider slider;
    slider.setOrientation(Qt::Vertical);
    slider.resize(10, 100);
    slider.setValue(40);
    QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
    // One notch up and one notch down, 120 each, in the vertical angle delta.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(5, 50), QPointF(slider.mapToGlobal(QPoint(5, 50))), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
        // Left unaccepted, so the parent scrolls instead.
        QVERIFY(!wheel.isAccepted());
    }
    QCOMPARE(slider.value(), 40);
    QCOMPARE(changed.count(), 0);
}

void TestTransport::clickValueEdges_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");

    // Zero length gives the minimum; in the offset row, 30 of 60 is halfway, so 100 + 50 = 150.
    QTest::addRow("horizontal, empty widget") << false << 0 << 600000 << 0 << 0 << 0;
    QTest::addRow("vertical, empty widget") << true << 0 << 100 << 0 << 0 << 0;
    QTest::addRow("horizontal, offset range") << false << 100 << 200 << 30 << 60 << 150;
    // Positions beyond either end are clamped to the range, and a one-value range always gives
    // that value.
    QTest::addRow("horizontal, past the right end") << false << 0 << 100 << 500 << 100 << 100;
    QTest::addRow("horizontal, left of the widget") << false << 0 << 100 << -20 << 100 << 0;
    QTest::addRow("horizontal, range of one value") << false << 5 << 5 << 70 << 100 << 5;
    // Position equal to length over the full int range must come out exactly at the maximum.
    QTest::addRow("horizontal, full int range")
        << false << -2147483647 - 1 << 2147483647 << 100 << 100 << 2147483647;
    // Vertical counts down from the top: 25 of 100 is a quarter below 20, which is 17.5, and it
    // comes out as 17.
    QTest::addRow("vertical, offset range") << true << 10 << 20 << 25 << 100 << 17;
}

void TestTransport::clickValueEdges()
{
    QFETCH(bool, vertical);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, length);
    const int value = vertical
        ? SliderMath::verticalClickValue(minimum, maximum, position, length)
        : SliderMath::horizontalClickValue(minimum, maximum, position, length);
    QTEST(value, "expected");
}

ZEMKO_TEST_WIDGETS_MAIN(TestTransport)
#include "tst_transport.moc"
