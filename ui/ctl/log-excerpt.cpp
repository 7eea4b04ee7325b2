#include "log-excerpt.h"

#include "control-characters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

LogExcerpt readLogExcerpt(const QString &path, qint64 maxBytes)
{
    LogExcerpt excerpt;
    const QFileInfo info(path);
    if (!info.exists()) {
        excerpt.problem = QStringLiteral("not there");
        return excerpt;
    }
    // Anything else could block the read (a named pipe) or never end (a device).
    if (!info.isFile()) {
        excerpt.problem = QStringLiteral("not a regular file");
        return excerpt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        excerpt.problem = file.errorString();
        return excerpt;
    }
    excerpt.size = file.size();
    excerpt.whole = excerpt.size <= maxBytes;
    if (!excerpt.whole && !file.seek(excerpt.size - maxBytes)) {
        excerpt.problem = file.errorString();
        return excerpt;
    }
    QByteArray bytes = file.read(maxBytes);
    if (excerpt.whole) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
    } else {
        // The bound cut into a line: the excerpt starts after its end, and a
        // line longer than the bound is not copied at all.
        const int lineEnd = bytes.indexOf('\n');
        bytes = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    }
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return excerpt;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        excerpt.lines << QString::fromStdString(withoutControlCharacters(line.toStdString()));
    }
    return excerpt;
}

QList<RotatedLog> rotatedLogs(const QString &folder, const QString &logName, int maxFiles, int *more)
{
    const QString prefix = logName + QLatin1Char('_');
    QList<QPair<int, RotatedLog>> found;
    for (const QFileInfo &info : QDir(folder).entryInfoList({prefix + QLatin1Char('*')}, QDir::Files)) {
        bool numbered = false;
        const int number = info.fileName().mid(prefix.size()).toInt(&numbered);
        if (numbered && number >= 0)
            found.append({number, {info.fileName(), info.size()}});
    }
    // The logger moves each copy one number up: the lowest is the newest.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<RotatedLog> listed;
    for (const auto &entry : found) {
        if (listed.size() == maxFiles)
            break;
        listed << entry.second;
    }
    *more = found.size() - listed.size();
    return listed;
}
