#pragma once

#include "orvakit_export.h"

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class BackgroundImageDecoder;
struct ImageList;

// Hands out the UI's pixmaps by name and state, scaled for the screen. The
// files lie in "<resource_path>/images", drawn at four times their design
// size and listed in "<resource_path>/images.json". For style sheets, which
// can only name files, scaled copies of chosen images are written to
// "<user_data_path>/tmp_images".
class ORVAKIT_EXPORT ImageManager
{
public:
    // States may come as numbers; the fixed underlying type keeps any other
    // number a valid value, answered with the Normal pixmap.
    enum ImageType : int { Normal = 0, Hover = 1, Click = 2, Disable = 3 };
    enum InitializeType : int { Eager = 0, Lazy = 1 };

    static ImageManager &getInstance();

    // Reads images.json, writes the temporary copies and, when eager, reads
    // every listed image file and has the images decoded and scaled on the
    // other cores. May be called again; names listed again start afresh.
    void initialize(InitializeType mode);

    // Waits until every image that an eager initialize() set decoding is in.
    // Until then a request waits for its own image only; call this before
    // the first window shows.
    void completeLoading();

    // A null pixmap for unlisted names; the Normal pixmap for a state whose
    // file is missing.
    QPixmap getImage(const QString &name, ImageType type);

    // Both stop the process when called before initialize().
    const QString &getImageFolder() const;
    const QString &getTempImageFolder() const;

    ImageManager(const ImageManager &) = delete;
    ImageManager &operator=(const ImageManager &) = delete;

private:
    struct ImageRecord
    {
        std::array<QString, 4> stateNames;
        std::array<QPixmap, 4> pixmaps;
        bool loaded = false;
        // Per state, the image still being decoded for it, or -1.
        std::array<int, 4> decodeJobs{{-1, -1, -1, -1}};
    };

    ImageManager();
    ~ImageManager();

    ImageList readJson() const;
    void parseJson(const QString &name);
    // Sets every record decoding, those of `listed` first and in its order.
    void prepareImages(const QStringList &listed);
    // Keeps the record's images decoded since an eager initialize().
    void takeDecoded(ImageRecord &record);
    // Loads and scales all four states; in lazy mode at a name's first request.
    void loadRecord(ImageRecord &record) const;
    // Stores one state's scaled image, or marks the state missing when null.
    static void keepState(ImageRecord &record, int state, QImage &&scaled);
    void prepareTempImage(const QString &name) const;
    QString getImageFullPath(const QString &name) const;
    QString getTempImageFullPath(const QString &name) const;

    InitializeType m_mode = Eager;
    QString m_imageFolder;
    QString m_tempImageFolder;
    QMap<QString, ImageRecord> m_records;
    std::unique_ptr<BackgroundImageDecoder> m_decoder;
};

ORVAKIT_EXPORT QPixmap getGlobalImage(const QString &name, ImageManager::ImageType type);
ORVAKIT_EXPORT QPixmap getGlobalImage(const char *name, ImageManager::ImageType type);
