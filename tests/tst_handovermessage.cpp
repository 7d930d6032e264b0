/*
 * Tests HandOverMessage, which turns a list of file paths into one framed byte message and back. A
 * frame is the four bytes "ZPO1", a big-endian 32-bit payload length, and a payload in which each
 * absolute path is UTF-8 followed by a NUL byte. decode reports Complete, Incomplete or Invalid,
 * and the tests require that it fill the output list only when Complete, so partial or rejected
 * input leaves the list as it was. encode returns an empty array for any list it will not frame.
 */
#include "HandOverMessage.h"
#include "TestEnvironment.h"

#include <QtEndian>

// Registered so State values can be stored in a test data column.
Q_DECLARE_METATYPE(HandOverMessage::State)

namespace {

// Builds a frame by hand with any announced length, so rows can announce more bytes than they
// carry.
QByteArray framed(const QByteArray &payload, quint32 length)
{
    char header[4];
    qToBigEndian<quint32>(length, header);
    return QByteArrayLiteral("ZPO1") + QByteArray(header, 4) + payload;
}

QByteArray framed(const QByteArray &payload)
{
    return framed(payload, quint32(payload.size()));
}

} // namespace

class TestHandOverMessage : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void everyPrefixIsIncomplete();
    void hostileInput_data();
    void hostileInput();
    void encodeRefuses_data();
    void encodeRefuses();
};

void TestHandOverMessage::roundTrip_data()
{
    QTest::addColumn<QStringList>("paths");
    // An empty list still encodes to a non-empty frame, which decodes to an empty list.
    QTest::addRow("no files, only raise the window") << QStringList();
    QTest::addRow("one file") << QStringList {"/media/card/DCIM/2024_0315_171530_0002F.MP4"};
    QTest::addRow("names with spaces, newlines and quotes")
        << QStringList {"/home/a b/clip 1.mp4", "/tmp/line\nbreak.mov", "/tmp/\"q\".ts"};
    QTest::addRow("non-Latin scripts")
        << QStringList {"/home/用户/行车记录/前.mp4", "/home/юзер/видео.mp4", "/tmp/🚗.mp4"};
    QStringList many;
    // Each path is 45 bytes, 46 with its NUL, so 3000 give 138000 payload bytes, which must be
    // within kMaxPayload since encode has to succeed.
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("/media/card/DCIM/Movie/2024_0315_%1_F.MP4")
                    .arg(i, 6, 10, QLatin1Char('0'));
    QTest::addRow("a whole card") << many;
}

void TestHandOverMessage::roundTrip()
{
    QFETCH(QStringList, paths);
    const QByteArray message = HandOverMessage::encode(paths);
    QVERIFY(!message.isEmpty());
    // Seeded so the comparison proves decode replaced the list, including in the empty case.
    QStringList decoded {"untouched"};
    QCOMPARE(HandOverMessage::decode(message, &decoded), HandOverMessage::State::Complete);
    QCOMPARE(decoded, paths);
}

void TestHandOverMessage::everyPrefixIsIncomplete()
{
    // A message arrives in pieces of any size.
    const QByteArray message = HandOverMessage::encode({"/a/ü.mp4", "/b/c.mov"});
    QStringList paths {"untouched"};
    // Every cut from 0 bytes to one short of the whole, header cuts included, must be Incomplete
    // and leave the list alone.
    for (int size = 0; size < message.size(); ++size) {
        QCOMPARE(HandOverMessage::decode(message.left(size), &paths),
                 HandOverMessage::State::Incomplete);
    }
    QCOMPARE(paths, QStringList {"untouched"});
}

void TestHandOverMessage::hostileInput_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<HandOverMessage::State>("state");
    using S = HandOverMessage::State;
    QTest::addRow("an HTTP request") << QByteArray("GET / HTTP/1.1\r\n\r\n") << S::Invalid;
    // A single wrong byte is rejected at once, without waiting for a full header.
    QTest::addRow("wrong first byte alone") << QByteArray("X") << S::Invalid;
    QTest::addRow("another version") << QByteArray("ZPO2\0\0\0\0", 8) << S::Invalid;
    // A length above kMaxPayload is refused from the header alone, while exactly kMaxPayload is
    // accepted and waits for its bytes.
    QTest::addRow("length over the limit")
        << framed(QByteArray(), HandOverMessage::kMaxPayload + 1) << S::Invalid;
    QTest::addRow("length 4 GiB") << framed(QByteArray(), 0xffffffffu) << S::Invalid;
    QTest::addRow("largest length announced, waiting for it")
        << framed(QByteArray(), HandOverMessage::kMaxPayload) << S::Incomplete;
    QTest::addRow("a second message behind the first")
        << framed(QByteArray("/a.mp4\0", 7)) + framed(QByteArray()) << S::Invalid;
    QTest::addRow("no NUL after the last path") << framed("/a.mp4") << S::Invalid;
    QTest::addRow("a relative path") << framed(QByteArray("clip.mp4\0", 9)) << S::Invalid;
    // The second NUL ends an empty second path.
    QTest::addRow("an empty path") << framed(QByteArray("/a.mp4\0\0", 8)) << S::Invalid;
    QTest::addRow("only a NUL") << framed(QByteArray("\0", 1)) << S::Invalid;
    QTest::addRow("bad UTF-8") << framed(QByteArray("/a\xff\xfe.mp4\0", 10)) << S::Invalid;
    QTest::addRow("UTF-8 cut short") << framed(QByteArray("/a\xe4\xb8\0", 5)) << S::Invalid;
    // A two-byte form of a character that has a one-byte form is rejected by the decoder.
    QTest::addRow("overlong UTF-8 slash") << framed(QByteArray("\xc0\xaf"
                                                               "a\0",
                                                               4))
                                          << S::Invalid;
    // No payload bytes means no paths, which is a complete message.
    QTest::addRow("empty payload") << framed(QByteArray()) << S::Complete;
}

void TestHandOverMessage::hostileInput()
{
    QFETCH(QByteArray, received);
    QStringList paths {"untouched"};
    QTEST(HandOverMessage::decode(received, &paths), "state");
    QFETCH(HandOverMessage::State, state);
    // Only a complete decode may change the list.
    if (state != HandOverMessage::State::Complete)
        QCOMPARE(paths, QStringList {"untouched"});
}

void TestHandOverMessage::encodeRefuses_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addRow("a relative path") << QStringList {"/a.mp4", "clip.mp4"};
    QTest::addRow("an empty path") << QStringList {QString()};
    QTest::addRow("more than the limit")
        << QStringList(QStringLiteral("/") + QString(HandOverMessage::kMaxPayload, QChar('a')));
}

void TestHandOverMessage::encodeRefuses()
{
    QFETCH(QStringList, paths);
    QVERIFY(HandOverMessage::encode(paths).isEmpty());
}

ZEMKO_TEST_GUILESS_MAIN(TestHandOverMessage)
#include "tst_handovermessage.moc"
