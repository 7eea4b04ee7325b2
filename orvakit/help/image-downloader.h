#pragma once

#include "orvakit_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BoundedReply;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches one picture into one file, on a network manager it shares with the
// other pictures of its page. The file is written only when the whole
// picture has arrived and its header shows a size it may be decoded at (see
// PictureDecoder). A picture larger than the size limit, sent compressed, or
// not in within the time limit is abandoned (see BoundedReply), so that a
// hostile server can neither fill memory nor keep a download forever.
class ORVAKIT_EXPORT ImageDownloader : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 defaultSizeLimit = 20 * 1024 * 1024;
    static constexpr int defaultTimeLimit = 30000;

    // Starts the download at once; `networkManager` must outlive it.
    ImageDownloader(QNetworkAccessManager *networkManager, const QString &url, const QString &savePath,
                    qint64 sizeLimit = defaultSizeLimit, int timeLimit = defaultTimeLimit);
    // A download still running is given up.
    ~ImageDownloader() override;

    bool isCompleted() const { return completed; }
    // 0 once the picture is saved, -1 otherwise.
    int getResult() const { return result; }
    const QString &getSavePath() const { return savePath; }

signals:
    void sigDownloadFinish(QString url, int res);

private slots:
    void slotFinishDownload(QNetworkReply *reply);

private:
    bool save(const QByteArray &picture) const;

    QString savePath;
    QString url;
    // Shared with the page's other pictures; not ours.
    QNetworkAccessManager *networkManager;
    bool completed = false;
    int result = -1;
    QPointer<BoundedReply> download;
};
