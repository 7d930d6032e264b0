/*
 * Exercises FileModel, a list model of playlist rows read from a RecordStore and shown in batches
 * of ten. It covers preference-driven sorting, item roles, G-force event marks, sibling channel
 * files, navigation by recording time and row removal. It also covers a background worker that
 * makes thumbnails by running a transcoder. initTestCase puts a shell script named ffmpeg first on
 * PATH, and the script appends each input path to a log file. init gives every test a new database
 * file, an empty thumbnail folder, an emptied log and reset preference values. The preference
 * lambdas built in makeModel read these values at call time. Tests insert rows straight into the
 * store, build a model, then check shown names, emitted signals, captured log messages and the
 * picture files the worker writes.
 */
#include "CmdModel.h"
#include "DbModel.h"
#include "FileModel.h"
#include "FileUtils.h"
#include "LogCapture.h"
#include "RecordStore.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Stands in for ffmpeg. Logs its input path, then per FAKE_FFMPEG_MODE
// writes a picture (fast), writes half of one and hangs (slow) or fails.
const char fakeTranscoder[] = R"(#!/bin/sh
for last; do :; done
printf '%s\n' "$2" >> "$FAKE_FFMPEG_LOG"
case "$FAKE_FFMPEG_MODE" in
slow) printf 'half' > "$last"; exec sleep 60 ;;
fail) exit 1 ;;
*) printf 'PNGDATA' > "$last" ;;
esac
)";

// One playlist row to store. time is the stored time string the default order sorts on, newest
// first, so a row with time "2" is shown before one with "1".
struct StoredFile
{
    QString path;
    QString time;
};

} // namespace

class TestFileModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchesOfTen();
    void sorting_data();
    void sorting();
    void sortListDataIgnoresUnknownCriterion();
    void recordingTimeOrdersRows();
    void roles_data();
    void roles();
    void eventMarks_data();
    void eventMarks();
    void eventPeakOfANewRecord();
    void existingThumbnailQueuesNoJob();
    void workerMakesThumbnailsAndRepaints();
    void failingTranscoderIsSkipped_data();
    void failingTranscoderIsSkipped();
    void repaintFollowsTheFile();
    void removeRowByPath();
    void removeAllOnEmptyModel();
    void siblingFiles_data();
    void siblingFiles();
    void siblingsOfMissingFile();
    void getOtherFileName_data();
    void getOtherFileName();
    void stopWhileSlowTranscoderRuns();

private:
    std::unique_ptr<FileModel> makeModel();
    std::unique_ptr<FileModel> makeModelWithEvents();
    void store(const QList<StoredFile> &files);
    QStringList shownNames(const FileModel &model) const;
    QStringList transcoderCalls() const;

    // Lives for the whole run and holds the script, its call log and each test's database file.
    QTemporaryDir m_dir;
    // Holds real, empty media files, because sibling lookup checks that files exist on disk.
    QTemporaryDir m_media;
    std::unique_ptr<RecordStore> m_store;
    // Read by the preference lambdas whenever the model asks, so setting it before makeModel
    // chooses the order or play mode used.
    int m_sortOrder = 0;
    int m_playMode = 0;
    // Gives each test its own database file: s1.db, then s2.db and so on.
    int m_storeNumber = 0;
    // The stored records' G-force peaks, by path, and how often the model
    // asked for one.
    QHash<QString, double> m_peaks;
    // Counts eventPeak calls, so tests can show that painting reads cached marks and does not ask
    // again.
    int m_peakLookups = 0;
    double m_threshold = 1.5;
};

void TestFileModel::initTestCase()
{
    const QString fake = m_dir.filePath("bin/ffmpeg");
    QDir().mkpath(m_dir.filePath("bin"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fakeTranscoder);
    file.close();
    // Owner read and execute bits make the script runnable when it is found by PATH lookup.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")) + ':' + qgetenv("PATH"));
    qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_dir.filePath("calls.log")));
    // Confirms the model's lookup finds the script ahead of any real transcoder elsewhere on PATH.
    QCOMPARE(CmdModel::transcoderPath(), fake);
}

void TestFileModel::init()
{
    // Every test starts in the mode that writes a picture at once. Tests that need a slow or
    // failing transcoder set the mode themselves.
    qputenv("FAKE_FFMPEG_MODE", "fast");
    // Removing the log and the thumbnail folder means transcoderCalls and picture checks see only
    // this test's work. It also means no earlier picture can stop a job from being queued.
    QFile::remove(m_dir.filePath("calls.log"));
    QDir(thumbnailDirectory()).removeRecursively();
    m_sortOrder = 0;
    m_playMode = 0;
    m_peaks.clear();
    m_threshold = 1.5;
    m_store = std::make_unique<RecordStore>(m_dir.filePath(QString("s%1.db").arg(++m_storeNumber)),
                                            QStringLiteral("model"));
}

void TestFileModel::cleanup()
{
    // Releases the store after each test, before init opens the next database file.
    m_store.reset();
}

// Sets only sortOrder and playMode. With eventPeak and eventThreshold unset, no row of such a
// model is marked as an event.
std::unique_ptr<FileModel> TestFileModel::makeModel()
{
    PlaylistPreferences preferences;
    preferences.sortOrder = [this] {
        return m_sortOrder;
    };
    preferences.playMode = [this] {
        return m_playMode;
    };
    return std::make_unique<FileModel>(*m_store, preferences);
}

std::unique_ptr<FileModel> TestFileModel::makeModelWithEvents()
{
    PlaylistPreferences preferences;
    preferences.sortOrder = [this] {
        return m_sortOrder;
    };
    preferences.playMode = [this] {
        return m_playMode;
    };
    preferences.eventPeak = [this](const QString &path) {
        ++m_peakLookups;
        // Paths without an entry report -1, the value the event tests use for a file with no
        // record or no samples.
        return m_peaks.value(path, -1);
    };
    preferences.eventThreshold = [this] {
        return m_threshold;
    };
    return std::make_unique<FileModel>(*m_store, preferences);
}

void TestFileModel::store(const QList<StoredFile> &files)
{
    QList<RecordStore::Row> rows;
    for (const StoredFile &file : files) {
        DbModel row;
        row.path = file.path;
        // The file name is the text after the last slash, and size is a fixed "2.0" that the
        // status-tip role returns.
        row.fileName = file.path.mid(file.path.lastIndexOf('/') + 1);
        row.time = file.time;
        row.size = "2.0";
        rows << row.toRow();
    }
    QVERIFY(m_store->insertRows(RecordStore::PlaylistTable, rows));
}

QStringList TestFileModel::shownNames(const FileModel &model) const
{
    QStringList names;
    // Covers only the rows loaded so far, not every stored row.
    for (int r = 0; r < model.rowCount(); ++r)
        names << model.data(model.index(r), FileModel::FileNameRole).toString();
    return names;
}

QStringList TestFileModel::transcoderCalls() const
{
    QFile log(m_dir.filePath("calls.log"));
    // No log file means the transcoder has not run yet, which gives an empty list. Each run adds
    // one line.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestFileModel::batchesOfTen()
{
    QList<StoredFile> files;
    for (int i = 0; i < 25; ++i)
        files << StoredFile {QString("/cam/f%1.mp4").arg(i, 2, 10, QChar('0')),
                             QString("202401011200%1000").arg(i, 2, 10, QChar('0'))};
    store(files);
    LogCapture log;
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get());
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QCOMPARE(model->storedRowCount(), 25);
    QCOMPARE(model->rowCount(), 10);
    QCOMPARE(shownNames(*model).first(), QStringLiteral("f24.mp4")); // newest first
    model->loadNextBatch();
    QCOMPARE(model->rowCount(), 20);
    // The message counted here is logged whenever loadNextBatch reaches the end of the stored
    // rows. It is absent after 20 rows, appears once at 25, and again on the empty call below.
    QCOMPARE(log.count("没有多余的数据添加了"), 0);
    model->loadNextBatch();
    QCOMPARE(model->rowCount(), 25);
    QCOMPARE(log.count("没有多余的数据添加了"), 1);
    // Two inserts only: rows 10–19, then rows 20–24. The third call inserts nothing.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.last().at(1).toInt(), 20);
    QCOMPARE(inserted.last().at(2).toInt(), 24);
    model->loadNextBatch();
    QCOMPARE(log.count("没有多余的数据添加了"), 2);
    QCOMPARE(inserted.size(), 2);
    // The startup message carrying the stored count of 25 is logged exactly once.
    QCOMPARE(log.count("初始化获取文件个数： 25"), 1);
    model.reset();
}

void TestFileModel::sorting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QStringList>("expected");
    // Rows a (Jan 2), B (Jan 1) and b (Jan 3). Name order compares case-sensitively, so 'B' (0x42)
    // comes before 'a' (0x61), which comes before 'b'. An unknown setting such as 9 gives the same
    // order as newest first.
    QTest::addRow("0 newest first") << 0 << QStringList {"b.mp4", "a.mp4", "B.mp4"};
    QTest::addRow("1 name ascending, upper case first")
        << 1 << QStringList {"B.mp4", "a.mp4", "b.mp4"};
    QTest::addRow("2 name descending") << 2 << QStringList {"b.mp4", "a.mp4", "B.mp4"};
    QTest::addRow("3 oldest first") << 3 << QStringList {"B.mp4", "a.mp4", "b.mp4"};
    QTest::addRow("4 newest first") << 4 << QStringList {"b.mp4", "a.mp4", "B.mp4"};
    QTest::addRow("other keeps the query order") << 9 << QStringList {"b.mp4", "a.mp4", "B.mp4"};
}

void TestFileModel::sorting()
{
    QFETCH(int, setting);
    QFETCH(QStringList, expected);
    store({{"/x/a.mp4", "20240102000000000"},
           {"/y/B.mp4", "20240101000000000"},
           {"/z/b.mp4", "20240103000000000"}});
    m_sortOrder = setting;
    auto model = makeModel();
    QCOMPARE(shownNames(*model), expected);
}

void TestFileModel::sortListDataIgnoresUnknownCriterion()
{
    auto model = makeModel();
    DbModel a, b;
    a.fileName = "z";
    b.fileName = "a";
    QList<DbModel *> rows {&a, &b};
    // An unknown criterion leaves the list as given. Sorting by "fileName" ascending puts "a"
    // before "z".
    model->sortListData(rows, "size", true);
    QCOMPARE(rows, (QList<DbModel *> {&a, &b}));
    model->sortListData(rows, "fileName", true);
    QCOMPARE(rows, (QList<DbModel *> {&b, &a}));
}

// Rows of earlier versions (no stored recording time) beside one of this
// version; the three channel files of each minute of a drive were added in
// scrambled order, twelve recordings, so some lie beyond the first batch.
void TestFileModel::recordingTimeOrdersRows()
{
    QList<StoredFile> files;
    const QStringList channels {"R", "F", "I"};
    for (int m = 0; m < 12; ++m) {
        for (int c = 0; c < 3; ++c) {
            // 5 and 12 share no factor, so minute runs through 0–11 once each, in the order 0, 5,
            // 10, 3, 8 and so on. Stored times rise with m·3 + c, so insertion order differs from
            // recording order.
            const int minute = (m * 5) % 12; // scrambled addition order
            files << StoredFile {QString("/cam/2024_0315_10%1%2_0001%3.MP4")
                                     .arg(minute, 2, 10, QChar('0'))
                                     .arg(0, 2, 10, QChar('0'))
                                     .arg(channels.at(c)),
                                 QString("202604011200%1").arg(m * 3 + c, 5, 10, QChar('0'))};
        }
    }
    store(files);
    // Its stored container time of 11:00 UTC on 16 March falls after every clip of the 15 March
    // drive, although its insertion time is the earliest.
    DbModel stamped;
    stamped.path = "/cam/FILE0001.MP4";
    stamped.fileName = "FILE0001.MP4";
    stamped.time = "20260401120000000";
    stamped.recording = RecordingTime(QDateTime(QDate(2024, 3, 16), QTime(11, 0), Qt::UTC),
                                      RecordingTime::Container);
    QVERIFY(m_store->insertRows(RecordStore::PlaylistTable, {stamped.toRow()}));

    m_sortOrder = 3; // oldest first
    auto model = makeModel();
    QStringList names = shownNames(*model);
    // Oldest first follows the recording time in the names, not the stored time. The three
    // channels of one minute come in name order F, I, R.
    QCOMPARE(names.mid(0, 4),
             (QStringList {"2024_0315_100000_0001F.MP4", "2024_0315_100000_0001I.MP4",
                           "2024_0315_100000_0001R.MP4", "2024_0315_100100_0001F.MP4"}));
    // A time read from the file name is taken as local time, here 10:00 on 15 March.
    QCOMPARE(model->data(model->index(0), FileModel::RecordedAtRole).toDateTime(),
             QDateTime(QDate(2024, 3, 15), QTime(10, 0), Qt::LocalTime));

    // Next by recording: the same channel of the following minute, showing
    // more rows where needed.
    QString path = "/cam/2024_0315_100000_0001R.MP4";
    for (int minute = 1; minute < 12; ++minute) {
        // Gives the row of the same channel's next recording, loading further batches when it lies
        // beyond the shown rows. For minute 3 the expected path ends in 100300_0001R.MP4.
        const int row = model->recordingRow(path, 1);
        QVERIFY(row >= 0);
        path = model->entryAt(model->index(row)).path;
        QCOMPARE(path,
                 QString("/cam/2024_0315_10%1_0001R.MP4").arg(minute * 100, 4, 10, QChar('0')));
    }
    QVERIFY(model->rowCount() >= 36); // the last recording and its siblings are shown
    // The stored container time (the next day) comes after the drive.
    const int last = model->recordingRow(path, 1);
    QCOMPARE(model->entryAt(model->index(last)).fileName, QStringLiteral("FILE0001.MP4"));
    // FILE0001 is the last recording, so there is no next row. A path that is not listed also
    // gives -1.
    QCOMPARE(model->recordingRow("/cam/FILE0001.MP4", 1), -1);
    QCOMPARE(model->recordingRow("/cam/not-listed.MP4", 1), -1);

    // The drive goes on minute by minute, and ends after its last clip.
    const int next = model->continuationRow("/cam/2024_0315_100500_0001F.MP4", 60000);
    QCOMPARE(model->entryAt(model->index(next)).fileName,
             QStringLiteral("2024_0315_100600_0001F.MP4"));
    QCOMPARE(model->continuationRow("/cam/2024_0315_100500_0001F.MP4", 30000), -1);
}

void TestFileModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::addRow("decoration is the thumbnail")
        << 0 << int(Qt::DecorationRole) << QVariant(thumbnailDirectory() + "/clip_.png");
    QTest::addRow("edit is the name") << 0 << int(Qt::EditRole) << QVariant("clip.one.mp4");
    QTest::addRow("30 is the time") << 0 << 30 << QVariant("20240101000000000");
    QTest::addRow("status tip is the size") << 0 << int(Qt::StatusTipRole) << QVariant("2.0");
    QTest::addRow("display is invalid") << 0 << int(Qt::DisplayRole) << QVariant();
    QTest::addRow("tool tip is invalid") << 0 << int(Qt::ToolTipRole) << QVariant();
    // Only one row is stored, so row 1 is out of range and gives an invalid value for every role.
    QTest::addRow("row past the end") << 1 << int(Qt::EditRole) << QVariant();
}

void TestFileModel::roles()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    store({{"/cam/clip.one.mp4", "20240101000000000"}});
    auto model = makeModel();
    QCOMPARE(model->data(model->index(row, 0), role), expected);
}

void TestFileModel::eventMarks_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<double>("newThreshold");
    QTest::addColumn<bool>("markedAfter");
    // A row is marked only when its peak is strictly above the threshold: 2.2 > 1.5 is marked, 1.5
    // at 1.5 is not. A peak of -1 stays unmarked even at a threshold of 1.0.
    QTest::addRow("above the threshold") << 2.2 << 1.5 << true << 2.5 << false;
    QTest::addRow("at the threshold is no event") << 1.5 << 1.5 << false << 1.4 << true;
    QTest::addRow("below, then a lower threshold") << 1.3 << 1.5 << false << 1.2 << true;
    QTest::addRow("no record or no samples") << -1.0 << 1.5 << false << 1.0 << false;
}

void TestFileModel::eventMarks()
{
    QFETCH(double, peak);
    QFETCH(double, threshold);
    QFETCH(bool, marked);
    QFETCH(double, newThreshold);
    QFETCH(bool, markedAfter);
    m_peaks = {{"/cam/event.mp4", peak}, {"/cam/calm.mp4", 1.0}};
    m_threshold = threshold;
    m_peakLookups = 0;
    // The time "2" puts event.mp4 in row 0 and calm.mp4 in row 1.
    store({{"/cam/event.mp4", "2"}, {"/cam/calm.mp4", "1"}});
    auto model = makeModelWithEvents();
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(shownNames(*model), (QStringList {"event.mp4", "calm.mp4"}));
    const QModelIndex event = model->index(0);
    const QModelIndex calm = model->index(1);
    QCOMPARE(event.data(FileModel::EventRole).toBool(), marked);
    QCOMPARE(calm.data(FileModel::EventRole).toBool(), false);
    // Told to assistive technology with the name; a calm row is its name.
    const QString spoken = event.data(Qt::AccessibleTextRole).toString();
    QVERIFY(spoken.startsWith("event.mp4"));
    // Only a marked row adds the event text after its name.
    QCOMPARE(spoken.contains("G-sensor events"), marked);
    QCOMPARE(calm.data(Qt::AccessibleTextRole).toString(), QStringLiteral("calm.mp4"));

    // Looked up once per row when shown; painting asks the cache.
    const int lookups = m_peakLookups;
    QCOMPARE(lookups, 2);
    for (int i = 0; i < 5; ++i)
        event.data(FileModel::EventRole);
    QCOMPARE(m_peakLookups, lookups);

    // A new threshold applies to every shown row at once, without lookups.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    m_threshold = newThreshold;
    model->refreshEventThreshold();
    // The single signal spans rows 0 through 1 and names EventRole.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
    QVERIFY(changed.first().at(2).value<QVector<int>>().contains(FileModel::EventRole));
    QCOMPARE(event.data(FileModel::EventRole).toBool(), markedAfter);
    QCOMPARE(m_peakLookups, lookups);
}

void TestFileModel::eventPeakOfANewRecord()
{
    // Intake: no record yet, so no mark; playing it makes the record.
    store({{"/cam/new.mp4", "2"}, {"/cam/old.mp4", "1"}});
    auto model = makeModelWithEvents();
    QCOMPARE(model->index(0).data(FileModel::EventRole).toBool(), false);
    m_peaks.insert("/cam/new.mp4", 3.1);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Asks eventPeak again for this one path and repaints only the row that holds it.
    model->refreshEventPeak("/cam/new.mp4");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(model->index(0).data(FileModel::EventRole).toBool(), true);
    QCOMPARE(model->index(1).data(FileModel::EventRole).toBool(), false);
    // Without the preferences no row is ever marked.
    m_peaks.insert("/cam/old.mp4", 3.1);
    auto plain = makeModel();
    QCOMPARE(plain->index(1).data(FileModel::EventRole).toBool(), false);
}

void TestFileModel::existingThumbnailQueuesNoJob()
{
    QFile picture(thumbnailDirectory() + "/done_.png");
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("PNG");
    picture.close();
    store({{"/cam/done.mp4", "1"}, {"/cam/todo.mp4", "2"}});
    auto model = makeModel();
    QTRY_COMPARE(transcoderCalls(), QStringList {"/cam/todo.mp4"});
    // The wait gives the worker time to make any late extra call, which the count below would then
    // catch.
    QTest::qWait(200);
    QCOMPARE(transcoderCalls().size(), 1);
}

void TestFileModel::workerMakesThumbnailsAndRepaints()
{
    // A path with quotes, a semicolon, a double dash and non-ASCII characters, passed to the
    // script as one argument. With time "0" it is the oldest row, so it is only shown in the
    // second batch.
    const QString hostile = QString::fromUtf8("/cam/it's \"here\"; -- 测试.mp4");
    QList<StoredFile> files {{hostile, "0"}};
    for (int i = 0; i < 14; ++i)
        files << StoredFile {QString("/cam/r%1.mp4").arg(i), QString::number(i + 1)};
    store(files);
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get());
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Each of the first ten rows gets one repaint, for DecorationRole alone, once its picture
    // exists.
    QTRY_COMPARE(changed.size(), 10);
    QSet<int> rows;
    for (const QList<QVariant> &signal : changed) {
        rows << signal.at(0).toModelIndex().row();
        QCOMPARE(signal.at(2).value<QVector<int>>(), QVector<int> {Qt::DecorationRole});
    }
    QCOMPARE(rows.size(), 10);
    for (int r = 0; r < 10; ++r)
        QVERIFY(QFile::exists(model->data(model->index(r), Qt::DecorationRole).toString()));
    model->loadNextBatch();
    QTRY_COMPARE(changed.size(), 15);
    // The script logs its argument unchanged, so finding the exact path shows it reached the
    // transcoder as a single argument.
    QVERIFY(transcoderCalls().contains(hostile));
}

void TestFileModel::failingTranscoderIsSkipped_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addRow("transcoder fails") << false;
    QTest::addRow("no transcoder anywhere") << true;
}

void TestFileModel::failingTranscoderIsSkipped()
{
    QFETCH(bool, missing);
    qputenv("FAKE_FFMPEG_MODE", "fail");
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    if (missing)
        qputenv("PATH", QFile::encodeName(empty.path()));
    store({{"/cam/one.mp4", "1"}, {"/cam/two.mp4", "2"}});
    LogCapture log;
    auto model = makeModel();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The counted message appears once for each of the two files, whether the transcoder failed or
    // was missing. PATH is restored only after this point.
    QTRY_COMPARE(log.count("查询文件大小失败："), 2);
    qputenv("PATH", path);
    QCOMPARE(transcoderCalls().size(), missing ? 0 : 2);
    // This second message appears only when no transcoder was found, once per file.
    QCOMPARE(log.count("缩略图转码程序不存在："), missing ? 2 : 0);
    QVERIFY(!QFile::exists(thumbnailDirectory() + "/one_.png"));
    // A file the transcoder cannot read shows so instead of waiting for
    // ever; a missing transcoder is no fault of the files.
    QTRY_COMPARE(changed.size(), missing ? 0 : 2);
    for (int row = 0; row < 2; ++row) {
        const QString shown = model->data(model->index(row), Qt::DecorationRole).toString();
        // A failed run shows the unreadable-file picture. A missing transcoder leaves the
        // decoration unchanged.
        QCOMPARE(shown == QLatin1String(":/Resources/unreadable.png"), !missing);
    }
}

void TestFileModel::repaintFollowsTheFile()
{
    for (const char *name : {"a", "b", "c"}) {
        // Empty picture files already exist for all three rows, so no thumbnail job runs and only
        // the calls below can repaint.
        QFile picture(thumbnailDirectory() + "/" + name + "_.png");
        QVERIFY(picture.open(QIODevice::WriteOnly));
    }
    store({{"/cam/a.mp4", "3"}, {"/cam/b.mp4", "2"}, {"/cam/c.mp4", "1"}});
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get());
    QCOMPARE(shownNames(*model), QStringList({"a.mp4", "b.mp4", "c.mp4"}));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->removeRow(0);

    // thumbnailReady finds the row that now holds the path. Row 2 is past the end, but c.mp4 is in
    // row 1, so row 1 repaints. a.mp4 is gone, so nothing repaints for it.
    model->thumbnailReady(2, "/cam/c.mp4"); // row 2 is past the end now
    model->thumbnailReady(0, "/cam/a.mp4"); // the file is gone
    model->thumbnailReady(1, "/cam/c.mp4"); // still right
    QTRY_COMPARE(changed.size(), 2);
    // Waits to show that no third repaint arrives late.
    QTest::qWait(50);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 1);
}

void TestFileModel::removeRowByPath()
{
    store({{"/cardA/FILE0001.MOV", "2"}, {"/cardB/FILE0001.MOV", "1"}});
    for (const QString path : {"/cardA/FILE0001.MOV", "/cardB/FILE0001.MOV"}) {
        VideoMessage record;
        record.path = path;
        record.fileName = "FILE0001.MOV";
        // Both files share a name, so removal must match records by path.
        QVERIFY(m_store->insertRow(RecordStore::RecordTable, record.toRow()));
    }
    auto model = makeModel();
    QCOMPARE(model->entryAt(model->index(0)).path, QStringLiteral("/cardA/FILE0001.MOV"));
    const QModelIndex stale = model->index(1);
    model->removeRow(0);
    // The old row-1 index is out of range after the removal, so data and entryAt give empty values
    // for it.
    QCOMPARE(model->data(stale, Qt::EditRole), QVariant());
    QCOMPARE(model->entryAt(stale).path, QString());
    model->removeRow(5); // outside: nothing
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->entryAt(model->index(0)).path, QStringLiteral("/cardB/FILE0001.MOV"));
    // Reloading from the store still shows only cardB, so the cardA row was deleted from the
    // playlist table as well as from the model.
    model->loadFromStore();
    model->loadNextBatch();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->entryAt(model->index(0)).path, QStringLiteral("/cardB/FILE0001.MOV"));
    // foundA starts true, so only the callback reporting no match can make the check pass.
    bool foundA = true, foundB = false;
    m_store->selectRecord(RecordStore::RecordTable, 0, {{"path", "/cardA/FILE0001.MOV"}}, {},
                          [&](VideoMessage &, bool found) { foundA = found; });
    m_store->selectRecord(RecordStore::RecordTable, 0, {{"path", "/cardB/FILE0001.MOV"}}, {},
                          [&](VideoMessage &, bool found) { foundB = found; });
    QVERIFY(!foundA);
    QVERIFY(foundB);
}

void TestFileModel::removeAllOnEmptyModel()
{
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get());
    store({{"/cam/late.mp4", "1"}});
    VideoMessage record;
    record.path = "/cam/late.mp4";
    QVERIFY(m_store->insertRow(RecordStore::RecordTable, record.toRow()));
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // -1 removes everything: the model resets and both tables are emptied, including rows stored
    // after the model was built.
    model->removeRow(-1);
    QCOMPARE(reset.size(), 1);
    int rows = -1;
    m_store->selectRows(RecordStore::PlaylistTable, 0, {}, {},
                        [&](const QList<DbModel *> &result, bool) { rows = result.size(); });
    QCOMPARE(rows, 0);
    bool found = true;
    m_store->selectRecord(RecordStore::RecordTable, 0, {}, {},
                          [&](VideoMessage &, bool isFound) { found = isFound; });
    QVERIFY(!found);
    // The worker came back: new rows get their pictures.
    store({{"/cam/after.mp4", "2"}});
    model->loadFromStore();
    model->loadNextBatch();
    // The thumbnail worker keeps running after the full removal, so rows loaded later still get
    // pictures.
    QTRY_VERIFY(QFile::exists(thumbnailDirectory() + "/after_.png"));
}

void TestFileModel::siblingFiles_data()
{
    QTest::addColumn<int>("playMode");
    QTest::addColumn<QStringList>("expected");
    const QString r = "2023_0101_120000_0001R.MP4", i = "2023_0101_120000_0001I.MP4",
                  s = "2023_0101_120000_0001S.MP4";
    // By camera: rear before interior (not "I" before "R" as text); files
    // without a known camera last.
    QTest::addRow("0 clicked only") << 0 << QStringList {};
    // Expected siblings, after the clicked file, for each play mode.
    QTest::addRow("1: front and rear") << 1 << QStringList {r};
    QTest::addRow("2") << 2 << QStringList {r, i};
    QTest::addRow("3 all four channels") << 3 << QStringList {r, i, s};
}

void TestFileModel::siblingFiles()
{
    QFETCH(int, playMode);
    QFETCH(QStringList, expected);
    const QString dir = m_media.path() + "/";
    const QStringList names {"2023_0101_120000_0001F.MP4", "2023_0101_120000_0001S.MP4",
                             "2023_0101_120000_0001R.MP4", "2023_0101_120000_0001I.MP4",
                             "2023_0101_130000_0002F.MP4"};
    QList<StoredFile> files;
    for (const QString &name : names) {
        // Opening for writing creates empty files, because siblings must exist on disk.
        QFile(dir + name).open(QIODevice::WriteOnly);
        files << StoredFile {dir + name, "1"};
    }
    // The same recording copied to another folder shares the pairing name.
    QDir().mkpath(dir + "copy");
    // Same pairing name in another folder. It must not appear among the siblings.
    QFile(dir + "copy/2023_0101_120000_0001F.MP4").open(QIODevice::WriteOnly);
    files << StoredFile {dir + "copy/2023_0101_120000_0001F.MP4", "1"};
    // Listed, but deleted from the card since.
    files << StoredFile {dir + "2023_0101_120000_0001X.MP4", "1"};
    store(files);
    m_playMode = playMode;
    auto model = makeModel();
    QModelIndex clicked;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->entryAt(model->index(row)).path == dir + names.first())
            clicked = model->index(row);
    }
    QVERIFY(clicked.isValid());
    const PlaylistEntry entry = model->entryAt(clicked);
    // The pairing name joins the name's digits without underscores and keeps the channel and
    // extension: "2023_0101_120000_0001F.MP4" becomes "202301011200000001F.MP4".
    QCOMPARE(entry.pairingName, QStringLiteral("202301011200000001F.MP4"));
    QStringList full {dir + names.first()};
    for (const QString &name : expected)
        full << dir + name;
    // The list begins with the clicked path. 0002F is a different recording, and the deleted X
    // file is left out.
    QCOMPARE(model->siblingFiles(entry.path, entry.pairingName), full);
}

void TestFileModel::siblingsOfMissingFile()
{
    m_playMode = 3;
    auto model = makeModel();
    // A clicked path that is neither listed nor on disk gives an empty list, without the clicked
    // path either.
    QCOMPARE(model->siblingFiles("/nowhere/2023_0101_120000_0001F.MP4", "202301011200000001F.MP4"),
             QStringList());
}

void TestFileModel::getOtherFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Keeps the first 14 characters. Text shorter than 14 gives an empty string, e.g. "2023" gives
    // "".
    QTest::addRow("long") << "20230101120000_A"
                          << "20230101120000";
    QTest::addRow("exactly 14") << "20230101120000"
                                << "20230101120000";
    QTest::addRow("short") << "2023"
                           << "";
}

void TestFileModel::getOtherFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    auto model = makeModel();
    QCOMPARE(model->getOtherFileName(text), expected);
}

void TestFileModel::stopWhileSlowTranscoderRuns()
{
    // In this mode the script writes "half" to its output and then sleeps 60 s, so the first job
    // hangs with a partial picture on disk.
    qputenv("FAKE_FFMPEG_MODE", "slow");
    store({{"/cam/s1.mp4", "3"}, {"/cam/s2.mp4", "2"}, {"/cam/s3.mp4", "1"}});
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get());
    QTRY_COMPARE(transcoderCalls(), QStringList {"/cam/s1.mp4"});
    QTRY_VERIFY(QFile::exists(thumbnailDirectory() + "/s1_.png"));

    model->removeRow(-1);
    QCOMPARE(model->rowCount(), 0);
    // The worker ends the stuck run, starts again and goes on with the jobs
    // still queued; the half-written picture is not left behind.
    QTRY_COMPARE(transcoderCalls(), QStringList({"/cam/s1.mp4", "/cam/s2.mp4"}));
    QVERIFY(!QFile::exists(thumbnailDirectory() + "/s1_.png"));
    QTRY_VERIFY(QFile::exists(thumbnailDirectory() + "/s2_.png"));

    QElapsedTimer closing;
    closing.start();
    // Destroying the model must end the sleeping transcoder instead of waiting up to 60 s. It must
    // remove s2's half-written picture and start no job for s3.
    model.reset();
    QVERIFY2(closing.elapsed() < 5000, "closing waited for the transcoder");
    QVERIFY(!QFile::exists(thumbnailDirectory() + "/s2_.png"));
    QCOMPARE(transcoderCalls().size(), 2);
}

ZEMKO_TEST_GUILESS_MAIN(TestFileModel)
#include "tst_filemodel.moc"
