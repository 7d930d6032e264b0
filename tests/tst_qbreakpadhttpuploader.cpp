/*
 * Tests the HTTP crash-dump uploader and the handler's batch sending against a small local TCP
 * server that acts as the report endpoint. ReportServer gathers each connection's bytes until the
 * headers and the Content-Length body are complete, stores the whole request, answers with a fixed
 * status and closes the connection. formParts then splits a stored request into its multipart
 * fields, so the tests can check each field and compare the dump bytes exactly. The upload test
 * covers three cases: a success, a server error and a refused connection. Each case checks whether
 * the dump is deleted, which log lines appear and what was sent.
 */
#include "LogCapture.h"
#include "QBreakpadHandler.h"
#include "QBreakpadHttpUploader.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// A crash report server on 127.0.0.1 that answers every POST with one status
// and keeps the requests it was sent.
class ReportServer : public QObject
{
public:
    // status is written into every answer; 200 gets an OK status line and a CrashID body, and any
    // other value gets an Internal Server Error line with a short text body.
    explicit ReportServer(int status)
        : m_status(status)
    {
        // Listening with no port lets the system pick a free one, which url() reads back through
        // serverPort, so the URL is only meaningful after this call; the listen result is not
        // checked.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &ReportServer::accept);
    }

    QUrl url() const
    {
        // The /submit path is what the upload test expects in the request line "POST /submit
        // HTTP/1.1".
        return QUrl(QStringLiteral("http://127.0.0.1:%1/submit").arg(m_server.serverPort()));
    }
    // Each complete request, headers and body together, in arrival order; the tests count uploads
    // by its size.
    QList<QByteArray> requests;

private:
    void accept()
    {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // them until nextPendingConnection returns null.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            // Sockets stay children of the server until they disconnect; read() disconnects after
            // answering, which schedules the deletion.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        // operator[] creates an empty buffer on the first readyRead of a socket, so a request that
        // arrives over several reads accumulates here.
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        // Until the blank line that ends the headers has arrived, nothing can be parsed, so the
        // call returns and waits for more data.
        const int headerEnd = request.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Headers are lowercased so Content-Length matches in any case; 15 is the length of
        // "content-length:", and the value runs to the next CR, e.g. "content-length: 120\r" gives
        // " 120", trimmed to 120. With no such header the body length is taken as 0.
        const QByteArray headers = request.left(headerEnd).toLower();
        const int at = headers.indexOf("content-length:");
        const int length = at < 0
            ? 0
            : headers.mid(at + 15, headers.indexOf('\r', at) - at - 15).trimmed().toInt();
        // A full request is the headers, the 4 bytes of CRLFCRLF and the body; with headerEnd 200
        // and length 1000 it needs at least 1204 bytes.
        if (request.size() < headerEnd + 4 + length)
            return;
        requests << request;
        // Dropping the buffer once the request is complete keeps m_pending from holding bytes for
        // a socket that is about to close.
        m_pending.remove(socket);
        const QByteArray answer = m_status == 200 ? "CrashID=bp-1234" : "server broke";
        socket->write("HTTP/1.1 " + QByteArray::number(m_status)
                      + (m_status == 200 ? " OK" : " Internal Server Error")
                      + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
        // The reply carries Connection: close and an exact Content-Length, so the client can
        // finish reading the reply before the socket closes.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status;
    // Partial request bytes per socket, keyed by raw pointer; an entry is removed only once its
    // request is complete, so a socket that disconnects early leaves its entry behind.
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// One multipart field: its header lines with line endings trimmed, and its body as raw bytes.
struct Part
{
    QList<QByteArray> headers;
    QByteArray body;
};

// The parts of a multipart/form-data request.
QList<Part> formParts(const QByteArray &request)
{
    // The boundary comes from the "boundary=" parameter of the top-level headers, running up to
    // the CRLF with quotes stripped, and gets "--" in front as body delimiters do; there is no
    // handling for a request that lacks a boundary.
    const int headerEnd = request.indexOf("\r\n\r\n");
    const QByteArray headers = request.left(headerEnd);
    const int at = headers.indexOf("boundary=");
    const QByteArray boundary
        = "--" + headers.mid(at + 9, headers.indexOf("\r\n", at) - at - 9).replace('"', "");
    QByteArray body = request.mid(headerEnd + 4);
    QList<Part> parts;
    int from = body.indexOf(boundary);
    while (from >= 0) {
        from += boundary.size();
        // Two dashes straight after a delimiter mark the closing delimiter, which ends the form.
        if (body.mid(from, 2) == "--")
            break;
        from += 2; // CRLF after the boundary
        // The search includes the CRLF before the delimiter, so that CRLF is not part of the body;
        // CR and LF bytes inside the dump only end a part when the boundary follows them.
        const int next = body.indexOf("\r\n" + boundary, from);
        if (next < 0)
            break;
        const QByteArray raw = body.mid(from, next - from);
        const int split = raw.indexOf("\r\n\r\n");
        // Splitting on LF leaves a CR at the end of each header line, which the trimming below
        // removes.
        parts.append({raw.left(split).split('\n'), raw.mid(split + 4)});
        for (QByteArray &header : parts.last().headers)
            header = header.trimmed();
        // Skipping the CRLF leaves from on the next delimiter, which the top of the loop steps
        // over.
        from = next + 2;
    }
    return parts;
}

QByteArray writeDump(const QString &path, int size)
{
    QByteArray bytes;
    // Byte i is (i*7+3) mod 256, e.g. 3, 10, 17 for i = 0, 1, 2; since 7 is odd, every 256 bytes
    // cover each value once. The bytes are returned so a test can compare them with what the
    // server received.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i * 7 + 3)); // every byte value, CR and LF among them
    QFile file(path);
    // The open result is not checked; a file that cannot be written shows up later as a missing or
    // short dump.
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return bytes;
}

} // namespace

class TestQBreakpadHttpUploader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uploadSendsTheFormAndKeepsFailedDumps_data();
    void uploadSendsTheFormAndKeepsFailedDumps();
    void sendDumpsUploadsEveryDumpOfTheFolder();
    void destroyedWhileUploading();
};

void TestQBreakpadHttpUploader::initTestCase()
{
    // The name and version appear in the User-Agent header and in the prod and ver form fields
    // checked below.
    QCoreApplication::setApplicationName(QStringLiteral("ZemkoPlayer"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.2"));
}

void TestQBreakpadHttpUploader::uploadSendsTheFormAndKeepsFailedDumps_data()
{
    // deleted is whether the dump must be gone afterwards; outcome is the log line expected
    // exactly once, with %1 filled in with the URL.
    QTest::addColumn<int>("status"); // 0: nothing listens
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("outcome");
    QTest::addRow("200 deletes the dump") << 200 << true << QStringLiteral("Upload to %1 success!");
    QTest::addRow("500 keeps it") << 500 << false << QStringLiteral("Upload error: 401 - ");
    QTest::addRow("refused keeps it") << 0 << false << QStringLiteral("Upload error: 1 - ");
}

void TestQBreakpadHttpUploader::uploadSendsTheFormAndKeepsFailedDumps()
{
    QFETCH(int, status);
    QFETCH(bool, deleted);
    QFETCH(QString, outcome);

    QTemporaryDir dir;
    // The file name is checked again in the filename parameter of the minidump field.
    const QString dumpPath
        = dir.filePath(QStringLiteral("0a1b2c3d-1111-4222-8333-444455556666.dmp"));
    const QByteArray dump = writeDump(dumpPath, 70000);
    // A second dump in the same folder must survive every case, because only the dump passed to
    // uploadDump may be removed.
    const QString otherPath = dir.filePath(QStringLiteral("other.dmp"));
    writeDump(otherPath, 10);

    // In the refused case a 200 server still runs, so its request count can show that nothing
    // reached it.
    ReportServer server(status ? status : 200);
    QUrl url = server.url();
    if (!status) {
        // closed only reserves a free port. It is destroyed at the end of this block, so nothing
        // listens on that port and the connection is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        url.setPort(closed.serverPort());
    }
    // Only the success outcome names the URL, so the other cases use their text unchanged.
    if (outcome.contains(QLatin1String("%1")))
        outcome = outcome.arg(url.toString());

    LogCapture log;
    QBreakpadHttpUploader uploader(url);
    QSignalSpy finished(&uploader, &QBreakpadHttpUploader::finished);
    uploader.uploadDump(dumpPath);
    // finished must be emitted in every case, including a refused connection, within 20 seconds.
    QVERIFY(finished.wait(20000));

    QCOMPARE(QFile::exists(dumpPath), !deleted);
    QVERIFY(QFile::exists(otherPath));
    const QStringList lines = log.lines();
    QVERIFY2(lines.contains(QStringLiteral("Upload finished")), qPrintable(lines.join('\n')));
    QCOMPARE(log.count(outcome), 1);
    if (status == 200) {
        // The first argument of the first finished emission is the body the server sent.
        QCOMPARE(finished.first().first().toString(), QStringLiteral("CrashID=bp-1234"));
        QVERIFY(lines.contains(QStringLiteral("Answer: CrashID=bp-1234")));
        QVERIFY(log.count(QStringLiteral("upload progress: ")) > 0);
    }
    if (!status) {
        QCOMPARE(server.requests.size(), 0);
        QVERIFY(lines.contains(QStringLiteral("QNetworkReply::ConnectionRefusedError")));
        return;
    }

    QCOMPARE(server.requests.size(), 1);
    const QByteArray request = server.requests.first();
    QVERIFY(request.startsWith("POST /submit HTTP/1.1\r\n"));
    QVERIFY(request.contains("\r\nUser-Agent: ZemkoPlayer/1.1.2\r\n"));
    QVERIFY(request.contains("\r\nContent-Type: multipart/form-data; boundary="));
    // Three fields are expected in order: the application name, its version and the dump file.
    const QList<Part> parts = formParts(request);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].headers, QList<QByteArray> {"Content-Disposition: form-data; name=\"prod\""});
    QCOMPARE(parts[0].body, QByteArray("ZemkoPlayer"));
    QCOMPARE(parts[1].headers, QList<QByteArray> {"Content-Disposition: form-data; name=\"ver\""});
    QCOMPARE(parts[1].body, QByteArray("1.1.2"));
    QVERIFY(
        parts[2].headers.contains("Content-Disposition: form-data; name=\"upload_file_minidump\"; "
                                  "filename=\"0a1b2c3d-1111-4222-8333-444455556666.dmp\""));
    QVERIFY(parts[2].headers.contains("Content-Type: application/octet-stream"));
    // Sizes are compared first so that a length mismatch shows the two sizes instead of only a
    // failed byte comparison.
    QCOMPARE(parts[2].body.size(), dump.size());
    QVERIFY(parts[2].body == dump);
}

void TestQBreakpadHttpUploader::sendDumpsUploadsEveryDumpOfTheFolder()
{
    QTemporaryDir dir;
    ReportServer server(200);
    QBreakpadHandler handler;
    handler.setUploadUrl(server.url());

    LogCapture log;
    handler.sendDumps(); // no dump path: nothing
    // The wait gives any upload that should not have started time to reach the server before the
    // count is checked.
    QTest::qWait(300);
    QCOMPARE(server.requests.size(), 0);

    QVERIFY(handler.setDumpPath(dir.path()));
    handler.sendDumps(); // an empty folder: nothing
    QTest::qWait(300);
    QCOMPARE(server.requests.size(), 0);
    QCOMPARE(log.count(QStringLiteral("Sending ")), 0);

    writeDump(dir.filePath(QStringLiteral("a.dmp")), 100);
    writeDump(dir.filePath(QStringLiteral("b.dmp")), 200);
    writeDump(dir.filePath(QStringLiteral("notes.txt")), 5);
    handler.sendDumps();
    // Only the two .dmp files are sent; notes.txt stays in the folder.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 2, 20000);
    // Each dump is deleted after its 200 answer, so the folder ends with the text file alone.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files),
                              QStringList {QStringLiteral("notes.txt")}, 20000);
    QCOMPARE(log.count(QStringLiteral("Sending a.dmp")), 1);
    QCOMPARE(log.count(QStringLiteral("Sending b.dmp")), 1);
}

void TestQBreakpadHttpUploader::destroyedWhileUploading()
{
    QTemporaryDir dir;
    const QString dumpPath = dir.filePath(QStringLiteral("x.dmp"));
    writeDump(dumpPath, 100);
    // A server that accepts and never answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    LogCapture log;
    {
        QBreakpadHttpUploader uploader(
            QUrl(QStringLiteral("http://127.0.0.1:%1/submit").arg(silent.serverPort())));
        uploader.uploadDump(dumpPath);
        // The wait lets the request start, so the uploader still has a reply pending when it goes
        // out of scope.
        QTest::qWait(100);
    }
    // Destruction during an upload logs the pending-reply line once and leaves the dump on disk.
    QCOMPARE(log.count(QStringLiteral("m_reply is not NULL")), 1);
    QVERIFY(QFile::exists(dumpPath));
}

ZEMKO_TEST_GUILESS_MAIN(TestQBreakpadHttpUploader)
#include "tst_qbreakpadhttpuploader.moc"
