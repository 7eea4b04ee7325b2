/*
 * Routes the agent's log into ui.txt inside the capture's folder; tests read the file back whole
 * or count a byte string in it.
 */
#include "channel-test-support.h"

#include "file-logger.h"

#include <QFile>

namespace ChannelTest {

LogCapture::LogCapture()
    : path(dir.filePath("ui.txt"))
{
    logInitAgentFile(path.toStdString());
}

QByteArray LogCapture::text() const
{
    QFile file(path);
    // An unreadable or absent file reads as empty, so counts come out zero.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int LogCapture::count(const QByteArray &needle) const
{
    return text().count(needle);
}

} // namespace ChannelTest
