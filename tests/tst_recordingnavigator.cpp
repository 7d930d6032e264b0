/*
 * Tests RecordingNavigator over rows that SortOrder has put in order. A Drive fixture builds one
 * row per channel file of each time stamp and adds them in a scrambled order, so the sort alone
 * decides the list order. The tests check that every sort setting keeps the three channels of a
 * recording next to each other, and that step moves to the same channel of the neighbouring
 * recording. They also check that continuation follows a drive forward in time across small gaps
 * and overlaps, and that drive returns the whole run from any member. A last case uses names with
 * no time stamp.
 */
#include "DbModel.h"
#include "RecordingNavigator.h"
#include "SortOrder.h"
#include "TestEnvironment.h"

#include <memory>
#include <vector>

namespace {

// Three recordings of one drive, a minute apart, each with a front, an
// interior and a rear file, added in a scrambled order.
class Drive
{
public:
    explicit Drive(const QStringList &stamps)
    {
        const QStringList channels {"R", "F", "I"};
        for (int c = 0; c < channels.size(); ++c) {
            for (int s = stamps.size() - 1; s >= 0; --s) {
                const QString &stamp = stamps.at((s + c) % stamps.size());
                auto row = std::make_unique<DbModel>();
                // The name pattern is the one file() builds, so tests can name any row from its
                // stamp and channel.
                row->fileName = QString("2024_0315_%1_0001%2.MP4").arg(stamp, channels.at(c));
                row->path = "/card/" + row->fileName;
                row->time = "20240401120000000"; // one addition
                row->recording = RecordingTime(RecordingTime::fromFileName(row->fileName),
                                               RecordingTime::FileName);
                m_rows.push_back(std::move(row));
            }
        }
    }
    // The list holds pointers owned by m_rows, so it is valid only while this Drive exists;
    // SortOrder::fromSetting turns the stored setting number into a criterion and a direction.
    QList<DbModel *> sorted(int setting) const
    {
        QList<DbModel *> rows;
        for (const auto &row : m_rows)
            rows << row.get();
        const SortOrder order = SortOrder::fromSetting(setting);
        SortOrder::sort(rows, order.criterion(), order.ascending());
        return rows;
    }

private:
    std::vector<std::unique_ptr<DbModel>> m_rows;
};

// Linear search for the first row with that file name; returns -1 when there is none.
int rowOf(const QList<DbModel *> &rows, const QString &name)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->fileName == name)
            return i;
    }
    return -1;
}

QString nameAt(const QList<DbModel *> &rows, int row)
{
    // A row of -1 gives an empty name, so a failed step ends in a failed comparison instead of an
    // out-of-range access.
    return row < 0 ? QString() : rows.at(row)->fileName;
}

QString file(const QString &stamp, const QString &channel)
{
    return QString("2024_0315_%1_0001%2.MP4").arg(stamp, channel);
}

} // namespace

class TestRecordingNavigator : public QObject
{
    Q_OBJECT
private slots:
    void sortsRecordingsTogether_data();
    void sortsRecordingsTogether();
    void stepsByRecording_data();
    void stepsByRecording();
    void continuesTheDrive_data();
    void continuesTheDrive();
    void wholeDrive_data();
    void wholeDrive();
    void filesWithoutPrefix();
};

void TestRecordingNavigator::sortsRecordingsTogether_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QStringList>("expected");
    // Ascending order runs by recording time, with the channels of each recording in F, I, R
    // order.
    const QStringList ascending {file("100000", "F"), file("100000", "I"), file("100000", "R"),
                                 file("100100", "F"), file("100100", "I"), file("100100", "R"),
                                 file("100200", "F"), file("100200", "I"), file("100200", "R")};
    QStringList descending;
    // Only whole recordings are reversed: s = 2 takes indices 6 to 8, the 100200 F, I, R rows,
    // first.
    for (int s = 2; s >= 0; --s)
        descending << ascending.mid(s * 3, 3); // channels stay F, I, R
    // Name descending reverses everything, so within a recording the channels become R, I, F.
    QStringList nameDescending = ascending;
    std::reverse(nameDescending.begin(), nameDescending.end());
    // Setting 0, nothing stored, gives the same list as time descending.
    QTest::addRow("nothing stored: newest first") << 0 << descending;
    QTest::addRow("name ascending") << 1 << ascending;
    QTest::addRow("name descending") << 2 << nameDescending;
    QTest::addRow("time ascending") << 3 << ascending;
    QTest::addRow("time descending") << 4 << descending;
}

void TestRecordingNavigator::sortsRecordingsTogether()
{
    QFETCH(int, setting);
    QFETCH(QStringList, expected);
    const Drive drive({"100000", "100100", "100200"});
    QStringList names;
    const QList<DbModel *> rows = drive.sorted(setting);
    for (const DbModel *row : rows)
        names << row->fileName;
    QCOMPARE(names, expected);
}

void TestRecordingNavigator::stepsByRecording_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("channel");
    // Four sort settings times two start channels give eight rows.
    for (int setting = 1; setting <= 4; ++setting) {
        for (const char *channel : {"F", "R"})
            QTest::addRow("sort %d from %s", setting, channel) << setting << QString(channel);
    }
}

void TestRecordingNavigator::stepsByRecording()
{
    QFETCH(int, setting);
    QFETCH(QString, channel);
    const Drive drive({"100000", "100100", "100200"});
    const QList<DbModel *> rows = drive.sorted(setting);
    const RecordingNavigator navigator(rows);
    // In list order, whatever the order is.
    QStringList stamps {"100000", "100100", "100200"};
    // The list may run either way, so the F rows of the first and last stamp decide whether stamps
    // is reversed to match the list order.
    if (rowOf(rows, file("100000", "F")) > rowOf(rows, file("100200", "F")))
        std::reverse(stamps.begin(), stamps.end());

    int row = rowOf(rows, file(stamps.at(0), channel));
    // Stepping back from the first recording in the list gives -1.
    QCOMPARE(navigator.step(row, -1), -1);
    for (int i = 1; i < 3; ++i) {
        row = navigator.step(row, 1);
        // The same channel of the next recording: siblings are skipped.
        QCOMPARE(nameAt(rows, row), file(stamps.at(i), channel));
    }
    // Stepping past the last recording also gives -1, and the row stays on the last one.
    QCOMPARE(navigator.step(row, 1), -1);
    for (int i = 1; i >= 0; --i) {
        row = navigator.step(row, -1);
        QCOMPARE(nameAt(rows, row), file(stamps.at(i), channel));
    }
    // members gives every row of the recording, here its three channel files.
    QCOMPARE(navigator.members(row).size(), 3);
}

void TestRecordingNavigator::continuesTheDrive_data()
{
    QTest::addColumn<QStringList>("stamps");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QStringList>("played");
    // Each clip lasts 60 s, so 100000 ends at 100100; a next start at 100108 is 8 s late and one
    // at 100055 overlaps by 5 s, yet both still continue the drive.
    QTest::addRow("three consecutive minutes")
        << QStringList {"100000", "100100", "100200"} << qint64(60000)
        << QStringList {"100000", "100100", "100200"};
    QTest::addRow("next starts 8 s late")
        << QStringList {"100000", "100108"} << qint64(60000) << QStringList {"100000", "100108"};
    QTest::addRow("next starts 5 s early (overlap)")
        << QStringList {"100000", "100055"} << qint64(60000) << QStringList {"100000", "100055"};
    // Starting at 100111 leaves an 11 s gap after the first clip ends, and that gap stops the
    // drive.
    QTest::addRow("11 s gap ends the drive")
        << QStringList {"100000", "100111"} << qint64(60000) << QStringList {"100000"};
    QTest::addRow("60 s gap ends the drive") << QStringList {"100000", "100100", "100300"}
                                             << qint64(60000) << QStringList {"100000", "100100"};
    // With 2 s clips, stamps 2 s apart are back to back.
    QTest::addRow("short clips") << QStringList {"100000", "100002", "100004"} << qint64(2000)
                                 << QStringList {"100000", "100002", "100004"};
}

void TestRecordingNavigator::continuesTheDrive()
{
    QFETCH(QStringList, stamps);
    QFETCH(qint64, durationMs);
    QFETCH(QStringList, played);
    const Drive drive(stamps);
    // The drive goes on in time whatever order the list is in.
    for (int setting = 1; setting <= 4; ++setting) {
        const QList<DbModel *> rows = drive.sorted(setting);
        const RecordingNavigator navigator(rows);
        // The walk starts on the R file, and every continuation has to stay on that channel.
        int row = rowOf(rows, file(stamps.first(), "R"));
        QStringList seen {stamps.first()};
        while ((row = navigator.continuation(row, durationMs)) >= 0) {
            QVERIFY(nameAt(rows, row).endsWith("R.MP4"));
            // The first 10 characters are "2024_0315_", so mid(10, 6) is the six-digit stamp.
            seen << nameAt(rows, row).mid(10, 6);
            // Bounds the loop should continuation ever return rows forever.
            QVERIFY(seen.size() <= stamps.size());
        }
        QCOMPARE(seen, played);
    }
}

void TestRecordingNavigator::wholeDrive_data()
{
    QTest::addColumn<QStringList>("stamps");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("drive");
    const QStringList three {"100000", "100100", "100200"};
    QTest::addRow("three consecutive, from the first") << three << "100000" << three;
    QTest::addRow("three consecutive, from the middle") << three << "100100" << three;
    QTest::addRow("three consecutive, from the last") << three << "100200" << three;
    const QStringList gapAfter {"100000", "100100", "100300"};
    QTest::addRow("a 60 s gap ends it") << gapAfter << "100000" << QStringList {"100000", "100100"};
    QTest::addRow("after a 60 s gap a new one starts")
        << gapAfter << "100300" << QStringList {"100300"};
    // 095800 plus 60 s ends at 095900, a full minute before 100000, so the run that contains
    // 100100 starts at 100000.
    QTest::addRow("a 60 s gap before it") << QStringList {"095800", "100000", "100100"} << "100100"
                                          << QStringList {"100000", "100100"};
}

// One row per recording, in time order and in the channel place of the
// row it starts from, whatever order the list is in.
void TestRecordingNavigator::wholeDrive()
{
    QFETCH(QStringList, stamps);
    QFETCH(QString, from);
    QFETCH(QStringList, drive);
    const Drive recordings(stamps);
    for (int setting = 1; setting <= 4; ++setting) {
        const QList<DbModel *> rows = recordings.sorted(setting);
        const RecordingNavigator navigator(rows);
        QStringList seen;
        const QVector<int> found
            = navigator.drive(rowOf(rows, file(from, "F")), [](int) { return qint64(60000); });
        for (int row : found) {
            QVERIFY(nameAt(rows, row).endsWith("F.MP4"));
            seen << nameAt(rows, row).mid(10, 6);
        }
        QCOMPARE(seen, drive);
    }
}

void TestRecordingNavigator::filesWithoutPrefix()
{
    // FILE0001.MOV has no 14-character prefix: each file is its own recording.
    DbModel a, b, c;
    a.fileName = "FILE0001.MOV";
    a.path = "/a/FILE0001.MOV";
    b.fileName = "FILE0001.MOV";
    b.path = "/b/FILE0001.MOV";
    c.fileName = "FILE0002.MOV";
    c.path = "/a/FILE0002.MOV";
    // a and b share a name but not a path, and they still count as separate recordings.
    const QList<DbModel *> rows {&a, &b, &c};
    const RecordingNavigator navigator(rows);
    QCOMPARE(navigator.step(0, 1), 1);
    QCOMPARE(navigator.step(1, 1), 2);
    QCOMPARE(navigator.step(2, -1), 1);
    // Unknown start times never continue: each is a drive of its own.
    QCOMPARE(navigator.continuation(0, 60000), -1);
    QCOMPARE(navigator.drive(1, [](int) { return qint64(60000); }), QVector<int> {1});
    // A start row outside the list gives -1.
    QCOMPARE(navigator.step(5, 1), -1);
}

ZEMKO_TEST_GUILESS_MAIN(TestRecordingNavigator)
#include "tst_recordingnavigator.moc"
