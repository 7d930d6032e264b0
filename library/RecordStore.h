#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DbModel;
class QDateTime;
class QSqlError;
class QSqlQuery;
class VideoMessage;

// The playlist ("LoadFiles") and the media record cache ("VideoMessage") in
// one SQLite file. GUI thread only: the connection belongs to the thread that
// made the store, and currentTable is shared by all operations.
// Faults: a file SQLite cannot read is moved aside and a new one made; a
// store that cannot be opened (locked, unwritable folder) stays closed and
// fails every operation at once until reopen() succeeds; fault() says why.
// The process-wide store lives in the data directory; tests make their own
// on any file or ":memory:" under their own connection name.
class RecordStore
{
public:
    enum TableKind { PlaylistTable = 1, RecordTable = 2 };
    // Why the store could not do the last thing asked of it.
    enum class Fault {
        None,
        Busy, // another process holds the file locked
        ReadOnly, // the folder or the file cannot be written
        Full, // no space left for the file
        Damaged, // the file is not a database SQLite can read
        CannotOpen, // the file cannot be opened or made
        Other
    };
    // The longest a statement waits for another process's lock, and how long
    // statements then fail at once before one tries again.
    static constexpr int kBusyTimeoutMs = 25;
    static constexpr int kBusyBackOffMs = 2000;
    using Row = QMap<QString, QString>;
    // Arguments live only while the callback runs; receivers copy them.
    using RecordCallback = std::function<void(VideoMessage &record, bool found)>;
    using RowsCallback = std::function<void(const QList<DbModel *> &rows, bool ok)>;

    // Created on first use on the default connection, never destroyed.
    static RecordStore &instance();
    // dataDirectory() + "/" + application name without spaces + ".db".
    static QString defaultDatabasePath();

    explicit RecordStore(const QString &databasePath,
                         const QString &connectionName
                         = QLatin1String(QSqlDatabase::defaultConnection));
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    bool isOpen() const;
    // Open, writable and not just refused by another process's lock.
    bool isUsable() const;
    // Opens again a store that is closed or read-only, or tests whether a
    // lock has gone; true when the store is usable. Nothing to do inside a
    // transaction.
    bool reopen();
    QString databasePath() const { return m_path; }
    // The last failure: its kind and the driver's text. At start, why the
    // store could not be opened (or that it is read-only).
    Fault fault() const { return m_fault; }
    QString faultText() const { return m_faultText; }
    // Where a damaged database file was moved when the store opened; empty
    // when none was.
    QString movedAsidePath() const { return m_movedAsidePath; }
    static QString movedAsideName(const QString &path, const QDateTime &when);

    bool ensureTable(TableKind kind);
    bool insertRow(TableKind kind, const Row &row);
    // All rows or none, in one transaction.
    bool insertRows(TableKind kind, const QList<Row> &rows);
    void selectRecord(TableKind kind, int limit, const Row &conditions,
                      const QStringList &orderColumns, const RecordCallback &callback);
    // The media record stored for path; nullopt when there is none or the
    // store cannot answer.
    std::optional<VideoMessage> storedRecord(const QString &path);
    void selectRows(TableKind kind, int limit, const Row &conditions,
                    const QStringList &orderColumns, const RowsCallback &callback);
    // Uses the first condition only.
    bool deleteRows(TableKind kind, const Row &conditions);
    bool deleteAll(TableKind kind);

    // Prefer ScopedTransaction. Nested calls join the outermost transaction.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    QString currentTable() const { return m_currentTable; }
    QStringList cachedColumns(const QString &table) const { return m_columnCache.value(table); }

private:
    struct ColumnToAdd
    {
        QString column;
        QString type;
    };

    bool open();
    bool readTableNames(QStringList &names);
    bool moveAside();
    void noteFailure(const QSqlError &error);
    bool exec(QSqlQuery &query, const QString &statement, const QStringList &values = {});
    void migrate();
    // Logs and refuses names that are not columns of the current table.
    bool knownColumns(const QStringList &columns) const;
    void ensureLookupIndex();

    QSqlDatabase m_database;
    QString m_connectionName;
    QString m_path;
    Fault m_fault = Fault::None;
    QString m_faultText;
    QString m_movedAsidePath;
    bool m_readOnly = false;
    // Started when a statement met another process's lock.
    QElapsedTimer m_busyUntil;
    // Columns the migration adds when missing; none in this version.
    QMap<QString, ColumnToAdd> m_columnsToAdd;
    QMap<QString, QStringList> m_columnCache;
    QString m_currentTable;
    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
    bool m_lookupIndexMade = false;
};

Q_DECLARE_METATYPE(RecordStore::Fault)
