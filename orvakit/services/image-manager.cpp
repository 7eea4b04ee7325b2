#include "services/image-manager.h"

#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-decoding.h"
#include "services/image-list.h"
#include "services/ui-path-manager.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <vector>

namespace {

const char *const kStateSuffixes[] = {"", "_hover", "_click", "_disable"};

QImage readImageFile(const QString &path)
{
    QImage image;
    const QByteArray content = ImageDecoding::readFile(path);
    return !content.isNull() && ImageDecoding::decode(content, &image) ? image : QImage();
}

} // namespace

ImageManager &ImageManager::getInstance()
{
    static ImageManager instance;
    return instance;
}

ImageManager::ImageManager() = default;

ImageManager::~ImageManager() = default;

void ImageManager::initialize(InitializeType mode)
{
    // The records of an earlier call are replaced below; their images are settled first.
    completeLoading();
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
        prepareImages(list.images);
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

void ImageManager::prepareImages(const QStringList &listed)
{
    // Reading, decoding and scaling go on on the other cores while start-up
    // continues. Each record takes its images at its first request, or all
    // are taken by completeLoading(). The helpers go through the files in the
    // order of the list, so a list that names first what a program shows
    // first has those ready soonest.
    std::vector<QString> files;
    // One listing of the folder spares trying the many states that have no file.
    QSet<QString> present;
    for (const QString &file : QDir(m_imageFolder).entryList(QDir::Files))
        present.insert(file);
    // Records of earlier lists that this one no longer names are loaded too, last.
    QStringList order = listed;
    order.removeDuplicates();
    for (const QString &name : m_records.keys())
        if (!listed.contains(name))
            order.append(name);
    for (const QString &name : order) {
        ImageRecord &record = m_records[name];
        for (int state = Normal; state <= Disable; ++state) {
            const QString &stateName = record.stateNames[state];
            if (!present.contains(stateName + ".png")) {
                keepState(record, state, QImage());
                continue;
            }
            record.decodeJobs[state] = int(files.size());
            files.push_back(getImageFullPath(stateName));
        }
    }
    const DPIinfo &dpi = DPIinfo::getInstance();
    m_decoder = std::make_unique<BackgroundImageDecoder>(std::move(files), dpi.getDPI(), dpi.getDPR());
}

void ImageManager::takeDecoded(ImageRecord &record)
{
    for (int state = Normal; state <= Disable; ++state) {
        int &job = record.decodeJobs[state];
        if (job < 0)
            continue;
        keepState(record, state, m_decoder->take(std::size_t(job)));
        job = -1;
    }
}

void ImageManager::completeLoading()
{
    if (!m_decoder)
        return;
    for (ImageRecord &record : m_records)
        takeDecoded(record);
    m_decoder.reset();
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
                  stateName.isEmpty() ? QImage()
                                      : ImageDecoding::scaledToScreen(
                                          ImageDecoding::readFile(getImageFullPath(stateName)), factor, ratio, buffer));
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
    if (m_decoder)
        takeDecoded(record);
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
