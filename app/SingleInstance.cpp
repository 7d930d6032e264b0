#include "SingleInstance.h"

#include "HandOverMessage.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {

// A connection that has not sent a whole message by then is dropped.
constexpr int kReadTimeoutMs = 5000;
constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;

QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    return absolute;
}

} // namespace

SingleInstance::SingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/zemko-player-") + QString::number(getuid());
}

SingleInstance::Role SingleInstance::start(const QStringList &paths)
{
    const QByteArray message = HandOverMessage::encode(absolutePaths(paths));
    if (message.isEmpty()) {
        qWarning().noquote() << "命令行文件太多，无法交给运行中的播放器：" << paths.size();
        return Role::NotTaken;
    }
    Delivery delivery = handOver(message);
    if (delivery == Delivery::NoServer) {
        // Another start may be deciding right now: ask again under the lock,
        // so exactly one of them listens.
        QLockFile lock(m_socketPath + QStringLiteral(".lock"));
        if (!lock.tryLock(kLockTimeoutMs)) {
            qWarning().noquote() << "单实例锁文件不可用，单独运行：" << lock.error();
            return Role::Alone;
        }
        delivery = handOver(message);
        if (delivery == Delivery::NoServer)
            return listen() ? Role::First : Role::Alone;
    }
    if (delivery == Delivery::NotTaken)
        return Role::NotTaken;
    qDebug().noquote() << "文件已交给运行中的播放器：" << paths.size();
    return Role::HandedOver;
}

SingleInstance::Delivery SingleInstance::handOver(const QByteArray &message) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        // No file, or one a crashed player left: nobody listens.
        if (socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError) {
            return Delivery::NoServer;
        }
        qWarning().noquote() << "连接运行中的播放器失败：" << socket.errorString();
        return Delivery::NotTaken;
    }
    socket.write(message);
    QByteArray answer;
    const QByteArray expected = HandOverMessage::acknowledgement();
    while (answer.size() < expected.size() && socket.waitForReadyRead(kAnswerTimeoutMs))
        answer += socket.read(expected.size() - answer.size());
    if (answer != expected) {
        qWarning().noquote() << "运行中的播放器没有接收文件：" << socket.errorString();
        return Delivery::NotTaken;
    }
    return Delivery::Delivered;
}

bool SingleInstance::listen()
{
    // Only called under the lock, after a refused connection: what is left
    // at the path belongs to nobody.
    if (QFileInfo::exists(m_socketPath)) {
        qDebug().noquote() << "删除失效的单实例套接字：" << m_socketPath;
        QLocalServer::removeServer(m_socketPath);
    }
    if (!m_server.listen(m_socketPath)) {
        qWarning().noquote() << "单实例套接字监听失败，单独运行：" << m_socketPath
                             << m_server.errorString();
        return false;
    }
    qDebug().noquote() << "单实例套接字：" << m_socketPath;
    return true;
}

void SingleInstance::acceptFiles()
{
    m_accepting = true;
    acceptConnections();
}

void SingleInstance::acceptConnections()
{
    if (!m_accepting)
        return;
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, buffer] { receive(socket, *buffer); });
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] {
            qWarning().noquote() << "单实例连接超时，已断开";
            socket->abort();
            socket->deleteLater();
        });
        // What arrived while the connection waited was announced to nobody.
        if (socket->bytesAvailable() > 0)
            receive(socket, *buffer);
    }
}

void SingleInstance::receive(QLocalSocket *socket, QByteArray &buffer)
{
    // Never more than one message's worth, whatever the peer sends.
    const qint64 room
        = HandOverMessage::kHeaderSize + HandOverMessage::kMaxPayload + 1 - buffer.size();
    buffer += socket->read(room);
    QStringList paths;
    const HandOverMessage::State state = HandOverMessage::decode(buffer, &paths);
    if (state == HandOverMessage::State::Incomplete)
        return;
    if (state == HandOverMessage::State::Complete) {
        qDebug().noquote() << "收到另一次启动的文件：" << paths;
        socket->write(HandOverMessage::acknowledgement());
        socket->flush();
    } else {
        qWarning().noquote() << "单实例套接字收到无效数据，已断开：" << buffer.size();
    }
    socket->disconnect(this);
    socket->disconnectFromServer();
    socket->deleteLater();
    // Last: the receiver may open dialogs and run event loops.
    if (state == HandOverMessage::State::Complete)
        emit filesReceived(paths);
}
