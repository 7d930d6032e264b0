/*
 * Builds a multipart form for one dump, posts it, and cleans up when the reply ends. uploadDump
 * takes ownership of the opened file, makes the form a child of the reply, and connects the
 * reply's progress, error and finished signals. onUploadFinished logs the answer and deletes the
 * dump file only when the reply had no error. It then emits finished and releases the reply and
 * the file. m_reply and m_file describe the single upload in flight.
 */
#include "QBreakpadHttpUploader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QTimer>

namespace {

// A text field of the form: a ready Content-Disposition header and its raw body.
QHttpPart formField(const QByteArray &disposition, const QByteArray &body)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(body);
    return part;
}

} // namespace

QBreakpadHttpUploader::QBreakpadHttpUploader(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_request(url)
{
}

QBreakpadHttpUploader::~QBreakpadHttpUploader()
{
    // Set only while a post is in flight; QPointer also becomes null if the reply was deleted
    // elsewhere.
    if (m_reply) {
        qWarning("m_reply is not NULL");
        m_reply->deleteLater();
    }
    // Deleting a null pointer does nothing, so this also covers an upload that has already
    // finished.
    delete m_file;
}

void QBreakpadHttpUploader::uploadDump(const QString &abs_file_path)
{
    auto file = std::make_unique<QFile>(abs_file_path);
    if (!file->open(QIODevice::ReadOnly)) {
        // Nothing to send; the owner still hears that this uploader is done.
        QTimer::singleShot(0, this, [this] { emit finished(QString()); });
        return;
    }
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(formField(QByteArrayLiteral("form-data; name=\"prod\""),
                           QCoreApplication::applicationName().toLatin1()));
    body->append(formField(QByteArrayLiteral("form-data; name=\"ver\""),
                           QCoreApplication::applicationVersion().toLatin1()));
    QHttpPart dump;
    dump.setRawHeader("Content-Disposition",
                      QByteArrayLiteral("form-data; name=\"upload_file_minidump\"; filename=\"")
                          + QFileInfo(abs_file_path).fileName().toLatin1() + '"');
    dump.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // The part reads the file while sending, so the file must outlive the reply; m_file keeps it
    // until onUploadFinished.
    dump.setBodyDevice(file.get());
    body->append(dump);

    m_request.setRawHeader("User-Agent",
                           (QCoreApplication::applicationName() + QLatin1Char('/')
                            + QCoreApplication::applicationVersion())
                               .toLatin1());
    // Ownership moves to m_file only once the request is about to be posted; on the failure path
    // above, unique_ptr closes the file.
    m_file = file.release();
    m_reply = m_manager.post(m_request, body);
    // The form must live as long as the upload; as the reply's child it is deleted together with
    // the reply.
    body->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this,
            &QBreakpadHttpUploader::onUploadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &QBreakpadHttpUploader::onError);
    connect(m_reply, &QNetworkReply::finished, this, &QBreakpadHttpUploader::onUploadFinished);
}

void QBreakpadHttpUploader::onUploadProgress(qint64 sent, qint64 total)
{
    qDebug("upload progress: %lld/%lld", sent, total);
}

void QBreakpadHttpUploader::onError(QNetworkReply::NetworkError err)
{
    qDebug() << err;
}

void QBreakpadHttpUploader::onUploadFinished()
{
    const QString answer = QString::fromUtf8(m_reply->readAll());
    qDebug() << "Upload finished";
    qDebug().noquote().nospace() << "Answer: " << answer;
    if (m_reply->error() != QNetworkReply::NoError) {
        qWarning("Upload error: %d - %s", int(m_reply->error()),
                 qUtf8Printable(m_reply->errorString()));
    } else {
        qDebug().noquote() << "Upload to " + m_reply->url().toString() + " success!";
        // Only a reply without error removes the dump, so a failed upload leaves it for the next
        // sendDumps.
        m_file->remove();
    }
    // Emitted before the reply is released; a deleteLater connected to this signal runs only after
    // control returns to the event loop, so the lines below still run.
    emit finished(answer);
    m_reply->close();
    m_reply->deleteLater();
    m_reply = nullptr;
    delete m_file;
    m_file = nullptr;
}
