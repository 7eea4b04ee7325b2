/*
 * Tests the singleton locale service in three ways: the language code it detects from the
 * process's system locale, how it maps lower-case locale names to codes before and after an
 * amendment, and that Chinese and Portuguese names ignore the table. Detection cases start this
 * same executable as a child with LC_ALL set and the probe variable present. In that mode main
 * only prints the detected default language and exits without running any test slot. Table changes
 * are made on the one shared instance and nothing here undoes them, so the slots depend on QtTest
 * running them in declaration order.
 */
#include <QtTest>

#include "test-main.h"

#include "services/orva-locale.h"

#include <cstdio>

namespace {

// The system locale is read once per process, so each system locale is tried
// in a child run of this program that only prints the code it detects.
const char *const kProbeVariable = "ORVA_LOCALE_PROBE";

// Copies the parent's environment, sets the probe flag and overrides LC_ALL, then waits up to 30
// seconds for the child. It returns the child's trimmed standard output, or a marker that matches
// no code, so a hung child fails the comparison with a readable message.
QString detectedInChild(const QString &lcAll)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main only checks that the variable is set, so the value itself does not matter.
    env.insert(kProbeVariable, "1");
    env.insert("LC_ALL", lcAll);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForFinished(30000))
        return QStringLiteral("<child did not finish>");
    // trimmed() removes the line break that std::puts adds in the child.
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// Overrides the entries for four languages on the shared instance. amendedMapping calls it once
// per row with the same pairs each time.
void applyAgentAmendment()
{
    OrvaLocale &locale = OrvaLocale::getInstance();
    locale.setLanguageMap("de", "ger");
    locale.setLanguageMap("fr", "fre");
    locale.setLanguageMap("es", "spn");
    locale.setLanguageMap("th", "tha");
}

} // namespace

class TestOrvaLocale : public QObject
{
    Q_OBJECT
private slots:
    void oneInstance() { QCOMPARE(&OrvaLocale::getInstance(), &OrvaLocale::getInstance()); }

    // Each row gives the LC_ALL value handed to the child and the code the child must print.
    void followsTheSystemLocale_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("code");
        // Qt names this locale "zh_TW": only a lowered name meets the rule.
        QTest::newRow("Chinese (Taiwan)") << "zh_TW.UTF-8"
                                          << "cht";
        // A region that the built-in table does not list still gets its language's code, here the
        // same code as de_de and de_ch.
        QTest::newRow("German (Austria)") << "de_AT.UTF-8"
                                          << "deu";
        QTest::newRow("Portuguese (Portugal)") << "pt_PT.UTF-8"
                                               << "ptg";
        // The C locale falls back to the same code as an unmapped language.
        QTest::newRow("C") << "C"
                           << "enu";
    }
    void followsTheSystemLocale()
    {
#ifdef Q_OS_WIN
        // On Windows the child's environment cannot set the locale being tested, so the row would
        // not test anything.
        QSKIP("Windows takes the language from the user's locale, which a child's environment does not set");
#endif
        QFETCH(QString, lcAll);
        QFETCH(QString, code);
        QCOMPARE(detectedInChild(lcAll), code);
    }

    // One table for the library's own mapping and for the agent's, which
    // amends it at start-up; the amendment lasts for the process, so the
    // built-in column is checked first.
    void builtInMapping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("amended");
        // Region variants of a mapped language get the language's code in both columns, as de_de
        // and de_ch show.
        QTest::newRow("German (Germany)") << "de_de"
                                          << "deu"
                                          << "ger";
        QTest::newRow("German (Switzerland)") << "de_ch"
                                              << "deu"
                                              << "ger";
        QTest::newRow("French (France)") << "fr_fr"
                                         << "fra"
                                         << "fre";
        QTest::newRow("Spanish (Mexico)") << "es_mx"
                                          << "esn"
                                          << "spn";
        // Thai has no built-in entry, so it falls back to the default, and only the amendment
        // gives it a code of its own.
        QTest::newRow("Thai (Thailand)") << "th_th"
                                         << "enu"
                                         << "tha";
        QTest::newRow("English (US)") << "en_us"
                                      << "enu"
                                      << "enu";
        QTest::newRow("Japanese") << "ja_jp"
                                  << "jpn"
                                  << "jpn";
        // Chinese is split by region: tw, hk and mo give one code, while cn, sg and plain zh give
        // the other.
        QTest::newRow("Chinese (Taiwan)") << "zh_tw"
                                          << "cht"
                                          << "cht";
        QTest::newRow("Chinese (Hong Kong)") << "zh_hk"
                                             << "cht"
                                             << "cht";
        QTest::newRow("Chinese (Macao)") << "zh_mo"
                                         << "cht"
                                         << "cht";
        QTest::newRow("Chinese (China)") << "zh_cn"
                                         << "chs"
                                         << "chs";
        QTest::newRow("Chinese (Singapore)") << "zh_sg"
                                             << "chs"
                                             << "chs";
        QTest::newRow("Chinese, plain") << "zh"
                                        << "chs"
                                        << "chs";
        // For Portuguese, pt_pt and plain pt share one code, and br and ao share the other.
        QTest::newRow("Portuguese (Portugal)") << "pt_pt"
                                               << "ptg"
                                               << "ptg";
        QTest::newRow("Portuguese (Brazil)") << "pt_br"
                                             << "ptb"
                                             << "ptb";
        QTest::newRow("Portuguese, plain") << "pt"
                                           << "ptg"
                                           << "ptg";
        QTest::newRow("Portuguese (Angola)") << "pt_ao"
                                             << "ptb"
                                             << "ptb";
        // The no, nb and nn language names all give the same code.
        QTest::newRow("Norwegian no") << "no_no"
                                      << "nor"
                                      << "nor";
        QTest::newRow("Norwegian nb") << "nb_no"
                                      << "nor"
                                      << "nor";
        QTest::newRow("Norwegian nn") << "nn_no"
                                      << "nor"
                                      << "nor";
        // Greek has no entry in either column, so it gets the default.
        QTest::newRow("Greek") << "el_gr"
                               << "enu"
                               << "enu";
        QTest::newRow("C") << "c"
                           << "enu"
                           << "enu";
    }
    void builtInMapping()
    {
        QFETCH(QString, locale);
        QFETCH(QString, builtIn);
        // This must run before any amendment, because the amendment changes the same shared
        // instance.
        QCOMPARE(OrvaLocale::getInstance().getLanguageByLocale(locale), builtIn);
    }

    void amendedMapping_data()
    {
        // Reuses the same rows, and amendedMapping reads only the amended column.
        builtInMapping_data();
    }
    void amendedMapping()
    {
        QFETCH(QString, locale);
        QFETCH(QString, amended);
        // Applied before each row's lookup, so every row sees the amended table whichever row runs
        // first.
        applyAgentAmendment();
        QCOMPARE(OrvaLocale::getInstance().getLanguageByLocale(locale), amended);
    }

    // Table entries for zh and pt are set to other codes, yet the region rules still decide. These
    // entries also stay for the rest of the process.
    void tableEntriesForChineseAndPortugueseAreNeverConsulted()
    {
        OrvaLocale &locale = OrvaLocale::getInstance();
        locale.setLanguageMap("zh", "xxx");
        locale.setLanguageMap("pt", "yyy");
        QCOMPARE(locale.getLanguageByLocale("zh_tw"), QString("cht"));
        QCOMPARE(locale.getLanguageByLocale("pt_br"), QString("ptb"));
    }
};

// A probe child prints its detected language and returns before setTestEnvironment runs. Only the
// parent runs the test slots.
int main(int argc, char **argv)
{
    // A probe keeps the locale its parent gave it.
    if (qEnvironmentVariableIsSet(kProbeVariable)) {
        // The application object is built before the locale is read, as in a normal run.
        QCoreApplication app(argc, argv);
        std::puts(qPrintable(OrvaLocale::getInstance().getDefaultLanguage()));
        return 0;
    }
    setTestEnvironment();
    QCoreApplication app(argc, argv);
    TestOrvaLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test-orva-locale.moc"
