/*
 * Qt Test cases for RecordStore, a SQLite-backed store of playlist rows in LoadFiles and per-video
 * records in VideoMessage. The cases check both the exact SQL text that StoreStatements builds and
 * the store's behaviour against real database files. Almost every case opens a RecordStore on a
 * new file from freshPath(), so cases share only the temporary directory and, in saveOperations,
 * the process-wide instance. Helpers build playlist rows through DbModel::toRow, read paths back
 * through the selectRows callback, and inspect files through separately named QSqlDatabase
 * connections that are removed after use. Faults are produced with a second connection holding
 * BEGIN EXCLUSIVE, overwritten files, a small mounted file system and a file made immutable, while
 * LogCapture counts the messages the store logs.
 */
#include "DbModel.h"
#include "LogCapture.h"
#include "RecordStore.h"
#include "ScopedTransaction.h"
#include "SmallFileSystem.h"
#include "StoreRetry.h"
#include "StoreStatements.h"
#include "TestEnvironment.h"
#include "VideoMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using Row = RecordStore::Row;
// Registers the Select enum with Qt's meta-type system so QTest::addColumn and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(StoreStatements::Select)

namespace {

// Builds a playlist row whose fileName is the text after the last '/': "/cam/a.mp4" gives "a.mp4".
// With no slash, lastIndexOf returns -1 and mid(0) keeps the whole path. size is always "1.5".
Row playlistRow(const QString &path, const QString &time = QStringLiteral("20240101120000000"))
{
    DbModel model;
    model.path = path;
    model.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    model.time = time;
    model.size = QStringLiteral("1.5");
    return model.toRow();
}

// Returns playlist paths in the order selectRows delivers them when ordering by time. Per the
// statement tests, limit 0 gives newest first and a positive limit gives the oldest rows first.
// The success flag is ignored, so a failed query shows up only as an empty list.
QStringList storedPaths(RecordStore &store, int limit = 0)
{
    QStringList paths;
    store.selectRows(RecordStore::PlaylistTable, limit, {}, {QStringLiteral("time")},
                     [&](const QList<DbModel *> &rows, bool) {
                         for (const DbModel *row : rows)
                             paths << row->path;
                     });
    return paths;
}

// Counts the tables in the file over a separate connection named peek. Returns -1 if the file
// cannot be opened or the query yields no row.
int tableCount(const QString &databasePath)
{
    int count = -1;
    {
        // Kept in an inner block so that db and query are destroyed before removeDatabase runs,
        // because Qt warns when a connection is removed while it is still referenced.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table'"),
                            db);
            if (query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return count;
}

// Returns the whole file content, or an empty array if the file cannot be opened. Tests use it to
// show that a failing store left the file byte-for-byte unchanged.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test case, and a slot ending in _data supplies the rows for the case of
// the same name.
class TestRecordStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zemko Player")); }
    void statementShapes_data();
    void statementShapes();
    void createAndInsertStatements();
    void queryOrderOnDisk_data();
    void queryOrderOnDisk();
    void tablesCreatedOnceOnFirstUse();
    void pageSizeOfNewFilesOnly();
    void insertRefusesUnknownColumnsAndEmptyRows();
    void hostileValuesAreStoredExactly_data();
    void hostileValuesAreStoredExactly();
    void recordLookupByPath();
    void missingRecordGivesResetRecord();
    void deleteRows();
    void oneAdditionIsOneTransaction();
    void unfinishedTransactionLeavesNothing();
    void lockedDatabaseFile();
    void lockWhileOpen();
    void retryWritesOnceTheLockEnds();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void readOnlyAndFullFolder_data();
    void readOnlyAndFullFolder();
    void readOnlyDatabaseFile();
    void saveOperations();

private:
    // Temporary directory removed together with the test object. Every store file and the small
    // file system's mount point live inside it.
    QTemporaryDir m_dir;
    int m_storeNumber = 0;
    // Gives a new name on each call (store1.db, store2.db and so on), so no case opens a database
    // another case left behind.
    QString freshPath()
    {
        return m_dir.filePath(QStringLiteral("store%1.db").arg(++m_storeNumber));
    }
};

// These rows pin the SELECT text for each mix of limit, conditions and order. With an order, limit
// 0 appends DESC and a positive limit appends LIMIT n in ascending order. Conditions replace
// ordering and limit with a WHERE clause of placeholders, and a One select never adds DESC.
void TestRecordStore::statementShapes_data()
{
    QTest::addColumn<StoreStatements::Select>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Row>("conditions");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("expected");
    using S = StoreStatements::Select;
    const QStringList time {QStringLiteral("time")};
    QTest::addRow("playlist newest first") << S::Many << "LoadFiles" << 0 << Row() << time
                                           << "SELECT * FROM LoadFiles ORDER BY time DESC";
    QTest::addRow("playlist limit oldest first")
        << S::Many << "LoadFiles" << 20 << Row() << time
        << "SELECT * FROM LoadFiles ORDER BY time LIMIT 20";
    QTest::addRow("playlist negative limit no order")
        << S::Many << "LoadFiles" << -3 << Row() << QStringList() << "SELECT * FROM LoadFiles DESC";
    QTest::addRow("playlist limit one") << S::Many << "LoadFiles" << 1 << Row() << QStringList()
                                        << "SELECT * FROM LoadFiles LIMIT 1";
    QTest::addRow("conditions ignore limit and order")
        << S::One << "VideoMessage" << 5 << Row {{"path", "/a/b.mp4"}} << time
        << "SELECT * FROM VideoMessage WHERE path = ?";
    // path is given first, yet fileName comes first in the WHERE clause, so conditions come out
    // sorted by column name with one ? each.
    QTest::addRow("conditions joined by AND")
        << S::Many << "LoadFiles" << 0 << Row {{"path", "x"}, {"fileName", "y"}} << time
        << "SELECT * FROM LoadFiles WHERE fileName = ? AND path = ?";
    QTest::addRow("record without limit has no DESC")
        << S::One << "VideoMessage" << 0 << Row() << time
        << "SELECT * FROM VideoMessage ORDER BY time";
    // Several order columns are joined by commas without spaces.
    QTest::addRow("record limit several order columns")
        << S::One << "VideoMessage" << 2 << Row() << QStringList {"time", "path"}
        << "SELECT * FROM VideoMessage ORDER BY time,path LIMIT 2";
    QTest::addRow("record bare") << S::One << "VideoMessage" << -1 << Row() << QStringList()
                                 << "SELECT * FROM VideoMessage";
}

// The statement text is compared exactly, so spacing and clause order are part of the contract.
void TestRecordStore::statementShapes()
{
    QFETCH(StoreStatements::Select, kind);
    QFETCH(QString, table);
    QFETCH(int, limit);
    QFETCH(Row, conditions);
    QFETCH(QStringList, order);
    QFETCH(QString, expected);
    QCOMPARE(StoreStatements::select(kind, table, limit, conditions, order), expected);
}

void TestRecordStore::createAndInsertStatements()
{
    // createTable puts an autoincrement ID key first and declares each listed column as TEXT in
    // the given order. insert gives one ? per key of the row, and deleteWhere matches a single
    // column.
    QCOMPARE(StoreStatements::createTable("LoadFiles",
                                          {"fileName", "time", "path", "size", "jsonMessage"}),
             QStringLiteral("CREATE TABLE IF NOT EXISTS LoadFiles (ID INTEGER PRIMARY KEY "
                            "AUTOINCREMENT,fileName TEXT,time TEXT,path TEXT,size TEXT,"
                            "jsonMessage TEXT)"));
    // Keys in ascending order, whatever order the caller thinks of.
    QCOMPARE(StoreStatements::insert("LoadFiles", playlistRow("/cam/a.mp4")),
             QStringLiteral(
                 "INSERT INTO LoadFiles (fileName,jsonMessage,path,size,time) VALUES (?,?,?,?,?)"));
    QCOMPARE(StoreStatements::deleteWhere("LoadFiles", "path"),
             QStringLiteral("DELETE FROM LoadFiles WHERE path=?"));
}

// The two orders from the statement tests, checked against a real file: no limit gives newest
// first, and limit 2 gives the two oldest in ascending order.
void TestRecordStore::queryOrderOnDisk_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("all newest first") << 0 << QStringList {"/c.mp4", "/b.mp4", "/a.mp4"};
    QTest::addRow("limited oldest first") << 2 << QStringList {"/a.mp4", "/b.mp4"};
}

void TestRecordStore::queryOrderOnDisk()
{
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    RecordStore store(freshPath(), QStringLiteral("order"));
    // Rows are inserted out of time order, so the expected order cannot come from insertion order
    // alone. The eight-digit date strings sort as text in date order.
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/b.mp4", "20240102")));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/c.mp4", "20240103")));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/a.mp4", "20240101")));
    QCOMPARE(storedPaths(store, limit), expected);
}

// Opening creates the file and logs one open message. ensureTable creates each table only on its
// first call, as the creation count shows: two LoadFiles calls give 1, then the first VideoMessage
// call gives 2.
void TestRecordStore::tablesCreatedOnceOnFirstUse()
{
    LogCapture log;
    const QString path = freshPath();
    {
        RecordStore store(path, QStringLiteral("create"));
        QVERIFY(store.isOpen());
        QCOMPARE(log.count("数据库打开成功"), 1);
        QVERIFY(QFile::exists(path));
        QVERIFY(store.ensureTable(RecordStore::PlaylistTable));
        QVERIFY(store.ensureTable(RecordStore::PlaylistTable));
        QCOMPARE(log.count("开始创建表"), 1);
        QVERIFY(store.ensureTable(RecordStore::RecordTable));
        QCOMPARE(log.count("开始创建表"), 2);
        // currentTable follows the last ensureTable call. A freshly created table is cached with
        // its declared columns only, so no ID column appears here.
        QCOMPARE(store.currentTable(), QStringLiteral("VideoMessage"));
        QCOMPARE(store.cachedColumns("VideoMessage"),
                 QStringList({"fileName", "time", "path", "jsonMessage"}));
    }
    // Reopened: the migration reads the columns back, nothing is created again.
    RecordStore again(path, QStringLiteral("create"));
    QVERIFY(again.ensureTable(RecordStore::PlaylistTable));
    QCOMPARE(log.count("开始创建表"), 2);
    // Columns read back from an existing file include the ID key column that creation added.
    QCOMPARE(again.cachedColumns("LoadFiles"),
             QStringList({"ID", "fileName", "time", "path", "size", "jsonMessage"}));
}

namespace {

int pageSize(const QString &path)
{
    int size = 0;
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(QStringLiteral("PRAGMA page_size"), database);
            if (query.next())
                size = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    return size;
}

} // namespace

// New files get large pages for the megabyte-sized tracks; a database that
// already holds tables keeps its layout and its rows.
void TestRecordStore::pageSizeOfNewFilesOnly()
{
    const QString fresh = freshPath();
    {
        RecordStore store(fresh, QStringLiteral("pages-new"));
        QVERIFY(store.ensureTable(RecordStore::PlaylistTable));
    }
    // 65536 is the largest page size SQLite accepts, and the store applied it to the new file.
    QCOMPARE(pageSize(fresh), 65536);

    const QString existing = freshPath();
    {
        QSqlDatabase database
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        database.setDatabaseName(existing);
        QVERIFY(database.open());
        QSqlQuery query(database);
        // SQLite applies page_size only before the first table is written, so this file is laid
        // out with 4096-byte pages.
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size=4096")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE VideoMessage (fileName TEXT, time TEXT, "
                                          "path TEXT, jsonMessage TEXT)")));
        QVERIFY(query.exec(
            QStringLiteral("INSERT INTO VideoMessage VALUES "
                           "('a.MP4', 't', '/card/a.MP4', '{\"path\":\"/card/a.MP4\"}')")));
    }
    // Removed only after database and query have left their scope, so the store below is the only
    // user of the file.
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    {
        RecordStore store(existing, QStringLiteral("pages-old"));
        bool found = false;
        QString storedPath;
        // Limit 0 and an empty order leave only the WHERE on path. The callback receives the
        // record and whether a row matched.
        store.selectRecord(RecordStore::RecordTable, 0,
                           {{QStringLiteral("path"), QStringLiteral("/card/a.MP4")}}, {},
                           [&](VideoMessage &record, bool isFound) {
                               found = isFound;
                               storedPath = record.path;
                           });
        QVERIFY(found);
        QCOMPARE(storedPath, QStringLiteral("/card/a.MP4"));
    }
    // Still 4096: opening and querying an existing database did not change its page size.
    QCOMPARE(pageSize(existing), 4096);
}

// An empty row fails without logging anything. A row with an unknown column fails with one message
// naming the column and one insert-failure message, and nothing is stored.
void TestRecordStore::insertRefusesUnknownColumnsAndEmptyRows()
{
    RecordStore store(freshPath(), QStringLiteral("refuse"));
    LogCapture log;
    QVERIFY(!store.insertRow(RecordStore::PlaylistTable, Row()));
    QVERIFY(log.lines().isEmpty());
    Row row = playlistRow("/a.mp4");
    row.insert("width", "1920");
    QVERIFY(!store.insertRow(RecordStore::PlaylistTable, row));
    QCOMPARE(log.count("字段不存在： width"), 1);
    QCOMPARE(log.count("插入失败"), 1);
    QVERIFY(storedPaths(store).isEmpty());
    // Condition columns are names in the statement text, so they are checked too.
    bool ok = true;
    // The condition key here is SQL text rather than a column name. The select must fail instead
    // of building a WHERE clause that would match every row.
    store.selectRows(RecordStore::PlaylistTable, 0, {{"path = path OR 1", "x"}}, {},
                     [&](const QList<DbModel *> &, bool result) { ok = result; });
    QVERIFY(!ok);
}

void TestRecordStore::hostileValuesAreStoredExactly_data()
{
    // Each path contains quotes, comment markers, statement separators or placeholder-like text.
    // Each must round-trip unchanged through insert, select, lookup and delete.
    QTest::addColumn<QString>("path");
    QTest::addRow("quotes and comment") << QString::fromUtf8("/cam/it's \"here\"; -- 测试.mp4");
    QTest::addRow("statement injection")
        << QStringLiteral("/cam/x'); DROP TABLE LoadFiles; --.mp4");
    QTest::addRow("percent placeholders") << QStringLiteral("/cam/%1 %2 ? :path.mp4");
}

void TestRecordStore::hostileValuesAreStoredExactly()
{
    QFETCH(QString, path);
    const QString file = freshPath();
    RecordStore store(file, QStringLiteral("hostile"));
    // A second, plain row lets the delete below show that it removes only the matching path.
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/cam/other.mp4")));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow(path)));

    QList<DbModel> rows;
    store.selectRows(RecordStore::PlaylistTable, 0, {}, {"time"},
                     [&](const QList<DbModel *> &result, bool ok) {
                         QVERIFY(ok);
                         for (const DbModel *row : result)
                             rows << *row;
                     });
    QCOMPARE(rows.size(), 2);
    QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [&](const DbModel &row) {
        // path.mid(5) drops the leading "/cam/", matching the fileName that playlistRow derives,
        // because none of these paths has another slash.
        return row.path == path && row.fileName == path.mid(5) && row.size == "1.5";
    }));

    VideoMessage record;
    record.path = path;
    record.fileName = path.mid(5);
    // videoCodec carries the hostile text in a column other than the lookup key, so both the key
    // and an ordinary value are checked.
    record.videoCodec = path;
    QVERIFY(store.insertRow(RecordStore::RecordTable, record.toRow()));
    bool found = false;
    store.selectRecord(RecordStore::RecordTable, 0, {{"path", path}}, {},
                       [&](VideoMessage &stored, bool isFound) {
                           found = isFound;
                           QCOMPARE(stored.videoCodec, path);
                       });
    QVERIFY(found);

    QVERIFY(store.deleteRows(RecordStore::PlaylistTable, {{"path", path}}));
    QCOMPARE(storedPaths(store), QStringList {"/cam/other.mp4"});
    // Three tables means the DROP TABLE text was never run. sqlite_sequence exists because
    // LoadFiles uses AUTOINCREMENT.
    QCOMPARE(tableCount(file), 3); // LoadFiles, VideoMessage, sqlite_sequence
}

void TestRecordStore::recordLookupByPath()
{
    // Dash cams reuse names such as FILE0001.MOV on every card.
    RecordStore store(freshPath(), QStringLiteral("lookup"));
    // Two folders hold a file of the same name with different durations, so lookups and deletes by
    // full path must touch only one record.
    for (const QString folder : {"/cardA", "/cardB"}) {
        VideoMessage record;
        record.path = folder + QStringLiteral("/FILE0001.MOV");
        record.fileName = QStringLiteral("FILE0001.MOV");
        record.duration = folder == QLatin1String("/cardA") ? "60" : "180";
        QVERIFY(store.insertRow(RecordStore::RecordTable, record.toRow()));
    }
    QString duration;
    store.selectRecord(RecordStore::RecordTable, 0, {{"path", "/cardB/FILE0001.MOV"}}, {},
                       [&](VideoMessage &record, bool found) {
                           QVERIFY(found);
                           duration = record.duration;
                       });
    QCOMPARE(duration, QStringLiteral("180"));
    QVERIFY(store.deleteRows(RecordStore::RecordTable, {{"path", "/cardB/FILE0001.MOV"}}));
    // cardA's record is still found after cardB's was deleted, so the delete matched on path and
    // not on fileName.
    store.selectRecord(RecordStore::RecordTable, 0, {{"path", "/cardA/FILE0001.MOV"}}, {},
                       [&](VideoMessage &record, bool found) {
                           QVERIFY(found);
                           duration = record.duration;
                       });
    QCOMPARE(duration, QStringLiteral("60"));
}

void TestRecordStore::missingRecordGivesResetRecord()
{
    RecordStore store(freshPath(), QStringLiteral("missing"));
    int calls = 0;
    // A lookup that matches nothing still calls back exactly once. found is false, the speed and
    // distance fields are empty, and width and height are "0". The limit of 5 has no effect
    // because conditions override it.
    store.selectRecord(RecordStore::RecordTable, 5, {{"path", "/nowhere.mp4"}}, {},
                       [&](VideoMessage &record, bool found) {
                           ++calls;
                           QVERIFY(!found);
                           QVERIFY(record.aevSpeed.isEmpty());
                           QVERIFY(record.maxSpeed.isEmpty());
                           QVERIFY(record.distance.isEmpty());
                           QCOMPARE(record.width, QStringLiteral("0"));
                           QCOMPARE(record.height, QStringLiteral("0"));
                       });
    QCOMPARE(calls, 1);
}

void TestRecordStore::deleteRows()
{
    RecordStore store(freshPath(), QStringLiteral("delete"));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/a/FILE0001.MOV")));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/b/FILE0001.MOV")));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/b/FILE0002.MOV")));
    LogCapture log;
    // An empty condition row is refused and logged instead of deleting every row. deleteAll is the
    // separate call that does that.
    QVERIFY(!store.deleteRows(RecordStore::PlaylistTable, Row()));
    QCOMPARE(log.count("删除数据失败"), 1);
    QCOMPARE(storedPaths(store).size(), 3);
    // By name every folder's file goes; by path only that one.
    QVERIFY(store.deleteRows(RecordStore::PlaylistTable, {{"path", "/b/FILE0002.MOV"}}));
    QCOMPARE(storedPaths(store).size(), 2);
    QVERIFY(store.deleteRows(RecordStore::PlaylistTable, {{"fileName", "FILE0001.MOV"}}));
    QVERIFY(storedPaths(store).isEmpty());
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/c.mp4")));
    // deleteAll logs one success message and leaves the table empty.
    QVERIFY(store.deleteAll(RecordStore::PlaylistTable));
    QCOMPARE(log.count("删除全部数据成功"), 1);
    QVERIFY(storedPaths(store).isEmpty());
}

// insertRows commits all rows or none. Row 3 carries an unknown column, so rows 0 to 2 are undone
// as well and only /kept.mp4 remains. With the column removed all five are stored, giving 6.
void TestRecordStore::oneAdditionIsOneTransaction()
{
    RecordStore store(freshPath(), QStringLiteral("batch"));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    QList<Row> rows;
    for (int i = 0; i < 5; ++i)
        rows << playlistRow(QStringLiteral("/new%1.mp4").arg(i));
    rows[3].insert("width", "1"); // refused in the middle of the addition
    QVERIFY(!store.insertRows(RecordStore::PlaylistTable, rows));
    QCOMPARE(storedPaths(store), QStringList {"/kept.mp4"});

    rows[3].remove("width");
    QVERIFY(store.insertRows(RecordStore::PlaylistTable, rows));
    QCOMPARE(storedPaths(store).size(), 6);

    // A caller's transaction around single inserts: a failure spoils all of it.
    {
        // ScopedTransaction groups the single inserts. After one of them fails, commit returns
        // false and /x.mp4 is not kept either, so the count stays at 6.
        ScopedTransaction transaction(store);
        QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/x.mp4")));
        QVERIFY(!store.insertRow(RecordStore::PlaylistTable, Row {{"bogus", "1"}}));
        QVERIFY(!transaction.commit());
    }
    QCOMPARE(storedPaths(store).size(), 6);
}

void TestRecordStore::unfinishedTransactionLeavesNothing()
{
    // Closing the connection in the middle stands for a crash: SQLite's
    // journal rolls back whatever was not committed.
    const QString path = freshPath();
    {
        RecordStore store(path, QStringLiteral("crash"));
        QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/before.mp4")));
        // This transaction is never committed. The store is destroyed at the end of the block with
        // three inserts still pending.
        QVERIFY(store.beginTransaction());
        for (int i = 0; i < 3; ++i)
            QVERIFY(store.insertRow(RecordStore::PlaylistTable,
                                    playlistRow(QStringLiteral("/half%1.mp4").arg(i))));
    }
    // Only the row committed before the transaction survives reopening.
    RecordStore reopened(path, QStringLiteral("crash"));
    QCOMPARE(storedPaths(reopened), QStringList {"/before.mp4"});
}

// A store opened while another connection holds an exclusive lock fails with Fault::Busy. Every
// read and write on it then fails without touching the file, and the same object can reopen once
// the lock is released.
void TestRecordStore::lockedDatabaseFile()
{
    const QString path = freshPath();
    {
        RecordStore seed(path, QStringLiteral("seed"));
        QVERIFY(seed.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    }
    const QByteArray before = fileBytes(path);

    // Another connection holding an exclusive lock acts as another process.
    QSqlDatabase holder
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(path);
    QVERIFY(holder.open());
    QSqlQuery lock(holder);
    // BEGIN EXCLUSIVE takes the lock at once and holds it until the rollback below.
    QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    {
        LogCapture log;
        RecordStore store(path, QStringLiteral("unusable"));
        QVERIFY(!store.isOpen());
        QCOMPARE(store.fault(), RecordStore::Fault::Busy);
        QCOMPARE(log.count("数据库打开失败"), 1);
        bool ok = true;
        store.selectRows(RecordStore::PlaylistTable, 0, {}, {"time"},
                         [&](const QList<DbModel *> &rows, bool result) {
                             ok = result;
                             QVERIFY(rows.isEmpty());
                         });
        // A failed query reports false with an empty list and logs one fetch-failure message.
        QVERIFY(!ok);
        QCOMPARE(log.count("取出数据失败"), 1);
        QVERIFY(!store.insertRow(RecordStore::PlaylistTable, playlistRow("/new.mp4")));
        QVERIFY(!store.insertRows(RecordStore::PlaylistTable, {playlistRow("/new.mp4")}));
        QVERIFY(!store.deleteAll(RecordStore::PlaylistTable));
        QVERIFY(!store.deleteRows(RecordStore::PlaylistTable, {{"path", "/kept.mp4"}}));
        QVERIFY(!store.reopen());
        // None of the refused calls wrote to the file.
        QCOMPARE(fileBytes(path), before);

        // The lock ends: the same store opens again and works.
        lock.finish();
        holder.rollback();
        QVERIFY(store.reopen());
        QVERIFY(store.isUsable());
        QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/new.mp4")));
        QCOMPARE(storedPaths(store).size(), 2);
    }
    // holder is closed and reset to an empty handle before removeDatabase, so no reference to the
    // connection remains.
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

void TestRecordStore::lockWhileOpen()
{
    const QString path = freshPath();
    // Here the store opens first and the lock comes later, so the busy fault arises during use
    // rather than at open.
    RecordStore store(path, QStringLiteral("open"));
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    {
        QSqlDatabase holder
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        // The first statement meets the lock; the ones after it fail at once
        // instead of waiting again.
        QVERIFY(!store.insertRows(RecordStore::PlaylistTable, {playlistRow("/new.mp4")}));
        // After the busy fault the store marks itself unusable, so the select and the lookup below
        // fail even though /kept.mp4 is stored.
        QCOMPARE(store.fault(), RecordStore::Fault::Busy);
        QVERIFY(!store.isUsable());
        QVERIFY(storedPaths(store).isEmpty());
        bool found = true;
        store.selectRecord(RecordStore::RecordTable, 0, {{"path", "/kept.mp4"}}, {},
                           [&found](VideoMessage &, bool result) { found = result; });
        QVERIFY(!found);
        lock.finish();
        holder.rollback();
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // With the lock gone, reopen clears the fault and writes succeed again.
    QVERIFY(store.reopen());
    QVERIFY(store.insertRows(RecordStore::PlaylistTable, {playlistRow("/new.mp4")}));
    QCOMPARE(storedPaths(store).size(), 2);
}

void TestRecordStore::retryWritesOnceTheLockEnds()
{
    const QString path = freshPath();
    {
        RecordStore seed(path, QStringLiteral("seed"));
        QVERIFY(seed.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    }
    QSqlDatabase holder
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(path);
    QVERIFY(holder.open());
    // Held in a unique_ptr so the query can be destroyed, releasing its statement, before the
    // rollback.
    auto lock = std::make_unique<QSqlQuery>(holder);
    QVERIFY(lock->exec(QStringLiteral("BEGIN EXCLUSIVE")));

    // StoreRetry keeps a locked write pending and tries again on a timer. It stays pending through
    // three retry intervals while the lock is held.
    StoreRetry retry(path);
    QSignalSpy written(&retry, &StoreRetry::written);
    // A row stored meanwhile is not stored twice.
    retry.write({playlistRow("/new.mp4"), playlistRow("/kept.mp4"), playlistRow("/new.mp4")});
    QTest::qWait(3 * StoreRetry::kRetryIntervalMs);
    QVERIFY(retry.isPending());
    QCOMPARE(written.count(), 0);

    lock.reset();
    holder.rollback();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // Polls for up to ten seconds, which leaves time for a retry tick after the lock ends.
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 10000);
    // The signal's first argument is 1: of the three rows, only one /new.mp4 was added, the second
    // /new.mp4 and the already stored /kept.mp4 were skipped, and the file then holds 2 paths.
    QCOMPARE(written.first().first().toInt(), 1);
    QVERIFY(!retry.isPending());
    RecordStore after(path, QStringLiteral("after"));
    QCOMPARE(storedPaths(after).size(), 2);
    QVERIFY(storedPaths(after).contains("/new.mp4"));
}

void TestRecordStore::damagedFileIsMovedAside_data()
{
    // Three kinds of damage: repeated text, pseudo-random bytes, and the marker "header", which
    // the case turns into a real database whose start is overwritten.
    QTest::addColumn<QByteArray>("damage");
    QTest::addRow("a text file") << QByteArray("My shopping list, not a database.\n").repeated(200);
    QByteArray random(64 * 1024, 0);
    // A fixed seed makes the random bytes the same on every run.
    quint32 seed = 12345;
    for (char &byte : random) {
        seed = seed * 1103515245u + 12345u;
        byte = char(seed >> 16);
    }
    QTest::addRow("random bytes") << random;
    // A real database whose header was overwritten.
    QTest::addRow("overwritten header") << QByteArray("header");
}

// Whatever the damage, opening moves the file aside unchanged to a name that starts with the path
// plus ".damaged-". It logs one message with the new location and starts an empty, usable store at
// the original path with no fault.
void TestRecordStore::damagedFileIsMovedAside()
{
    QFETCH(QByteArray, damage);
    const QString path = freshPath();
    // "header" is a marker rather than file content: a seeded database is written first and then
    // overwritten at its start.
    if (damage == "header") {
        {
            RecordStore seed(path, QStringLiteral("seed"));
            QVERIFY(seed.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Opening with ReadWrite does not truncate, so the rest of the database stays and only its
        // first 100 bytes change.
        file.write(QByteArray(100, '\x5a'));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damage);
    }
    const QByteArray before = fileBytes(path);

    LogCapture log;
    RecordStore store(path, QStringLiteral("damaged"));
    QVERIFY(store.isOpen());
    QVERIFY(store.isUsable());
    QCOMPARE(store.fault(), RecordStore::Fault::None);
    const QString moved = store.movedAsidePath();
    QVERIFY(moved.startsWith(path + ".damaged-"));
    // The moved file is byte-for-byte the damaged file.
    QCOMPARE(fileBytes(moved), before);
    QCOMPARE(log.count("数据库文件已损坏，已移至："), 1);

    QVERIFY(storedPaths(store).isEmpty());
    QVERIFY(store.insertRow(RecordStore::PlaylistTable, playlistRow("/new.mp4")));
    QCOMPARE(storedPaths(store), QStringList {"/new.mp4"});
}

void TestRecordStore::readOnlyAndFullFolder_data()
{
    QTest::addColumn<bool>("full");
    QTest::addRow("read-only folder") << false;
    QTest::addRow("full folder") << true;
}

void TestRecordStore::readOnlyAndFullFolder()
{
    QFETCH(bool, full);
    // Skipped, with the mount error as the reason, when SmallFileSystem cannot be mounted here.
    SmallFileSystem disk(m_dir.filePath(full ? "full" : "readonly"), 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.path() + "/store.db";
    {
        RecordStore seed(path, QStringLiteral("seed"));
        QVERIFY(seed.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    }
    const QByteArray before = fileBytes(path);
    // The store is seeded before the file system is filled or made read-only, so the fault affects
    // only later writes.
    if (full)
        QVERIFY(disk.fill());
    else
        QVERIFY(disk.setReadOnly(true));
    {
        RecordStore store(path, QStringLiteral("faulty"));
        QVERIFY(store.isOpen());
        // A full folder does not stop opening, so there is no fault yet. A read-only folder is
        // reported as ReadOnly at open. Reads still return the seeded row in both cases.
        QCOMPARE(store.fault(), full ? RecordStore::Fault::None : RecordStore::Fault::ReadOnly);
        QCOMPARE(storedPaths(store), QStringList {"/kept.mp4"});
        // The two-row write fails and leaves a fault other than Busy, and neither row is stored.
        QVERIFY(!store.insertRows(RecordStore::PlaylistTable,
                                  {playlistRow("/new.mp4"), playlistRow("/other.mp4")}));
        QVERIFY(store.fault() != RecordStore::Fault::None);
        QVERIFY(store.fault() != RecordStore::Fault::Busy);
        QCOMPARE(storedPaths(store), QStringList {"/kept.mp4"});
    }
    // After the failing store closes, the file still matches its content from before the fault.
    QCOMPARE(fileBytes(path), before);
    if (full)
        disk.freeSpace();
    else
        QVERIFY(disk.setReadOnly(false));
    // Once space is freed or write access is restored, a new store on the same file works
    // normally.
    RecordStore again(path, QStringLiteral("again"));
    QVERIFY(again.isUsable());
    QVERIFY(again.insertRows(RecordStore::PlaylistTable, {playlistRow("/new.mp4")}));
    QCOMPARE(storedPaths(again).size(), 2);
}

void TestRecordStore::readOnlyDatabaseFile()
{
    const QString path = freshPath();
    {
        RecordStore seed(path, QStringLiteral("seed"));
        QVERIFY(seed.insertRow(RecordStore::PlaylistTable, playlistRow("/kept.mp4")));
    }
    // root writes to files whatever their mode says; the immutable flag holds.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    bool immutable = false;
    // If the file is still writable after losing its write bits, chattr +i must succeed and
    // actually block writing, or the case is skipped.
    if (QFile(path).open(QIODevice::ReadWrite)) {
        immutable = QProcess::execute(QStringLiteral("chattr"), {"+i", path}) == 0;
        if (!immutable || QFile(path).open(QIODevice::ReadWrite))
            QSKIP("cannot make a file read-only here");
    }
    const QByteArray before = fileBytes(path);
    {
        // A store on a read-only file still reads, while both insert and deleteAll fail.
        RecordStore store(path, QStringLiteral("readonly"));
        QCOMPARE(storedPaths(store), QStringList {"/kept.mp4"});
        QVERIFY(!store.insertRow(RecordStore::PlaylistTable, playlistRow("/new.mp4")));
        QVERIFY(!store.deleteAll(RecordStore::PlaylistTable));
        QCOMPARE(storedPaths(store), QStringList {"/kept.mp4"});
    }
    // Clears the immutable flag, which would otherwise stop the temporary directory from being
    // deleted.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {"-i", path});
    // Compared after the flag is cleared: the file kept its content throughout.
    QCOMPARE(fileBytes(path), before);
}

void TestRecordStore::saveOperations()
{
    // save() writes to the process-wide store in the test's data folder.
    QVERIFY(RecordStore::defaultDatabasePath().startsWith(zemko::testRoot()));
    QVERIFY(RecordStore::defaultDatabasePath().endsWith("/ZemkoPlayer/ZemkoPlayer.db"));
    RecordStore &store = RecordStore::instance();

    DbModel row;
    row.path = "/cam/a.mp4";
    row.fileName = "a.mp4";
    row.is3DVideo = true;
    row.width = "1920";
    QVERIFY(row.save());
    QCOMPARE(storedPaths(store), QStringList {"/cam/a.mp4"});

    VideoMessage record;
    record.path = "/cam/a.mp4";
    QVERIFY(record.save());
    // isSave becomes true on a successful save and is stored with the record, so the fetched copy
    // shows it too.
    QVERIFY(record.isSave);
    store.selectRecord(RecordStore::RecordTable, 0, {{"path", "/cam/a.mp4"}}, {},
                       [](VideoMessage &stored, bool found) {
                           QVERIFY(found);
                           QVERIFY(stored.isSave);
                       });

    // The table changed under the store: the insert fails, isSave says so.
    {
        // A side connection replaces VideoMessage with a table lacking its columns, so the store's
        // next insert into it fails.
        QSqlDatabase side
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
        side.setDatabaseName(RecordStore::defaultDatabasePath());
        QVERIFY(side.open());
        QSqlQuery change(side);
        QVERIFY(change.exec(QStringLiteral("DROP TABLE VideoMessage")));
        QVERIFY(change.exec(
            QStringLiteral("CREATE TABLE VideoMessage (ID INTEGER PRIMARY KEY, other TEXT)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("side"));
    VideoMessage failing;
    failing.path = "/cam/b.mp4";
    // save returns false and isSave stays false.
    QVERIFY(!failing.save());
    QVERIFY(!failing.isSave);
}

// Generates main() for TestRecordStore, running its cases without a GUI.
ZEMKO_TEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
