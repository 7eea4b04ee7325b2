#include "help/picture-decoder.h"

#include "services/debug-message.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// What the picture takes once decoded, from its header alone; -1 when the
// header does not tell.
qint64 decodedSize(QImageReader &reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return -1;
    const QImage::Format format = reader.imageFormat();
    // Formats not told ahead decode to 32 bits a pixel; 16-bit PNGs to 64.
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64(size.width()) * size.height() * bits + 7) / 8;
}

// The decoded size when within maxPictureBytes, else -1 and the reason logged.
qint64 allowedSize(QImageReader &reader, const QString &source)
{
    const qint64 size = decodedSize(reader);
    if (size < 0)
        qCWarning(debugMessage) << "Picture refused, its size cannot be read:" << source;
    else if (size > PictureDecoder::maxPictureBytes)
        qCWarning(debugMessage) << "Picture refused," << reader.size() << "would take" << size
                                << "bytes decoded:" << source;
    else
        return size;
    return -1;
}

} // namespace

bool PictureDecoder::fitsLimit(const QByteArray &bytes, const QString &source)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return allowedSize(reader, source) >= 0;
}

QPixmap PictureDecoder::picture(const QString &path)
{
    const auto known = decoded.constFind(path);
    if (known != decoded.constEnd())
        return known->pixmap;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    Decoded entry;
    // A file larger than any picture we show decoded is no picture of ours.
    if (file.size() > maxPictureBytes) {
        qCWarning(debugMessage) << "Picture refused, its file is larger than" << maxPictureBytes << "bytes:" << path;
        decoded.insert(path, entry);
        return entry.pixmap;
    }
    // Decoded from memory, not from the file: Qt's PNG reader skips a chunk
    // it does not know a kilobyte at a time, each a call into the file
    // system, so that megabytes of padding froze the window for a second
    // and more a picture under Wine.
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const qint64 size = allowedSize(reader, path);
    if (size >= 0 && decodedBytes + size > maxPageBytes) {
        qCWarning(debugMessage) << "Picture refused, the page's pictures would take more than" << maxPageBytes
                                << "bytes decoded:" << path;
    } else if (size >= 0) {
        entry.pixmap = QPixmap::fromImage(reader.read());
        entry.bytes = size;
        decodedBytes += size;
    }
    // Kept also when refused or broken, so that it is not read again.
    decoded.insert(path, entry);
    return entry.pixmap;
}

void PictureDecoder::forget(const QString &path)
{
    decodedBytes -= decoded.take(path).bytes;
}

void PictureDecoder::clear()
{
    decoded.clear();
    decodedBytes = 0;
}
