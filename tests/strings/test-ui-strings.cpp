/*
 * Tests the lookup of interface strings by index, along with their translations. Lookups made
 * before the table is installed, or with an index outside it, return an empty string and write a
 * line to a log file that the test owns. That log lives in m_dir and is opened in initTestCase,
 * and the later functions read it back. The functions depend on their order: the first one runs
 * before anything has installed the table, and it is the one that installs it. Each shipped
 * language is checked twice: as a resource embedded in this binary, and as bytes contained in the
 * agent program.
 */
#include <QtTest>

#include "test-main.h"

#include "file-logger.h"
#include "ts-file.h"
#include "ui-strings.h"

namespace {

// An unreadable file gives an empty array, not an error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row for each shipped language, named by its code.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kShippedLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

// The .qm file that the build compiled for this language code.
QByteArray compiledTranslation(const QString &code)
{
    return readAll(QStringLiteral(COMPILED_TRANSLATIONS_DIR "/%1.qm").arg(code));
}

} // namespace

class TestUiStrings : public QObject
{
    Q_OBJECT
private:
    // The folder lives as long as the test object, so the log persists across test functions.
    QTemporaryDir m_dir;
    QString logFile() const { return m_dir.filePath("ui.txt"); }

private slots:
    // Every later log check depends on this log being open, so a non-zero result fails the whole
    // run.
    void initTestCase() { QCOMPARE(logInitAgentFile(logFile().toStdString()), 0); }

    // Runs first: nothing has installed the table yet.
    void lookupBeforeInstallIsLoggedAndEmpty()
    {
        QVERIFY(uiString(UiText::InitializingFailedDesc).isEmpty());
        // The log line names the index that was asked for.
        QVERIFY(readAll(logFile()).contains("Interface string 28 asked for before the table was installed"));
        installUiStrings();
        QVERIFY(!uiString(UiText::InitializingFailedDesc).isEmpty());
    }

    void indexOutsideTheTableIsLoggedAndEmpty_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << -1;
        // Count lies one past the last valid index.
        QTest::newRow("above") << int(UiText::Count);
    }
    void indexOutsideTheTableIsLoggedAndEmpty()
    {
        QFETCH(int, index);
        QVERIFY(uiString(index).isEmpty());
        // On Windows the log's lines end in "\r\n".
        QVERIFY(
            readAll(logFile()).replace("\r\n", "\n").contains(QString("No interface string %1\n").arg(index).toUtf8()));
    }

    void englishWithoutTranslator()
    {
        QCOMPARE(uiString(UiText::InitializingFailedDesc),
                 QString("Initialization failed. Click Retry to initialize again."));
        // Some English texts end in a no-break space, U+00A0.
        QCOMPARE(uiString(UiText::DescWizardConnecting), QString("Connecting to server...") + QChar(0x00A0));
        QVERIFY(uiString(UiText::ErrQueryServiceFailed).endsWith(QChar(0x00A0)));
        // A description with several lines carries three line feeds and ends with an HTML break
        // followed by a bullet line.
        QCOMPARE(uiString(UiText::LdapServerOfflineDesc).count('\n'), 3);
        QVERIFY(
            uiString(UiText::LdapServerOfflineDesc).endsWith("<br>\n- Reinstall the Aerum Identity LDAP Sync agent."));
    }

    void escapesInATranslationBecomeLineFeedsAndTabs()
    {
        QTranslator translator;
        QVERIFY(translator.load(ESCAPES_QM));
        QCoreApplication::installTranslator(&translator);
        const QString text = uiString(UiText::InitializingFailedDesc);
        QCoreApplication::removeTranslator(&translator);
        // The lowercase escapes become a line feed and a tab, while the backslash with an
        // uppercase N is kept as written.
        QCOMPARE(text, QString("Zeile eins\nZeile zwei\tSpalte \\N bleibt"));
    }

    void everyLanguageIsEmbedded_data() { addLanguageRows(); }
    void everyLanguageIsEmbedded()
    {
        QFETCH(QString, code);
        const QString resource = ":/" + code + ".qm";
        // The embedded resource must match the compiled file byte for byte.
        QCOMPARE(readAll(resource), compiledTranslation(code));

        QTranslator translator;
        QVERIFY(translator.load(resource));
        QVERIFY(!translator.isEmpty());
        // Finished messages come out of the embedded file as the translator wrote them.
        for (const TsMessage &message : readTsFile(translationSource(code)).messages)
            if (message.translationType.isEmpty())
                QCOMPARE(translator.translate("global", message.source.toUtf8().constData()), message.translation);

        QCoreApplication::installTranslator(&translator);
        // Under every language's translator, these two entries come out as the same text.
        const QString entry20 = uiString(UiText::EditConnectionInfoDesc);
        const QString entry30 = uiString(UiText::LdapDesc);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(entry20, entry30);
    }

    // A static library's resources vanish from a program unless something pulls
    // them in; the agent itself must carry what this test binary carries.
    void theProgramCarriesEveryTranslation_data() { addLanguageRows(); }
    void theProgramCarriesEveryTranslation()
    {
        // Static, so the program file is read only once for all rows.
        static const QByteArray program = readAll(LODESTAR_PROGRAM);
        QFETCH(QString, code);
        const QByteArray compiled = compiledTranslation(code);
        // An empty array is found in any program, so a missing compiled file has to fail here
        // first.
        QVERIFY(!compiled.isEmpty());
        QVERIFY(program.contains(compiled));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestUiStrings)
#include "test-ui-strings.moc"
