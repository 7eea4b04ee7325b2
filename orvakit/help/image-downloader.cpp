#include "help/image-downloader.h"

#include "help/bounded-reply.h"
#include "help/picture-decoder.h"
#include "services/debug-message.h"

#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

// Defined here as well, so that orvakit.dll exports them: a Windows program
// that binds one to a reference finds nothing to link otherwise.
constexpr qint64 ImageDownloader::defaultSizeLimit;
constexpr int ImageDownloader::defaultTimeLimit;

ImageDownloader::ImageDownloader(QNetworkAccessManager *networkManager, const QString &url, const QString &savePath,
                                 qint64 sizeLimit, int timeLimit)
    : savePath(savePath)
    , url(url)
    , networkManager(networkManager)
    , download(new BoundedReply(networkManager, QUrl(url), sizeLimit, "Picture"))
{
    QNetworkReply *reply = download->reply();
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotFinishDownload(reply); });
    QTimer::singleShot(timeLimit, this, [this, timeLimit] {
        if (download && !completed)
            download->giveUp(QStringLiteral("not in within %1 ms").arg(timeLimit));
    });
}

ImageDownloader::~ImageDownloader()
{
    if (download && !completed) {
        QNetworkReply *reply = download->reply();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ImageDownloader::slotFinishDownload(QNetworkReply *reply)
{
    reply->deleteLater();
    result = -1;
    if (download->succeeded()) {
        const QByteArray picture = download->body();
        if (PictureDecoder::fitsLimit(picture, url) && save(picture))
            result = 0;
    }
    completed = true;
    emit sigDownloadFinish(url, result);
}

bool ImageDownloader::save(const QByteArray &picture) const
{
    // Written beside the target and renamed over it: a reader never sees half
    // a picture, and a failed write leaves no file behind.
    QSaveFile file(savePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) < 0 || !file.commit()) {
        qCWarning(debugMessage) << "Cannot save the picture" << url << "to" << savePath << file.errorString();
        return false;
    }
    return true;
}
