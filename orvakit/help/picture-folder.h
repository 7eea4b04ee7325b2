#pragma once

#include <QString>

// The folder downloaded help pictures are kept in: "velmora_help/image"
// under the user's own cache folder, never a shared one where another local
// user could plant links or pictures. Both levels are created owner-only.
// An existing level that is a link, or that belongs to someone else, is
// refused: the result is then empty and the reason logged.
QString helpPictureFolder();

// The picture folder is a cache: its pictures are fetched again with their
// page. It keeps no picture older than a day, and no more than
// maxHelpPictureFolderBytes together.
constexpr int maxHelpPictureAgeSeconds = 24 * 60 * 60;
constexpr qint64 maxHelpPictureFolderBytes = 64 * 1024 * 1024;

// Removes from `folder` the files older than maxHelpPictureAgeSeconds, and
// then the oldest ones until the rest take at most maxHelpPictureFolderBytes.
void prunePictureFolder(const QString &folder);
