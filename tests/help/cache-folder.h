#pragma once

#include <QFile>
#include <QStandardPaths>
#include <QString>

// Gives the help pictures a cache folder of the test's own and returns it:
// `folder` on Linux, through XDG_CACHE_HOME. Windows' cache folder is the
// user's known folder, which no variable moves: Qt's test mode keeps it
// apart from the user's own cache instead, shared by the test programs that
// use it (tests/help/CMakeLists.txt runs them one at a time).
inline QString useOwnCacheFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder)
    QStandardPaths::setTestModeEnabled(true);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#else
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    return folder;
#endif
}
