#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

// Keeps the player to one window per user: the first start listens on a
// local socket in the runtime folder; a later start hands its files to it
// (HandOverMessage) and ends. A socket left behind by a crashed player
// refuses connections and is replaced. Two starts at the same moment decide
// under a lock file beside the socket, so one listens and the other hands
// over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        // Listening: this process shows the window.
        First,
        // The running player took the files; this process ends with 0.
        HandedOver,
        // A player answers but did not take the files; this process ends with 1.
        NotTaken,
        // Neither listening nor handing over worked: run alone.
        Alone,
    };

    explicit SingleInstance(const QString &socketPath = defaultSocketPath(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket in the user's runtime folder ("zemko-player-<uid>").
    static QString defaultSocketPath();
    // A player still building its window (the web engine, on a busy
    // machine) answers late.
    static constexpr int kAnswerTimeoutMs = 30000;

    // paths may be relative to this process's working folder; they are sent
    // absolute.
    Role start(const QStringList &paths);
    // From now on files handed over are delivered through filesReceived;
    // until then later starts wait in the socket's queue (up to
    // kAnswerTimeoutMs), so nothing arrives before there is a window for it.
    void acceptFiles();
    // At quit: a later start then finds nobody and shows a window itself
    // instead of waiting for an answer that never comes.
    void stopListening();

signals:
    // Files a later start handed over (absolute, unchecked), maybe none.
    void filesReceived(const QStringList &paths);

private:
    enum class Connection { NoServer, Connected, Failed };
    // Closed: the player hung up without a word (it is quitting).
    enum class Delivery { Delivered, NotTaken, Closed };

    Connection connectTo(QLocalSocket &socket) const;
    static Delivery deliver(QLocalSocket &socket, const QByteArray &message);
    bool listen();
    void acceptConnections();
    void receive(QLocalSocket *socket, QByteArray &buffer);

    QString m_socketPath;
    QLocalServer m_server;
    bool m_accepting = false;
};
