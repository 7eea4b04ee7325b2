/*
 * Tests the style-sheet service: splitting files into sections under ==key== headers, removing
 * comments, replacing image-folder tokens, merging files, scaling by the DPI factor, and warnings
 * for missing files and keys. Each test writes fixture files into one temporary directory and
 * passes their paths to the singleton StyleManager. The image registry is initialized before any
 * sheet is read, because sheets resolve tokens through it. cleanup sets it up again after every
 * test. A second argument of true to getStyleSheet returns the sheet unscaled, as
 * lookupScalesUnlessAskedNotTo shows.
 */
#include <QtTest>

#include "test-main.h"

#include "debug-messages.h"

#include "dpi-factor.h"
#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-manager.h"
#include "services/ui-path-manager.h"

namespace {

using Sections = QList<QPair<QString, QString>>;

} // namespace

// Needed so that Sections can be used as a QTest data column.
Q_DECLARE_METATYPE(Sections)

class TestStyleManager : public QObject
{
    Q_OBJECT
private:
    // One directory serves the whole test case. Rows that reuse a file name overwrite its earlier
    // contents, since WriteOnly truncates the file.
    QTemporaryDir m_dir;

    // Aborts the run if a fixture cannot be written. The QFile closes when the function returns,
    // so the file is complete before StyleManager reads it.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture %s", qPrintable(file.fileName()));
        file.write(content);
        return file.fileName();
    }

    // The style sheets resolve their image tokens through the image registry.
    void initializeImages(const QString &resourcePath)
    {
        // Collects the overwrite warning that setPath gives once resource_path is already set,
        // which is every call after the first.
        const DebugMessages overwriteWarnings;
        UIPathManager::getInstance().setPath("resource_path", resourcePath);
        ImageManager::getInstance().initialize(ImageManager::Lazy);
    }

private slots:
    void initTestCase()
    {
        UIPathManager::getInstance().setPath("user_data_path", m_dir.filePath("user"));
        initializeImages(m_dir.filePath("resource"));
    }

    // A test that moved the resource folder, and failed before it could put
    // it back, must not hand it to the next.
    void cleanup() { initializeImages(m_dir.filePath("resource")); }

    void readsSections_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QStringList>("absent");

        // Spaces inside a header are removed from its key, so "a b" finds nothing and gives one
        // warning.
        QTest::newRow("every space leaves the key")
            << QByteArray("== a b ==\nQLabel { color: red; }") << Sections{{"ab", "\nQLabel { color: red; }\n"}}
            << QStringList{"a b"};
        // A blank before or after the markers means the line is not a header, so it stays in the
        // content.
        QTest::newRow("blank outside the markers makes content")
            << QByteArray("==k3==\nA\n ==no3==\n==no3b== \nB") << Sections{{"k3", "\nA\n ==no3==\n==no3b== \nB\n"}}
            << QStringList{"no3", "no3b"};
        // Trace: the bare == stores k4a as "\nA" with no trailing break. B and C then carry over,
        // and the ==== line is treated the same way, until k4b gets "\nB\nC\nD\n".
        QTest::newRow("empty header stores, then carries")
            << QByteArray("==k4a==\nA\n==\nB\n====\nC\n==k4b==\nD") << Sections{{"k4a", "\nA"}, {"k4b", "\nB\nC\nD\n"}}
            << QStringList();
        // Lines before the first header are placed after that header's own line break.
        QTest::newRow("lines before the first header")
            << QByteArray("QWidget {}\n==k5==\nA") << Sections{{"k5", "\nQWidget {}\nA\n"}} << QStringList();
        QTest::newRow("two headers in a row")
            << QByteArray("==k6a==\n==k6b==\nB") << Sections{{"k6a", ""}, {"k6b", "\nB\n"}} << QStringList();
        QTest::newRow("same key twice keeps the later")
            << QByteArray("==k7==\nA\n==k7==\nB") << Sections{{"k7", "\nB\n"}} << QStringList();
        // The comment and its line break are removed, so the next line joins this one after a
        // single space.
        QTest::newRow("line comment joins the next line")
            << QByteArray("==k8==\nQLabel { color: red; } // note\nQFrame {}")
            << Sections{{"k8", "\nQLabel { color: red; } QFrame {}\n"}} << QStringList();
        QTest::newRow("comment line removed whole")
            << QByteArray("==k9==\n// note\nA") << Sections{{"k9", "\nA\n"}} << QStringList();
        // Only comments that open and close on the same line are removed, and the spaces around
        // each are kept, giving two spaces between a, b and c.
        QTest::newRow("block comments on one line only")
            << QByteArray("==k10==\na /* x */ b /* y */ c\nd /* open\ne */ f")
            << Sections{{"k10", "\na  b  c\nd /* open\ne */ f\n"}} << QStringList();
        QTest::newRow("line comment inside a URL") << QByteArray("==k11==\nimage: url(http://host/a.png);\nB")
                                                   << Sections{{"k11", "\nimage: url(http:B\n"}} << QStringList();
        QTest::newRow("image folder tokens")
            << QByteArray("==k12==\nurl(TMPIMG_LOC/tmp_a.png) url(IMG_LOC/b.png)")
            << Sections{{"k12", "\nurl({TMP}/tmp_a.png) url({IMG}/b.png)\n"}} << QStringList();
        // The final \r\n leaves an empty last line, so the section ends in two line breaks.
        QTest::newRow("Windows line ends")
            << QByteArray("==k13==\r\nA\r\n") << Sections{{"k13", "\nA\n\n"}} << QStringList();
    }
    void readsSections()
    {
        QFETCH(QByteArray, file);
        QFETCH(Sections, sections);
        QFETCH(QStringList, absent);
        StyleManager::getInstance().initialize({writeFile("sections.stylesheet", file)});

        const ImageManager &images = ImageManager::getInstance();
        DebugMessages messages;
        for (const auto &section : sections) {
            QString expected = section.second;
            // The token folders depend on the resource path, so the expected text is filled in
            // only when the check runs.
            expected.replace("{TMP}", images.getTempImageFolder()).replace("{IMG}", images.getImageFolder());
            QCOMPARE(getStyleSheet(section.first, true), expected);
        }
        QVERIFY2(messages.warnings.isEmpty(), qPrintable(messages.warnings.join('\n')));
        for (const QString &key : absent)
            QCOMPARE(getStyleSheet(key, true), QString());
        // Each absent key must give exactly one warning, and present keys none.
        QCOMPARE(messages.warnings.size(), absent.size());
    }

    // The later file's "both" replaces the earlier one. The lines before the first header in the
    // second file attach to the first file's last section.
    void laterFileWinsAndTakesTheLeadingLines()
    {
        const QString first = writeFile("first.stylesheet", "==both==\nfrom first\n==tail==\nT");
        const QString second = writeFile("second.stylesheet", "carried\n==both==\nfrom second");
        StyleManager::getInstance().initialize({first, second});
        QCOMPARE(getStyleSheet("both", true), QString("\nfrom second\n"));
        // The files are joined with one line break between them.
        QCOMPARE(getStyleSheet("tail", true), QString("\nT\ncarried"));

        // A later initialize call adds to the sections it already holds: "tail" survives and only
        // "both" is replaced.
        StyleManager::getInstance().initialize({writeFile("third.stylesheet", "==both==\nfrom a later call")});
        QCOMPARE(getStyleSheet("both", true), QString("\nfrom a later call\n"));
        QCOMPARE(getStyleSheet("tail", true), QString("\nT\ncarried"));
    }

    void missingFileIsSkippedWithOneWarning()
    {
        const QString missing = m_dir.filePath("missing.stylesheet");
        const QString present = writeFile("present.stylesheet", "==present==\nP");
        DebugMessages messages;
        StyleManager::getInstance().initialize({missing, present});
        // The missing path gives exactly one warning, and the file after it is still read.
        QCOMPARE(messages.warnings, QStringList(QString("file \"%1\" not exist").arg(missing)));
        QCOMPARE(getStyleSheet("present", true), QString("\nP\n"));
    }

    void lookupScalesUnlessAskedNotTo()
    {
        StyleManager::getInstance().initialize({writeFile("scaled.stylesheet", "==scaled==\nmargin: 10px;")});
        // While this object exists the factor is 1.5, so 10px becomes 15px. Passing true skips the
        // scaling.
        const DpiFactor scale(1.5);
        QCOMPARE(getStyleSheet("scaled", false), QString("\nmargin: 15px;\n"));
        // The QString overload scales in the same way.
        QCOMPARE(getStyleSheet(QString("scaled"), false), QString("\nmargin: 15px;\n"));
        QCOMPARE(StyleManager::getInstance().getStyleSheet("scaled", true), QString("\nmargin: 10px;\n"));
    }

    // A scaled sheet is kept for the next lookup; it must not outlive the
    // factor it was scaled for, nor the text it was scaled from.
    void keptSheetFollowsFactorAndFiles()
    {
        StyleManager::getInstance().initialize({writeFile("kept.stylesheet", "==kept==\nmargin: 10px;")});
        QCOMPARE(getStyleSheet("kept", false), QString("\nmargin: 10px;\n"));
        {
            const DpiFactor scale(1.5);
            QCOMPARE(getStyleSheet("kept", false), QString("\nmargin: 15px;\n"));
        }
        // Once the factor object is gone the result is back to 10px, so the scaled copy kept for
        // 1.5 is not reused.
        QCOMPARE(getStyleSheet("kept", false), QString("\nmargin: 10px;\n"));
        StyleManager::getInstance().initialize({writeFile("kept-again.stylesheet", "==kept==\nmargin: 20px;")});
        // Re-initializing with new text also replaces the kept sheet: 20px, not 10px.
        QCOMPARE(getStyleSheet("kept", false), QString("\nmargin: 20px;\n"));
    }

    void unknownKeyGivesEmptySheetAndWarning()
    {
        DebugMessages messages;
        // An unknown key is not remembered, so every lookup warns again.
        QCOMPARE(getStyleSheet("component.nothing", false), QString());
        QCOMPARE(getStyleSheet("component.nothing", false), QString());
        const QString warning = "Cannot find stylesheet \"component.nothing\"";
        QCOMPARE(messages.warnings, QStringList({warning, warning}));
    }

    // A resource folder on a network share begins with "//": once put into a
    // sheet it must not be read as a comment that eats the rest of the line.
    void networkShareFolderIsNotAComment()
    {
        // The expected text shows that IMG_LOC becomes the resource folder plus /images. The //
        // note comment is removed before the folder is inserted, which is why the folder's leading
        // // survives.
        initializeImages("//server/share/resource");
        StyleManager::getInstance().initialize(
            {writeFile("share.stylesheet", "==share==\nimage: url(IMG_LOC/a.png); // note\nB")});
        QCOMPARE(getStyleSheet("share", true), QString("\nimage: url(//server/share/resource/images/a.png); B\n"));
    }
};

LODESTAR_TEST_MAIN(TestStyleManager)
#include "test-style-manager.moc"
