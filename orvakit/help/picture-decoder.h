#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

class QByteArray;

// Decodes the downloaded pictures of one page, each once, within bounds: the
// size a picture takes decoded is read from its header before it is decoded,
// and a picture larger than maxPictureBytes, or one that would take the
// page's pictures past maxPageBytes, is refused (shown as missing), as is a
// file larger than maxPictureBytes, unread.
class PictureDecoder
{
public:
    static constexpr qint64 maxPictureBytes = 64 * 1024 * 1024;
    static constexpr qint64 maxPageBytes = 128 * 1024 * 1024;

    // Whether `bytes` are a picture whose header is readable and whose
    // decoded size is within maxPictureBytes; the reason is logged when not.
    static bool fitsLimit(const QByteArray &bytes, const QString &source);

    // The picture in the file `path`, decoded the first time only; null when
    // the file is missing, not a picture, or refused.
    QPixmap picture(const QString &path);

    // The file `path` has been written anew: decoded again when next asked.
    void forget(const QString &path);

    // A new page: its pictures start from nothing.
    void clear();

private:
    struct Decoded
    {
        QPixmap pixmap;
        // What it counts against the page's bound.
        qint64 bytes = 0;
    };

    QHash<QString, Decoded> decoded;
    qint64 decodedBytes = 0;
};
