/*
 * Data-driven tests of WindowPlacement::fitted, which takes a stored window rectangle and a list
 * of screen rectangles and returns where the window should be placed. fitted_data lists each case
 * with its expected rectangle. fitted compares the result with that rectangle and, when any screen
 * exists, also checks that the result lies wholly within a single screen.
 */
#include "TestEnvironment.h"
#include "WindowPlacement.h"

using Screens = QList<QRect>;

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
};

void TestWindowPlacement::fitted_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<QRect>("placed");
    // fullHd is 1920 x 1040, and the below-the-task-bar case measures against that lower bottom
    // edge of 1040.
    const QRect fullHd(0, 0, 1920, 1040);
    const QRect hdReady(0, 0, 1280, 720);
    const QRect rightOfFullHd(1920, 0, 2560, 1440);
    const QRect leftOfFullHd(-1280, 200, 1280, 1024);

    QTest::addRow("inside the only screen")
        << QRect(460, 220, 1000, 640) << Screens {fullHd} << QRect(460, 220, 1000, 640);
    QTest::addRow("inside the second screen")
        << QRect(2500, 300, 1200, 800) << Screens {fullHd, rightOfFullHd}
        << QRect(2500, 300, 1200, 800);
    QTest::addRow("filled the screen exactly") << fullHd << Screens {fullHd} << fullHd;
    // The stored window is on no remaining screen, so it is centred on the only screen: x = (1920
    // - 1200) / 2 = 360 and y = (1040 - 800) / 2 = 120.
    QTest::addRow("second screen unplugged: centred on the primary")
        << QRect(2500, 300, 1200, 800) << Screens {fullHd} << QRect(360, 120, 1200, 800);
    QTest::addRow("came from a larger screen: shrunk to the smaller one")
        << QRect(100, 50, 1800, 1000) << Screens {hdReady} << QRect(0, 0, 1280, 720);
    // The right edge 1500 + 1000 = 2500 passes 1920, so x becomes 1920 - 1000 = 920 and y is kept.
    QTest::addRow("hangs over the right edge: moved back")
        << QRect(1500, 100, 1000, 640) << Screens {fullHd} << QRect(920, 100, 1000, 640);
    QTest::addRow("above and left of the screen: moved in")
        << QRect(-300, -50, 1000, 640) << Screens {fullHd} << QRect(0, 0, 1000, 640);
    // The bottom edge 600 + 640 = 1240 passes 1040, so y becomes 1040 - 640 = 400.
    QTest::addRow("below the task bar")
        << QRect(200, 600, 1000, 640) << Screens {fullHd} << QRect(200, 400, 1000, 640);
    // The window spans x 1700 to 2700, with 220 pixels on fullHd and 780 on the right screen, so
    // it moves to that screen's left edge, 1920.
    QTest::addRow("across two screens: onto the one holding more")
        << QRect(1700, 100, 1000, 640) << Screens {fullHd, rightOfFullHd}
        << QRect(1920, 100, 1000, 640);
    QTest::addRow("screen left of the primary, negative coordinates")
        << QRect(-1500, 300, 1000, 640) << Screens {fullHd, leftOfFullHd}
        << QRect(-1280, 300, 1000, 640);
    // The expected value treats the first listed screen as the primary: x = 1920 + (1280 - 800) /
    // 2 = 2160 and y = (720 - 600) / 2 = 60.
    QTest::addRow("far away, primary not at the origin")
        << QRect(9000, 9000, 800, 600) << Screens {QRect(1920, 0, 1280, 720), fullHd}
        << QRect(2160, 60, 800, 600);
    QTest::addRow("larger than the screen, way off")
        << QRect(-5000, 0, 4000, 3000) << Screens {hdReady} << hdReady;
    QTest::addRow("no screens: unchanged")
        << QRect(-5000, 0, 1000, 640) << Screens {} << QRect(-5000, 0, 1000, 640);
}

void TestWindowPlacement::fitted()
{
    QFETCH(QRect, stored);
    QFETCH(Screens, screens);
    QFETCH(QRect, placed);
    const QRect result = WindowPlacement::fitted(stored, screens);
    QCOMPARE(result, placed);
    // With an empty screen list the rectangle comes back as stored and no screen can contain it,
    // so the containment check is skipped.
    if (!screens.isEmpty()) {
        bool inside = false;
        for (const QRect &screen : screens)
            inside = inside || screen.contains(result);
        QVERIFY2(inside, "the window is not wholly on one screen");
    }
}

ZEMKO_TEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
