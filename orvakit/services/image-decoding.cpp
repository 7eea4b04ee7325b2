#include "services/image-decoding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace ImageDecoding {

QByteArray readFile(const QString &path)
{
    // Small files, read whole in one call rather than in the image reader's
    // many small reads and size checks.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray content = file.readAll();
    // An empty file is still a file that was read; it fails to decode.
    if (content.isNull())
        content = QByteArray("");
    return content;
}

bool decode(const QByteArray &content, QImage *image)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    // The image files are PNGs: trying that format first keeps Qt from
    // loading every image-format plugin (SVG, JPEG, ...) only to ask each
    // whether it reads the file; a file in another format is still read by
    // its content.
    QImageReader png(&buffer, "png");
    png.setAutoDetectImageFormat(false);
    if (png.read(image))
        return true;
    return buffer.seek(0) && QImageReader(&buffer).read(image);
}

QImage scaledToScreen(const QByteArray &content, double factor, double ratio, QImage &buffer)
{
    if (content.isNull() || !decode(content, &buffer))
        return QImage();
    const QSize design(qRound(buffer.width() * 0.25), qRound(buffer.height() * 0.25));
    const QSize screen(qRound(design.width() * factor), qRound(design.height() * factor));
    const QSize device(qRound(screen.width() * ratio), qRound(screen.height() * ratio));
    // Smooth scaling and pixmaps work on premultiplied pixels. Converting in
    // place and calling the buffer straight again afterwards (its contents are
    // no longer needed) lets the next file of the same size reuse it.
    const QImage::Format decoded = buffer.format();
    if (decoded == QImage::Format_ARGB32)
        buffer.convertTo(QImage::Format_ARGB32_Premultiplied);
    QImage scaled = buffer.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    buffer.reinterpretAsFormat(decoded);
    return scaled;
}

} // namespace ImageDecoding

BackgroundImageDecoder::BackgroundImageDecoder(std::vector<QString> files, double factor, double ratio)
    : m_factor(factor)
    , m_ratio(ratio)
    , m_files(std::move(files))
    , m_results(m_files.size())
    , m_progress(m_files.size(), Progress::Waiting)
{
    // The calling thread keeps a core for its own work.
    const int cores = QThread::idealThreadCount();
    const int helpers = std::clamp(std::min(cores - 1, int(m_files.size())), 0, 3);
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int helper = 0; helper < helpers; ++helper) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_runningHelpers;
        }
        // A pool without a free thread leaves the work to the caller.
        if (!pool->tryStart([this] { helperLoop(); })) {
            helperDone();
            break;
        }
    }
}

BackgroundImageDecoder::~BackgroundImageDecoder()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_helpersDone.wait(lock, [this] { return m_runningHelpers == 0; });
}

QImage BackgroundImageDecoder::take(std::size_t index)
{
    if (index >= m_files.size())
        return QImage();
    std::unique_lock<std::mutex> lock(m_mutex);
    // While helpers run, the caller leaves every file to them. Qt's image
    // functions spread a large image over threads of the global pool when
    // called outside it, so the caller decoding a file itself would put more
    // threads to work than there are cores, and wait for them.
    if (m_progress[index] == Progress::Waiting && m_runningHelpers == 0) {
        m_progress[index] = Progress::Decoding;
        lock.unlock();
        decodeInto(index, m_callerBuffer);
        lock.lock();
    }
    m_decoded.wait(lock, [this, index] { return m_progress[index] == Progress::Done; });
    return std::exchange(m_results[index], QImage());
}

bool BackgroundImageDecoder::claimNext(std::size_t *index)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    while (m_nextUnclaimed < m_progress.size() && m_progress[m_nextUnclaimed] != Progress::Waiting)
        ++m_nextUnclaimed;
    if (m_nextUnclaimed == m_progress.size())
        return false;
    *index = m_nextUnclaimed++;
    m_progress[*index] = Progress::Decoding;
    return true;
}

void BackgroundImageDecoder::decodeInto(std::size_t index, QImage &buffer)
{
    QImage scaled = ImageDecoding::scaledToScreen(ImageDecoding::readFile(m_files[index]), m_factor, m_ratio, buffer);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_results[index] = std::move(scaled);
        m_progress[index] = Progress::Done;
    }
    m_decoded.notify_all();
}

void BackgroundImageDecoder::helperLoop()
{
    QImage buffer;
    std::size_t index = 0;
    while (claimNext(&index))
        decodeInto(index, buffer);
    helperDone();
}

void BackgroundImageDecoder::helperDone()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    --m_runningHelpers;
    m_helpersDone.notify_all();
}
