#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One GET from the web, bounded in what it may cost. Redirects are followed
// within http and https, never from https down to http, at most maxRedirects
// times. The body is asked for uncompressed, refused when sent compressed
// all the same, taken as it arrives and counted, so that an endless body, or
// a small one that would unpack to gigabytes, is given up before it fills
// memory.
class BoundedReply : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRedirects = 5;

    // Starts the request on `manager`. The object is a child of the reply and
    // goes with it. `what` names the download in the log ("Help page").
    BoundedReply(QNetworkAccessManager *manager, const QUrl &url, qint64 sizeLimit, const char *what);

    QNetworkReply *reply() const { return networkReply; }

    // Aborts the reply, which then counts as failed; `reason` is logged.
    void giveUp(const QString &reason);

    // Once the reply has finished: whether it brought its whole body, within
    // the limit, with a success status. A failure is logged once.
    bool succeeded();
    QByteArray body() const { return received; }

private:
    void takeArrived();

    QNetworkReply *networkReply;
    QByteArray received;
    qint64 sizeLimit;
    const char *what;
    bool givenUp = false;
};
