#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QFile;

// Sends one minidump to a crash report server as a multipart form POST with
// the fields "prod", "ver" and "upload_file_minidump", the format Breakpad's
// servers take. A 200 answer deletes the dump; an error keeps it for later.
class QBreakpadHttpUploader : public QObject
{
    Q_OBJECT
public:
    QBreakpadHttpUploader(const QUrl &url, QObject *parent = nullptr);
    ~QBreakpadHttpUploader() override;

signals:
    // The server's answer; empty when the dump could not be read.
    void finished(const QString &answer);

public slots:
    void uploadDump(const QString &abs_file_path);
    void onUploadProgress(qint64 sent, qint64 total);
    void onError(QNetworkReply::NetworkError err);
    void onUploadFinished();

private:
    QNetworkAccessManager m_manager;
    QNetworkRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QFile *m_file = nullptr;
};
