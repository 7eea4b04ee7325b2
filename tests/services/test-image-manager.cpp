/*
 * Tests ImageManager through a throwaway resource folder per test, made by ResourceFolder, which
 * points UIPathManager's resource_path and user_data_path at a fresh temporary directory holding
 * images/ and images.json. A test writes the list and the image files, calls initialize in Eager
 * or Lazy mode, then reads images back with getGlobalImage, checking pixel size, the colour at the
 * centre and the warnings caught by DebugMessages. ImageManager, DPIinfo and UIPathManager are
 * singletons shared by every test, so each test sets up its folder before calling initialize, and
 * init resets the scale factor and the pixel ratio to 1.0.
 */
#include <QtTest>

#include "test-main.h"

#include "debug-messages.h"

#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/ui-path-manager.h"

namespace {

// A resource folder of its own per test: images/, images.json, and a user
// data folder for the temporary copies. Registering it points the registry here.
class ResourceFolder
{
public:
    // Only resource/images is created here; malformedListGivesNoImages still expects the temporary
    // image folder to exist after initialize.
    ResourceFolder()
    {
        QDir(m_dir.path()).mkpath("resource/images");
        const DebugMessages overwriteWarnings;
        UIPathManager &paths = UIPathManager::getInstance();
        paths.setPath("resource_path", m_dir.filePath("resource"));
        paths.setPath("user_data_path", m_dir.filePath("user"));
    }

    void writeList(const QByteArray &json) const { write(m_dir.filePath("resource/images.json"), json); }

    // `format` is the file's real format, whatever its name says.
    void writeImage(const QString &file, const QSize &size, const QColor &colour = Qt::darkCyan,
                    const char *format = "PNG") const
    {
        // The image is ARGB32 and filled with one colour, so any pixel read back, the centre
        // included, tells which file was loaded; qFatal stops the run at once rather than let a
        // test fail later on a missing file.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        if (!image.save(m_dir.filePath("resource/images/" + file + ".png"), format))
            qFatal("cannot write the image %s", qPrintable(file));
    }

    bool removeImage(const QString &file) const
    {
        return QFile::remove(m_dir.filePath("resource/images/" + file + ".png"));
    }

    // The place and name where the temporary copy of a tmp_images entry is expected, with the
    // spaces already taken out of the name by the caller.
    QString tempCopy(const QString &name) const { return m_dir.filePath("user/tmp_images/tmp_" + name + ".png"); }

private:
    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(content);
    }

    // It is deleted with its contents when the ResourceFolder goes out of scope, so each test
    // keeps its ResourceFolder alive until its last getGlobalImage, since lazy mode reads the
    // files at request time.
    QTemporaryDir m_dir;
};

// For the 4 x 4 pixmaps most tests get, this reads pixel (2, 2).
QRgb centre(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class TestImageManager : public QObject
{
    Q_OBJECT
private slots:
    // setDPI and setDPR change singletons that rows below set to other values; without this reset
    // a test would scale by whatever the previous test left.
    void init()
    {
        DPIinfo::getInstance().setDPI(1.0);
        DPIinfo::getInstance().setDPR(1.0);
    }

    void scalesToDesignSize_data()
    {
        QTest::addColumn<QSize>("file");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("expected");
        // Files are drawn at four times the design size: 64 / 4 = 16 at factor 1.0, and 16 × 1.25
        // gives 20.
        QTest::newRow("64 at 1.0") << QSize(64, 64) << 1.0 << 1.0 << QSize(16, 16);
        QTest::newRow("64 at 1.25") << QSize(64, 64) << 1.25 << 1.0 << QSize(20, 20);
        // A ratio of 2 doubles the pixels to 32 x 32, and the pixmap carries that ratio, so it
        // still covers 16 x 16 logical pixels.
        QTest::newRow("64 at ratio 2") << QSize(64, 64) << 1.0 << 2.0 << QSize(32, 32);
        // 30 / 4 = 7.5 and 18 / 4 = 4.5 become 8 and 5.
        QTest::newRow("odd size rounds halves up") << QSize(30, 18) << 1.0 << 1.0 << QSize(8, 5);
        // The expected 12 x 7 is 30 x 18 kept in proportion inside the 12 x 8 box the row names:
        // 12 / 30 = 0.4, and 18 × 0.4 = 7.2.
        QTest::newRow("odd size at 1.5 fits inside 12 x 8") << QSize(30, 18) << 1.5 << 1.0 << QSize(12, 7);
    }
    void scalesToDesignSize()
    {
        QFETCH(QSize, file);
        QFETCH(double, factor);
        QFETCH(double, ratio);
        QFETCH(QSize, expected);
        ResourceFolder resources;
        resources.writeList(R"({"images": ["sized"]})");
        resources.writeImage("sized", file);
        DPIinfo::getInstance().setDPI(factor);
        DPIinfo::getInstance().setDPR(ratio);
        ImageManager::getInstance().initialize(ImageManager::Eager);

        const QPixmap pixmap = getGlobalImage("sized", ImageManager::Normal);
        QCOMPARE(pixmap.size(), expected);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
    }

    void eachStateHasItsOwnFile()
    {
        ResourceFolder resources;
        resources.writeList(R"({"images": ["button"]})");
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
        const char *files[] = {"button", "button_hover", "button_click", "button_disable"};
        // State numbers 0 to 3 index both arrays, so the files follow the ImageType order Normal,
        // Hover, Click, Disable, each with its own colour.
        for (int state = 0; state < 4; ++state)
            resources.writeImage(files[state], QSize(16, 16), colours[state]);
        ImageManager::getInstance().initialize(ImageManager::Eager);

        DebugMessages messages;
        for (int state = 0; state < 4; ++state)
            QCOMPARE(centre(getGlobalImage("button", ImageManager::ImageType(state))), colours[state].rgb());
        // No warning means every state came from its own file and not from the normal-state
        // fallback tested below.
        QVERIFY(messages.warnings.isEmpty());
    }

    // Decoding threads reuse one buffer for files of the same size; each
    // image must still get its own pixels, premultiplied exactly once.
    void sameSizedImagesKeepTheirOwnPixels()
    {
        ResourceFolder resources;
        QStringList names;
        QList<QColor> colours;
        for (int index = 0; index < 12; ++index) {
            names << QString("same_%1").arg(index);
            // Twelve hues 30 degrees apart, with alpha rising from 96 to 228, so every image is
            // see-through and premultiplying twice or sharing a buffer would change the colour
            // read back.
            colours << QColor::fromHsv(index * 30, 200, 220, 96 + index * 12);
            resources.writeImage(names.last(), QSize(64, 64), colours.last());
        }
        resources.writeList(R"({"images": [")" + names.join(R"(", ")").toUtf8() + R"("]})");
        ImageManager::getInstance().initialize(ImageManager::Eager);

        for (int index = 0; index < names.size(); ++index) {
            const QImage image = getGlobalImage(names[index], ImageManager::Normal).toImage();
            const QColor found = image.pixelColor(image.width() / 2, image.height() / 2);
            const QColor &expected = colours[index];
            // Premultiplied storage loses a little precision at these alphas, hence up to 2 off on
            // each colour channel; alpha must match exactly.
            QVERIFY2(qAbs(found.red() - expected.red()) <= 2 && qAbs(found.green() - expected.green()) <= 2
                         && qAbs(found.blue() - expected.blue()) <= 2 && found.alpha() == expected.alpha(),
                     qPrintable(QString("%1: %2 instead of %3")
                                    .arg(names[index], found.name(QColor::HexArgb), expected.name(QColor::HexArgb))));
        }
    }

    // Eager images are decoded on other cores while the caller goes on; a
    // request takes its image whether a helper has finished it, is still on
    // it, or has not begun it, and completeLoading() takes in the rest.
    void eagerImagesArriveWhicheverWayTheyAreTaken_data()
    {
        QTest::addColumn<bool>("completeFirst");
        QTest::newRow("requested while decoding") << false;
        QTest::newRow("requested after completeLoading") << true;
    }
    void eagerImagesArriveWhicheverWayTheyAreTaken()
    {
        QFETCH(bool, completeFirst);
        ResourceFolder resources;
        QStringList names;
        QList<QColor> colours;
        for (int index = 0; index < 24; ++index) {
            names << QString("busy_%1").arg(index);
            // Hues 15 degrees apart keep all 24 colours distinct.
            colours << QColor::fromHsv(index * 15, 255, 200);
            // Large ones among them keep the helpers busy for a while.
            resources.writeImage(names.last(), index % 3 ? QSize(16, 16) : QSize(960, 960), colours.last());
        }
        resources.writeList(R"({"images": [")" + names.join(R"(", ")").toUtf8() + R"("]})");
        ImageManager &images = ImageManager::getInstance();
        images.initialize(ImageManager::Eager);
        if (completeFirst)
            images.completeLoading();

        // From the end of the list: those no helper has reached yet.
        DebugMessages messages;
        for (int index = names.size() - 1; index >= 0; --index) {
            const QPixmap pixmap = getGlobalImage(names[index], ImageManager::Normal);
            // Every third image, starting at index 0, is 960 x 960 and ends at 240 x 240; the rest
            // end at 4 x 4.
            QCOMPARE(pixmap.size(), index % 3 ? QSize(4, 4) : QSize(240, 240));
            QCOMPARE(centre(pixmap), colours[index].rgb());
        }
        // Called twice after every image has been taken; the request that follows shows that a
        // repeated call leaves the images in place and gives no warning.
        images.completeLoading();
        images.completeLoading();
        QCOMPARE(centre(getGlobalImage(names.first(), ImageManager::Normal)), colours.first().rgb());
        QVERIFY(messages.warnings.isEmpty());
    }

    // A second initialize() while the first one's images are still being
    // decoded: the earlier records are settled, not lost or mixed up.
    void secondInitializeSettlesTheFirstOnesImages()
    {
        ResourceFolder resources;
        resources.writeImage("first", QSize(960, 960), Qt::red);
        resources.writeImage("both", QSize(16, 16), Qt::red);
        resources.writeList(R"({"images": ["first", "both"]})");
        ImageManager::getInstance().initialize(ImageManager::Eager);
        // Written after the first initialize, possibly while that one is still decoding; the
        // second list names only both, so the blue file is the one expected from it.
        resources.writeImage("both", QSize(16, 16), Qt::blue);
        resources.writeList(R"({"images": ["both"]})");
        ImageManager::getInstance().initialize(ImageManager::Eager);

        // first is no longer listed, yet it still gives its red image from the earlier initialize.
        QCOMPARE(centre(getGlobalImage("first", ImageManager::Normal)), QColor(Qt::red).rgb());
        QCOMPARE(centre(getGlobalImage("both", ImageManager::Normal)), QColor(Qt::blue).rgb());
    }

    // The files are read as PNG first; one that is really another format is
    // still read by its content.
    void fileInAnotherFormatIsReadByItsContent()
    {
        ResourceFolder resources;
        resources.writeList(R"({"images": ["really_bmp"]})");
        // 16 x 16 BMP content under a .png name, scaled to 4 x 4 like any other file.
        resources.writeImage("really_bmp", QSize(16, 16), Qt::red, "BMP");
        ImageManager::getInstance().initialize(ImageManager::Eager);

        const QPixmap pixmap = getGlobalImage("really_bmp", ImageManager::Normal);
        QCOMPARE(pixmap.size(), QSize(4, 4));
        QCOMPARE(centre(pixmap), QColor(Qt::red).rgb());
    }

    void missingStateFallsBackToNormal_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("eager") << int(ImageManager::Eager);
        QTest::newRow("lazy") << int(ImageManager::Lazy);
    }
    void missingStateFallsBackToNormal()
    {
        QFETCH(int, mode);
        ResourceFolder resources;
        resources.writeList(R"({"images": ["only_normal"]})");
        resources.writeImage("only_normal", QSize(16, 16), Qt::red);
        ImageManager::getInstance().initialize(ImageManager::InitializeType(mode));

        DebugMessages messages;
        QStringList expected;
        // Hover is asked for twice to show that the fallback warns at every request, not only the
        // first; each warning carries the state number.
        for (int state : {ImageManager::Hover, ImageManager::Click, ImageManager::Disable, ImageManager::Hover}) {
            const QPixmap pixmap = getGlobalImage("only_normal", ImageManager::ImageType(state));
            QCOMPARE(pixmap.size(), QSize(4, 4));
            QCOMPARE(centre(pixmap), QColor(Qt::red).rgb());
            expected << QString("Cannot load pixmap \"only_normal\" with type %1 [use default icon]").arg(state);
        }
        QCOMPARE(messages.warnings, expected);
    }

    // A number outside the four states must not index past them.
    void unknownStateFallsBackToNormal_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("negative") << -1;
        QTest::newRow("just past Disable") << 4;
        QTest::newRow("far out") << 42;
    }
    void unknownStateFallsBackToNormal()
    {
        QFETCH(int, state);
        ResourceFolder resources;
        resources.writeList(R"({"images": ["button"]})");
        resources.writeImage("button", QSize(16, 16), Qt::red);
        resources.writeImage("button_hover", QSize(16, 16), Qt::green);
        ImageManager::getInstance().initialize(ImageManager::Eager);

        DebugMessages messages;
        // button_hover exists, yet 4 gets the red normal image and not the green hover one: a
        // number outside 0 to 3 falls back to Normal.
        QCOMPARE(centre(getGlobalImage("button", ImageManager::ImageType(state))), QColor(Qt::red).rgb());
        QCOMPARE(messages.warnings,
                 QStringList(QString("Cannot load pixmap \"button\" with type %1 [use default icon]").arg(state)));
    }

    void listedNameWithoutFilesGivesNullEveryTime_data() { missingStateFallsBackToNormal_data(); }
    void listedNameWithoutFilesGivesNullEveryTime()
    {
        QFETCH(int, mode);
        ResourceFolder resources;
        resources.writeList(R"({"images": ["no_files"]})");
        ImageManager::getInstance().initialize(ImageManager::InitializeType(mode));

        DebugMessages messages;
        QVERIFY(getGlobalImage("no_files", ImageManager::Normal).isNull());
        // A second request gives null again and warns again; type 0 in the message is Normal.
        QVERIFY(getGlobalImage("no_files", ImageManager::Normal).isNull());
        const QString warning = "Cannot load pixmap \"no_files\" with type 0 [use default icon]";
        QCOMPARE(messages.warnings, QStringList({warning, warning}));
    }

    void unlistedNameIsNotLoaded()
    {
        ResourceFolder resources;
        resources.writeList(R"({"images": ["listed"]})");
        resources.writeImage("unlisted", QSize(16, 16));
        ImageManager::getInstance().initialize(ImageManager::Eager);

        DebugMessages messages;
        QVERIFY(getGlobalImage(QString("unlisted"), ImageManager::Normal).isNull());
        // The file exists but its name is not in images.json, and the warning for a name never
        // listed carries no state type.
        QCOMPARE(messages.warnings, QStringList("Cannot load pixmap \"unlisted\""));
    }

    // Lazy mode reads the files at the first request and not again after;
    // eager mode has read them all during initialize().
    void lazyLoadsAtFirstRequestOnly()
    {
        ResourceFolder resources;
        resources.writeList(R"({"images": ["late_lazy", "late_eager"]})");
        ImageManager::getInstance().initialize(ImageManager::Lazy);
        resources.writeImage("late_lazy", QSize(16, 16), Qt::red);
        QCOMPARE(centre(getGlobalImage("late_lazy", ImageManager::Normal)), QColor(Qt::red).rgb());

        resources.writeImage("late_lazy", QSize(16, 16), Qt::blue);
        // The file is now blue, but the red image read at the first request is kept.
        QCOMPARE(centre(getGlobalImage("late_lazy", ImageManager::Normal)), QColor(Qt::red).rgb());

        ImageManager::getInstance().initialize(ImageManager::Eager);
        resources.writeImage("late_eager", QSize(16, 16), Qt::red);
        // late_eager is written only after this Eager initialize has already read the list, so it
        // stays null.
        QVERIFY(getGlobalImage("late_eager", ImageManager::Normal).isNull());
    }

    void malformedListGivesNoImages_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("not JSON") << QByteArray("{\"images\": [\"broken\"");
        QTest::newRow("array at the top") << QByteArray("[\"broken\"]");
        QTest::newRow("images not an array") << QByteArray("{\"images\": \"broken\"}");
        // An empty value writes no images.json at all.
        QTest::newRow("no list file") << QByteArray();
    }
    void malformedListGivesNoImages()
    {
        QFETCH(QByteArray, list);
        ResourceFolder resources;
        if (!list.isEmpty())
            resources.writeList(list);
        resources.writeImage("broken", QSize(16, 16));
        ImageManager::getInstance().initialize(ImageManager::Eager);

        // broken.png exists, but no list that can be read names it.
        QVERIFY(getGlobalImage("broken", ImageManager::Normal).isNull());
        // The folders are set all the same, so style-sheet tokens still resolve.
        QCOMPARE(ImageManager::getInstance().getImageFolder(),
                 UIPathManager::getInstance().getPath("resource_path") + "/images");
        QVERIFY(QFileInfo(ImageManager::getInstance().getTempImageFolder()).isDir());
    }

    void writesScaledTemporaryCopies_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("file");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("expected");
        // Temporary copies come from the tmp_images key; with DPR set to 2.0 below, 64 / 4 × 1.25
        // = 20 shows that the ratio is left out of their size.
        QTest::newRow("ratio not applied") << "arrow"
                                           << "arrow" << QSize(64, 64) << 1.25 << QSize(20, 20);
        QTest::newRow("odd size") << "arrow"
                                  << "arrow" << QSize(30, 18) << 1.0 << QSize(8, 5);
        // The listed name loses its spaces, and that stripped name is used both for the source
        // file and for the copy: 64 x 32 / 4 × 1.5 = 24 x 12.
        QTest::newRow("spaces removed") << " drop down arrow "
                                        << "dropdownarrow" << QSize(64, 32) << 1.5 << QSize(24, 12);
    }
    void writesScaledTemporaryCopies()
    {
        QFETCH(QString, listed);
        QFETCH(QString, name);
        QFETCH(QSize, file);
        QFETCH(double, factor);
        QFETCH(QSize, expected);
        ResourceFolder resources;
        resources.writeList(QString(R"({"tmp_images": ["%1"]})").arg(listed).toUtf8());
        resources.writeImage(name, file);
        DPIinfo::getInstance().setDPI(factor);
        DPIinfo::getInstance().setDPR(2.0);
        ImageManager::getInstance().initialize(ImageManager::Lazy);

        QCOMPARE(QImage(resources.tempCopy(name)).size(), expected);
    }

    // An empty file where a sheet expects a picture helps nobody: nothing is
    // written, and the reason is logged.
    void temporaryCopyWithoutSourceIsNotWritten()
    {
        ResourceFolder resources;
        resources.writeList(R"({"tmp_images": ["absent"]})");
        // Started before initialize, since the copy is made and the reason logged during that
        // call.
        DebugMessages messages;
        ImageManager::getInstance().initialize(ImageManager::Lazy);
        QVERIFY(!QFile::exists(resources.tempCopy("absent")));
        QCOMPARE(messages.warnings.filter("absent").size(), 1);
    }

    void temporaryCopyIsRewrittenAtEveryInitialize()
    {
        ResourceFolder resources;
        resources.writeList(R"({"tmp_images": ["redrawn"]})");
        resources.writeImage("redrawn", QSize(16, 16), Qt::red);
        ImageManager::getInstance().initialize(ImageManager::Lazy);
        // A different size and colour between the two calls: 32 x 16 / 4 = 8 x 4, and its centre
        // pixel (4, 2) must be blue.
        resources.writeImage("redrawn", QSize(32, 16), Qt::blue);
        ImageManager::getInstance().initialize(ImageManager::Lazy);
        const QImage copy(resources.tempCopy("redrawn"));
        QCOMPARE(copy.size(), QSize(8, 4));
        QCOMPARE(copy.pixel(4, 2), QColor(Qt::blue).rgb());
    }
};

LODESTAR_TEST_MAIN(TestImageManager)
#include "test-image-manager.moc"
