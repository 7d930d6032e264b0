/*
 * Builds and parses the single length-prefixed hand-over message. encode checks each path and the
 * running payload size, returning an empty array at the first failure. decode is called again on a
 * growing buffer and answers Incomplete until exactly one message is present. It checks the
 * prefix, the declared length, the final NUL, the text encoding and each path's absoluteness, in
 * that order.
 */
#include "HandOverMessage.h"

#include <QDir>
#include <QTextCodec>
#include <QtEndian>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZPO1");

bool isAbsolutePath(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path);
}

} // namespace

QByteArray HandOverMessage::encode(const QStringList &paths)
{
    QByteArray payload;
    for (const QString &path : paths) {
        // An embedded NUL would split the path in two on decode.
        if (!isAbsolutePath(path) || path.contains(QChar(0)))
            return QByteArray();
        payload += path.toUtf8();
        payload += '\0';
        // Checked after every path, so an oversized list stops as soon as it passes the limit.
        if (payload.size() > kMaxPayload)
            return QByteArray();
    }
    QByteArray message = kMagic;
    char length[4];
    qToBigEndian<quint32>(quint32(payload.size()), length);
    message.append(length, 4);
    return message + payload;
}

HandOverMessage::State HandOverMessage::decode(const QByteArray &received, QStringList *paths)
{
    // A stranger is told apart by its first bytes, before it sends more.
    if (!kMagic.startsWith(received.left(kMagic.size())))
        return State::Invalid;
    if (received.size() < kHeaderSize)
        return State::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(received.constData() + kMagic.size());
    if (length > quint32(kMaxPayload))
        return State::Invalid;
    // length is at most kMaxPayload here, so this int sum cannot overflow.
    const int total = kHeaderSize + int(length);
    if (received.size() < total)
        return State::Incomplete;
    if (received.size() > total)
        return State::Invalid;
    const QByteArray payload = received.mid(kHeaderSize);
    if (!payload.isEmpty() && !payload.endsWith('\0'))
        return State::Invalid;
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull | QTextCodec::IgnoreHeader);
    const QString text
        = QTextCodec::codecForMib(106)->toUnicode(payload.constData(), payload.size(), &state);
    // The converter state counts undecodable bytes and any incomplete sequence left at the end.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return State::Invalid;
    QStringList result;
    if (!text.isEmpty()) {
        // The final NUL is dropped before splitting: "/a\0/b\0" gives "/a" and "/b". "/a\0\0"
        // yields an empty path, which fails the absoluteness check.
        result = text.left(text.size() - 1).split(QChar(0));
        for (const QString &path : qAsConst(result)) {
            if (!isAbsolutePath(path))
                return State::Invalid;
        }
    }
    if (paths)
        *paths = result;
    return State::Complete;
}

QByteArray HandOverMessage::acknowledgement()
{
    return QByteArrayLiteral("OK\n");
}
