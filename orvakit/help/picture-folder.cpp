/*
 * Finds or creates the private folder for downloaded help pictures, and trims it.
 * helpPictureFolder builds the path one level at a time under the user's cache folder and passes
 * each level to preparePrivateFolder, which creates it when missing, refuses a link, a non-folder
 * or another user's folder, and makes it owner-only. Any refusal makes the result empty.
 * prunePictureFolder walks the files newest first and keeps each that is recent enough and still
 * fits the byte budget.
 */
#include "help/picture-folder.h"

#include "help/owned-by-user.h"
#include "services/debug-message.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates `path` owner-only when missing; accepts it when it is a real
// folder of this user, made owner-only again.
bool preparePrivateFolder(const QString &path)
{
    QFileInfo info(path);
    // A dangling link does not exist yet is a link, so nothing is created in its place and the
    // check below refuses it.
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkdir(path)) {
            qCWarning(debugMessage) << "Cannot create the help picture folder" << path;
            return false;
        }
        // Without a refresh, the checks below would read the cached "missing" state instead of the
        // folder just made.
        info.refresh();
    }
    if (info.isSymLink() || !info.isDir()) {
        qCWarning(debugMessage) << "Help picture folder refused, it is a link or not a folder:" << path;
        return false;
    }
    if (!ownedByCurrentUser(info)) {
        qCWarning(debugMessage) << "Help picture folder refused, it belongs to another user:" << path;
        return false;
    }
    // An existing folder is made owner-only again as well, so one left readable by others is
    // narrowed.
    if (!QFile::setPermissions(path, ownerOnly)) {
        qCWarning(debugMessage) << "Cannot make the help picture folder private:" << path;
        return false;
    }
    return true;
}

} // namespace

QString helpPictureFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        qCWarning(debugMessage) << "No cache folder for help pictures";
        return QString();
    }
    QString folder = cache;
    for (const char *level : {"velmora_help", "image"}) {
        folder += '/' + QLatin1String(level);
        if (!preparePrivateFolder(folder))
            return QString();
    }
    return folder;
}

void prunePictureFolder(const QString &folder)
{
    const QDateTime oldestKept = QDateTime::currentDateTimeUtc().addSecs(-maxHelpPictureAgeSeconds);
    qint64 kept = 0;
    // Newest first, so that what goes past the size is the oldest.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    for (const QFileInfo &file : files) {
        // A file too large for what is left of the budget is removed, but an older, smaller file
        // after it may still fit and be kept.
        if (file.lastModified() >= oldestKept && kept + file.size() <= maxHelpPictureFolderBytes)
            kept += file.size();
        else if (!QFile::remove(file.filePath()))
            qCWarning(debugMessage) << "Cannot remove the old help picture" << file.filePath();
    }
}
