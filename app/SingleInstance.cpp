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

// An empty argument (a script's unset variable) names no file.
QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths) {
        if (!path.isEmpty())
            absolute << QFileInfo(path).absoluteFilePath();
    }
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
    // Empty when the paths do not fit one message; only a running player
    // makes that a failure.
    const QByteArray message = HandOverMessage::encode(absolutePaths(paths));
    // A second round when the player closed the connection unanswered: it
    // was quitting, and its socket is gone or going.
    for (int round = 0; round < 2; ++round) {
        QLocalSocket socket;
        Connection connection = connectTo(socket);
        if (connection == Connection::NoServer) {
            // Another start may be deciding right now: ask again under the
            // lock, so exactly one of them listens. The lock covers a connect
            // and a listen only, never a wait for a busy player's answer.
            QLockFile lock(m_socketPath + QStringLiteral(".lock"));
            if (!lock.tryLock(kLockTimeoutMs)) {
                qWarning().noquote() << "单实例锁文件不可用：" << lock.error();
                continue;
            }
            connection = connectTo(socket);
            if (connection == Connection::NoServer)
                return listen() ? Role::First : Role::Alone;
        }
        if (connection == Connection::Failed)
            return Role::NotTaken;
        if (message.isEmpty()) {
            qWarning().noquote() << "命令行文件太多，无法交给运行中的播放器：" << paths.size();
            return Role::NotTaken;
        }
        switch (deliver(socket, message)) {
        case Delivery::Delivered:
            qDebug().noquote() << "文件已交给运行中的播放器：" << paths.size();
            return Role::HandedOver;
        case Delivery::NotTaken:
            return Role::NotTaken;
        case Delivery::Closed:
            qDebug().noquote() << "运行中的播放器正在退出，再试一次";
            break;
        }
    }
    qWarning().noquote() << "无法与运行中的播放器取得联系，单独运行";
    return Role::Alone;
}

SingleInstance::Connection SingleInstance::connectTo(QLocalSocket &socket) const
{
    socket.connectToServer(m_socketPath);
    if (socket.waitForConnected(kConnectTimeoutMs))
        return Connection::Connected;
    // No file, or one a crashed player left: nobody listens.
    if (socket.error() == QLocalSocket::ServerNotFoundError
        || socket.error() == QLocalSocket::ConnectionRefusedError) {
        return Connection::NoServer;
    }
    qWarning().noquote() << "连接运行中的播放器失败：" << socket.errorString();
    return Connection::Failed;
}

SingleInstance::Delivery SingleInstance::deliver(QLocalSocket &socket, const QByteArray &message)
{
    socket.write(message);
    QByteArray answer;
    const QByteArray expected = HandOverMessage::acknowledgement();
    while (answer.size() < expected.size() && socket.waitForReadyRead(kAnswerTimeoutMs))
        answer += socket.read(expected.size() - answer.size());
    if (answer == expected)
        return Delivery::Delivered;
    if (answer.isEmpty() && socket.error() == QLocalSocket::PeerClosedError)
        return Delivery::Closed;
    qWarning().noquote() << "运行中的播放器没有接收文件：" << socket.errorString();
    return Delivery::NotTaken;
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

void SingleInstance::stopListening()
{
    m_accepting = false;
    m_server.close();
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
