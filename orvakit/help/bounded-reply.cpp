#include "help/bounded-reply.h"

#include "services/debug-message.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// What Qt keeps of the body ahead of us: the network is read no further
// until we have taken it.
constexpr qint64 readAhead = 256 * 1024;

QNetworkRequest boundedRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(BoundedReply::maxRedirects);
    // Qt 5 unpacks a compressed body whole before we see any of it, so no
    // count of ours could stop a small body that unpacks to gigabytes. Asked
    // for explicitly, the body comes as sent, and we ask for it uncompressed.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

} // namespace

BoundedReply::BoundedReply(QNetworkAccessManager *manager, const QUrl &url, qint64 sizeLimit, const char *what)
    : networkReply(manager->get(boundedRequest(url)))
    , sizeLimit(sizeLimit)
    , what(what)
{
    setParent(networkReply);
    networkReply->setReadBufferSize(readAhead);
    // The announced size is checked as soon as the headers are in, the
    // received size as the body arrives.
    connect(networkReply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant announced = networkReply->header(QNetworkRequest::ContentLengthHeader);
        const QByteArray encoding = networkReply->rawHeader("Content-Encoding").trimmed().toLower();
        if (announced.isValid() && announced.toLongLong() > this->sizeLimit)
            giveUp(QStringLiteral("announced larger than %1 bytes").arg(this->sizeLimit));
        else if (!encoding.isEmpty() && encoding != "identity")
            giveUp(QStringLiteral("sent compressed (%1) although asked not to").arg(QString::fromLatin1(encoding)));
    });
    connect(networkReply, &QNetworkReply::readyRead, this, &BoundedReply::takeArrived);
}

void BoundedReply::takeArrived()
{
    if (givenUp)
        return;
    received += networkReply->read(sizeLimit + 1 - received.size());
    if (received.size() > sizeLimit)
        giveUp(QStringLiteral("larger than %1 bytes").arg(sizeLimit));
}

void BoundedReply::giveUp(const QString &reason)
{
    if (givenUp)
        return;
    givenUp = true;
    received.clear();
    qCWarning(debugMessage).noquote() << what << "given up," << reason + ':' << networkReply->url().toString();
    // A reply that has already finished ignores this; givenUp still keeps it
    // from counting.
    networkReply->abort();
}

bool BoundedReply::succeeded()
{
    takeArrived();
    if (givenUp)
        return false;
    if (networkReply->error() != QNetworkReply::NoError) {
        qCWarning(debugMessage).noquote() << what << "not received:" << networkReply->errorString();
        return false;
    }
    const int status = networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        qCWarning(debugMessage).noquote()
            << what << "not received, the answer was" << status << "for" << networkReply->url().toString();
        return false;
    }
    return true;
}
