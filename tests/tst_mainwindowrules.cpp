/*
 * Table-driven tests of the rules in PlaybackRules and PlaylistIntake that the main window's
 * controls rely on: how a position becomes a time label, where a seek near the end lands, how the
 * layout index cycles, how speeds map to choices and captions, how a frame-rate text becomes a
 * timer interval, and which chosen files are new to the playlist. Each _data slot lists rows, and
 * the slot of the same name fetches them and compares the result of one call. The intake cases
 * create real files under zemko::testRoot() because those rules read the file system.
 */
#include "DbModel.h"
#include "PlaybackRules.h"
#include "PlaylistIntake.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

// The arithmetic and intake rules behind the main window's controls.
class TestMainWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void timeLabels_data();
    void timeLabels();
    void seekTarget_data();
    void seekTarget();
    void arrangementCycle_data();
    void arrangementCycle();
    void speedChoices_data();
    void speedChoices();
    void frameInterval_data();
    void frameInterval();
    void duplicateRule_data();
    void duplicateRule();
    void rowOfAddedFile_data();
    void rowOfAddedFile();
    void mediaFilesFromCommandLine();
};

void TestMainWindowRules::timeLabels_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("shown");
    QTest::addRow("start") << qint64(0) << qint64(20000) << "00:00";
    // Seconds are truncated, not rounded: 7999 ms shows as 00:07.
    QTest::addRow("seconds") << qint64(7999) << qint64(20000) << "00:07";
    // Minutes aren't folded into hours: 3725000 ms is 62 min 5 s, shown as 62:05.
    QTest::addRow("minutes not wrapped") << qint64(3725000) << qint64(4000000) << "62:05";
    // Within 300 ms of the end the label jumps to the end: 19700 of 20000 shows 00:20, while 19699
    // still shows 00:19.
    QTest::addRow("301 ms before the end") << qint64(19699) << qint64(20000) << "00:19";
    QTest::addRow("300 ms before the end shows the end")
        << qint64(19700) << qint64(20000) << "00:20";
    // A position past the duration is clamped to it.
    QTest::addRow("past the end") << qint64(25000) << qint64(20000) << "00:20";
}

void TestMainWindowRules::timeLabels()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, shown);
    QCOMPARE(PlaybackRules::timeText(PlaybackRules::shownPosition(position, duration)), shown);
}

void TestMainWindowRules::seekTarget_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("target");
    QTest::addRow("middle") << 5000 << 20000 << 5000;
    QTest::addRow("1001 ms before the end") << 18999 << 20000 << 18999;
    // Positions up to 1000 ms before the maximum are kept; anything later is pulled back to
    // maximum minus 1000, so 19500 of 20000 becomes 19000.
    QTest::addRow("1000 ms before the end") << 19000 << 20000 << 19000;
    QTest::addRow("at the maximum") << 20000 << 20000 << 19000;
    QTest::addRow("just short of it") << 19500 << 20000 << 19000;
}

void TestMainWindowRules::seekTarget()
{
    QFETCH(int, position);
    QFETCH(int, maximum);
    QFETCH(int, target);
    QCOMPARE(PlaybackRules::seekTarget(position, maximum), target);
}

void TestMainWindowRules::arrangementCycle_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("indices");
    // Indices run from 0 to the channel count and wrap: one channel alternates 1, 0; three
    // channels give 1, 2, 3, 0.
    QTest::addRow("one channel") << 1 << QList<int> {1, 0, 1};
    QTest::addRow("two channels") << 2 << QList<int> {1, 2, 0, 1};
    QTest::addRow("three channels") << 3 << QList<int> {1, 2, 3, 0};
}

void TestMainWindowRules::arrangementCycle()
{
    QFETCH(int, channels);
    QFETCH(QList<int>, indices);
    // Each step feeds the previous result back in, starting from 0.
    int index = 0;
    for (int expected : indices) {
        index = PlaybackRules::nextLayoutIndex(index, channels);
        QCOMPARE(index, expected);
    }
}

void TestMainWindowRules::speedChoices_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("hudValue");
    // A rate of 1.5 gives the same HUD value as 1, and 0.5 gives -1.
    QTest::addRow("2X") << 2.0 << 2;
    QTest::addRow("1X") << 1.0 << 1;
    QTest::addRow("0.5X") << 0.5 << -1;
    QTest::addRow("1.5 counts as 1") << 1.5 << 1;
}

void TestMainWindowRules::speedChoices()
{
    QFETCH(double, rate);
    QFETCH(int, hudValue);
    QCOMPARE(PlaybackRules::speedHudValue(rate), hudValue);
    // Every choice of the pop-up maps back to a rate and its caption.
    QCOMPARE(PlaybackRules::speedForChoice(0), 2.0);
    QCOMPARE(PlaybackRules::speedForChoice(1), 1.0);
    QCOMPARE(PlaybackRules::speedForChoice(2), 0.5);
    QCOMPARE(PlaybackRules::speedForChoice(3), 0.0);
    QCOMPARE(PlaybackRules::speedCaption(2), QStringLiteral("0.5X"));
}

void TestMainWindowRules::frameInterval_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("ms");
    // The interval is 1000 ms divided by the rate and rounded: 60 gives 16.67, so 17; 29.97 gives
    // 33.37, so 33.
    QTest::addRow("30") << "30" << 33;
    QTest::addRow("29.97") << "29.97" << 33;
    QTest::addRow("60") << "60" << 17;
    QTest::addRow("25") << "25" << 40;
    // A rate that is empty, zero, not a number or too large falls back to 40 ms, the same as a
    // rate of 25.
    QTest::addRow("unknown") << "" << 40;
    QTest::addRow("zero") << "0" << 40;
    QTest::addRow("not a number") << "nan" << 40;
    QTest::addRow("absurd") << "90000" << 40;
}

void TestMainWindowRules::frameInterval()
{
    QFETCH(QString, rate);
    QFETCH(int, ms);
    QCOMPARE(PlaybackRules::frameIntervalMs(rate), ms);
}

void TestMainWindowRules::duplicateRule_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("added");
    const QString a = QStringLiteral("/media/card/A_F.mp4");
    const QString b = QStringLiteral("/media/card/B_F.mp4");
    // newPaths keeps the chosen paths that aren't already stored, in the order they were chosen.
    QTest::addRow("empty playlist") << QStringList() << QStringList {a, b} << QStringList {a, b};
    QTest::addRow("all stored") << QStringList {a, b} << QStringList {b, a} << QStringList();
    QTest::addRow("three new, one old")
        << QStringList {a} << QStringList {"/x/1.mp4", a, "/x/2.mov", "/x/3.ts"}
        << QStringList {"/x/1.mp4", "/x/2.mov", "/x/3.ts"};
    // Paths are compared as exact text, so a change of letter case or a doubled separator makes a
    // path new.
    QTest::addRow("letter case is another file")
        << QStringList {a} << QStringList {"/media/card/a_F.mp4"}
        << QStringList {"/media/card/a_F.mp4"};
    QTest::addRow("doubled separator is another path")
        << QStringList {a} << QStringList {"/media//card/A_F.mp4"}
        << QStringList {"/media//card/A_F.mp4"};
    // A stored path is removed wherever it occurs in the chosen list, so only b remains.
    QTest::addRow("every occurrence goes")
        << QStringList {a} << QStringList {a, b, a} << QStringList {b};
}

void TestMainWindowRules::duplicateRule()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, added);
    // The rows are heap objects owned by this list and freed after the comparison.
    QList<DbModel *> rows;
    for (const QString &path : stored) {
        auto *row = new DbModel;
        row->path = path;
        rows.append(row);
    }
    QCOMPARE(PlaylistIntake::newPaths(chosen, rows), added);
    qDeleteAll(rows);
}

void TestMainWindowRules::rowOfAddedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("is3D");
    QTest::addRow("plain") << "20231201120000_F.mp4" << false;
    // Only an upper-case "XX" in the name marks a 3D clip; a lower-case one doesn't.
    QTest::addRow("XX marks 3D") << "20231201120000XX_F.mp4" << true;
    QTest::addRow("lower case xx does not") << "20231201120000xx_F.mp4" << false;
}

void TestMainWindowRules::rowOfAddedFile()
{
    QFETCH(QString, name);
    QFETCH(bool, is3D);
    const QString path = QDir(zemko::testRoot()).filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes 3 * 1024 * 1024 / 2 bytes, which the row's size field must show as "1.5".
    file.write(QByteArray(3 * 1024 * 1024 / 2, 'x'));
    file.close();
    // The time field must be this moment's digits run together with no separators, with the
    // milliseconds padded to three digits (67 becomes 067).
    const QDateTime at(QDate(2026, 12, 10), QTime(15, 4, 5, 67));
    const DbModel row = PlaylistIntake::rowFor(path, at);
    QCOMPARE(row.fileName, name);
    QCOMPARE(row.path, path);
    QCOMPARE(row.is3DVideo, is3D);
    QCOMPARE(row.time, QStringLiteral("20261210150405067"));
    QCOMPARE(row.size, QStringLiteral("1.5"));
    // Width and height are recorded as "0" for a file added this way.
    QCOMPARE(row.width, QStringLiteral("0"));
    QCOMPARE(row.height, QStringLiteral("0"));
}

void TestMainWindowRules::mediaFilesFromCommandLine()
{
    const QDir root(zemko::testRoot());
    // Each file is created empty; only the names and extensions matter here.
    for (const char *name : {"clip.MP4", "clip.mov", "clip.ts", "notes.txt"}) {
        QFile file(root.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder with a media extension must still be rejected.
    QVERIFY(root.mkdir(QStringLiteral("folder.mp4")));
    // Relative names resolve against the current folder, so the test root is made current.
    QDir::setCurrent(root.path());
    const QStringList accepted = PlaylistIntake::mediaFiles(
        {QStringLiteral("clip.MP4"), root.filePath(QStringLiteral("clip.mov")),
         QStringLiteral("notes.txt"), QStringLiteral("missing.mp4"), QStringLiteral("folder.mp4"),
         root.filePath(QStringLiteral("clip.ts"))});
    // Accepted entries come back as absolute paths in input order; the upper-case extension is
    // accepted, while the text file, the missing file and the folder are dropped.
    QCOMPARE(accepted,
             QStringList({root.filePath(QStringLiteral("clip.MP4")),
                          root.filePath(QStringLiteral("clip.mov")),
                          root.filePath(QStringLiteral("clip.ts"))}));
}

ZEMKO_TEST_GUILESS_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
