#include "client-manager.h"
#include "file-logger.h"
#include "lodestar-version.h"
#include "single-instance-application.h"
#include "startup.h"
#include "ui-environment.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSurfaceFormat>
#include <QThread>

#include <memory>

#include "services/ui-path-manager.h"

namespace {
constexpr qint64 kSingleInstanceWaitMs = 5000;
// Between two looks at the lock: an instance takes a while to end, and
// asking back to back would hold a whole core meanwhile.
constexpr unsigned long kSingleInstanceCheckMs = 20;
} // namespace

int main(int argc, char **argv)
{
    prepareStartupHeap();

    QSurfaceFormat format;
    format.setAlphaBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
    selectSoftwareRenderingOnOldWindows();

    SingleInstanceApplication app(argc, argv, true);
    // Not earlier: the list of fonts comes from the platform plugin that the
    // application object loads.
    StartupWork fontConfiguration = readFontConfigurationInBackground();
    QLoggingCategory::setFilterRules(QStringLiteral("debug.message=false"));
    setupPaths();
    suppressCriticalErrorBoxes();
    app.setStyleSheet(QString::fromLatin1(kApplicationStyleSheet));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    const QString logFile = UIPathManager::getInstance().getPath("log_path") + "/ui.txt";
    logInitAgentFile(logFile.toStdString());
    LOG_INFO("lodestar %s, Qt %s", LODESTAR_VERSION, qVersion());

    const std::unique_ptr<QTranslator> translator = prepareUiEnvironment();

    // Wait for an instance that is still ending; give up if it stays.
    QElapsedTimer waited;
    waited.start();
    while (app.isRunning()) {
        if (waited.elapsed() >= kSingleInstanceWaitMs) {
            QThread::msleep(100);
            return 0;
        }
        QThread::msleep(kSingleInstanceCheckMs);
    }

    completeUiEnvironment();
    // The wizard's pages are the first to measure text.
    fontConfiguration.wait();

    // Destroyed after the event loop and before the translator: its
    // destructor ends both worker threads.
    const auto clientManager = std::make_unique<ClientManager>();
    clientManager->start();
    return app.exec();
}
