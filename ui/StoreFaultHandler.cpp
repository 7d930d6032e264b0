/*
 * Turns record-store faults into notices for the user and into a retry for rows that a lock kept
 * out. The window calls reportStart once at start, prepareAddition before each insert and
 * additionFailed after an insert fails. A Busy fault hands the rows to a StoreRetry that is
 * created on first need. Its success reopens the store and emits rowsLanded, and its failure is
 * told like any other fault. Every notice goes through the injected Notice callback, so the
 * handler holds no widget of its own.
 */
#include "StoreFaultHandler.h"

#include "StoreRetry.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

StoreFaultHandler::StoreFaultHandler(RecordStore &store, Notice notice, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_notice(std::move(notice))
{
}

StoreFaultHandler::~StoreFaultHandler() = default;

QString StoreFaultHandler::reasonText(RecordStore::Fault fault)
{
    switch (fault) {
    case RecordStore::Fault::Busy:
        return tr("storeReason_Busy");
    case RecordStore::Fault::ReadOnly:
        return tr("storeReason_ReadOnly");
    case RecordStore::Fault::Full:
        return tr("storeReason_Full");
    case RecordStore::Fault::Damaged:
        return tr("storeReason_Damaged");
    case RecordStore::Fault::CannotOpen:
        return tr("storeReason_CannotOpen");
    // None falls through to the generic text as well, so every enum value yields some reason.
    case RecordStore::Fault::None:
    case RecordStore::Fault::Other:
        break;
    }
    return tr("storeReason_Other");
}

void StoreFaultHandler::reportStart()
{
    // A damaged file moved aside is reported even when the new store then opened, because the
    // user's old playlist is no longer shown.
    if (!m_store.movedAsidePath().isEmpty()) {
        m_notice(tr("storeNotice_Title"),
                 tr("The playlist file was damaged. It was kept as %1 and a new, empty playlist "
                    "was started.")
                     .arg(QDir::toNativeSeparators(m_store.movedAsidePath())));
    }
    // An open store returns early unless it is read-only. A read-only store opens but cannot take
    // additions, so it is reported like one that failed to open.
    if (m_store.isOpen() && m_store.fault() != RecordStore::Fault::ReadOnly)
        return;
    qDebug().noquote() << "数据库不可用：" << m_store.faultText();
    // The notice names the folder that holds the database, not the file itself.
    const QString folder = QFileInfo(m_store.databasePath()).absolutePath();
    m_notice(tr("storeNotice_Title"),
             tr("The playlist in %1 cannot be used: %2. Files you add still play, and the player "
                "tries again each time you add files.")
                 .arg(QDir::toNativeSeparators(folder), reasonText(m_store.fault())));
}

void StoreFaultHandler::prepareAddition()
{
    if (!m_store.isUsable())
        m_store.reopen();
}

void StoreFaultHandler::additionFailed(const QList<RecordStore::Row> &rows)
{
    const RecordStore::Fault fault = m_store.fault();
    qDebug().noquote() << "文件添加失败：" << rows.size() << m_store.faultText();
    if (fault != RecordStore::Fault::Busy) {
        m_notice(tr("storeNotice_Title"),
                 tr("The files were not added to the playlist: %1. They play now but are not kept.")
                     .arg(reasonText(fault)));
        return;
    }
    // The retry and its two connections are made on the first Busy failure only. Later busy
    // additions reuse the same object, so the signals are never connected twice.
    if (!m_retry) {
        m_retry = std::make_unique<StoreRetry>(m_store.databasePath());
        connect(m_retry.get(), &StoreRetry::written, this, [this] {
            // The store is reopened before rowsLanded, so the listener reloads the playlist
            // through a fresh connection.
            m_store.reopen();
            emit rowsLanded();
        });
        connect(m_retry.get(), &StoreRetry::failed, this, &StoreFaultHandler::retryFailed);
    }
    m_retry->write(rows);
    m_notice(tr("storeNotice_Title"), tr("addFileWaiting_Text"));
}

void StoreFaultHandler::retryFailed(RecordStore::Fault fault, const QString &text)
{
    qDebug().noquote() << "文件添加失败：" << text;
    m_notice(tr("storeNotice_Title"),
             tr("The files were not added to the playlist: %1. They play now but are not kept.")
                 .arg(reasonText(fault)));
}
