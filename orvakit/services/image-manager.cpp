#include "services/image-manager.h"

#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-list.h"
#include "services/ui-path-manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The image files are PNGs. Trying that format first keeps Qt from loading
// every image-format plugin (SVG, JPEG, ...) only to ask each whether it
// reads the file; a file in another format is still read by its content.
QImage readImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader png(&file, "png");
    png.setAutoDetectImageFormat(false);
    QImage image = png.read();
    if (image.isNull() && file.seek(0))
        image = QImageReader(&file).read();
    return image;
}

// A file drawn at four times its design size, scaled to design size x DPI
// factor x device-pixel ratio; a null image when the file cannot be read.
QImage readScaledImage(const QString &path, double factor, double ratio)
{
    QImage file = readImageFile(path);
    if (file.isNull())
        return file;
    const QSize design(qRound(file.width() * 0.25), qRound(file.height() * 0.25));
    const QSize screen(qRound(design.width() * factor), qRound(design.height() * factor));
    const QSize device(qRound(screen.width() * ratio), qRound(screen.height() * ratio));
    // Smooth scaling and pixmaps work on premultiplied pixels; converting the
    // decoded buffer in place saves a copy of the full-size image.
    if (file.hasAlphaChannel())
        file = std::move(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scaled = file.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// Calls job(0) to job(count - 1), each once, spread over this thread and
// helper threads, and returns when all have ended.
void runInParallel(int count, const std::function<void(int)> &job)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int index = next++; index < count; index = next++)
            job(index);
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
    for (ImageRecord &record : m_records)
        for (int state = Normal; state <= Disable; ++state) {
            const QString path = getImageFullPath(record.stateNames[state]);
            jobs.push_back({&record, state, path, QFileInfo(path).size(), QImage()});
        }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.size > b.size; });

    const double factor = DPIinfo::getInstance().getDPI();
    const double ratio = DPIinfo::getInstance().getDPR();
    runInParallel(int(jobs.size()), [&jobs, factor, ratio](int index) {
        Job &job = jobs[std::size_t(index)];
        job.image = readScaledImage(job.path, factor, ratio);
    });
    for (Job &job : jobs)
        keepState(*job.record, job.state, std::move(job.image));
}

void ImageManager::loadRecord(ImageRecord &record) const
{
    const double factor = DPIinfo::getInstance().getDPI();
    const double ratio = DPIinfo::getInstance().getDPR();
    for (int state = Normal; state <= Disable; ++state) {
        const QString &stateName = record.stateNames[state];
        // A state that failed before keeps failing; there is no file to try.
        keepState(record, state,
                  stateName.isEmpty() ? QImage() : readScaledImage(getImageFullPath(stateName), factor, ratio));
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
