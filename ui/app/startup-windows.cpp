#include "startup.h"

#include <QByteArray>
#include <QOperatingSystemVersion>

#include <windows.h>

void selectSoftwareRenderingOnOldWindows()
{
    // Vista to 8.1 share major version 6; their OpenGL drivers are unreliable.
    if (QOperatingSystemVersion::current().majorVersion() == QOperatingSystemVersion::Windows7.majorVersion())
        qputenv("QT_ANGLE_PLATFORM", "warp");
}

void suppressCriticalErrorBoxes()
{
    SetErrorMode(SEM_FAILCRITICALERRORS);
}

// The Windows heap commits its memory as it grows; there is nothing to prepare.
void prepareStartupHeap() {}

// Qt asks the system for its fonts directly; there is no configuration to read ahead.
StartupWork readFontConfigurationInBackground()
{
    return StartupWork();
}
