#include "services/image-manager.h"

#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-list.h"
#include "services/ui-path-manager.h"

#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

const char *const kStateSuffixes[] = {"", "_hover", "_click", "_disable"};

// Reads an image file into `image`, whose buffer is reused when the file has
// its size and format. The image files are PNGs: trying that format first
// keeps Qt from loading every image-format plugin (SVG, JPEG, ...) only to ask
// each whether it reads the file; a file in another format is still read by
// its content. The files are small and read whole, in one call, rather than
// in the reader's many small reads and size checks.
bool readImageFile(const QString &path, QImage *image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader png(&buffer, "png");
    png.setAutoDetectImageFormat(false);
    if (png.read(image))
        return true;
    return buffer.seek(0) && QImageReader(&buffer).read(image);
}

QImage readImageFile(const QString &path)
{
    QImage image;
    return readImageFile(path, &image) ? image : QImage();
}

// A file drawn at four times its design size, scaled to design size x DPI
// factor x device-pixel ratio; a null image when the file cannot be read.
// `buffer` holds the full-size pixels and is kept for the next file: fresh
// memory for every large file costs a page fault per 4 KB, which on some
// virtual machines is a large part of the whole start-up.
QImage readScaledImage(const QString &path, double factor, double ratio, QImage &buffer)
{
    if (!readImageFile(path, &buffer))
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

// Calls job(index, buffer) for every index from 0 to count - 1, spread over
// this thread and helper threads, and returns when all have ended. `buffer`
// is a decoding buffer of the calling thread.
void runInParallel(int count, const std::function<void(int, QImage &)> &job)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        QImage buffer;
        for (int index = next++; index < count; index = next++)
            job(index, buffer);
    };
    const int helpers = std::clamp(std::min(QThread::idealThreadCount(), count) - 1, 0, 3);
    std::vector<std::thread> threads;
    for (int helper = 0; helper < helpers; ++helper)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

ImageManager &ImageManager::getInstance()
{
    static ImageManager instance;
    return instance;
}

void ImageManager::initialize(InitializeType mode)
{
    m_mode = mode;
    const UIPathManager &paths = UIPathManager::getInstance();
    m_imageFolder = paths.getPath("resource_path") + "/images";
    m_tempImageFolder = paths.getPath("user_data_path") + "/tmp_images";
    QDir().mkpath(m_tempImageFolder);

    const ImageList list = readJson();
    for (const QString &name : list.images)
        parseJson(name);
    for (const QString &name : list.tempImages)
        prepareTempImage(name);

    if (m_mode == Eager)
        prepareImages();
}

ImageList ImageManager::readJson() const
{
    QFile file(UIPathManager::getInstance().getPath("resource_path") + "/images.json");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ImageList();
    return readImageList(file.readAll());
}

void ImageManager::parseJson(const QString &name)
{
    ImageRecord record;
    for (int state = Normal; state <= Disable; ++state)
        record.stateNames[state] = name + kStateSuffixes[state];
    m_records.insert(name, record);
}

void ImageManager::prepareImages()
{
    // Decoding and scaling are pure image work and run on every core; the
    // pixmaps are made here on the GUI thread. The largest files go first so
    // that no core is left with a big one at the end.
    struct Job
    {
        ImageRecord *record;
        int state;
        QString path;
        qint64 size;
        QImage image;
    };
    std::vector<Job> jobs;
    // One listing of the folder gives the sizes for the order and spares
    // trying the many states that have no file.
    QHash<QString, qint64> fileSizes;
    for (const QFileInfo &file : QDir(m_imageFolder).entryInfoList(QDir::Files))
        fileSizes.insert(file.fileName(), file.size());
    for (ImageRecord &record : m_records)
        for (int state = Normal; state <= Disable; ++state) {
            const auto file = fileSizes.constFind(record.stateNames[state] + ".png");
            if (file == fileSizes.constEnd())
                keepState(record, state, QImage());
            else
                jobs.push_back({&record, state, getImageFullPath(record.stateNames[state]), file.value(), QImage()});
        }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.size > b.size; });

    const double factor = DPIinfo::getInstance().getDPI();
    const double ratio = DPIinfo::getInstance().getDPR();
    runInParallel(int(jobs.size()), [&jobs, factor, ratio](int index, QImage &buffer) {
        Job &job = jobs[std::size_t(index)];
        job.image = readScaledImage(job.path, factor, ratio, buffer);
    });
    for (Job &job : jobs)
        keepState(*job.record, job.state, std::move(job.image));
}

void ImageManager::loadRecord(ImageRecord &record) const
{
    const double factor = DPIinfo::getInstance().getDPI();
    const double ratio = DPIinfo::getInstance().getDPR();
    QImage buffer;
    for (int state = Normal; state <= Disable; ++state) {
        const QString &stateName = record.stateNames[state];
        // A state that failed before keeps failing; there is no file to try.
        keepState(record, state,
                  stateName.isEmpty() ? QImage() : readScaledImage(getImageFullPath(stateName), factor, ratio, buffer));
    }
}

void ImageManager::keepState(ImageRecord &record, int state, QImage &&scaled)
{
    if (scaled.isNull()) {
        record.stateNames[state].clear();
        return;
    }
    record.pixmaps[state] = QPixmap::fromImage(std::move(scaled));
    record.loaded = true;
}

void ImageManager::prepareTempImage(const QString &name) const
{
    const QImage source = readImageFile(getImageFullPath(name));
    if (source.isNull()) {
        // Writing nothing keeps a style sheet from pointing at an empty file.
        qCWarning(debugMessage) << "Cannot load pixmap" << name << "for a temporary copy";
        return;
    }
    const double factor = DPIinfo::getInstance().getDPI();
    const QSize target(qRound(qRound(source.width() / 4.0) * factor), qRound(qRound(source.height() / 4.0) * factor));
    const QImage scaled = source.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Written aside and renamed, so a failed write leaves the previous copy whole.
    QSaveFile copy(getTempImageFullPath(name));
    if (!copy.open(QIODevice::WriteOnly) || !scaled.save(&copy, "PNG") || !copy.commit())
        qCWarning(debugMessage) << "Cannot write temporary image" << copy.fileName();
}

QString ImageManager::getImageFullPath(const QString &name) const
{
    return m_imageFolder + QDir::separator() + name + ".png";
}

QString ImageManager::getTempImageFullPath(const QString &name) const
{
    return m_tempImageFolder + QDir::separator() + "tmp_" + name + ".png";
}

QPixmap ImageManager::getImage(const QString &name, ImageType type)
{
    const auto found = m_records.find(name);
    if (found == m_records.end()) {
        qCWarning(debugMessage) << "Cannot load pixmap" << name;
        return QPixmap();
    }
    ImageRecord &record = found.value();
    if (m_mode == Lazy && !record.loaded)
        loadRecord(record);

    const int state = int(type);
    if (state < Normal || state > Disable || record.stateNames[state].isEmpty()) {
        qCWarning(debugMessage) << "Cannot load pixmap" << name << "with type" << state << "[use default icon]";
        return record.pixmaps[Normal];
    }
    return record.pixmaps[state];
}

const QString &ImageManager::getImageFolder() const
{
    if (m_imageFolder.isEmpty())
        qFatal("ImageManager is not initialized");
    return m_imageFolder;
}

const QString &ImageManager::getTempImageFolder() const
{
    if (m_tempImageFolder.isEmpty())
        qFatal("ImageManager is not initialized");
    return m_tempImageFolder;
}

QPixmap getGlobalImage(const QString &name, ImageManager::ImageType type)
{
    return ImageManager::getInstance().getImage(name, type);
}

QPixmap getGlobalImage(const char *name, ImageManager::ImageType type)
{
    return getGlobalImage(QString::fromUtf8(name), type);
}
